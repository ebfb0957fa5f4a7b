/*
 * Polls the mouse, the keys and the touches in Update and passes what it finds to Lua functions.
 * Idleness comes last, so a press in this frame has already renewed _lastTouchTime when the idle
 * time is measured. The joystick is not polled: its events arrive through OnJoyStickMoveEvt.
 * RefLua has to build the table before the touch functions can be found in it, and UnrefLua lets
 * go of the table, the callbacks and the touch tables together.
 */
#include "input/InputManager.h"

#include "host/Game.h"
#include "host/tables/Util.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/textcontrols/UIInputField.h"
#include "ui/widgets/animated/drag/VUIDragItem.h"
#include "ui/widgets/animated/drag/VUIDragSlot.h"

namespace Vesk {
namespace {

using KeyState = InputManager::KeyState;

// The least time between two OnIdle calls, in game time.
constexpr float kIdleNoticeSeconds = 5;
// A joystick that is held within this angle is reported only this often.
constexpr float kJoystickSameDegrees = 5;
constexpr double kJoystickRepeatSeconds = 0.4;

// The first that is held wins.
constexpr std::pair<Key, KeyState> kModifiers[] = {
    {Key::LeftAlt, KeyState::LeftAlt},         {Key::RightAlt, KeyState::RightAlt},
    {Key::LeftControl, KeyState::LeftControl}, {Key::RightControl, KeyState::RightControl},
    {Key::LeftShift, KeyState::LeftShift},     {Key::RightShift, KeyState::RightShift},
};

// The keys that scripts hear of, in that order, each run as its first and last key.
constexpr std::pair<Key, Key> kForwardedKeys[] = {
    {Key::Escape, Key::Escape}, {Key::Home, Key::Home},     {Key::Return, Key::Return},
    {Key::Space, Key::Space},   {Key::Digit0, Key::Digit9}, {Key::A, Key::Z},
};

KeyState HeldModifier() {
    for (const auto& [key, state] : kModifiers) {
        if (Input::IsKeyHeld(key)) {
            return state;
        }
    }
    return KeyState::None;
}

void ReportButton(const LuaCallback& function, int button) {
    if (function) {
        // The second argument lets a script tell a click on the interface from one in the world.
        function.Call(button, Util::IsMouseOnUI());
    }
}

} // namespace

void InputManager::RefLua() {
    if (!_table.IsBound()) {
        _table.Build<InputManager>();
        // Starts the idle time from now. The field begins at the largest float, which makes the
        // idle time negative, so the player cannot count as idle under the initial limit before
        // this or a first press.
        _lastTouchTime = Clock::Time();
    }
}

void InputManager::UnrefLua() {
    _table.Release();
    for (LuaCallback* function : {&_pfnMouseDown, &_pfnMouseUp, &_pfnKeyDown, &_pfnJoystickMove}) {
        function->Release();
    }
    muityTouchCtrl.reset();
}

void InputManager::Update() {
    UpdateButtons();
    // While a text field has the focus, typing neither reaches the scripts' key function nor
    // renews the idle time.
    if (UIInputField::Focused() == nullptr && Input::IsAnyKeyDown()) {
        UpdateKeys();
    }
    UpdateTouches();
    UpdateIdleness();
}

void InputManager::LateUpdate() {
    const VUIDragItem* icon = VUIDragSlot::DragItem();
    if (icon != nullptr && icon->Container() != nullptr && Input::IsButtonUp(0)) {
        icon->Container()->CallOnDragEnd();
    }
}

bool InputManager::IsOperateUI() {
    return UICamera::SelectedObject() != nullptr || UICamera::HoveredObject() != nullptr ||
           UICamera::IsDragging();
}

void InputManager::UpdateButtons() {
    for (int button = 0; button < Input::kButtonCount; ++button) {
        if (Input::IsButtonDown(button)) {
            _lastMouseOperTime = Game::CacheTime();
            _lastTouchTime = Clock::Time();
            ReportButton(_pfnMouseDown, button);
        }
    }
    // Releases go out after all presses, so a button that does both in one frame is still heard as
    // down and then up. A release renews the mouse time but not the idle time.
    for (int button = 0; button < Input::kButtonCount; ++button) {
        if (Input::IsButtonUp(button)) {
            _lastMouseOperTime = Game::CacheTime();
            ReportButton(_pfnMouseUp, button);
        }
    }
}

void InputManager::UpdateKeys() {
    // Renewed before the check for a callback, so keys end idleness even when no script listens.
    _lastTouchTime = Clock::Time();
    if (!_pfnKeyDown) {
        return;
    }
    // Read before the calls, so that a script asking GetState from its key function gets the
    // modifier of this key.
    mkeyState = HeldModifier();
    for (const auto& [first, last] : kForwardedKeys) {
        // Walks the codes from first to last, so a run may only span keys with consecutive codes.
        // Several keys pressed in one frame give one call each.
        for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code) {
            if (Input::IsKeyDown(static_cast<Key>(code))) {
                _pfnKeyDown.Call(code);
            }
        }
    }
}

void InputManager::UpdateTouches() {
    // The world gesture needs the switch and an interface that is not in use. The interface
    // gesture below needs no switch, but at least two touches.
    if (_bEnableMultyTouch && !IsOperateUI()) {
        CallTouchFunction("UpdateMultyTouch");
    }
    if (IsOperateUI() && Input::Touches().size() > 1) {
        CallTouchFunction("UpdateUIMultyTouch");
    }
}

// Scripts rely on this: the function gets itself as self, and neither its absence nor its failure
// is logged.
void InputManager::CallTouchFunction(std::string_view name) {
    ILuaState* lua = Game::LuaApi();
    if (lua == nullptr || !_table.IsBound()) {
        return;
    }
    const LuaStackGuard guard(*lua);
    PushThis(*lua);
    lua->GetField(-1, name);
    if (!lua->IsNil(-1)) {
        // The stack now holds the table, the function and a copy of the function. PCall takes that
        // copy as its one argument and leaves no result.
        lua->PushValue(-1);
        lua->PCall(1, 0);
    }
}

void InputManager::UpdateIdleness() {
    const float now = Clock::Time();
    const float idleSeconds = now - _lastTouchTime;
    // Looks at the flag from the previous frame, so OnIdle comes a frame after the limit is
    // reached at the earliest. With a limit of 60 and the last press at 100, the flag is set at
    // 160 and the next frame can report it.
    if (_bIdled && now - _fLastIdledNotify > kIdleNoticeSeconds) {
        _fLastIdledNotify = now;
        LuaCall::Method(_table, "OnIdle").Run(idleSeconds);
    }
    // An idle time equal to the limit already counts as idle. Raising the limit can end idleness
    // just as a press does.
    const bool wasIdle = std::exchange(_bIdled, !(_sleepTime > idleSeconds));
    if (wasIdle && !_bIdled) {
        LuaCall::Method(_table, "OnLeaveIdle").Run(idleSeconds);
    }
}

void InputManager::OnJoyStickMoveEvt(float angle, float offsetRatio) {
    // Compared with the last event that was passed on, so small steps add up: after 90, an angle
    // of 93 within 0.4 seconds is held back, but 96 goes through. A negative ratio is never held
    // back.
    const bool isRepeat = offsetRatio >= 0 &&
                          std::abs(angle - joyInfo._flAngle) < kJoystickSameDegrees &&
                          Clock::Time() - joyInfo._flTime < kJoystickRepeatSeconds;
    if (!_pfnJoystickMove || isRepeat) {
        return;
    }
    joyInfo = {Clock::Time(), angle};
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // The angle is taken relative to the camera: a camera yaw of 90 and a stick angle of 0 give
    // the direction (1, 0). A ratio of 0 or less gives (0, 0).
    const float yaw = (camera->Owner().Euler().y + angle) * Math::kDegreesToRadians;
    const Vector2 direction = offsetRatio > 0 ? Vector2(std::sin(yaw), std::cos(yaw)) : Vector2(0);
    _pfnJoystickMove.Call(direction.x, direction.y);
}

} // namespace Vesk
