/*
 * Lays out plain widgets under one shared parent with a grid and a table, then compares the
 * children's local positions in child order. Items are pivoted at their top left corner, so a
 * table position is that corner, with y growing upwards.
 */
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/layout/UIGrid.h"
#include "platform/widgets/layout/UITable.h"
#include "support/AppTest.h"

namespace Vesk::Testing {

class LayoutTest : public AppTest {
protected:
    using Points = std::vector<Vector2>;

    void AddItems(const Points& sizes) {
        for (const Vector2 size : sizes) {
            auto& widget = UITools::AddWidget<UIWidget>(&parent);
            widget.SetRawPivot(UIPivot::TopLeft);
            widget.SetSize(Math::ToInt(size.x), Math::ToInt(size.y));
        }
    }

    Points Positions() const {
        Points positions;
        for (const SceneObject& child : parent.Children()) {
            positions.emplace_back(child.LocalPosition());
        }
        return positions;
    }

    SceneObject& parent = SceneObject::Create("Layout");
};

TEST_F(LayoutTest, AGridFillsLinesWithItsActiveChildren) {
    // The inactive child keeps its place and takes no cell, so the fourth child opens the second
    // line at -50.
    AddItems(Points(4, {10, 10}));
    parent.Child(1).SetActive(false);
    auto& grid = parent.Add<UIGrid>();
    grid.SetCellHeight(50);
    grid.SetMaxPerLine(2);
    Step();
    EXPECT_EQ(Positions(), (Points{{0, 0}, {0, 0}, {200, 0}, {0, -50}}));

    parent.Child(1).SetActive(true);
    grid.SetArrangement(UIGrid::Arrangement::Vertical);
    grid.SetPivot(UIPivot::Center);
    // The grid disables itself after laying out, so a new layout has to be asked for.
    grid.SetRepositionNow(true);
    Step();
    EXPECT_EQ(Positions(), (Points{{-100, 25}, {-100, -25}, {100, 25}, {100, -25}}));
    EXPECT_FALSE(grid.IsEnabled());
}

TEST_F(LayoutTest, ATableSizesRowsAndColumnsByTheirWidgets) {
    AddItems({{30, 20}, {10, 40}, {50, 10}});
    auto& table = parent.Add<UITable>();
    table.SetColumns(2);
    table.SetPadding({1, 2});
    // Column 0 is 50 + 2 * 1 = 52 wide, so the second widget starts at 53. Row 0 is 40 + 2 * 2 =
    // 44 high, and the widget 20 high is centred in it: its top lies at -22 + 10 = -12.
    table.Reposition();
    EXPECT_EQ(Positions(), (Points{{1, -12}, {53, -2}, {1, -46}}));
    table.SetDirection(UITable::Direction::Up);
    table.Reposition();
    EXPECT_EQ(Positions(), (Points{{1, 32}, {53, 42}, {1, 56}}));
}

} // namespace Vesk::Testing
