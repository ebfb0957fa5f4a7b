#pragma once

#include "host/helpers/XSingleton.h"
#include "resources/pools/PoolManager.h"
#include "resources/pools/PrefabFactory.h"

namespace Vesk {

enum class enumEffectLevel { None = -1, High, Low, Count };

// Inherited beside its base class by a component that follows the effect quality.
class EffectLevelListener {
public:
    virtual void EffectLevelChange(enumEffectLevel level) = 0;

protected:
    ~EffectLevelListener() = default;
};

// Copies the source that it was given, or else what its path loads each time. It sets no tag.
class FxEffectFactory final : public PrefabFactory {
public:
    using PrefabFactory::PrefabFactory;

    // Ignored while it has a source.
    void AddOriObject(const TemplateRef& obj);

    Ref<SceneObject> CreateObject(bool isActive) override;
    void ActiveObject(const Ref<SceneObject>& go) override;
};

// The idle instances of one effect.
class FxEffectPool final : public ObjectPool<Ref<SceneObject>> {
public:
    FxEffectPool(std::unique_ptr<FxEffectFactory> factory, int maxIdleNum, int lifeTime)
        : ObjectPool(std::move(factory), maxIdleNum, lifeTime) {}

    // Offers the source, which may be none, and makes one idle effect if there is no effect yet.
    void AddOriObjec(const TemplateRef& obj);
};

// Reuses effect objects, and holds the effect quality. Scripts rely on this: a pool is keyed by the
// file name of its path alone, and an effect goes back to the pool that its own name gives.
class FxEffectPoolMgre final : public XSingleton<FxEffectPoolMgre>,
                               public PoolManager<FxEffectPool> {
public:
    static constexpr int existTime = 60;
    static constexpr int maxCacheNum = 6;

    inline static bool IsUsingPool = true;
    inline static enumEffectLevel iEffectLevel = enumEffectLevel::High;

    // The file name of an effect's path, by which pools and entities know it.
    static std::string_view KeyOf(std::string_view path);

    // An active root object at the origin, or none. The prefab is the source of a new pool.
    SceneObject* TakeFxObjec(std::string_view strResPath, const TemplateRef& prefab = {});
    // These destroy an effect that has no pool, or whose pool is full.
    void RestorFxObject(SceneObject& go);
    void RestorFxObject(SceneObject& go, std::string_view strPoolName);

    // Makes a pool with that source, unless there is one. An empty path means the source's name.
    void AddFxObject(const TemplateRef& go, std::string_view strPath);
    // Gives the path's pool if there is one.
    FxEffectPool& AddPool(std::string_view strResPath, bool isCreateOne);

    // For a component that is an EffectLevelListener. A destroyed one need not be removed.
    void AddLevelListener(Component& listener);
    void RemoveLevelListener(const Component& listener);
    void ChangeParticleLevel(enumEffectLevel level);

    SceneObject& RootEffect() { return _root.Get(); }

private:
    // Not a Signal: effects join whenever they are enabled, which must not allocate.
    std::vector<Ref<Component>> onLevelChange;
    CacheRoot _root{"CacheEffect"};
};

} // namespace Vesk
