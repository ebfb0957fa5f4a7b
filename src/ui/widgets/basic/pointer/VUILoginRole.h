#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class Actor;

// A turntable: turns an actor while "btn_turnLeft" or "btn_turnRight" is held down.
class VUILoginRole : public VUIWidget {
public:
    static void Describe(Fields<VUILoginRole>& fields);
    static void Bind(LuaBinding<VUILoginRole>& bind);

    // None keeps the present one.
    void SetCurPlayer(Actor* actor);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void WatchButton(const Ref<SceneObject>& button, bool& isHeld);

    float fspeed = 180; // degrees a second

    Ref<LuaObject> _rolePlayer;
    Ref<SceneObject> btn_left;
    Ref<SceneObject> btn_right;
    bool IsLeftPress = false;
    bool IsRightPress = false;
};

} // namespace Vesk
