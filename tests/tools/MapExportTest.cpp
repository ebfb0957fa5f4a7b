/*
 * Checks the map tools the way a user runs them: a level is written as JSON, the whole program is
 * run on it with --call, and its exit status, log, exported files and saved level are examined.
 * WriteLevel and Group build the level's text, Call runs the program, and Reopen starts the saved
 * level again so that its objects can be inspected. Exports land in a MapFile folder beside the
 * app, which the fixture makes because the export does not.
 */
#include "platform/app/Program.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/Assets.h"
#include "platform/base/Files.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/SceneGraph.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "tools/maps/EntityGenerate.h"
#include "tools/maps/EntityMapTrans.h"

namespace Vesk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kExample = AppPaths::SharedAssets().parent_path() / "examples/village";

class ToolMapTest : public Testing::AppTest {
protected:
    // The member initialisers below have run by now, so output already holds its path.
    ToolMapTest() { fs::create_directory(output); }

    // The settings follow mapID within the component, so unless empty they start with a comma; the
    // groups are a list already joined by commas. The doubled braces are fmt's way to write single
    // ones.
    void WriteLevel(std::string_view settings, std::string_view groups) {
        files.Write("Levels/Map.json", fmt::format(R"({{"objects": [{{"name": "Map", "components":
            {{"EntityFactory": {{"mapID": "Out"{}}}}}, "children": [{}]}}]}})",
                                                   settings, groups));
    }

    // Runs the program from start to end as its command line would, and returns the exit status.
    // What one call saves in the level is what the next one loads.
    int Call(const char* call) const {
        const char* argv[] = {
            "vesk", options.app.c_str(), "--data", options.data.c_str(), "--level", "Map", "--call",
            call};
        return RunProgram(std::size(argv), argv);
    }

    // Starts the level from its file, so the object found shows what was saved and not what an
    // earlier call had in memory.
    SceneObject& Reopen(std::string_view path) {
        options.level = "Map";
        Start();
        return Require(SceneGraph::Find(path));
    }

    const fs::path output = options.app.parent_path() / "MapFile";
    const fs::path level = options.app / "Levels/Map.json";
};

// The fields go into the EntityGenerate component. The rest comes after the list of children, so
// it starts with a comma, as in `, "active": false`.
std::string Group(std::string_view fields, std::string_view children = "",
                  std::string_view rest = "") {
    return fmt::format(
        R"({{"name": "Group", "components": {{"EntityGenerate": {{{}}}}}, "children": [{}]{}}})",
        fields, children, rest);
}

TEST_F(ToolMapTest, ExportsEveryKindByteForByte) {
    // The pair tells world from local directions: a child turned by 30 in a group turned by 90 is
    // exported as 120 for a monster, but as 30 for static entities and collectors.
    const std::string turned = R"(, "rotation": [0, 90, 0])";
    const std::string at30 = R"({"rotation": [0, 30, 0]})";
    // The settings try the rounding to two decimals: 12.345 becomes 12.35, 0.125 becomes 0.13, and
    // -0.004 becomes 0.0 without a sign. The groups cover each kind once or more; the EnterLimit
    // and the inactive group at the end must leave no trace, while the inactive child of the Npc
    // group is still exported.
    WriteLevel(
        R"(, "id": 4, "sceneType": "Other", "dwSceneType": 7, "bExportDupl": true, "dwRank": 1,
        "dwLimitLevel": 2, "dwReviveId": 3, "mapName": "村\"\n", "szSpriteName": "s", "szMapFile": null,
        "CameraFlatAngle": 45, "BgMusic": "m", "ZoomRate": 12.345, "wOffset": -0.004, "hOffset": 0.125,
        "UIOffset": [0.5, 3], "TerrainSize": [1200, 5])",
        Group(R"("type": "Npc", "modelId": 1)", R"({"position": [10, 0.004, -2.5], "active": false,
            "children": [{"name": "talkPos", "position": [0, 0, 2]}]})") +
            "," + Group(R"("modelId": 2, "order": 1)", at30, turned) + "," +
            Group(R"("modelId": 3, "order": 2, "group": 5, "count": 9)",
                  R"({}, {"position": [1, 0, 0]})", R"(, "position": [4, 0, 0])") +
            "," +
            Group(R"("type": "Boss", "modelId": 4)",
                  R"({"children": [{"name": "fightPos", "position": [0, 0, 3]}]})") +
            "," +
            Group(
                R"("type": "MapTrans")",
                R"({}, {"components": {"EntityMapTrans": {"radius": 0.1, "dwDestMapID": 8, "dPos": [1, 2, 3]}}})") +
            "," + Group(R"("type": "BornPos", "group": 6)", "{}") + "," +
            Group(R"("type": "RelivePos", "group": 6)", "{}") + "," +
            Group(R"("type": "StaticEntity", "modelId": 5)", at30, turned) + "," +
            Group(R"("type": "Collector", "modelId": 6, "modelName": "c")", at30 + ", {}", turned) +
            "," +
            Group(R"("type": "Point", "modelId": 7, "extraType": 1, "group": 2, "order": 3)",
                  "{}") +
            "," + Group(R"("type": "EnterLimit")", "{}") + "," +
            Group("", "{}", R"(, "active": false)"));
    const std::string before = Files::Read(level);
    ASSERT_EQ(Call("Map:Save"), 0);

    // Compared as bytes, since order, spacing and number format all count. The group "5" stands
    // there twice, once for each of its monsters, and both entries give the group's own x of 4.
    // The radius is 0.1 as a float, shown with fifteen digits. The transfer is keyed by its
    // destination 8, and the child without an EntityMapTrans is left out. A monster has order and
    // group only where its group is not 0, while a boss has them even then.
    EXPECT_EQ(
        Files::Read(output / "Out.json"),
        R"({"id":4,"dwType":7,"dwRank":1,"dwLimitLevel":2,"dwReviveId":3,"name":"村\"\u000a",)"
        R"("szSpriteName":"s","szMapFile":null,"PvpRuleId":0,"CameraFlatAngle":45,"BgMusic":"m",)"
        R"("ZoomRate":12.35,"wOffset":0.0,"hOffset":0.13,"UIOffset":{"x":0.5,"y":3.0},)"
        R"("TerrainSize":{"x":1200.0,"y":5.0},)"
        R"("npc":[{"dwModelID":1,"x":10.0,"y":0.0,"z":-2.5,"fDir":0.0,"xf":10.0,"yf":0.0,"zf":-0.5}],)"
        R"("monster":[{"dwModelID":2,"x":0.0,"y":0.0,"z":0.0,"fDir":120.0},)"
        R"({"dwModelID":3,"x":4.0,"y":0.0,"z":0.0,"fDir":0.0,"order":2,"group":5},)"
        R"({"dwModelID":3,"x":5.0,"y":0.0,"z":0.0,"fDir":0.0,"order":2,"group":5}],)"
        R"("boss":[{"dwModelID":4,"x":0.0,"y":0.0,"z":0.0,"fDir":0.0,"order":0,"group":0}],)"
        R"("group":{"5":{"group":5,"dwModelID":3,"monsterNum":9,"x":4.0,"y":0.0,"z":0.0},)"
        R"("5":{"group":5,"dwModelID":3,"monsterNum":9,"x":4.0,"y":0.0,"z":0.0},)"
        R"("0":{"group":0,"dwModelID":4,"monsterNum":0,"x":0.0,"y":0.0,"z":3.0}},)"
        R"("MapTrans":{"8":{"radius":0.100000001490116,"x":0.0,"y":0.0,"z":0.0,"dwDestMapID":8,)"
        R"("dx":1.0,"dy":2.0,"dz":3.0}},)"
        R"("BornPos":{"1":{"x":0.0,"y":0.0,"z":0.0,"fDir":0.0,"group":6}},)"
        R"("relivePos":{"1":{"x":0.0,"y":0.0,"z":0.0,"fDir":0.0,"group":0}},)"
        R"("staticEntity":[{"dwModelID":5,"x":0.0,"y":0.0,"z":0.0,"fDir":30.0}],)"
        R"("collector":[{"dwCollectorID":6,"name":"c","pos1":{"x":0.0,"y":0.0,"z":0.0,"fDir":30.0},)"
        R"("pos2":{"x":0.0,"y":0.0,"z":0.0,"fDir":0.0}}],)"
        R"("point":[{"dwModelID":7,"dwExtraType":1,"name":"","dwGroup":2,"dwExtra":3,)"
        R"("point":[{"x":0.0,"y":0.0,"z":0.0,"fDir":0.0}]}]})");
    // bExportDupl asks for a second file, named after the id 4. Saving the map must leave the
    // level's own file alone.
    EXPECT_EQ(Files::Read(output / "D_4.json"), Files::Read(output / "Out.json"));
    EXPECT_EQ(Files::Read(level), before);
}

TEST_F(ToolMapTest, GroupsMonstersByModel) {
    // Model 7 comes first and as two kinds, so the expected text shows that the lists are sorted
    // by model and that bosses and monsters of one model share a list. The usual "monster" and
    // "boss" then turn into empty objects.
    WriteLevel(R"(, "bMonsterPoint": true)", Group(R"("type": "Boss", "modelId": 7)", "{}") + "," +
                                                 Group(R"("modelId": 7)", "{}") + "," +
                                                 Group(R"("modelId": 3)", "{}"));
    ASSERT_EQ(Call("Map:Save"), 0);
    EXPECT_THAT(Files::Read(output / "Out.json"),
                HasSubstr(fmt::format(
                    R"("npc":[],"MonsterPoint":[[{{"dwModelID":3,{0}}}],)"
                    R"([{{"dwModelID":7,{0}}},{{"dwModelID":7,{0}}}]],"monster":{{}},"boss":{{}},)",
                    R"("x":0.0,"y":0.0,"z":0.0,"fDir":0.0)")));
}

TEST_F(ToolMapTest, FailuresGiveOneErrorAndSpareEarlierFiles) {
    // Takes the one error that is expected; a further one would stay in the log and fail the test
    // at its end.
    const auto expectFailure = [&](const char* call, std::string_view error, int status = 1) {
        EXPECT_EQ(Call(call), status) << call;
        EXPECT_TRUE(Testing::TakeError(error)) << call;
    };
    // A map without settings or groups is no failure, but it writes no file either.
    WriteLevel("", "");
    EXPECT_EQ(Call("Map:Save"), 0);
    EXPECT_TRUE(fs::is_empty(output));

    WriteLevel(R"(, "bExportDupl": true)",
               Group(R"("type": "Npc", "modelId": 1, "range": 1, "count": 1)"));
    const std::string before = Files::Read(level);
    // A call without a method is a mistake in the command line and gives status 2; the others fail
    // while running and give 1.
    expectFailure("Map", "--call", 2);
    expectFailure("Nobody:Save", "no active object");
    expectFailure("Map:Sing", "has a method");
    // The group scatters an Npc that has no talkPos. The level must not be saved after a failed
    // call, or it would keep half of the work.
    expectFailure("Group:Generate", "talkPos is not found");
    EXPECT_EQ(Files::Read(level), before);

    // A folder in the place of the second file makes its writing fail. By then the first file is
    // complete, and it must stay so.
    fs::create_directory(output / "D_0.json");
    expectFailure("Map:Save", "cannot write");
    EXPECT_THAT(Files::Read(output / "Out.json"), testing::EndsWith(R"("point":[]})"));
    // The export does not make a folder that is missing.
    fs::remove_all(output);
    expectFailure("Map:Save", "there is no folder");
}

TEST_F(ToolMapTest, ScatteredCopiesAreSavedWithTheLevel) {
    files.Write("BuiltIn/Prefabs/MapGizmos/mapTrans.json", "{}");
    // The generator comes with a template, so its children have to go among the overrides.
    files.Write("BuiltIn/Gates.json",
                R"({"children": [)" +
                    Group(R"("type": "MapTrans", "modelId": 1, "range": 2, "count": 20)", "",
                          R"(, "position": [50, 1, 0])") +
                    "]}");
    WriteLevel("", R"({"template": "Gates"})");
    // The second call loads what the first one saved and adds its 20 copies to those, hence 40
    // children below.
    ASSERT_EQ(Call("Group:Generate"), 0);
    ASSERT_EQ(Call("Group:Generate"), 0);

    const SceneObject& group = Reopen("Group");
    ASSERT_EQ(group.ChildCount(), 40);
    for (const SceneObject& copy : group.Children()) {
        // The range of 2 around the group's x of 50 gives whole offsets from -2 to 1, with the
        // upper end left out.
        EXPECT_THAT(copy.Position().x, testing::AnyOf(48, 49, 50, 51));
        EXPECT_NE(copy.Get<EntityMapTrans>(), nullptr);
        // The group stands at a height of 1, and the gizmo must end up 3 above that.
        EXPECT_NEAR(Require(copy.FindChild("mapTrans")).Position().y, 4, 1e-4);
    }
}

TEST_F(ToolMapTest, BirthPlacesAreCopiesOfTheirGizmo) {
    // The flag is there to be found again: it shows that the copies were made from this gizmo with
    // its children.
    files.Write("BuiltIn/Prefabs/MapGizmos/BornPos.json", R"({"children": [{"name": "Flag"}]})");
    WriteLevel("", Group(R"("type": "BornPos", "modelId": 1, "range": 1, "count": 2)"));
    ASSERT_EQ(Call("Group:Generate"), 0);

    const SceneObject& group = Reopen("Group");
    EXPECT_EQ(group.ChildCount(), 2);
    EXPECT_NE(group.FindChild("BornPos(Clone)/Flag"), nullptr);
}

TEST_F(ToolMapTest, RebindingIsSavedWithTheLevel) {
    fs::create_directory(options.app / "BuiltIn");
    for (const char* folder : {"BuiltIn/Art", "BuiltIn/Materials"}) {
        fs::copy(kExample / folder, options.app / folder, fs::copy_options::recursive);
    }
    files.Write("BuiltIn/Actor/Imp/Skeleton/Imp.json", R"({"template": "Art/Actors/Monster"})");
    // The app runs here just to learn the name of the skinned part in the model. The name is
    // copied, as the objects go with Stop, which comes before Call runs the program anew.
    Start();
    const auto model = Assets::Load<Template>("Actor/Imp/Skeleton/Imp");
    const auto& original = *model->Root().GetInTree<SkinnedMeshRenderer>(Search::IncludeInactive);
    const std::string skinName = original.Owner().Name();
    Stop();

    // Makes a group whose placed copy has a skinned renderer with neither mesh nor material. The
    // raw string needs a delimiter of its own because the text holds a parenthesis followed by a
    // quote.
    const auto placed = [&](std::string_view name) {
        return Group(
            "", fmt::format(R"json({{"name": "{}(Clone)", "components": {{"BoxCollider": {{}}}},
            "children": [{{"name": "{}", "components": {{"SkinnedMeshRenderer": {{}}}}}}]}})json",
                            name, skinName));
    };
    // No prefab exists for Ghost, and it comes first, so its failure must not keep Imp from being
    // bound.
    WriteLevel("", placed("Ghost") + "," + placed("Imp"));
    // It rebinds what it can, and fails for the rest.
    ASSERT_EQ(Call("Map:RecreateMapPrefabFile"), 1);
    EXPECT_TRUE(Testing::TakeError("Actor/Ghost/Skeleton/Ghost is not found"));
    EXPECT_TRUE(Testing::TakeError("Map:RecreateMapPrefabFile failed"));

    // Child 1 is Imp. The level was written without a modelPrefab, so the one read here was set by
    // the call and saved, as were the mesh and material compared with it.
    const SceneObject& group = Reopen("Map").Child(1);
    const auto* wanted = group.Get<EntityGenerate>()->modelPrefab->GetInTree<SkinnedMeshRenderer>(
        Search::IncludeInactive);
    EXPECT_EQ(group.GetInTree<SkinnedMeshRenderer>()->GetMesh(), wanted->GetMesh());
    EXPECT_EQ(group.GetInTree<SkinnedMeshRenderer>()->SharedMaterial(), wanted->SharedMaterial());
}

// Exports the example's layout afresh and compares it with the map file that is kept beside it. A
// change to the layout or to the export's format therefore needs a new Maps/Village.json.
TEST_F(ToolMapTest, TheExamplesMapFileIsUpToDate) {
    fs::create_directory_symlink(kExample / "BuiltIn", options.app / "BuiltIn");
    // The layout is stored under the name Map because Call opens that level.
    files.Write("Levels/Map.json", Files::Read(kExample / "Levels/VillageLayout.json"));
    ASSERT_EQ(Call("Map:Save"), 0);
    EXPECT_EQ(Files::Read(output / "Village.json"), Files::Read(kExample / "Maps/Village.json"));
}

} // namespace

} // namespace Vesk
