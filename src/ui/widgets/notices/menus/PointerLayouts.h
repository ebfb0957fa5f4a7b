#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class VUILayout;

// The base of the widgets that draw nothing themselves, but have a script fill a layout and hold
// that at the mouse. The layout ends with them.
class VUIPointerLayout : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIPointerLayout>& bind);

protected:
    // In interface units, from the bottom left of the screen.
    struct Measures {
        Vector2 screen;
        Vector2 mouse;
        Vector2 layout;
    };

    void OnDestroy() override;

    // Takes the first two arguments. Returns false, changing nothing, when the first is no
    // function.
    bool TakeCreator(ILuaState& lua);
    // None without a layout or a main camera.
    std::optional<Measures> Measure() const;

    Ref<VUILayout> _layout;
    LuaCallback _pfnCreator;
    LuaRef _dwCreateData;
};

// A tip that appears after a delay and follows the mouse.
class VUITips : public VUIPointerLayout {
public:
    static void Bind(LuaBinding<VUITips>& bind);

protected:
    void OnFrame() override;

private:
    void Lua_Show(ILuaState& lua);

    void Place();

    // In game time.
    double _fStart = std::numeric_limits<double>::max();
    float _fDelay = 0;
    // False places it only once more, for good.
    bool bUpdateLayout = true;
    bool bUpdate = true;
};

// A menu that appears at once and stays where it is.
class VUIContextMenu : public VUIPointerLayout {
public:
    static void Bind(LuaBinding<VUIContextMenu>& bind);

private:
    void Lua_Show(ILuaState& lua);

    void Place(float clearance);
};

} // namespace Vesk
