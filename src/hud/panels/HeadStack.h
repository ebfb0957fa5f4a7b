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
    // A copy, for walks that may run scripts.
    std::vector<HeadPanelNode> Nodes() const { return _headNodeList; }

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
