#pragma once

#include "host/binding/LuaModule.h"
#include "host/lua/LuaCallback.h"
#include "input/LuaTouch.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Vesk {

// The "Input" table: the one place where the mouse, the keys, touches and the joystick reach the
// scripts. It also tells them when the player has been idle.
class InputManager {
public:
    // Scripts know these by number.
    enum class KeyState {
        None,
        LeftAlt,
        RightAlt,
        LeftControl,
        RightControl,
        LeftShift,
        RightShift
    };

    // Scripts clear it while nobody can see the world: no effects or floating numbers start then.
    inline static bool _bScreenActived = true;

    static void Bind(LuaBinding<InputManager>& bind);
    static void RefLua();
    static void UnrefLua();
    static void PushThis(ILuaState& lua) { _table.PushThis(lua); }

    static void Update();
    // Ends a drag that no slot has taken.
    static void LateUpdate();

    // Whether something of the interface is selected, hovered over or being dragged.
    static bool IsOperateUI();

private:
    // The last joystick event that was passed on.
    struct JoystickInfo {
        float _flTime;
        float _flAngle;
    };

    static void BindPointer(LuaBinding<InputManager>& bind);
    static void BindTouches(LuaBinding<InputManager>& bind);

    static void Lua_RegiestJoyStickEvent(LuaCallback function);
    static void Lua_EnableMultyTouch(bool enable, std::optional<int> fingerCount);
    static int Lua_GetTouchCount();

    static void UpdateButtons();
    static void UpdateKeys();
    static void UpdateTouches();
    static void UpdateIdleness();
    static void CallTouchFunction(std::string_view name);
    static void OnJoyStickMoveEvt(float angle, float offsetRatio);

    inline static LuaModule _table;
    inline static LuaCallback _pfnMouseDown;
    inline static LuaCallback _pfnMouseUp;
    inline static LuaCallback _pfnKeyDown;
    inline static LuaCallback _pfnJoystickMove;

    // The modifier that was held at the last key that the scripts heard of.
    inline static KeyState mkeyState = KeyState::None;
    inline static JoystickInfo joyInfo{0, 0};
    inline static std::optional<MuityTouchControl> muityTouchCtrl;
    inline static bool _bEnableMultyTouch = false;
    // In milliseconds of the frame clock.
    inline static std::int64_t _lastMouseOperTime = 0;

    // Idleness, in game time.
    inline static float _lastTouchTime = std::numeric_limits<float>::max();
    inline static double _sleepTime = 60;
    inline static bool _bIdled = false;
    inline static float _fLastIdledNotify = 0;
};

} // namespace Vesk
