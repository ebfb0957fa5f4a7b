/*
 * Loads zip bundles from the packaged folder and the persistent one, and reads assets through the
 * resource manager to see which source served them. The same asset name holds different text in
 * each place, so the text read tells the source. Selecting a bundle is shared state that a single
 * load uses up; the fixture's Read therefore selects right before it loads. Scripts do most of the
 * loading, and a Lua counter records how often callbacks run. Several tests also compare the size
 * of the Lua registry, which shows whether callback references were released.
 */
#include "platform/assets/AppPaths.h"
#include "platform/assets/ByteAsset.h"
#include "platform/assets/services/SystemInfo.h"
#include "platform/base/Files.h"
#include "resources/ResManager.h"
#include "resources/ResourcesTest.h"
#include "resources/bundles/BundleManager.h"

namespace Vesk::Testing {
namespace {

class BundlesTest : public ResourcesTest {
protected:
    void SetUp() override {
        files.Write("BuiltIn/Note.txt", "built in");
        files.Write("BuiltIn/Spare.txt", "spare");
        // Bad.png is not a picture at all, so decoding it would be noticed.
        files.Write("Resources/town", MakeZip({{"Note.txt", "packaged"}, {"Bad.png", "junk"}}));
        Boot();
        RunScript(
            R"(BundleManager:SetBundlePath(FileSystem:GetPersistentDataPath() .. "/Resources/",
                                                 "Resources/")
                     calls = 0
                     function Count() calls = calls + 1 end)");
    }

    // Stored files go to the persistent folder, which is searched before the packaged one.
    static void Store(std::string_view name, std::string_view bytes) {
        Files::Write(AppPaths::Persistent() / "Resources" / name, bytes);
    }

    static std::string Read(std::string_view path, int bundle = 0) {
        RunScript(fmt::format("BundleManager:UseBundleI({})", bundle));
        const auto asset = ResManager::LoadResource<ByteAsset>(path);
        return asset ? asset->Bytes() : "none";
    }
};

TEST_F(BundlesTest, ASelectionServesOneLoadAndTheScriptsAreAskedForTheNext) {
    ASSERT_TRUE(Holds("BundleManager:LoadBundleI(1, 'town')"));
    RunScript("function ResOnSetBundle(path) asked = path end");
    EXPECT_EQ(Read("Note", 1), "packaged");
    // The bundle has no Spare, so a blocking load falls back to the built-in file. The scripts are
    // not asked, because a bundle had been selected.
    EXPECT_EQ(Read("Spare", 1), "spare");
    EXPECT_TRUE(Holds("asked == nil"));
    EXPECT_EQ(ResManager::LoadResource<ByteAsset>("Note")->Bytes(), "built in");
    EXPECT_TRUE(Holds("asked == 'Note'"));

    // The selection made before the error still counts. Level 0 keeps Lua from adding a position
    // to the message, and the warning joins it directly to the asset's path.
    RunScript("function ResOnSetBundle() BundleManager:UseBundleI(1) error('late', 0) end");
    EXPECT_EQ(Read("Note"), "packaged");
    EXPECT_TRUE(TakeWarning("lateNote"));

    // An unknown id is reported and leaves the earlier selection in place.
    RunScript("BundleManager:UseBundleI(1) BundleManager:UseBundleI(9)");
    EXPECT_TRUE(TakeWarning("Lua_UseBundle failed not found bundle name 9"));
    EXPECT_EQ(BundleManager::CurrentBundle, BundleManager::GetBundle(1));
    RunScript("BundleManager:UnloadBundleI(1)");
    EXPECT_EQ(BundleManager::CurrentBundle, nullptr);
}

TEST_F(BundlesTest, TheAsynchronousRuleHasNoFallback) {
    RunScript("BundleManager:LoadBundleI(1, 'town') BundleManager:UseBundleI(1)");
    std::vector<bool> found;
    for (int load = 0; load < 2; ++load) {
        // The first load uses up the selection and finds no Spare in the bundle, and unlike a
        // blocking load it does not go on to the built-in file. The second has no selection and
        // finds it there.
        Game::Host().StartRoutine(ResManager::LoadResourceAsync(
            "Spare", typeid(ByteAsset),
            [&](const auto&, const auto& asset) { found.push_back(asset != nullptr); }));
    }
    EXPECT_TRUE(found.empty());
    Step();
    EXPECT_THAT(found, testing::ElementsAre(false, true));
}

TEST_F(BundlesTest, AStoredBundleWinsAndUnloadingMayEmptyItsAssets) {
    Store("town", MakeZip({{"Note.txt", "stored"}}));
    for (const bool withAssets : {false, true}) {
        RunScript("BundleManager:LoadBundleI(1, 'town') BundleManager:UseBundleI(1)");
        const auto note = ResManager::LoadResource<ByteAsset>("Note");
        // Unloading with false leaves assets already handed out intact. ClearI empties them,
        // although the reference held here keeps the object itself alive.
        RunScript(withAssets ? "BundleManager:ClearI()" : "BundleManager:UnloadBundleI(1, false)");
        EXPECT_EQ(note->Bytes(), withAssets ? "" : "stored");
        EXPECT_TRUE(Holds("not BundleManager:IsLoaded(1)"));
    }
}

TEST_F(BundlesTest, AFailedBlockingLoadLeavesTheTableAsItWas) {
    const std::string zip = MakeZip({{"Note.txt", "other"}});
    Store("other", zip);
    // The first 40 bytes cannot make a zip, since the directory of a zip stands at its end.
    Store("cut", zip.substr(0, 40));
    Store("empty", "");
    RunScript("BundleManager:LoadBundleI(1, 'town')");
    EXPECT_TRUE(Holds("BundleManager:LoadBundleI(1, 'empty') == false"));
    EXPECT_TRUE(TakeWarning("load file failed at path Resources/empty"));
    EXPECT_TRUE(Holds("BundleManager:LoadBundleI(1, 'cut') == false"));
    EXPECT_TRUE(TakeWarning("Resources/cut len:40") && TakeError("cut"));
    // A taken id gives nil, where a failed load gives false, and the bundle that holds the id goes
    // on serving.
    EXPECT_TRUE(Holds("BundleManager:LoadBundleI(1, 'other') == nil"));
    EXPECT_TRUE(TakeWarning("bundle id 1 is taken"));
    EXPECT_EQ(Read("Note", 1), "packaged");
    EXPECT_TRUE(Holds("BundleManager:LoadBundleI(2, 'other')"));
}

TEST_F(BundlesTest, AsynchronousLoadsCallBackOnceFromEitherFolder) {
    const std::string zip = MakeZip({{"Note.txt", "stored"}});
    Store("long", zip + std::string(100'000, 'x'));
    const int references = Lua().GetRegistryCount();
    // The size argument limits the read to the zip itself and leaves out the 100,000 bytes behind
    // it.
    RunScript(fmt::format("BundleManager:LoadBundleAsyncI(1, 'long', {}, Count)", zip.size()));
    RunScript("BundleManager:LoadBundleAsyncI(2, 'town', 0, Count)");
    EXPECT_TRUE(Holds("calls == 0"));
    StepUntil([] { return Holds("calls == 2"); });
    // Both ids are loaded by now, so the callbacks run but the files named here are not used, not
    // even looked for. The texts read below still come from the first two loads.
    RunScript("BundleManager:LoadBundleAsyncI(2, 'long', 0, Count)");
    RunScript("BundleManager:LoadBundleAsyncI(1, 'missing', 0, Count)");
    StepUntil([] { return Holds("calls == 4"); });
    EXPECT_EQ(Read("Note", 1), "stored");
    EXPECT_EQ(Read("Note", 2), "packaged");
    EXPECT_EQ(Lua().GetRegistryCount(), references);
}

TEST_F(BundlesTest, AFailedAsynchronousLoadNeverCallsBack) {
    Store("junk", "no zip file");
    Store("empty", "");
    // This is a complete zip one level above the persistent folder, just where ../../outside leads
    // from Resources. The load still has to fail like that of a missing file.
    Files::Write(AppPaths::Persistent().parent_path() / "outside", MakeZip({{"a.txt", "a"}}));
    const int references = Lua().GetRegistryCount();
    const std::pair<std::string, std::string> cases[] = {
        {"'junk', -1", "load bundle failed junk"},
        {"'junk', 0x7fffffff", "load bundle failed junk"},
        {"'junk', 0", "$load bundle failed ~v~junk"},
        {"'empty', 0", "$load bundle failed ~v~empty"},
        {"'missing', 0", "$WWW load bundle failed jar:file://"},
        {"'../../outside', 0", "$WWW load bundle failed jar:file://"},
    };
    for (const auto& [arguments, warning] : cases) {
        RunScript(fmt::format("BundleManager:LoadBundleAsyncI(1, {}, Count)", arguments));
        // No callback will tell that the load has ended, so the test waits until its reference has
        // left the registry.
        StepUntil([&] { return Lua().GetRegistryCount() == references; });
        EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr(warning)));
    }
    EXPECT_TRUE(Holds("calls == 0 and not BundleManager:IsLoaded(1)"));
}

TEST_F(BundlesTest, QuittingWithReadsInFlightIsHarmless) {
    Store("big", MakeZip({{"Note.txt", std::string(4 << 20, 'x')}}));
    // All twenty loads want the same id, and error as the callback would raise a Lua error if one
    // were called during the quit.
    RunScript("for id = 1, 20 do BundleManager:LoadBundleAsyncI(1, 'big', 0, error) end");
    Start().ForceQuit();
    Step();
    EXPECT_TRUE(Start().HasQuit());
    // The quit's own frame may see two of them race for the id.
    EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("loaded already")));
}

// The bundle holds a damaged picture, which would be reported if loading decoded it.
TEST_F(BundlesTest, LoadingDecodesNothingAndAThousandRoundsLeaveMemoryFlat) {
    const auto cycle = [](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // ASSERT_EQ below returns from the lambda only, and needs it to return void.
            RunScript("BundleManager:LoadBundleI(1, 'town')");
            ASSERT_EQ(Read("Note", 1), "packaged");
            RunScript("BundleManager:UnloadBundleI(1, true)");
        }
        // Lua's garbage is collected first, so that it does not count as growth.
        RunScript("collectgarbage()");
    };
    // A few rounds first let whatever is allocated once settle before the measurement. The limit
    // then allows 32 bytes for each of the thousand rounds.
    cycle(10);
    const std::uint64_t before = SystemInfo::AllocatedMemory();
    cycle(1000);
    EXPECT_LT(SystemInfo::AllocatedMemory(), before + 32'000);
}

TEST_F(BundlesTest, APreloadCallsBackAtOnceUnlessForcedToWait) {
    RunScript("ResManager:AsyncLoadI('Note', Count)");
    EXPECT_TRUE(Holds("calls == 1"));
    // Forcing lasts until the next step and covers both requests made before it. The one for a
    // missing asset ends in a warning and never calls back, so the count stops at 2.
    RunScript("ResManager:ForceAsync() ResManager:AsyncLoadI('Note', Count)");
    RunScript("ResManager:AsyncLoadI('Missing', Count)");
    EXPECT_TRUE(Holds("calls == 1 and ResManager:IsForceAsync()"));
    Step();
    EXPECT_TRUE(Holds("calls == 2 and not ResManager:IsForceAsync()"));
    EXPECT_TRUE(TakeWarning("ResManager.AsyncLoad Missing failed maybe not exist"));
}

} // namespace
} // namespace Vesk::Testing
