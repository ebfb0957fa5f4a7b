/*
 * Moves the main camera for scripts by handing a goal and a time to a tween. It has no update of
 * its own and doesn't check the active flag, so a call works whichever controller is switched on.
 */
#include "camera/controllers/StoryCamera.h"

#include "host/binding/LuaBinding.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"
#include "platform/tween/Tweens.h"

namespace Vesk {

VESK_LUA_COMPONENT(StoryCamera, ObjectCamera);

void StoryCamera::Bind(LuaBinding<StoryCamera>& bind) {
    bind.LuaName("__NativeStoryCamera");
    bind.Method("CastToNpc", [](StoryCamera& self, Xyz point, float /*unused*/, float seconds) {
        self.CastToNpc(point, seconds);
    });
}

void StoryCamera::CastToNpc(const Vector3& point, float seconds) {
    if (mCamera) {
        TweenOptions options;
        options.position = point;
        options.time = seconds;
        Tweens::MoveTo(*mCamera, std::move(options));
    }
}

void StoryCamera::OnStart() {
    // Looked up once, so an object tagged later is not picked up.
    mCamera = SceneGraph::FindWithTag(Camera::kMainTag);
}

} // namespace Vesk
