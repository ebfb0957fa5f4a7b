#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

namespace Vesk {

struct HeadPanelNode {
    Ref<SceneObject> transform;
    int m_index = 0; // the lowest sits lowest
    float m_height = 0;
    float offsetY = 0;         // of its centre, in whole units
    bool keepInMemory = false; // it goes to the pool of name objects in the end
};

// The labels, sprites and objects that stand on top of each other over an actor. A node whose
// object has been destroyed is dropped. A pointer to a node is good until the next change.
class HeadStack {
public:
    void Add(const HeadPanelNode& node);
    // The first whose object has that name, and a component of that class if one is given.
    template <typename Part = void>
    HeadPanelNode* Find(std::string_view name) {
        for (HeadPanelNode& node : _headNodeList) {
            if (node.transform && node.transform->Name() == name && Has<Part>(*node.transform)) {
                return &node;
            }
        }
        return nullptr;
    }
    // Destroys the node's object at once.
    void Remove(const HeadPanelNode& node);
    std::vector<HeadPanelNode> TakeNodes() { return std::exchange(_headNodeList, {}); }
    // Calls `visit` with each node's object. A visit may run scripts that change the stack: the
    // walk goes by index and holds each object by handle, so it never reads past the end, and it
    // allocates nothing.
    template <typename Visit>
    void ForEachObject(Visit&& visit) const {
        for (std::size_t i = 0; i < _headNodeList.size(); ++i) {
            const Ref<SceneObject> object = _headNodeList[i].transform;
            if (object) {
                visit(*object);
            }
        }
    }

    // Has it laid out again before it is next placed.
    void MarkChanged() { _bIsRefreshSort = true; }
    void PlaceAt(const Vector3& bottom);
    // Of the lowest node, active or not; 0 without any.
    float FirstHeight() const { return _headNodeList.empty() ? 0 : _headNodeList[0].m_height; }

private:
    template <typename Part>
    static bool Has(const SceneObject& object) {
        if constexpr (std::is_void_v<Part>) {
            return true;
        } else {
            return object.Get<Part>() != nullptr;
        }
    }

    bool DropDestroyed();
    void LayOut();

    std::vector<HeadPanelNode> _headNodeList;
    bool _bIsRefreshSort = true;
};

} // namespace Vesk
