/*
 * Runs a cooldown as the fill of a sprite. RunCoolDown stores the start time, the full length and
 * the seconds left, and OnAfterFrame derives the remaining time from them, sets the fill and calls
 * the completion function when the time is used up. Scripts reach the same state through the bound
 * methods, so a number set by finishCD or Pause changes what the next step computes.
 */
#include "ui/widgets/notices/timers/VUICDSprite.h"

#include "host/Game.h"
#include "host/binding/CallbackSetter.h"
#include "platform/widgets/sprites/UISprite.h"

namespace Vesk {
namespace {

// Less than this is no time at all.
constexpr double kLeastSeconds = 0.0001;

} // namespace

VESK_LUA_COMPONENT(VUICDSprite, VUISprite);

void VUICDSprite::Describe(Fields<VUICDSprite>& fields) {
    fields.Add("IsRevertShow", &VUICDSprite::m_IsRevertShow);
    fields.Method("CoolDown", &VUICDSprite::CoolDown);
}

void VUICDSprite::Bind(LuaBinding<VUICDSprite>& bind) {
    bind.Method("CoolDown", &VUICDSprite::CoolDown);
    bind.Method("RunCoolDown", &VUICDSprite::Lua_RunCoolDown);
    bind.Method("finishCD", &VUICDSprite::finishCD);
    // Scripts rely on this: it is not the time left now.
    bind.Method("GetLeftTime", [](VUICDSprite& self) { return self.LastTime; });
    bind.Method("GetCDTime", [](VUICDSprite& self) { return self.CDTime; });
    bind.Method("Pause", &VUICDSprite::Lua_Pause);
    BindCallbackSetter(bind, "SetCompleteFunc", &VUICDSprite::_funComplete);
}

void VUICDSprite::RunCoolDown(double alltime, double lasttime) {
    // Leaves before any field changes, so the state of an earlier run stays whole.
    if (!_sprite) {
        return;
    }
    fStartTime = Game::CacheFTime();
    fRemainTime = lasttime;
    LastTime = lasttime;
    CDTime = alltime;
    Fill(ShareOf(lasttime));
    SetEnabled(true);
}

void VUICDSprite::finishCD(float t) {
    LastTime = t;
    Fill(t);
}

void VUICDSprite::OnCreate() {
    VUISprite::OnCreate();
    Fill(0);
}

void VUICDSprite::OnAfterFrame() {
    // A run that has ended, or none yet, stops here, which keeps the completion function to one
    // call per run.
    if (fRemainTime < kLeastSeconds) {
        return;
    }
    // Counted from the start of the run and not from the last frame, so no rounding error adds up.
    fRemainTime = std::fmax(LastTime - (Game::CacheFTime() - fStartTime), 0.0);
    const float left = ShareOf(fRemainTime);
    // Equal flags show what is left, different ones what is used: with 3 of 10 seconds left, 0.3
    // or 0.7.
    Fill(_isInvert == m_IsRevertShow ? left : 1 - left);
    if (fRemainTime < kLeastSeconds) {
        _funComplete.Take().Call();
    }
}

void VUICDSprite::Lua_RunCoolDown(double fullLength, double secondsLeft, bool invert) {
    SetInvert(invert);
    RunCoolDown(fullLength, secondsLeft);
}

void VUICDSprite::Lua_Pause(std::optional<float> fill) {
    if (fill) {
        Fill(*fill);
    }
    LastTime = 0;
    SetEnabled(false);
}

float VUICDSprite::ShareOf(double seconds) const {
    // A zero length gives 0 instead of a division by zero. The share is not clamped.
    return CDTime > 0 ? static_cast<float>(seconds / CDTime) : 0;
}

void VUICDSprite::Fill(float share) {
    if (_sprite) {
        _sprite->SetFillAmount(share);
    }
}

} // namespace Vesk
