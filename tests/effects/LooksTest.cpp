/*
 * Checks looks laid over a body or the ground: shakes, dissolving, flashes, material swaps,
 * trails, bolts and area marks. The tests start a look, step to a chosen moment and compare a
 * number, shader or shape with what is due then; several also step past the end and check what is
 * left. A frame counts as 0.02 s in the sums below.
 */
#include "effects/EffectsTest.h"
#include "effects/areas/SkillActionAreaMesh.h"
#include "effects/looks/ActorAttackEffect.h"
#include "effects/looks/ActorDissolution.h"
#include "effects/looks/ActorUniqueEffect.h"
#include "effects/looks/RimHighLighting.h"
#include "effects/looks/WSEffect.h"
#include "effects/trails/ActorLightningBolet.h"
#include "effects/trails/ActorWeaponTrailCtr.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/WeaponTrail.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"

#include <set>

namespace Vesk::Testing {
namespace {

using EffectLooks = EffectsTest;

TEST_F(EffectLooks, RepeatedHitsLeaveTheActorWhereItStood) {
    SceneObject& actor = Spawn(R"({"position": [1, 2, 3]})");
    auto& shake = actor.Add<ActorAttackEffect>();
    for (int hit = 0; hit < 3; ++hit) {
        shake.DoShake(enumShakeType::column, 1, 0.5f, 0);
        StepSeconds(0.2f);
        EXPECT_THAT(actor.Position() * Vector3(1, 1, 0), Near({1, 2, 0}));
        EXPECT_LT(actor.Position().z, 2.9f);
    }
    StepSeconds(0.4f);
    // 0.6 s after the last hit its 0.5 s are over. A hit that took the shaken place for its home
    // would leave the actor short of z = 3.
    EXPECT_THAT(actor.Position(), Near({1, 2, 3}));
}

TEST_F(EffectLooks, ADissolutionEndsButAFadeStays) {
    SceneObject& dissolving = SpawnBody();
    SceneObject& fading = SpawnBody();
    ActorDissolution::StartInTree(dissolving, ActorFadeOutType::Dissolution, 2, 0.2f);
    ActorDissolution::StartInTree(fading, ActorFadeOutType::FadeOut, 2, 0.2f);
    StepSeconds(0.4f);
    // A rate of 2 a second from 0.2 s on gives 2 * (0.4 - 0.2) = 0.4, and the fade an alpha of 1 -
    // 0.4 = 0.6. At 0.8 s both have run their full course.
    EXPECT_NEAR(MaterialOf(dissolving)->GetFloat("_Amount"), 0.4f, 0.01f);
    EXPECT_NEAR(MaterialOf(fading)->MainColor().a, 0.6f, 0.01f);
    StepSeconds(0.4f);
    EXPECT_EQ(dissolving.GetInTree<ActorDissolution>(), nullptr);
    EXPECT_NE(fading.GetInTree<ActorDissolution>(), nullptr);
    // A new body still has alpha 1, so the fade has not changed the Paint material that bodies
    // start with.
    EXPECT_EQ(MaterialOf(SpawnBody())->MainColor().a, 1);

    // Cleared and started again in one frame.
    ActorDissolution::ClearInTree(fading);
    ActorDissolution::StartInTree(fading, ActorFadeOutType::Dissolution, 1, 0);
    StepSeconds(0.2f);
    EXPECT_NEAR(MaterialOf(fading)->GetFloat("_Amount"), 0.2f, 0.01f);
}

TEST_F(EffectLooks, AFlashWaitsOutItsDelayAndNeverOutlivesItsComponent) {
    SceneObject& body = SpawnBody();
    auto& flash = body.Add<RimHighLighting>();
    flash.DoHighLightFlicking(Color::kRed, 0.3f, 0.1f, "Unlit", 0.1f);
    // The delay of 0.1 s has passed after 6 frames (0.12 s) but not after 3 (0.06 s).
    Step(3);
    EXPECT_EQ(ShaderOf(body), "Lit");
    Step(3);
    EXPECT_EQ(ShaderOf(body), "RimHighLight2");
    EXPECT_EQ(MaterialOf(body)->GetFloat("_RimPower"), 0.3f);
    // Destroyed in the middle of its flash, the component must restore the old look without
    // another frame.
    flash.DestroyNow();
    EXPECT_EQ(ShaderOf(body), "Lit");
}

TEST_F(EffectLooks, AFlashFindsAnExchangedSkinButNeverOneAddedToABareBody) {
    SceneObject& bare = Spawn("{}");
    auto& none = bare.Add<RimHighLighting>();
    // The skin comes after the component, which therefore does not touch it. Below, a skin was
    // there when the component was added, and its replacement is found.
    Spawn(R"({"components": {"SkinnedMeshRenderer": {"materials": ["Paint"]}}})").SetParent(&bare);
    none.DoHighLightFlicking(Color::kRed, 1, 0, "", 1);
    Step();
    EXPECT_EQ(ShaderOf(bare), "Lit");

    // As an actor changes clothes.
    SceneObject& body = SpawnBody();
    auto& flash = body.Add<RimHighLighting>();
    body.Child(0).DestroyNow();
    Spawn(R"({"components": {"SkinnedMeshRenderer": {"materials": ["Paint"]}}})").SetParent(&body);
    flash.DoHighLightFlicking(Color::kRed, 1, 0, "", 1);
    Step();
    EXPECT_EQ(ShaderOf(body), "RimHighLight2");
}

TEST_F(EffectLooks, AMaterialSwapEndsInTheNormalLook) {
    SceneObject& body =
        Spawn(R"({"components": {"WSEffectControl": {}}, "children": [{"components": {
        "SkinnedMeshRenderer": {}, "WSEffect": {"materials": ["Paint", "Glow"]}}}]})");
    body.Get<WSEffectControl>()->ChangeWSEffectType(WSEffectType::attack, 0.1f);
    EXPECT_EQ(ShaderOf(body), "Effects/Additive");
    StepSeconds(0.14f);
    EXPECT_EQ(ShaderOf(body), "Lit");
}

TEST_F(EffectLooks, ADelayedSwingShowsTheTrailForItsTime) {
    auto& trails = SpawnBody().Add<ActorWeaponTrailCtr>();
    const Ref<SceneObject> first = &Spawn(R"({"components": {"WeaponTrail": {}}})");
    SceneObject& second = first->Instantiate();
    trails.AttachWeaponTrail(first.Get(), "");
    // Attaching the second trail destroys the first, as the last check shows. The unknown bone
    // name does not stop it from being shown.
    trails.AttachWeaponTrail(&second, "NoSuchBone");
    trails.ActiveTrail(0.3f, 0.2f);
    // The checks fall at 0.14, 0.28, 0.42 and 0.56 s; the trail is shown from 0.2 to 0.5 s.
    for (const bool shown : {false, true, true, false}) {
        StepSeconds(0.14f);
        EXPECT_EQ(second.Get<WeaponTrail>()->IsActive(), shown);
    }
    EXPECT_FALSE(first);
}

TEST_F(EffectLooks, BoltsAreReusedAndEndWithTheirTarget) {
    SceneObject& caster = Spawn("{}");
    SceneObject& target = Spawn(R"({"position": [50, 1, 0]})");
    auto& lightning = caster.Add<ActorLightningBolet>();
    // Starts after 0.1 s and lasts 0.1 s, so it is over when the third bolt is ordered at 0.24 s.
    // That one takes over its object, which keeps the child count at 2.
    lightning.DoLightningEffect(&target, 0.1f, 0.1f);
    lightning.DoLightningEffect(&target, 9, 0);
    const auto& emitter = Require(caster.Child(0).Get<ParticleEmitter>());
    Step(2);
    EXPECT_TRUE(emitter.Particles().empty());
    Step(5);
    ASSERT_EQ(emitter.Particles().size(), 50u);
    EXPECT_THAT(emitter.Particles().front().position, Near({0, 1, 0}));
    EXPECT_NEAR(emitter.Particles().back().position.x, 49, 1.6f);
    Step(5);
    lightning.DoLightningEffect(&target, 9, 0);
    EXPECT_EQ(caster.ChildCount(), 2);
    target.DestroyNow();
    Step();
    EXPECT_EQ(caster.GetInTree<ParticleEmitter>(), nullptr);
}

TEST_F(EffectLooks, SectorsAreBuiltInStepsOfFiveDegreesUpToAFullCircle) {
    auto& area = Spawn("{}").Add<SkillActionAreaMesh>();
    area.DrawActionArea(ShapeType::Fan, Math::kZero, 1, 2, 0, 90);
    const Mesh& mesh = *area.Owner().Child(0).Get<MeshRenderer>()->GetMesh();
    // Half of the 90 degrees lies on either side of +z, so the fan reaches 2 * sin 45 = 1.414 each
    // way.
    EXPECT_THAT(mesh.LocalBounds().Max(), Near({std::sqrt(2.0f), 0.25f, 2}));
    EXPECT_THAT(mesh.LocalBounds().Min(), Near({-std::sqrt(2.0f), 0.25f, 0}));
    // Five degrees take 6 vertices: 90 / 5 = 18 steps make 108, 92 is rounded up to 19 steps and
    // 114, and infinity is cut to a full circle of 72 steps and 432.
    for (const auto& [opening, vertices] :
         {std::pair{90.0f, 108}, {92.0f, 114}, {0.0f, 0}, {Math::kInfinity, 432}, {NAN, 0}}) {
        area.DrawActionArea(ShapeType::Fan, Math::kZero, 1, 2, 0, opening);
        EXPECT_EQ(mesh.VertexCount(), vertices) << opening;
    }
}

TEST_F(EffectLooks, EachMarkFillsAndEndsInItsOwnTime) {
    auto& area = Spawn("{}").Add<SkillActionAreaMesh>();
    auto& other = Spawn("{}").Add<SkillActionAreaMesh>();
    area.DrawActionArea(ShapeType::Circle, Math::kZero, 0.1f, 2, 0, 0);
    area.DrawActionArea(ShapeType::Rect, Math::kZero, 0.4f, 2, 3, 0);
    other.DrawActionArea(ShapeType::Rect, Math::kZero, 2, 2, 3, 0);
    const Mesh& mesh = *area.Owner().Child(0).Get<MeshRenderer>()->GetMesh();
    StepSeconds(0.2f);
    EXPECT_EQ(mesh.VertexCount(), 4);
    // 0.2 s of 0.4 s is 0.5. The other mark, at 0.2 s of 2 s, would give 0.1 if the two shared a
    // material.
    EXPECT_NEAR(area.GetMaterial()->GetFloat("_UVScale"), 0.5f, 0.01f);
    StepSeconds(0.24f);
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(EffectLooks, OutlinesAreClosedAndEndWithTheirTime) {
    for (const auto& [shape, points] : {std::pair{"Circle", 34u}, {"Fan", 9u}, {"Rect", 6u}}) {
        const Ref<SceneObject> outline = &Spawn(fmt::format(
            R"({{"components": {{"LineRenderer": {{}}, "SkillActionArea":
                {{"shape": "{}", "fRadius": 2, "fAngle": 4, "fExistTime": 0.03}}}}}})",
            shape));
        // One frame, 0.02 s, is inside the 0.03 s; the second, at 0.04 s, is past them.
        Step();
        const std::vector<Vector3>& line = outline->Get<LineRenderer>()->Points();
        ASSERT_EQ(line.size(), points) << shape;
        EXPECT_EQ(line.front(), line.back());
        Step();
        EXPECT_FALSE(outline);
    }
}

TEST_F(EffectLooks, AThousandPlaysLeaveNothingBehind) {
    SceneObject& body = SpawnBody();
    body.GetInTree<SkinnedMeshRenderer>()->SetMesh(PrimitiveMesh(Primitive::Quad));
    // Weak, so that the list itself does not keep any asset alive.
    std::vector<std::weak_ptr<Asset>> made;
    const auto play = [&] {
        body.GetOrAdd<RimHighLighting>().DoHighLightFlicking(Color::kRed, 0.03f, 0, "", 1);
        body.GetOrAdd<ActorUniqueEffect>().DoUniqueEffectByTime(0.01f, 1, 0.03f, Color::kRed, {});
        body.GetOrAdd<ActorLightningBolet>().DoLightningEffect(&body, 0.03f, 0);
        body.GetOrAdd<SkillActionAreaMesh>().DrawActionArea(ShapeType::Rect, {}, 0.03f, 1, 1, 0);
        ActorDissolution::StartInTree(body, ActorFadeOutType::Dissolution, 100, 0);
        Step();
        for (const MeshRenderer* renderer : SceneGraph::FindAll<MeshRenderer>()) {
            made.insert(made.end(), {renderer->GetMesh(), renderer->SharedMaterial()});
        }
        made.push_back(MaterialOf(body));
        Step(2);
    };
    // One round before the count, so that what is made once and kept for reuse is already
    // included.
    play();
    const std::size_t objects = Object::LiveCount();
    for (int round = 0; round < 1000; ++round) {
        play();
    }
    EXPECT_EQ(Object::LiveCount(), objects);
    std::set<std::shared_ptr<Asset>> left;
    for (const std::weak_ptr<Asset>& asset : made) {
        if (!asset.expired()) {
            left.insert(asset.lock());
        }
    }
    EXPECT_EQ(left.size(), 3u) << "the mark's mesh and material, and the flash's material";
}

} // namespace
} // namespace Vesk::Testing
