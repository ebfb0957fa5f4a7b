#pragma once

#include "host/binding/LuaObject.h"

namespace Vesk {

class CameraMover;
class StoryCamera;
class ThirdCamera;

// Scripts pass these by number.
enum class enumCameraControlType {
    activeAll = 1,
    unactiveAll,
    thirdCamera,
    storyCamera,
    moveCamera
};

// Switches between the controllers of a camera. Any of the three may be missing.
class CameraMgr : public LuaObject {
public:
    static void Describe(Fields<CameraMgr>& fields);

    // activeAll changes nothing.
    void ActiveCamera(enumCameraControlType type);
    void onActiveFalse() { ActiveCamera(enumCameraControlType::unactiveAll); }

private:
    void ActivateByNumber(int type) { ActiveCamera(static_cast<enumCameraControlType>(type)); }

    Ref<ThirdCamera> _thirdCamera;
    Ref<StoryCamera> _storyCamera;
    Ref<CameraMover> _moverCamera;
};

} // namespace Vesk
