/*
 * Lays items out in lines of equal cells, shifted so that the pivot of the block lands on the
 * local origin.
 */
#include "platform/widgets/layout/UIGrid.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UIGrid, UIItemLayout);

void UIGrid::Describe(Fields<UIGrid>& fields) {
    fields.Add("arrangement", &UIGrid::_arrangement);
    fields.Add("cellWidth", &UIGrid::_cellWidth);
    fields.Add("cellHeight", &UIGrid::_cellHeight);
    fields.Add("maxPerLine", &UIGrid::_maxPerLine);
    fields.Add("pivot", &UIGrid::_pivot);
}

Vector2 UIGrid::OffsetOf(int place, int line) const {
    const Vector2 cell =
        _arrangement == Arrangement::Horizontal ? Vector2(place, line) : Vector2(line, place);
    return cell * Vector2(_cellWidth, -_cellHeight);
}

void UIGrid::Arrange(std::span<SceneObject* const> items) {
    const int count = static_cast<int>(items.size());
    // With no items, perLine would be 0 and divide below.
    if (count == 0) {
        return;
    }
    const int perLine = _maxPerLine > 0 ? std::min(_maxPerLine, count) : count;
    const Vector2 share = PivotShare(_pivot);
    // Five items, three to a horizontal line, in cells of 200 reach (400, -200). A share of (0.5,
    // 0.5) makes the origin (200, -100) and puts the first at (-200, 100).
    const Vector2 origin =
        OffsetOf(perLine - 1, (count - 1) / perLine) * Vector2(share.x, 1 - share.y);
    for (int i = 0; i < count; ++i) {
        const Vector2 position = OffsetOf(i % perLine, i / perLine) - origin;
        items[i]->SetLocalPosition({position, items[i]->LocalPosition().z});
    }
}

} // namespace Vesk
