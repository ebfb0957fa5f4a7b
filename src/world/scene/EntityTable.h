#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace Vesk {

class Entity;

// Entities by id, side by side in memory, since queries walk them far more often than they change.
class EntityTable {
public:
    struct Entry {
        int id;
        Ref<Entity> entity; // tests false when it was destroyed behind the scene's back
    };

    // In order of id. Any change of the table ends a walk.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    Entity* Find(int id) const;
    // In place of whatever had the id.
    void Put(int id, Entity& entity);
    // Empties the id, and gives what had it.
    Entity* Take(int id);
    void DropDestroyed();

private:
    std::vector<Entry> _entries;
};

} // namespace Vesk
