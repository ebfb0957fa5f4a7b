/*
 * Runs small physics scenes through the engine's own step and checks both the events the contacts
 * raise and where the bodies end up. ContactLog writes one sentence per event into the shared list
 * events, so the order in which two objects are told is tested along with the wording. A test
 * places objects, steps, then calls TakeEvents, which empties the list so that the next
 * expectation sees just what happened since. PlaceCrate gives a unit box a body that falls;
 * PlaceFloatingCrate is for tests where gravity would blur the numbers.
 */
#include "platform/physics/ContactListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/scene/Declare.h"
#include "support/AppTest.h"
#include "support/Colliders.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

class ContactLog : public Component, public ContactListener {
public:
    void OnCollisionEnter(Collider& other) override { Note("hits", other); }
    void OnCollisionStay(Collider& other) override { Note("rests on", other); }
    void OnCollisionExit(Collider& other) override { Note("parts from", other); }
    void OnTriggerEnter(Collider& other) override { Note("enters", other); }
    void OnTriggerStay(Collider& other) override { Note("stays in", other); }
    void OnTriggerExit(Collider& other) override { Note("leaves", other); }

    Ref<SceneObject> victim;

private:
    void Note(std::string_view verb, const Collider& other) {
        events.push_back(fmt::format("{} {} {}", Owner().Name(), verb, other.Owner().Name()));
        // The sentence is stored first because the victim may be this component's own owner, after
        // which nothing of the object may be touched. A Ref to a destroyed object tests false, so
        // a later event skips this.
        if (victim) {
            victim->DestroyNow();
        }
    }
};

VESK_COMPONENT(ContactLog, Component);

class PhysicsStepTest : public AppTest {
protected:
    static RigidBody& PlaceCrate(Vector3 position) {
        return PlaceBox("Crate", position, Math::kOne).Owner().Add<RigidBody>();
    }

    static RigidBody& PlaceFloatingCrate(Vector3 position) {
        RigidBody& body = PlaceCrate(position);
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(PhysicsStepTest, AMovedColliderEntersStaysInAndLeavesATrigger) {
    PlaceFloor({0, 0, 0}, 40);
    BoxCollider& zone = PlaceBox("Zone", {0, 0, 0}, Vector3(4));
    zone.SetTrigger(true);
    zone.Owner().Add<ContactLog>();
    SceneObject& hero = PlaceBox("Hero", {10, 1, 0}, Math::kOne).Owner();
    hero.Add<ContactLog>();
    // The UI layer must not meet the zone's layer: the button ends up in the middle of the zone,
    // yet the first step reports nothing.
    PlaceBox("Button", {9, 9, 9}, Math::kOne, HLayerMask::UI).Owner().SetPosition({0, 1, 0});
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // The zone reaches 2 from its centre and the hero 0.5 from its own, so they touch at x = 2.5.
    // At 2.4 they overlap by 0.1, at 2.6 they are 0.1 apart. Of two steps, the first gives the
    // enter events and the second the stay events.
    hero.SetPosition({2.4f, 1, 0});
    Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("Zone enters Hero", "Hero enters Zone",
                                          "Zone stays in Hero", "Hero stays in Zone"));
    hero.SetPosition({2.6f, 1, 0});
    Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("Zone leaves Hero", "Hero leaves Zone"));

    hero.SetPosition({0, 1, 0});
    hero.Get<ContactLog>()->SetEnabled(false);
    Step();
    // This switches off the collider, not the log. No exit is reported for it, and switching it on
    // again counts as a new entry, hence the two equal sentences.
    zone.SetEnabled(false);
    Step();
    zone.SetEnabled(true);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("Zone enters Hero", "Zone enters Hero"));
}

TEST_F(PhysicsStepTest, ABodyFallsLandsAndTellsBothObjects) {
    PlaceFloor({0, 0, 0}, 40).Owner().Add<ContactLog>();
    PlaceBox("Mist", {0, 3, 0}, Math::kOne).SetTrigger(true);
    SceneObject& crate = PlaceCrate({0, 5.4f, 0}).Owner();
    StepSeconds(0.8f);
    EXPECT_NEAR(crate.Position().y, 5.4f - 9.81f / 2 * 0.8f * 0.8f, 0.1f);
    StepSeconds(0.1f);
    // A fall of 4.9 to the resting height of 0.5 takes about 1.0 s, so at 0.9 s the crate is still
    // in the air, at about y = 1.4. It has by then left Mist, whose lower face is at 2.5, so its
    // log starts with the landing.
    crate.Add<ContactLog>();
    StepSeconds(2);
    EXPECT_THAT(crate.Position(), Near({0, 0.5f, 0}, 0.05f));
    const std::vector<std::string> landing = TakeEvents();
    ASSERT_GE(landing.size(), 3u);
    EXPECT_THAT(std::span(landing).first(2), ElementsAre("Floor hits Crate", "Crate hits Floor"));
    EXPECT_EQ(landing.back(), "Crate rests on Floor");

    crate.SetPosition({0, 9, 0});
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("Floor parts from Crate", "Crate parts from Floor"));
}

TEST_F(PhysicsStepTest, EitherObjectMayBeDestroyedInsideTheEvent) {
    for (const int listener : {0, 1}) {
        for (const int victim : {0, 1}) {
            const Ref<SceneObject> pair[] = {&PlaceFloor({0, 0, 0}, 4).Owner(),
                                             &PlaceCrate({0, 0.5f, 0}).Owner()};
            pair[0]->Add<ContactLog>();
            pair[1]->Add<ContactLog>();
            pair[listener]->Get<ContactLog>()->victim = pair[victim];
            Step(3);
            EXPECT_FALSE(pair[victim]);
            // The floor is told first. If it is the listener, the pair is broken inside the first
            // event and the crate hears nothing: 1 event. If the crate listens, the floor has
            // already noted its own: 2 events.
            EXPECT_EQ(TakeEvents().size(), listener + 1u);
            pair[1 - victim]->DestroyNow();
        }
    }
}

TEST_F(PhysicsStepTest, BodiesAnswerToTheirSettings) {
    RigidBody& heavy = PlaceFloatingCrate({0, 0, 0});
    heavy.SetMass(2);
    RigidBody& dragged = PlaceFloatingCrate({10, 0, 0});
    dragged.SetDrag(5);
    RigidBody& frozen = PlaceCrate({20, 0, 0});
    frozen.Freeze(true, true);
    RigidBody& kinematic = PlaceCrate({30, 0, 0});
    kinematic.SetKinematic(true);
    RigidBody& spun = PlaceFloatingCrate({40, 0, 0});
    spun.Freeze(true, false);
    for (RigidBody* body : {&heavy, &dragged, &frozen, &kinematic}) {
        body->AddForce({0, 0, 4}, ForceMode::Impulse);
    }
    // The push acts 0.5 beside the centre: a torque impulse of 0.5 * 0.2 = 0.1. Over a unit cube's
    // inertia of 1/6 at mass 1, that is 0.6 rad/s, or about 34 degrees in the second. The position
    // stays frozen while the rotation is free.
    spun.AddForceAt({0, 0, 0.2f}, {39.5f, 0, 0}, ForceMode::Impulse);
    StepSeconds(1);
    EXPECT_THAT(heavy.Owner().Position(), Near({0, 0, 2}));
    // Drag 5 uses up a speed of 4 within about 4 / 5 = 0.8 units, while the heavy crate coasts at
    // 4 / 2 = 2 units a second.
    EXPECT_THAT(dragged.Owner().Position(), Near({10, 0, 0.8f}, 0.02f));
    EXPECT_THAT(frozen.Owner().Position(), Near({20, 0, 0}));
    EXPECT_THAT(kinematic.Owner().Position(), Near({30, 0, 0}));
    EXPECT_THAT(spun.Owner().Position(), Near({40, 0, 0}));
    EXPECT_NEAR(spun.Owner().Euler().y, 33.5f, 1);
}

TEST_F(PhysicsStepTest, AnExplosionPushesAwayAndUpAndFades) {
    RigidBody& near = PlaceFloatingCrate({2, 0, 0});
    RigidBody& far = PlaceFloatingCrate({-4, 0, 0});
    RigidBody& outside = PlaceFloatingCrate({0, 0, 6});
    for (RigidBody* body : {&near, &far, &outside}) {
        body->AddExplosionForce(100, Math::kZero, 5, 2);
    }
    // The force fades with the distance to the box's surface, here 1.5 of 5, so 70 of 100 remain;
    // over 0.02 s at mass 1 that gives 1.4. The lift of 2 lowers the apparent centre, so the push
    // points along (2, 2, 0). No step is needed before the velocity can be read.
    EXPECT_THAT(near.Velocity(), Near(Math::Normalized(Vector3(1, 1, 0)) * 1.4f));
    EXPECT_THAT(far.Velocity(), Near(Math::Normalized(Vector3(-2, 1, 0)) * 0.6f));
    EXPECT_EQ(outside.Velocity(), Math::kZero);
}

TEST_F(PhysicsStepTest, BodiesPushEachOtherAndAContinuousOneStopsAtAThinWall) {
    RigidBody& target = PlaceFloatingCrate({3, 10, 0});
    PlaceFloatingCrate({0, 10, 0}).SetVelocity({5, 0, 0});
    PlaceBox("Wall", {0, 0, 11}, {5, 5, 0.05f});
    RigidBody& bullet = PlaceFloatingCrate({0, 0, 0});
    bullet.SetContinuous(true);
    // At this speed a step of 0.02 s covers 4 units, far more than the wall's 0.05, so a body
    // tested just at the end of its steps could pass through.
    bullet.SetVelocity({0, 0, 200});
    StepSeconds(1);
    EXPECT_GT(target.Velocity().x, 1);
    EXPECT_LT(bullet.Owner().Position().z, 11);
}

TEST_F(PhysicsStepTest, UnsoundNumbersLeaveABodyFinite) {
    PlaceFloor({0, 0, 0}, 40);
    RigidBody& body = PlaceCrate({0, 0.5f, 0});
    SceneObject& crate = body.Owner();
    crate.Add<SphereCollider>();
    crate.Add<ContactLog>();
    // The values include ones whose squares leave the range of a float: 1e-30 falls to zero and
    // 3e38 overflows. The same body goes through them in turn, so what one value leaves behind
    // meets the next.
    for (const float bad : {0.0f, NAN, INFINITY, -INFINITY, 1e-30f, 9e5f, 3e38f}) {
        body.SetMass(bad);
        body.SetDrag(bad);
        body.AddForceAt(Vector3(bad), Math::kOne, ForceMode::Impulse);
        body.AddExplosionForce(bad, Vector3(bad), bad, bad);
        crate.Get<SphereCollider>()->SetRadius(bad);
        Step(2);
        crate.SetLocalScale(Vector3(bad));
        Step(2);
        crate.SetPosition(Vector3(bad));
        Step(2);
        EXPECT_TRUE(Math::IsFinite(body.Velocity()));
        EXPECT_TRUE(Math::IsFinite(body.AngularVelocity()));
    }
}

} // namespace
} // namespace Vesk::Testing
