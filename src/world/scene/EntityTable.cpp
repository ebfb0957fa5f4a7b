/*
 * Keeps a vector sorted by id, with one entry per id, and finds places in it by binary search.
 * Each change must keep that order, or later searches miss entries.
 */
#include "world/scene/EntityTable.h"

#include "world/entities/Entity.h"

#include <algorithm>

namespace Vesk {
namespace {

auto PlaceOf(auto& entries, int id) {
    // Gives the first entry whose id is not below the one sought: among 2, 5 and 9, a search for 7
    // lands on 9. Callers must therefore check for the end and compare the id.
    return std::ranges::lower_bound(entries, id, {}, &EntityTable::Entry::id);
}

} // namespace

Entity* EntityTable::Find(int id) const {
    const auto place = PlaceOf(_entries, id);
    return place != _entries.end() && place->id == id ? place->entity.Get() : nullptr;
}

void EntityTable::Put(int id, Entity& entity) {
    const auto place = PlaceOf(_entries, id);
    if (place != _entries.end() && place->id == id) {
        place->entity = &entity;
    } else {
        _entries.insert(place, {id, &entity});
    }
}

Entity* EntityTable::Take(int id) {
    const auto place = PlaceOf(_entries, id);
    if (place == _entries.end() || place->id != id) {
        return nullptr;
    }
    Entity* entity = place->entity.Get();
    _entries.erase(place);
    return entity;
}

void EntityTable::DropDestroyed() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.entity; });
}

} // namespace Vesk
