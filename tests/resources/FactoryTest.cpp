/*
 * Checks that ResManager builds animator controllers and actors from the files the fixture writes.
 * One controller has layers of its own, the other overrides it, and each has a skeleton that names
 * it. All of them are on disk before the host boots, so a test only asks for a name. Whether a
 * controller is shared or made anew is told by comparing pointers.
 */
#include "actors/Actor.h"
#include "platform/animation/Animator.h"
#include "platform/animation/controllers/AnimatorController.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"
#include "resources/ResourcesTest.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

class FactoryTest : public ResourcesTest {
protected:
    void SetUp() override {
        files.Write("BuiltIn/Plain.controller.json",
                    R"({"layers": [{"states": [{"name": "idle"}]}]})");
        files.Write("BuiltIn/Own.controller.json", R"({"base": "Plain", "overrides": {}})");
        // The name serves as the skeleton's folder and as the controller its Animator asks for, so
        // the actor "Own" leads to the controller "Own".
        for (const std::string controller : {"Plain", "Own"}) {
            files.Write("BuiltIn/Actor/" + controller + "/Skeleton.json",
                        R"({"components": {"BoxCollider": {"size": [1, 3, 1]},
                                           "Animator": {"controller": ")" +
                            controller + R"("}}})");
        }
        Boot();
        RunScript("function ActorIInit() end");
    }

    static Animator& AnimatorOf(Actor* actor) {
        return Require(Require(actor).Owner().GetInTree<Animator>());
    }
};

TEST_F(FactoryTest, OnlyAnOverrideControllerIsShared) {
    EXPECT_EQ(ResManager::CreateActorCtrl("Own"), ResManager::LoadResource("Own"));
    const auto wrapped = ResManager::CreateActorCtrl("Plain");
    ASSERT_NE(wrapped, nullptr);
    // The first wrapper is still held while the second is made.
    EXPECT_NE(wrapped, ResManager::CreateActorCtrl("Plain"));
}

TEST_F(FactoryTest, AnActorGetsItsSkeletonsBoxAndACopyOfAnOverrideController) {
    Actor* actor = ResManager::CreateActor("Own");
    const Animator& animator = AnimatorOf(actor);
    EXPECT_NE(animator.Controller(), nullptr);
    EXPECT_NE(animator.Controller(), ResManager::LoadResource("Own"));
    EXPECT_THAT(actor->Owner().Get<BoxCollider>()->Size(), Near({1, 3, 1}));
    // Both objects carry a box: the actor's own has the skeleton's size, and the one beside the
    // animator is switched off.
    EXPECT_FALSE(animator.Owner().Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(AnimatorOf(ResManager::CreateActor("Plain")).Controller(), nullptr);
}

} // namespace
} // namespace Vesk::Testing
