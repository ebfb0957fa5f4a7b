/*
 * Tests how panels gather widgets into draw calls, when meshes are rebuilt, and how clipping,
 * alpha, depth and layers carry over from panel to widget. Two small widget types stand in for a
 * model among widgets and for quads of free shape. The first fixture needs no graphics: it changes
 * widgets, steps a frame and looks at the draw calls and their meshes. The second draws over a
 * blue backdrop and compares pixels read back from the screen. Changes take effect in a step, so
 * each check comes after one.
 */
#include "platform/assets/AppPaths.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Declare.h"
#include "platform/scene/RelativePose.h"
#include "platform/widgets/WidgetFixture.h"
#include "platform/widgets/drawing/UIDrawCall.h"

namespace Vesk::Testing {
namespace {

// Lets a test set what the panel asks of a widget that carries a model. The fields are plain, so
// changing one tells the panel nothing.
class ModelWidget : public UIWidget {
public:
    SceneObject* modelGameObject() const override { return model.Get(); }
    bool IsLayerChanglable() const override { return changeable; }

    // Doesn't keep the object alive: once the model is destroyed the widget reports none.
    Ref<SceneObject> model;
    bool changeable = true;
};

VESK_COMPONENT(ModelWidget, UIWidget);

// Draws the quads it is given, whatever their shape.
class QuadsWidget : public UIWidget {
public:
    // Four corners to a quad, from the lower left over the upper left and upper right to the lower
    // right. After changing them a test must call MarkAsChanged to have the quads filled again.
    std::vector<Vector2> corners;

protected:
    void OnFill(UIGeometry& geometry) override {
        for (const Vector2 corner : corners) {
            geometry.push_back({corner, corner / 8.0f, {255, 255, 255, 255}});
        }
    }
};

VESK_COMPONENT(QuadsWidget, UIWidget);

using PanelTest = WithWidgets<AppTest>;

TEST_F(PanelTest, BatchesByDepthAndUploadsOnlyWhatChanged) {
    UISprite& sprite = AddSprite();
    AddSprite();
    UILabel& label = AddLabel("a :)");
    // At the same depth the two labels stay together, so the companion's symbols don't come
    // between them and split their batch.
    AddLabel("b").SetDepth(label.Depth());
    label.InitEmotion();
    Step();
    // One for the two sprites, one for the two labels and one for the symbols.
    ASSERT_EQ(panel->DrawCalls().size(), 3);
    const auto versions = [&] {
        return std::pair(sprite.DrawCall()->GetMesh()->ShapeVersion(),
                         label.DrawCall()->GetMesh()->ShapeVersion());
    };
    const auto first = versions();

    // These calls set the values that are already there, and moving the root takes the panel along
    // with its widgets. Nothing changes relative to the panel, so no mesh may get a new version.
    sprite.SetColor(Color::kWhite);
    sprite.SetSize(100, 100);
    label.SetText("a :)");
    root->SetLocalPosition({0.37f, 0.11f, 0});
    Step(2);
    EXPECT_EQ(versions(), first);

    sprite.Owner().SetLocalPosition({5, 0, 0});
    // Sorted below the others, the new sprite still uses their material and joins their batch,
    // which makes three quads of four vertices. The labels' mesh has to stay as it is.
    AddSprite().SetDepth(-1);
    Step();
    EXPECT_NE(versions().first, first.first);
    EXPECT_EQ(versions().second, first.second);
    EXPECT_EQ(sprite.DrawCall()->GetMesh()->VertexCount(), 3 * 4);

    // Drawn above the labels now, the sprite can no longer share a call with the other two and
    // ends up in the last one.
    sprite.SetDepth(50);
    Step();
    EXPECT_EQ(sprite.DrawCall(), panel->DrawCalls().back().get());
}

// Widgets that all move rebuild their mesh from a copy of their geometry, which a refill, a new
// member, a fade and a departure must each bring up to date.
TEST_F(PanelTest, AMovingBatchShowsEachRefillArrivalFadeAndDeparture) {
    UILabel& first = AddLabel("a");
    UILabel& second = AddLabel("bb");
    // Works out the mesh from the labels' own geometry. The labels hang right under the panel
    // without rotation, so adding the local position is enough. The labels must be passed in the
    // order in which they are drawn, because the arrays are compared element by element.
    const auto expectMesh = [&](std::initializer_list<const UILabel*> shown, int step) {
        std::vector<Vector3> positions;
        std::vector<Vector2> uvs;
        std::vector<float> alphas;
        for (const UILabel* label : shown) {
            const Vector2 offset(label->Owner().LocalPosition());
            for (const UIVertex& vertex : label->Geometry()) {
                positions.emplace_back(vertex.position + offset, 0);
                uvs.push_back(vertex.uv);
                // The vertex holds the text's own alpha as a byte; the fade is multiplied in when
                // the mesh is built.
                alphas.push_back(label->FinalAlpha() * vertex.color[3] / 255);
            }
        }
        ASSERT_NE(first.DrawCall(), nullptr);
        const Mesh& mesh = *first.DrawCall()->GetMesh();
        EXPECT_EQ(mesh.Positions(), positions) << step;
        EXPECT_EQ(mesh.Uvs(), uvs) << step;
        ASSERT_EQ(mesh.Colors().size(), alphas.size()) << step;
        for (std::size_t i = 0; i < alphas.size(); ++i) {
            EXPECT_NEAR(mesh.Colors()[i].a, alphas[i], 1e-6f) << step << " " << i;
        }
    };
    // Stays null until the step that adds the label, and is not passed on before.
    UILabel* third = nullptr;
    for (int step = 0; step < 5; ++step) {
        // Both labels move in each step, so the mesh is rebuilt every time, alongside the one
        // change below.
        first.Owner().SetLocalPosition({step, 2.0f * step, 0});
        second.Owner().SetLocalPosition({-step, 30, 0});
        if (step == 1) {
            first.SetText("a longer text");
        } else if (step == 2) {
            third = &AddLabel("ccc");
        } else if (step == 3) {
            // A fade leaves the text and its quads alone, so the colours in the copy have to
            // follow without a refill.
            first.SetAlpha(0.5f);
        } else if (step == 4) {
            second.Owner().SetActive(false);
        }
        Step();
        if (step < 2) {
            expectMesh({&first, &second}, step);
        } else if (step < 4) {
            expectMesh({&first, &second, third}, step);
        } else {
            expectMesh({&first, third}, step);
        }
    }
}

// A rectangle's copy keeps its edges and any other quad its corners; both land on the bits that
// placing each corner on its own gives, next to each other and when a refill changes the shape.
TEST_F(PanelTest, MovedQuadsOfAnyShapeLandWhereTheirCornersDo) {
    // Numbers such as 3.1 have no exact float, so a different order of adding and multiplying
    // would show in the last bits of the exact comparison below.
    const std::vector<Vector2> upright{{-1.5f, -2}, {-1.5f, 2.25f}, {3.1f, 2.25f}, {3.1f, -2}};
    const std::vector<Vector2> slanted{{0, 0}, {0.5f, 3}, {4, 3}, {3.5f, 0}};
    const std::vector<Vector2> mixed = [&] {
        std::vector<Vector2> both = upright;
        both.insert(both.end(), slanted.begin(), slanted.end());
        return both;
    }();
    auto& first = UITools::AddWidget<QuadsWidget>(root);
    auto& second = UITools::AddWidget<QuadsWidget>(root);
    auto& third = UITools::AddWidget<QuadsWidget>(root);
    first.corners = upright;
    second.corners = mixed;
    third.corners = upright;
    const std::array<QuadsWidget*, 3> widgets{&first, &second, &third};
    // Turned by 30 degrees, the rectangle's edges no longer run along the panel's axes.
    second.Owner().SetLocalRotation(Math::FromEuler(0, 0, 30));
    for (int step = 0; step < 5; ++step) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            widgets[i]->Owner().SetLocalPosition({0.1f * step + 7.3f * i, 0.37f - step, 0.2f});
        }
        if (step == 2) {
            // The rectangle turns into a slanted quad and the mixed pair into a single rectangle,
            // so both the kind and the number of quads change within one batch.
            first.corners = slanted;
            second.corners = upright;
            first.MarkAsChanged();
            second.MarkAsChanged();
        } else if (step == 3) {
            // No longer right under the panel, it goes by the pose of what it hangs under too.
            SceneObject& holder = UITools::AddChild(root, "Holder");
            holder.SetLocalPosition({4, -3, 0});
            holder.SetLocalRotation(Math::FromEuler(0, 0, -20));
            third.Owner().SetParent(&holder, Keep::LocalPose);
        }
        Step();
        std::vector<Vector3> positions;
        for (const QuadsWidget* widget : widgets) {
            const Matrix4 pose = RelativePose(widget->Owner(), root);
            // The widget is flat, so the column for its z axis drops out. What remains are the x
            // and y axes and the translation, applied to (x, y, 1).
            const glm::mat3 toPanel{Vector3(pose[0]), Vector3(pose[1]), Vector3(pose[3])};
            for (const UIVertex& vertex : widget->Geometry()) {
                positions.push_back(toPanel * Vector3(vertex.position, 1));
            }
        }
        // All three must lie in one mesh for the list of positions to match it.
        ASSERT_EQ(first.DrawCall(), third.DrawCall());
        EXPECT_EQ(first.DrawCall()->GetMesh()->Positions(), positions) << step;
    }
}

TEST_F(PanelTest, WidgetsFindTheirPanelAndInheritItsAlpha) {
    // Without a parent the sprite still has to find a panel to be drawn by.
    UISprite& loose = UITools::AddSprite(nullptr, atlas, "white");
    Step();
    ASSERT_NE(loose.DrawCall(), nullptr);

    SceneObject& group = UITools::AddWidget<UIWidget>(root).Owner();
    loose.Owner().SetParent(&group);
    Step();
    EXPECT_EQ(loose.Panel(), panel);

    UIPanel& inner = group.Add<UIPanel>();
    // Below the outer panel's depth, so the inner panel's call comes first in the queue, at 3000,
    // and the front sprite follows at 3001.
    inner.SetDepth(-1);
    inner.SetAlpha(0.5f);
    group.Get<UIWidget>()->SetAlpha(0.5f);
    UISprite& front = AddSprite();
    Step();
    // The panel's alpha times that of the widget on the same object, 0.5 * 0.5.
    EXPECT_FLOAT_EQ(loose.DrawCall()->GetMesh()->Colors()[0].a, 0.25f);
    EXPECT_EQ(loose.DrawCall()->RenderQueue(), 3000);
    EXPECT_EQ(front.DrawCall()->RenderQueue(), 3001);

    // A disabled panel keeps its widgets and hides them. They pass to the outer panel once it is
    // destroyed, and then share a draw call with the sprite there.
    inner.SetEnabled(false);
    Step();
    EXPECT_EQ(loose.DrawCall(), nullptr);
    inner.DestroyNow();
    Step();
    EXPECT_EQ(loose.DrawCall(), front.DrawCall());
    panel->SetAlpha(0);
    Step();
    // A fully transparent panel makes no draw calls at all.
    EXPECT_TRUE(panel->DrawCalls().empty());
}

TEST_F(PanelTest, FieldsWrittenByAClipShow) {
    UISprite& sprite = AddSprite();
    Step();
    // Writes the field without going through SetColor, so the widget has to notice the change on
    // its own.
    WriteAnimatedField(sprite, *sprite.Class().Declared().FindField("color"), {1, 0, 0, 0.5f});
    Step();
    EXPECT_TRUE(Math::NearlyEqual(sprite.DrawCall()->GetMesh()->Colors()[0], {1, 0, 0, 0.5f}));
}

TEST_F(PanelTest, ModelSplitsTheBatchAndRaisesTheLayerBarrier) {
    UISprite& below = AddSprite();
    auto& widget = UITools::AddWidget<ModelWidget>(root);
    UISprite& above = AddSprite();
    UISprite& later = AddSprite("white", &AddClipper(root, {0, 0, 9, 9}).Owner());
    widget.model = &SceneObject::Create("Sparks");
    auto& renderer = SceneObject::Create("Part", widget.model.Get()).Add<MeshRenderer>();
    const auto shared = Material::Create("Unlit");
    renderer.SetSharedMaterial(shared);
    // Building the draw calls turns the model on again, which the check after the step relies on.
    widget.model->SetActive(false);
    Step();
    EXPECT_TRUE(widget.model->IsActive());
    // The sprite below takes 3000, the model 3001 and the sprite above 3002. The renderer gets a
    // material of its own for this, because the shared one may serve objects elsewhere.
    EXPECT_EQ(renderer.SharedMaterial()->Queue(), 3001);
    EXPECT_NE(shared->Queue(), 3001);
    EXPECT_EQ(above.DrawCall()->RenderQueue(), 3002);
    EXPECT_EQ(renderer.Owner().Layer(), 5);

    widget.changeable = false;
    // Taking the widget off its panel makes the next step take it in again and so read the changed
    // flag.
    widget.RemoveFromPanel();
    renderer.Owner().SetLayer(19);
    Step();
    // The model keeps its layer 19, so what is drawn after it must move to 20 to stay in front.
    // This reaches the widgets of the nested panel too, while the sprite below stays on 5.
    EXPECT_EQ(renderer.Owner().Layer(), 19);
    EXPECT_EQ(below.DrawCall()->Layer(), 5);
    EXPECT_EQ(above.DrawCall()->Layer(), 20);
    EXPECT_EQ(later.DrawCall()->Layer(), 20);

    widget.model->DestroyNow();
    Step();
    // With nothing between them the two sprites merge into one call, and the raised layer falls
    // back to 5.
    EXPECT_EQ(above.DrawCall(), below.DrawCall());
    EXPECT_EQ(later.DrawCall()->Layer(), 5);
    // Widgets without an override of the getter throw an error that names their class.
    EXPECT_THAT([&] { below.IsLayerChanglable(); },
                testing::ThrowsMessage<Error>("UISprite has no IsLayerChanglable getter"));
}

// Each rebuild of the draw call activates the model again, which shows when its data is rebuilt.
TEST_F(PanelTest, AModelsDataIsRebuiltOnlyWithItsDrawCall) {
    auto& widget = UITools::AddWidget<ModelWidget>(root);
    UISprite& neighbour = AddSprite();
    widget.model = &SceneObject::Create("Sparks");
    SceneObject::Create("Part", widget.model.Get()).Add<MeshRenderer>();
    Step();
    // Switched off by hand as a marker: it comes on again as soon as the draw call is rebuilt.
    widget.model->SetActive(false);
    Step(3);
    EXPECT_FALSE(widget.model->IsActive()) << "rebuilt in a frame without a change";
    neighbour.SetDepth(neighbour.Depth() + 1); // which sorts and builds the draw calls anew
    Step();
    EXPECT_TRUE(widget.model->IsActive()) << "not rebuilt with its draw call";
}

TEST_F(PanelTest, ClipRectIsCutByOneParentOnly) {
    EXPECT_FALSE(panel->getClipRect());
    UIPanel& outer = AddClipper(root, {0, 0, 36, 36});
    UIPanel& middle = AddClipper(&outer.Owner(), {0, 0, 360, 360});
    // The region spans 0 to 360 across and -36 to 36 in height. The middle panel cuts it at 180,
    // and at 360 units to one of the world that gives the corners (0, -0.1) and (0.5, 0.1).
    // Cutting by the outer panel too would have ended it at 18.
    UIPanel& inner = AddClipper(&middle.Owner(), {180, 0, 360, 72});
    EXPECT_THAT(inner.getClipRect().value()[0], Near({0, -0.1f, 0}));
    EXPECT_THAT(inner.getClipRect().value()[2], Near({0.5f, 0.1f, 0}));
    // Rectangles that merely touch along an edge have no crossing, and the result is all zeros.
    EXPECT_EQ(UIPanel::RectCross(CornersOf({1, 1, 2, 2}), CornersOf({2, 1, 3, 2})), CornersOf({}));

    // Visibility, unlike the rectangle above, heeds the outer panel as well, whose region ends at
    // 18.
    EXPECT_TRUE(inner.IsVisible(root->PointToWorld({10, 0, 0})));
    EXPECT_FALSE(inner.IsVisible(root->PointToWorld({30, 0, 0})));
    // Small content comes inside; large content closes the gap that it left.
    EXPECT_EQ(outer.ConstrainOffset(Bounds::FromMinMax({20, -10, 0}, {30, 100, 0})),
              Vector2(-12, -8));
}

class PanelPictureTest : public WithWidgets<GraphicsTest> {
protected:
    // The colour at a point of the interface, which is drawn over blue.
    Vector3 ColorAt(int x, int y) const {
        // The interface's origin is the middle of a screen of 1280 by 720 pixels, where one unit
        // is one pixel.
        return Vector3(picture.Pixel(640 + x, 360 + y).ToVector());
    }

    // Adds another backdrop on each call, which covers the earlier ones in the same blue. Changes
    // must be made before the call, since the picture is read at its end.
    void Draw() {
        UISprite& backdrop = AddSprite();
        backdrop.SetDepth(-1);
        backdrop.SetSize(2000, 2000);
        backdrop.SetColor(Color::kBlue);
        Step(2);
        picture = Graphics::ReadScreen();
    }

    Image picture{1, 1};
};

TEST_F(PanelPictureTest, ClipsNestFadeAndMask) {
    UIPanel& outer = AddClipper(root, {0, 0, 200, 200});
    // Fades over 40 units towards the upper and lower edges. At a height of 80 there are 20 left
    // to the edge at 100, so red and blue mix in halves.
    outer.SetClipSoftness({0, 40});
    UIPanel& inner = AddClipper(&outer.Owner(), {0, 0, 200, 400});
    // The inner region reaches from 0 to 200 and the outer one ends at 100, which leaves 0 to 100
    // visible. The points at -5 and 105 lie just outside.
    inner.Owner().SetLocalPosition({100, 0, 0});
    AddSprite("red", &inner.Owner()).SetSize(900, 900);

    UIPanel& masked = AddClipper(root, {-300, 0, 100, 100});
    auto mask = std::make_shared<Texture2D>(2, 1);
    // One of the two texels is set, so the mask shows the right half of its region, from -300 to
    // -250. The point at -325 is masked out and the one at -245 lies outside.
    mask->EditPixels().SetPixel(1, 0, Color::kWhite);
    mask->SetFilter(TextureFilter::Point);
    masked.SetClipping(UIPanel::Clipping::Mask);
    masked.SetClipTexture(mask);
    UISprite& grey = AddSprite("red", &masked.Owner());
    grey.SetSize(900, 900);
    // A black tint turns the sprite grey instead of black: 0.3 is about the share of red in
    // luminance.
    grey.SetColor(Color::kBlack);
    Draw();

    EXPECT_THAT(ColorAt(50, 0), Near({1, 0, 0}, 0.02f));
    EXPECT_THAT(ColorAt(50, 80), Near({0.5f, 0, 0.5f}, 0.05f));
    EXPECT_THAT(ColorAt(-275, 0), Near({0.3f, 0.3f, 0.3f}, 0.05f));
    for (const int x : {-5, 105, -325, -245}) {
        EXPECT_THAT(ColorAt(x, 0), Near({0, 0, 1}, 0.02f)) << x;
    }
}

TEST_F(PanelPictureTest, GlyphTexelsLandOnPixelsAtAnyScale) {
    UILabel& label = AddLabel("国");
    // Off the grid, and on it, where each texel lies on one pixel and may be sampled as the
    // nearest.
    for (const auto& [place, height] : {std::pair{Vector3(0.3f, 0.5f, 0), 720},
                                        {Vector3(0.3f, 0.5f, 0), 1000},
                                        {Vector3(0, 0, 0), 720}}) {
        label.Owner().SetLocalPosition(place);
        Screen::SetResolution(1280, height, false);
        Draw();
        EXPECT_EQ(label.DrawCall()->HasTexelsOnUnits(), place.x == 0) << height;
        DynamicFont& glyphs = *font->GetDynamicFont();
        // Asks for the glyph at the size in real pixels. A height of 1000 instead of 720 turns
        // size 20 into 27.8, rounded to 28.
        const Glyph glyph =
            glyphs.Render(U'国', Math::RoundToInt(20 * height / 720.0), FontStyle::Normal);
        // Collects the values above zero row by row. Skipping the empty pixels lets the glyph's
        // cell be compared with a larger window on the screen, wherever the glyph lies in it.
        const auto inkIn = [](const Image& image, glm::ivec2 low, glm::ivec2 high,
                              float Color::*channel) {
            std::vector<int> ink;
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) {
                    if (const int value = Math::RoundToInt(image.Pixel(x, y).*channel * 255);
                        value > 0) {
                        ink.push_back(value);
                    }
                }
            }
            return ink;
        };
        const Image& sheet = static_cast<const Texture2D&>(*glyphs.GetTexture()).Pixels();
        const auto rendered = inkIn(sheet, {glyph.x, glyph.y},
                                    {glyph.x + glyph.width, glyph.y + glyph.height}, &Color::a);
        // The backdrop is pure blue, so the red channel of the picture holds nothing but the white
        // glyph's coverage. Any blending between texels would change the numbers.
        EXPECT_EQ(inkIn(picture, {600, height / 2 - 40}, {680, height / 2 + 40}, &Color::r),
                  rendered);
    }
}

// Where each texel covers one pixel the driver may take the nearest texel for the filter's
// blend; anywhere else the picture is the filter's.
TEST_F(PanelPictureTest, TexelsOnPixelsLookAsFilteredAnywhere) {
    struct Case {
        const char* name;
        Vector3 position;
        float size;
        bool movesPanel; // else the sprite in it
        bool onUnits;
        Vector3 left;  // of the edge between white and red
        Vector3 right; // of the edge
    };
    const Vector3 white(1, 1, 1);
    const Vector3 red(1, 0, 0);
    const Vector3 half(1, 0.5f, 0.5f);
    // The picture is 64 wide with white to the left of its middle and red to the right. Half a
    // pixel over, the pixel right of the middle samples exactly between both colours. At double
    // size the samples lie a quarter texel from the edge, which mixes them 3 to 1.
    const Case cases[] = {
        {"texel for pixel", {0, 0, 0}, 64, false, true, white, red},
        {"half a pixel over", {0.5f, 0, 0}, 64, false, false, white, half},
        {"in a panel half a pixel over", {0.5f, 0, 0}, 64, true, true, white, half},
        {"twice as large", {0, 0, 0}, 128, false, false, {1, 0.75f, 0.75f}, {1, 0.25f, 0.25f}},
    };
    for (const Case& each : cases) {
        SceneObject& own = UITools::AddChild(root, "Panel");
        own.Add<UIPanel>();
        UISprite& sprite = UITools::AddSprite(&own, atlas, "whole");
        sprite.SetSize(each.size, each.size);
        (each.movesPanel ? own : sprite.Owner()).SetLocalPosition(each.position);
        Draw();

        EXPECT_EQ(sprite.DrawCall()->HasTexelsOnUnits(), each.onUnits) << each.name;
        EXPECT_THAT(ColorAt(-1, 16), Near(each.left, 0.02f)) << each.name;
        EXPECT_THAT(ColorAt(0, 16), Near(each.right, 0.02f)) << each.name;
        // Removes the sprite so that it doesn't cover the next case.
        own.DestroyNow();
    }
}

} // namespace
// Mip maps would blur a sprite squeezed one way along both, sliced or not.
TEST_F(PanelPictureTest, AnAtlasStaysSharpWhenSqueezedOneWay) {
    const std::filesystem::path picture = AppPaths::Package() / "BuiltIn/Picture.png";
    files.Write("BuiltIn/Plain.png", Files::Read(picture));
    files.Write("BuiltIn/Plain.atlas.json",
                R"({"texture": "Plain", "sprites": {"whole": {"rect": [0, 0, 64, 64]}}})");
    for (const char* name : {"Atlas", "Plain"}) {
        UISprite& sprite = UITools::AddSprite(root, Assets::Load<UIAtlas>(name), "whole");
        // Squeezed 16 times in height and not at all in width. A mip level chosen for the height
        // would smear the upright edge between white and red over many pixels, and the points
        // beside it would no longer show pure colours.
        sprite.SetSize(64, 4);
        Draw();

        EXPECT_THAT(ColorAt(-2, 1), Near({1, 1, 1}, 0.02f)) << name;
        EXPECT_THAT(ColorAt(1, 1), Near({1, 0, 0}, 0.02f)) << name;
        sprite.Owner().DestroyNow();
    }
}

} // namespace Vesk::Testing
