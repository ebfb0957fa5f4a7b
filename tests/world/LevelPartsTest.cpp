/*
 * Checks scene parts by their lasting effect on shared state: a material's shader, the current
 * skybox and the parent of an effect's object.
 */
#include "effects/EffectsTest.h"
#include "effects/instances/ActorEffect.h"
#include "platform/render/lighting/RenderSettings.h"
#include "world/scene/Scene.h"

namespace Vesk::Testing {
namespace {

using LevelParts = EffectsTest;

// An unknown shader name leaves the material on Lit, while leaving the name out selects
// Terrain/Layers.
TEST_F(LevelParts, ALoaderChangesTheShaderOnlyToAKnownOne) {
    const auto paint = Assets::Load<Material>("Paint");
    Spawn(R"({"components": {"ScreenManager": {},
        "ManualLoadShader": {"mat": "Paint", "shader": "Unheard"}}})");
    EXPECT_EQ(paint->GetShader()->Name(), "Lit");
    Spawn(R"({"components": {"ManualLoadShader": {"mat": "Paint"}}})");
    EXPECT_EQ(paint->GetShader()->Name(), "Terrain/Layers");
}

TEST_F(LevelParts, TheSkyIsTheMaterialItselfAndOutlastsAMissingOne) {
    // The valid name must come first, so that the failed lookup has a sky to leave in place.
    RunScript("Scene:SetSkyMaterial('Paint') Scene:SetSkyMaterial('Nowhere')");
    EXPECT_EQ(RenderSettings::Current().skybox, Assets::Load<Material>("Paint"));
}

TEST_F(LevelParts, ASceneEffectMayWaitAndThenGoBackToItsPool) {
    files.Write("BuiltIn/Puff.json", "{}");
    Scene& scene = Scene::Main();
    const int id = scene.NewEffect("Puff", Math::kZero, false);
    const SceneObject& puff = Require(scene.GetEffect(id)).Owner();
    // Noted before playing, because a change of parent is how the test recognises the return to
    // the pool: not yet after 15 steps, but done after 25.
    const SceneObject* root = puff.Parent();
    scene.PlayEffect(id, {1, 2, 3}, false, 0.4f, 0.2f, true);
    Step(15);
    EXPECT_EQ(puff.Parent(), root);
    Step(10);
    EXPECT_NE(puff.Parent(), root);
}

} // namespace
} // namespace Vesk::Testing
