/*
 * Shows a text over the entity's head and keeps it there as the head moves. Showing gets the
 * object, hangs it under the root, activates it and places it; after that each FrameRefresh places
 * it again, once the base class has done its own refresh. Hiding only deactivates the object, so a
 * later request that matches its name can use it again.
 */
#include "hud/panels/UIPlayerHeadPanel.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/core/UIWidget.h"
#include "ui/framework/VUIManager.h"
#include "ui/framework/VUIWidget.h"

namespace Vesk {
namespace {

// In interface units, added to Position(): a head at y 100 puts the text at y 160.
constexpr Vector3 kSitTextLift{0, 60, 0};

} // namespace

VESK_LUA_CLASS(UIPlayerHeadPanel, UIMonsterHeadPanel);

void UIPlayerHeadPanel::Bind(LuaBinding<UIPlayerHeadPanel>& bind) {
    bind.Method("ShowSitTextEffect", [](UIPlayerHeadPanel& self, std::string_view name) {
        // An empty name is ignored, and a text that is already showing stays.
        if (!name.empty()) {
            self.ShowSitTextEffect(name);
        }
    });
    bind.Method("HideSitTextEffect", &UIPlayerHeadPanel::HideSitTextEffect);
    bind.Property("responseHover", &UIPlayerHeadPanel::_bResponseHover);
}

SceneObject* UIPlayerHeadPanel::LoadSitTextPrefab() {
    const VUIWidget* text = GetHeadShowPrefab(_headPanelPrefab.Get());
    if (text == nullptr) {
        return nullptr;
    }
    if (UIWidget* widget = text->Widget()) {
        // With the pivot at the bottom edge, a taller text grows upward, away from the head.
        widget->SetPivot(UIPivot::Bottom);
    }
    const int layer = VUIManager::GetRoot()->Layer();
    // The layer belongs to each object by itself, so the children need it as well as the top one.
    text->Owner().ForEachInTree([layer](SceneObject& object) { object.SetLayer(layer); });
    return &text->Owner();
}

void UIPlayerHeadPanel::ShowSitTextEffect(std::string_view name) {
    _bShowSitText = true;
    if (!_uiSitText || _uiSitText->Name() != name) {
        DestroyPart(_uiSitText.Get());
        _uiSitText = LoadSitTextPrefab();
    }
    if (!_uiSitText) {
        Log::Warning("******* not have this prefab name is{}", name);
        return;
    }
    HangUnderRoot(_uiSitText.Get());
    _uiSitText->SetActive(true);
    // Placed at once, so that it does not appear at its old position until the next refresh.
    PlaceSitText();
}

void UIPlayerHeadPanel::HideSitTextEffect() {
    _bShowSitText = false;
    if (_uiSitText) {
        _uiSitText->SetActive(false);
    }
}

void UIPlayerHeadPanel::PlaceSitText() {
    if (_bShowSitText && _uiSitText) {
        _uiSitText->SetLocalPosition(Position() + kSitTextLift);
    }
}

void UIPlayerHeadPanel::FrameRefresh() {
    UIMonsterHeadPanel::FrameRefresh();
    PlaceSitText();
}

void UIPlayerHeadPanel::ShowInDefaultState() {
    UIMonsterHeadPanel::ShowInDefaultState();
    HangUnderRoot(_uiSitText.Get());
}

void UIPlayerHeadPanel::DestroyPanel() {
    // The member is emptied before the object is destroyed, so nothing can reach the object
    // through it afterwards.
    DestroyPart(std::exchange(_uiSitText, nullptr).Get());
    UIMonsterHeadPanel::DestroyPanel();
}

} // namespace Vesk
