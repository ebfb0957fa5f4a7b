/*
 * Both widgets read the pointer anew in each frame: one compares it with its last position to call
 * a script, the other moves its object there.
 */
#include "ui/widgets/basic/pointer/MouseWatchers.h"

#include "host/binding/LuaBinding.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Vesk {
namespace {

constexpr float kJitter = 0.01f; // pixels

} // namespace

VESK_LUA_COMPONENT(VUIMouseChange, VUIWidget);

void VUIMouseChange::Bind(LuaBinding<VUIMouseChange>& bind) {
    bind.Callback("OnMouseChange", &VUIMouseChange::_pfnOnMouseChange);
}

void VUIMouseChange::OnFrame() {
    // The first comparison is with (0, 0), so the first frame reports a move unless the pointer is
    // there.
    const Vector2 before = std::exchange(_nowMouse, Input::PointerPosition());
    if (Math::Distance(before, _nowMouse) > kJitter || Input::IsAnyKeyDown()) {
        _pfnOnMouseChange.Call();
    }
}

VESK_LUA_COMPONENT(VUIKeepFollowMouse, VUIWidget);

void VUIKeepFollowMouse::Bind(LuaBinding<VUIKeepFollowMouse>& bind) {
    bind.Property("isFollow", &VUIKeepFollowMouse::_isFollow);
}

void VUIKeepFollowMouse::OnFrame() {
    if (_isFollow) {
        const Camera& camera = Require(Camera::Main());
        // Takes off half the screen: at 1920 by 1080, a pointer at (960, 540) gives (0, 0).
        const Vector2 centre = 0.5f * Vector2(camera.PixelWidth(), camera.PixelHeight());
        Owner().SetLocalPosition({Input::PointerPosition() - centre, 0});
    }
}

} // namespace Vesk
