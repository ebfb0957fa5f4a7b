/*
 * Runs three clocks that add or take off the frame's game time, split the result with TimeParts
 * and print it. Two of them share VUIMinuteClock: SetTime stores the time and the callback, and
 * their OnFrame ends with Announce, which reports whole minutes to the script. The third keeps its
 * own time and calls its script when that has run out. All round up to whole seconds, so a
 * countdown reads 0 only when nothing is left.
 */
#include "ui/widgets/notices/timers/Clocks.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIMinuteClock, VUIWidget);
VESK_LUA_COMPONENT(VUIAloneTime, VUIMinuteClock);
VESK_LUA_COMPONENT(VUITimeKeeping, VUIMinuteClock);
VESK_LUA_COMPONENT(VUIDateTimeKeep, VUIWidget);

void VUIMinuteClock::Bind(LuaBinding<VUIMinuteClock>& bind) {
    bind.ReleaseOnUnbind(&VUIMinuteClock::_pfuncTimeAdd);
}

void VUIMinuteClock::SetTime(double milliseconds, LuaCallback onMinute) {
    _dwTime = milliseconds;
    // Forgetting the last second lets the first one shown count as new: a countdown from 120000
    // milliseconds reports minute 2 in its first frame, if that is shorter than a second.
    _lastShown.reset();
    _pfuncTimeAdd = std::move(onMinute);
}

void VUIMinuteClock::Announce(const TimeParts& shown) {
    // Many frames can show the same second, and the exchange lets only the first of them call the
    // script. A countdown thus reports 0 hours and 0 minutes once, at its end.
    if (std::exchange(_lastShown, shown.total) != shown.total && shown.seconds == 0) {
        _pfuncTimeAdd.Call(shown.totalHours, shown.minutes, 0);
    }
}

void VUIAloneTime::Bind(LuaBinding<VUIAloneTime>& bind) {
    bind.Method("SetTimeNum", &VUIAloneTime::Lua_SetTimeNum);
}

void VUIAloneTime::OnCreate() {
    VUIWidget::OnCreate();
    _label = Owner().Get<UILabel>();
    if (!_label) {
        Log::Warning("not found UIlabel component.");
    }
}

void VUIAloneTime::OnFrame() {
    if (_dwTime < 0) {
        return;
    }
    _dwTime -= FrameMilliseconds();
    const TimeParts left = TimeParts::FromMilliseconds(_dwTime);
    // Smaller units are dropped, not rounded: 1 hour and 59 minutes reads as 1 with the word for
    // hours.
    if (left.totalHours > 0) {
        Print(_label.Get(), "{}{}", left.totalHours, _strhour);
    } else if (left.minutes > 0) {
        Print(_label.Get(), "{}{}", left.minutes, _strminute);
    } else {
        Print(_label.Get(), "{}{}", left.seconds, _strsence);
    }
    Announce(left);
}

void VUIAloneTime::Lua_SetTimeNum(double milliseconds, std::string_view hour,
                                  std::string_view minute, std::string_view second,
                                  LuaCallback onMinute) {
    _strhour = hour;
    _strminute = minute;
    _strsence = second;
    SetTime(milliseconds, std::move(onMinute));
}

void VUITimeKeeping::Bind(LuaBinding<VUITimeKeeping>& bind) {
    bind.Method("SetTimeNum", &VUITimeKeeping::SetTime);
}

void VUITimeKeeping::OnCreate() {
    VUIWidget::OnCreate();
    for (const ClockFace::Slot slot : ClockFace::kSlots) {
        if (_mnumber.Take(slot, ClockFace::FindObject("label", slot)) == nullptr) {
            Log::Warning("not found UIlabel component.");
            return;
        }
    }
}

void VUITimeKeeping::OnFrame() {
    if (_dwTime < 0) {
        return;
    }
    _dwTime += FrameMilliseconds();
    const TimeParts elapsed = TimeParts::FromMilliseconds(_dwTime);
    _mnumber.Show(elapsed);
    Announce(elapsed);
}

void VUIDateTimeKeep::Bind(LuaBinding<VUIDateTimeKeep>& bind) {
    bind.Method("SetDateTimeNum", &VUIDateTimeKeep::Lua_SetDateTimeNum);
    bind.ReleaseOnUnbind(&VUIDateTimeKeep::_pfuncTimeAdd);
}

void VUIDateTimeKeep::OnCreate() {
    VUIWidget::OnCreate();
    for (const ClockFace::Slot slot : ClockFace::kSlots) {
        const SceneObject* object = ClockFace::FindObject("time", slot);
        // An absent object is passed over in silence; one without a label ends the search, and
        // Print skips the slots left empty.
        if (object != nullptr && _mnumber.Take(slot, object) == nullptr) {
            Log::Warning("not found label component.");
            return;
        }
    }
}

void VUIDateTimeKeep::OnFrame() {
    if (!(_dwtime > 0)) {
        return;
    }
    _dwtime -= FrameMilliseconds();
    _mnumber.Show(TimeParts::FromMilliseconds(_dwtime));
    if (_dwtime <= 0) {
        _pfuncTimeAdd.Call();
    }
}

void VUIDateTimeKeep::Lua_SetDateTimeNum(double milliseconds, LuaCallback done) {
    _dwtime = milliseconds;
    _pfuncTimeAdd = std::move(done);
}

} // namespace Vesk
