#pragma once

#include "ui/framework/layout/LayoutFlow.h"

#include <vector>

namespace Vesk {

class VUILayerRow;

// One layer of a VUILayout: rows from top to bottom.
class VUILayoutLayer : public VUIWidget {
public:
    static void Bind(LuaBinding<VUILayoutLayer>& bind);

    VUILayerRow& AddRow(int dwMarginLeft, int dwMarginTop);
    // Sizes itself around its rows and places them. Without rows it returns false instead.
    bool Readjust();

private:
    std::vector<LayoutItem<VUILayerRow>> _rows;
};

} // namespace Vesk
