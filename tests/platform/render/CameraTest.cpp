/*
 * Draws small scenes through one or more cameras and compares single pixels, whole pictures or
 * counters with values worked out by hand. Draw steps a frame and then reads a point, while At
 * reads another point of the frame already drawn, so the order of the two matters. Points run from
 * -1 to 1 across the screen. Layers and culling masks decide which camera sees which quad, and
 * RenderSpy lets a test act from inside the renderer's own callbacks.
 */
#include "platform/base/Screen.h"
#include "platform/render/DebugLines.h"
#include "platform/render/RenderListeners.h"
#include "platform/render/RenderTest.h"
#include "platform/render/effects/ColorCurvesEffect.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/effects/HighlightingEffect.h"
#include "platform/render/effects/OverlayEffect.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Declare.h"
#include "support/AllocationCounter.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

// Visibility changes are recorded as text, while the two draw callbacks both run act. A test can
// thus destroy objects or start another render at the moment when the renderer is in the middle of
// its work.
class RenderSpy : public Component,
                  public VisibilityListener,
                  public AboutToDrawListener,
                  public AfterRenderListener {
public:
    void OnBecameVisible() override { events += '+'; }
    void OnBecameInvisible() override { events += '-'; }
    void OnAboutToDraw(Camera&) override { act(); }
    void OnAfterRender(Camera&) override { act(); }

    std::string events;
    // Starts as a function that does nothing, since calling an empty std::function throws.
    std::function<void()> act = [] {};
};

VESK_COMPONENT(RenderSpy, Component);

using CameraTest = RenderTest;

TEST_F(CameraTest, CamerasDrawByDepthWithinTheirMasksAndViewports) {
    AddQuad(Paint(Color::kRed), {0, 0, 2}, 2);
    AddQuad(Paint(Color::kGreen), {0, 0, 9}).Owner().SetLayer(5);
    camera->SetCullingMask(MaskOf(0));
    Camera& second = AddCamera();
    second.SetCullingMask(MaskOf(5));
    // The green quad lies behind the red one but wins, because the red depth is cleared before it
    // is drawn. With Nothing, below, that depth remains and hides it.
    second.SetClearFlags(ClearFlags::Depth);
    EXPECT_THAT(Draw(), LooksLike(Color::kGreen));
    EXPECT_THAT(At(0.8f, 0), LooksLike(Color::kRed));

    second.SetClearFlags(ClearFlags::Nothing);
    EXPECT_THAT(Draw(), LooksLike(Color::kRed));

    second.SetClearFlags(ClearFlags::Color);
    second.SetBackgroundColor(Color::kBlue);
    second.SetViewport({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_THAT(Draw(0.5f, 0.5f), LooksLike(Color::kGreen));
    EXPECT_THAT(At(0.1f, 0.1f), LooksLike(Color::kBlue));
    EXPECT_THAT(At(-0.1f, 0.1f), LooksLike(Color::kRed));

    // Now the second camera draws first, and the full-screen picture of the other covers it.
    second.SetDepth(-1);
    EXPECT_THAT(Draw(0.5f, 0.5f), LooksLike(Color::kRed));
}

TEST_F(CameraTest, BlendedDrawsGoByQueueThenOrderThenDistance) {
    MeshRenderer& near = AddQuad(Paint({1, 0, 0, 0.5f}, "Unlit/Transparent"), {0, 0, 2});
    MeshRenderer& far = AddQuad(Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0, 0, 3});
    // Back to front: half green over black is (0, 0.5, 0), then half red over that is (0.5, 0.25,
    // 0). A higher sorting order on the far quad turns this round, and a higher queue on the near
    // one outweighs the order again.
    EXPECT_THAT(Draw(), LooksLike({0.5f, 0.25f, 0}));
    far.SetSortingOrder(1);
    EXPECT_THAT(Draw(), LooksLike({0.25f, 0.5f, 0}));
    near.GetMaterial()->SetQueue(3001);
    EXPECT_THAT(Draw(), LooksLike({0.5f, 0.25f, 0}));
    AddQuad(Paint({0.5f, 0, 1, 0.5f}, "Effects/Additive")).GetMaterial()->SetQueue(3002);
    // Additive blending adds the colour times its alpha, (0.25, 0, 0.5), and keeps what was there.
    EXPECT_THAT(Draw(), LooksLike({0.75f, 0.25f, 0.5f}));
}

// The first camera writes no depth; the second writes some, then draws behind it.
TEST_F(CameraTest, BlendedDrawsHideBehindTheDepthOfEveryEarlierDraw) {
    AddQuad(Paint({0, 0, 1, 0.5f}, "Unlit/Transparent"), {0, 0, 5}, 2);
    AddQuad(Paint(Color::kRed), {0.5f, 0, 2}).Owner().SetLayer(5);
    AddQuad(Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0, 0, 9}, 2).Owner().SetLayer(5);
    camera->SetCullingMask(MaskOf(0));
    Camera& second = AddCamera();
    second.SetCullingMask(MaskOf(5));
    second.SetClearFlags(ClearFlags::Nothing);
    EXPECT_THAT(Draw(0.5f, 0), LooksLike(Color::kRed));
    // Green is farther away than blue but still blends over it, because the blue quad left no
    // depth: half of (0, 0, 0.5) plus half green.
    EXPECT_THAT(At(-0.5f, 0), LooksLike({0, 0.5f, 0.25f}));
}

TEST_F(CameraTest, APictureDrawnIntoTheWindowReadsAndSamplesAsOneDrawnApart) {
    AddQuad(Paint(Color::kRed), {0.5f, 0, 2});
    AddQuad(Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0, 0, 5}, 2);
    Step();
    Image apart = Graphics::ReadScreen();
    Graphics::DrawIntoWindow(true);
    Graphics::Present(kSize, kSize);
    Step();
    // Without this the comparison could pass by drawing apart twice.
    ASSERT_TRUE(Graphics::ScreenTarget().IsInWindow());
    EXPECT_EQ(Graphics::ReadScreen().EncodePng(), apart.EncodePng());

    RenderTexture copy(kSize, kSize);
    Graphics::Blit(Graphics::ScreenTarget(), copy);
    for (const auto& [x, y] : {std::pair(48, 32), std::pair(16, 32)}) {
        EXPECT_THAT(copy.ReadPixel(x, y).WithAlpha(1), LooksLike(apart.Pixel(x, y))) << x;
    }
}

TEST_F(CameraTest, LargeDrawsAreHandedOverEarlyOnlyWhenAllowed) {
    for (int i = 0; i < 8; ++i) {
        AddShape(Primitive::Sphere, Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0.1f * i, 0, 5},
                 0.5f);
    }
    Step();
    const Image whole = Graphics::ReadScreen();
    // The spheres must be heavy enough to qualify, or the zero below would say nothing about the
    // switch. They also overlap and blend, so a hand-over that disturbed the drawing would show in
    // the bytes of the PNG.
    ASSERT_GT(Graphics::Statistics().triangles, 3000) << "too few to hand over";
    EXPECT_EQ(Graphics::Statistics().handOvers, 0);

    Graphics::HandOverLargeDraws(true);
    Step();
    EXPECT_GT(Graphics::Statistics().handOvers, 0);
    EXPECT_EQ(Graphics::ReadScreen().EncodePng(), whole.EncodePng());
    Graphics::HandOverLargeDraws(false);
    Step();
    EXPECT_EQ(Graphics::Statistics().handOvers, 0);
}

TEST_F(CameraTest, AnInactiveCameraRendersIntoATextureWithAlpha) {
    AddQuad(Paint(Color::kRed), {-0.5f, 0.5f, 5}).Owner().SetLayer(9);
    AddQuad(Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0.5f, 0.5f, 5}).Owner().SetLayer(9);
    const auto texture = std::make_shared<RenderTexture>(16, 16, 16);
    Camera& offscreen = AddCamera();
    // Steps leave out a camera whose object is inactive, but an explicit Render still draws it, so
    // the test decides when the texture is filled.
    offscreen.Owner().SetActive(false);
    offscreen.SetBackgroundColor(Color::kClear);
    offscreen.SetTargetTexture(texture);

    const auto viewer = Paint(Color::kWhite, "Unlit/Transparent");
    viewer->SetMainTexture(texture);
    AddQuad(viewer, {0, 0, 5}, 2);
    offscreen.SetCullingMask(MaskOf(9));
    camera->SetCullingMask(MaskOf(0));
    camera->SetBackgroundColor(Color::kBlue);
    for (int samples : {1, 4}) {
        texture->SetAntiAliasing(samples);
        offscreen.Render();
        EXPECT_THAT(Draw(-0.5f, 0.5f), LooksLike(Color::kRed));
        EXPECT_THAT(At(0, -0.5f), LooksLike(Color::kBlue));
        // The stored alpha is 0.5, not the 0.25 that would result from multiplying the source
        // alpha by itself.
        EXPECT_THAT(texture->ReadPixel(12, 12), LooksLike({0, 0.5f, 0, 0.5f}));
    }
}

TEST_F(CameraTest, PointsConvertAsTheyAreDrawn) {
    camera->SetViewport({0.25f, 0, 0.75f, 1});
    camera->Owner().SetEuler({0, 90, 0});
    const Vector3 point(3, 0.5f, -0.4f);
    AddShape(Primitive::Sphere, Paint(Color::kRed), point, 0.3f);
    for (bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        Step();
        const Vector3 seen = camera->WorldToScreenPoint(point);
        // On a screen 64 pixels wide this viewport runs from 16 to 64, so its middle is 40, not
        // 32.
        EXPECT_GT(seen.x, 40); // facing +x, -z is on the right
        EXPECT_GT(seen.y, 32);
        EXPECT_NEAR(seen.z, 3, 1e-4);
        EXPECT_THAT(Graphics::ReadScreenPixel(seen.x, seen.y), LooksLike(Color::kRed));
        EXPECT_THAT(camera->ScreenToWorldPoint(seen), Near(point));
        const Ray ray = camera->ScreenPointToRay(seen);
        // Measured from the ray's own origin, because orthographic rays start at different places
        // instead of sharing one.
        EXPECT_THAT(ray.PointAt(Math::Distance(ray.origin, point)), Near(point));
    }
}

TEST_F(CameraTest, SizesOfNothingAreSurvived) {
    AddQuad(Paint(Color::kRed));
    Camera& odd = AddCamera();
    odd.SetTargetTexture(std::make_shared<RenderTexture>(0, -5));
    odd.SetOrthographicSize(0);
    odd.SetFarClip(odd.NearClip());
    AddCamera().SetViewport({0.5f, NAN, 0, 1});
    Screen::SetResolution(0, 0, false);
    EXPECT_THAT(Draw(), LooksLike(Color::kRed));
    EXPECT_TRUE(Math::IsFinite(odd.WorldToScreenPoint({1, 1, 0})));
}

TEST_F(CameraTest, CullingDrivesVisibilityAndDrawCalls) {
    MeshRenderer& quad = AddQuad(Paint(Color::kRed));
    auto& spy = quad.Owner().Add<RenderSpy>();
    // Disabling the spy silences the draw callback, but visibility changes still reach it, as the
    // string at the end shows.
    spy.SetEnabled(false);
    spy.act = [] { FAIL() << "a disabled listener heard of the draw"; };
    Step(2);
    EXPECT_TRUE(quad.IsVisible());
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, 2);

    quad.Owner().SetPosition({3, 0, 5});
    Step(2);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);
    quad.Owner().SetPosition({1, 0, 5});
    Step();
    // The last minus comes at once, without another step.
    quad.SetEnabled(false);
    EXPECT_EQ(spy.events, "+-+-");
}

TEST_F(CameraTest, ListenersMayDestroyAnythingAndRenderOtherCameras) {
    MeshRenderer& first = AddQuad(Paint(Color::kRed), {0, 0, 2});
    MeshRenderer& second = AddQuad(Paint(Color::kGreen), {0, 0, 3});
    AddQuad(Paint(Color::kBlue), {0, 0, 4});
    first.Owner().Add<RenderSpy>().act = [&] {
        second.Owner().DestroyNow();
        // The listener's own object goes last, since nothing of the spy may be used once it is
        // destroyed. The second quad must vanish from a frame that is already under way, which
        // leaves blue in view.
        first.Owner().DestroyNow();
    };
    Camera& manual = AddCamera();
    manual.SetEnabled(false);
    manual.SetTargetTexture(std::make_shared<RenderTexture>(8, 8, 16));
    Camera& doomed = AddCamera();
    doomed.SetCullingMask(0);
    camera->Owner().Add<RenderSpy>().act = [&] {
        // A camera that renders from its own after-render callback must not set that callback off
        // again, or this would recurse without end.
        camera->Render();
        manual.Render();
        doomed.Owner().DestroyNow();
        camera->Owner().DestroyNow();
    };
    EXPECT_THAT(Draw(), LooksLike(Color::kBlue));
    EXPECT_THAT(manual.TargetTexture()->ReadPixel(4, 4), LooksLike(Color::kBlue));
    // The manual camera still exists but is disabled, so it does not take over as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(Draw(), LooksLike(Color::kBlack));
}

TEST_F(CameraTest, DebugLinesLastOneFrame) {
    DebugLines::Add({-1, 0.51f, 5}, {1, 0.51f, 5}, Color::kYellow);
    EXPECT_THAT(Draw(0, 0.51f), LooksLike(Color::kYellow));
    EXPECT_THAT(Draw(0, 0.51f), LooksLike(Color::kBlack));
}

TEST_F(CameraTest, ImageEffectsChainWithinTheViewportAndIdleOnesAreFree) {
    AddQuad(Paint(Color::kRed), {0, 0.5f, 5});
    auto& curves = camera->Owner().Add<ColorCurvesEffect>();
    camera->Owner().Add<HighlightingEffect>();
    Step();
    // One draw call is the quad itself: curves that change nothing and highlighting without a
    // highlighter add no pass.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);

    curves.SetCurve(ColorCurvesEffect::Channel::Green, Curve::Linear(0, 1, 1, 1));
    EXPECT_THAT(Draw(0, 0.5f), LooksLike(Color::kYellow));
    curves.SetSaturation(0.5f);
    // Yellow has a luminance of 0.299 + 0.587 = 0.886. Halfway to that grey, the bright channels
    // become 0.943 and the blue 0.443.
    EXPECT_THAT(Draw(0, 0.5f), LooksLike({0.94f, 0.94f, 0.44f}));

    camera->Owner().Add<OverlayEffect>();
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    EXPECT_THAT(Draw(0.5f, 0.5f), LooksLike({0.886f, 0.886f, 0.886f}));
    // The black background also passes through the green curve and becomes green, whose luminance
    // is 0.587. Halving the saturation left the luminance alone, so both greys can be told from
    // the original colours.
    EXPECT_THAT(At(0.5f, -0.5f), LooksLike({0.587f, 0.587f, 0.587f}));
    EXPECT_THAT(At(-0.5f, 0.5f), LooksLike(Color::kBlack));
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(CameraTest, AHighlightOutlinesItsMeshesAndFlashes) {
    camera->Owner().Add<HighlightingEffect>();
    SceneObject& model = SceneObject::Create("Model");
    auto& highlighter = model.Add<Highlighter>();
    highlighter.ShowConstant(Color::kGreen);
    AddQuad(Paint(Color::kRed)).Owner().SetParent(&model);
    // The quad ends at 0.5, so 0.52 is just outside it, on the outline, and 0.45 just inside. The
    // highlighter sits on the parent and has to find the mesh in its child.
    EXPECT_THAT(Draw(0.52f, 0), LooksLike(Color::kGreen));
    EXPECT_THAT(At(0.45f, 0), LooksLike(Color::kRed));
    EXPECT_THAT(At(0.98f, 0.98f), LooksLike(Color::kBlack));

    highlighter.StartFlashing(Color::kBlue, Color::kYellow, 1);
    // One flash a second goes from blue to yellow and back: near yellow after about half a second,
    // near blue again after almost a whole one.
    StepSeconds(0.48f);
    EXPECT_THAT(At(0.52f, 0), LooksLike(Color::kYellow));
    StepSeconds(0.5f);
    EXPECT_THAT(At(0.52f, 0), LooksLike(Color::kBlue));
    highlighter.SwitchOff();
    EXPECT_THAT(Draw(0.52f, 0), LooksLike(Color::kBlack));
}

TEST_F(CameraTest, ASteadyFrameAllocatesNothing) {
    auto& sun = SceneObject::Create("Sun").Add<Light>();
    sun.SetType(LightType::Directional);
    sun.SetShadows(ShadowType::Soft);
    RenderSettings::Current().skybox = Material::Create("Sky/Gradient");
    SceneObject& cube = AddShape(Primitive::Cube, Material::Default(), {0, 0, 5}).Owner();
    cube.Add<Highlighter>().ShowConstant(Color::kGreen);
    camera->Owner().Add<HighlightingEffect>();
    // The first frames may build shaders, targets and buffers. Counting starts after them, and the
    // turned cube keeps the measured frame from being a mere repeat.
    Step(4);
    const AllocationCounter allocations;
    cube.SetEuler({0, 30, 0});
    Step();
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace Vesk::Testing
