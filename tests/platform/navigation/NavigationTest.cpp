/*
 * Drives the navigation mesh from outside: places floors, walls and ramps, bakes, asks for paths
 * and compares the points with distances worked out by hand. Requests are answered in a later
 * frame, so the fixture's Find queues one, steps the app and hands back the finished path. Levels
 * bake as they load, while scenes built by hand have to call Bake after their colliders are
 * placed. LengthOf doubles as a check that a path exists and crosses no wall.
 */
#include "platform/navigation/Navigation.h"

#include "platform/assets/levels/Levels.h"
#include "platform/base/Error.h"
#include "platform/navigation/PathSteps.h"
#include "platform/navigation/mesh/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "support/AppTest.h"
#include "support/Colliders.h"
#include "support/Hills.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kOpenTag = 1;
constexpr int kClosedTag = 31;
// Every bit but bit 31, so ground tagged closed is out of bounds while untagged ground and tag 1
// stay open.
constexpr TagMask kOpenOnly = ~(TagMask{1} << kClosedTag);

class NavigationTest : public AppTest {
protected:
    // The callback writes to a local by reference, so the step has to come before the return. The
    // ends are snapped first because the funnel pulls the path taut between them. A request that
    // is not answered in that one step would come back as an empty path without an error.
    PathRequest Find(PathRequest request) {
        PathRequest answer;
        Navigation::Request(std::move(request), [&](PathRequest& path) {
            SnapEndsStep().Apply(path, PathForm::kStrictPoints);
            FunnelStep().Apply(path, PathForm::kStrictPoints);
            answer = path;
        });
        Step();
        return answer;
    }

    PathRequest Find(Vector3 start, Vector3 end) { return Find({start, end, kOpenOnly}); }

    // Spans fromX to toX along x, 0.2 thick, and stands on y = 0 since its centre is at half its
    // height of 3. For example, -32 to 9 gives a width of 41 centred on x = -11.5.
    static BoxCollider& PlaceWall(float fromX, float toX, float z = 0) {
        return PlaceBox("Wall", {(fromX + toX) / 2, 1.5f, z}, {toX - fromX, 3, 0.2f},
                        HLayerMask::Wall);
    }

    static bool AreConnected(Vector3 first, Vector3 second) {
        return Navigation::AreConnected(Navigation::NearestNode(first).value(),
                                        Navigation::NearestNode(second).value());
    }

    // Also checks that the path is there, and passes no wall.
    static float LengthOf(const PathRequest& path) {
        EXPECT_EQ(path.error, "");
        float length = 0;
        for (std::size_t index = 1; index < path.points.size(); ++index) {
            const Vector3 from = path.points[index - 1];
            const Vector3 leg = path.points[index] - from;
            // Cast one unit above the path, where walls 3 high stand in the way and flat ground
            // does not. The length limit keeps walls beyond the leg from counting.
            EXPECT_FALSE(Physics::Raycast({from + Math::kUp, leg}, Math::Length(leg),
                                          MaskOf(HLayerMask::Wall)));
            length += Math::Length(leg);
        }
        return length;
    }
};

TEST_F(NavigationTest, ALoadedLevelIsBakedAndAnswersInALaterFrame) {
    files.Write("Levels/Field.json", R"({"objects": [{"name": "Ground", "layer": "Ground",
        "components": {"BoxCollider": {"size": [20, 2, 20]}}}]})");
    files.Write("Levels/Void.json", R"({"objects": []})");
    Start();
    Levels::LoadNow("Field");
    std::vector<int> answers;
    // The first callback queues another request and then throws. The second must still be answered
    // in the same step, and the nested one must wait for a later step, which is why 3 is absent
    // below.
    Navigation::Request({}, [&](PathRequest&) {
        answers.push_back(1);
        Navigation::Request({}, [&](PathRequest&) { answers.push_back(3); });
        throw Error("spilt");
    });
    Navigation::Request({}, [&](PathRequest&) { answers.push_back(2); });
    EXPECT_THAT(answers, ElementsAre());
    Step();
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_TRUE(TakeError("spilt"));
    // The ground box is 2 high and centred on the origin, so its top is y = 1. One end starts
    // below it and one above, and both are snapped there.
    EXPECT_THAT(Find({3, 0, 3}, {3, 5, 3}).points, ElementsAre(Near({3, 1, 3}), Near({3, 1, 3})));
    EXPECT_TRUE(Find({.graphMask = 2}).HasFailed());

    Levels::LoadNow("Void");
    EXPECT_THAT(Find({0, 0, 0}, {1, 0, 0}).error, HasSubstr("no navigation mesh"));
    EXPECT_FALSE(Navigation::NearestNode({0, 0, 0}));
}

TEST_F(NavigationTest, OpenGroundIsCrossedStraightAndIsNeverFarFromANode) {
    PlaceFloor({0, 2, 0}, 64);
    Navigation::Bake();
    // Whole numbers send many of these lines along the edges and through the corners of tiles.
    for (float x = -28; x <= 28; x += 4) {
        for (float z = -28; z <= 28; z += 7) {
            const Vector3 end(x, 2, z);
            // Exactly two points means no stray bend. The start's z of -8 is not a multiple of 7,
            // so start and end never coincide.
            EXPECT_THAT(Find({4, 2, -8}, end).points, ElementsAre(Near({4, 2, -8}), Near(end)));
            const Vector3 node = Navigation::NearestNode(end)->WorldPosition();
            EXPECT_LT(Math::Distance(node, end), 3);
            EXPECT_FLOAT_EQ(node.y, 2);
        }
    }
    // The floor ends at x = 32, so a goal at 60 is pulled back to the last walkable ground, about
    // 0.75 inside the edge.
    EXPECT_THAT(Find({0, 2, 0}, {60, 2, 0}).points.back(), Near({31.25f, 2, 0}, 0.3f));
}

TEST_F(NavigationTest, PathsOverHillsLieOnTheGroundAndRepeatExactly) {
    PlaceHills(60);
    PlaceBox("House", {0, 0, 0}, {9, 12, 7}, HLayerMask::Wall).Owner().SetEuler({0, 30, 0});
    Navigation::Bake();
    // This line passes the house at about z = 17, well clear of it, so it stays straight even over
    // hills. The next one runs close by the origin and has to bend.
    EXPECT_EQ(Find(OnHills(-25, 12), OnHills(24, 21)).points.size(), 2u);

    const PathRequest path = Find(OnHills(-22, -19), OnHills(23, 20));
    EXPECT_THAT(path.points.size(), testing::AllOf(testing::Gt(2u), testing::Lt(7u)));
    for (const Vector3& point : path.points) {
        EXPECT_THAT(point, Near(OnHills(point.x, point.z), 0.03f));
    }
    Navigation::Bake();
    // Compared without tolerance: a second bake of the same scene must give the same mesh and the
    // same choice among equal routes.
    EXPECT_EQ(Find(path.start, path.end).points, path.points);
}

TEST_F(NavigationTest, APathBendsOnlyRoundTheWall) {
    PlaceFloor({0, 0, 0}, 64);
    PlaceWall(-32, 9);
    Navigation::Bake();
    for (float x = -25; x < 5; x += 3.3f) {
        const Vector3 start(x, 0, -21);
        const Vector3 end(-10 - x / 2, 0, 14);
        const PathRequest path = Find(start, end);
        // The wall reaches the floor's west edge, so the way round is its east end at x = 9, plus
        // 0.7 of clearance. For x = -25 the two legs are about 40.6 and 15.7, so the path should
        // measure about 56.3.
        const Vector3 corner(9.7f, 0, 0);
        EXPECT_NEAR(LengthOf(path), Math::Distance(start, corner) + Math::Distance(corner, end), 1);
        // Drops the start and the goal and looks at the bends alone. The count relies on the path
        // having both ends.
        for (const Vector3& bend : std::span(path.points).subspan(1, path.points.size() - 2)) {
            EXPECT_THAT(bend, Near(corner, 1.5f)) << x;
            EXPECT_NEAR(bend.y, 0, 1e-3f);
        }
    }
}

TEST_F(NavigationTest, AGateIsPassedUntilItsBoxIsTaggedClosed) {
    PlaceFloor({0, 0, 0}, 48);
    PlaceWall(-24, -1.5f);
    PlaceWall(1.5f, 15);
    BoxCollider& gate = PlaceWall(-1.5f, 1.5f);
    BoxCollider& sideGate = PlaceWall(15, 24);
    // Leaving the gate out before the bake keeps the ground beneath it walkable. It is disabled
    // afterwards so that the rays in LengthOf do not meet it, yet its bounds still serve to tag
    // the ground.
    Navigation::LeaveOut(gate);
    Navigation::Bake();
    gate.SetEnabled(false);
    const Vector3 south(0, 0, -5);
    const Vector3 north(0, 0, 5);
    EXPECT_NEAR(LengthOf(Find(south, north)), 10, 0.01f);

    const std::size_t tilesBuilt = Navigation::CurrentMesh()->TilesBuilt();
    Navigation::TagBox(gate.WorldBounds(), kClosedTag);
    EXPECT_TRUE(Find(south, north).HasFailed());
    // Tagging may rebuild only the few tiles the box touches, not the whole mesh.
    EXPECT_LE(Navigation::CurrentMesh()->TilesBuilt() - tilesBuilt, 4u);
    // Tagged ground remains in the mesh and is refused only by the request's mask, so a request
    // for all tags walks straight through.
    EXPECT_NEAR(LengthOf(Find({south, north, kAllTags})), 10, 0.01f);
    // The gate's face is at z = -0.1. A goal 0.7 in front of it must be reached exactly, so the
    // tag may not spread that far.
    EXPECT_THAT(Find(south, {0, 0, -0.8f}).points.back(), Near({0, 0, -0.8f}));

    Navigation::LeaveOut(sideGate);
    sideGate.SetEnabled(false);
    // Leaving a box out after the bake opens its ground too. The detour bends near x = 15.7, which
    // gives twice the root of 15.7² + 5², about 33.
    EXPECT_NEAR(LengthOf(Find(south, north)), 33, 1);

    Navigation::TagBox(gate.WorldBounds(), kOpenTag);
    EXPECT_NEAR(LengthOf(Find(south, north)), 10, 0.01f);
    PathRequest wary{south, north};
    // A penalty forbids nothing, but this one outweighs the detour, so the path goes by the side
    // gate.
    wary.tagPenalties[kOpenTag] = 1'000'000;
    EXPECT_GT(LengthOf(Find(wary)), 30);
}

TEST_F(NavigationTest, ARampJoinsTwoFloorsOneAboveTheOther) {
    PlaceFloor({0, 0, 0}, 48);
    PlaceFloor({0, 4, 0}, 12);
    BoxCollider& ramp = PlaceBox("Ramp", {0, 1.95f, 10}, {4, 0.1f, 9}, HLayerMask::Ground);
    // A slope of one in two: the 9 long ramp falls from the upper floor's edge at z = 6, y = 4 to
    // the ground near z = 14.
    ramp.Owner().SetEuler({26.57f, 0, 0});
    Navigation::Bake();
    EXPECT_THAT(Find({-3, 0, 0}, {3, 0, 0}).points, ElementsAre(Near({-3, 0, 0}), Near({3, 0, 0})));

    const PathRequest climb = Find({-3, 0, 0}, {-3, 4, 0});
    // The goal is only 4 units above the start, so a length over 24 shows that the path walks out
    // to the ramp's foot and back instead of rising through the floor.
    ASSERT_GT(LengthOf(climb), 24);
    EXPECT_THAT(climb.points.back(), Near({-3, 4, 0}));
    for (const Vector3& point : climb.points) {
        const auto ground = Physics::Raycast({point + Math::kUp, Math::kDown});
        EXPECT_NEAR(ground.value().distance, 1, 1e-3f);
    }
}

TEST_F(NavigationTest, IslandsAreUnreachableAndSolidsHoldNoGround) {
    PlaceFloor({0, 0, 0}, 30);
    PlaceFloor({25, 0, 0}, 10);
    PlaceBox("House", {0, 3, 8}, {8, 6.2f, 6}, HLayerMask::Wall);
    PlaceObject("Boulder", {0, 0, -8}, HLayerMask::Wall).Add<SphereCollider>().SetRadius(2);
    // A trigger wall across the whole floor must not divide it, which the corner to corner check
    // below confirms.
    PlaceWall(-15, 15).SetTrigger(true);
    Navigation::Bake();
    EXPECT_TRUE(Find({0, 0, 0}, {25, 0, 0}).HasFailed());
    EXPECT_FALSE(AreConnected({0, 0, 0}, {25, 0, 0}));
    EXPECT_TRUE(AreConnected({-14, 0, -14}, {14, 0, 14}));
    // The goal lies inside the house, whose face is at z = 5. The path stops in front of it, so no
    // ground was baked indoors.
    EXPECT_THAT(Find({0, 0, 2}, {0, 0, 7}).points.back(), Near({0, 0, 4.4f}, 0.3f));
    EXPECT_GT(LengthOf(Find({-4, 0, -8}, {4, 0, -8})), 9);
}

TEST_F(NavigationTest, UnsoundNumbersFailCleanly) {
    PlaceFloor({0, 0, 0}, 20);
    PlaceBox("Tower", {5, 0, 5}, {1, 1e6f, 1}, HLayerMask::Wall);
    PlaceBox("Sky", {0, 9e5f, 0}, {2e6f, 1, 2e6f}, HLayerMask::Wall);
    PlaceFloor({0, 0, 0}, NAN);
    PlaceFloor({0, 0, 0}, 0);
    Navigation::Bake();
    // Covers not a number, infinity, a value whose square overflows, and a plain one far outside
    // the mesh.
    for (const float bad : {NAN, INFINITY, -3e38f, 5e5f}) {
        Navigation::TagBox({Vector3(bad), Math::kOne}, kClosedTag);
        EXPECT_TRUE(Find({bad, 0, 0}, {0, 0, 0}).HasFailed());
        EXPECT_TRUE(Find({0, 0, 0}, {0, bad, 0}).HasFailed());
        EXPECT_FALSE(Navigation::NearestNode({0, 0, bad}));
    }
    Navigation::TagBox({}, kClosedTag);
    EXPECT_THROW(Navigation::TagBox({}, 32), Error);
    // The sound floor has survived the odd colliders, and none of the closed boxes above has
    // blocked this line through the origin.
    EXPECT_EQ(Find({-5, 0, 0}, {5, 0, 0}).points.size(), 2u);
}

TEST(PathFormTest, NodesGivePointsButPointsGiveNothingStricter) {
    using namespace PathForm;
    PathRequest path;
    EXPECT_EQ(ConvertPath(path, kAll, kStrictPoints), kStrictPoints);
    EXPECT_EQ(ConvertPath(path, kStrictPoints, kPoints), kPoints);
    EXPECT_EQ(ConvertPath(path, kStrictNodes, kStrictPoints), kStrictPoints);
    // A path of loose points satisfies neither of the two forms asked for, so the answer is kNone,
    // not a partial match.
    EXPECT_EQ(ConvertPath(path, kPoints, kStrictPoints | kNodes), kNone);
}

} // namespace
} // namespace Vesk::Testing
