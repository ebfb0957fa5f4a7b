#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIToggle;

// A check box or radio button that tells a script of its changes.
class VUIToggle : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIToggle>& bind);

protected:
    void FindParts() override;
    // Without a toolkit toggle its table has no methods at all.
    void ExtraRefLua() override;

private:
    void SetToggleEnabled(bool enabled);
    void OnValueChange();

    Ref<UIToggle> _toggle;
    LuaCallback _pfnOnValueChange;
};

// Lets scripts choose the state in which a toggle starts, and switch it on.
class VUIToggleSet : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIToggleSet>& bind);

protected:
    void FindParts() override;

private:
    // Throws without one.
    UIToggle& Toggle() const;

    Ref<UIToggle> _uitoggle;
};

} // namespace Vesk
