/*
 * Lays items out as a grid in two passes. The first measures each item and grows the boxes of its
 * column and row; the second sets local positions from those boxes, so no item is placed before
 * its whole row and column are known.
 */
#include "platform/widgets/layout/UITable.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UITools.h"

namespace Vesk {

VESK_COMPONENT(UITable, UIItemLayout);

void UITable::Describe(Fields<UITable>& fields) {
    fields.Add("columns", &UITable::_columns);
    fields.Add("direction", &UITable::_direction);
    fields.Add("padding", &UITable::_padding);
}

void UITable::Arrange(std::span<SceneObject* const> items) {
    ArrangeInCells(items, _columns, _direction, _padding);
}

void UITable::ArrangeInCells(std::span<SceneObject* const> items, int columns, Direction direction,
                             Vector2 padding) {
    if (items.empty()) {
        return;
    }
    // Capped at the number of items: 3 items in 5 columns make 3 column boxes.
    const std::size_t perRow =
        columns > 0 ? std::min<std::size_t>(columns, items.size()) : items.size();

    // The boxes of rows and columns always hold the origin of their items.
    std::vector<Bounds> boxes;
    std::vector<Bounds> columnBoxes(perRow);
    // Rounds up: 7 items at 3 per row give 6 / 3 + 1 = 3 rows.
    std::vector<Bounds> rowBoxes((items.size() - 1) / perRow + 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Bounds own = UITools::RelativeBounds(*items[i], *items[i]);
        const Vector3& scale = items[i]->LocalScale();
        // A negative scale would turn the extents negative, hence the absolute value.
        boxes.push_back({own.center * scale, glm::abs(own.extents * scale)});
        columnBoxes[i % perRow].Encapsulate(boxes[i]);
        rowBoxes[i / perRow].Encapsulate(boxes[i]);
    }

    const float way = direction == Direction::Down ? -1.0f : 1.0f;
    Vector2 used{0, 0};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Bounds& column = columnBoxes[i % perRow];
        const Bounds& row = rowBoxes[i / perRow];
        // Rows 40 high with a padding of 5 have their middles at -25 and -75 when they go down.
        const float rowMiddle = way * (used.y + padding.y + row.extents.y);
        items[i]->SetLocalPosition({used.x + padding.x - column.Min().x,
                                    rowMiddle - boxes[i].center.y, items[i]->LocalPosition().z});
        used.x += column.Size().x + 2 * padding.x;
        if ((i + 1) % perRow == 0) {
            used = {0, used.y + row.Size().y + 2 * padding.y};
        }
    }
}

} // namespace Vesk
