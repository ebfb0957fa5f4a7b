#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class CameraShake;

// Lets scripts start the CameraShake on its object, and hear of its end.
class VUITransformShake : public VUIWidget {
public:
    static void Bind(LuaBinding<VUITransformShake>& bind);

protected:
    void FindParts() override;

private:
    void Lua_Shake(LuaCallback ended);

    void OnShakeEnd() { shakeEndFunc.Take().Call(); }

    Ref<CameraShake> shake;
    LuaCallback shakeEndFunc;
};

} // namespace Vesk
