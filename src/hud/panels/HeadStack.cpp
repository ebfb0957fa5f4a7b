#include "hud/panels/HeadStack.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr float kSpacing = 3;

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
    std::ranges::stable_sort(_headNodeList, {}, &HeadPanelNode::m_index);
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
