#pragma once

#include "ui/widgets/basic/VUISprite.h"

namespace Vesk {

// A filled sprite that shows how much of a cooldown is left, on the frame clock.
class VUICDSprite : public VUISprite {
public:
    static void Describe(Fields<VUICDSprite>& fields);
    static void Bind(LuaBinding<VUICDSprite>& bind);

    void CoolDown(float t) { RunCoolDown(t, t); }
    // Does nothing without a toolkit sprite.
    void RunCoolDown(double alltime, double lasttime);
    // The number is both the new fill and the seconds that the present run had at its start.
    void finishCD(float t);

    // Inverted, it shows the share that is used.
    bool Invert() const { return _isInvert; }
    void SetInvert(bool invert) { _isInvert = invert; }

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void Lua_RunCoolDown(double fullLength, double secondsLeft, bool invert);
    void Lua_Pause(std::optional<float> fill);

    float ShareOf(double seconds) const;
    void Fill(float share);

    // Swaps the meaning of Invert.
    bool m_IsRevertShow = false;
    bool _isInvert = false;
    double CDTime = 0;
    // What was left when the run began.
    double LastTime = 0;
    double fStartTime = 0;
    double fRemainTime = 0;
    LuaCallback _funComplete;
};

} // namespace Vesk
