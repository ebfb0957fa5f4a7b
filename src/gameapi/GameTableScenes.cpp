/*
 * Registers the script functions that create, fetch and destroy scenes and prepare the shared
 * resources of a level. For the latter, scripts first ask GetSharedRes which bundles to fetch and
 * then call CreateSharedRes.
 */
#include "gameapi/GameTable.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/scene/SceneGraph.h"
#include "world/levels/SceneResRecord.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

Scene& Lua_CreateScene(Game& game) {
    Scene& story = game.CreateStoryScene();
    story.RefLua();
    return story;
}

void Lua_DestroyScene(ILuaState& lua) {
    Scene* scene = Scene::GetSceneFromLuaTable(lua, kFirstArgument);
    // The scene that Scene::Instance gives cannot be destroyed from here. For another, the Lua
    // side is released first, while the scene still has its root.
    if (scene != nullptr && scene != Scene::Instance()) {
        scene->UnrefLua();
        scene->DestroyRoot();
    }
}

// The bundles that the scripts must fetch before "CreateSharedRes".
std::optional<std::vector<std::string_view>> Lua_GetSharedRes() {
    constexpr std::string_view kName = SceneResRecord::kBundleName;
    // Lua is asked only when the level holds a record, and a call without an answer counts as no
    // bundle.
    if (SceneGraph::FindAll<SceneResRecord>().empty() ||
        !LuaCall::GlobalMethod("BundleManager", "IsBundleExist").Ask<bool>(kName).value_or(false)) {
        return std::nullopt;
    }
    return std::vector{kName};
}

} // namespace

void GameTable::BindScenes(LuaBinding<GameTable>& bind) {
    bind.Method("GetCurrent", &Scene::Main);
    bind.Method("GetScene", &Scene::Main);
    bind.On<Game>().Method("CreateScene", Lua_CreateScene);
    bind.Method("DestroyScene", Lua_DestroyScene);
    bind.Method("GetSharedRes", Lua_GetSharedRes);
    bind.Method("CreateSharedRes", &SceneResRecord::CreateSharedObjects);
}

} // namespace Vesk
