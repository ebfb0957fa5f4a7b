#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

// Turns against the heading of the object tagged "MainPlayer", as an arrow on a map does.
class VUIRotation : public VUIWidget {
protected:
    void OnFrame() override;

private:
    Ref<SceneObject> _MainPlayer;
};

// A wheel or pointer that scripts turn in the plane of the screen.
class VUIReward : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIReward>& bind);

    void SetRotationAngle(float degrees);
};

// Takes the natural size of what it shows when it starts.
class VUISetSnap : public VUIWidget {
protected:
    void OnStart() override { SetSnap(); }
};

} // namespace Vesk
