/*
 * Bakes tiles of the grid into Detour's format, several at a time. For each tile a TileBaker
 * rasterises the triangles into solid spans, derives the open space above them, marks and erodes
 * its areas, traces polygons and packs them. Each stage reads what the one before it left in the
 * members, so their order is fixed, and a failing stage ends the bake with an empty tile. Threads
 * share the grid for reading, while each TileBaker keeps its working data to itself.
 */
#include "platform/navigation/mesh/TileBaker.h"

#include "platform/base/Log.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <atomic>
#include <thread>

namespace Vesk {

namespace {

// The border on both sides lets filtering and erosion at the tile's edge take account of what lies
// just beyond it.
constexpr int kFieldCells = TileGrid::kCellsPerTile + 2 * TileGrid::kBorderCells;
constexpr float kFinestCellHeight = 0.1f;
constexpr int kMinRegionCells = 4;
constexpr int kMergeRegionCells = TileGrid::kCellsPerTile * TileGrid::kCellsPerTile;
constexpr float kOutlineErrorCells = 1.1f;
// Heights need only be near enough for a short ray to find the real ground.
constexpr float kHeightSampleCells = 8.0f;
constexpr float kHeightError = 0.4f;
// A thread is not worth starting for fewer.
constexpr std::size_t kMinTilesPerThread = 8;

// Recast reserves area 0 for what is blocked, so tag n is area n + 1 while it works.
unsigned char AreaOfTag(int tag) {
    return static_cast<unsigned char>(tag + 1);
}

unsigned char TagOfArea(unsigned char area) {
    // Tag 3 is area 4 during the bake and comes back as 3. Ground under no box still has Recast's
    // walkable area and becomes tag 0.
    return area == RC_WALKABLE_AREA ? 0 : area - 1;
}

// Recast's objects have to go back through its own free functions, so the deleter is a function
// pointer.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes one tile through Recast's stages.
class TileBaker {
public:
    TileBaker(const TileGrid& grid, const TileGrid::Tile& tile) : _grid(grid), _tile(tile) {
        const float cell = grid.CellSize();
        const float border = TileGrid::kBorderCells * cell;
        const float bottom = tile.bottom - Walker::kStep;
        const float top = tile.top + 2 * Walker::kHeight;
        // Recast stores span heights in 13 bits, so a tall tile needs coarser cells: 1000 units
        // over 8190 cells gives about 0.122, while 700 would give 0.085 and stays at 0.1. The
        // spare cell makes up for rounding the bottom down below.
        _cellHeight = std::max(kFinestCellHeight, (top - bottom) / (RC_SPAN_MAX_HEIGHT - 1));
        _min.x = grid.Origin().x + static_cast<float>(tile.x) * grid.TileSize() - border;
        // Rounded to a multiple of the cell height, so that tiles with equal cell heights also
        // share their height levels.
        _min.y = std::floor(bottom / _cellHeight) * _cellHeight;
        _min.z = grid.Origin().z + static_cast<float>(tile.z) * grid.TileSize() - border;
        _max = Vector3(_min.x + kFieldCells * cell, top, _min.z + kFieldCells * cell);
        // Rounded up so that headroom is never underestimated: at a cell height of 0.1 this is 20
        // cells.
        _heightCells = static_cast<int>(std::ceil(Walker::kHeight / _cellHeight));
        // A slope rises further across a coarse cell, and must not count as a ledge for that.
        _stepCells = static_cast<int>(std::round(std::max(Walker::kStep, 2 * cell) / _cellHeight));
    }

    BakedTile Bake() {
        // More polygons than this wouldn't fit the limit that the mesh was created with.
        if (!Rasterise() || !MarkAreas() || !BuildPolygons() ||
            _polygons->npolys > kMaxPolygonsPerTile) {
            Log::Warning("The ground near ({}, {}) is too intricate for the navigation mesh",
                         _min.x, _min.z);
            return {};
        }
        // A tile with nothing walkable is a normal result, so it is empty without a warning.
        return _polygons->npolys > 0 ? Pack() : BakedTile{};
    }

private:
    bool Rasterise() {
        if (!rcCreateHeightfield(&_context, *_solid, kFieldCells, kFieldCells, &_min.x, &_max.x,
                                 _grid.CellSize(), _cellHeight)) {
            return false;
        }
        const NavSource* sources = _grid.Sources().data();
        for (const TileGrid::TriangleRef ref : _tile.triangles) {
            const NavSource& source = sources[ref.source];
            if (source.isRemoved) {
                continue;
            }
            const Vector3* vertices = source.triangles.vertices.data();
            const int* corners = &source.triangles.indices[3 * ref.triangle];
            rcRasterizeTriangle(&_context, &vertices[corners[0]].x, &vertices[corners[1]].x,
                                &vertices[corners[2]].x, source.areas[ref.triangle], *_solid,
                                _stepCells);
            // Comparing with the last entry is enough while a source's triangles stand together; a
            // repeat would merely block the same volume again.
            if (source.interior && (_filled.empty() || _filled.back() != &source)) {
                _filled.push_back(&source);
            }
        }
        // The order matters: this pass makes low obstacles walkable again, and if it ran later it
        // could reopen spans that the next two have barred.
        rcFilterLowHangingWalkableObstacles(&_context, _stepCells, *_solid);
        rcFilterLedgeSpans(&_context, _heightCells, _stepCells, *_solid);
        rcFilterWalkableLowHeightSpans(&_context, _heightCells, *_solid);
        return rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, *_solid, *_open);
    }

    bool MarkAreas() {
        // Interiors are blocked before the erosion, so that the walker's radius is kept clear of
        // them as well.
        for (const NavSource* source : _filled) {
            const NavSource::Interior& interior = *source->interior;
            rcMarkConvexPolyArea(&_context, &interior.outline[0].x,
                                 static_cast<int>(interior.outline.size()), interior.bottom,
                                 interior.top, RC_NULL_AREA, *_open);
        }
        // Rounded up, so the clearance is never less than the radius: cells of 0.2 give 3.
        const int radiusCells = static_cast<int>(std::ceil(Walker::kRadius / _grid.CellSize()));
        if (!rcErodeWalkableArea(&_context, radiusCells, *_open)) {
            return false;
        }
        for (const TileGrid::TaggedBox& box : _grid.TaggedBoxes()) {
            // Recast leaves blocked cells alone here, so a tag can't reopen them. Where boxes
            // overlap, the later one wins.
            rcMarkBoxArea(&_context, &box.min.x, &box.max.x, AreaOfTag(box.tag), *_open);
        }
        return true;
    }

    bool BuildPolygons() {
        const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
        // The regions are grown from the distance field, so it has to come first. They don't cross
        // from one area into another, which gives every polygon a single tag.
        return rcBuildDistanceField(&_context, *_open) &&
               rcBuildRegions(&_context, *_open, TileGrid::kBorderCells, kMinRegionCells,
                              kMergeRegionCells) &&
               rcBuildContours(&_context, *_open, kOutlineErrorCells, 0, *contours) &&
               rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons) &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_open,
                                     kHeightSampleCells * _grid.CellSize(), kHeightError, *_detail);
    }

    BakedTile Pack() {
        std::transform(_polygons->areas, _polygons->areas + _polygons->npolys, _polygons->areas,
                       TagOfArea);
        // The zeroes left in place also mean layer 0, the layer in which NavMesh looks for the old
        // tile.
        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyAreas = _polygons->areas;
        params.polyFlags = _polygons->flags;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.detailMeshes = _detail->meshes;
        params.detailVerts = _detail->verts;
        params.detailVertsCount = _detail->nverts;
        params.detailTris = _detail->tris;
        params.detailTriCount = _detail->ntris;
        params.tileX = _tile.x;
        // Detour's second tile coordinate runs along z.
        params.tileY = _tile.z;
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);
        params.walkableHeight = Walker::kHeight;
        params.walkableRadius = Walker::kRadius;
        // Taken from the rounded cell count, so that joins between tiles allow the same step as
        // the ground within one.
        params.walkableClimb = static_cast<float>(_stepCells) * _cellHeight;
        params.cs = _grid.CellSize();
        params.ch = _cellHeight;

        BakedTile baked;
        unsigned char* data = nullptr;
        if (dtCreateNavMeshData(&params, &data, &baked.size)) {
            // Detour allocated this, so it must be freed with dtFree, the deleter of BakedTile.
            baked.data.reset(data);
        }
        return baked;
    }

    const TileGrid& _grid;
    const TileGrid::Tile& _tile;
    Vector3 _min;
    Vector3 _max;
    float _cellHeight;
    int _heightCells;
    int _stepCells;
    // Points into the grid's sources, which must stay where they are during the bake.
    std::vector<const NavSource*> _filled;
    rcContext _context{false};
    Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::vector<BakedTile> BakeTiles(const TileGrid& grid,
                                 std::span<const TileGrid::Tile* const> tiles) {
    std::vector<BakedTile> baked(tiles.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands out each index once, and each bake writes to its own slot, so
        // no lock is needed and the order is kept.
        for (std::size_t index = next++; index < tiles.size(); index = next++) {
            const TileGrid::Tile& tile = *tiles[index];
            if (tile.bottom <= tile.top) {
                baked[index] = TileBaker(grid, tile).Bake();
            }
        }
    };

    // 20 tiles make 2 threads, the caller and one worker. Under 16 tiles, or when the core count
    // is unknown and reported as 0, the caller works alone.
    const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(),
                                                      tiles.size() / kMinTilesPerThread);
    std::vector<std::jthread> workers;
    for (std::size_t started = 1; started < threads; ++started) {
        workers.emplace_back(work);
    }
    work();
    // Joins the workers before the result is returned, as they may still be writing to it.
    workers.clear();
    return baked;
}

} // namespace Vesk
