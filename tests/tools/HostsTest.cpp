/*
 * Runs the example's tool levels and checks what their hosts do: the skill editor, the actor
 * viewer and the trial scenes. Each test calls Open, which copies the example and runs two steps,
 * then drives the level through Lua, messages or direct calls and looks at the scene, the log and
 * exported files. Expected problems are taken from the log, as leftovers fail the test.
 */
#include "actors/Actor.h"
#include "host/LibCore.h"
#include "host/lua/LuaContex.h"
#include "platform/assets/AppPaths.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Screen.h"
#include "platform/scene/SceneGraph.h"
#include "resources/pools/PoolMgrController.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "tools/hosts/ActorViewer.h"
#include "tools/hosts/GameSkillStart.h"
#include "tools/skills/SkillAction.h"
#include "tools/skills/SkillEditManager.h"
#include "tools/trials/TestLabel.h"
#include "ui/widgets/animated/drag/VUIDragItem.h"

namespace Vesk {
namespace {

namespace fs = std::filesystem;

// The example's tool levels, in an app of the test's own so that exports land beside that.
class ToolLevelTest : public Testing::AppTest {
protected:
    // Options that a test adds, such as graphics, have to be set before this call, because the
    // level's first two steps already run in here.
    void Open(const char* level) {
        const fs::path example = AppPaths::SharedAssets().parent_path() / "examples/village";
        for (const char* folder : {"BuiltIn", "Levels", "Resources", "Script"}) {
            fs::copy(example / folder, options.app / folder, fs::copy_options::recursive);
        }
        options.level = level;
        options.populate = Game::AddToLevel;
        Step(2);
    }

    static void Run(std::string_view code) {
        EXPECT_EQ(Game::Lua()->DoString(code), ThreadStatus::Ok) << code;
    }
    static bool TakeInfo(std::string_view text) { return Testing::TakeLog(Log::Level::Info, text); }
    static SceneObject& Find(std::string_view path) { return Require(SceneGraph::Find(path)); }
};

TEST_F(ToolLevelTest, TheSkillEditorMakesAndExportsARecord) {
    Open("SkillEditor");
    EXPECT_EQ(Game::Instance(), Find("Editor").Get<GameSkillStart>());
    EXPECT_EQ(PoolMgrController::Instance(), nullptr);
    EXPECT_TRUE(TakeInfo("Editing the action Whirl"));
    // rawget shows that note landed in the action's own Lua table, while the id 7 has to reach the
    // native data, which is checked next.
    Run(R"(assert(Scene and UIManager and LuaItween and not __NativeActor)
           local action = SkillEditManager:CreateActionI(7)
           action.note = 1
           assert(action.name == "SkillAction" and rawget(action, "note") == 1 and not action.typeinfo))");
    EXPECT_THAT(SkillEditManager::Action()->baseData().hashData,
                testing::Contains(testing::Pair("nActID", SkillAction::SkillBaseData::Value(7))));
    EXPECT_EQ(LuaObjectClass::BoundCount(), 2);

    // The export does not make its folder: the first call merely warns, and the second writes once
    // the folder exists.
    const fs::path output = options.app.parent_path() / "ActionFile";
    Run("SkillEditManager:ExportActionJson()");
    EXPECT_TRUE(Testing::TakeWarning("there is no folder"));
    fs::create_directory(output);
    Run("SkillEditManager:ExportActionJson()");
    EXPECT_EQ(Files::Read(output / "Test.json"), "{}");
    // The export's own messages count as problems, so they are taken here. Each also holds for an
    // empty list.
    EXPECT_THAT(Testing::TakeProblems(), testing::Each(testing::HasSubstr("begin export action")));

    // A second host may live beside the first but must not take over as the instance.
    const Ref<GameSkillStart> second = &SceneObject::Create("Second").Add<GameSkillStart>();
    Step(2);
    EXPECT_TRUE(second && second.Get() != Game::Instance());
    Find("Editor").Send("ReStartGame");
    EXPECT_EQ(LuaObjectClass::CreatedCount(), 3);

    // Without an action there is nothing to export, and without its Lua table PushThis pushes
    // nothing and logs an error, so the caller finds the stack unchanged.
    SkillEditManager::SetAction(nullptr);
    EXPECT_FALSE(SkillEditManager::ExportActionJson(SkillEditManager::Action()));
    SkillEditManager::UnrefLua();
    ILuaState& lua = Require(Game::LuaApi());
    const int top = lua.GetTop();
    SkillEditManager::PushThis(lua);
    EXPECT_EQ(lua.GetTop(), top);
    EXPECT_TRUE(Testing::TakeError("has no table"));
}

TEST_F(ToolLevelTest, TheViewerShowsTheConfiguredActors) {
    Open("ActorViewer");
    ActorViewer& viewer = *Find("Viewer").Get<ActorViewer>();
    EXPECT_EQ(viewer.Owner().ChildCount(), 6);
    EXPECT_FALSE(Find("Hero").Get<Actor>()->GetMeshPart("body").empty());
    EXPECT_EQ(viewer.GetActorConfig(), (ActorViewer::Names{"Monsters", "Opening", "Village"}));
    // With the script's function gone, the viewer must still come up with a configuration.
    Run("assert(not Scene); OnGetUseActorConfig = nil");
    EXPECT_TRUE(viewer.GetActorConfig());

    // This name would close a quoted Lua string and go on with a statement. It has to stay a name;
    // if it were run as code, the global hacked would be set.
    viewer.UseActoryConfig("'); hacked = true; ('");
    Run("assert(not hacked)");
    viewer.UseActoryConfig("Monsters");
    viewer.LoadAll();
    viewer.LoadOne(2);
    Step();
    EXPECT_EQ(SceneGraph::FindAll<Actor>().size(), 1 + 2 + 1);

    // The Lua context has to outlast a second viewer that comes and goes, and to end with the
    // first one. The steps after Destroy give the removal time to happen.
    SceneObject::Create("Guest").Add<ActorViewer>();
    Step();
    Find("Guest").Destroy();
    Step(2);
    EXPECT_NE(LibCore::GetLuaContex(), nullptr);
    viewer.Owner().Destroy();
    Step(2);
    EXPECT_EQ(LibCore::GetLuaContex(), nullptr);
}

TEST_F(ToolLevelTest, TheTrialsRun) {
    options.graphics = true;
    Open("Trials");
    EXPECT_TRUE(TakeInfo("DerivedClass"));
    EXPECT_TRUE(TakeInfo("tEndControlled:"));
    EXPECT_EQ(Find("Copier/Copy").Position(), Vector3(5, 0, 4));
    EXPECT_NEAR(Find("Spinner").Euler().y, 30, 0.01);
    // The moon circles at radius 2 and 90 degrees a second. After the two steps of Open it has
    // turned by 90 * 2 * kStep degrees, and the sine of that gives z.
    EXPECT_NEAR(Find("Moon").Position().z, -2 * std::sin(glm::radians(90 * 2 * kStep)), 1e-3);
    EXPECT_GT(Find("Interface/Name").LocalPosition().y, Screen::Height() / 10);

    const auto items = Find("Interface").GetAllInTree<VUIDragItem>(Search::IncludeInactive);
    // An assertion that ends the test, since the next line indexes the second item.
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[1]->Visible());

    // A click makes a label that has risen after one step and is gone once five seconds have been
    // skipped.
    Find("Player").Get<TestLabel>()->OnClick();
    Step();
    EXPECT_GT(Find("Interface/Label").LocalPosition().y, 0);
    Clock::Skip(5);
    Step(2);
    EXPECT_EQ(SceneGraph::Find("Interface/Label"), nullptr);
}

TEST_F(ToolLevelTest, TheModelTrialRuns) {
    Open("ModelTrial");
    EXPECT_TRUE(TakeInfo("Star"));
    // The camera must look at the origin: a dot product above 0.999 allows an angle of about 2.5
    // degrees.
    EXPECT_GT(glm::dot(Find("/Camera").Forward(), glm::normalize(-Find("/Camera").Position())),
              0.999f);
}

} // namespace

} // namespace Vesk
