#pragma once

#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/layout/UIItemLayout.h"

namespace Vesk {

// Puts its children in cells of one size.
class UIGrid : public UIItemLayout {
public:
    // The way in which a line runs.
    enum class Arrangement { Horizontal, Vertical };

    static void Describe(Fields<UIGrid>& fields);

    // These take effect at the next layout.
    Arrangement GetArrangement() const { return _arrangement; }
    void SetArrangement(Arrangement arrangement) { _arrangement = arrangement; }
    float CellWidth() const { return _cellWidth; }
    void SetCellWidth(float width) { _cellWidth = width; }
    float CellHeight() const { return _cellHeight; }
    void SetCellHeight(float height) { _cellHeight = height; }
    // 0 or less keeps all in one line.
    int MaxPerLine() const { return _maxPerLine; }
    void SetMaxPerLine(int count) { _maxPerLine = count; }
    // Which point of the block of cell positions lies at the grid's origin.
    void SetPivot(UIPivot pivot) { _pivot = pivot; }

protected:
    void Arrange(std::span<SceneObject* const> items) override;

private:
    Vector2 OffsetOf(int place, int line) const;

    Arrangement _arrangement = Arrangement::Horizontal;
    float _cellWidth = 200;
    float _cellHeight = 200;
    int _maxPerLine = 0;
    UIPivot _pivot = UIPivot::TopLeft;
};

VESK_ENUM_NAMES(UIGrid::Arrangement, Horizontal, Vertical)

} // namespace Vesk
