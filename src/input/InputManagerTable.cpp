/*
 * Builds the table through which scripts register callbacks, ask for the state of the pointer and
 * touches, and change settings. The callbacks and settings are stored in static fields that the
 * per-frame update reads, so they take effect when it next runs. Touch tables are made on demand
 * by EnableMultyTouch or GetTouchCount, and GetTouch gives none until one of these has run.
 */
#include "input/InputManager.h"

#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "host/tables/Util.h"
#include "input/controls/VUIJoyStick.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/events/UICamera.h"
#include "ui/framework/VUIManager.h"

// The functions of the "Input" table.
namespace Vesk {
namespace {

enum class PointerSpace { Interface, Ground };

// How many touch tables GetTouchCount makes when there are none yet.
constexpr int kDefaultFingerCount = 5;

// Anything but a function leaves the one that is there.
template <LuaCallback* Slot>
void Register(LuaCallback function) {
    if (function) {
        *Slot = std::move(function);
    }
}

// In interface units from the centre of the screen.
Vector3 PointerInInterface() {
    const Camera& camera = Require(UICamera::CurrentCamera());
    const SceneObject* rootObject = VUIManager::GetRoot();
    const UIRoot* root = rootObject != nullptr ? rootObject->Get<UIRoot>() : nullptr;
    // Without a root widget the height of the screen in pixels stands in for the interface height.
    const int height = root != nullptr ? root->ActiveHeight() : Screen::Height();
    // Half the height turns world units into interface units: with a height of 720, a world y of
    // 0.5 becomes 180.
    return camera.ScreenToWorldPoint({Input::PointerPosition(), 0}) * (height * 0.5f);
}

std::tuple<int, int> Lua_GetMousePos() {
    const Vector2 position = Input::PointerPosition();
    return {Math::ToInt(position.x), Math::ToInt(position.y)};
}

Vector3 Lua_GetMousePosition(std::optional<PointerSpace> space) {
    // A call without an argument asks for the interface position.
    switch (space.value_or(PointerSpace::Interface)) {
    case PointerSpace::Interface:
        return PointerInInterface();
    case PointerSpace::Ground:
        // When no point is found under the mouse, scripts get the zero vector and not an empty
        // result.
        return Util::HeightFromMouse().value_or(Math::kZero);
    }
    return Math::kZero;
}

Xyz Lua_SetUIPosition(Xyz fromCentre) {
    const Camera& camera = Require(Camera::Main());
    const Vector3 screenSize(camera.PixelWidth(), camera.PixelHeight(), 0);
    // Moves the origin from the centre to a corner: on 1280 by 720, (0, 0) becomes (640, 360). The
    // z is unchanged, because the size has a z of 0.
    return Vector3(fromCentre) + screenSize / 2.0f;
}

int Lua_GetTouchPhase(int index) {
    const bool exists = index < std::ssize(Input::Touches());
    // Past the last touch the answer is -1, where TouchAt would throw, so a script can ask without
    // counting first.
    return exists ? static_cast<int>(LuaTouch::TouchAt(index).phase) : -1;
}

// A gesture of the world leaves out the fingers that work a widget.
bool Lua_IsTouchOnUI(int index) {
    const std::span<const Touch> touches = Input::Touches();
    // The range is tested before the element is read, so an index outside the list gives false.
    return index >= 0 && index < std::ssize(touches) && UICamera::IsTouchOnUI(touches[index]);
}

} // namespace

VESK_LUA_MODULE(InputManager);

void InputManager::Bind(LuaBinding<InputManager>& bind) {
    bind.LuaName("Input");
    BindPointer(bind);
    BindTouches(bind);
    // Each instance of Register serves one callback field and is a plain function, so it can be
    // bound without a wrapper.
    bind.Method("OnKeyDown", Register<&_pfnKeyDown>);
    // Scripts rely on this: they never hear of a key going up.
    bind.Ignored("OnKeyUp");
    // Answers for the moment of the call, while GetState gives the modifier that UpdateKeys
    // stored.
    bind.Method("GetKey", Input::IsKeyHeld);
    bind.Method("GetState", [] { return static_cast<double>(mkeyState); });
    bind.Method("RegiestJoyStickEvent", Lua_RegiestJoyStickEvent);
    bind.Method("SetScreenActivity", [](bool active) { _bScreenActived = active; });
    bind.Method("CheckIdleTime", [](double seconds) { _sleepTime = seconds; });
}

void InputManager::BindPointer(LuaBinding<InputManager>& bind) {
    bind.Method("OnMouseDown", Register<&_pfnMouseDown>);
    bind.Method("OnMouseUp", Register<&_pfnMouseUp>);
    bind.Method("GetMousePos", Lua_GetMousePos);
    bind.Method("GetMousePosition", Lua_GetMousePosition);
    bind.Method("SetUIPosition", Lua_SetUIPosition);
    bind.Method("IsMouseOnUI", Util::IsMouseOnUI);
    bind.Method("IsOperateUI", IsOperateUI);
    bind.Method("IsHoverObject", [] { return LuaObject::HoverObject() != nullptr; });
    bind.Method("LastMouseOperTime", [] { return static_cast<double>(_lastMouseOperTime); });
}

void InputManager::BindTouches(LuaBinding<InputManager>& bind) {
    bind.Method("EnableMultyTouch", Lua_EnableMultyTouch);
    bind.Method("GetTouchCount", Lua_GetTouchCount);
    bind.Method("GetTouch", [](int index) {
        // The tables stay owned by the control; a script gets none for an index that has no table.
        return muityTouchCtrl ? muityTouchCtrl->GetTouch(index) : nullptr;
    });
    bind.Method("GetTouchPhase", Lua_GetTouchPhase);
    bind.Method("IsTouchOnUI", Lua_IsTouchOnUI);
    bind.Method("IsTap", Input::IsTap);
    bind.Method("IsHolding", UICamera::IsHolding);
    bind.Method("TakeHold", UICamera::TakeHold);
}

void InputManager::Lua_RegiestJoyStickEvent(LuaCallback function) {
    Register<&_pfnJoystickMove>(std::move(function));
    // Set on every registration, which is harmless. Until the first one, no joystick event is
    // handed to this class from here.
    VUIJoyStick::joystickUpdateEvt = OnJoyStickMoveEvt;
}

void InputManager::Lua_EnableMultyTouch(bool enable, std::optional<int> fingerCount) {
    _bEnableMultyTouch = enable;
    // The tables are made once. Enabling again with another finger count does not change their
    // number, and disabling keeps them. When the count is left out, the control starts with no
    // tables.
    if (enable && !muityTouchCtrl) {
        muityTouchCtrl.emplace(fingerCount.value_or(0));
    }
}

int InputManager::Lua_GetTouchCount() {
    if (!muityTouchCtrl) {
        muityTouchCtrl.emplace(kDefaultFingerCount);
    }
    // The number of touches that are down now, which does not depend on how many tables exist.
    return static_cast<int>(Input::Touches().size());
}

} // namespace Vesk
