/*
 * Checks the switch from one level to another: when it happens, what survives it and what a failed
 * load leaves behind. Each test starts in the level Field, whose one object, Grass, shows whether
 * the old level is still there. Loads are requested through Levels and completed by
 * WorkQueue::Deliver, which the tests call by hand in place of a frame.
 */
#include "platform/assets/levels/Levels.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Assets.h"
#include "platform/assets/requests/WorkQueue.h"
#include "platform/base/Error.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Template.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Vesk::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelsTest : public testing::Test {
protected:
    LevelsTest() {
        app.Write("BuiltIn/House.json", R"({"children": [{"name": "Door"}]})");
        app.Write("Levels/Field.json", R"({"objects": [{"name": "Grass"}]})");
        app.Write("Levels/Town.json", R"({"objects": [{"name": "Inn", "template": "House"}]})");
        Levels::LoadNow("Field");
        // Connected after Field is loaded, so the list holds later loads alone.
        Levels::Loaded().Connect(listener,
                                 [this](const std::string& name) { loaded.push_back(name); });
    }

    // Runs before the members are destroyed, so the scene is emptied while app still exists.
    ~LevelsTest() override { SceneGraph::Clear(); }

    TestApp app;
    // Declared before listener and so destroyed after it, since the listener's callback writes
    // here.
    std::vector<std::string> loaded;
    // Hears the loads for as long as the test lasts.
    Object listener;
};

TEST_F(LevelsTest, ABlockingLoadEndsInTheNextFrameAndSparesKeptObjects) {
    SceneObject::Create("Host").KeepAcrossLevels();
    Levels::Load("Town");
    EXPECT_EQ(Levels::CurrentName(), "Field");
    EXPECT_TRUE(SceneGraph::Find("Grass"));

    // The request alone changes nothing. The switch happens in this call, which also announces it.
    WorkQueue::Deliver();
    EXPECT_THAT(loaded, ElementsAre("Town"));
    EXPECT_EQ(Levels::CurrentName(), "Town");
    // Inn comes from the level file, and Door from the template House that it names.
    EXPECT_TRUE(SceneGraph::Find("/Inn/Door"));
    EXPECT_TRUE(SceneGraph::Find("Host"));
    EXPECT_FALSE(SceneGraph::Find("Grass"));
}

TEST_F(LevelsTest, AnAsynchronousLoadReportsProgressUntilTheSwitch) {
    const auto load = Levels::LoadAsync("Town");
    std::vector<float> progress;
    // The limit of 20 rounds turns a load that never finishes into a failed test instead of an
    // endless loop.
    while (!load->IsDone() && progress.size() < 20) {
        EXPECT_TRUE(SceneGraph::Find("Grass"));
        progress.push_back(load->Progress());
        // Unloading in every round makes sure that the load itself holds on to what it has fetched
        // so far.
        Assets::UnloadUnused();
        WorkQueue::Deliver();
    }

    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    // Progress stops at 0.9 while the new level waits for the switch, and becomes 1 when that is
    // done.
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_THAT(loaded, ElementsAre("Town"));
    EXPECT_TRUE(SceneGraph::Find("/Inn/Door"));
}

TEST_F(LevelsTest, ABadLevelIsReportedAndLeavesTheCurrentOneWhole) {
    // This file does exist, so "../Outside" is refused for leaving the Levels folder, not for lack
    // of a file.
    app.Write("Outside.json", R"({"objects": []})");
    app.Write("BuiltIn/Loop.json", R"({"children": [{"template": "Loop"}]})");
    app.Write("Levels/Torn.json", R"({"objects": [)");
    // The first object is valid and the second has the misspelled key, hence "objects[1]", counted
    // from 0. Half must not be left in the scene.
    app.Write("Levels/Typo.json", R"({"objects": [{"name": "Half"}, {"nmae": "B"}]})");
    app.Write("Levels/Endless.json", R"({"objects": [{"template": "Loop"}]})");

    const std::pair<const char*, const char*> cases[] = {
        {"Nowhere", "no such level"},
        {"../Outside", "no such level"},
        {"Torn", "Torn.json"},
        {"Typo", "objects[1]"},
        {"Endless", "Loop.json includes itself"},
    };
    for (const auto& [name, complaint] : cases) {
        // The same fault is thrown at once by Load, but kept in Failure by LoadAsync, whose load
        // still counts as done.
        EXPECT_THAT([&] { Levels::Load(name); },
                    testing::ThrowsMessage<Error>(HasSubstr(complaint)));
        const auto load = Levels::LoadAsync(name);
        for (int frame = 0; frame < 10; ++frame) {
            WorkQueue::Deliver();
        }
        EXPECT_TRUE(load->IsDone());
        EXPECT_THAT(load->Failure(), HasSubstr(complaint));
    }
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Levels::CurrentName(), "Field");
    // The one root is Grass, so no failed load added or removed an object.
    EXPECT_EQ(SceneGraph::Roots().Count(), 1);
}

TEST_F(LevelsTest, LevelsUseBundledTemplatesAndOutliveThem) {
    const auto bundle = AssetBundle::FromBytes(
        MakeZip({{"House.json", R"({"children": [{"name": "Gate"}]})"}}), "pack");
    // Town names the template House, and the bundle's version with Gate is preferred to the
    // built-in one with Door.
    Levels::LoadNow("Town");
    const Ref<SceneObject> original = &bundle->Load<Template>("House")->Root();

    bundle->Unload(true);
    // The reference turns false because the template's own object is destroyed with the bundle.
    // The level holds a separate copy, so Gate remains.
    EXPECT_FALSE(original);
    EXPECT_TRUE(SceneGraph::Find("/Inn/Gate"));
}

} // namespace
} // namespace Vesk::Testing
