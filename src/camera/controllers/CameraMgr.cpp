/*
 * Chooses which of a camera's controllers are active, for scripts that pass a number and for
 * controllers that hand over to each other. It only sets flags; what an inactive controller still
 * does is up to its own update.
 */
#include "camera/controllers/CameraMgr.h"

#include "camera/controllers/CameraMover.h"
#include "camera/controllers/StoryCamera.h"
#include "camera/controllers/ThirdCamera.h"
#include "host/binding/LuaBinding.h"

namespace Vesk {
namespace {

void Switch(ObjectCamera* controller, bool active) {
    if (controller != nullptr) {
        controller->SetActive(active);
    }
}

} // namespace

VESK_LUA_COMPONENT(CameraMgr, LuaObject);

void CameraMgr::Describe(Fields<CameraMgr>& fields) {
    fields.Add("thirdCamera", &CameraMgr::_thirdCamera);
    fields.Add("storyCamera", &CameraMgr::_storyCamera);
    fields.Add("moverCamera", &CameraMgr::_moverCamera);
    fields.Method("ActiveCamera", &CameraMgr::ActivateByNumber);
    fields.Method("onActiveFalse", &CameraMgr::onActiveFalse);
}

void CameraMgr::ActiveCamera(enumCameraControlType type) {
    using enum enumCameraControlType;
    // Turns away activeAll, which lies below unactiveAll, and numbers from scripts that match no
    // type.
    if (type < unactiveAll || type > moveCamera) {
        return;
    }
    // Stays active during a move, since it goes on aiming the camera while the mover sets the
    // position.
    Switch(_thirdCamera.Get(), type == thirdCamera || type == moveCamera);
    Switch(_storyCamera.Get(), type == storyCamera);
    Switch(_moverCamera.Get(), type == moveCamera);
}

} // namespace Vesk
