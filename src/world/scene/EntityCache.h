#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vector.h"

#include <map>
#include <vector>

namespace Vesk {

class Entity;

// Removed entities, parked by id until they are revived or expire. It destroys nothing itself:
// what leaves it is handed to the caller.
class EntityCache {
public:
    using Entities = std::vector<Ref<Entity>>;

    void SetLimits(float deleteDistance, float cacheTime);

    // Deactivates the entity after the delay. Gives the other one that had the id, if any.
    Entity* Park(int id, Entity& entity, float fDelay);
    Entity* Take(int id);
    // Takes the entity out, whichever id it was parked under.
    void Forget(const Entity& entity);
    void CancelDeactivation(int id) { _waitDeactiveEntity.erase(id); }

    Entities All() const;
    Entities TakeAll();
    // Those that have waited too long or lie too far from the player.
    Entities TakeExpired(Vector3 player);
    void DeactivateDue();

private:
    struct EntityWaitDesc {
        Ref<Entity> entity;
        float fDelay;
        float fStartTime;
    };

    bool HasExpired(const EntityWaitDesc& wait, Vector3 player) const;

    std::map<int, EntityWaitDesc> _cacheEntities;
    std::map<int, EntityWaitDesc> _waitDeactiveEntity;
    float m_fDeleteDistance = 50 * 50; // squared
    float m_fCacheTime = 20;
};

} // namespace Vesk
