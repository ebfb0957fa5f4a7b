#pragma once

#include "host/helpers/XSingleton.h"
#include "resources/pools/ObjectPool.h"
#include "resources/pools/PoolManager.h"

namespace Vesk {

class AnimatorController;
class AnimatorOverrideController;

// Idle clones of one override controller. Letting go of a controller is what destroys it.
class AnimatorPool final : public ObjectPool<std::shared_ptr<AnimatorOverrideController>> {
public:
    using Controller = std::shared_ptr<AnimatorOverrideController>;

    // A lifetime of 0 or less means the default.
    AnimatorPool(int maxIdleNum, int lifeTime);

    // Ignores none.
    void AddSourceObject(std::shared_ptr<AnimatorController> obj);

    Controller Take() override;
    void Restor(const Controller& t) override;
    void AddObjec() override;
    void Clear() override;

private:
    std::shared_ptr<AnimatorController> _sourceController;
};

// Pools of animator controllers by actor name.
class AnimatorPoolMgr final : public XSingleton<AnimatorPoolMgr>, public PoolManager<AnimatorPool> {
public:
    static constexpr int existTime = 300;
    static constexpr int maxCacheNum = 8;

    // None when the actor has no pool.
    AnimatorPool::Controller TakeAnimator(std::string_view actorName);
    void RestorAnimator(std::string_view actorName, const AnimatorPool::Controller& animator);
    // Does nothing when the actor has a pool.
    void AddAnimatorPool(std::string_view actorName, std::shared_ptr<AnimatorController> source,
                         bool isInstance);
};

} // namespace Vesk
