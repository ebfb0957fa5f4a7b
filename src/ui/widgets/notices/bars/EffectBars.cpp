/*
 * Drives two kinds of bar. In the first, SetRate sets the fill, moves a point to the fill's end
 * and restarts two alpha tweens. The second listens to its slider and lets another picture grow
 * over the part that was lost: OnValueChanged fixes where that growth starts and how far it goes,
 * and OnFrame carries it out over _changeTime.
 */
#include "ui/widgets/notices/bars/EffectBars.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/widgets/controls/UISlider.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/sprites/UITexture.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "ui/widgets/animated/effects/VUIEffectViewer.h"

namespace Vesk {
namespace {

// The part of the sprite that is the bar proper: its share of the width, and where it begins.
constexpr float kBarShare = 0.854f;
constexpr float kBarLeft = 16.5f;

// Looks the component up on each call; both the object and the component must be there.
template <typename Part>
Part& PartOf(const Ref<SceneObject>& object) {
    return Require(object->Get<Part>());
}

} // namespace

VESK_LUA_COMPONENT(VUIEffectBar, VUIWidget);
VESK_LUA_COMPONENT(VUIEffectBloodBar, VUISliderBar);

void VUIEffectBar::Describe(Fields<VUIEffectBar>& fields) {
    fields.Add("EffectBackground", &VUIEffectBar::m_EffectBackground);
    fields.Add("Forward", &VUIEffectBar::m_Forward);
    fields.Add("EffectForward", &VUIEffectBar::m_EffectForward);
    fields.Add("EffectPoint", &VUIEffectBar::m_EffectPoint);
}

void VUIEffectBar::Bind(LuaBinding<VUIEffectBar>& bind) {
    // Scripts may leave out both arguments, which empties the bar without an effect.
    bind.Method("SetRate",
                [](VUIEffectBar& self, std::optional<float> rate, std::optional<bool> isPlay) {
                    self.SetRate(rate.value_or(0), isPlay.value_or(false));
                });
    bind.Method("Flash", &VUIEffectBar::Flash);
}

void VUIEffectBar::SetRate(float rate, bool isPlay) {
    rate = std::min(rate, 1.0f);
    PartOf<UISprite>(m_Forward).SetFillAmount(rate);
    // For a sprite 200 wide, forwardRealWidth is 170.8, so a rate of 0.5 puts the point at 85.4 +
    // 16.5 = 101.9.
    m_EffectPoint->SetLocalPosition({rate * forwardRealWidth + kBarLeft, 0, 0});
    Require(PartOf<VUIEffectViewer>(m_EffectPoint).GetUITexture()).SetAlpha(isPlay ? 1 : 0);

    auto& background = PartOf<AlphaTween>(m_EffectBackground);
    auto& forward = PartOf<AlphaTween>(m_EffectForward);
    background.ResetToBeginning();
    forward.ResetToBeginning();
    if (isPlay) {
        // Flash leaves the style at Loop; without this the background would go on repeating after
        // one change of rate.
        background.SetStyle(UITween::Style::Once);
        background.PlayForward();
        forward.PlayForward();
    }
}

void VUIEffectBar::Flash() {
    auto& background = PartOf<AlphaTween>(m_EffectBackground);
    background.SetStyle(UITween::Style::Loop);
    background.ResetToBeginning();
    background.PlayForward();
}

void VUIEffectBar::OnCreate() {
    VUIWidget::OnCreate();
    // Comes before SetRate, which places the point by this width.
    forwardRealWidth = kBarShare * static_cast<float>(PartOf<UISprite>(m_Forward).Width());
    SetRate(0, false);
}

void VUIEffectBloodBar::Describe(Fields<VUIEffectBloodBar>& fields) {
    fields.Add("changeTime", &VUIEffectBloodBar::_changeTime);
    fields.Add("nextImg", &VUIEffectBloodBar::_nextImg);
}

void VUIEffectBloodBar::Bind(LuaBinding<VUIEffectBloodBar>& bind) {
    bind.Property("value", &VUIEffectBloodBar::Value, &VUIEffectBloodBar::SetValue);
}

float VUIEffectBloodBar::Value() const {
    return _slider ? _slider->Value() : 0;
}

void VUIEffectBloodBar::SetValue(float value) {
    if (_slider) {
        _slider->SetValue(value);
    }
}

void VUIEffectBloodBar::OnCreate() {
    VUISliderBar::OnCreate();
    if (!_slider) {
        Log::Warning("VUIEffectBloodBar has no UISlider component on {}", Owner().Name());
        return;
    }
    _slider->onChange.Add(*this, &VUIEffectBloodBar::OnValueChanged);
    if (_nextImg) {
        _nextImg->SetType(ImageType::Filled);
        _nextImg->SetFillDirection(FillDirection::Horizontal);
        // Inverted, it fills from the opposite end, where the slider's own fill draws back.
        _nextImg->SetInverted(true);
        _nextImg->SetFillAmount(0);
    }
    // A slider that starts below full sends no change.
    OnValueChanged();
}

void VUIEffectBloodBar::OnFrame() {
    if (!_bChanging || !_nextImg) {
        return;
    }
    _fInternal += Clock::Delta();
    // The last frame uses a factor of exactly 1, so the picture ends on its target even when the
    // time overshoots, and a _changeTime of 0 is never divided by.
    _bChanging = _fInternal < _changeTime;
    _nextImg->SetFillAmount(_startValue + _subValue * (_bChanging ? _fInternal / _changeTime : 1));
}

void VUIEffectBloodBar::OnValueChanged() {
    if (!_nextImg) {
        return;
    }
    // When the value falls from 1 to 0.7, the picture grows from 0 to 0.3. If it falls on to 0.5
    // halfway through, the new run starts from the 0.15 now shown and has 0.35 to go, so nothing
    // jumps.
    const float lost = 1 - Value();
    _startValue = _nextImg->FillAmount();
    _subValue = lost - _startValue;
    _fInternal = 0;
    _bChanging = _subValue > 0;
    // Only a loss is animated; after a gain the picture shrinks at once.
    if (!_bChanging) {
        _nextImg->SetFillAmount(lost);
    }
}

} // namespace Vesk
