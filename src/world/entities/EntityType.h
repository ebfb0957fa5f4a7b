#pragma once

#include <cstdint>

namespace Vesk {

// The kind of a world object. Each is one bit, so that queries can take a mask of kinds.
enum class EntityType : int { Unknow = 0, Entity = 2, Npc = 4, Player = 8, Monster = 16 };

using EntityTypeMask = std::uint32_t;

constexpr bool IsInMask(EntityType type, EntityTypeMask mask) {
    return (static_cast<EntityTypeMask>(type) & mask) != 0;
}

} // namespace Vesk
