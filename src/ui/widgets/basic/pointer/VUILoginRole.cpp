/*
 * Turns an actor on the spot while one of two buttons is held. OnCreate finds the buttons, OnStart
 * has their press events write the two flags, and OnFrame reads the flags and turns the actor that
 * SetCurPlayer last gave.
 */
#include "ui/widgets/basic/pointer/VUILoginRole.h"

#include "actors/Actor.h"
#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/events/UIEventListener.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUILoginRole, VUIWidget);

void VUILoginRole::Describe(Fields<VUILoginRole>& fields) {
    fields.Add("fspeed", &VUILoginRole::fspeed);
}

void VUILoginRole::Bind(LuaBinding<VUILoginRole>& bind) {
    bind.Method("SetCurPlayer", &VUILoginRole::SetCurPlayer);
}

void VUILoginRole::SetCurPlayer(Actor* actor) {
    if (actor != nullptr) {
        _rolePlayer = actor;
    }
}

void VUILoginRole::OnCreate() {
    VUIWidget::OnCreate();
    // Both buttons are looked up by name just this once, so one that appears later is not watched.
    btn_left = SceneGraph::Find("btn_turnLeft");
    if (!btn_left) {
        Log::Info("VUILoginRole can't find left btn");
    }
    btn_right = SceneGraph::Find("btn_turnRight");
    if (!btn_right) {
        Log::Info("VUILoginRole can't find right btn");
    }
}

void VUILoginRole::OnStart() {
    WatchButton(btn_left, IsLeftPress);
    WatchButton(btn_right, IsRightPress);
}

void VUILoginRole::OnFrame() {
    if (!IsLeftPress && !IsRightPress) {
        return;
    }
    if (!_rolePlayer) {
        Log::Info("update null..");
        return;
    }
    SceneObject& actor = _rolePlayer->Owner();
    // Left wins when both are held. At 180 degrees a second, a frame of 0.02 seconds turns the
    // actor by 3.6 degrees.
    const float degrees = (IsLeftPress ? -fspeed : fspeed) * Clock::Delta();
    actor.RotateAround(actor.Position(), actor.Up(), degrees);
}

void VUILoginRole::WatchButton(const Ref<SceneObject>& button, bool& isHeld) {
    if (button) {
        // The handler keeps the reference to the flag, so isHeld must be a member and not a local
        // variable.
        UIEventListener::On(*button).onPress.Set(
            *this, [&isHeld](SceneObject&, bool isPressed) { isHeld = isPressed; });
    }
}

} // namespace Vesk
