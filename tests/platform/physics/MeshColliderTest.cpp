/*
 * Tests colliders made from triangle meshes: where rays meet them, how they follow the object's
 * pose and drawn mesh, and how a falling hull settles on them. Hills with a known height function
 * serve as ground, so expected points come from OnHills. The small shard provides a second mesh
 * whose faces are easy to work out by hand.
 */
#include "platform/physics/colliders/MeshCollider.h"

#include "platform/physics/ContactListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Declare.h"
#include "support/AllocationCounter.h"
#include "support/AppTest.h"
#include "support/Hills.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using MeshColliderTest = AppTest;

class TouchCounter : public Component, public ContactListener {
public:
    void OnCollisionStay(Collider&) override { ++steps; }

    int steps = 0;
};

VESK_COMPONENT(TouchCounter, Component);

std::optional<RayHit> GroundAt(float x, float z) {
    return Physics::Raycast({{x, 3000, z}, Math::kDown}, 9999, MaskOf(HLayerMask::Ground));
}

// An object that draws the corner cut from a cube of side 1.
SceneObject& PlaceShard(Vector3 position) {
    auto mesh = std::make_shared<Mesh>();
    mesh->EditPositions() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Each face is wound to face outward, which matters because rays find front faces only.
    mesh->EditIndices() = {0, 2, 1, 0, 3, 2, 0, 1, 3, 1, 2, 3};
    SceneObject& shard = PlaceObject("Shard", position);
    shard.Add<MeshRenderer>().SetMesh(mesh);
    return shard;
}

TEST_F(MeshColliderTest, RaysFindFrontFacesUnderAnyPoseAndSlipThroughNoSeam) {
    SceneObject& hills = PlaceHills(16).Owner();
    for (float x = -7; x <= 7; x += 1) {
        EXPECT_THAT(GroundAt(x, 3).value().point, Near(OnHills(x, 3), 1e-4f));
        // Points with equal x and z run along the squares' diagonals, where a ray could slip
        // between two triangles.
        EXPECT_TRUE(GroundAt(x + 0.5f, x + 0.5f));
    }
    EXPECT_FALSE(GroundAt(8.1f, 0));
    // From below there are only back faces, so the ray goes through.
    EXPECT_FALSE(Physics::Raycast({{0, -9, 0}, Math::kUp}));

    hills.SetPosition({100, 5, 0});
    hills.SetEuler({0, 90, 0});
    // A negative scale mirrors the mesh and turns its winding round, and a zero one flattens it.
    // In both cases the top must still be hit, with its normal pointing up.
    for (const Vector3 scale : {Vector3(-2, 3, 1), Vector3(1, 0, 1)}) {
        hills.SetLocalScale(scale);
        const Vector3 point = hills.PointToWorld(OnHills(4, -2));
        EXPECT_THAT(GroundAt(point.x, point.z).value().point, Near(point));
        EXPECT_GT(GroundAt(point.x, point.z).value().normal.y, 0.5f);
    }
}

TEST_F(MeshColliderTest, CollidersTakeTheMeshDrawnOnTheirObject) {
    const BoxCollider& box = PlaceShard({5, 0, 0}).Add<BoxCollider>();
    EXPECT_EQ(box.WorldBounds(), Bounds::FromMinMax({5, 0, 0}, {6, 1, 1}));

    PlaceShard({0, 0, 0}).Add<MeshCollider>();
    const auto hit = Physics::Raycast({{0.25f, 9, 0.25f}, Math::kDown});
    // The slanted face is the plane x + y + z = 1, so above (0.25, 0.25) it lies at height 0.5.
    EXPECT_THAT(hit.value().point, Near({0.25f, 0.5f, 0.25f}));
}

TEST_F(MeshColliderTest, ADamagedMeshIsNotThere) {
    MeshCollider& hills = PlaceHills(2);
    // Clones, so that each damaged mesh has a single defect: an index past the vertices in one, a
    // height that is not a number in the other. An empty mesh and a null one must be missed as
    // well.
    const auto stray = hills.GetMesh()->Clone();
    stray->EditIndices()[1] = 0xFFFFFFFF;
    const auto unsound = hills.GetMesh()->Clone();
    unsound->EditPositions()[0].y = NAN;
    for (const auto& mesh : {stray, unsound, std::make_shared<Mesh>(), std::shared_ptr<Mesh>()}) {
        hills.SetMesh(mesh);
        EXPECT_FALSE(GroundAt(0.3f, 0.2f));
    }
}

TEST_F(MeshColliderTest, AHullComesToRestOnAMeshAndSteadyStepsAllocateNothing) {
    PlaceHills(16);
    SceneObject& shard = PlaceShard({0, 2, 0});
    shard.Add<MeshCollider>();
    const RigidBody& body = shard.Add<RigidBody>();
    const TouchCounter& touches = shard.Add<TouchCounter>();
    StepSeconds(5);
    const Vector3 middle = body.CenterOfMass();
    // The centre of this solid lies a quarter of its height above the face it rests on: 0.25 on a
    // square-cut face, 0.144 on the slanted one. The tolerance accepts either.
    EXPECT_NEAR(middle.y - OnHills(middle.x, middle.z).y, 0.22f, 0.1f);
    EXPECT_THAT(body.Velocity(), Near(Math::kZero, 0.05f));
    EXPECT_GT(touches.steps, 150);

    // Counting starts only after five seconds of contact, when buffers have had time to grow to
    // their working size.
    const AllocationCounter allocations;
    Physics::Step();
    GroundAt(1, 1);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace Vesk::Testing
