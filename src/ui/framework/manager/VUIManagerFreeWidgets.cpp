/*
 * Creates and destroys the layouts, tips, menus, drag items, effects and template copies that
 * belong to no panel. A creator makes a scene object, adds the widget to it and passes it through
 * Bound, which calls ConstructUI without a root, so that scripts get a widget that is already
 * bound. Layouts and the right popup take their depth from the counter of VUILayout and so open
 * above earlier ones, while drag items and the effect root have fixed depths. A creator that finds
 * no template or no root for its popup returns null.
 */
#include "ui/framework/VUIManager.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UILabel.h"
#include "resources/ResManager.h"
#include "ui/framework/layout/VUILayout.h"
#include "ui/framework/panels/VUIState.h"
#include "ui/widgets/animated/drag/VUIDragItem.h"
#include "ui/widgets/animated/effects/VUIParticle.h"
#include "ui/widgets/basic/VUISprite.h"
#include "ui/widgets/notices/menus/PointerLayouts.h"
#include "ui/widgets/notices/menus/VUIRightPopup.h"

#include <limits>

// The widgets that live outside any panel.
namespace Vesk {
namespace {

constexpr int kDragItemDepth = 401000;
constexpr int kDragItemSize = 38;

constexpr int kNameFontSize = 20;
constexpr int kNameExtraWidth = 50;
constexpr int kNameDepth = 5;
constexpr Vector2 kNameOutline{0.4f, 0.4f};

// Above the tooltips and menus made so far. None, with a warning, before there is a root.
SceneObject* AddPopupPanel(std::string_view name) {
    if (VUIManager::GetRoot() == nullptr) {
        Log::Warning("create layout failed...");
        return nullptr;
    }
    SceneObject& object = UITools::AddChild(VUIManager::GetRoot(), name);
    object.Add<UIPanel>().SetDepth(VUILayout::NextDepth());
    return &object;
}

template <typename Widget>
Widget& Bound(Widget& widget) {
    widget.ConstructUI(nullptr);
    return widget;
}

template <typename Widget>
void DestroyObjectOf(Widget* widget) {
    if (widget != nullptr) {
        widget->Owner().Destroy();
    }
}

VUIDragItem* Lua_CreateDragItem(std::string_view atlas, std::string_view sprite,
                                std::optional<double> width, std::optional<double> height) {
    // Each size falls back by itself: a width of 50 without a height gives 50 by 38.
    return VUIManager::CreateDragItem(atlas, sprite, Math::ToInt(width.value_or(kDragItemSize)),
                                      Math::ToInt(height.value_or(kDragItemSize)));
}

void Lua_DestroyDragItem(VUIWidget* widget) {
    if (auto* item = Cast<VUIDragItem>(widget)) {
        item->Owner().Destroy();
    } else if (widget != nullptr) {
        // Another kind of widget is left alone with a warning, while null is passed over in
        // silence.
        Log::Warning("can't destroy the item, it's not a drag item");
    }
}

void Lua_DestroyLayout(VUIWidget* widget) {
    if (auto* layout = Cast<VUILayout>(widget)) {
        VUIManager::DestroyLayout(*layout);
    } else if (widget != nullptr) {
        Log::Warning("UIManager DestroyLayout parm 1 UILayout excepted.");
    }
}

VUIParticle* Lua_CreateUIEffect(std::string_view name) {
    VUIParticle* effect = ResManager::CreateParticleEffect(name);
    return effect != nullptr ? &Bound(*effect) : nullptr;
}

void Lua_PlayEffect(std::string_view name, float x, float y, float delay, float lifetime) {
    // This also creates the effect root when needed. It is checked first, so that no effect is
    // left over without a parent.
    if (VUIManager::GetUIEffectRoot() == nullptr) {
        return;
    }
    VUIParticle* effect = ResManager::CreateParticleEffect(name);
    if (effect == nullptr) {
        Log::Warning("not contain this ui partical {}", name);
        return;
    }
    SceneObject& object = effect->Owner();
    // The effect is inactive while it is moved, so it does not run at its old place. Scale and
    // position are relative to the parent and thus come after SetParent.
    object.SetActive(false);
    object.SetParent(VUIManager::GetUIEffectRoot());
    object.SetLocalScale(Math::kOne);
    object.SetLocalPosition({x, y, 0});
    object.SetActive(true);
    effect->PlayEffect(delay, 0);
    // No caller gets a pointer to the effect, so it has to remove itself.
    effect->AutoDestroy(lifetime);
}

} // namespace

void VUIManager::BindFreeWidgets(LuaBinding<VUIManager>& bind) {
    bind.Method("CreateDragItem", Lua_CreateDragItem);
    bind.Method("DestroyDragItem", Lua_DestroyDragItem);
    bind.Method("CreateLayout", CreateLayout);
    bind.Method("DestroyLayout", Lua_DestroyLayout);
    bind.Method("CreateTips", CreateTips);
    bind.Method("DestroyTips", DestroyObjectOf<VUITips>);
    bind.Method("CreateRight", CreateRight);
    bind.Method("CreateContextMenu", CreateContextMenu);
    bind.Method("DestroyContextMenu", DestroyObjectOf<VUIContextMenu>);
    bind.Method("CreateUIEffect", Lua_CreateUIEffect);
    bind.Method("PlayEffectI", Lua_PlayEffect);
    bind.Method("CreateObjectPerfab", CreateObjectPerfab);
    bind.Method("DestroyObjectPerfab", DestroyObjectOf<VUIWidget>);
}

VUILayout* VUIManager::CreateLayout(std::string_view name) {
    SceneObject* object = AddPopupPanel(name);
    return object != nullptr ? &Bound(object->Add<VUILayout>()) : nullptr;
}

void VUIManager::DestroyLayout(VUILayout& layout) {
    layout.Clear();
    layout.Owner().Destroy();
}

VUIDragItem* VUIManager::CreateDragItem(std::string_view atlasName, std::string_view spriteName,
                                        int width, int height) {
    // An empty sprite name skips the loading and counts as a missing atlas. Either way the
    // function returns before any object exists.
    const std::shared_ptr<UIAtlas> atlas = spriteName.empty() ? nullptr : LoadAtlas(atlasName);
    if (!atlas) {
        return nullptr;
    }
    UISprite& sprite = UITools::AddSprite(GetRoot(), atlas, spriteName);
    sprite.SetSize(width, height);

    // The sprite keeps the scale that it had under the root.
    SceneObject& object = SceneObject::Create("flyicon");
    // The item stands outside the UI root, so it needs the UI layer and a panel of its own.
    object.SetLayer(HLayerMask::UI);
    object.Add<UIPanel>().SetDepth(kDragItemDepth);
    sprite.Owner().SetParent(&object);
    sprite.Owner().Add<VUISprite>();
    VUIDragItem& item = object.Add<VUIDragItem>();
    // The item is hidden before it is handed out, so the caller has to show it.
    item.SetVisible(false);
    return &Bound(item);
}

VUITips& VUIManager::CreateTips() {
    SceneObject::AdmitNew<VUITips>();
    return Bound(SceneObject::Create("tips").Add<VUITips>());
}

VUIRightPopup* VUIManager::CreateRight() {
    constexpr std::string_view kName = "RightPopup";
    // There is one right popup at a time, found by its name under the root. A second call returns
    // the same widget and raises its panel above the depths given out since.
    const SceneObject* existing = _uiRoot ? _uiRoot->FindChild(kName) : nullptr;
    if (existing == nullptr) {
        SceneObject* object = AddPopupPanel(kName);
        return object != nullptr ? &Bound(object->Add<VUIRightPopup>()) : nullptr;
    }
    auto* popup = existing->Get<VUIRightPopup>();
    if (popup != nullptr) {
        Require(existing->Get<UIPanel>()).SetDepth(VUILayout::NextDepth());
    }
    return popup;
}

VUIContextMenu& VUIManager::CreateContextMenu() {
    SceneObject::AdmitNew<VUIContextMenu>();
    return Bound(SceneObject::Create("contextmenu").Add<VUIContextMenu>());
}

VUIWidget* VUIManager::CreateObjectPerfab(std::string_view path, std::string_view name) {
    const std::string fullPath = TemplatePath(path);
    const auto source = LoadResource<Template>(fullPath);
    if (!source) {
        Log::Warning("ld Prefab Failed Name {}", fullPath);
        return nullptr;
    }
    SceneObject& object = UITools::AddChild(GetRoot(), source->Root());
    // Without a name the copy is named after the path as given, not after the full path.
    object.SetName(name.empty() ? path : name);
    // Scripts rely on this: they get a plain widget, whatever the template has.
    return &Bound(object.Add<VUIWidget>());
}

SceneObject* VUIManager::GetUIEffectRoot() {
    // Created on first use, and again if it was destroyed. Without a UI root the result is null,
    // so callers check it.
    if (!m_uiEffectRoot && _uiRoot) {
        m_uiEffectRoot = &SceneObject::Create("UIEffectRoot", GetRoot());
        m_uiEffectRoot->SetLayer(HLayerMask::UI);
        // No depth can be greater, so effects draw in front of the other panels.
        m_uiEffectRoot->Add<UIPanel>().SetDepth(std::numeric_limits<int>::max());
    }
    return m_uiEffectRoot.Get();
}

UILabel& VUIManager::GetNameLabel() {
    // The label needs a state to hang under, so an empty one is pushed if there is none. The
    // default state still comes first where it is set.
    if (GetCurrentState() == nullptr) {
        PushState("Empty");
    }
    const VUIState& state = _pDefState ? *_pDefState : Require(GetCurrentState());
    UILabel& label = UITools::AddChild(&state.GetRoot(), "EName").Add<UILabel>();
    label.SetFont(GetDefaultFont());
    label.SetFontSize(kNameFontSize);
    label.SetAlignment(TextAlignment::Center);
    // The extra is added to the width that the new label starts with: 100 becomes 150.
    label.SetWidth(label.Width() + kNameExtraWidth);
    label.SetEffectStyle(UILabel::Effect::Outline);
    label.SetEffectDistance(kNameOutline);
    label.SetDepth(kNameDepth);
    label.SetSpacingX(1);
    return label;
}

UISprite& VUIManager::GetSprite() {
    return UITools::AddWidget<UISprite>(&_pDefState->GetRoot(), "vynSprite");
}

} // namespace Vesk
