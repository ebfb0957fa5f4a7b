/*
 * Gives Lua tests a look at skinned meshes, with bone paths in skin order and the main colour of
 * the first skin found in an object's tree; a missing component stops the call through Require.
 */
#include "harness/TestTable.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"

namespace Vesk::Testing {
namespace {

int Lua_SkinBones(ILuaState& lua) {
    const SceneObject& object = ObjectArgument(lua, kFirstArgument);
    std::vector<std::string> paths;
    for (const Ref<SceneObject>& bone : Require(object.Get<SkinnedMeshRenderer>()).Bones()) {
        // A bone that is gone becomes an empty string, so the later paths keep their index.
        paths.push_back(bone ? bone->Path() : "");
    }
    return lua.Push(paths);
}

int Lua_SkinColor(ILuaState& lua) {
    const auto* skin = ObjectArgument(lua, kFirstArgument).GetInTree<SkinnedMeshRenderer>();
    return lua.Push(Require(Require(skin).SharedMaterial().get()).MainColor());
}

const TestTable::Extension kActorProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("SkinBones", Lua_SkinBones);
    bind.Method("SkinColor", Lua_SkinColor);
});

} // namespace
} // namespace Vesk::Testing
