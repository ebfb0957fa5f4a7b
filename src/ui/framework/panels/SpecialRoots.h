#pragma once

#include "ui/framework/VUIRoot.h"

namespace Vesk {

// A panel root that scripts place just above or below a depth of their choice.
class VUISetPanelRoot : public VUIRoot {
public:
    static void Bind(LuaBinding<VUISetPanelRoot>& bind);
};

// A panel root that replays the tweens which its author has put on its object.
class VUIJumpRoot : public VUIRoot {
public:
    static void Bind(LuaBinding<VUIJumpRoot>& bind);
};

} // namespace Vesk
