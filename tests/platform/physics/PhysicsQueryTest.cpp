/*
 * Checks raycasts and sphere overlaps against boxes, balls and capsules whose surfaces are known
 * exactly. No test steps the simulation, so each query has to see changes to transforms, sizes,
 * layers and enabled states that were made just before it. Most checks go through HitBy, which
 * reduces a hit to its collider, or null for a miss.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "support/AppTest.h"
#include "support/Colliders.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using PhysicsQueryTest = AppTest;

const Ray kAlongZ({0, 0, -10}, Math::kForward);

Collider* HitBy(const Ray& ray, float distance = Physics::kUnlimited,
                LayerMask mask = Physics::kDefaultMask) {
    const auto hit = Physics::Raycast(ray, distance, mask);
    return hit ? hit->collider.Get() : nullptr;
}

TEST_F(PhysicsQueryTest, RaysSeeEveryChangeAtOnce) {
    SceneObject& parent = SceneObject::Create("Parent");
    BoxCollider& box = PlaceBox("Box", {5, 0, 0}, Math::kOne);
    box.Owner().SetParent(&parent);
    EXPECT_EQ(HitBy(kAlongZ), nullptr);

    // The box sits at x = 5 under its parent, so this brings it to the origin, onto the ray.
    parent.SetPosition({-5, 0, 0});
    EXPECT_EQ(HitBy(kAlongZ), &box);
    // Moves the box up to between 1.5 and 2.5, off the ray. The height of 5 set next stretches it
    // from -0.5 to 4.5 and onto the ray again, now as a trigger, which rays also meet.
    box.SetCenter({0, 2, 0});
    EXPECT_EQ(HitBy(kAlongZ), nullptr);
    box.SetSize({1, 5, 1});
    box.SetTrigger(true);
    EXPECT_EQ(HitBy(kAlongZ), &box);

    box.Owner().SetLayer(HLayerMask::IgnoreRaycast);
    EXPECT_EQ(HitBy(kAlongZ), nullptr);
    // The layer is left out of the default mask but not ignored outright: a mask naming it still
    // finds the box.
    EXPECT_EQ(HitBy(kAlongZ, 100, kAllLayers), &box);
    box.SetEnabled(false);
    EXPECT_EQ(HitBy(kAlongZ, 100, kAllLayers), nullptr);
    box.SetEnabled(true);
    parent.DestroyNow();
    // Destroying the parent takes the box with it, so its reference must not be used from here on.
    EXPECT_EQ(HitBy(kAlongZ, 100, kAllLayers), nullptr);
}

TEST_F(PhysicsQueryTest, RaysMeetEachShapeOnItsSurface) {
    SceneObject& box = PlaceBox("Box", {0, 0, 0}, {2, 2, 4}).Owner();
    // The turn swaps the sides, giving 2 either way along x and 1 along z. The first ray, at x =
    // 1.5, would miss the box unturned.
    box.SetEuler({0, 90, 0});
    SceneObject& ball = PlaceObject("Ball", {10, 0, 0});
    ball.Add<SphereCollider>().SetRadius(1);
    // A ball stays round and takes the largest scale by size, ignoring its sign: radius 2, so its
    // left side is at x = 8.
    ball.SetLocalScale({1, -2, 1});
    PlaceObject("Capsule", {20, 0, 0}).Add<CapsuleCollider>();

    const struct {
        Ray ray;
        Vector3 point;
        Vector3 normal;
    } cases[] = {
        {{{1.5f, 0, -10}, Math::kForward}, {1.5f, 0, -1}, Math::kBack},
        {{{0, 3000, 0}, Math::kDown}, {0, 1, 0}, Math::kUp},
        {{{0, 0, 0}, Math::kRight}, {8, 0, 0}, Math::kLeft}, // leaves the box unseen
        {{{20, 0.4f, 5}, Math::kBack}, {20, 0.4f, 0.5f}, Math::kForward},
        {{{20.3f, -5, 0}, Math::kUp}, {20.3f, -0.9f, 0}, {0.6f, -0.8f, 0}},
    };
    for (const auto& each : cases) {
        const auto hit = Physics::Raycast(each.ray);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, Near(each.point));
        EXPECT_THAT(hit->normal, Near(each.normal));
        EXPECT_NEAR(hit->distance, Math::Distance(each.ray.origin, each.point), 1e-3f);
    }
    // The box's face is 9 away from the ray's origin, so 8.99 falls just short.
    EXPECT_EQ(HitBy(kAlongZ, 8.99f), nullptr);
    EXPECT_EQ(HitBy({{0, 0, -1}, Math::kForward}, 0), nullptr);
}

TEST_F(PhysicsQueryTest, FlatInterfaceBoxesAreHitToThePixel) {
    constexpr float kPixel = 2.0f / 720;
    SceneObject& root = SceneObject::Create("Root");
    root.SetLocalScale(Vector3(kPixel));
    std::vector<BoxCollider*> row;
    for (int index = 0; index < 2000; ++index) {
        SceneObject& cell = SceneObject::Create("Cell", &root);
        // Cells are 10 pixels apart and 9 wide, so each reaches 4.5 from its middle: 4.4 hits, and
        // 4.6 falls into the gap of one pixel.
        cell.SetLocalPosition({index * 10.0f, 0, 0});
        row.push_back(&cell.Add<BoxCollider>());
        // Every second cell has no depth at all and must be hit all the same.
        row.back()->SetSize({9, 9, index % 2});
    }
    const auto hitAt = [&](float x) { return HitBy({{x * kPixel, 0, -10}, Math::kForward}); };
    for (const int index : {0, 1, 1000, 1999}) {
        EXPECT_EQ(hitAt(index * 10.0f + 4.4f), row[index]);
        EXPECT_EQ(hitAt(index * 10.0f + 4.6f), nullptr);
    }
    // Shifting the root by 70 pixels brings cell 7 under x = 0. With no size on any axis it can no
    // longer be hit, unlike a merely flat cell.
    root.SetPosition({-70 * kPixel, 0, 0});
    EXPECT_EQ(hitAt(0), row[7]);
    row[7]->SetSize(Math::kZero);
    EXPECT_EQ(hitAt(0), nullptr);
}

TEST_F(PhysicsQueryTest, ListsHoldEverythingMet) {
    Collider& far = PlaceBox("Far", {0, 0, 5}, Math::kOne, HLayerMask::Wall);
    Collider& near = PlaceBox("Near", {0, 0, 0}, Math::kOne);
    // Starts with three stale entries, which the query has to replace, not add to.
    std::vector<RayHit> hits(3);
    Physics::RaycastAll(kAlongZ, 100, kAllLayers, hits);
    ASSERT_EQ(hits.size(), 2u);
    // Hits come sorted by distance, although the far box was made first.
    EXPECT_EQ(hits[0].collider.Get(), &near);
    EXPECT_EQ(hits[1].collider.Get(), &far);

    std::vector<Collider*> found;
    // The far box begins at z = 4.5, so a radius of 4.6 just reaches it.
    Physics::OverlapSphere({0, 0, 0}, 4.6f, kAllLayers, found);
    EXPECT_THAT(found, testing::ElementsAre(&far, &near));
    Physics::OverlapSphere({0, 0, 0}, 4.6f, MaskOf(HLayerMask::Wall), found);
    EXPECT_THAT(found, testing::ElementsAre(&far));
    // Within the box around the sphere, but not within the sphere.
    Physics::OverlapSphere({1.5f, 1.5f, 0}, 1.3f, kAllLayers, found);
    // The box's nearest edge is at (0.5, 0.5), about 1.41 from the centre and so outside the
    // radius of 1.3.
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST_F(PhysicsQueryTest, UnsoundNumbersMeetNothing) {
    BoxCollider& box = PlaceBox("Box", {0, 0, 0}, Math::kOne);
    // The last value is finite, but its square overflows a float.
    for (const float bad : {NAN, INFINITY, -INFINITY, 3e38f}) {
        std::vector<Collider*> found;
        Physics::OverlapSphere(Vector3(bad), 1, kAllLayers, found);
        EXPECT_THAT(found, testing::IsEmpty());
        EXPECT_EQ(HitBy({Vector3(bad), Math::kForward}), nullptr);
        EXPECT_EQ(HitBy({kAlongZ.origin, {0, bad, 0}}), nullptr);

        box.SetSize({1, bad, 1});
        EXPECT_EQ(HitBy(kAlongZ), nullptr);
        EXPECT_EQ(box.WorldBounds(), Bounds{});
        box.SetSize(Math::kOne);
        // A bad size must leave no trace: once a sound one is set, the box is found again.
        EXPECT_EQ(HitBy(kAlongZ), &box);
    }
    EXPECT_EQ(HitBy(kAlongZ, NAN), nullptr);
    box.Owner().SetLocalScale(Math::kZero);
    EXPECT_EQ(HitBy(kAlongZ), nullptr);
}

} // namespace
} // namespace Vesk::Testing
