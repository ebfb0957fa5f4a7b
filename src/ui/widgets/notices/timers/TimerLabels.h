#pragma once

#include "ui/widgets/basic/VUILabel.h"

namespace Vesk {

// Counts down to an end, or up from a start, in milliseconds of the frame clock. At the end its
// template's text comes back.
class VUITimeDown : public VUILabel {
public:
    static void Bind(LuaBinding<VUITimeDown>& bind);

    void SetEndTime(double end);
    void SetDurationTime(double dur);
    // Without a duration it never ends.
    void SetStartTime(double startTime, std::optional<double> dur);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    double _start = 0;
    double _end = 0;
    // It counts up.
    bool _bRevert = false;
    // It is idle.
    bool isEnding = true;
    std::int64_t _nowSecond = 0;
    std::string _defString;
    LuaCallback _pfnOnEnding;
};

// Counts milliseconds of game time down, as a clock or in plain seconds.
class VUITimeLabel : public VUILabel {
public:
    static void Bind(LuaBinding<VUITimeLabel>& bind);

protected:
    void OnFrame() override;

private:
    void Lua_SetCountDownTime(double milliseconds, LuaCallback done);
    void Lua_SetSecond(double milliseconds, LuaCallback done);

    double _dwTimeLen = 0;
    // Plain seconds, until such a count has ended.
    bool _isSecound = false;
    LuaCallback _pfuncCDTimeOver;
};

// Counts seconds of game time down in words, and shows the share that is left on the slider
// "BlessValueBar" beside it.
class VUIDayBookNew : public VUILabel {
public:
    static void Bind(LuaBinding<VUIDayBookNew>& bind);

protected:
    void OnFrame() override;

private:
    void Lua_StartCountDown(double seconds, double fullLength, LuaCallback done);

    void ShowTime();

    // A float would lose a frame's step from a time of days.
    double time = 0;
    double maxTime = 0;
    bool IsPause = true;
    LuaCallback _pfuncBookTimeOver;
};

} // namespace Vesk
