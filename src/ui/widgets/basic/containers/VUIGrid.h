#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UICenterOnChild;
class UIGrid;

// A grid of equal cells that scripts lay out, and centre on a child if its object can do that.
class VUIGrid : public VUIWidget {
public:
    static void Describe(Fields<VUIGrid>& fields);
    static void Bind(LuaBinding<VUIGrid>& bind);

    // After a change of the children: lays them out, and has the scroll view above follow.
    void fresh();
    // Scrolls back to the start and lays out. It removes no child.
    void Clear();
    // Puts a row of cells above or below a point, and keeps it on the screen.
    void SetPos(float x, float y);

protected:
    void FindParts() override;
    void OnCreate() override;
    void OnEnable() override { Reposition(); }
    void OnStart() override { Reposition(); }

private:
    static void BindCentering(LuaBinding<VUIGrid>& bind);

    void Lua_Clear(std::optional<float> delay);
    int Lua_GetSize(ILuaState& lua) const;

    void Reposition();
    int ItemCount() const;
    void OnCenter(const SceneObject& centered);

    Ref<UIGrid> _grid;
    Ref<UICenterOnChild> _centerGrid;
    LuaCallback _pfnOnCenter;
};

} // namespace Vesk
