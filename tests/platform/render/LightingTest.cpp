/*
 * Lights a plain wall with different lights, shadows, fog and projectors, and compares the result
 * with values computed from the geometry or with the same scene drawn on another render path. The
 * fixture sets quality, ambient light and wall before each test, so a test adds just the lights it
 * is about. DrawOnPaths supplies the pictures and LargestDifference reduces two of them to one
 * number. The wall faces the camera squarely, so the light on it follows from the angle and
 * distance alone.
 */
#include "platform/assets/levels/Levels.h"
#include "platform/base/Quality.h"
#include "platform/render/RenderTest.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Projector.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk::Testing {
namespace {

// Four lights to an object, and shadows.
constexpr int kUsualQuality = 3;

// A white wall that fills the view at z = 5, with no ambient light.
class LightingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Quality::SetLevel(kUsualQuality); // whatever the last test left
        settings.ambientLight = Color::kBlack;
        wall = &AddQuad(Material::Default(), {0, 0, 5}, 2);
    }

    static Light& AddLight(LightType type, Color color, Vector3 position = {}) {
        auto& light = SceneObject::Create("Light").Add<Light>();
        light.Owner().SetPosition(position);
        light.SetType(type);
        light.SetColor(color);
        return light;
    }

    // The last frame, drawn on each path.
    std::vector<Image> DrawOnPaths(std::initializer_list<RenderPath> paths) {
        std::vector<Image> pictures;
        for (RenderPath path : paths) {
            // The camera stays on the last path of the list, which later checks in a test may
            // build on.
            camera->SetRenderPath(path);
            Step();
            pictures.push_back(Graphics::ReadScreen());
        }
        return pictures;
    }

    // Refers to the live settings, so a change shows in the next frame, and what a level load puts
    // there can be read back.
    RenderSettings& settings = RenderSettings::Current();
    MeshRenderer* wall = nullptr;
};

// Compares red, green and blue and leaves alpha out. The second image must be at least as large as
// the first, whose size sets the loops.
float LargestDifference(const Image& first, const Image& second) {
    float largest = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) {
            const Vector4 difference =
                glm::abs(first.Pixel(x, y).ToVector() - second.Pixel(x, y).ToVector());
            largest = std::max({largest, difference.x, difference.y, difference.z});
        }
    }
    return largest;
}

// Many more rings and segments than the primitive sphere, 1 across.
std::shared_ptr<Mesh> FineSphere() {
    constexpr int kRings = 32;
    constexpr int kSegments = 64;
    auto mesh = std::make_shared<Mesh>();
    for (int ring = 0; ring <= kRings; ++ring) {
        const float latitude = Math::kPi * (static_cast<float>(ring) / kRings - 0.5f);
        // The loop includes kSegments, so the first column of vertices is repeated at the seam and
        // a row holds 65.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float longitude = 2 * Math::kPi * static_cast<float>(segment) / kSegments;
            const Vector3 normal(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                 std::cos(latitude) * std::sin(longitude));
            mesh->EditPositions().push_back(normal * 0.5f);
            mesh->EditNormals().push_back(normal);
        }
    }
    for (Mesh::Index ring = 0; ring < kRings; ++ring) {
        for (Mesh::Index segment = 0; segment < kSegments; ++segment) {
            // The vertex one row up is 65 further on: for ring 0 and segment 0, low is 0 and high
            // is 65, giving the triangles 0, 65, 66 and 66, 1, 0.
            const Mesh::Index low = ring * (kSegments + 1) + segment;
            const Mesh::Index high = low + kSegments + 1;
            mesh->EditIndices().insert(mesh->EditIndices().end(),
                                       {low, high, high + 1, high + 1, low + 1, low});
        }
    }
    return mesh;
}

TEST_F(LightingTest, EachKindOfLightKeepsToItsReachAndMask) {
    Light& sun = AddLight(LightType::Directional, Color::kRed);
    sun.Owner().SetEuler({0, 60, 0});
    Light& lamp = AddLight(LightType::Point, Color::kGreen, {-0.5f, 0, 4.5f});
    lamp.SetRange(1);
    Light& spot = AddLight(LightType::Spot, Color::kBlue, {0.5f, 0, 4});
    spot.SetRange(100);
    for (RenderPath path : {RenderPath::Forward, RenderPath::Deferred}) {
        SCOPED_TRACE(static_cast<int>(path));
        camera->SetRenderPath(path);
        sun.SetCullingMask(kAllLayers);
        lamp.SetCullingMask(kAllLayers);
        // The second half of the loop changes the masks and the ambient light, so both are put
        // back before the next path.
        settings.ambientLight = Color::kBlack;
        // The sun meets the wall at 60 degrees, and cos 60 is 0.5. The lamp is 0.5 away with a
        // range of 1, and (1 - 0.25) squared is 0.5625.
        EXPECT_THAT(Draw(-0.5f, 0), LooksLike({0.5f, 0.56f, 0}));
        EXPECT_THAT(At(0.5f, 0), LooksLike({0.5f, 0, 1}));
        // This point is 0.4 off the axis at a distance of 1, about 22 degrees, and so outside the
        // spot's cone. What is left is the sun.
        EXPECT_THAT(At(0.5f, 0.4f), LooksLike({0.5f, 0, 0}));

        sun.SetCullingMask(MaskOf(20));
        lamp.SetCullingMask(MaskOf(20));
        settings.ambientLight = {0, 0, 0.5f};
        EXPECT_THAT(Draw(-0.5f, 0), LooksLike({0, 0, 0.45f}));
        wall->Owner().SetLayer(20);
        EXPECT_THAT(Draw(-0.5f, 0), LooksLike({0.5f, 0.56f, 0.45f}));
        wall->Owner().SetLayer(0);
    }
}

TEST_F(LightingTest, TheMainLightCastsShadowsAlsoFromOutsideTheView) {
    Light& sun = AddLight(LightType::Directional, Color::kWhite);
    sun.Owner().SetEuler({0, 45, 0});
    // The light travels as far in x as in z, so the shadow of a cube at (-3, 0, 2) falls on the
    // wall at (0, 0, 5), the middle of the picture. The cube itself is out of view.
    MeshRenderer& caster = AddShape(Primitive::Cube, Material::Default(), {-3, 0, 2}, 0.5f);
    const Color lit{0.707f, 0.707f, 0.707f};
    for (ShadowType type : {ShadowType::Hard, ShadowType::Soft}) {
        sun.SetShadows(type);
        EXPECT_THAT(Draw(), LooksLike(Color::kBlack));
        EXPECT_THAT(At(0, 0.5f), LooksLike(lit));
    }
    // A mesh whose shadow is needed counts as visible even though the camera does not see it.
    EXPECT_TRUE(caster.IsVisible());

    caster.SetCastShadows(false);
    EXPECT_THAT(Draw(), LooksLike(lit));
    caster.SetCastShadows(true);
    wall->SetReceiveShadows(false);
    EXPECT_THAT(Draw(), LooksLike(lit));
    // With the wall no longer receiving, nothing in view needs the shadow map, and it is not drawn
    // at all.
    EXPECT_EQ(Graphics::Statistics().shadowDrawCalls, 0);
    wall->SetReceiveShadows(true);
    Quality::SetLevel(0);
    EXPECT_THAT(Draw(), LooksLike(lit));
}

TEST_F(LightingTest, VertexLitLightsEachVertexAndCastsNoShadow) {
    MeshRenderer& ball = AddQuad(Material::Default(), {0, 0, 4}, 1.8f);
    // The cone is about 0.1 in radius where it meets the ball. Light is computed at the vertices
    // here, so a coarse mesh might have none inside the cone and stay black.
    ball.SetMesh(FineSphere());
    Light& lamp = AddLight(LightType::Spot, Color::kWhite, {0.2f, 0.2f, 2.5f});
    lamp.SetRange(2);
    lamp.SetSpotAngle(20);
    const auto pictures = DrawOnPaths({RenderPath::Forward, RenderPath::VertexLit});
    EXPECT_GT(CountPixels(pictures[1], Color::kBlack), 0);
    EXPECT_LT(CountPixels(pictures[1], Color::kBlack), kSize * kSize);
    EXPECT_GT(LargestDifference(pictures[0], pictures[1]), 0.1f);

    ball.Owner().SetActive(false);
    lamp.SetIntensity(0);
    Light& sun = AddLight(LightType::Directional, Color::kWhite);
    sun.Owner().SetEuler({0, 45, 0});
    sun.SetShadows(ShadowType::Hard);
    AddShape(Primitive::Cube, Material::Default(), {-3, 0, 2}, 0.5f);
    const Color lit{0.707f, 0.707f, 0.707f};
    // The camera is still on the vertex-lit path. The same scene on the forward path, below, turns
    // black at this point, which proves that a shadow would have fallen there.
    EXPECT_THAT(Draw(), LooksLike(lit));
    camera->SetRenderPath(RenderPath::Forward);
    EXPECT_THAT(Draw(), LooksLike(Color::kBlack));
}

TEST_F(LightingTest, DeferredLightingLooksLikeForwardWhereOneLightReaches) {
    settings.ambientLight = {0.2f, 0.2f, 0.3f};
    settings.fog = true;
    settings.fogColor = {0.5f, 0.5f, 0.5f};
    settings.fogStartDistance = 3;
    settings.fogEndDistance = 9;
    Light& sun = AddLight(LightType::Directional, {0.6f, 0.4f, 0.3f});
    sun.Owner().SetEuler({20, 30, 0});
    sun.SetShadows(ShadowType::Soft);
    Light& lamp = AddLight(LightType::Spot, {0.3f, 0.8f, 1}, {0.3f, 0.2f, 3.5f});
    lamp.SetRange(3);
    lamp.SetSpotAngle(70);
    AddShape(Primitive::Sphere, Paint({1, 0.8f, 0.5f}, "Lit"), {-0.3f, -0.2f, 4.3f}, 0.8f);
    AddShape(Primitive::Cube, Paint({0.5f, 1, 0.5f}, "Terrain/Layers"), {0.6f, 0.6f, 4.5f}, 0.4f);
    AddQuad(Paint({0, 0, 1, 0.5f}, "Transparent/Diffuse"), {0.5f, -0.5f, 3}, 0.6f);
    AddQuad(Paint(Color::kGreen), {-0.7f, 0.7f, 4.5f}, 0.3f);
    const auto pictures = DrawOnPaths({RenderPath::Forward, RenderPath::Deferred});
    // The scene mixes lit, terrain, transparent and unlit materials with fog and shadows, so that
    // deferred drawing has to match in the parts it lights itself and in those drawn afterwards.
    EXPECT_LT(LargestDifference(pictures[0], pictures[1]), kPixelTolerance);

    settings.fog = false;
    lamp.SetType(LightType::Point);
    lamp.Owner().SetPosition({0, 0, 4.8f});
    lamp.SetRange(10);
    sun.SetIntensity(0);
    settings.ambientLight = Color::kBlack;
    const auto lamplit = DrawOnPaths({RenderPath::Forward, RenderPath::Deferred});
    EXPECT_LT(LargestDifference(lamplit[0], lamplit[1]), kPixelTolerance);

    // Over another camera's picture, in part of the screen.
    Camera& back = AddCamera();
    back.SetDepth(-1);
    back.SetBackgroundColor(Color::kRed);
    back.SetCullingMask(0);
    camera->SetClearFlags(ClearFlags::Depth);
    camera->SetViewport({0.25f, 0, 0.5f, 1});
    // At half its former size the wall no longer fills the view, so the other camera's red must
    // survive both beside the viewport and inside it, above the wall.
    wall->Owner().SetLocalScale(Vector3(1));
    const auto beside = DrawOnPaths({RenderPath::Forward, RenderPath::Deferred});
    EXPECT_LT(LargestDifference(beside[0], beside[1]), kPixelTolerance);
    EXPECT_THAT(At(-0.9f, 0), LooksLike(Color::kRed));
    EXPECT_THAT(At(-0.4f, 0.8f), LooksLike(Color::kRed));
}

TEST_F(LightingTest, DeferredLightingAddsEveryLightThatReachesAnObject) {
    std::vector<Vector2> spots;
    for (float y : {-0.45f, 0.45f}) {
        for (float x : {-0.6f, 0.0f, 0.6f}) {
            spots.emplace_back(x, y);
            Light& lamp = AddLight(LightType::Point, Color::kWhite, {x, y, 4.8f});
            // Each lamp is 0.2 from the wall and gives 2 * (1 - 0.04 / 0.09) squared, about 0.62,
            // at its own spot. The neighbouring spots are at least 0.6 away and out of range, so
            // the lit spots count the lamps that took part.
            lamp.SetRange(0.3f);
            lamp.SetIntensity(2);
        }
    }
    const auto countLit = [&] {
        Step();
        return std::ranges::count_if(
            spots, [](Vector2 spot) { return At(spot.x, spot.y).Luminance() > 0.3f; });
    };
    // Forward lighting stops at the four lights the quality level allows to an object, though six
    // reach the wall.
    EXPECT_EQ(countLit(), 4);
    camera->SetRenderPath(RenderPath::Deferred);
    EXPECT_EQ(countLit(), 6);
    EXPECT_THAT(At(-0.3f, 0), LooksLike(Color::kBlack));
}

TEST_F(LightingTest, TheRunningLightsKeepTheOrderInWhichTheyStarted) {
    constexpr int kToggles = 1000;
    std::vector<Light*> lights;
    for (int i = 0; i < 4; ++i) {
        lights.push_back(&AddLight(LightType::Point, Color::kWhite));
    }
    const auto running = [] { return std::vector(Light::All().begin(), Light::All().end()); };
    lights[1]->SetEnabled(false);
    EXPECT_THAT(running(), testing::ElementsAre(lights[0], lights[2], lights[3]));
    lights[0]->SetEnabled(false);
    // An enabled light joins at the end, so the order becomes 2, 3, 1 and, once 3 is destroyed, 2,
    // 1.
    lights[1]->SetEnabled(true);
    lights[3]->Owner().DestroyNow();
    for (int i = 0; i < kToggles; ++i) {
        // The last round has i = 999, which is odd and enables the light. It therefore ends up
        // behind light 1, and the many toggles must leave no duplicates.
        lights[2]->SetEnabled(i % 2 != 0);
    }
    EXPECT_THAT(running(), testing::ElementsAre(lights[1], lights[2]));
}

TEST_F(LightingTest, FogFollowsItsMode) {
    settings.fog = true;
    settings.fogColor = Color::kBlue;
    settings.fogStartDistance = 4;
    settings.fogEndDistance = 8;
    settings.fogDensity = 0.1f;
    // The wall is black, so its blue is the share of fog at distance 5: linear (5 - 4) / (8 - 4) =
    // 0.25, exponential 1 - exp(-0.5) = 0.393, squared 1 - exp(-0.25) = 0.221. A mode outside
    // these three gives no fog.
    for (const auto& [mode, fog] : {std::pair{1, 0.25f}, {2, 0.393f}, {3, 0.221f}, {7, 0.0f}}) {
        settings.fogMode = static_cast<FogMode>(mode);
        EXPECT_THAT(Draw(), LooksLike({0, 0, fog})) << mode;
    }
}

TEST_F(LightingTest, ALightMapReplacesTheMainLight) {
    AddLight(LightType::Directional, Color::kRed);
    settings.lightmaps = {Texture2D::Solid({0, 0.25f, 0.5f})};
    wall->SetLightmap(0);
    // The map's values count double, and the red light adds nothing. Once the list is empty, the
    // wall's index points at no map and the light returns.
    EXPECT_THAT(Draw(), LooksLike({0, 0.5f, 1}));
    settings.lightmaps.clear();
    EXPECT_THAT(Draw(), LooksLike(Color::kRed));
}

TEST_F(LightingTest, AProjectorPaintsItsVolumeButNotIgnoredLayers) {
    wall->SetSharedMaterial(Paint(Color::kWhite));
    auto& projector = SceneObject::Create("Projector").Add<Projector>();
    projector.SetOrthographic(true);
    projector.SetOrthographicSize(0.25f);
    projector.SetAspect(2);
    projector.SetMaterial(Paint(Color::kRed, "ShadowMap"));
    projector.GetMaterial()->SetTexture("_ShadowTex", Texture2D::White());
    Step();
    // The volume is 0.5 high and, at an aspect of 2, 1 wide. The view is 2 by 2, so the painted
    // share is 0.5 / 4, an eighth.
    EXPECT_EQ(CountPixels(Graphics::ReadScreen(), Color::kRed), kSize * kSize / 8);
    projector.SetIgnoreLayers(MaskOf(0));
    EXPECT_THAT(Draw(), LooksLike(Color::kWhite));
}

TEST_F(LightingTest, ALevelBringsItsSkyAndTheNextOneDropsIt) {
    files.Write("BuiltIn/Dusk.material.json", R"({"shader": "Sky/Gradient",
        "properties": {"_ZenithColor": "#0000ff", "_SunColor": [0, 0, 0, 0]}})");
    files.Write("Levels/Dusk.json", R"({"objects": [
        {"name": "Air", "components": {"LevelEnvironment": {"skybox": "Dusk", "fog": true}}},
        {"name": "Eye", "rotation": [-90, 0, 0], "components": {"Camera": {}}},
        {"name": "Ball", "position": [1, 4, 0], "components": {"MeshRenderer":
            {"primitive": "Sphere", "materials": [null]}}}]})");
    files.Write("Levels/Bare.json", R"({"objects": []})");
    Levels::LoadNow("Dusk");
    EXPECT_THAT(Draw(), LooksLike(Color::kBlue));
    // The level's camera looks straight up, so the ball is 4 away and 1 to the side: 1 / (4 * tan
    // 30) is about 0.43 of half the view. Its null material is drawn in magenta.
    EXPECT_THAT(At(0.43f, 0), LooksLike(Color::kMagenta));
    Levels::LoadNow("Bare");
    // The bare level has no environment to replace the old one, so loading it must itself clear
    // the sky and the fog.
    EXPECT_FALSE(settings.skybox);
    EXPECT_FALSE(settings.fog);
}

} // namespace
} // namespace Vesk::Testing
