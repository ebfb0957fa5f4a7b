/*
 * Pools clones of an actor's override controller. AnimatorPool overrides each operation of
 * ObjectPool that would call a factory, because it has none: AddObjec clones the source, and
 * dropping the last shared pointer destroys a clone. AnimatorPoolMgr files one pool under each
 * actor name and forwards to it.
 */
#include "resources/pools/AnimatorPoolMgr.h"

#include "platform/animation/controllers/AnimatorController.h"

namespace Vesk {
namespace {

constexpr int kDefaultLifeTime = 120;

} // namespace

AnimatorPool::AnimatorPool(int maxIdleNum, int lifeTime)
    : ObjectPool(maxIdleNum, lifeTime > 0 ? lifeTime : kDefaultLifeTime) {}

void AnimatorPool::AddSourceObject(std::shared_ptr<AnimatorController> obj) {
    if (obj) {
        _sourceController = std::move(obj);
    }
}

AnimatorPool::Controller AnimatorPool::Take() {
    Renew();
    if (_pool.empty()) {
        AddObjec();
    }
    // The pool can still be empty, when there is no source. A null entry is also possible, if the
    // source was no override controller. Either way the caller gets null and, unlike in the base
    // class, nothing is counted as in use.
    Controller taken = _pool.empty() ? nullptr : TakeOldest();
    if (taken) {
        ++_activeNum;
    }
    return taken;
}

void AnimatorPool::Restor(const Controller& t) {
    if (!t) {
        return;
    }
    // Returning before the decrement keeps a controller that is given back twice from being
    // counted twice.
    if (IsIdle(t)) {
        Log::Warning("AnimatorPool Restor failed,contain two same value");
        return;
    }
    // A full pool simply does not keep the controller: with room for 8, a ninth is let go, yet
    // still leaves the count of those in use.
    if (HasRoom()) {
        _pool.push_back(t);
    }
    --_activeNum;
    Renew();
}

void AnimatorPool::AddObjec() {
    Renew();
    if (!HasRoom()) {
        return;
    }
    if (!_sourceController) {
        Log::Warning(
            "Warnning Create AnimatorOverrideController failed not contain source controlleer");
        return;
    }
    const auto* source = dynamic_cast<const AnimatorOverrideController*>(_sourceController.get());
    _pool.push_back(source != nullptr ? source->Clone() : nullptr);
}

void AnimatorPool::Clear() {
    _pool.clear();
    _activeNum = 0;
}

AnimatorPool::Controller AnimatorPoolMgr::TakeAnimator(std::string_view actorName) {
    AnimatorPool* pool = GetPool(actorName);
    return pool != nullptr ? pool->Take() : nullptr;
}

void AnimatorPoolMgr::RestorAnimator(std::string_view actorName,
                                     const AnimatorPool::Controller& animator) {
    if (AnimatorPool* pool = GetPool(actorName)) {
        pool->Restor(animator);
    }
}

void AnimatorPoolMgr::AddAnimatorPool(std::string_view actorName,
                                      std::shared_ptr<AnimatorController> source, bool isInstance) {
    // The first source wins: a later one for the same actor is dropped, and isInstance has no
    // effect then.
    if (GetPool(actorName) != nullptr) {
        return;
    }
    AnimatorPool& pool = FilePool(actorName, maxCacheNum, existTime);
    pool.AddSourceObject(std::move(source));
    if (isInstance) {
        pool.AddObjec();
    }
}

} // namespace Vesk
