/*
 * Keeps parked entities in one map by id, and in a second map those that are still to be
 * deactivated. Park fills them, DeactivateDue empties the second as delays pass, and Take or
 * TakeExpired removes an entity from both. An entity may thus expire or be revived before its
 * deactivation is due.
 */
#include "world/scene/EntityCache.h"

#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"
#include "world/entities/Entity.h"

namespace Vesk {

void EntityCache::SetLimits(float deleteDistance, float cacheTime) {
    // Squared once here so that HasExpired needs no root: a limit of 50 is kept as 2500, and an
    // entity 60 away, at 3600, has expired.
    m_fDeleteDistance = deleteDistance * deleteDistance;
    m_fCacheTime = cacheTime;
}

Entity* EntityCache::Park(int id, Entity& entity, float fDelay) {
    // Clears records of this entity under any id. Otherwise parking it twice under one id would
    // hand it back as the older one, which the caller may take for a different entity.
    Forget(entity);
    Entity* older = Take(id);
    const EntityWaitDesc wait{&entity, fDelay, Clock::Time()};
    _cacheEntities.emplace(id, wait);
    if (fDelay != 0) {
        _waitDeactiveEntity.emplace(id, wait);
    } else {
        entity.Owner().SetActive(false);
    }
    return older;
}

Entity* EntityCache::Take(int id) {
    // Without this, a revived entity would still be switched off when its old delay ran out.
    CancelDeactivation(id);
    const auto record = _cacheEntities.extract(id);
    // Null means either that nothing was parked under the id or that the entity has been
    // destroyed.
    return record ? record.mapped().entity.Get() : nullptr;
}

void EntityCache::Forget(const Entity& entity) {
    const auto holdsIt = [&](const auto& record) { return record.second.entity == &entity; };
    std::erase_if(_cacheEntities, holdsIt);
    std::erase_if(_waitDeactiveEntity, holdsIt);
}

EntityCache::Entities EntityCache::All() const {
    Entities all;
    for (const auto& [id, wait] : _cacheEntities) {
        all.push_back(wait.entity);
    }
    return all;
}

EntityCache::Entities EntityCache::TakeAll() {
    Entities all = All();
    _cacheEntities.clear();
    _waitDeactiveEntity.clear();
    return all;
}

EntityCache::Entities EntityCache::TakeExpired(Vector3 player) {
    Entities expired;
    std::erase_if(_cacheEntities, [&](const auto& record) {
        if (!HasExpired(record.second, player)) {
            return false;
        }
        expired.push_back(record.second.entity);
        CancelDeactivation(record.first);
        return true;
    });
    return expired;
}

bool EntityCache::HasExpired(const EntityWaitDesc& wait, Vector3 player) const {
    // A destroyed entity counts as expired, which clears its record; the list from TakeExpired can
    // therefore hold empty references.
    if (!wait.entity || Clock::Time() - wait.fStartTime > m_fCacheTime) {
        return true;
    }
    return Math::SquaredDistance(wait.entity->Owner().LocalPosition(), player) > m_fDeleteDistance;
}

void EntityCache::DeactivateDue() {
    // Collected first: a deactivation runs hooks, which may change the cache.
    Entities due;
    std::erase_if(_waitDeactiveEntity, [&](const auto& record) {
        const EntityWaitDesc& wait = record.second;
        const bool isDue = Clock::Time() - wait.fStartTime > wait.fDelay;
        if (isDue) {
            due.push_back(wait.entity);
        }
        return isDue;
    });
    for (const Ref<Entity>& entity : due) {
        // Tested at its turn, since the hooks of an earlier one may have destroyed it.
        if (entity) {
            entity->Owner().SetActive(false);
        }
    }
}

} // namespace Vesk
