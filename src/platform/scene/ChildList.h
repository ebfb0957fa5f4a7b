#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Vesk {

class SceneObject;

// The ordered children of an object. Looping over it goes by index, so the list may change
// meanwhile without harm, although that can skip a child; loop over Snapshot() to meet each once.
class ChildList {
public:
    class Iterator {
    public:
        explicit Iterator(const ChildList& list) : _list(&list) {}

        SceneObject& operator*() const { return (*_list)[_index]; }
        void operator++() { ++_index; }
        bool operator==(std::default_sentinel_t) const { return _index >= _list->Count(); }

    private:
        const ChildList* _list;
        int _index = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const { return _count; }
    // Throws for an index out of range.
    SceneObject& operator[](int index) const;
    // The pointers are good until the end of the frame, even for children destroyed meanwhile.
    std::vector<SceneObject*> Snapshot() const;

private:
    friend class SceneObject;

    void Append(SceneObject& child);
    void Remove(const SceneObject& child);
    void Move(SceneObject& child, int index);
    void CloseHoles() const;
    void Renumber() const;

    // Removal leaves a hole until the next read, so that emptying a long list stays linear.
    mutable std::vector<SceneObject*> _slots;
    int _count = 0;
};

} // namespace Vesk
