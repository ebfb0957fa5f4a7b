/*
 * Checks the pools that keep effects, prefabs and animators for reuse. Tests take objects, give
 * them back and watch them through references that turn false once the object is gone. Time is
 * skipped on the clock instead of waited for, and steps follow so that the pools can act on it.
 * The two Spark templates share a file name and differ in their tag, which shows which of them an
 * object was made from.
 */
#include "platform/animation/controllers/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/scene/SceneGraph.h"
#include "resources/ResourcesTest.h"
#include "resources/pools/AnimatorPoolMgr.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "resources/pools/PrefabPoolManager.h"
#include "support/AllocationCounter.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

class PoolsTest : public ResourcesTest {
protected:
    void SetUp() override {
        files.Write("BuiltIn/Fx/Spark.json", R"({"tag": "First"})");
        files.Write("BuiltIn/Other/Spark.json", R"({"tag": "Second"})");
        files.Write("BuiltIn/Crate.json", "{}");
        // Hero lists the Spark of the other folder first, so a lookup by file name should find the
        // tag "Second".
        files.Write("BuiltIn/Hero.json", R"({"components": {"EntityRes": {
            "effectTemplates": ["asset:Other/Spark", "asset:Fx/Spark"]}}})");
        Boot();
    }

    static FxEffectPoolMgre& Effects() { return FxEffectPoolMgre::Instance(); }
    static PrefabPoolManager& Prefabs() { return PrefabPoolManager::Instance(); }

    static Objects TakeSparks(int count) {
        Objects sparks;
        std::generate_n(std::back_inserter(sparks), count,
                        [] { return Effects().TakeFxObjec("Fx/Spark"); });
        return sparks;
    }

    void Pass(double seconds) {
        // The clock jumps at once; the steps give the pools frames in which to notice.
        Clock::Skip(seconds);
        Step(2);
    }
};

TEST_F(PoolsTest, EffectsAreReusedOldestFirstByFileNameWithoutAllocating) {
    const Objects sparks = TakeSparks(2);
    // If the turn and scale outlived the stay in the pool, the point (0, 0, 1) checked below would
    // land three units along x.
    sparks[0]->SetLocalEuler({0, 90, 0});
    sparks[0]->SetLocalScale(Vector3(3));
    Effects().RestorFxObject(*sparks[0]);
    Effects().RestorFxObject(*sparks[1]);
    EXPECT_EQ(sparks[0]->Path(), "CacheEffect/Spark");
    EXPECT_FALSE(sparks[0]->IsActive());

    // This spark was made as Fx/Spark and is handed out for Other/Spark, because the pool goes by
    // the file name alone.
    SceneObject* again = Effects().TakeFxObjec("Other/Spark");
    ASSERT_EQ(sparks[0], again);
    EXPECT_TRUE(again->IsActive() && again->Parent() == nullptr);
    EXPECT_THAT(again->PointToWorld({0, 0, 1}), Near({0, 0, 1}));
    EXPECT_EQ(Effects().TakeFxObjec("Fx/Missing"), nullptr);

    const auto cycle = [] {
        for (int round = 0; round < 100; ++round) {
            // The folders do not exist, which does not matter while a Spark is idle. The path is
            // too long for the inner buffer of common std::string implementations, so a copy of it
            // would be counted.
            Effects().RestorFxObject(*Effects().TakeFxObjec("A/Long/Way/To/The/Spark"));
        }
    };
    // An uncounted round first lets containers grow to the size they need.
    cycle();
    const AllocationCounter allocations;
    cycle();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(PoolsTest, APoolNeverHandsOutTheDead) {
    const Objects sparks = TakeSparks(8);
    sparks[7]->SetName("Renamed");
    for (const Ref<SceneObject>& spark : sparks) {
        Effects().RestorFxObject(*spark);
    }
    Effects().RestorFxObject(*sparks[1]);
    sparks[0]->Destroy();
    Step();
    // Six returned sparks fill the pool, so sparks[6] is destroyed. The renamed one no longer
    // belongs to the pool, so of eight taken seven came back and one still counts as active. The
    // second return of sparks[1] must not lower that number.
    EXPECT_FALSE(sparks[6] || sparks[7]);
    EXPECT_EQ(Effects().GetPool("Spark")->ActiveNum(), 1);
    // Of the six kept, sparks[0] was destroyed while idle, which leaves 1 to 5, each handed out
    // once.
    EXPECT_EQ(TakeSparks(5), Objects(sparks.begin() + 1, sparks.begin() + 6));
    EXPECT_TRUE(sparks[1]);
}

TEST_F(PoolsTest, IdleEffectPoolsGoAtTheFirstCheckAfterAMinute) {
    const Objects sparks = TakeSparks(2);
    Effects().RestorFxObject(*sparks[0]);
    // At 59 seconds the pool is too young to go. At 77 it is old enough but no check falls due,
    // and at 79 one does.
    Pass(59);
    EXPECT_TRUE(sparks[0]);
    Pass(18);
    EXPECT_TRUE(sparks[0]) << "no check was due";
    Pass(2);
    EXPECT_FALSE(sparks[0]);
    // With its pool gone, a returned effect is destroyed and founds no new pool.
    Effects().RestorFxObject(*sparks[1]);
    Step();
    EXPECT_FALSE(sparks[1]);

    RunScript("ResManager:PreAddEffectI('Fx/Spark') ResManager:PreAddEffectI('Other/Spark')");
    // Both paths lead to the same pool, so the second finds it already filled.
    EXPECT_EQ(Effects().GetPool("Spark")->IdleNum(), 1);
    Pass(59);
    Pass(2);
    EXPECT_NE(Effects().GetPool("Spark"), nullptr);
    RunScript("ResManager:Clear()");
    EXPECT_EQ(Effects().GetPool("Spark"), nullptr);
}

TEST_F(PoolsTest, SkeletonsShareTheirTemplatesResourcesAndKeepThemLoaded) {
    for (const bool pooling : {false, true}) {
        PrefabPoolManager::IsUsingPrefabPool = pooling;
        const auto first = Prefabs().TakeActor("Hero", "Hero");
        // Only the first skeleton uses the template's resources here. If it did not keep them
        // loaded, the second would get a different set.
        Assets::UnloadUnused();
        const auto second = Prefabs().TakeActor("Hero", "Hero");
        Step();
        ASSERT_TRUE(first.entityRes);
        EXPECT_EQ(first.entityRes.Get(), second.entityRes.Get());
        EXPECT_EQ(first.go->Get<EntityRes>(), nullptr);
        EXPECT_EQ(first.entityRes->FindEffect("Spark")->Tag(), "Second");
        EXPECT_EQ(Effects().TakeFxObjec("Fx/Spark")->Tag(), "Second");

        const Ref<SceneObject> skeleton = first.go;
        Prefabs().RestorObject(*skeleton);
        Step();
        EXPECT_EQ(static_cast<bool>(skeleton), pooling);
    }
}

TEST_F(PoolsTest, APooledTreeIsTakenApartAndDroppedInTime) {
    PrefabPoolManager::IsUsingPrefabPool = true;
    const Ref<SceneObject> root = &SceneObject::Create("Root");
    // This object has a pooled prefab's name but was not taken from the pool, so it must go with
    // the root while the real crate inside is kept.
    const Ref<SceneObject> holder = &SceneObject::Create("Crate", root.Get());
    const Ref<SceneObject> crate = Prefabs().Take("Crate");
    crate->SetParent(holder.Get());
    Prefabs().RestorObject(*root);
    Step();
    EXPECT_FALSE(root || holder);
    EXPECT_EQ(crate->Path(), "CachePrefab/Crate");
    EXPECT_EQ(crate, Prefabs().Take("Crate"));
    Prefabs().RestorObject(*crate);
    Pass(60);
    EXPECT_FALSE(crate);
}

TEST_F(PoolsTest, TooMuchMemoryDropsEvenAPoolInUse) {
    PrefabPoolManager::IsUsingPrefabPool = true;
    const Ref<SceneObject> crate = Prefabs().Take("Crate");
    Prefabs().RestorObject(*crate);
    // Twenty seconds are too few for a pool to go by age, so the loss of the crate has to come
    // from the memory this string holds.
    const std::string ballast(PrefabPoolManager::memThreshold, 'x');
    Pass(20);
    EXPECT_FALSE(crate) << "with " << ballast.size() << " bytes held";
}

TEST_F(PoolsTest, AnAnimatorPoolGetsOverAFailedClone) {
    AnimatorPoolMgr& animators = AnimatorPoolMgr::Instance();
    const auto plain = std::make_shared<AnimatorController>(StateGraph());
    animators.AddAnimatorPool("Hero", plain, true);
    animators.GetPool("Hero")->AddSourceObject(
        std::make_shared<AnimatorOverrideController>(*plain));
    // The first take meets the source that cannot be cloned and gives null; the next one must
    // still succeed.
    EXPECT_EQ(animators.TakeAnimator("Hero"), nullptr);
    const auto clone = animators.TakeAnimator("Hero");
    ASSERT_NE(clone, nullptr);
    animators.RestorAnimator("Hero", clone);
    // A second return of the same clone is warned about and not stored, hence one idle clone
    // below.
    animators.RestorAnimator("Hero", clone);
    EXPECT_TRUE(TakeWarning("contain two same value"));
    Pass(279);
    EXPECT_EQ(animators.GetPool("Hero")->IdleNum(), 1);
    Pass(21);
    EXPECT_EQ(animators.GetPool("Hero"), nullptr);
}

} // namespace
} // namespace Vesk::Testing
