/*
 * Keeps the rows of one layer and stacks them downwards, each row settling its own size before the
 * layer measures it.
 */
#include "ui/framework/layout/VUILayoutLayer.h"

#include "host/binding/LuaBinding.h"
#include "ui/framework/layout/VUILayerRow.h"

namespace Vesk {

using namespace LayoutFlow;

VESK_LUA_COMPONENT(VUILayoutLayer, VUIWidget);

void VUILayoutLayer::Bind(LuaBinding<VUILayoutLayer>& bind) {
    bind.Method("AddRow", &VUILayoutLayer::AddRow);
    bind.Method("GetIndex", [] { return 0; });
    bind.Ignored("Clear");
}

VUILayerRow& VUILayoutLayer::AddRow(int dwMarginLeft, int dwMarginTop) {
    auto& row = AddBox(*this, "Row").Add<VUILayerRow>();
    row.ConstructUI(nullptr);
    _rows.push_back({&row, dwMarginLeft, dwMarginTop});
    return row;
}

bool VUILayoutLayer::Readjust() {
    std::erase_if(_rows, [](const auto& item) { return !item.widget; });
    if (_rows.empty()) {
        return false;
    }
    Length width = 0;
    Length height = 0;
    for (const auto& [row, left, top] : _rows) {
        row->Readjust();
        width = std::max(width, Length{left} + row->GetWidth());
        height += Length{top} + row->GetHeight();
    }
    Resize(*this, width, height);

    // Two rows of heights 20 and 30, the second with a top margin of 10, make a height of 60. y
    // starts at 30, and the rows land at 20 and -10. The left margin, unlike the top one, counts
    // in full.
    Length y = Half(height);
    for (const auto& [row, left, top] : _rows) {
        y += Half(-Length{top} - row->GetHeight());
        Place(*row, left + Half(-width) + Half(row->GetWidth()), y);
        y += Half(-row->GetHeight());
    }
    return true;
}

} // namespace Vesk
