/*
 * Moves an eye along a path of two straight legs, loaded from a level, and checks where it is,
 * where it looks and how fast it goes. CameraPath answers for a distance along the curve, while
 * CameraPathAnimator turns time and speed into that distance and places its target. The tests edit
 * the shape in place, and the path has to follow from the next question on.
 */
#include "platform/tween/paths/CameraPath.h"

#include "platform/scene/SceneGraph.h"
#include "platform/tween/paths/CameraPathAnimator.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace Vesk {
namespace {

using Testing::Near;
using Interpolation = CameraPath::Interpolation;
using Mode = CameraPathAnimator::Mode;

// Ten units east, then ten north.
class CameraPathTest : public Testing::AppTest {
protected:
    CameraPath& LoadPath() {
        files.Write("Levels/Stage.json", R"({"objects": [{"name": "Eye"}, {"name": "Rail",
            "components": {
                "CameraPathAnimator": {"target": "/Eye", "speed": 10, "playOnStart": false},
                "CameraPath": {"shape": {"interpolation": "Linear", "points": [
                    {"position": [0, 0, 0], "forwardHandle": [0, 4, 0]},
                    {"position": [10, 0, 0], "backwardHandle": [0, 4, 0]},
                    {"position": [10, 0, 10]}]}}}}]})");
        options.level = "Stage";
        Start();
        return *SceneGraph::Find("Rail")->Get<CameraPath>();
    }

    // Initialising this member writes the level and starts the app, so it must be declared before
    // the two below, which look things up in that level.
    CameraPath& path = LoadPath();
    CameraPathAnimator& animator = *path.Owner().Get<CameraPathAnimator>();
    SceneObject& eye = *SceneGraph::Find("Eye");
};

TEST_F(CameraPathTest, EachModeGoesItsWay) {
    // At speed 10, 2.4 seconds cover 24 units of a path 20 long. Loop ends 4 past the start;
    // ReverseLoop and PingPong both end at 16, which is {10, 0, 6}, heading back.
    const struct {
        Mode mode;
        Vector3 position;
        Vector3 heading;
        bool playing;
    } cases[] = {
        {Mode::Once, {10, 0, 10}, Math::kForward, false},
        {Mode::Loop, {4, 0, 0}, Math::kRight, true},
        {Mode::Reverse, {0, 0, 0}, Math::kLeft, false},
        {Mode::ReverseLoop, {10, 0, 6}, Math::kBack, true},
        {Mode::PingPong, {10, 0, 6}, Math::kBack, true},
    };
    for (const auto& [mode, position, heading, playing] : cases) {
        SCOPED_TRACE(EnumName(mode));
        animator.SetMode(mode);
        animator.Play();
        StepSeconds(2.4f);
        EXPECT_EQ(animator.IsPlaying(), playing);
        animator.Stop();
        Step();
        EXPECT_THAT(eye.Position(), Near(position));
        EXPECT_THAT(eye.Forward(), Near(heading));
    }
}

TEST_F(CameraPathTest, EachInterpolationShapesTheCurve) {
    path.EditShape().interpolation = Interpolation::SmoothStep;
    // A quarter of the leg eases to 3 * 0.25² - 2 * 0.25³ = 0.15625, of 10 units.
    EXPECT_THAT(path.PositionAt(2.5f), Near({1.5625f, 0, 0}));

    path.EditShape().interpolation = Interpolation::CatmullRom;
    EXPECT_THAT(path.PositionAt(path.Length() / 2), Near({10, 0, 0}));
    // The spline swings out before the corner.
    EXPECT_LT(path.PositionAt(7).z, -0.5f);
    EXPECT_NEAR(Math::Distance(path.PositionAt(8), path.PositionAt(8.5f)), 0.5, 0.01);

    path.EditShape().interpolation = Interpolation::Hermite;
    path.EditShape().bias = 1;
    // A bias of 1 takes the tangent from the leg behind, so the first leg stays straight and the
    // curve overshoots eastwards after the corner. A tension of 1 then removes the tangents.
    EXPECT_NEAR(path.PositionAt(7).z, 0, 1e-3);
    EXPECT_GT(path.PositionAt(13).x, 11);
    path.EditShape().tension = 1;
    EXPECT_NEAR(path.Length(), 20, 1e-3);

    path.EditShape().interpolation = Interpolation::Bezier;
    // The second leg has no handles and is 10 long, so this is the middle of the first. Two
    // handles of height 4 lift it to 6/8 * 4 = 3.
    EXPECT_THAT(path.PositionAt((path.Length() - 10) / 2), Near({5, 3, 0}));
}

TEST_F(CameraPathTest, SpeedsAndOrientationsBlendBetweenTheirPoints) {
    using enum CameraPath::Placement;
    path.Owner().SetPosition({0, 50, 0});
    // Listed out of order, and point 9 does not exist. The speed goes from 2 at distance 10 to 6
    // at 20, so it is 4 at 15, and before the first entry it stays 2.
    path.EditShape().speeds = {{{.placement = AtPercent, .percent = 1}, 6},
                               {{.placement = AtPoint, .point = 1}, 2},
                               {{.placement = AtPoint, .point = 9}, 100}};
    path.EditShape().orientations = {
        {{.placement = AtPoint, .point = 0}, Math::FromEuler(0, 0, 0)},
        {{.placement = BetweenPoints, .pointA = 0, .pointB = 1, .curveFraction = 0.4f},
         Math::FromEuler(60, 0, 0)}};
    EXPECT_NEAR(*path.SpeedAt(15), 4, 1e-3);
    animator.Play();
    StepSeconds(1);
    EXPECT_THAT(eye.Position(), Near({2, 50, 0}));
    // The turn of 60 degrees sits at 0.4 of the first leg, distance 4, so at distance 2 half of it
    // is reached.
    EXPECT_THAT(eye.Euler(), Near({30, 0, 0}));
}

TEST_F(CameraPathTest, ALoopClosesTheCurveAndItsSpeeds) {
    path.EditShape().loop = true;
    path.EditShape().speeds = {{{.point = 0}, 2}, {{.point = 2}, 4}};
    // The closing leg is √200 long, and half of that is √50.
    const float halfWayHome = 20 + std::sqrt(50.0f);
    EXPECT_THAT(path.PositionAt(halfWayHome), Near({5, 0, 5}));
    EXPECT_NEAR(*path.SpeedAt(halfWayHome), 3, 1e-3);
}

TEST_F(CameraPathTest, PlaysDegeneratePathsHarmlessly) {
    using Points = std::vector<CameraPath::ControlPoint>;
    path.EditShape().speeds = {{{.point = 0}, NAN}};
    animator.SetMode(Mode::PingPong);
    animator.Play();
    // No points, points that are not finite or whose squares overflow a float, two points in one
    // place, and a single point, where the eye must end up.
    for (const Points& points : {Points{}, Points{{{NAN, 0, 0}}, {{1e38f, 0, 0}}},
                                 Points{{Math::kUp}, {Math::kUp}}, Points{{Math::kOne}}}) {
        path.EditShape().points = points;
        Step(2);
    }
    EXPECT_EQ(eye.Position(), Math::kOne);
    eye.DestroyNow();
    Step();
}

} // namespace
} // namespace Vesk
