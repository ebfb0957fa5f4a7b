/*
 * Loads assets for the engine and the scripts, and creates and destroys objects on their behalf.
 * LoadResource and LoadResourceAsync first take the bundle selected for the path, asking the
 * scripts when none is set, and use it up. The typed loaders build on LoadResource, while the
 * scripts' AsyncLoad goes straight to the built-in assets. The selected bundle and the force flag
 * are shared state, so the order in which loads start matters.
 */
#include "resources/ResManager.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "platform/animation/clips/AnimationClip.h"
#include "platform/animation/controllers/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Assets.h"
#include "platform/assets/requests/LoadRequest.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "resources/bundles/BundleManager.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "resources/pools/PrefabPoolManager.h"

namespace Vesk {
namespace {

// Only kept for the scripts to read back.
int m_animBlendQuality = 1;
// Makes DoAsyncLoad wait even for a result that is already there. The first load to get past its
// wait clears it, so loads started before that see it too.
bool m_bForceAsync = false;

// A selection serves exactly one load, whatever that finds.
std::shared_ptr<AssetBundle> TakeBundleFor(std::string_view path) {
    // A bundle that is already selected is taken without calling the scripts. Otherwise the hook
    // has to set CurrentBundle before it returns; if it leaves it empty, the load uses the
    // built-in assets.
    if (!BundleManager::CurrentBundle) {
        ResManager::CallSetBundle(path);
    }
    return std::exchange(BundleManager::CurrentBundle, nullptr);
}

// The name and the function are taken by value because the routine can outlive its caller: a
// string_view could dangle after the wait.
Routine DoAsyncLoad(std::string name, LuaRef pfn) {
    // Does not go through TakeBundleFor, so a selected bundle stays in place for the next load
    // that does.
    const std::shared_ptr<AssetRequest> request = RequestAsset(name);
    if (!request->Result() || m_bForceAsync) {
        co_await request->Done();
    }
    m_bForceAsync = false;
    if (request->Result()) {
        // Called without arguments and only on success; after a failure the scripts get no call,
        // just the warning in the log.
        LuaCall::Function(pfn).Run();
    } else {
        Log::Warning("ResManager.AsyncLoad {} failed maybe not exist", name);
    }
}

void Lua_AsyncLoad(std::string_view path, ILuaState& lua) {
    // The path is the first script argument, the function the second.
    ResManager::AsyncLoad(path, LuaRef(lua, kFirstArgument + 1));
}

void Lua_PreAddEffect(std::string_view path) {
    if (!path.empty()) {
        FxEffectPoolMgre::Instance().AddPool(path, true);
    }
}

LuaObject* Lua_CreateEmptyObject(std::optional<std::string_view> name) {
    SceneObject::AdmitNew<LuaObject>();
    return &SceneObject::Create(name.value_or("Object")).Add<LuaObject>();
}

void Lua_DestroyObject(LuaObject* object) {
    if (object != nullptr) {
        ResManager::DestroyLuaObject(*object);
    }
}

} // namespace

VESK_LUA_MODULE(ResManager);

void ResManager::Bind(LuaBinding<ResManager>& bind) {
    bind.LuaName("ResManager");
    bind.Method("Clear", Clear);
    bind.Method("AsyncLoadI", Lua_AsyncLoad);
    bind.Method("ForceAsync", [] { m_bForceAsync = true; });
    bind.Method("IsForceAsync", [] { return m_bForceAsync; });
    bind.Method("PreAddEffectI", Lua_PreAddEffect);
    bind.Method("CreateEmptyObject", Lua_CreateEmptyObject);
    bind.Method("DestroyObject", Lua_DestroyObject);
    bind.Method("SetAnimBlendQuality", [](int quality) { m_animBlendQuality = quality; });
    bind.Method("GetAnimBlendQuality", [] { return m_animBlendQuality; });
    BindEntities(bind);
    BindActors(bind);
    BindEffects(bind);
    BindTextures(bind);
}

std::shared_ptr<Asset> ResManager::LoadResource(std::string_view path, const std::type_info& type) {
    const std::shared_ptr<AssetBundle> bundle = TakeBundleFor(path);
    const std::shared_ptr<Asset> bundled = bundle ? bundle->Load(path, type) : nullptr;
    // A bundle that lacks the asset still falls through to the built-in ones, and its selection is
    // spent all the same.
    return bundled ? bundled : Assets::Load(path, type);
}

// The path is copied into the routine, while the type can stay a reference because type_info
// objects live as long as the program.
Routine ResManager::LoadResourceAsync(std::string path, const std::type_info& type,
                                      PfnAsyncLoadResource onFinish) {
    const std::shared_ptr<AssetBundle> bundle = TakeBundleFor(path);
    // The source is settled here by whether there is a bundle, not by whether it holds the asset.
    // The callback then runs in either case, with an empty pointer after a failure.
    const auto request = bundle ? RequestAsset(bundle, path, type) : RequestAsset(path, type);
    co_await request->Done();
    onFinish(path, request->Result());
}

Routine ResManager::WaitLoadAsyncFinish(std::string path, PfnAsyncLoadResource completion) {
    // Waiting a frame keeps the completion from running inside the call that asked for the load.
    co_await NextFrame();
    completion(path, nullptr);
}

void ResManager::CallSetBundle(std::string_view path) {
    LuaCall::Global("ResOnSetBundle").Suffix(path).Run(path);
}

void ResManager::AsyncLoad(std::string_view name, LuaRef pfn) {
    // Without a function nothing is loaded at all, so this cannot serve to warm up an asset.
    if (pfn) {
        Game::Host().StartRoutine(DoAsyncLoad(std::string(name), std::move(pfn)));
    }
}

SceneObject* ResManager::Instantiate(std::string_view path) {
    const auto source = LoadResource<Template>(path);
    return source ? &source->Root().Instantiate() : nullptr;
}

std::shared_ptr<AnimationClip> ResManager::LoadAnimClip(std::string_view path) {
    return LoadResource<AnimationClip>(path);
}

std::shared_ptr<AnimatorOverrideController> ResManager::CreateActorCtrl(std::string_view ctrlName) {
    const auto loaded = LoadResource<AnimatorController>(ctrlName);
    if (!loaded) {
        Game::LogWarn("not found anim ctrl at path {}", ctrlName);
        return nullptr;
    }
    // A loaded override controller is handed out itself, so a change made through it shows for
    // every holder. A plain controller gets a new wrapper on each call, which keeps one caller's
    // overrides from another's.
    const auto shared = std::dynamic_pointer_cast<AnimatorOverrideController>(loaded);
    return shared ? shared : std::make_shared<AnimatorOverrideController>(*loaded);
}

std::shared_ptr<Shader> ResManager::GetShader(std::string_view name) {
    return Shader::Find(name);
}

std::shared_ptr<Material> ResManager::CreateMaterialFromPrefab(std::string_view name) {
    return LoadResource<Material>(name);
}

SceneObject* ResManager::CreateSkinnedMesh(std::string_view resPath) {
    return PrefabPoolManager::TakeActorMeshPart(resPath);
}

void ResManager::DestroyGameObject(SceneObject& object, bool immediate, float delay) {
    // An immediate destruction ignores the delay.
    if (immediate) {
        object.DestroyNow();
    } else {
        object.Destroy(delay);
    }
}

void ResManager::DestroyLuaObject(LuaObject& obj, bool immediate) {
    // PreDestroy has to come first, while the object is still whole. After an immediate
    // destruction the caller must not use the reference again.
    obj.PreDestroy();
    DestroyGameObject(obj.Owner(), immediate);
}

// Skips PreDestroy. The script function of the same name is bound to Lua_DestroyObject, which does
// run it.
void ResManager::DestroyObject(LuaObject* obj) {
    if (obj != nullptr) {
        obj->Owner().Destroy();
    }
}

void ResManager::Clear() {
    FxEffectPoolMgre::Instance().AvailabilityCheck();
}

void ResManager::CallEntityExtent(const LuaObject& entity) {
    LuaCall::Global("EntityInit").Run(entity);
}

void ResManager::CallActorExtent(const LuaObject& entity) {
    LuaCall::Global("ActorIInit").Run(entity);
}

void ResManager::AddFeetPoint(SceneObject& parent) {
    // Adds another child on each call, without looking for an existing one.
    SceneObject::Create("FeetPoint", &parent).SetLayer(parent.Layer());
}

} // namespace Vesk
