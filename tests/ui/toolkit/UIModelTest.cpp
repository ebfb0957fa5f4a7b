/*
 * Checks that models and effects fit in among flat widgets: in the right order, cut by a clipping
 * panel, and with a camera that lives and dies with its model. One test draws real pixels and
 * samples their colours, while the others read cameras, positions and render queues. The fixture
 * writes the picture, material and quad that the scenes name before any scene is shown.
 */
#include "ui/toolkit/models/UIModel.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Image.h"
#include "platform/widgets/drawing/UIDrawCall.h"
#include "support/ControlsTest.h"
#include "support/Near.h"
#include "support/Pixels.h"

namespace Vesk::Testing {

class UIModelTest : public ControlsTest {
protected:
    // A single white pixel takes on whatever colour its widget has, so one picture serves for both
    // red and blue.
    UIModelTest() {
        Image white(1, 1);
        white.Fill(Color::kWhite);
        files.Write("BuiltIn/White.png", white.EncodePng());
        files.Write("BuiltIn/Green.material.json",
                    R"({"shader": "Unlit/Transparent", "properties": {"_Color": [0, 1, 0, 1]}})");
        files.Write(
            "BuiltIn/Quad.json",
            R"({"components": {"MeshRenderer": {"primitive": "Quad", "materials": ["Green"]}}})");
    }
};

TEST_F(UIModelTest, ModelsAndEffectsAreDrawnBetweenWidgets) {
    // Pixels can be read only if graphics are on, and this must be set before Show builds the
    // scene.
    options.graphics = true;
    // Red is wide and at the bottom, blue is narrow and on top at depth 9. The model goes between
    // them at depth 5, so each of the three colours shows in a place of its own.
    files.Write("BuiltIn/Stack.json", R"({"children": [
        {"components": {"UITexture": {"texture": "White", "color": "#ff0000", "width": 400}}},
        {"components": {"UITexture": {"texture": "White", "color": "#0000ff", "width": 50,
                                      "depth": 9}}}]})");
    Show(R"({"name": "Above", "components": {"Camera": {"orthographic": true, "orthographicSize": 1,
            "nearClip": -10, "cullingMask": [20], "clearFlags": "Depth", "depth": 1}}},
        {"template": "Stack", "position": [0, 180], "components": {"UIPanel": {"depth": 1},
            "UIParticle": {"depth": 5, "mModel": "Quad"}},
         "children": [{"name": "Quad", "template": "Quad", "scale": 200}]},
        {"template": "Stack", "position": [0, -180], "components": {"UIPanel": {"depth": 2},
            "UIModel": {"depth": 5, "mModel": "Quad", "width": 200, "mOffsetY": 1}},
         "children": [{"name": "Quad", "template": "Quad", "scale": 9000, "layer": 19}]})");
    // The UI camera draws before Above, whose depth is 1, and is narrowed to the UI layer.
    The<Camera>("Camera").SetDepth(-1);
    The<Camera>("Camera").SetCullingMask(MaskOf(HLayerMask::UI));
    Step();
    for (const float y : {0.25f, 0.75f}) {
        // Off the centre of a 1280 wide screen the samples lie at 0, 64 and about 154. Blue
        // reaches 25 to either side, the green quad 100 and red 200, so the order of the layers
        // decides the first two samples.
        EXPECT_THAT(PixelAt(0.5f, y), LooksLike(Color::kBlue)) << y;
        EXPECT_THAT(PixelAt(0.55f, y), LooksLike(Color::kGreen)) << y;
        EXPECT_THAT(PixelAt(0.62f, y), LooksLike(Color::kRed)) << y;
    }
}

TEST_F(UIModelTest, AClippingPanelCutsTheViewAndShiftsTheModel) {
    Show(R"({"name": "View", "components": {"UIPanel": {
            "clipping": "SoftClip", "clipRegion": [0, 0, 640, 360]}},
        "children": [{"name": "Hero", "children": [{"name": "Body"}, {"name": "Aura"}],
            "components": {"UIModel": {"mModel": "Body", "fx": "Aura",
                                       "width": 128, "height": 720}}}]})");
    // A Ref turns false once its object is destroyed, which the end of the test relies on; a plain
    // reference could not be asked.
    const Ref<Camera> camera = The<UIModel>("View/Hero").ModelCamera();
    const Ref<SceneObject> body = &At("View/Hero/Body");
    // The panel spans -320 to 320. At x -292 the model's widget runs from -356 to -228 and is cut
    // to 92 units: a view from 0.25 with a width of 0.072. The model moves aside by 0.15 to make
    // up for the shifted centre of the narrower view. The height of 720 is cut to 360, or 0.5.
    const std::tuple<float, float, float, float> cases[] = {
        {0, 0.45f, 0.1f, 0}, {-292, 0.25f, 0.072f, -0.15f}, {292, 0.678f, 0.072f, 0.15f}};
    for (const auto& [x, left, width, shift] : cases) {
        At("View/Hero").SetLocalPosition({x, 0, 0});
        Step();
        const Rect view = camera->Viewport();
        EXPECT_THAT(Vector3(view.x, view.width, view.height), Near({left, width, 0.5f}));
        EXPECT_THAT(body->Position(), Near({100 + shift, -1, -48}));
        EXPECT_THAT(At("View/Hero/Aura").Position(), Near(body->Position()));
    }
    // At 400 the widget begins at 336, wholly outside the panel, so its camera is switched off
    // until it comes back.
    At("View/Hero").SetLocalPosition({400, 0, 0});
    Step();
    EXPECT_FALSE(camera->IsEnabled());
    At("View/Hero").SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(camera->IsEnabled());

    // The copy is made while the first model is alive, so it needs a camera and a place of its
    // own.
    const auto& copy = Require(At("View/Hero").Instantiate(&At("View")).Get<UIModel>());
    The<UIModel>("View/Hero").SetEnabled(false);
    EXPECT_FALSE(camera->IsEnabled() || body->IsActive());
    At("View/Hero").Destroy();
    Step(2);
    EXPECT_FALSE(camera);
    // The first model stands near x 100 and the copy's camera at 200. Destroying the first takes
    // its own camera with it and leaves the copy's in place.
    EXPECT_THAT(Require(copy.ModelCamera()).Owner().Position(), Near({200, 0, -50}));
}

TEST_F(UIModelTest, ARenderQueueLiftsItsMaterialOverTheWidget) {
    Show(R"({"name": "Icon", "components": {"UITexture": {"texture": "White"}}, "children": [
        {"name": "Glow", "template": "Quad", "components": {"VUIRenderQueue": {}}}]})");
    // The widget's draw call has to exist before its queue can be read and passed on to the
    // material.
    Step(2);
    EXPECT_EQ(The<Renderer>("Icon/Glow").SharedMaterial()->Queue(),
              The<UIWidget>("Icon").DrawCall()->RenderQueue() + 100);
}

} // namespace Vesk::Testing
