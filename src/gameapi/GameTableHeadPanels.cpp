/*
 * Registers the script functions that hang sprites, labels and prefabs on an actor's head panel,
 * move its reference bone and choose the templates it uses. Functions given an actor reach its
 * panel through PanelOf, while the others take the panel itself. Sprites and labels pass through
 * ForScripts on their way back, so scripts hold the bound widget and not the toolkit one; a prefab
 * is returned as the panel gives it. The templates are static, one set for the whole program and
 * not one per panel.
 */
#include "gameapi/GameTable.h"

#include "actors/Actor.h"
#include "gameapi/OnArgument.h"
#include "host/binding/LuaBinding.h"
#include "hud/numbers/EffectNumber.h"
#include "hud/panels/UIActorHeadPanel.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/basic/VUILabel.h"
#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {
namespace {

// None for no actor, or one without a panel. A plain panel is an error.
UIEntityHeadPanel* PanelOf(const Actor* actor) {
    ObjectPanel* panel = actor != nullptr ? actor->GetUIPanel() : nullptr;
    return panel != nullptr ? &Require(Cast<UIEntityHeadPanel>(panel)) : nullptr;
}

// The bound widget on the object of a toolkit widget; none for none.
template <typename Widget>
Widget* ForScripts(const UIWidget* part) {
    if (part == nullptr) {
        return nullptr;
    }
    // Asking again for the same label finds the widget added earlier, but ConstructUI runs on each
    // call, also for a widget that was already there.
    auto& widget = part->Owner().GetOrAdd<Widget>();
    widget.ConstructUI(nullptr);
    return &widget;
}

// Scripts rely on this: nil clears the bone, while no argument at all changes nothing.
void Lua_HeadUIRefBone(Actor* actor, ILuaState& lua) {
    constexpr int kBoneName = kFirstArgument + 1;
    UIEntityHeadPanel* panel = PanelOf(actor);
    if (panel == nullptr) {
        return;
    }
    // The argument is read by hand because nil and a missing argument must be told apart. When
    // GetBone finds nothing for a name, bone is null but the argument is not nil, so the panel
    // keeps its present bone.
    SceneObject* bone = lua.IsString(kBoneName) ? actor->GetBone(lua.ToText(kBoneName)) : nullptr;
    if (bone != nullptr || lua.IsNil(kBoneName)) {
        panel->RefreshNewRefBone(bone);
    }
}

VUISprite* Lua_AddHeadSprite(UIActorHeadPanel* panel, std::string_view atlas,
                             std::string_view sprite, int index,
                             std::optional<std::string_view> name) {
    if (panel == nullptr) {
        return nullptr;
    }
    // Without a name, the sprite's own name is used, so scripts can leave it out when one node per
    // sprite is enough.
    return ForScripts<VUISprite>(panel->AddSprite(atlas, sprite, index, name.value_or(sprite)));
}

VUIWidget* Lua_AddHeadPrefab(UIActorHeadPanel* panel, std::string_view path, int index) {
    if (panel == nullptr) {
        return nullptr;
    }
    const auto source = VUIManager::LoadResource<Template>(path);
    // A failed load and a null from AddPrefab end in the same warning and return null. A missing
    // panel returns earlier, without a warning.
    VUIWidget* widget = source ? panel->AddPrefab(source->Root(), index) : nullptr;
    if (widget == nullptr) {
        Log::Warning("load prefab faild name is{}", path);
    }
    return widget;
}

template <TemplateRef& slot>
void Lua_InitTemplate(std::string_view path) {
    // The result is stored even when the load failed, so a bad path replaces a template that
    // worked before. The two lambdas in BindTemplates keep the old one instead.
    slot = VUIManager::LoadResource<Template>(path);
}

void BindNodes(LuaBinding<GameTable>& bind) {
    using Panel = UIActorHeadPanel;
    bind.Method("AddHeadSprite", Lua_AddHeadSprite);
    bind.Method("AddHeadPrefabI", Lua_AddHeadPrefab);
    bind.Method("GetHeadPrefab", OnArgument(&Panel::GetPrefab));
    bind.Method("AddHeadLabel",
                [](Panel& panel, std::string_view text, int order, std::string_view name) {
                    return ForScripts<VUILabel>(panel.AddLabel(text, order, name));
                });
    bind.Method("GetHeadLabel", [](Panel* panel, std::string_view name) {
        return ForScripts<VUILabel>(panel != nullptr ? panel->GetLabel(name) : nullptr);
    });
    bind.Method("SetHeadeLabelVisibel", OnArgument(&Panel::SetHeadLabelVisibel));
    bind.Method("RemoveHeadChild", OnArgument(&Panel::HideChild));
}

void BindTemplates(LuaBinding<GameTable>& bind) {
    bind.Method("InitBloodbar", Lua_InitTemplate<UIEntityHeadPanel::_bloodbarPrefab>);
    bind.Method("InitTalkPanel", Lua_InitTemplate<UIEntityHeadPanel::_talkItemPrefab>);
    bind.Method("InitActorLabel", Lua_InitTemplate<UIEntityHeadPanel::_labelPrefab>);
    bind.Method("InitActorNamePrefab", [](std::string_view path) {
        if (const auto source = VUIManager::LoadResource<Template>(path)) {
            UIActorHeadPanel::_namePrefabObj = source;
        }
    });
    bind.Method("InitActorLabelCurve", [](std::string_view path) {
        if (const auto source = VUIManager::LoadResource<Template>(path)) {
            EffectNumber::InstallCurves(source);
        }
    });
}

} // namespace

void GameTable::BindHeadPanels(LuaBinding<GameTable>& bind) {
    bind.Method("HeadUIRefBone", Lua_HeadUIRefBone);
    // A missing height counts as 0, so calling with the actor alone takes an earlier extra height
    // away.
    bind.Method("AddHeadUIExtralHight", [](Actor* actor, std::optional<float> height) {
        if (UIEntityHeadPanel* panel = PanelOf(actor)) {
            panel->RefreshExtralHight(height.value_or(0));
        }
    });
    bind.Method("ClearHurtLabelList", OnArgument(&UIActorHeadPanel::ClearHurtLabelList));
    BindNodes(bind);
    BindTemplates(bind);
}

} // namespace Vesk
