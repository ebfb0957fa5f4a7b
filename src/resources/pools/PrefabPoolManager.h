#pragma once

#include "host/helpers/XSingleton.h"
#include "resources/pools/EntityRes.h"
#include "resources/pools/PoolManager.h"
#include "resources/pools/PrefabFactory.h"

namespace Vesk {

// The idle instances of one template.
class PrefabPool final : public ObjectPool<Ref<SceneObject>> {
public:
    PrefabPool(std::unique_ptr<PrefabFactory> factory, int maxIdleNum, int lifeTime)
        : ObjectPool(std::move(factory), maxIdleNum, lifeTime) {}

    void Restor(const Ref<SceneObject>& t) override;
    // The pool copies this from now on. Ignores none.
    void AddOriObjec(const TemplateRef& obj);
};

// Where entity models, skeletons and mesh parts come from and go back to. Unless pooling is
// switched on, each is a fresh copy that is destroyed on its return.
class PrefabPoolManager final : public XSingleton<PrefabPoolManager>,
                                public PoolManager<PrefabPool> {
public:
    struct Skeleton {
        SceneObject* go = nullptr;
        EntityResRef entityRes;
    };

    // With this many bytes allocated, a check drops every pool.
    static constexpr std::uint64_t memThreshold = 50'000'000;
    static constexpr int defultExistTime = 60;
    static constexpr int actorExistTime = 60;
    static constexpr int maxCacheNum = 5;
    static constexpr int maxActorCacheNum = 5;

    inline static bool IsUsingPrefabPool = false;

    // These give none when there is no template. A lifetime or size of 0 or less means the default.
    SceneObject* Take(std::string_view strResPath, const TemplateRef& oriSource = {},
                      int lifeTime = -1, int cacheNum = -1);
    Skeleton TakeActor(std::string_view actorName, std::string_view strSourcePath,
                       const TemplateRef& objSource = {}, int lifeTime = -1, int cacheNum = -1);
    // Never pooled.
    static SceneObject* TakeActorMeshPart(std::string_view strResPath);
    // The pooled instances in the tree go back to their pools, and the rest is destroyed.
    void RestorObject(SceneObject& go);

    // These give the pool of that name if there is one. Actors get none while pooling is off.
    PrefabPool& AddPool(std::string_view strPoolName, std::string_view strSourcePath, int lifeTime,
                        bool isCreateOne, int maxNum);
    PrefabPool* AddActorPool(std::string_view actorName, std::string_view strSourcePath,
                             const TemplateRef& objSource, int lifeTime, bool isCreateOne,
                             int maxNum);
    bool ContainActorPool(std::string_view strActorName) {
        return GetPool(strActorName) != nullptr;
    }
    // Makes the object the source of that path's pool; an empty path means the object's name.
    void AddOriObject(const TemplateRef& go, std::string_view strResPath,
                      int lifeTime = defultExistTime);

    SceneObject& RootNode() { return _root.Get(); }

    void OnUpdate() override;
    void AvailabilityCheck() override;

private:
    Skeleton TakePooledActor(std::string_view actorName, std::string_view strSourcePath,
                             const TemplateRef& objSource, int lifeTime, int cacheNum);
    void RestorPoolInfo(const PoolInfoBehavior& tag, std::string_view spareName);

    CacheRoot _root{"CachePrefab"};
};

} // namespace Vesk
