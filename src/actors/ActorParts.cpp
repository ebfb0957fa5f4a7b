/*
 * Dresses an actor in skinned meshes and keeps them tied to its skeleton. A mesh arrives as a path
 * or as a ready object; SetMeshPart drops whatever the same part name held, and Wear hangs each
 * renderer under the actor and swaps its bones for the actor's own. Two maps carry the state:
 * _bones finds bones by name, and _meshparts lists the renderers of a part through references that
 * may have gone empty. The bone map has to be built before a mesh is worn, since Wear looks bones
 * up in it. ChangeSkeleton therefore strips the parts first and rebuilds the map last, and the
 * caller has to set the parts again.
 */
#include "actors/Actor.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"
#include "platform/base/Text.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "resources/ResManager.h"
#include "resources/pools/PrefabPoolManager.h"
#include "world/entities/MaterialChange.h"

namespace Vesk {
namespace {

constexpr int kQualityWithoutSkin = 1;

// A source whose own object carries the skinned mesh has become the part: it must not be disposed
// of.
bool HasBecomePart(const SceneObject& source, const Actor& actor) {
    // Wear moves just the objects that carry a renderer, so a source with its meshes on child
    // objects is left behind as a shell, which the caller may dispose of. Both tests are needed:
    // being under the actor does not by itself make an object a mesh.
    return source.Parent() == &actor.Owner() && source.Get<SkinnedMeshRenderer>() != nullptr;
}

LuaObject* Lua_GetBone(Actor& self, std::string_view name) {
    SceneObject* bone = self.GetBone(name);
    return bone != nullptr ? &LuaObject::MakeVisible(*bone) : nullptr;
}

// Uses the source up: after the call it is either part of the actor or destroyed, so a script must
// not go on using it as its own. The result of SetMeshPart is not passed on; false stands for a
// missing source alone.
std::optional<bool> Lua_SetMeshPart2(Actor& self, std::string_view partName, LuaObject* source) {
    if (source == nullptr) {
        return false;
    }
    self.SetMeshPart(partName, source->Owner());
    if (!HasBecomePart(source->Owner(), self)) {
        ResManager::DestroyLuaObject(*source);
    }
    return std::nullopt;
}

void Lua_SetMeshPartVisible(Actor& self, std::string_view partName, bool visible) {
    // An unknown part name gives an empty list, so nothing happens then.
    for (SkinnedMeshRenderer* skin : self.GetMeshPart(partName)) {
        skin->SetEnabled(visible);
    }
}

} // namespace

void Actor::BindParts(LuaBinding<Actor>& bind) {
    bind.Method("GetBone", Lua_GetBone);
    bind.Method("SetMeshPartI", [](Actor& self, std::string_view partName, std::string_view path) {
        self.SetMeshPart(partName, path);
    });
    bind.Method("SetMeshPart2", Lua_SetMeshPart2);
    bind.Method("SetMeshPartVisible", Lua_SetMeshPartVisible);
    bind.Method("ClearMeshPart", &Actor::ClearMeshPart);
    bind.Method("ChangeSkeletonI",
                [](Actor& self, std::string_view path) { self.ChangeSkeleton(path); });
    bind.Read("animBlendQuality", [](Actor& self) {
        // Reading asks the first renderer found in the tree, while writing sets them all. A part
        // that is worn after a write keeps the quality it came with.
        const auto* skin = self.Owner().GetInTree<SkinnedMeshRenderer>();
        return skin != nullptr ? skin->BlendQuality() : kQualityWithoutSkin;
    });
    bind.Write("animBlendQuality", [](Actor& self, int quality) {
        for (SkinnedMeshRenderer* skin : self.Skins()) {
            skin->SetBlendQuality(quality);
        }
    });
}

void Actor::BuildBoneMap() {
    Util::BuildBoneMap(Owner(), _bones);
}

SceneObject* Actor::GetBone(std::string_view name) const {
    auto found = _bones.find(name);
    // The second spelling is tried for a name that is in the map but has no live object: "Bip01
    // Head" is then looked up as "Bip001 Head". A name that the map does not hold gives null at
    // once.
    if (found != _bones.end() && !found->second) {
        // Rigs spell their bones "Bip01" or "Bip001".
        found = _bones.find(Text::Replace(name, "Bip0", "Bip00"));
    }
    return found != _bones.end() ? found->second.Get() : nullptr;
}

SceneObject* Actor::TryGetBone(std::string_view path) const {
    const std::string_view name = Util::GetBoneName(path).value_or("");
    return name.empty() ? nullptr : GetBone(name);
}

std::vector<SkinnedMeshRenderer*> Actor::Skins() const {
    return Owner().GetAllInTree<SkinnedMeshRenderer>();
}

bool Actor::SetMeshPart(std::string_view partName, std::string_view resPath) {
    // An empty path is the way to take a part off, and it answers false like a failure. A path
    // that yields no mesh also answers false, but leaves the old part on.
    if (resPath.empty()) {
        RemoveMeshPart(partName);
        return false;
    }
    SceneObject* source = ResManager::CreateSkinnedMesh(resPath);
    if (source == nullptr) {
        return false;
    }
    // A source made for an actor that is no longer alive is not worn, yet still reaches the return
    // to the pool below.
    const bool isSet = IsAlive() && SetMeshPart(partName, *source);
    if (!HasBecomePart(*source, *this)) {
        PrefabPoolManager::Instance().RestorObject(*source);
    }
    return isSet;
}

bool Actor::SetMeshPart(std::string_view partName, SceneObject& pSkinMeshes) {
    _hasHadParts = true;
    // Has to come before the emplace below, which would leave an existing entry of this name as it
    // is. It also means that a source without any renderer still costs the actor its old part.
    RemoveMeshPart(partName);
    const auto skins = pSkinMeshes.GetAllInTree<SkinnedMeshRenderer>();
    if (skins.empty()) {
        return false;
    }
    for (SkinnedMeshRenderer* skin : skins) {
        Wear(*skin);
    }
    _meshparts.emplace(partName, MeshPart(skins.begin(), skins.end()));
    // Undoes the switch-off in ClearMeshPart.
    if (_animator) {
        _animator->SetEnabled(true);
    }
    return true;
}

// Takes the mesh over, and ties it to this actor's bones of the same names.
void Actor::Wear(SkinnedMeshRenderer& skin) {
    skin.Owner().SetParent(&Owner(), Keep::LocalPose);
    skin.Owner().SetLayer(Owner().Layer());
    std::vector<Ref<SceneObject>> bones = skin.Bones();
    for (Ref<SceneObject>& bone : bones) {
        // The list keeps its length and order, because the weights of a mesh refer to bones by
        // index. A bone that this actor lacks becomes null in its place instead of being dropped.
        bone = bone ? GetBone(bone->Name()) : nullptr;
    }
    skin.SetBones(std::move(bones));
    // A mesh put on a hidden actor would otherwise show up alone.
    if (!Visible()) {
        skin.SetEnabled(false);
    }
}

std::vector<SkinnedMeshRenderer*> Actor::GetMeshPart(std::string_view partName) const {
    std::vector<SkinnedMeshRenderer*> skins;
    if (const auto part = _meshparts.find(partName); part != _meshparts.end()) {
        for (const Ref<SkinnedMeshRenderer>& skin : part->second) {
            if (skin) {
                skins.push_back(skin.Get());
            }
        }
    }
    return skins;
}

// Hands the objects back to the pool, unlike ClearMeshPart, which destroys them. GetMeshPart has
// already left out renderers that are gone.
void Actor::RemoveMeshPart(std::string_view partName) {
    for (SkinnedMeshRenderer* skin : GetMeshPart(partName)) {
        PrefabPoolManager::Instance().RestorObject(skin->Owner());
    }
    _meshparts.erase(std::string(partName));
}

void Actor::ClearMeshPart() {
    // The map is emptied before the first object is destroyed, so the member never lists a
    // renderer that this loop has already destroyed.
    for (const auto& [name, part] : std::exchange(_meshparts, {})) {
        for (const Ref<SkinnedMeshRenderer>& skin : part) {
            if (skin) {
                skin->Owner().DestroyNow();
            }
        }
    }
    // An actor that has never been given a part keeps its animator running.
    if (_hasHadParts && _animator) {
        _animator->SetEnabled(false);
    }
}

bool Actor::ChangeSkeleton(std::string_view skeletonPath) {
    if (skeletonPath.empty()) {
        return false;
    }
    const std::shared_ptr<Asset> asset = ResManager::LoadResource(skeletonPath);
    if (asset == nullptr) {
        Game::LogWarn("Actor {0} ChangeSkeleton LoadResource Failed, Not Found Resource {1}",
                      Owner().Name(), skeletonPath);
        return false;
    }
    const auto source = std::dynamic_pointer_cast<Template>(asset);
    // Up to here nothing has been changed, so a bad path, an asset of another type or a dead actor
    // leaves the old look intact.
    if (source == nullptr || !IsAlive()) {
        return false;
    }
    ClearMeshPart();
    ClearEffect();
    // The skeleton is known by the actor's own name, which is why the new one is renamed below
    // before the map is built. When none is found, the parts and effects are already gone.
    SceneObject* oldSkeleton = GetBone(Owner().Name());
    if (oldSkeleton == nullptr) {
        return false;
    }
    // Destroyed at once, so that the map built from the owner below does not pick up the old
    // bones.
    oldSkeleton->DestroyNow();

    SceneObject& skeleton = source->Root().Instantiate(&Owner());
    skeleton.SetName(Owner().Name());
    skeleton.ResetLocalPose();
    TakeAnimator(skeleton.Get<Animator>());
    ClearBones();
    BuildBoneMap();
    return true;
}

void Actor::SetLayer(int dwLayer) {
    for (SkinnedMeshRenderer* skin : Skins()) {
        skin->Owner().SetLayer(dwLayer);
    }
}

void Actor::ChangeMaterialProperty(ILuaState& lua) {
    constexpr int kPartIndex = 3;
    constexpr int kKindIndex = 5;
    constexpr int kLastKind = 5; // textures are not taken
    // Checked before the change is read from the stack, so the arguments of a refused kind are not
    // looked at.
    if (lua.ToInteger(kKindIndex) > kLastKind) {
        return;
    }
    const MaterialChange change(lua);
    const std::string_view partName = lua.ToText(kPartIndex);
    // "all" takes each renderer in the actor's tree, including those that belong to no named part.
    for (const SkinnedMeshRenderer* skin : partName == "all" ? Skins() : GetMeshPart(partName)) {
        change.ApplyTo(*skin);
    }
}

} // namespace Vesk
