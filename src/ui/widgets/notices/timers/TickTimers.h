#pragma once

#include "ui/widgets/basic/VUISprite.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {

// Shows how long the hero has been sitting in the labels "LabelSit1" to "LabelSit3", and calls the
// global OnSitAction meanwhile. It ticks once a second of game time, also while hidden.
class VUITimeOnSit : public VUIWidget {
public:
    static void Describe(Fields<VUITimeOnSit>& fields);
    static void Bind(LuaBinding<VUITimeOnSit>& bind);

protected:
    void OnCreate() override;

private:
    void Lua_SetTimeNum(double hours, double minutes, double seconds);

    void StartTime();
    void StopTime();
    void UpdateSetTime();

    ClockFace Timetable;
    // What the next tick shows.
    double _seconds = 0;
    // Ticks since the last call of the script.
    int OnTime = 0;
};

// Shows nothing: it ticks once a second of game time, and calls scripts every sixty ticks and once
// after a delay.
class VUIEnthTime : public VUISprite {
public:
    static void Describe(Fields<VUIEnthTime>& fields);
    static void Bind(LuaBinding<VUIEnthTime>& bind);

private:
    void Lua_StarTime(double delay, double mode, double reserve);

    void UpdateCountTime();

    // In ticks; 0 for none.
    int DelayTime = 0;
    int ReserveTime = 0;
    int Sixty = 0;
    // Scripts rely on this: it is never reset, so every delay counts from the first tick.
    std::int64_t CountDelay = 0;
    LuaCallback funDelay;
    LuaCallback funSixty;
};

} // namespace Vesk
