/*
 * Steps position, alpha, rotation, scale, transform and colour tweens frame by frame and compares
 * the values reached. The constructor starts the app and begins one position tween that all the
 * tests share: 0 to 100 in 0.2 seconds. A step lasts 0.02 seconds, so a linear run moves 10 a
 * step, and the expected numbers follow from that. A counter on the finish event tells how often a
 * run has ended.
 */
#include "platform/widgets/tweens/ValueTweens.h"

#include "platform/base/Clock.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/tweens/TransformTween.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace Vesk::Testing {

class UITweenTest : public AppTest {
protected:
    UITweenTest() {
        Start();
        object = &SceneObject::Create("Moved");
        tween = &PositionTween::Begin(*object, 0.2f, {100, 0, 0});
        tween->onFinished.Add(*tween, [this] { ++finishes; });
    }

    float X() const { return object->LocalPosition().x; }

    SceneObject* object;
    PositionTween* tween;
    int finishes = 0;
};

TEST_F(UITweenTest, OnceWaitsLandsExactlyAndDisablesItselfBeforeItReports) {
    tween->SetTo({0.3f, 0, 0});
    tween->SetDelay(0.1f);
    tween->SetEasing(UITween::Easing::EaseIn);
    tween->onFinished.Add(*tween, [&] {
        // The handler runs while the tween is the current one and already disabled, so a handler
        // may start it again without having that undone afterwards.
        EXPECT_EQ(UITween::Current(), tween);
        EXPECT_FALSE(tween->IsEnabled());
    });
    Step(4);
    EXPECT_EQ(X(), 0);
    // Ten steps make 0.2 seconds, of which 0.1 was the delay. The tween is halfway, where easing
    // in has covered a quarter of the distance.
    Step(6);
    EXPECT_NEAR(X(), 0.3f / 4, 1e-4);
    Step(20);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(UITweenTest, PlayGoesOnFromWhereItStandsAndResetSamplesAtOnce) {
    Clock::SetTimeScale(0);
    // The tween ignores the time scale by default and reaches 60 although time stands still.
    // Toggle turns it round on the spot, and two steps back make 40.
    Step(6);
    tween->Toggle();
    Step(2);
    EXPECT_NEAR(X(), 40, 0.01);
    // The start value is applied without waiting for a frame, and the tween then runs forwards
    // again.
    tween->ResetToBeginning();
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_NEAR(X(), 10, 0.01);
    tween->SetIgnoresTimeScale(false);
    Step(3);
    EXPECT_NEAR(X(), 10, 0.01);
}

TEST_F(UITweenTest, RepeatingStylesNeverFinish) {
    tween->SetStyle(UITween::Style::Loop);
    // Thirteen steps make 130, which wraps to 30. Going on to 120 in ping-pong style turns back at
    // 100 and gives 80; nine steps down from there turn at 0 and end at 10.
    Step(13);
    EXPECT_NEAR(X(), 30, 0.01);
    tween->SetStyle(UITween::Style::PingPong);
    Step(9);
    EXPECT_NEAR(X(), 80, 0.01);
    Step(9);
    EXPECT_NEAR(X(), 10, 0.01);
    EXPECT_EQ(finishes, 0);
}

TEST_F(UITweenTest, VisiblePlaysEachTimeItsObjectIsShown) {
    tween->SetStyle(UITween::Style::Visible);
    Step(30);
    // This style stays enabled after its end, so that showing the object again can restart it.
    EXPECT_TRUE(tween->IsEnabled());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(X(), 0);
    Step(30);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(finishes, 2);
}

TEST_F(UITweenTest, EachKindDrivesItsProperty) {
    auto& widget = SceneObject::Create("Widget", object).Add<UIWidget>();
    // Moved has no widget of its own, so the alpha tween works on the one in its child.
    AlphaTween::Begin(*object, 0.2f, 0);
    RotationTween::Begin(*object, 0.2f, {0, 0, 270});
    ScaleTween::Begin(*object, 0.2f, Vector3(3));
    SceneObject& follower = SceneObject::Create("Follower");
    TransformTween::Begin(follower, 0.2f, nullptr, object);
    Step(5);
    EXPECT_NEAR(widget.Alpha(), 0.5, 1e-4);
    // The rotation takes the shorter way, from 0 to -90, and halfway there -45 reads as 315.
    EXPECT_NEAR(object->LocalEuler().z, 315, 0.01);
    EXPECT_THAT(object->LocalScale(), Near({2, 2, 2}));
    // The shared tween has moved the target to 50 by now, and the follower is halfway to where the
    // target currently stands.
    EXPECT_NEAR(follower.Position().x, 25, 0.01);

    // With no duration the end value is set at once, without a step.
    ColorTween::Begin(widget.Owner(), 0, Color::kRed);
    EXPECT_EQ(widget.GetColor(), Color::kRed);
}

} // namespace Vesk::Testing
