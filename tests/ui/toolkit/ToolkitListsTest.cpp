/*
 * Checks how list controls place, hide, scroll and recycle their items, and how a carousel moves
 * textures around fixed markers. The grid and list tests read item positions against a clipped
 * panel, so the expected numbers come from item sizes and the clip region. The carousel tests
 * reduce the whole wheel to a short string, one group of letters per marker, and compare that.
 * Scrolls and carousel moves take time, so the tests step frames before they look at the final
 * state.
 */
#include "platform/render/effects/Highlighter.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/scrolling/UIScrollView.h"
#include "support/ControlsTest.h"
#include "support/Near.h"
#include "ui/toolkit/lists/CustomCircleList.h"
#include "ui/toolkit/lists/UIBetterGrid.h"
#include "ui/toolkit/lists/UIList.h"

namespace Vesk::Testing {

using ToolkitListsTest = ControlsTest;

TEST_F(ToolkitListsTest, TheBetterGridStacksItemsAndHidesThoseOutOfView) {
    // The clip region covers y from 50 down to -50 and the grid stands at 50, so the first item's
    // top edge lies on the top of the view. Softness is 0 to keep the visible height at exactly
    // 100.
    Show(R"({"name": "View", "components": {"UIScrollView": {"movement": "Vertical"},
            "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 100, 100], "clipSoftness": [0, 0]}},
        "children": [{"name": "Grid", "position": [0, 50],
                      "components": {"UIBetterGrid": {"cullContent": true}}}]})");
    auto& grid = The<UIBetterGrid>("View/Grid");
    const auto item = [](int height) -> SceneObject& {
        auto& widget = SceneObject::Create("Item", &At("View/Grid")).Add<UIWidget>();
        // With the pivot at the top, an item's local y is its upper edge, so positions can be read
        // as running sums of the heights.
        widget.SetRawPivot(UIPivot::Top);
        widget.SetHeight(height);
        return widget.Owner();
    };
    // One character per item in grid order: # for active, a dot for an item switched off by
    // culling.
    const auto shown = [&] {
        std::string states;
        for (const auto& child : grid.GetChildList()) {
            states += child->IsActive() ? '#' : '.';
        }
        return states;
    };
    for (const int height : {40, 80, 10, 80, 80, 80}) {
        grid.AddChild(item(height), true);
    }
    // The first two heights, 40 and 80, put the third item at -120. The view reaches down to -100,
    // so the second item is cut but shown and the third is hidden.
    EXPECT_THAT(grid.GetChild(2)->LocalPosition(), Near({0, -120, 0}));
    EXPECT_EQ(shown(), "##....");
    // The view now covers -100 to -200 in the grid. The second item ends at -120 and the fourth
    // begins at -130, so both still touch it, while the fifth begins at -210.
    The<UIScrollView>("View").MoveRelative({0, 100, 0});
    EXPECT_EQ(shown(), ".###..");
    grid.AutoScrollDown();
    Step(3);
    // The heights add up to 370 and the view shows 100 of them, so the end is reached at 270. The
    // last item and the lower part of the one before it are then in view.
    EXPECT_THAT(At("View").LocalPosition(), Near({0, 270, 0}, 0.1f));
    EXPECT_EQ(shown(), "....##");

    grid.InsertChild(item(30), 0);
    // An item inserted at the front goes above the present first one, by its own height of 30, and
    // so needn't push the others down.
    EXPECT_THAT(grid.GetChild(0)->LocalPosition(), Near({0, 30, 0}));
    // Index 7 is one past the last of seven items and must be ignored. Removing index 1 then
    // stacks the column again from 0: the 30 high item comes first and the next begins at -30.
    grid.RemoveAt(7);
    grid.RemoveAt(1);
    EXPECT_THAT(grid.GetChild(1)->LocalPosition(), Near({0, -30, 0}));
    grid.RemoveAll();
    Step();
    EXPECT_EQ(At("View/Grid").ChildCount(), 0);
}

TEST_F(ToolkitListsTest, BothListsBringAnItemIntoView) {
    // Both lists get the same view, 200 wide from x -100 to 100, and items whose pivot is their
    // left edge. The grid is told its children by name, while the list makes five from its
    // template.
    files.Write("BuiltIn/View.json", R"({"components": {"UIScrollView": {"movement": "Horizontal"},
        "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 200, 100], "clipSoftness": [0, 0]}}})");
    files.Write("BuiltIn/Item.json", R"({"components": {"UIWidget": {"pivot": "Left"}}})");
    Show(R"({"name": "A", "template": "View", "children": [{"name": "Grid", "position": [-100, 0],
            "components": {"UIBetterGrid": {"cullContent": true, "mChildren": ["0", "1", "2", "3", "4"]}},
            "children": [{"name": "0", "template": "Item"}, {"name": "1", "template": "Item"},
                {"name": "2", "template": "Item"}, {"name": "3", "template": "Item"},
                {"name": "4", "template": "Item"}]}]},
        {"name": "B", "template": "View", "children": [{"name": "List", "position": [70, 50],
            "components": {"UIList": {"template": "Item", "itemCount": 5, "keepWithinPanel": true}},
            "children": [{"name": "Item", "template": "Item"}]}]})");
    EXPECT_FALSE(At("A/Grid/4").IsActive());
    // The list was placed at 70, which would leave a gap at the left of the panel. keepWithinPanel
    // pulls the first item to the panel's left edge at -100.
    EXPECT_NEAR(PointOf("B/List/item_1").x, -100, 0.1f);

    // Index 4 counts from zero and is the fifth item, named 4 in the grid but item_5 in the list,
    // whose names count from one.
    The<UIBetterGrid>("A/Grid").DragToMakeVisible(4, 20);
    The<UIList>("B/List").DragToMakeVisible(4, 20);
    StepSeconds(1);
    for (const char* last : {"A/Grid/4", "B/List/item_5"}) {
        // The item is brought in just far enough for its right edge to meet the panel's at 100,
        // which leaves its left edge at 0. The tolerance of 0.5 allows for a scroll that slows
        // towards its goal.
        EXPECT_NEAR(PointOf(last).x, 0, 0.5f) << last;
        EXPECT_TRUE(At(last).IsActive()) << last;
    }
    EXPECT_FALSE(At("A/Grid/0").IsActive());
}

TEST_F(ToolkitListsTest, TheListKeepsItsCountAndMakesRoomForEachItem) {
    Show(R"({"name": "List", "components": {"UIList": {
            "template": "Row", "itemCount": 5, "columns": 2, "renameControl": true}},
        "children": [{"name": "Sample"}, {"name": "Row", "children": [{"name": "Icon"}],
            "components": {"UIWidget": {"width": 50, "height": 20, "pivot": "TopLeft"}}}]})");
    auto& list = The<UIList>("List");
    // The template is kept out of sight under _hidden, but the copies made from it must be active.
    // renameControl adds the item's number to the names of its children too.
    EXPECT_FALSE(At("List/_hidden").IsActive());
    EXPECT_TRUE(At("List/Row_5/Icon_5").IsActiveInTree());

    The<UIWidget>("List/Row_2").SetHeight(40);
    list.SetItemCount(3);
    // The layout below must still come about although the request is set back to false before the
    // step.
    list.SetRepositionNow(true);
    list.SetRepositionNow(false);
    Step();
    // Sample, _hidden and three rows make five children. Sample is no item of the list and has to
    // survive each resize.
    EXPECT_EQ(At("List").ChildCount(), 5);
    EXPECT_THAT(At("List/Row_1").LocalPosition(), Near({0, -10, 0}));
    EXPECT_THAT(At("List/Row_2").LocalPosition(), Near({50, 0, 0}));
    EXPECT_THAT(At("List/Row_3").LocalPosition(), Near({0, -40, 0}));

    // A negative count means no items, which leaves Sample and _hidden.
    list.SetItemCount(-4);
    list.Resize();
    EXPECT_EQ(At("List").ChildCount(), 2);
}

// Five markers along x, and the textures A to E.
class CarouselTest : public ControlsTest {
protected:
    // Marker 2 has twice the scale of the others, so a test can tell that an item took over its
    // marker's scale. selectedPosIndex counts from one: 3 is the marker at x 2, where the selected
    // texture stands.
    void SetUp() override {
        files.Write("BuiltIn/Face.material.json", R"({"shader": "Unlit"})");
        files.Write(
            "BuiltIn/Card.json",
            R"({"components": {"MeshRenderer": {"primitive": "Quad", "materials": ["Face"]}}})");
        Show(R"({"name": "Wheel", "components": {"CustomCircleList": {"itemObj": "asset:Card",
                "posList": ["0", "1", "2", "3", "4"], "selectedPosIndex": 3}},
            "children": [{"name": "0"}, {"name": "1", "position": [1, 0]},
                {"name": "2", "position": [2, 0], "scale": 2}, {"name": "3", "position": [3, 0]},
                {"name": "4", "position": [4, 0]}]})");
    }

    static CustomCircleList& Wheel() { return The<CustomCircleList>("Wheel"); }

    // A texture's width tells its letter.
    static void Load(int count) {
        // Clear drops the textures but not the items already built, so a test may load a new set
        // for an existing wheel.
        Wheel().Clear();
        for (int i = 0; i < count; ++i) {
            Wheel().AddTexture(std::make_shared<Texture2D>(1 + i, 1));
        }
    }

    // By marker: the letter, small when grey, and a star when it flashes.
    static std::string Shown() {
        std::array<std::string, 5> markers;
        for (Renderer* item : At("Wheel").GetAllInTree<Renderer>()) {
            const Material& material = *item->GetMaterial();
            // Rounding x finds the marker an item stands at, and at() throws for an item outside
            // the five. Items that share a marker add their letters in tree order.
            std::string& marker = markers.at(Math::RoundToInt(item->Owner().LocalPosition().x));
            marker += static_cast<char>((material.GetFloat("_GrayFloat") == 1 ? 'a' : 'A') +
                                        material.MainTexture()->Width() - 1);
            marker += item->Owner().Get<Highlighter>()->CurrentColor() ? "*" : "";
        }
        return markers[0] + markers[1] + markers[2] + markers[3] + markers[4];
    }
};

TEST_F(CarouselTest, RotatesItsTexturesOneMoveAtATime) {
    Load(5);
    Wheel().InitList();
    // The first texture starts at the selected marker and the rest run on to the right, wrapping
    // round to the left end. The selected item is the one that flashes.
    EXPECT_EQ(Shown(), "DEA*BC");
    Wheel().MoveForward();
    // A move asked for while another is running is dropped, so the wheel goes one place and not
    // two.
    Wheel().MoveForward();
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(), "EAB*CD");
    EXPECT_THAT(At("Wheel/item3").LocalScale(), Near({2, 2, 2}));

    Wheel().SetGrayIndex(2);
    // Textures from index 2 on turn grey: C, D and E. The grey belongs to the texture and not to
    // the marker, as the two moves back show.
    EXPECT_EQ(Shown(), "eAB*cd");
    for (int move = 0; move < 2; ++move) {
        Wheel().MoveBackward();
        StepSeconds(0.6f);
    }
    EXPECT_EQ(Shown(), "cde*AB");
}

// By marker, the first set's letter comes before the second's.
TEST_F(CarouselTest, ASecondSetOfItemsStandsBesideTheFirstAndWaitsForItsMove) {
    Load(5);
    Wheel().InitList();
    Wheel().MoveForward();
    Wheel().InitList();
    // The five markers and two sets of five items. The second InitList adds its items without
    // removing the first five or ending their move.
    EXPECT_EQ(At("Wheel").ChildCount(), 15);
    EXPECT_TRUE(Wheel().IsTweening());
    Wheel().MoveForward();
    // The second request is dropped because the first set is still moving, so the index counts one
    // move only.
    EXPECT_EQ(Wheel().SelectedIndex(), 1);

    StepSeconds(0.6f);
    EXPECT_EQ(Shown(), "EEAAB*B*CCDD");
    EXPECT_FALSE(Wheel().IsTweening());
    Wheel().MoveForward();
    StepSeconds(0.6f);
    // Just the newer set moves now. At marker 0 the first set still shows E while the second has
    // gone on to A.
    EXPECT_EQ(Shown(), "EAABB*C*CDDE");
}

TEST_F(CarouselTest, FailsCleanlyWithoutItemsOrWithTooFewTextures) {
    Load(1);
    // No items have been built yet, so a move must throw, while setting the grey index without
    // items is harmless.
    EXPECT_THROW(Wheel().MoveForward(), Error);
    Wheel().SetGrayIndex(0);
    EXPECT_THROW(Wheel().InitList(), Error);
    EXPECT_THROW(Wheel().MoveForward(), Error);
    StepSeconds(0.6f);
    // The items left by the failed InitList serve again once there are two textures, with no new
    // InitList. Two are enough for five markers because the letters repeat: A B A B A before the
    // move, B A B A B after it.
    Load(2);
    Wheel().MoveForward();
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(), "BAB*AB");
}

} // namespace Vesk::Testing
