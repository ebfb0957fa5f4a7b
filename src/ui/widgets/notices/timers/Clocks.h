#pragma once

#include "ui/framework/VUIWidget.h"
#include "ui/widgets/notices/timers/TimeText.h"

namespace Vesk {

// The base of the clocks on game time that tell a script of each whole minute that they show.
class VUIMinuteClock : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIMinuteClock>& bind);

protected:
    void SetTime(double milliseconds, LuaCallback onMinute);
    void Announce(const TimeParts& shown);

    // In milliseconds. The clock stands while it is negative.
    double _dwTime = 0;

private:
    std::optional<std::int64_t> _lastShown;
    LuaCallback _pfuncTimeAdd;
};

// Counts down in its largest unit, with the script's words for the units.
class VUIAloneTime : public VUIMinuteClock {
public:
    static void Bind(LuaBinding<VUIAloneTime>& bind);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Lua_SetTimeNum(double milliseconds, std::string_view hour, std::string_view minute,
                        std::string_view second, LuaCallback onMinute);

    Ref<UILabel> _label;
    std::string _strhour;
    std::string _strminute;
    std::string _strsence;
};

// Counts up in the labels "label1" to "label3".
class VUITimeKeeping : public VUIMinuteClock {
public:
    static void Bind(LuaBinding<VUITimeKeeping>& bind);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    ClockFace _mnumber;
};

// Counts game time down in the labels "time1" to "time3", and tells a script of the end.
class VUIDateTimeKeep : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIDateTimeKeep>& bind);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Lua_SetDateTimeNum(double milliseconds, LuaCallback done);

    ClockFace _mnumber;
    double _dwtime = 0;
    LuaCallback _pfuncTimeAdd;
};

} // namespace Vesk
