/*
 * Drives cameras, render targets, materials, shakes and lightmaps and compares the state they
 * leave behind with the expected one. RenderLog hooks into a camera's render and notes the global
 * light at that moment, since the scene's own light is back by the time Step returns.
 */
#include "camera/LuaCamera.h"
#include "camera/controllers/CameraShake.h"
#include "camera/handles/LuaMaterial.h"
#include "camera/handles/LuaRenderTexture.h"
#include "host/lua/LuaCall.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"
#include "resources/ResourcesTest.h"
#include "support/Near.h"
#include "world/scene/Scene.h"

namespace Vesk::Testing {
namespace {

using CameraComponentsTest = ResourcesTest;

// Notes the light in which each render runs.
class RenderLog : public Object, public ICameraRenderListener {
public:
    void BeforeRender(LuaCamera& /*camera*/) override {
        ambients.push_back(RenderSettings::Current().ambientLight);
        // Once true it stays true, so a light seen during a single render is enough to fail the
        // test.
        sawSun = sawSun || !Light::All().empty();
    }
    void AfterRender(LuaCamera& /*camera*/) override { ++finished; }

    std::vector<Color> ambients;
    bool sawSun = false;
    int finished = 0;
};

TEST_F(CameraComponentsTest, ManualCamerasRenderOnceAFrameInTheirOwnLight) {
    options.graphics = true;
    Boot();
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetTag("MainLight");
    sun.Add<Light>();
    Scene::Main().StoreLightInfo();
    RenderSettings::Current().ambientLight = Color::kBlue;
    RunScript("first, second = Game:InitMainCameraI(''), Game:InitMainCameraI('')");

    RenderLog log;
    const auto addManual = [&](Color ambient) -> LuaCamera& {
        LuaCamera& camera = ResManager::CreateCamera();
        camera.SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
        camera.CameraListener = &log;
        camera.SetAmbientColor(ambient);
        camera.SetManualRender(true);
        return camera;
    };
    LuaCamera& red = addManual(Color::kRed);
    LuaCamera& green = addManual(Color::kGreen);
    // Manual mode is on already: the repeat must not add a render, and the object must stay
    // inactive even when it is switched on from outside.
    red.SetManualRender(true);
    red.Owner().SetActive(true);
    EXPECT_FALSE(red.Owner().IsActive());
    Step();
    // One entry for each manual camera, although the script made two main cameras.
    EXPECT_THAT(log.ambients, testing::ElementsAre(Color::kRed, Color::kGreen));
    EXPECT_FALSE(log.sawSun);
    EXPECT_TRUE(sun.IsActive());
    EXPECT_EQ(RenderSettings::Current().ambientLight, Color::kBlue);

    RunScript("first.enabled, second.enabled = false, false");
    green.Owner().DestroyNow();
    Step();
    // Two renders in the first frame and one from red alone in the second make 3. Out of manual
    // mode red no longer reaches the listener in the next frame, so the count stays there.
    EXPECT_EQ(log.finished, 3);
    red.SetManualRender(false);
    Step();
    EXPECT_EQ(log.finished, 3);
    EXPECT_TRUE(red.Owner().IsActive());
}

TEST_F(CameraComponentsTest, ReleasedRenderTargetsAreUsedAgain) {
    Boot();
    // Fills the pool with one texture before the count is taken, so that the loop has something to
    // reuse from its first round.
    ResManager::CreateRenderTarget(64, 32, -1, -1).Destroy();
    const int textures = RenderTexture::LiveCount();
    for (int i = 0; i < 1000; ++i) {
        LuaRenderTexture& handle = ResManager::CreateRenderTarget(64, 32, -1, -1);
        handle.Release();
        handle.Destroy();
    }
    EXPECT_EQ(RenderTexture::LiveCount(), textures);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(CameraComponentsTest, AScriptPutsARenderTargetOnAMaterial) {
    Boot();
    LuaRenderTexture& target = ResManager::CreateRenderTarget(64, 32, -1, -1);
    LuaMaterial& material = Require(ResManager::CreateMaterial("Unlit"));
    // The second SetTexture passes a material where a texture belongs. It must leave the first one
    // in place, which the last check reads back.
    RunScript(R"(function Show(material, target)
        assert(target:GetWidth() == 64 and target:SetWidth(8) == 32 and target:GetFormat() == 0)
        material:SetTexture("_MainTex", target)
        material:SetTexture("_MainTex", material)
    end)");
    LuaCall::Global("Show").Run(material, target);
    EXPECT_EQ(material.GetMaterial()->MainTexture(), target.GetTexture());
}

TEST_F(CameraComponentsTest, AShakeOrderedFromTheEndOfAnotherEndsInPlaceToo) {
    Start();
    SceneObject& object = SceneObject::Create("Shaken");
    object.SetPosition({1, 2, 3});
    CameraShake& shake = object.Add<CameraShake>();
    int ends = 0;
    // The first end orders a new shake while the old one is still finishing; the second only
    // counts, so the chain stops at 2.
    shake.shakeEnd = [&] {
        if (++ends == 1) {
            shake.DoShake(30, -1);
        }
    };
    shake.DoShake();
    Step();
    EXPECT_NE(object.Position(), Vector3(1, 2, 3));
    StepSeconds(0.5f);
    EXPECT_EQ(ends, 2);
    // The second shake must come back to the original place, not to some shaken position where the
    // first one ended.
    EXPECT_THAT(object.Position(), Near({1, 2, 3}));
    EXPECT_TRUE(Math::NearlyEqual(object.Rotation(), Math::kIdentity));
}

TEST_F(CameraComponentsTest, ALightmapSetLeavesALevelThatHadNoneWithNone) {
    files.Write("BuiltIn/Glow.png", Image(2, 2).EncodePng());
    files.Write("BuiltIn/Set.json",
                R"({"components": {"DynamicLightmapSet": {"lightmaps": ["Glow"]}}})");
    Boot();
    SceneObject& set = Require(ResManager::Instantiate("Set"));
    Step();
    EXPECT_EQ(RenderSettings::Current().lightmaps.size(), 1u);
    set.DestroyNow();
    EXPECT_TRUE(RenderSettings::Current().lightmaps.empty());
}

} // namespace
} // namespace Vesk::Testing
