/*
 * Picks the class of the panel that follows an object by a plain number. A number that matches no
 * case leaves the switch and gives a basic ObjectPanel, so the caller gets a panel either way.
 */
#include "resources/ResManager.h"

#include "hud/panels/UIPlayerHeadPanel.h"

namespace Vesk {

ObjectPanel& ResManager::CreateObjectPanel(SceneObject& followed, int type) {
    switch (static_cast<enumHeadPanelType>(type)) {
    case enumHeadPanelType::Entity:
        return LuaBase::Create<UIEntityHeadPanel>(followed);
    case enumHeadPanelType::Actor:
        return LuaBase::Create<UIActorHeadPanel>(followed);
    case enumHeadPanelType::Monster:
        return LuaBase::Create<UIMonsterHeadPanel>(followed);
    case enumHeadPanelType::Player:
        return LuaBase::Create<UIPlayerHeadPanel>(followed);
    }
    return LuaBase::Create<ObjectPanel>(followed);
}

} // namespace Vesk
