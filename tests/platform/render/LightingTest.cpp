#include "platform/assets/levels/Levels.h"
#include "platform/base/Quality.h"
#include "platform/render/RenderTest.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/renderers/Projector.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk::Testing {
namespace {

// A white wall that fills the view at z = 5, with no ambient light.
class LightingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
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

    RenderSettings& settings = RenderSettings::Current();
    MeshRenderer* wall = nullptr;
};

TEST_F(LightingTest, EachKindOfLightKeepsToItsReachAndMask) {
    Light& sun = AddLight(LightType::Directional, Color::kRed);
    sun.Owner().SetEuler({0, 60, 0});
    Light& lamp = AddLight(LightType::Point, Color::kGreen, {-0.5f, 0, 4.5f});
    lamp.SetRange(1);
    Light& spot = AddLight(LightType::Spot, Color::kBlue, {0.5f, 0, 4});
    spot.SetRange(100);
    EXPECT_THAT(Draw(-0.5f, 0), LooksLike({0.5f, 0.56f, 0}));
    EXPECT_THAT(At(0.5f, 0), LooksLike({0.5f, 0, 1}));
    EXPECT_THAT(At(0.5f, 0.4f), LooksLike({0.5f, 0, 0}));

    sun.SetCullingMask(MaskOf(9));
    lamp.SetCullingMask(MaskOf(9));
    settings.ambientLight = {0, 0, 0.5f};
    EXPECT_THAT(Draw(-0.5f, 0), LooksLike({0, 0, 0.45f}));
}

TEST_F(LightingTest, TheMainLightCastsShadowsAlsoFromOutsideTheView) {
    Light& sun = AddLight(LightType::Directional, Color::kWhite);
    sun.Owner().SetEuler({0, 45, 0});
    MeshRenderer& caster = AddShape(Primitive::Cube, Material::Default(), {-3, 0, 2}, 0.5f);
    const Color lit{0.707f, 0.707f, 0.707f};
    for (ShadowType type : {ShadowType::Hard, ShadowType::Soft}) {
        sun.SetShadows(type);
        EXPECT_THAT(Draw(), LooksLike(Color::kBlack));
        EXPECT_THAT(At(0, 0.5f), LooksLike(lit));
    }
    EXPECT_TRUE(caster.IsVisible());

    caster.SetCastShadows(false);
    EXPECT_THAT(Draw(), LooksLike(lit));
    caster.SetCastShadows(true);
    wall->SetReceiveShadows(false);
    EXPECT_THAT(Draw(), LooksLike(lit));
    EXPECT_EQ(Graphics::Statistics().shadowDrawCalls, 0);
    wall->SetReceiveShadows(true);
    Quality::SetLevel(0);
    EXPECT_THAT(Draw(), LooksLike(lit));
}

TEST_F(LightingTest, FogFollowsItsMode) {
    settings.fog = true;
    settings.fogColor = Color::kBlue;
    settings.fogStartDistance = 4;
    settings.fogEndDistance = 8;
    settings.fogDensity = 0.1f;
    for (const auto& [mode, fog] : {std::pair{1, 0.25f}, {2, 0.393f}, {3, 0.221f}, {7, 0.0f}}) {
        settings.fogMode = static_cast<FogMode>(mode);
        EXPECT_THAT(Draw(), LooksLike({0, 0, fog})) << mode;
    }
}

TEST_F(LightingTest, ALightMapReplacesTheMainLight) {
    AddLight(LightType::Directional, Color::kRed);
    settings.lightmaps = {Texture2D::Solid({0, 0.25f, 0.5f})};
    wall->SetLightmap(0);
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
    EXPECT_THAT(At(0.43f, 0), LooksLike(Color::kMagenta));
    Levels::LoadNow("Bare");
    EXPECT_FALSE(settings.skybox);
    EXPECT_FALSE(settings.fog);
}

} // namespace
} // namespace Vesk::Testing
