/*
 * Checks widgets end to end: scaling of the root, pivots, anchors, bounds, sprite geometry,
 * animation, textures and the loading of atlases and fonts. A test changes a widget, usually steps
 * a frame so that layout and geometry catch up, and then compares edges, vertices or logged
 * problems with numbers worked out by hand. Sprites start 100 by 100 around the root's centre, so
 * an untouched one spans -50 to 50 both ways.
 */
#include "platform/assets/ByteAsset.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/Template.h"
#include "platform/widgets/WidgetFixture.h"
#include "platform/widgets/core/UIAnchor.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/sprites/UISpriteAnimation.h"
#include "platform/widgets/sprites/UITexture.h"

namespace Vesk::Testing {
namespace {

using WidgetTest = WithWidgets<AppTest>;

// Takes four vertices for each quad and adds up the cross products of the diagonals, each being
// twice the area of its quad. A square of side 100 has diagonals (100, 100) and (-100, 100), which
// give 20000 and so an area of 10000. The absolute value makes winding irrelevant, and overlapping
// quads count twice.
float AreaOf(const UIGeometry& geometry) {
    float twice = 0;
    for (std::size_t i = 0; i < geometry.size(); i += 4) {
        const Vector2 a = geometry[i + 2].position - geometry[i].position;
        const Vector2 b = geometry[i + 3].position - geometry[i + 1].position;
        twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
}

TEST_F(WidgetTest, RootScalesByItsStyle) {
    UIRoot& scaler = *UIRoot::First();
    Screen::SetResolution(1024, 768, false);
    // The screen is now 1024 x 768. A fixed size stays at 720, pixel perfect takes the 768 rows,
    // and a fixed width of 1280 needs 1280 * 768 / 1024 = 960.
    const std::pair<UIRoot::Scaling, int> cases[] = {{UIRoot::Scaling::FixedSize, 720},
                                                     {UIRoot::Scaling::PixelPerfect, 768},
                                                     {UIRoot::Scaling::FixedWidth, 960}};
    for (const auto& [style, height] : cases) {
        scaler.SetScalingStyle(style);
        EXPECT_EQ(scaler.ActiveHeight(), height);
        EXPECT_FLOAT_EQ(root->LocalScale().y, 2.0f / height);
    }
    // The minimum overrides the 768 that the screen would give.
    scaler.SetScalingStyle(UIRoot::Scaling::PixelPerfect);
    scaler.SetMinimumHeight(2000);
    EXPECT_EQ(scaler.ActiveHeight(), 2000);
}

TEST_F(WidgetTest, PivotKeepsTheRectangleAndTheColliderFollows) {
    UISprite& sprite = AddSprite();
    UITools::AddWidgetCollider(sprite.Owner());
    // A width of 100 at aspect 2 makes the height 50. Moving the pivot to the top left then shifts
    // the object to (-50, 25), so that the rectangle stays where it was.
    sprite.SetAspect(UIWidget::AspectMode::BasedOnWidth, 2);
    sprite.SetPivot(UIPivot::TopLeft);
    EXPECT_THAT(sprite.EdgesIn(root), HasEdges(-50, -25, 50, 25));
    EXPECT_THAT(sprite.Owner().LocalPosition(), Near({-50, 25, 0}));

    // Setting the height drives the width through the aspect, giving 200 x 100. The collider's
    // centre is measured from the top left pivot, hence (100, -50).
    sprite.SetHeight(100);
    const BoxCollider& box = *sprite.Owner().Get<BoxCollider>();
    EXPECT_THAT(box.Center(), Near({100, -50, 0}));
    EXPECT_EQ(Vector2(box.Size()), Vector2(200, 100));
}

TEST_F(WidgetTest, AnchorsFollowTheScreenInOneFrameWhateverTheirOrder) {
    // Badge comes before Bar although it hangs on Bar's right edge, so one frame is enough only if
    // targets are placed before their dependants.
    files.Write("BuiltIn/Window.json", R"({"children": [
        {"name": "Badge", "components": {"UIWidget": {"width": 30, "height": 10,
            "rightAnchor": {"target": "../Bar", "relative": 1, "absolute": -5}}}},
        {"name": "Bar", "components": {"UIWidget": {"height": 40,
            "leftAnchor": {"absolute": 10}, "rightAnchor": {"relative": 1, "absolute": -10},
            "topAnchor": {"relative": 1}}}},
        {"name": "Corner", "components": {"UIAnchor": {"side": "BottomLeft", "pixelOffset": [1, 2]}}}]})");
    SceneObject& window = UITools::AddChild(root, Assets::Load<Template>("Window")->Root());
    UIWidget& bar = *window.FindChild("Bar")->Get<UIWidget>();
    UIWidget& badge = *window.FindChild("Badge")->Get<UIWidget>();
    Step();
    // The root is 1280 x 720 here, so the sides are -640 + 10 and 640 - 10. The top sits at 360
    // and the height of 40 puts the bottom at 320.
    EXPECT_THAT(bar.EdgesIn(root), HasEdges(-630, 320, 630, 360));
    EXPECT_FALSE(window.FindChild("Corner")->Get<UIAnchor>()->IsEnabled());

    Screen::SetResolution(1024, 768, false);
    Step();
    // At 1024 x 768 the root is 960 wide and still 720 high. Bar's right edge is 470, Badge's is
    // 465, and the corner (-480, -360) plus its offset gives (-479, -358), although its UIAnchor
    // is already disabled.
    EXPECT_THAT(badge.EdgesIn(root), HasEdges(435, -5, 465, 5));
    EXPECT_THAT(window.FindChild("Corner")->LocalPosition(), Near({-479, -358, 0}));

    // Moving or resizing an anchored widget has to adjust its anchors, or the next step would pull
    // it back to its old edges.
    bar.MoveBy({0, -100});
    bar.SetWidth(500);
    Step();
    EXPECT_THAT(bar.EdgesIn(root), HasEdges(-250, 220, 250, 260));

    bar.AnchorTo(&badge.Owner());
    Step();
    // A widget whose anchor target is gone keeps its last rectangle.
    badge.Owner().DestroyNow();
    const UIEdges last = bar.EdgesIn(root);
    Step();
    EXPECT_EQ(bar.EdgesIn(root), last);
}

TEST_F(WidgetTest, BoundsLeaveOutWhatIsHiddenMarkedOrClipped) {
    SceneObject& group = UITools::AddChild(root, "Group");
    AddSprite("white", &group).Owner().SetLocalPosition({100, 0, 0});
    AddSprite("white", &group).Owner().Add<UINoBounds>();
    UISprite& hidden = AddSprite("white", &group);
    hidden.SetSize(1000, 10);
    hidden.Owner().SetActive(false);
    AddSprite("white", &AddClipper(&group, {100, 60, 20, 20}).Owner()).SetSize(900, 900);
    // With a root scale of zero, world positions collapse and cannot be inverted, so bounds
    // relative to the group must not depend on the scale above it.
    root->SetLocalScale({0, 0, 0});

    // The first sprite gives 50 to 150 across and -50 to 50 up. The clipped one, though 900 wide,
    // adds just its visible region, which raises the top to 70. The marked sprite would have
    // pulled the left edge to -50.
    EXPECT_THAT(UIEdges::Around(UITools::RelativeBounds(group, group)), HasEdges(50, -50, 150, 70));
    // With hidden objects included, the inactive sprite sets the width of 1000.
    EXPECT_EQ(UITools::RelativeBounds(group, group, true).Size().x, 1000);
}

TEST_F(WidgetTest, FillsCoverTheirShareFromTheRightSide) {
    struct Case {
        FillDirection direction;
        bool invert;
        float amount;
        UIEdges extent;
    };
    // Area and extent are checked together, since either alone could match a wrong shape. An
    // eighth of Radial360 is a triangle of area 1250 whose extent is the whole upper left quarter,
    // and half of Radial90 is a triangle that touches all four sides. The amount of 7 must act as
    // 1.
    const Case cases[] = {{FillDirection::Horizontal, false, 0.25f, {-50, -50, -25, 50}},
                          {FillDirection::Vertical, true, 0.25f, {-50, 25, 50, 50}},
                          {FillDirection::Radial90, true, 0.5f, {-50, -50, 50, 50}},
                          {FillDirection::Radial180, false, 0.5f, {0, -50, 50, 50}},
                          {FillDirection::Radial360, false, 0.125f, {-50, 0, 0, 50}},
                          {FillDirection::Radial360, true, 0.5f, {0, -50, 50, 50}},
                          {FillDirection::Radial360, true, 7, {-50, -50, 50, 50}}};
    UISprite& sprite = AddSprite();
    sprite.SetType(ImageType::Filled);
    for (const auto& [direction, invert, amount, extent] : cases) {
        sprite.SetFillDirection(direction);
        sprite.SetInverted(invert);
        sprite.SetFillAmount(amount);
        Step();
        EXPECT_NEAR(AreaOf(sprite.Geometry()), 10000 * std::min(amount, 1.0f), 1);
        EXPECT_THAT(ExtentOf(sprite.Geometry()),
                    HasEdges(extent.left, extent.bottom, extent.right, extent.top));
    }
}

TEST_F(WidgetTest, SlicesKeepTheirBordersAndTilesTheirSize) {
    UISprite& sprite = AddSprite("frame");
    Step();
    ASSERT_EQ(sprite.Geometry().size(), 9 * 4);
    // Vertex 2 lies diagonally opposite vertex 0 in the bottom left slice, so it marks the inner
    // corner: -50 + 4 and -50 + 2.
    EXPECT_EQ(sprite.Geometry()[2].position, Vector2(-46, -48));

    sprite.SetFlip(ImageFlip::Both);
    Step();
    // Flipping both ways brings the right border of 8 and the top border of 6 to this corner.
    EXPECT_EQ(sprite.Geometry()[2].position, Vector2(-42, -44));
    // The borders need 12 x 8, more than the sprite has. Its slices must shrink and still cover 6
    // * 4 = 24 without overlapping.
    sprite.SetSize(6, 4);
    Step();
    EXPECT_NEAR(AreaOf(sprite.Geometry()), 24, 0.01f);

    sprite.SetSpriteName("white");
    sprite.SetType(ImageType::Tiled);
    sprite.SetSize(50, 20);
    Step();
    // Tiles of 20 x 10 need three columns, the last one cut, and two rows to cover 50 x 20.
    EXPECT_EQ(sprite.Geometry().size(), 3 * 2 * 4);
    // At the greatest size the number of tiles has to be bounded, or the geometry would grow
    // without measure.
    sprite.SetSize(UIWidget::kMaxSize, UIWidget::kMaxSize);
    Step();
    EXPECT_LT(sprite.Geometry().size(), 100'000);
}

TEST_F(WidgetTest, NaturalSizeIncludesPaddingAndUnknownNamesDrawNothing) {
    UISprite& sprite = AddSprite("trimmed");
    sprite.MakePixelPerfect();
    Step();
    // The natural size is 30 x 20 with the padding, spanning -15 to 15 and -10 to 10. Padding of
    // 10 on the left and at the bottom leaves -5 to 15 and 0 to 10 for the picture.
    EXPECT_THAT(ExtentOf(sprite.Geometry()), HasEdges(-5, 0, 15, 10));

    sprite.SetSpriteName("later");
    Step();
    // The unknown name is kept, not replaced.
    EXPECT_EQ(sprite.SpriteName(), "later");
    EXPECT_TRUE(panel->DrawCalls().empty());
}

TEST_F(WidgetTest, AnimationStepsInNumericOrderAndEnds) {
    UISprite& sprite = AddSprite();
    auto& animation = sprite.Owner().Add<UISpriteAnimation>();
    animation.SetNamePrefix("run_");
    animation.SetFramesPerSecond(10);
    animation.SetLoop(false);
    animation.Reset();
    // Sorted as text, run_10 would come first.
    EXPECT_EQ(sprite.SpriteName(), "run_2");
    Step(6);
    // The width of 9 shows that a new frame also resizes the sprite to its own size.
    EXPECT_EQ(sprite.Width(), 9);
    Step(12);
    EXPECT_EQ(sprite.SpriteName(), "run_10");
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(WidgetTest, TextureFallsBackOnItsEncodedBytes) {
    UITexture& picture = UITools::AddWidget<UITexture>(root);
    picture.SetBytesTex(std::make_shared<ByteAsset>("damaged"));
    picture.SetMainTexture(Texture2D::White());
    Step();
    // While a main texture is set, the damaged bytes cause no complaint.
    EXPECT_TRUE(TakeProblems().empty());

    picture.SetMainTexture(nullptr);
    Step(2);
    // Two frames bring one problem, so a failed decoding is not reported again each frame.
    EXPECT_EQ(TakeProblems().size(), 1);
    picture.SetBytesTex(std::make_shared<ByteAsset>(Image(7, 3).EncodePng()));
    picture.MakePixelPerfect();
    // The size is right without a step, so the new bytes are decoded when it is asked for.
    EXPECT_EQ(picture.LocalSize(), Vector2(7, 3));
}

TEST_F(WidgetTest, DamagedAtlasesAndFontsAreRefusedByPlace) {
    // A TrueType file that ends inside its table directory.
    const std::string truncated("\0\1\0\0\0\x10", 6);
    // Each entry breaks one rule: a rect reaching 60 + 9 = 69 in a picture 64 wide, borders of 3 +
    // 3 in a sprite 4 wide, a size of zero, a font that replaces itself, and two unreadable font
    // files. The third text must appear in the error.
    const std::array<std::string, 3> cases[] = {
        {"A.atlas.json", R"({"texture": "Picture", "sprites": {"a": {"rect": [60, 0, 9, 9]}}})",
         "rect"},
        {"B.atlas.json",
         R"({"texture": "Picture", "sprites": {"a": {"rect": [0, 0, 4, 4], "border": [3, 0, 3, 0]}}})",
         "border"},
        {"C.font.json", R"({"texture": "Picture", "size": 0, "glyphs": {}})", "size"},
        {"D.font.json", R"({"replacement": "D"})", "D"},
        {"E.ttf", std::string(256, '#'),
         "E.ttf: FreeType cannot read the font: unknown file format"},
        {"F.ttf", truncated, "F.ttf: FreeType cannot read the font: invalid stream operation"}};
    for (const auto& [name, content, complaint] : cases) {
        files.Write("BuiltIn/" + name, content);
        EXPECT_EQ(Assets::Load(name.substr(0, 1)), nullptr);
        EXPECT_TRUE(TakeError(complaint)) << name;
    }
    EXPECT_NE(Assets::Load<UIAtlas>("UI/Base/Atlas/UITongYongX"), nullptr);
}

} // namespace
} // namespace Vesk::Testing
