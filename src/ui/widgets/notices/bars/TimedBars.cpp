/*
 * Runs sliders over a span of game time and calls a script when the end is reached. For the bars
 * built on VUITimedBar, SetExecute leads to Execute and from there to StartRun; OnFrame then
 * advances _value1 and writes it to the slider. VUIProgressBar4 keeps a run of its own: StartRun
 * notes the value and the time, and OnFrame interpolates from these until the duration is over.
 */
#include "ui/widgets/notices/bars/TimedBars.h"

#include "host/binding/CallbackSetter.h"
#include "platform/base/Clock.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/controls/UISlider.h"

namespace Vesk {
namespace {

constexpr double kModeShow = 1;
constexpr double kModeHide = 2;

void ShowIfAny(SceneObject* object, bool show) {
    if (object != nullptr) {
        object->SetActive(show);
    }
}

} // namespace

VESK_LUA_COMPONENT(VUITimedBar, VUISliderBar);
VESK_LUA_COMPONENT(VUIEntrustBar, VUITimedBar);
VESK_LUA_COMPONENT(VUIProgressBar1, VUIEntrustBar);
VESK_LUA_COMPONENT(VUIProgressBar2, VUITimedBar);
VESK_LUA_COMPONENT(VUIProgressBar4, VUISliderBar);

void VUITimedBar::Bind(LuaBinding<VUITimedBar>& bind) {
    bind.Method("SetExecute", &VUITimedBar::Lua_SetExecute);
    bind.Method("SetTime", [](VUITimedBar& self, float seconds) { self.dwtime = seconds; });
    BindCallbackSetter(bind, "OnProcessEnd", &VUITimedBar::_pfnOnProcessEnd);
}

void VUITimedBar::OnFrame() {
    if (!IsShow || !_slider) {
        return;
    }
    // With dwtime 3, a frame of 0.03 seconds moves the bar by 0.01. A length of 0 or less gives an
    // infinite step, so the run ends in its first frame.
    const float step = dwtime > 0 ? Clock::Delta() / dwtime : Math::kInfinity;
    _value1 += _fills ? step : -step;
    _slider->SetValue(_value1);
    if (_fills ? _slider->Value() >= 1 : _slider->Value() <= 0) {
        // Cleared before the two calls, so that a script which starts the next run from its
        // callback does not have that run cancelled here.
        IsShow = false;
        OnRunEnded();
        _pfnOnProcessEnd.Call();
    }
}

void VUITimedBar::StartRun(bool fills) {
    _fills = fills;
    _value1 = fills ? 0 : 1;
    _slider->SetValue(_value1);
    IsShow = true;
}

// Both modes start a run and differ only in the flag given to Execute. Other numbers are ignored.
void VUITimedBar::Lua_SetExecute(double mode) {
    if (mode == kModeShow || mode == kModeHide) {
        Execute(mode == kModeShow);
    }
}

void VUIEntrustBar::Describe(Fields<VUIEntrustBar>& fields) {
    fields.Add("ProgressB", &VUIEntrustBar::ProgressB);
}

void VUIEntrustBar::Bind(LuaBinding<VUIEntrustBar>& bind) {
    bind.Method("SetPercent1", &VUIEntrustBar::Lua_SetPercent1);
    bind.Ignored("GetItem");
}

void VUIEntrustBar::Execute(bool showsObject) {
    StartRun(true);
    ShowIfAny(ProgressB.Get(), showsObject);
}

void VUIEntrustBar::OnRunEnded() {
    ShowIfAny(ProgressB.Get(), false);
}

// Writes the slider but not _value1, so during a run the next frame overwrites it.
void VUIEntrustBar::Lua_SetPercent1(float fraction) {
    if (fraction >= 0) {
        _slider->SetValue(fraction);
    }
}

void VUIProgressBar1::Execute(bool showsObject) {
    // Looked up anew for each run and before the base method, which shows or hides what ProgressB
    // holds.
    ProgressB = SceneGraph::Find("UICollect/UIProgressBar");
    VUIEntrustBar::Execute(showsObject);
}

void VUIProgressBar1::OnRunEnded() {
    ShowIfAny(SceneGraph::Find("UICollect/UICollect"), false);
}

void VUIProgressBar2::Bind(LuaBinding<VUIProgressBar2>& bind) {
    bind.Method("SetPercent", &VUIProgressBar2::Lua_SetPercent);
    bind.Method("GetNowProgress", [](VUIProgressBar2& self) {
        return std::tuple(self.dwtime, self._slider->Value());
    });
}

void VUIProgressBar2::Lua_SetPercent(float fraction) {
    if (fraction >= 0) {
        // Moves the run itself: the slider follows in the next frame of a run, and StartRun
        // discards the value.
        _value1 = Limited(fraction);
    }
}

void VUIProgressBar4::Bind(LuaBinding<VUIProgressBar4>& bind) {
    bind.Through(&VUIProgressBar4::_slider)
        .Property("value", &UISlider::Value, &UISlider::SetValue);
    bind.Property("duration", &VUIProgressBar4::_duration);
    bind.Property("endValue", &VUIProgressBar4::_endValue);
    bind.Write("bStart", &VUIProgressBar4::StartRun);
    bind.Callback("onProcessEnd", &VUIProgressBar4::_pfnOnProcessEnd);
}

void VUIProgressBar4::OnFrame() {
    if (!_startTime || !_slider) {
        return;
    }
    // Measured from the start instead of summed up by frame. From 0.2 to 0.8 in 2 seconds, the
    // share after 0.5 seconds is 0.25 and the slider stands at 0.35.
    const auto elapsed = static_cast<float>(Clock::PreciseTime() - *_startTime);
    const float share = _duration > 0 ? Math::Clamp(elapsed / _duration, 0, 1) : 1;
    _slider->SetValue(std::lerp(_startValue, _endValue, share));
    if (share >= 1) {
        // Ended before the call, so that the script can set bStart again from within it.
        _startTime.reset();
        _pfnOnProcessEnd.Call();
    }
}

// During a run this begins anew from the value reached, with the full duration ahead.
void VUIProgressBar4::StartRun() {
    _startValue = _slider->Value();
    _startTime = Clock::PreciseTime();
}

} // namespace Vesk
