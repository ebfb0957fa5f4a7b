/*
 * Starts a shake for a script and calls the script's function when it ends. The function is taken
 * out of its member before the call, so it hears of one end only.
 */
#include "ui/widgets/animated/tweens/VUITransformShake.h"

#include "camera/controllers/CameraShake.h"
#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUITransformShake, VUIWidget);

void VUITransformShake::Bind(LuaBinding<VUITransformShake>& bind) {
    bind.Method("Shake", &VUITransformShake::Lua_Shake);
    bind.ReleaseOnUnbind(&VUITransformShake::shakeEndFunc);
}

void VUITransformShake::FindParts() {
    VUIWidget::FindParts();
    shake = Owner().Get<CameraShake>();
    if (!shake) {
        return;
    }
    // The handler checks its Ref at each end, so a shake that outlasts the widget calls nothing.
    shake->shakeEnd = [self = Ref<VUITransformShake>(this)] {
        if (self) {
            self->OnShakeEnd();
        }
    };
}

// Without a function, an earlier one goes on waiting.
void VUITransformShake::Lua_Shake(LuaCallback ended) {
    shake->DoShake();
    if (ended) {
        shakeEndFunc = std::move(ended);
    }
}

} // namespace Vesk
