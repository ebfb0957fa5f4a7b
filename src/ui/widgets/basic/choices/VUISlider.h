#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UISlider;

// A slider that tells a script of its changes.
class VUISlider : public VUIWidget {
public:
    static void Bind(LuaBinding<VUISlider>& bind);

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    void OnValueChange() { _pfnValueChange.Call(); }

    Ref<UISlider> _uiSlider;
    LuaCallback _pfnValueChange;
};

} // namespace Vesk
