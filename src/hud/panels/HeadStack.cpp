#include "hud/panels/HeadStack.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr float kSpacing = 3;

// Keeps nodes of one index in the order they came. A stack holds a handful of nodes, and the
// library's stable sort takes a buffer from the heap on every frame that lays one out.
void SortByIndex(std::vector<HeadPanelNode>& nodes) {
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        for (std::size_t j = i; j > 0 && nodes[j].m_index < nodes[j - 1].m_index; --j) {
            std::swap(nodes[j], nodes[j - 1]);
        }
    }
}

} // namespace

void HeadStack::Add(const HeadPanelNode& node) {
    _headNodeList.push_back(node);
    MarkChanged();
}

void HeadStack::Remove(const HeadPanelNode& node) {
    MarkChanged();
    node.transform->DestroyNow();
    DropDestroyed();
}

bool HeadStack::DropDestroyed() {
    return std::erase_if(_headNodeList, [](const auto& node) { return !node.transform; }) > 0;
}

void HeadStack::LayOut() {
    DropDestroyed();
    SortByIndex(_headNodeList);
    float height = 0;
    for (HeadPanelNode& node : _headNodeList) {
        if (node.transform->IsActive()) {
            node.offsetY = std::trunc(height + node.m_height / 2);
            height += node.m_height + kSpacing;
        }
    }
}

void HeadStack::PlaceAt(const Vector3& bottom) {
    if (std::exchange(_bIsRefreshSort, false)) {
        LayOut();
    } else if (DropDestroyed()) {
        Log::Info("a part of a head panel has been destroyed from outside");
        LayOut();
    }
    for (const HeadPanelNode& node : _headNodeList) {
        node.transform->SetLocalPosition(bottom + Vector3(0, node.offsetY, 0));
    }
}

} // namespace Vesk
