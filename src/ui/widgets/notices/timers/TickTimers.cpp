/*
 * Runs two timers from repeated calls to a method by name instead of from OnFrame. Describe
 * registers each tick method under the same constant that starting and cancelling use, so the
 * names have to agree. VUITimeOnSit shows a growing number of seconds and calls a global script
 * function at intervals; VUIEnthTime keeps separate counts for its two callbacks.
 */
#include "ui/widgets/notices/timers/TickTimers.h"

#include "host/binding/CallbackSetter.h"

namespace Vesk {
namespace {

constexpr std::string_view kSitTick = "UpdateSetTime";
constexpr int kTicksPerSitAction = 15;
// Scripts rely on this, though only half as many seconds have passed.
constexpr int kSitActionArgument = 30;

constexpr std::string_view kCountTick = "UpdateCountTime";
constexpr int kModeStart = 1;
constexpr int kModeStop = 2;

void RestartTick(Component& timer, std::string_view method) {
    // Cancelling first leaves one series of calls; a second start would otherwise count twice in
    // each second.
    timer.CancelCalls(method);
    timer.CallRepeatedly(method, 0, 1);
}

} // namespace

VESK_LUA_COMPONENT(VUITimeOnSit, VUIWidget);
VESK_LUA_COMPONENT(VUIEnthTime, VUISprite);

void VUITimeOnSit::Describe(Fields<VUITimeOnSit>& fields) {
    fields.Method(kSitTick, &VUITimeOnSit::UpdateSetTime);
}

void VUITimeOnSit::Bind(LuaBinding<VUITimeOnSit>& bind) {
    bind.Method("SetTimeNum", &VUITimeOnSit::Lua_SetTimeNum);
    bind.Method("StopTime", &VUITimeOnSit::StopTime);
    bind.Method("StartTime", &VUITimeOnSit::StartTime);
}

void VUITimeOnSit::OnCreate() {
    VUIWidget::OnCreate();
    for (const ClockFace::Slot slot : ClockFace::kSlots) {
        Print(Timetable.Take(slot, ClockFace::FindObject("LabelSit", slot)), "00:00");
    }
}

void VUITimeOnSit::Lua_SetTimeNum(double hours, double minutes, double seconds) {
    // Each part loses its fraction on its own: 1.5 hours, 30 minutes and 15 seconds give 90
    // minutes and then 5415 seconds.
    const double allMinutes = std::trunc(hours) * TimeParts::kMinutesPerHour + std::trunc(minutes);
    _seconds = allMinutes * TimeParts::kSecondsPerMinute + std::trunc(seconds);
}

void VUITimeOnSit::StartTime() {
    // This clears _seconds too, so a time given through SetTimeNum has to come after the start to
    // count.
    StopTime();
    RestartTick(*this, kSitTick);
}

void VUITimeOnSit::StopTime() {
    _seconds = 0;
    OnTime = 0;
    CancelCalls(kSitTick);
}

void VUITimeOnSit::UpdateSetTime() {
    Timetable.Show(TimeParts(_seconds));
    // Checked before the counts go up: from a fresh start, the sixteenth tick shows 15 seconds and
    // makes the first call, and the thirty-first shows 30 and makes the next.
    if (OnTime == kTicksPerSitAction) {
        LuaCall::Global("OnSitAction")
            .IfDefined()
            .Prefix("Call LuaCall Failed.")
            .Run(kSitActionArgument);
        OnTime = 0;
    }
    ++_seconds;
    ++OnTime;
}

void VUIEnthTime::Describe(Fields<VUIEnthTime>& fields) {
    fields.Method(kCountTick, &VUIEnthTime::UpdateCountTime);
}

void VUIEnthTime::Bind(LuaBinding<VUIEnthTime>& bind) {
    bind.Method("StarTime", &VUIEnthTime::Lua_StarTime);
    BindCallbackSetter(bind, "GetEventSixty", &VUIEnthTime::funSixty);
    BindCallbackSetter(bind, "GetEventDelay", &VUIEnthTime::funDelay);
}

void VUIEnthTime::Lua_StarTime(double delay, double mode, double reserve) {
    DelayTime = Math::ToInt(delay);
    ReserveTime = Math::ToInt(reserve);
    if (Math::ToInt(mode) == kModeStop) {
        CancelCalls(kCountTick);
    } else if (Math::ToInt(mode) == kModeStart) {
        Sixty = 0;
        RestartTick(*this, kCountTick);
    }
}

void VUIEnthTime::UpdateCountTime() {
    ++CountDelay;
    if (++Sixty >= TimeParts::kSecondsPerMinute) {
        Sixty = 0;
        funSixty.Call();
    }
    // A delay of 130 set after 100 ticks falls due 30 ticks later, and one of 50 on the next tick.
    if (DelayTime != 0 && CountDelay >= DelayTime) {
        funDelay.Call(std::int64_t{ReserveTime} + DelayTime);
        ReserveTime = 0;
        DelayTime = 0;
    }
}

} // namespace Vesk
