#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class UITable;

// A table of cells of varying size, which scripts lay out.
class VUITablet : public VUIWidget {
public:
    static void Describe(Fields<VUITablet>& fields);
    static void Bind(LuaBinding<VUITablet>& bind);

    void SetTableInfo();
    // Lays out too, and has the scroll view above follow.
    void fresh();
    // Moves to whole units, where text is sharp.
    void FlushPos();
    // Scrolls back to the start. It removes no child.
    void Clear();

protected:
    void FindParts() override;
    void OnCreate() override;

private:
    void Lua_fresh(std::optional<float> delay);

    Ref<UITable> _table;
};

} // namespace Vesk
