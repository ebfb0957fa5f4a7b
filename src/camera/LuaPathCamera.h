#pragma once

#include "host/binding/LuaExport.h"

namespace Vesk {

class CameraPath;
class CameraPathAnimator;

// Lets the scripts build a camera path from tables, read it back and play it.
class LuaPathCamera : public LuaExport {
public:
    static void Bind(LuaBinding<LuaPathCamera>& bind);

    // Takes the object's path and animator, or adds them. An added animator waits for Play.
    void Init() override;

    Keys PropertyString() const override;
    // Takes the keys in a fixed order, since the lists name control points.
    void ImportProperty(int dwIndex) override;

private:
    static void BindPath(LuaBinding<LuaPathCamera>& bind);
    static void BindAnimator(LuaBinding<LuaPathCamera>& bind);

    Ref<CameraPath> _cameraPath;
    Ref<CameraPathAnimator> _cameraAnimator;
};

} // namespace Vesk
