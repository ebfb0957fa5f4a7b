/*
 * Shows the time to a fixed end on a label, in a form picked by the show type. StartCountDown
 * fixes the end, and OnFrame takes the remaining time from the clock, prints it through ShowTime,
 * or ends the count and calls the completion function. Pausing only skips these steps, so the end
 * does not move.
 */
#include "ui/widgets/notices/timers/VUICountDownLbl.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {
namespace {

// A field's time is red below this many seconds.
constexpr int kUrgentSeconds = 300;
// The limit itself counts: the big number comes up at 30 seconds left.
constexpr int kBigNumberSeconds = 30;

} // namespace

VESK_LUA_COMPONENT(VUICountDownLbl, VUILabel);

void VUICountDownLbl::Describe(Fields<VUICountDownLbl>& fields) {
    fields.Method("StartCountDown", &VUICountDownLbl::StartCountDown);
    fields.Method("setRemoveHalfDownNum", &VUICountDownLbl::setRemoveHalfDownNum);
}

void VUICountDownLbl::Bind(LuaBinding<VUICountDownLbl>& bind) {
    bind.Method("StartCountDown", &VUICountDownLbl::Lua_StartCountDown);
    // Stopped with 8 seconds left and continued 3 seconds later, the label goes on at 5.
    bind.Method("StopCountDown", [](VUICountDownLbl& self) { self.IsPause = true; });
    bind.Method("ContinuepCountDown", [](VUICountDownLbl& self) { self.IsPause = false; });
    bind.Method("SetShowType", [](VUICountDownLbl& self, ShowType type) { self._showType = type; });
    bind.Method("GetTime", [](VUICountDownLbl& self) { return self.time; });
    bind.ReleaseOnUnbind(&VUICountDownLbl::_pfuncCDTimeOver);
}

void VUICountDownLbl::StartCountDown(float dwTime) {
    time = dwTime;
    endTime = Game::CacheFTime() + dwTime;
    IsPause = false;
}

// The end is not set here, so `t` is only what GetTime gives until the next start or step.
void VUICountDownLbl::setRemoveHalfDownNum(float t) {
    _showType = ShowType::DownNum;
    time = t;
    _pfuncCDTimeOver.Release();
}

void VUICountDownLbl::OnFrame() {
    if (IsPause) {
        return;
    }
    // A negative length is set to 0 on the first step and ends on the next, one frame later than a
    // length of 0.
    if (time < 0) {
        time = 0;
        return;
    }
    time = static_cast<float>(endTime - Game::CacheFTime());
    if (time > 0) {
        ShowTime();
    } else {
        ComplateCallBackFunc();
    }
}

void VUICountDownLbl::Lua_StartCountDown(float seconds, LuaCallback done) {
    StartCountDown(seconds);
    _pfuncCDTimeOver = std::move(done);
}

// Scripts rely on this: the last text stays.
void VUICountDownLbl::ComplateCallBackFunc() {
    // Set before the call, because the function may start a new count, which would otherwise be
    // frozen at once. The function is not taken out, so a later StartCountDown from the engine
    // side can end with it again.
    IsPause = true;
    _pfuncCDTimeOver.Call();
}

void VUICountDownLbl::ShowTime() {
    const TimeParts left(time);
    // Scripts rely on this: Second and CD drop whole minutes.
    const double inMinute = std::isfinite(time) ? std::fmod(time, TimeParts::kSecondsPerMinute) : 0;
    switch (_showType) {
    case ShowType::Buff:
        return ShowLargestUnit(left);
    case ShowType::Field:
        return ShowField(left);
    case ShowType::Second:
        // Rounded up, so 90.5 seconds show 31, and the last part of a second shows 1 and not 0.
        return Print(GetLabel(), "{}", Math::CeilToInt(inMinute));
    case ShowType::RemoveHalf:
        return ShowRemoveHalf(left);
    case ShowType::DownNum:
        return Print(GetLabel(), "{}", left.total);
    case ShowType::CD:
        return Print(GetLabel(), "{:.2f}", inMinute);
    default:
        return PrintClock(GetLabel(), left);
    }
}

// Smaller units are dropped, not rounded: 1 minute and 50 seconds show "1m".
void VUICountDownLbl::ShowLargestUnit(const TimeParts& left) {
    if (left.days > 0) {
        Print(GetLabel(), "{}d", left.days);
    } else if (left.hours > 0) {
        Print(GetLabel(), "{}h", left.hours);
    } else if (left.minutes > 0) {
        Print(GetLabel(), "{}m", left.minutes);
    } else {
        Print(GetLabel(), "{}s", left.seconds);
    }
}

void VUICountDownLbl::ShowField(const TimeParts& left) {
    // Longer times use the plain clock, so the fixed "00:" for the hours below is right.
    if (left.totalHours > 0) {
        PrintClock(GetLabel(), left);
        return;
    }
    const std::string_view color = left.total < kUrgentSeconds ? "[ff0000]" : "";
    Print(GetLabel(), "{}00:{:02}:{:02}", color, left.minutes, left.seconds);
}

void VUICountDownLbl::ShowRemoveHalf(const TimeParts& left) {
    if (left.totalHours > 0) {
        PrintClock(GetLabel(), left);
        return;
    }
    Print(GetLabel(), "[67f560]{:02}:{:02}", left.minutes, left.seconds);
    // Later in the count than this limit the big number is looked up at each step; a label without
    // a "bigTime" beside it shows just the clock.
    SceneObject* big =
        left.total <= kBigNumberSeconds ? FindBeside(GetLabel(), "bigTime") : nullptr;
    if (big == nullptr) {
        return;
    }
    // Nothing in this class hides it again.
    big->SetActive(true);
    if (const SceneObject* number = big->FindChild("time")) {
        // At 30 seconds or less there are no minutes, so the seconds are the whole time.
        Print(number->Get<UILabel>(), "{}", left.seconds);
    }
}

} // namespace Vesk
