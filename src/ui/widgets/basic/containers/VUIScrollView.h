#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UIScrollView;

// A scroll view that scripts can set up and move.
class VUIScrollView : public VUIWidget {
public:
    static void Bind(LuaBinding<VUIScrollView>& bind);

protected:
    void FindParts() override;

private:
    void Lua_EnableCenterOnChild(std::optional<bool> enable);
    void Lua_SetAmount(std::optional<Vector2> amount);

    Ref<UIScrollView> _scrollView;
    LuaCallback _pfnOnDragStart;
};

} // namespace Vesk
