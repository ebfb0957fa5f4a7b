/*
 * Creates actors for scripts, at once or through a queue that loads their skeletons one after
 * another, and also makes weapons and mesh parts. CreateActorAsync makes the root immediately,
 * then either starts LoadActorAsync or queues the request if an actor is already in progress. When
 * the skeleton's template arrives, AsyncLoadActorFinish registers a pool for it and calls
 * CreateActor, which takes a skeleton from the pool and joins it to the root. CreationQueue holds
 * the state these steps share.
 */
#include "resources/ResManager.h"

#include "actors/Actor.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"
#include "resources/factory/ActorAssembly.h"
#include "resources/pools/PrefabPoolManager.h"

#include <deque>

namespace Vesk {
namespace {

// Scripts pass these as numbers, 1 for right and 2 for left, so other values can arrive and have
// to be checked.
enum class Hand { Right = 1, Left };

// One asynchronous creation. The actor may be destroyed while the request waits, and the reference
// then tests as empty.
struct ActorCreateWaitInfo {
    Ref<Actor> actor;
    LuaRef pfnFinish;
    std::string name;
};

// m_pCurCreatingActor doubles as the busy mark: while it names a live actor, new requests are
// queued. The delay is in seconds.
struct CreationQueue : XSingleton<CreationQueue> {
    std::deque<ActorCreateWaitInfo> m_lstWaitCreateActorInfos;
    Ref<Actor> m_pCurCreatingActor;
    float m_fCreateActorDelay = 0.1f;
};

CreationQueue& Queue() {
    return CreationQueue::Instance();
}

Actor& NewActorRoot(std::string_view name, int feetLayer) {
    Actor& actor = ActorAssembly::CreateRoot(name, feetLayer);
    ResManager::CallActorExtent(actor);
    return actor;
}

// Reuses a live actor and otherwise makes a new root, so a destroyed one is replaced.
Actor& NewTmpActor(std::string_view name, Actor* actor) {
    return actor != nullptr && actor->IsAlive() ? *actor : NewActorRoot(name, HLayerMask::Default);
}

// The script's function gets the actor on success and no argument if the actor is gone. If the
// template is missing or CreateActor fails, it is not called.
void AsyncLoadActorFinish(const std::string& path, const std::shared_ptr<Template>& source,
                          const ActorCreateWaitInfo& request) {
    if (!source) {
        Log::Error("load resource failed {}", path);
        return;
    }
    if (!request.actor) {
        LuaCall::Function(request.pfnFinish).Run();
        return;
    }
    const std::string name = request.actor->Owner().Name();
    PrefabPoolManager& pools = PrefabPoolManager::Instance();
    // Only the first load under a name registers the pool. Later ones use the pool that is there.
    if (!pools.ContainActorPool(name)) {
        pools.AddActorPool(name, path, source, PrefabPoolManager::actorExistTime, true,
                           PrefabPoolManager::maxActorCacheNum);
    }
    if (const Actor* actor = ResManager::CreateActor(name, request.actor.Get(), source)) {
        LuaCall::Function(request.pfnFinish).Run(*actor);
    }
}

// Serves the request and then the queue. Destroying the actor being created lets a second one start
// beside it, so the queue may empty during a pause, and the current actor may be the other's.
Routine LoadActorAsync(ActorCreateWaitInfo request) {
    // Refers to the routine's own request, which the loop below overwrites, so this one closure
    // serves every turn.
    const auto finish = [&request](const std::string& path, const std::shared_ptr<Asset>& asset) {
        Game::Host().Contain([&] {
            AsyncLoadActorFinish(path, std::dynamic_pointer_cast<Template>(asset), request);
        });
    };
    auto& waiting = Queue().m_lstWaitCreateActorInfos;
    while (true) {
        Queue().m_pCurCreatingActor = request.actor;
        co_await ResManager::LoadResourceAsync(ActorAssembly::SkeletonPath(request.name),
                                               typeid(Template), finish);
        // The function is finished with, so it is not held through the pause.
        request.pfnFinish.Release();
        // With A loading, B queued and a delay of 0.1, A loads, 0.1 seconds pass, B loads, and the
        // routine ends without another pause.
        if (!waiting.empty()) {
            co_await WaitSeconds(Queue().m_fCreateActorDelay);
        }
        if (waiting.empty()) {
            break;
        }
        request = std::move(waiting.front());
        waiting.pop_front();
    }
    // Clearing the mark lets the next CreateActorAsync start a new routine.
    if (Queue().m_pCurCreatingActor == request.actor) {
        Queue().m_pCurCreatingActor = nullptr;
    }
}

// The function is the third argument, after the name and the actor.
void Lua_CreateActorAsync(std::string_view name, Actor* actor, ILuaState& lua) {
    ResManager::CreateActorAsync(name, LuaRef(lua, kFirstArgument + 2), actor);
}

LuaObject* Lua_CreateMeshPart(Actor* actor, std::string_view /*partName*/, std::string_view path) {
    SceneObject* part = actor != nullptr ? ResManager::CreateSkinnedMesh(path) : nullptr;
    return part != nullptr ? &part->Add<LuaObject>() : nullptr;
}

void Lua_SetActorWeapon(Actor* actor, Hand hand, std::string_view name, Xyz position, Xyz angles) {
    if (actor == nullptr) {
        return;
    }
    const std::string path = fmt::format("Resources/Model/Weapon/{}", name);
    const LuaObject* made = ResManager::CreateObject(path);
    if (made == nullptr) {
        Log::Warning("load weapon failed {}", path);
        return;
    }
    SceneObject& weapon = made->Owner();
    // The weapon already exists at this point, so a wrong hand has to destroy it before returning.
    if (hand != Hand::Right && hand != Hand::Left) {
        Log::Warning("unkonw hand node enum {}", static_cast<int>(hand));
        // Not left lying where it was made, and not drawn there even once: nothing could remove it.
        ResManager::DestroyGameObject(weapon, true);
        return;
    }
    // The parent comes first, because the pose set below is relative to the hand's bone.
    weapon.SetParent(actor->GetBone(hand == Hand::Right ? "WuQi_R" : "WuQi_L"));
    weapon.SetLocalPosition(position);
    weapon.SetLocalEuler(angles);
    weapon.SetLocalScale(Math::kOne);
}

} // namespace

void ResManager::BindActors(LuaBinding<ResManager>& bind) {
    bind.Method("CreateActorI",
                [](std::string_view name, Actor* actor) { return CreateActor(name, actor); });
    bind.Method("CreateActorAsync", Lua_CreateActorAsync);
    bind.Method("DestroyActor", DestroyActor);
    bind.Method("CreateEmptyActor", CreateEmptyActor);
    bind.Method("CreateMeshPart", Lua_CreateMeshPart);
    bind.Method("SetActorWeapon", Lua_SetActorWeapon);
    bind.Method("SetCreateActorDelayTime",
                [](float seconds) { Queue().m_fCreateActorDelay = seconds; });
    bind.Method("GetCreateActorDelayTime", [] { return Queue().m_fCreateActorDelay; });
}

Actor& ResManager::CreateEmptyActor(std::string_view name) {
    Actor& actor = NewActorRoot(name, HLayerMask::Actor);
    actor.InitMoveCtrl();
    actor.BuildBoneMap();
    return actor;
}

// Scripts rely on this: after a failure the root stays, since "ActorIInit" has given it to them.
Actor* ResManager::CreateActor(std::string_view name, Actor* actor, const TemplateRef& source) {
    Actor& root = NewTmpActor(name, actor);
    PrefabPoolManager& pools = PrefabPoolManager::Instance();
    // The skeleton comes through the pool, and source is the template to use if the caller has
    // already loaded one.
    const auto [skeleton, entityRes] =
        pools.TakeActor(name, ActorAssembly::SkeletonPath(name), source);
    if (skeleton == nullptr) {
        Game::LogWarn("CreateActor Failed {} is not a GameObject", name);
        return nullptr;
    }
    auto* animator = skeleton->Get<Animator>();
    if (animator == nullptr) {
        Log::Warning("CreateActor Failed {} has no Animator", name);
        // The skeleton goes back to the pool, since no actor will own it.
        pools.RestorObject(*skeleton);
        return nullptr;
    }
    skeleton->SetName(name);
    // The animator gets its own controller before Init receives it.
    ActorAssembly::GiveOwnController(*animator);
    ActorAssembly::AttachSkeleton(root.Owner(), *skeleton);
    root.SetEntityRes(entityRes);
    root.Init(animator);
    return &root;
}

void ResManager::CreateActorAsync(std::string_view name, LuaRef pfnFinish, Actor* actor) {
    // Refused before a root is made, so nothing is left behind.
    if (!pfnFinish) {
        Log::Error("create actor async failed not have callback function");
        return;
    }
    // The root is made now even if the request has to wait, so the actor exists before its
    // skeleton does.
    ActorCreateWaitInfo request{&NewTmpActor(name, actor), std::move(pfnFinish), std::string(name)};
    if (Queue().m_pCurCreatingActor) {
        Queue().m_lstWaitCreateActorInfos.push_back(std::move(request));
    } else {
        Game::Host().StartRoutine(LoadActorAsync(std::move(request)));
    }
}

// The object is handed to the pool manager and not destroyed here. Null is ignored.
void ResManager::DestroyActor(Actor* actor) {
    if (actor != nullptr) {
        PrefabPoolManager::Instance().RestorObject(actor->Owner());
    }
}

} // namespace Vesk
