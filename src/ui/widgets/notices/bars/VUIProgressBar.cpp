/*
 * Drives a slider in three ways: at once, gliding to a target, or filling by elapsed time.
 * SetPercent writes the slider and drops a glide, while SetTweenPercent and AutoIncrease leave
 * state for OnFrame to work off. OnFrame glides first and fills second, so the fill has the last
 * word when both are active. VUIProgressBar3 stands apart and sets a sprite and a slider together.
 */
#include "ui/widgets/notices/bars/VUIProgressBar.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/widgets/controls/UISlider.h"
#include "platform/widgets/sprites/UISprite.h"

namespace Vesk {
namespace {

constexpr float kGlidePerSecond = 0.9f;
// The share of the foreground's width that the effect travels.
constexpr float kEffectTravel = 0.9f;
constexpr float kSpriteLead = 0.01f;

} // namespace

VESK_LUA_COMPONENT(VUIProgressBar, VUISliderBar);
VESK_LUA_COMPONENT(VUIProgressBar3, VUISliderBar);

void VUIProgressBar::Describe(Fields<VUIProgressBar>& fields) {
    fields.Add("effect", &VUIProgressBar::effect);
}

void VUIProgressBar::Bind(LuaBinding<VUIProgressBar>& bind) {
    bind.Method("SetPercent", &VUIProgressBar::SetPercent);
    bind.Method("AutoIncrease", &VUIProgressBar::AutoIncrease);
    bind.Method("SetTweenPercent", &VUIProgressBar::SetTweenPercent);
}

void VUIProgressBar::SetPercent(float fraction) {
    ShowThumb(true);
    svalue.reset();
    fraction = fraction > 0 ? Limited(fraction) : 0;
    _slider->SetValue(fraction);
    // A repeated fraction still reaches the slider, but does not play the particles again.
    if (std::exchange(lastPer, fraction) == fraction) {
        return;
    }
    MoveEffect();
    if (fraction == 0) {
        ShowThumb(false);
    }
}

void VUIProgressBar::SetTweenPercent(float fraction) {
    svalue = Math::Clamp(fraction, 0, _slider->MaxValue());
    // At 0 or below the slider jumps instead of gliding. The next Glide finds it at its target and
    // drops the target.
    if (fraction > 0) {
        return;
    }
    _slider->SetValue(0);
    if (effect) {
        effect->SetLocalPosition(epos);
    }
}

void VUIProgressBar::AutoIncrease(float elapsed, float total) {
    curTime = elapsed;
    totalTime = total;
    IsAuto = true;
}

void VUIProgressBar::FindParts() {
    VUISliderBar::FindParts();
    if (effect) {
        epos = effect->LocalPosition();
    }
}

void VUIProgressBar::OnStart() {
    if (const UIWidget* foreground = _slider ? _slider->Foreground() : nullptr) {
        // Without a slider or a foreground this stays 0, and the effect does not travel.
        sw = kEffectTravel * static_cast<float>(foreground->Width());
    }
}

void VUIProgressBar::OnFrame() {
    if (_slider && svalue) {
        Glide();
    }
    if (_slider && IsAuto) {
        FillByTime();
    }
}

void VUIProgressBar::Glide() {
    const float next =
        Math::MoveTowards(_slider->Value(), *svalue, kGlidePerSecond * Clock::Delta());
    // MoveTowards does not overshoot and returns the target itself at the end, so the exact
    // comparison holds. From 0.2 to 0.65 takes half a second.
    if (next == *svalue) {
        svalue.reset();
    }
    _slider->SetValue(next);
    MoveEffect();
}

void VUIProgressBar::FillByTime() {
    curTime += Clock::Delta();
    // With 2 of 8 seconds elapsed the slider starts near 0.25. A total of 0 fills it at once, and
    // the fill stops when the slider shows either end.
    _slider->SetValue(totalTime != 0 ? std::abs(curTime / totalTime) : 1);
    IsAuto = _slider->Value() > 0 && _slider->Value() < 1;
}

void VUIProgressBar::MoveEffect() {
    if (!effect) {
        return;
    }
    // With a foreground 200 wide, sw is 180; from an epos.x of -50 the effect stands at 40 for the
    // value 0.5.
    effect->SetLocalPosition({epos.x + sw * _slider->Value(), epos.y, 0});
    const auto play = [](SceneObject& object) {
        if (auto* particles = object.Get<ParticleSystem>()) {
            particles->Play(ParticleSystem::Reach::Self);
        }
    };
    Owner().ForEachInTree(play, Search::ActiveOnly);
}

void VUIProgressBar::ShowThumb(bool show) {
    if (SceneObject* thumb = _slider->Thumb()) {
        thumb->SetActive(show);
    }
}

void VUIProgressBar3::Describe(Fields<VUIProgressBar3>& fields) {
    fields.Add("sp", &VUIProgressBar3::_sp);
}

void VUIProgressBar3::Bind(LuaBinding<VUIProgressBar3>& bind) {
    bind.Method("SetPercentValue", &VUIProgressBar3::SetPercentValue);
}

void VUIProgressBar3::SetPercentValue(float fraction) {
    if (fraction >= 0) {
        // At 0.5 the sprite is filled to 0.51.
        _sp->SetFillAmount(fraction + kSpriteLead);
        _slider->SetValue(fraction);
    }
}

} // namespace Vesk
