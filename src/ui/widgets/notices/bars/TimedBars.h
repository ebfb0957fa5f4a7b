#pragma once

#include "ui/widgets/notices/bars/VUISliderBar.h"

namespace Vesk {

// The base of the bars that run from one end to the other in game time and then call a script.
class VUITimedBar : public VUISliderBar {
public:
    static void Bind(LuaBinding<VUITimedBar>& bind);

protected:
    void OnFrame() override;

    // Starts a run. With `showsObject` false, whatever goes with it is hidden.
    virtual void Execute(bool showsObject) = 0;
    // Just before the script hears of the end.
    virtual void OnRunEnded() {}
    // From 0 to 1, or from 1 to 0.
    void StartRun(bool fills);

    // The running fraction, which the slider follows.
    float _value1 = 0;
    // The length of a run in seconds.
    float dwtime = 3;

private:
    void Lua_SetExecute(double mode);

    bool IsShow = false;
    bool _fills = true;
    LuaCallback _pfnOnProcessEnd;
};

// Fills, and shows an object of its template meanwhile.
class VUIEntrustBar : public VUITimedBar {
public:
    static void Describe(Fields<VUIEntrustBar>& fields);
    static void Bind(LuaBinding<VUIEntrustBar>& bind);

protected:
    void Execute(bool showsObject) override;
    void OnRunEnded() override;

    Ref<SceneObject> ProgressB;

private:
    void Lua_SetPercent1(float fraction);
};

// The same for the gathering panel, whose objects it finds by their paths.
class VUIProgressBar1 : public VUIEntrustBar {
protected:
    void Execute(bool showsObject) override;
    void OnRunEnded() override;
};

// Drains.
class VUIProgressBar2 : public VUITimedBar {
public:
    static void Bind(LuaBinding<VUIProgressBar2>& bind);

protected:
    void Execute(bool /*showsObject*/) override { StartRun(false); }

private:
    void Lua_SetPercent(float fraction);
};

// Runs from its present value to any other, set up through keys.
class VUIProgressBar4 : public VUISliderBar {
public:
    static void Bind(LuaBinding<VUIProgressBar4>& bind);

protected:
    void OnFrame() override;

private:
    void StartRun();

    float _duration = 0;
    float _startValue = 0;
    float _endValue = 1;
    // The game time at which the present run began.
    std::optional<double> _startTime;
    LuaCallback _pfnOnProcessEnd;
};

} // namespace Vesk
