/*
 * Resizes a background whenever its grid reports that it has laid out its cells. OnCreate finds
 * the grid and the widget, records the widget's size as the size for one cell, and connects
 * Resize, which works out the new size from the grid's child count.
 */
#include "ui/toolkit/fitting/LuaGridBkimg.h"

#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/layout/UIGrid.h"

namespace Vesk {

namespace {

std::string PathOf(const Component* component) {
    return component ? component->Owner().Path() : "null";
}

} // namespace

VESK_COMPONENT(LuaGridBkimg, Component);

void LuaGridBkimg::Describe(Fields<LuaGridBkimg>& fields) {
    fields.Add("grid", &LuaGridBkimg::_grid);
    fields.Add("widget", &LuaGridBkimg::_widget);
}

void LuaGridBkimg::OnCreate() {
    if (!_grid) {
        _grid = Owner().Get<UIGrid>();
    }
    if (!_widget) {
        _widget = Owner().Get<UIWidget>();
    }
    if (!_grid || !_widget) {
        Log::Warning("LuaGridBkimg UIGrid or UIWidget is null.....{} {}", PathOf(_grid.Get()),
                     PathOf(_widget.Get()));
        return;
    }
    // Resize builds on this recorded size and not on the current one, so repeated layouts don't
    // add up.
    _wSize = _widget->LocalSize();
    _grid->repositioned.Connect(*this, [this] { Resize(); });
}

void LuaGridBkimg::Resize() const {
    if (!_widget) {
        return;
    }
    const int along = _grid->GetArrangement() == UIGrid::Arrangement::Horizontal ? 0 : 1;
    const Vector2 cell{_grid->CellWidth(), _grid->CellHeight()};
    // With a recorded width of 100 and cells 80 wide, three cells need 100 + 2 * 80 = 260.
    const auto lengthFor = [&](int axis, int cells) {
        return Math::ToInt(_wSize[axis] + static_cast<float>(cells - 1) * cell[axis]);
    };

    const int count = _grid->Owner().ChildCount();
    // Starts from the current size because a grid without a limit per line changes one axis and
    // keeps the other.
    glm::ivec2 size{_widget->Width(), _widget->Height()};
    if (const int perLine = _grid->MaxPerLine(); perLine > 0) {
        size[along] = lengthFor(along, std::min(count, perLine));
        // A partly filled last line counts as a whole one: 7 children at 3 per line make 3 lines.
        size[1 - along] =
            lengthFor(1 - along, Math::CeilToInt(static_cast<double>(count) / perLine));
    } else {
        size[along] = lengthFor(along, count);
    }
    _widget->SetSize(size.x, size.y);
}

} // namespace Vesk
