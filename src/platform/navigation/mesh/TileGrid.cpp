/*
 * Cuts the ground's extent into a grid of square tiles and records in each tile which triangles
 * reach it. The constructor lays out the tiles, sorts in the triangles and queues every tile as
 * stale. Later changes go through MarkStale, which queues the tiles under the changed box, and
 * TakeStaleTiles hands that queue over and empties it. The queue points into _tiles, so _tiles
 * must not grow after the layout.
 */
#include "platform/navigation/mesh/TileGrid.h"

#include <algorithm>
#include <utility>

namespace Vesk {

namespace {

// Levels too large for the most tiles there can be get coarser cells.
constexpr float kFinestCell = 0.25f;

// The tile that holds the coordinate (in tiles), held to one step outside the grid.
int TileIndex(float coordinate, int count) {
    // A cast truncates towards zero, so without this test -0.5 would land in tile 0. The
    // comparison below likewise comes before the cast, which keeps huge coordinates out of it.
    // With 25 tiles, 24.9 gives 24 and 25 gives 25.
    if (coordinate < 0) {
        return -1;
    }
    return coordinate < static_cast<float>(count) ? static_cast<int>(coordinate) : count;
}

void Enclose(Vector3& min, Vector3& max, const Vector3& point) {
    min.x = point.x < min.x ? point.x : min.x;
    min.y = point.y < min.y ? point.y : min.y;
    min.z = point.z < min.z ? point.z : min.z;
    max.x = point.x > max.x ? point.x : max.x;
    max.y = point.y > max.y ? point.y : max.y;
    max.z = point.z > max.z ? point.z : max.z;
}

} // namespace

TileGrid::TileGrid(std::vector<NavSource> sources) : _sources(std::move(sources)) {
    // Sorting needs the origin, the cell size and the tiles themselves, so the layout comes first.
    LayOutTiles();
    for (std::uint32_t source = 0; source < _sources.size(); ++source) {
        SortTriangles(source);
    }
    for (Tile& tile : _tiles) {
        tile.isStale = true;
        _stale.push_back(&tile);
    }
}

void TileGrid::RemoveSource(std::size_t source) {
    // The source is flagged, not erased, because each TriangleRef holds an index into _sources.
    // Its references stay in the tiles.
    _sources[source].isRemoved = true;
    MarkStale(_sources[source].bounds.Min(), _sources[source].bounds.Max());
}

void TileGrid::TagBox(const Bounds& box, int tag) {
    // Walkers keep as far from a door as from a wall, and a door may hang a little above its floor.
    const Vector3 margin(Walker::kRadius, Walker::kStep, Walker::kRadius);
    const TaggedBox tagged{box.Min() - margin, box.Max() + margin, tag};
    // Tagging the same box again replaces its tag. The match is exact, so a box that has moved at
    // all is added beside the old one.
    std::erase_if(_boxes, [&](const TaggedBox& other) {
        return other.min == tagged.min && other.max == tagged.max;
    });
    _boxes.push_back(tagged);
    MarkStale(tagged.min, tagged.max);
}

std::vector<const TileGrid::Tile*> TileGrid::TakeStaleTiles() {
    for (const Tile* tile : _stale) {
        // The flag has to be cleared here, or MarkStale would take the tile for queued and never
        // queue it again.
        _tiles[tile->z * _columns + tile->x].isStale = false;
    }
    return std::exchange(_stale, {});
}

// Visits each tile that reaches, with its border, under the box.
template <typename Visit>
void TileGrid::ForTilesUnder(const Vector3& min, const Vector3& max, Visit visit) {
    const float border = kBorderCells * _cellSize;
    const float size = TileSize();
    // A box beside the grid visits nothing: wholly to the left it gives left 0 and right -1,
    // wholly to the right it gives left _columns and right _columns - 1. With cells of 0.25 a tile
    // is 4 wide and the border 1.25, so a box from x 4.5 to 5 past the origin visits columns 0 and
    // 1.
    const int left = std::max(TileIndex((min.x - border - _origin.x) / size, _columns), 0);
    const int right =
        std::min(TileIndex((max.x + border - _origin.x) / size, _columns), _columns - 1);
    const int back = std::max(TileIndex((min.z - border - _origin.z) / size, _rows), 0);
    const int front = std::min(TileIndex((max.z + border - _origin.z) / size, _rows), _rows - 1);
    for (int z = back; z <= front; ++z) {
        for (int x = left; x <= right; ++x) {
            visit(_tiles[z * _columns + x]);
        }
    }
}

void TileGrid::LayOutTiles() {
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (const NavSource& source : _sources) {
        if (source.isGround) {
            Enclose(min, max, source.bounds.Min());
            Enclose(min, max, source.bounds.Max());
        }
    }
    const Vector3 size = max - min;
    _origin = min;
    // Ground 100 across keeps cells of 0.25 and gets 25 tiles of 4; ground 1024 across gets cells
    // of 0.5 and 128 tiles of 8. TileSize() reads this value, so it must be set before the columns
    // and rows are counted.
    _cellSize = std::max(kFinestCell, std::max(size.x, size.z) / kMaxTilesPerSide / kCellsPerTile);
    _columns = std::clamp(static_cast<int>(std::ceil(size.x / TileSize())), 1, kMaxTilesPerSide);
    _rows = std::clamp(static_cast<int>(std::ceil(size.z / TileSize())), 1, kMaxTilesPerSide);
    // Row by row, as the index z * _columns + x expects.
    for (int index = 0; index < TileCount(); ++index) {
        _tiles.push_back({.x = index % _columns, .z = index / _columns});
    }
}

void TileGrid::SortTriangles(std::uint32_t source) {
    const bool isGround = _sources[source].isGround;
    const Triangles& triangles = _sources[source].triangles;
    const Vector3* vertices = triangles.vertices.data();
    const int* corners = triangles.indices.data();
    const std::size_t count = triangles.indices.size() / 3;
    for (std::uint32_t triangle = 0; triangle < count; ++triangle, corners += 3) {
        Vector3 min = vertices[corners[0]];
        Vector3 max = min;
        Enclose(min, max, vertices[corners[1]]);
        Enclose(min, max, vertices[corners[2]]);
        const TriangleRef ref{source, triangle};
        ForTilesUnder(min, max, [&](Tile& tile) {
            tile.triangles.push_back(ref);
            // Only ground widens the heights, by the whole triangle's range even where it sticks
            // out of the tile.
            if (isGround) {
                tile.bottom = std::min(tile.bottom, min.y);
                tile.top = std::max(tile.top, max.y);
            }
        });
    }
}

void TileGrid::MarkStale(const Vector3& min, const Vector3& max) {
    ForTilesUnder(min, max, [this](Tile& tile) {
        // The flag keeps a tile from entering the queue twice when changes overlap.
        if (!std::exchange(tile.isStale, true)) {
            _stale.push_back(&tile);
        }
    });
}

} // namespace Vesk
