#pragma once

#include "platform/navigation/mesh/NavSource.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Vesk {

// The level's geometry and tagged boxes, sorted into square tiles, and which tiles are out of date.
class TileGrid {
public:
    // Small tiles keep every point of a flat floor near the middle of some node.
    static constexpr int kCellsPerTile = 16;
    // Cells baked around a tile, so that its edges agree with those of its neighbours.
    static constexpr int kBorderCells = 5;
    static constexpr int kMaxTilesPerSide = 128;

    struct TriangleRef {
        std::uint32_t source;
        std::uint32_t triangle;
    };

    struct Tile {
        int x = 0;
        int z = 0;
        // In source order.
        std::vector<TriangleRef> triangles;
        // The heights between which its ground lies.
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        bool isStale = false;
    };

    struct TaggedBox {
        Vector3 min;
        Vector3 max;
        int tag;
    };

    // At least one source must be ground.
    explicit TileGrid(std::vector<NavSource> sources);

    const Vector3& Origin() const { return _origin; }
    float CellSize() const { return _cellSize; }
    float TileSize() const { return _cellSize * kCellsPerTile; }
    int TileCount() const { return _columns * _rows; }
    const std::vector<NavSource>& Sources() const { return _sources; }
    const std::vector<TaggedBox>& TaggedBoxes() const { return _boxes; }

    void RemoveSource(std::size_t source);
    void TagBox(const Bounds& box, int tag);

    // The tiles to rebuild, which count as fresh from now on.
    std::vector<const Tile*> TakeStaleTiles();

private:
    template <typename Visit>
    void ForTilesUnder(const Vector3& min, const Vector3& max, Visit visit);
    void LayOutTiles();
    void SortTriangles(std::uint32_t source);
    void MarkStale(const Vector3& min, const Vector3& max);

    std::vector<NavSource> _sources;
    std::vector<TaggedBox> _boxes;
    std::vector<Tile> _tiles;
    std::vector<const Tile*> _stale;
    Vector3 _origin{};
    float _cellSize = 0;
    int _columns = 0;
    int _rows = 0;
};

} // namespace Vesk
