#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

// Calls a script in each frame in which the mouse has moved, or a key or button gone down.
class VUIMouseChange : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIMouseChange>& bind);

protected:
    void OnFrame() override;

private:
    Vector2 _nowMouse{0, 0};
    LuaCallback _pfnOnMouseChange;
};

// Stays at the mouse while asked to. Its parent must measure in pixels from the screen's centre.
class VUIKeepFollowMouse : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIKeepFollowMouse>& bind);

protected:
    void OnFrame() override;

private:
    bool _isFollow = false;
};

} // namespace Vesk
