/*
 * Keeps children in order in an array where removal leaves null holes. Each child stores its own
 * slot, so Remove needs no search; reads close the holes first and renumber, even though they are
 * const.
 */
#include "platform/scene/ChildList.h"

#include "platform/base/Error.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Vesk {

SceneObject& ChildList::operator[](int index) const {
    if (index < 0 || index >= _count) {
        throw Error("no child {} among {}", index, _count);
    }
    CloseHoles();
    return *_slots[index];
}

std::vector<SceneObject*> ChildList::Snapshot() const {
    CloseHoles();
    return _slots;
}

void ChildList::Append(SceneObject& child) {
    // Keeps holes from piling up when nobody reads: 5 slots with 2 children are closed up before
    // the append.
    if (std::ssize(_slots) > 2 * _count) {
        CloseHoles();
    }
    child._siblingSlot = static_cast<int>(_slots.size());
    _slots.push_back(&child);
    ++_count;
}

void ChildList::Remove(const SceneObject& child) {
    _slots[child._siblingSlot] = nullptr;
    --_count;
    // Holes at the end go at once, so removing from the back leaves none.
    while (!_slots.empty() && _slots.back() == nullptr) {
        _slots.pop_back();
    }
}

void ChildList::Move(SceneObject& child, int index) {
    std::erase(_slots, &child);
    std::erase(_slots, nullptr);
    // The child is already out, so _count - 1 is the place after all the others.
    _slots.insert(_slots.begin() + std::clamp(index, 0, _count - 1), &child);
    Renumber();
}

void ChildList::CloseHoles() const {
    if (std::ssize(_slots) != _count) {
        std::erase(_slots, nullptr);
        Renumber();
    }
}

void ChildList::Renumber() const {
    for (int slot = 0; slot < _count; ++slot) {
        _slots[slot]->_siblingSlot = slot;
    }
}

} // namespace Vesk
