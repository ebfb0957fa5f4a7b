#include "world/entities/Entity.h"

#include "hud/panels/UIActorHeadPanel.h"
#include "platform/base/Prefetch.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/core/UIRoot.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

std::vector<Ref<Entity>> panelOwners;

// A crowd's entities and panels outgrow the cache. Each step asks for what later steps will read,
// in three stages, so that each stage finds what the one before asked for: the handle's slot, the
// entity, and its panel.
constexpr std::size_t kPanelAhead = 4;
constexpr std::size_t kEntityAhead = 2 * kPanelAhead;
constexpr std::size_t kSlotAhead = 3 * kPanelAhead;

void PrefetchAhead(std::size_t step) {
    const std::size_t count = panelOwners.size();
    if (step + kSlotAhead < count) {
        Object::PrefetchSlot(panelOwners[step + kSlotAhead].GetHandle());
    }
    if (step + kEntityAhead < count) {
        Prefetch::Bytes(panelOwners[step + kEntityAhead].Get(), sizeof(Entity));
    }
    const Entity* owner =
        step + kPanelAhead < count ? panelOwners[step + kPanelAhead].Get() : nullptr;
    if (const ObjectPanel* panel = owner != nullptr ? owner->GetUIPanel() : nullptr) {
        Prefetch::Bytes(panel, sizeof(UIActorHeadPanel));
    }
}

void StepPanels() {
    std::erase_if(panelOwners, [](const Ref<Entity>& owner) { return !owner; });
    // By index: a script that a step runs may make another panel.
    for (std::size_t i = 0; i < panelOwners.size(); ++i) {
        PrefetchAhead(i);
        Entity* owner = panelOwners[i].Get();
        if (ObjectPanel* panel = owner && owner->IsRunning() ? owner->GetUIPanel() : nullptr) {
            owner->Contain([panel] {
                panel->FrameRefresh();
                panel->FrameTick();
            });
        }
    }
}

} // namespace

ObjectPanel& Entity::CreatePanel(int type) {
    if (!_uiPanel) {
        _uiPanel = &ResManager::CreateObjectPanel(Owner(), type);
        std::erase(panelOwners, this); // its last panel may have been destroyed from outside
        panelOwners.emplace_back(this);
        // Not in OnAfterFrame: the camera may move later in that phase, and leave the panel behind.
        UIRoot::SetFollowStep(StepPanels);
    }
    return *_uiPanel;
}

ObjectPanel* Entity::GetUIPanel() const {
    return _uiPanel.Get();
}

void Entity::SetPanelVisible(bool visible) {
    if (_uiPanel) {
        _uiPanel->SetVisible(visible);
    }
}

void Entity::SetUIPanelOnDefaultState() {
    if (_uiPanel) {
        _uiPanel->ShowInDefaultState();
    }
}

void Entity::DestroyPanel() {
    if (ObjectPanel* panel = std::exchange(_uiPanel, nullptr).Get()) {
        panel->DestroyPanel();
    }
}

void Entity::OnEnable() {
    SetPanelVisible(true);
}

void Entity::OnDisable() {
    SetPanelVisible(false);
}

} // namespace Vesk
