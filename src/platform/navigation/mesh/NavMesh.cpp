/*
 * Answers path questions over a tiled Detour mesh. Refresh bakes the stale tiles, swaps them in
 * and tells both NodeAccess members that their flags and regions are out of date. FindPath admits
 * the request's tags, finds the nodes nearest to both ends, compares their regions, and tries a
 * straight walk before a full search. WalkStraight and Search write into the same _visited buffer
 * and return a view of it, so a result lasts until the next call of either, and one mesh can't
 * serve two searches at once.
 */
#include "platform/navigation/mesh/NavMesh.h"

#include "platform/base/Error.h"
#include "platform/navigation/mesh/TileBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <type_traits>

namespace Vesk {

namespace {

// Arrays of NodeId are handed to Detour as they are, so the two types must be the same.
static_assert(std::is_same_v<NodeId, dtPolyRef>);

// Each NodeAccess owns one bit of the polygon flags, so admitting a request's tags leaves the
// any-tag answer intact.
constexpr unsigned short kAnyTagFlag = 1;
constexpr unsigned short kRequestedTagsFlag = 2;

constexpr int kMaxSearchNodes = 65535;
constexpr int kMaxPathNodes = 8192;

// The nearest node is looked for in a box that grows from the first reach to the last.
constexpr float kFirstReach = 1.0f;
constexpr float kReachGrowth = 4.0f;
// The reach runs 1, 4, 16, 64 and then 100, where the growth is capped.
constexpr float kLastReach = 100.0f;

// Lines that run exactly through vertices lose their way, so they start this far inside a node.
constexpr float kNudge = 0.01f;
constexpr float kArrivalTolerance = 0.05f;

dtQueryFilter FilterOf(const NodeAccess& access) {
    dtQueryFilter filter;
    filter.setIncludeFlags(access.Flag());
    return filter;
}

// With penalties the straight line is not always the cheapest.
bool HasPenalties(const PathRequest& request) {
    return request.tagPenalties != TagPenalties{};
}

} // namespace

NavMesh::NavMesh(std::vector<NavSource> sources)
    : _grid(std::move(sources)),
      _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()),
      _anyTag(*_mesh, kAnyTagFlag),
      _requestedTags(*_mesh, kRequestedTagsFlag),
      _visited(kMaxPathNodes),
      _corners(kMaxPathNodes + 2),
      _cornerNodes(_corners.size()) {
    const Vector3& origin = _grid.Origin();
    const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = _grid.TileSize(),
                                 .tileHeight = _grid.TileSize(),
                                 .maxTiles = _grid.TileCount(),
                                 .maxPolys = kMaxPolygonsPerTile};
    if (dtStatusFailed(_mesh->init(&params)) ||
        dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes))) {
        throw Error("The navigation mesh could not be created");
    }
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

void NavMesh::Refresh() {
    const std::vector<const TileGrid::Tile*> stale = _grid.TakeStaleTiles();
    if (stale.empty()) {
        return;
    }
    std::vector<BakedTile> baked = BakeTiles(_grid, stale);
    for (std::size_t index = 0; index < stale.size(); ++index) {
        // The old tile goes even if the new bake is empty, or ground that has vanished would stay
        // walkable. It also has to go first, since Detour refuses a tile where one already stands.
        if (const dtTileRef old = _mesh->getTileRefAt(stale[index]->x, stale[index]->z, 0)) {
            _mesh->removeTile(old, nullptr, nullptr);
        }
        BakedTile& tile = baked[index];
        // If the mesh refuses the tile, the data is not released and the BakedTile frees it.
        if (tile.data && dtStatusSucceed(_mesh->addTile(tile.data.get(), tile.size,
                                                        DT_TILE_FREE_DATA, 0, nullptr))) {
            static_cast<void>(tile.data.release()); // The mesh owns it now.
        }
    }
    _tilesBuilt += stale.size();
    // New polygons arrive without admission flags, and the slots of the region tables have
    // shifted.
    _anyTag.MeshChanged();
    _requestedTags.MeshChanged();
}

NodeId NavMesh::NearestNode(const Vector3& point) {
    _anyTag.Admit(kAllTags);
    return Nearest(point, FilterOf(_anyTag)).node;
}

int NavMesh::RegionOf(NodeId node) {
    // Regions are worked out lazily, so this must come before the lookup; it costs next to nothing
    // while the mesh is unchanged.
    _anyTag.Admit(kAllTags);
    return _anyTag.RegionOf(node);
}

bool NavMesh::Contains(std::span<const NodeId> nodes) const {
    const dtNavMesh& mesh = *_mesh;
    // A Detour reference holds a salt that changes when its tile is removed, so nodes from before
    // a rebuild fail here.
    return std::ranges::all_of(nodes, [&](NodeId node) { return mesh.isValidPolyRef(node); });
}

Vector3 NavMesh::Middle(NodeId node) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    // The unsafe variant doesn't check the reference, so the node must be a valid one.
    _mesh->getTileAndPolyByRefUnsafe(node, &tile, &polygon);
    Vector3 sum(0);
    for (const unsigned short index : std::span(polygon->verts, polygon->vertCount)) {
        const float* vertex = &tile->verts[3 * index];
        sum += Vector3(vertex[0], vertex[1], vertex[2]);
    }
    return sum / static_cast<float>(polygon->vertCount);
}

Vector3 NavMesh::ClosestPoint(NodeId node, const Vector3& point) const {
    Vector3 closest = point;
    _query->closestPointOnPoly(node, &point.x, &closest.x, nullptr);
    return closest;
}

void NavMesh::FindPath(PathRequest& request) {
    // This comes first because it admits the tags: both the filter's flag and the regions compared
    // below depend on it.
    const dtQueryFilter filter = FilterFor(request);
    const Spot from = Nearest(request.start, filter);
    const Spot to = Nearest(request.end, filter);
    if (from.node == kNoNode || to.node == kNoNode) {
        request.error = fmt::format("There is no walkable ground near the {} point",
                                    from.node == kNoNode ? "start" : "end");
        return;
    }
    // Without this check, a goal that can't be reached would make the search visit everything
    // around the start before giving up.
    if (_requestedTags.RegionOf(from.node) != _requestedTags.RegionOf(to.node)) {
        request.error = "No walkable ground joins the start and end points";
        return;
    }

    std::span<const NodeId> nodes;
    // At equal cost nothing is shorter than the straight line, so a clear one saves the search.
    if (!HasPenalties(request)) {
        nodes = WalkStraight(from, JustInside(to), filter);
    }
    // A clear line may still end in a neighbour that touches the goal's node, and that doesn't
    // count as arrival.
    if (nodes.empty() || nodes.back() != to.node) {
        nodes = Search(from, to, filter);
    }
    // The regions matched, so a way exists; an empty result means that the search ran out of nodes
    // or of room for the path.
    if (nodes.empty()) {
        request.error = "The way is too long to search";
        return;
    }
    request.nodes.assign(nodes.begin(), nodes.end());
    PlacePointsOnNodes(request);
}

void NavMesh::PlacePointsOnNodes(PathRequest& path) const {
    path.points.resize(path.nodes.size());
    std::ranges::transform(path.nodes, path.points.begin(),
                           [this](NodeId node) { return Middle(node); });
}

// Needs at least one node and one point, and takes the first and last points as the ends to keep.
void NavMesh::Straighten(PathRequest& path) {
    const Vector3 start = path.points.front();
    const Vector3 end = path.points.back();
    int count = 0;
    _query->findStraightPath(&start.x, &end.x, path.nodes.data(),
                             static_cast<int>(path.nodes.size()), &_corners[0].x, nullptr,
                             _cornerNodes.data(), &count, static_cast<int>(_corners.size()));

    // The funnel also bends at the corners of tiles, where nothing is in the way.
    const dtQueryFilter filter = FilterFor(path);
    // Cutting a corner could lead across costly ground that the search went round.
    const bool mayCut = !HasPenalties(path);
    Spot anchor{path.nodes.front(), _corners[0]};
    path.points.assign(1, start);
    // Tries to skip each corner by walking from the anchor to the one after it. With S, A, B, E, a
    // clear walk from S to B drops A, and B is then tested by walking from S to E; a blocked walk
    // keeps the corner and makes it the anchor.
    for (int corner = 1; corner + 1 < count; ++corner) {
        if (!mayCut || WalkStraight(anchor, _corners[corner + 1], filter).empty()) {
            anchor = {_cornerNodes[corner], _corners[corner]};
            path.points.push_back(anchor.position);
        }
    }
    path.points.push_back(end);
}

dtQueryFilter NavMesh::FilterFor(const PathRequest& request) {
    _requestedTags.Admit(request.enabledTags);
    dtQueryFilter filter = FilterOf(_requestedTags);
    for (int tag = 0; tag < kNodeTagCount; ++tag) {
        // A penalty of 500 gives a cost of 1.5 per unit. Zero or less keeps Detour's default of 1.
        // The tag serves as the area number because tiles are packed that way.
        if (request.tagPenalties[tag] > 0) {
            filter.setAreaCost(tag, 1 + static_cast<float>(request.tagPenalties[tag]) / 1000);
        }
    }
    return filter;
}

NavMesh::Spot NavMesh::Nearest(const Vector3& point, const dtQueryFilter& filter) const {
    if (!IsWithinWorld(point)) {
        return {};
    }
    for (float reach = kFirstReach;; reach = std::min(reach * kReachGrowth, kLastReach)) {
        const Vector3 extents(reach);
        Spot spot;
        _query->findNearestPoly(&point.x, &extents.x, &filter, &spot.node, &spot.position.x);
        // A find in a corner of the box may have a nearer rival just outside it.
        if (spot.node != kNoNode && glm::distance(point, spot.position) <= reach) {
            return spot;
        }
        // The exact comparison holds because std::min returns kLastReach itself once the growth
        // passes it.
        if (reach == kLastReach) {
            return {};
        }
    }
}

Vector3 NavMesh::JustInside(const Spot& spot) const {
    // Lopsided, to leave the diagonal of a square node as well as its edges.
    const Vector3 inside = Middle(spot.node) + Vector3(0.031f, 0, 0.013f);
    const float distance = Math::FlatDistance(spot.position, inside);
    // At a distance of 2 the fraction is 0.005, a move of 0.01. Closer than the nudge, the inner
    // point is taken, which also avoids dividing by zero.
    return distance > kNudge ? glm::mix(spot.position, inside, kNudge / distance) : inside;
}

// The nodes under the straight line; none when it is blocked, or ends on another floor.
std::span<const NodeId> NavMesh::WalkStraight(const Spot& from, const Vector3& to,
                                              const dtQueryFilter& filter) {
    const Vector3 start = JustInside(from);
    float reached = 0;
    Vector3 wallNormal;
    int count = 0;
    const dtStatus status = _query->raycast(from.node, &start.x, &to.x, &filter, &reached,
                                            &wallNormal.x, _visited.data(), &count, kMaxPathNodes);
    // Detour adds detail bits to a success when the buffer was too small, so comparing with plain
    // DT_SUCCESS turns down a truncated list too.
    if (status != DT_SUCCESS || count == 0) {
        return {};
    }
    const Vector3 arrival = ClosestPoint(_visited[count - 1], to);
    // Detour reports a huge value when nothing was hit, hence the cap at 1. A ray stopped at 0.98
    // of 2 units falls 0.04 short and passes; of 3 units it falls 0.06 short and fails.
    const float shortfall = (1 - std::min(reached, 1.0f)) * Math::FlatDistance(start, to);
    // The ray ignores height, so it can end above or below the goal; a gap of more than 1 means
    // another floor.
    if (shortfall > kArrivalTolerance || std::abs(arrival.y - to.y) > Walker::kHeight / 2) {
        return {};
    }
    return std::span(_visited).first(count);
}

std::span<const NodeId> NavMesh::Search(const Spot& from, const Spot& to,
                                        const dtQueryFilter& filter) {
    int count = 0;
    _query->findPath(from.node, to.node, &from.position.x, &to.position.x, &filter, _visited.data(),
                     &count, kMaxPathNodes);
    // When the goal isn't reached, Detour still returns a way to the node closest to it, which
    // must not pass for a path.
    const bool isComplete = count > 0 && _visited[count - 1] == to.node;
    return std::span(_visited).first(isComplete ? count : 0);
}

} // namespace Vesk
