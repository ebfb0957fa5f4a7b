/*
 * Checks how walkers turn, how path steps are ordered and how long a walk takes, on a floor that
 * is baked for each test. Path steps are registered with a singleton before a path is asked for,
 * and the tests call Step after MoveTo or PathFind before they update a controller or look at a
 * result.
 */
#include "actors/movement/ActorMovementCtrl.h"
#include "actors/movement/ModifiersCtrl.h"
#include "platform/navigation/Navigation.h"
#include "resources/ResourcesTest.h"
#include "support/Colliders.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

// Notes the number of points that it is given.
class CountingStep : public PathStep {
public:
    CountingStep(int priority, PathForms input) : _input(input) { SetPriority(priority); }

    std::string_view StepName() const override { return "CountingStep"; }
    PathForms Input() const override { return _input; }
    PathForms Output() const override { return PathForm::kAll; }
    void PreProcess(PathRequest&) override { ++preparations; }
    void Apply(PathRequest& path, PathForms) override { points = path.points.size(); }

    int preparations = 0;
    std::size_t points = 0;

private:
    PathForms _input;
};

// Repeats the asked-for start after the first point, so that the walk begins with a leg of no
// length.
class RepeatedStart : public PathStep {
public:
    RepeatedStart() { SetPriority(-1); }

    std::string_view StepName() const override { return "RepeatedStart"; }
    PathForms Input() const override { return PathForm::kPoints; }
    PathForms Output() const override { return PathForm::kPoints; }
    void Apply(PathRequest& path, PathForms) override {
        // Needs at least one point. A path of start and goal becomes start, start, goal.
        path.points.insert(path.points.begin() + 1, path.start);
    }
};

class Movement : public ResourcesTest {
protected:
    void SetUp() override {
        Boot();
        PlaceFloor(Math::kZero, 80);
        Navigation::Bake();
    }

    // The way that it faces after a short walk along +x, begun above the ground.
    Vector3 FacingAfterAStep(bool isMount, float rotateSpeed) {
        // Placed one unit above the goal's height, so the way to {1, 0, 0} slopes down and a tilt
        // can be told from a plain turn.
        SceneObject& walker = PlaceObject("Walker", {0, 1, 0});
        ActorMovementCtrl controller(walker);
        controller.bMount = isMount;
        controller.SetRotateSpeed(rotateSpeed);
        controller.MoveTo({1, 0, 0}, nullptr, nullptr, nullptr);
        Step();
        controller.Update(0.02f);
        return walker.Forward();
    }
};

TEST_F(Movement, OnlyAMountTiltsAsItTurns) {
    EXPECT_THAT(FacingAfterAStep(false, 0), Near({0, 0, 1}));
    EXPECT_THAT(FacingAfterAStep(false, 50), Near({1, 0, 0}, 0.01f));
    // From {0, 1, 0} to {1, 0, 0} the direction is {1, -1, 0}, which has the length 1.414 and so
    // normalizes to 0.707 and -0.707. Without a mount the downward part is dropped.
    EXPECT_THAT(FacingAfterAStep(true, 50), Near({0.707f, -0.707f, 0}, 0.05f));
}

TEST_F(Movement, PathStepsRunByPriorityUntilOneCannotBeFed) {
    // The singleton is given references, so the steps are static and outlive this test.
    static CountingStep first(1, PathForm::kPoints);
    static CountingStep last(-1, PathForm::kPoints);
    static CountingStep starved(-2, PathForm::kNone);
    // Registered in the reverse of the expected order, so that only the priorities can produce it.
    for (CountingStep* step : {&starved, &last, &first}) {
        ModifiersCtrl::Instance().RegisterModifier(*step);
    }
    ActorMovementCtrl::PathFind({-35, 0, -30}, {35, 0, 33}, nullptr);
    Step();

    EXPECT_GT(first.points, 2u) << "before the funnel";
    // At priority 1 the path still has its raw points; at -1 the funnel has left just the two ends
    // of a straight way over open floor.
    EXPECT_EQ(last.points, 2u);
    EXPECT_EQ(starved.points, 0u);
    EXPECT_EQ(starved.preparations, 2);
    EXPECT_TRUE(TakeLog(Log::Level::Info, "cannot be converted"));
}

TEST_F(Movement, AFirstLegOfNoLengthTakesNoTimeAndNoSpeedStaysPut) {
    static RepeatedStart repeated;
    ModifiersCtrl::Instance().RegisterModifier(repeated);
    constexpr Vector3 kStart{2, 0, 3};
    constexpr Vector3 kGoal{8, 0, 3};
    struct Case {
        float speed;
        float seconds;
        Vector3 end;
    };
    // From x = 2 to x = 8 is 6 units, which take 1.5 s at speed 4; the 20 updates below cover 2 s.
    // At speed 0 the time is infinite and the walker stays at kStart.
    for (const Case& test : {Case{4, 1.5f, kGoal}, Case{0, Math::kInfinity, kStart}}) {
        SceneObject& walker = PlaceObject("Walker", kStart);
        ActorMovementCtrl controller(walker);
        controller.SetSpeed(test.speed);
        std::vector<float> firstLegs;
        std::vector<float> seconds;
        const auto found = [&](std::span<const Vector3> points, float time) {
            firstLegs.push_back(Math::Distance(points[0], points[1]));
            seconds.push_back(time);
        };
        controller.MoveTo(kGoal, found, nullptr, nullptr);
        Step();
        for (int frame = 0; frame < 20; ++frame) {
            controller.Update(0.1f);
        }
        EXPECT_THAT(firstLegs, testing::ElementsAre(0.0f)) << test.speed;
        EXPECT_THAT(seconds, testing::ElementsAre(test.seconds)) << test.speed;
        EXPECT_THAT(walker.LocalPosition(), Near(test.end)) << test.speed;
    }
}

} // namespace
} // namespace Vesk::Testing
