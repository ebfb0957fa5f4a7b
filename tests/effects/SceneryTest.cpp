/*
 * Builds small scenes from JSON text, runs frames over them and checks what the effect components
 * leave behind: blob shadows batched into a mesh, shaders swapped when a roof blocks the view,
 * swinging grass, moving textures and merged meshes. Tests fill the scene first, let Step or
 * StepSeconds drive the components, and then read back quads, meshes and materials. The fixture
 * holds the scene parts that several tests share. Many expected numbers follow from the sizes and
 * positions in the JSON, so a change to a helper shifts the results of the tests that call it.
 */
#include "effects/EffectsTest.h"
#include "effects/combining/CombineSkinnedMesher.h"
#include "effects/materials/GrassForce.h"
#include "effects/occlusion/ThirdPersonView.h"
#include "effects/shadows/FS_ShadowManagerMesh.h"
#include "platform/base/Clock.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/textures/Texture2D.h"
#include "support/AllocationCounter.h"
#include "support/Colliders.h"

namespace Vesk::Testing {
namespace {

class EffectScenery : public EffectsTest {
protected:
    // The camera hangs at height 10, so a roof at height 4 comes between it and a body near the
    // origin.
    static ThirdPersonView& WatchFromAbove() {
        Spawn(R"({"tag": "MainCamera", "position": [0, 10, 0], "components": {"Camera": {}}})");
        return SpawnBody().Add<ThirdPersonView>();
    }

    // The two boxes share a centre, one wide and flat, the other narrow and tall. A vertical ray
    // through the middle therefore meets the same object twice, which
    // ARoofThatIsHitTwiceIsRestored depends on.
    static SceneObject& SpawnRoof() {
        return Spawn(R"({"layer": "Roof", "position": [0, 4, 0], "components": {
            "MeshRenderer": {"materials": ["Paint"]},
            "BoxCollider": [{"size": [2, 1, 2]}, {"size": [1, 2, 1]}]}})");
    }

    static FS_ShadowSimple& SpawnShadow() {
        return *Spawn(R"({"components": {"FS_ShadowSimple": {"shadowMaterial": "Paint", "size": 0.6,
            "maxProjectionDistance": 50, "shadowHoverHeight": 0.1}}})")
                    .Get<FS_ShadowSimple>();
    }

    // Hangs a skinned quad under the root, bound to a single bone that need not belong to the
    // root. The texture may be null, which gives a skin whose material has no main texture.
    static void AddSkin(SceneObject& root, SceneObject& bone, std::shared_ptr<Texture2D> texture) {
        // The primitive is cloned because the skin weights and bind poses are written into the
        // mesh itself.
        const auto mesh = PrimitiveMesh(Primitive::Quad)->Clone();
        // Full weight on bone 0 for each vertex matches the one bind pose and the one bone set
        // below.
        mesh->EditSkin().assign(mesh->VertexCount(), {.weights = {1, 0, 0, 0}});
        mesh->SetBindPoses(std::array{Math::kIdentityMatrix});
        auto& skin = SceneObject::Create("Skin", &root).Add<SkinnedMeshRenderer>();
        skin.SetMesh(mesh);
        skin.SetBones({&bone});
        skin.SetSharedMaterial(Material::Create("Lit"));
        skin.SharedMaterial()->SetMainTexture(std::move(texture));
    }
};

TEST_F(EffectScenery, ABlobLiesOnTheGroundAndFadesWithHeight) {
    PlaceFloor({0, 0, 0}, 10);
    FS_ShadowSimple& shadow = SpawnShadow();
    Step(2);
    EXPECT_NEAR(shadow.Quad().color.a, 0.962f, 1e-4f);
    // Size 0.6 is the reach from the centre to each side, so the quad is 1.2 wide; its height of
    // 0.1 is the hover height above the floor at 0.
    EXPECT_THAT(shadow.Quad().corners[0], Near({-0.6f, 0.1f, 0.6f}));
    EXPECT_THAT(shadow.Quad().corners[2], Near({0.6f, 0.1f, -0.6f}));

    const auto& batch = *SceneGraph::FindAll<FS_ShadowManagerMesh>().at(0);
    EXPECT_EQ(batch.getNumShadows(), 1);
    // At 49 the blob is already dropped from the batch, although the owner's own height is still
    // under the projection distance of 50.
    shadow.Owner().SetPosition({0, 49, 0});
    Step(2);
    EXPECT_EQ(batch.getNumShadows(), 0);
}

// Straight down on to flat ground, a corner of the quad lies exactly below its corner object.
TEST_F(EffectScenery, ABlobFollowsItsCornersBitForBitAsItsOwnerMovesAndTurns) {
    PlaceFloor({0, 0, 0}, 10);
    FS_ShadowSimple& shadow = SpawnShadow();
    SceneObject& owner = shadow.Owner();
    Step(2);
    SceneObject& caster = Require(owner.FindChild("shadowSimple"));
    // Corners that have been moved elsewhere are followed too, and those after them in the list of
    // the caster's children as well.
    SceneObject& stand = Spawn(R"({"position": [1, 0, 2], "rotation": [0, 90, 0]})");
    // WorldPose leaves the corners where they are for now. The stand does not move afterwards, so
    // c1 and c3 stay put while c0 and c2 travel with the owner.
    Require(caster.FindChild("c3")).SetParent(&stand, Keep::WorldPose);
    Require(caster.FindChild("c1")).SetParent(&stand, Keep::WorldPose);
    for (const float turn : {0.0f, 37.3f, 212.9f}) {
        // The owner shifts and turns at once: a turn of 37.3 puts it at x 0.373 and z about
        // -0.533.
        owner.SetPosition({turn / 100, 0.3f, -turn / 70});
        owner.SetEuler({0, turn, 0});
        Step();
        for (int i = 0; i < 4; ++i) {
            const std::string name = fmt::format("c{}", i);
            // A corner sits under the caster or under the stand, depending on whether it was moved
            // above.
            const SceneObject* corner =
                caster.FindChild(name) != nullptr ? caster.FindChild(name) : stand.FindChild(name);
            const Vector3 above = Require(corner).Position();
            // Equality is exact here, not Near, so even a rounding difference in the projection
            // fails. Height is left out because the quad lies near the ground, not at its corners.
            EXPECT_EQ(shadow.Quad().corners.at(i).x, above.x) << turn << " " << i;
            EXPECT_EQ(shadow.Quad().corners.at(i).z, above.z) << turn << " " << i;
        }
    }
}

TEST_F(EffectScenery, AThousandBlobsAreOneMeshThatIsRebuiltWithoutAllocating) {
    PlaceFloor({0, 0, 0}, 10);
    const SceneObject& first = SpawnShadow().Owner();
    for (int i = 1; i < 1000; ++i) {
        first.Instantiate();
    }
    // The first frames may still grow buffers, so they run before the counter starts.
    Step(4);
    const AllocationCounter allocations;
    // Running this one phase by itself keeps the allocations of the rest of the frame out of the
    // count, which is read before FindAll builds its own list.
    SceneGraph::RunPhase(Hook::AfterFrame);
    EXPECT_EQ(allocations.Count(), 0u);
    const auto renderers = SceneGraph::FindAll<MeshRenderer>();
    // The batch has to own the only MeshRenderer in the scene, with four vertices for each of the
    // 1000 blobs.
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->GetMesh()->VertexCount(), 4000);
}

TEST_F(EffectScenery, AStaticBlobStaysWhereItWasFirstCast) {
    PlaceFloor({0, 0, 0}, 10);
    SceneObject& rock = Spawn(
        R"({"components": {"FS_ShadowSimple": {"shadowMaterial": "Paint", "isStatic": true}}})");
    // The rock moves before the first step, yet the mesh is expected around x 0, so the cast must
    // already have happened while it was spawned.
    rock.SetPosition({3, 0, 0});
    Step(3);
    const Mesh& mesh = *SceneGraph::FindAll<MeshRenderer>().at(0)->GetMesh();
    EXPECT_THAT(mesh.LocalBounds().center, Near({0, 0.2f, 0}));
    EXPECT_EQ(mesh.VertexCount(), 4);
}

TEST_F(EffectScenery, ABlobSpreadsFromItsLampAndIsCulledOutOfSight) {
    PlaceFloor({0, 0, 0}, 10);
    FS_ShadowSimple& shadow = SpawnShadow();
    shadow.lightSource = &Spawn(R"({"position": [0, 3.9, 0]})");
    shadow.useLightSource = true;
    shadow.isPerspectiveProjection = true;
    shadow.doVisibilityCulling = true;
    SceneObject& eye =
        Spawn(R"({"tag": "MainCamera", "position": [0, 1, -9], "components": {"Camera": {}}})");
    Step(2);
    // Cast straight down, this corner would lie at 0.6. The rays fan out from the lamp above and
    // double that to 1.2.
    EXPECT_THAT(shadow.Quad().corners[1], Near({1.2f, 0.1f, 1.2f}));

    const auto& batch = *SceneGraph::FindAll<FS_ShadowManagerMesh>().at(0);
    EXPECT_EQ(batch.getNumShadows(), 1);
    // The eye looks along z at the blob from z -9; half a turn puts the blob behind it, and
    // culling takes it out of the batch.
    eye.SetEuler({0, 180, 0});
    Step(2);
    EXPECT_EQ(batch.getNumShadows(), 0);
}

TEST_F(EffectScenery, ABatchOfTooManyBlobsShowsNone) {
    const FS_ShadowSimple& shadow = SpawnShadow();
    auto& batch = Spawn("{}").Add<FS_ShadowManagerMesh>();
    batch.shadowMaterial = shadow.shadowMaterial;
    // With four vertices a blob, 16249 blobs give 64996. The limit itself is already too many:
    // 16250 blobs leave the mesh empty instead of showing the first ones.
    for (const auto& [blobs, vertices] : {std::pair{16249, 64996}, {16250, 0}}) {
        for (int i = 0; i < blobs; ++i) {
            // One shadow is registered over and over, since the batch counts registrations and
            // does not merge duplicates.
            batch.registerGeometry(shadow);
        }
        batch.recreateStaticGeometry();
        EXPECT_EQ(batch.Owner().Get<MeshRenderer>()->GetMesh()->VertexCount(), vertices);
    }
    EXPECT_TRUE(TakeLog(Log::Level::Error, "Too many shadows. limit is 16250"));
}

TEST_F(EffectScenery, ABlobWithoutAMaterialWarnsOnce) {
    Spawn(R"({"components": {"FS_ShadowSimple": {}}})");
    // The second frame gives a repeated warning the chance to show up.
    Step(2);
    EXPECT_TRUE(TakeWarning("Shadow Material is not set for "));
}

// If the second hit saved the already transparent material as the original, the roof would keep
// its alpha of 0.3 after it left the line of sight.
TEST_F(EffectScenery, ARoofThatIsHitTwiceIsRestored) {
    ThirdPersonView& view = WatchFromAbove();
    SceneObject& roof = SpawnRoof();
    view.OpenObserveState(1, 0.3f, Color::kWhite, "");
    Step(2);
    EXPECT_EQ(ShaderOf(roof), "Transparent/Diffuse");
    EXPECT_EQ(MaterialOf(roof)->MainColor().a, 0.3f);
    // The wide box now spans x 8 to 10, clear of the line between camera and body.
    roof.SetPosition({9, 4, 0});
    Step();
    EXPECT_EQ(ShaderOf(roof), "Lit");
    EXPECT_EQ(MaterialOf(roof)->MainColor().a, 1);
}

TEST_F(EffectScenery, ADiscardedRimTreatmentRestoresTheSkins) {
    ThirdPersonView& view = WatchFromAbove();
    SpawnRoof();
    view.OpenObserveState(2, 2.9f, Color::kRed, "Lit_Block");
    Step();
    EXPECT_EQ(ShaderOf(view.Owner()), "Lit_Block");
    // The power of 2.9 reaches the material as 2: its fraction is cut off, not rounded.
    EXPECT_EQ(MaterialOf(view.Owner())->GetFloat("_BlockRimPower"), 2);

    // An unknown shader must put the body's own material back for both types, not leave the
    // earlier rim shader on.
    for (const int type : {2, 3}) {
        view.OpenObserveState(type, 1, Color::kRed, "NoSuchShader");
        Step();
        EXPECT_EQ(ShaderOf(view.Owner()), "Lit");
    }
    // The refresh acts at once, without a step, and still finds Lit_Block after two requests that
    // named a missing shader.
    view.RefreshOccluderShader();
    EXPECT_EQ(ShaderOf(view.Owner()), "Lit_Block");
}

TEST_F(EffectScenery, GrassSwingsTheWayItWasWalkedIntoAndComesToRestAfterALongFrame) {
    SceneObject& grass = Spawn(R"({"components": {"MeshRenderer": {"materials": ["Blades"]},
        "SphereCollider": {"radius": 2, "isTrigger": true}, "GrassForce": {"fResistance": 10}}})");
    // The walker starts well outside the trigger's radius of 2, so that the move to -1 counts as
    // entering it.
    SceneObject& walker = PlaceBox("Walker", {-9, 0, 0}, Math::kOne).Owner();
    StepSeconds(1);
    walker.SetPosition({-1, 0, 0});
    Step(2);
    walker.SetPosition({1, 0, 0});
    Step(10);
    EXPECT_GT(MaterialOf(grass)->GetVector("_Force").x, 0.5f);
    // The walker has gone on to x 1 by now, but the position still lies on the side it came from.
    EXPECT_EQ(MaterialOf(grass)->GetVector("_position").x, -0.5f);

    // A long frame could make the swing overshoot and grow. The force has to end at exactly zero,
    // so a small remainder fails too.
    Clock::Skip(0.3);
    StepSeconds(1);
    EXPECT_EQ(MaterialOf(grass)->GetVector("_Force"), Vector4(0));
}

TEST_F(EffectScenery, TexturesScrollOnPrivateMaterials) {
    // Offsets after half a second: 3 * 0.5 = 1.5 is not wrapped, while 0.9 + 0.5 * 0.5 = 1.15
    // wraps to 0.15. A slot of 1 or -1 does not exist on a renderer with one material, and the
    // texture stays at 0.
    const std::pair<std::string_view, float> cases[] = {
        {R"("uvAnimation": {"uvAnimationRate": [3, 0]})", 1.5f},
        {R"("uvAnimation": {"materialIndex": 1})", 0},
        {R"("UVAnimation": {"uvDefaultOffset": [0.9, 0], "uvOffsetSpeed": [0.5, 0]})", 0.15f},
        {R"("UVScroller2": {"speedX": -1})", -0.5f},
        {R"("UVScroller2": {"speedX": 1, "targetMaterialSlot": -1})", 0}};
    for (const auto& [scroller, offset] : cases) {
        // Earlier objects stay in the scene and keep scrolling the same named material, so a
        // shared one would spoil the cases that expect 0. Doubled braces are fmt's escape for
        // single ones.
        const SceneObject& water = Spawn(fmt::format(
            R"({{"components": {{"MeshRenderer": {{"materials": ["Glow"]}}, {}}}}})", scroller));
        StepSeconds(0.5f);
        EXPECT_NEAR(MaterialOf(water)->TextureOffset("_MainTex").x, offset, 1e-3f) << scroller;
    }
}

TEST_F(EffectScenery, ATextureTurnsAboutItsCentreForAllWhoShareIt) {
    Spawn(R"({"components": {"MeshRenderer": {"materials": ["Glow"]},
                             "RotateUV": {"mfSpeed": 90}}})");
    const SceneObject& other =
        Spawn(R"({"components": {"MeshRenderer": {"materials": ["Glow"]}}})");
    // Steps to the moment when the clock reads 1, because the angle follows the clock: 90 degrees
    // by then. That takes (1, 0.5) around the centre (0.5, 0.5) to (0.5, 1), read here from an
    // object with no RotateUV of its own.
    StepSeconds(1 - Clock::Time());
    const Matrix4 turn = MaterialOf(other)->GetMatrix("_Rotation");
    EXPECT_THAT(Math::TransformPoint(turn, {1, 0.5f, 0}), Near({0.5f, 1, 0}));
}

TEST_F(EffectScenery, ACombinerMergesInWorldSpaceAndLevelsItsObject) {
    const SceneObject& root = Spawn(R"({"rotation": [0, 90, 0],
        "components": {"CombineMesher": {}, "MeshRenderer": {}},
        "children": [{"position": [0, 0, 2], "components": {"MeshRenderer": {"primitive": "Cube"}}}]})");
    Step();
    // The child's local z of 2, under a quarter turn, is x 2 in the world. The root loses its
    // rotation, since the merged vertices would otherwise be turned a second time.
    EXPECT_THAT(root.Get<MeshRenderer>()->GetMesh()->LocalBounds().center, Near({2, 0, 0}));
    EXPECT_THAT(root.Forward(), Near(Math::kForward));
    EXPECT_FALSE(root.Child(0).IsActive());
}

TEST_F(EffectScenery, StaticMeshesAreMergedWithTheirBoxes) {
    SceneObject& root = Spawn(R"({"position": [9, 0, 0], "components": {"Simple_MeshCombine": {}},
        "children": [{"position": [2, 0, 0], "components": {"BoxCollider": {},
                          "MeshRenderer": {"primitive": "Cube", "materials": ["Paint"]}}},
                     {"components": {"MeshRenderer": {"primitive": "Cube", "materials": ["Paint"]}}}]})");
    root.Send("MeshCombine_Test");
    const auto& merged = Require(root.Get<MeshRenderer>());
    // The cubes reach from -0.5 to 2.5 in the root's own space, hence a centre of 1; the root's
    // position of 9 does not enter the mesh. Sharing one material, they need only one slot.
    EXPECT_THAT(merged.GetMesh()->LocalBounds().center, Near({1, 0, 0}));
    EXPECT_EQ(merged.SharedMaterials().size(), 1u);
    EXPECT_THAT(Require(root.Get<BoxCollider>()).Center(), Near({2, 0.5f, 0}));
    EXPECT_FALSE(root.Child(0).IsActive());
}

TEST_F(EffectScenery, SkinsAreMergedOnlyWhenAllOfThemFit) {
    const auto texture = Texture2D::Solid(Color::kRed);
    SceneObject& root = Spawn(R"({"children": [{"name": "Bone"}]})");
    AddSkin(root, root.Child(0), texture);
    // The first round adds a skin without a texture, the second one whose bone lies outside the
    // root. Either must stop the whole merge, leaving the bone and both skins as the three
    // children.
    for (const bool lacksTexture : {true, false}) {
        AddSkin(root, lacksTexture ? root.Child(0) : SceneObject::Create("Stray"),
                lacksTexture ? nullptr : texture);
        CombineSkinnedMesher::Combine(root);
        Step();
        EXPECT_TRUE(TakeWarning("are not combined"));
        ASSERT_EQ(root.ChildCount(), 3);
        // The misfit goes before the next round, so that each round tests one cause alone.
        root.Child(2).DestroyNow();
    }
    AddSkin(root, root.Child(0), Texture2D::Solid(Color::kBlue));
    CombineSkinnedMesher::Combine(root);
    Step();
    const auto& merged = Require(root.Get<SkinnedMeshRenderer>());
    EXPECT_EQ(root.ChildCount(), 1);
    // Each skin brings its own entry, even though both use the same bone.
    EXPECT_EQ(merged.Bones().size(), 2u);
    // Vertices 0 and 4 are the same corner of two equal quads, so their coordinates differ only if
    // each texture got its own region.
    EXPECT_NE(merged.GetMesh()->Uvs().at(0), merged.GetMesh()->Uvs().at(4));
}

} // namespace
} // namespace Vesk::Testing
