/*
 * Shows health as the value of a slider and hides it through the slider's alpha. OnStart finds the
 * slider; before that, a change of visibility is only remembered and a new value is dropped.
 */
#include "hud/panels/VUIBloodBar.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/sprites/UISprite.h"

namespace Vesk {
namespace {

constexpr int kUsualHeight = 8;

} // namespace

VESK_COMPONENT(VUIBloodBar, Component);

void VUIBloodBar::Describe(Fields<VUIBloodBar>& fields) {
    fields.Add("bgSprite", &VUIBloodBar::_bgSprite);
    fields.Add("forSprite", &VUIBloodBar::_forSprite);
}

void VUIBloodBar::OnStart() {
    _slider = Owner().Get<UIProgressBar>();
    if (!_slider) {
        // Without a slider the component switches itself off, and later updates pass over the
        // missing part.
        SetEnabled(false);
    }
    if (_bgSprite) {
        // The real height of the background replaces the default that Hight() would report.
        m_fHeight = _bgSprite->LocalSize().y;
    }
}

void VUIBloodBar::SetVisible(bool visible) {
    _isVisible = visible;
    if (_slider) {
        _slider->SetAlpha(visible ? 1 : 0);
    }
}

void VUIBloodBar::UpdateBar(float cur, float max) {
    SetVisible(cur > 0);
    if (_isVisible && _slider) {
        // 30 of 120 gives 0.25. A maximum of 0 shows a full bar instead of dividing by zero.
        _slider->SetValue(max != 0 ? cur / max : 1);
    }
}

Color VUIBloodBar::GetColor() const {
    return _forSprite->GetColor();
}

// The alpha is left to say whether the bar shows.
void VUIBloodBar::SetColor(const Color& color) {
    _forSprite->SetColor({color.r, color.g, color.b, _isVisible ? 1.0f : 0.0f});
}

void VUIBloodBar::SetBloodBarDimensions(int width, int height) {
    for (const Ref<UISprite>& sprite : {_bgSprite, _forSprite}) {
        sprite->SetSize(width, height != 0 ? height : kUsualHeight);
    }
}

} // namespace Vesk
