#include "resources/pools/PrefabPoolManager.h"

#include "host/Game.h"
#include "platform/assets/services/SystemInfo.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"
#include "resources/pools/ActorFactory.h"

namespace Vesk {
namespace {

// How many levels below a returned object are searched for pooled instances.
constexpr int kTagSearchDepth = 13;

int PositiveOr(int value, int fallback) {
    return value > 0 ? value : fallback;
}

// Children before their parents, the last child first.
void CollectTags(const SceneObject& parent, int levels, std::vector<Ref<PoolInfoBehavior>>& tags) {
    for (int i = parent.ChildCount() - 1; i >= 0 && levels > 0; --i) {
        CollectTags(parent.Child(i), levels - 1, tags);
        if (auto* tag = parent.Child(i).Get<PoolInfoBehavior>()) {
            tags.emplace_back(tag);
        }
    }
}

} // namespace

void PrefabPool::Restor(const Ref<SceneObject>& t) {
    if (!t) {
        Log::Warning("@@@@@ PRefab Restor is a null value");
        return;
    }
    t->SetParent(&PrefabPoolManager::Instance().RootNode());
    t->SetLocalPosition(Math::kZero);
    t->SetLocalScale(Math::kOne);
    ObjectPool::Restor(t);
}

void PrefabPool::AddOriObjec(const TemplateRef& obj) {
    static_cast<PrefabFactory&>(Factory()).SetResObject(obj);
}

SceneObject* PrefabPoolManager::Take(std::string_view strResPath, const TemplateRef& oriSource,
                                     int lifeTime, int cacheNum) {
    if (!IsUsingPrefabPool) {
        return PrefabFactory::CopyWithName(ResManager::LoadResource<Template>(strResPath));
    }
    PrefabPool* pool = GetPool(strResPath);
    if (pool == nullptr) {
        pool = &AddPool(strResPath, strResPath, PositiveOr(lifeTime, defultExistTime), true,
                        PositiveOr(cacheNum, maxCacheNum));
        pool->AddOriObjec(oriSource);
    }
    return pool->Take().Get();
}

PrefabPoolManager::Skeleton PrefabPoolManager::TakeActor(std::string_view actorName,
                                                         std::string_view strSourcePath,
                                                         const TemplateRef& objSource, int lifeTime,
                                                         int cacheNum) {
    if (IsUsingPrefabPool) {
        return TakePooledActor(actorName, strSourcePath, objSource, lifeTime, cacheNum);
    }
    const TemplateRef source =
        objSource ? objSource : TemplateRef(ResManager::LoadResource<Template>(strSourcePath));
    if (!source) {
        Game::LogWarn("CreateActor Failed {} Not Exist", strSourcePath);
        return {};
    }
    SceneObject& go = source->Instantiate(Math::kZero, Math::kIdentity);
    return {&go, EntityRes::Share(*source, go)};
}

PrefabPoolManager::Skeleton PrefabPoolManager::TakePooledActor(std::string_view actorName,
                                                               std::string_view strSourcePath,
                                                               const TemplateRef& objSource,
                                                               int lifeTime, int cacheNum) {
    PrefabPool* pool = GetPool(actorName);
    if (pool == nullptr) {
        pool =
            AddActorPool(actorName, strSourcePath, objSource, PositiveOr(lifeTime, actorExistTime),
                         true, PositiveOr(cacheNum, maxActorCacheNum));
    }
    SceneObject* go = pool->Take().Get();
    const auto* factory = dynamic_cast<const ActorFactory*>(&pool->Factory());
    return {go, factory != nullptr ? factory->EntityResource() : nullptr};
}

SceneObject* PrefabPoolManager::TakeActorMeshPart(std::string_view strResPath) {
    SceneObject* part = ResManager::Instantiate(strResPath);
    if (part == nullptr) {
        Game::LogWarn("CreateSkinnedMeshes Failed, Not Found Resource {}", strResPath);
    }
    return part;
}

void PrefabPoolManager::RestorObject(SceneObject& go) {
    if (!IsUsingPrefabPool) {
        ResManager::DestroyGameObject(go);
        return;
    }
    std::vector<Ref<PoolInfoBehavior>> tags;
    CollectTags(go, kTagSearchDepth, tags);
    for (const Ref<PoolInfoBehavior>& tag : tags) {
        if (tag) {
            RestorPoolInfo(*tag, go.Name());
        }
    }
    if (const auto* own = go.Get<PoolInfoBehavior>()) {
        RestorPoolInfo(*own, go.Name());
    } else {
        PrefabFactory::Dispose(go);
    }
}

// A parent that is named like the pool only held the instance, and goes with it.
void PrefabPoolManager::RestorPoolInfo(const PoolInfoBehavior& tag, std::string_view spareName) {
    SceneObject& go = tag.Owner();
    const Ref<SceneObject> holder = go.Parent();
    go.SetParent(nullptr);
    if (PrefabPool* pool = GetPool(tag.PoolName)) {
        pool->Restor(&go);
    } else {
        PrefabFactory::Dispose(go);
    }
    if (holder && holder->Name() == tag.PoolName && holder->Name() != spareName) {
        PrefabFactory::Dispose(*holder);
    }
}

PrefabPool& PrefabPoolManager::AddPool(std::string_view strPoolName, std::string_view strSourcePath,
                                       int lifeTime, bool isCreateOne, int maxNum) {
    if (PrefabPool* existing = GetPool(strPoolName)) {
        return *existing;
    }
    auto factory = std::make_unique<PrefabFactory>(strSourcePath, strPoolName);
    PrefabPool& pool = FilePool(strPoolName, std::move(factory), maxNum, lifeTime);
    if (isCreateOne) {
        pool.AddObjec();
    }
    return pool;
}

PrefabPool* PrefabPoolManager::AddActorPool(std::string_view actorName,
                                            std::string_view strSourcePath,
                                            const TemplateRef& objSource, int lifeTime,
                                            bool isCreateOne, int maxNum) {
    if (!IsUsingPrefabPool) {
        return nullptr;
    }
    if (PrefabPool* existing = GetPool(actorName)) {
        existing->AddOriObjec(objSource);
        return existing;
    }
    auto factory = std::make_unique<ActorFactory>(strSourcePath, actorName);
    factory->SetResObject(objSource);
    PrefabPool& pool = FilePool(actorName, std::move(factory), maxNum, lifeTime);
    if (isCreateOne) {
        pool.AddObjec();
    }
    return &pool;
}

void PrefabPoolManager::AddOriObject(const TemplateRef& go, std::string_view strResPath,
                                     int lifeTime) {
    const std::string_view name = strResPath.empty() ? go->Name() : strResPath;
    AddPool(name, name, lifeTime, false, maxCacheNum).AddOriObjec(go);
}

void PrefabPoolManager::OnUpdate() {
    if (IsUsingPrefabPool) {
        PoolManager::OnUpdate();
    }
}

void PrefabPoolManager::AvailabilityCheck() {
    if (SystemInfo::AllocatedMemory() >= memThreshold) {
        OnDestroy();
    } else {
        PoolManager::AvailabilityCheck();
    }
}

} // namespace Vesk
