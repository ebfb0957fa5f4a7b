/*
 * Hides the panel through the root's own Hide, with unloading refused.
 */
#include "ui/widgets/animated/tweens/VUIEaseOut.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIEaseOut, VUIRoot);

void VUIEaseOut::Hide() {
    VUIRoot::Hide(false);
}

} // namespace Vesk
