#pragma once

#include "platform/navigation/mesh/TileGrid.h"

#include <recastnavigation/DetourAlloc.h>

#include <memory>
#include <span>

namespace Vesk {

// Detour's references have room for this many polygons in each of the most tiles there can be.
constexpr int kMaxPolygonsPerTile = 256;

// One tile in Detour's format, with each polygon's tag as its area. Empty where nothing is
// walkable.
struct BakedTile {
    std::unique_ptr<unsigned char, decltype(&dtFree)> data{nullptr, dtFree};
    int size = 0;
};

// Bakes on every core. The result is in the order given and does not depend on the threads.
std::vector<BakedTile> BakeTiles(const TileGrid& grid,
                                 std::span<const TileGrid::Tile* const> tiles);

} // namespace Vesk
