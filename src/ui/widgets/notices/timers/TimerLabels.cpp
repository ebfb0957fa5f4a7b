/*
 * Drives three timer labels. VUITimeDown works out its time in each frame from Game::CacheTime and
 * a stored start or end, while the other two take the frame's game time off what is left. All
 * three are already idle when they call the script at the end, so a callback can start the next
 * count.
 */
#include "ui/widgets/notices/timers/TimerLabels.h"

#include "host/Game.h"
#include "host/binding/CallbackSetter.h"
#include "platform/base/Clock.h"
#include "platform/widgets/controls/UISlider.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUITimeDown, VUILabel);
VESK_LUA_COMPONENT(VUITimeLabel, VUILabel);
VESK_LUA_COMPONENT(VUIDayBookNew, VUILabel);

void VUITimeDown::Bind(LuaBinding<VUITimeDown>& bind) {
    bind.Method("SetEndTime", &VUITimeDown::SetEndTime);
    bind.Method("SetDurationTime", &VUITimeDown::SetDurationTime);
    bind.Method("SetStartTime", &VUITimeDown::SetStartTime);
    BindCallbackSetter(bind, "OnEnding", &VUITimeDown::_pfnOnEnding);
}

void VUITimeDown::SetEndTime(double end) {
    _end = std::trunc(end);
    _bRevert = false;
    isEnding = false;
}

void VUITimeDown::SetDurationTime(double dur) {
    SetEndTime(static_cast<double>(Game::CacheTime()) + std::trunc(dur));
}

void VUITimeDown::SetStartTime(double startTime, std::optional<double> dur) {
    _start = std::trunc(startTime);
    SetEndTime(dur ? _start + *dur : Math::kInfinity);
    // Has to follow SetEndTime, which switches the label to counting down.
    _bRevert = true;
}

void VUITimeDown::OnStart() {
    if (GetLabel() == nullptr) {
        Log::Info("Can't find VUITimeDown:");
    }
    // Kept before OnFrame first writes to the label, as the text to bring back at the end.
    _defString = GetText();
}

void VUITimeDown::OnFrame() {
    if (isEnding) {
        return;
    }
    const auto now = static_cast<double>(Game::CacheTime());
    // Written as a negation so that an end that is not a number finishes the count as well.
    if (!(now < _end)) {
        isEnding = true;
        SetText(_defString);
        _pfnOnEnding.Call();
        return;
    }
    // The fraction is dropped here: 1500 milliseconds left show as 00:01, where VUITimeLabel
    // rounds up to 00:02.
    const TimeParts time((_bRevert ? now - _start : _end - now) /
                         TimeParts::kMillisecondsPerSecond);
    if (std::exchange(_nowSecond, time.total) == time.total) {
        return;
    }
    // A time with days but no full hour omits the hours: 2 days, 4 minutes and 5 seconds read
    // "2天04:05".
    if (time.days > 0 && time.hours == 0) {
        Print(GetLabel(), "{}天{:02}:{:02}", time.days, time.minutes, time.seconds);
    } else {
        PrintClock(GetLabel(), time);
    }
}

void VUITimeLabel::Bind(LuaBinding<VUITimeLabel>& bind) {
    bind.Method("SetCountDownTime", &VUITimeLabel::Lua_SetCountDownTime);
    bind.Method("SetSecond", &VUITimeLabel::Lua_SetSecond);
    bind.ReleaseOnUnbind(&VUITimeLabel::_pfuncCDTimeOver);
}

void VUITimeLabel::OnFrame() {
    if (!(_dwTimeLen > 0)) {
        return;
    }
    _dwTimeLen -= FrameMilliseconds();
    const TimeParts left = TimeParts::FromMilliseconds(_dwTimeLen);
    if (_isSecound) {
        Print(GetLabel(), "{}", left.total);
    } else if (left.totalHours > 0) {
        // Hours are not split into days here, so 51 hours stay 51; PrintClock gets what is below
        // an hour.
        Print(GetLabel(), "{:02}:{:02}:{:02}", left.totalHours, left.minutes, left.seconds);
    } else {
        PrintClock(GetLabel(), left);
    }
    if (_dwTimeLen <= 0) {
        // Cleared before the call, or a callback that starts a new count in plain seconds would
        // lose its format.
        _isSecound = false;
        _pfuncCDTimeOver.Call();
    }
}

void VUITimeLabel::Lua_SetCountDownTime(double milliseconds, LuaCallback done) {
    _dwTimeLen = milliseconds;
    _pfuncCDTimeOver = std::move(done);
}

void VUITimeLabel::Lua_SetSecond(double milliseconds, LuaCallback done) {
    Lua_SetCountDownTime(milliseconds, std::move(done));
    _isSecound = true;
}

void VUIDayBookNew::Bind(LuaBinding<VUIDayBookNew>& bind) {
    bind.Method("StartCountDown", &VUIDayBookNew::Lua_StartCountDown);
    bind.ReleaseOnUnbind(&VUIDayBookNew::_pfuncBookTimeOver);
}

void VUIDayBookNew::OnFrame() {
    if (IsPause) {
        return;
    }
    time -= Clock::Delta();
    if (time > 0) {
        ShowTime();
    } else {
        // The final frame does not print, so the label and slider keep what they showed before it.
        IsPause = true;
        _pfuncBookTimeOver.Call();
    }
}

void VUIDayBookNew::Lua_StartCountDown(double seconds, double fullLength, LuaCallback done) {
    time = seconds;
    maxTime = fullLength;
    IsPause = false;
    _pfuncBookTimeOver = std::move(done);
}

// Whole days are dropped, from the slider too.
void VUIDayBookNew::ShowTime() {
    const TimeParts left(time);
    if (left.hours > 0) {
        Print(GetLabel(), "{}时{}分{}秒", left.hours, left.minutes, left.seconds);
    } else {
        Print(GetLabel(), "{}分{}秒", left.minutes, left.seconds);
    }
    const SceneObject* bar = FindBeside(GetLabel(), "BlessValueBar");
    if (auto* slider = bar != nullptr ? bar->Get<UISlider>() : nullptr) {
        // The share uses the same parts as the text: 1 hour and 30 minutes make 5400 seconds, and
        // a full length of 7200 puts the slider at 0.75. Without a positive length it stands at 0.
        const int minutes = left.hours * TimeParts::kMinutesPerHour + left.minutes;
        const int shown = minutes * TimeParts::kSecondsPerMinute + left.seconds;
        slider->SetValue(maxTime > 0 ? static_cast<float>(shown / maxTime) : 0);
    }
}

} // namespace Vesk
