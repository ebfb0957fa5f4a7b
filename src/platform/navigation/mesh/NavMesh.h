#pragma once

#include "platform/navigation/PathRequest.h"
#include "platform/navigation/mesh/NodeAccess.h"
#include "platform/navigation/mesh/TileGrid.h"

#include <memory>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Vesk {

constexpr NodeId kNoNode = 0;

// A tiled Detour mesh and the searches over it. Changes take effect at the next Refresh.
class NavMesh {
public:
    // At least one source must be ground.
    explicit NavMesh(std::vector<NavSource> sources);
    ~NavMesh();

    void RemoveSource(std::size_t source) { _grid.RemoveSource(source); }
    void TagBox(const Bounds& box, int tag) { _grid.TagBox(box, tag); }

    // Rebuilds the tiles that changes have touched.
    void Refresh();
    // How many tiles have been built so far, rebuilt ones included.
    std::size_t TilesBuilt() const { return _tilesBuilt; }
    const dtNavMesh& Polygons() const { return *_mesh; }

    // Whatever its tag.
    NodeId NearestNode(const Vector3& point);
    int RegionOf(NodeId node);
    bool Contains(std::span<const NodeId> nodes) const;
    Vector3 Middle(NodeId node) const;
    Vector3 ClosestPoint(NodeId node, const Vector3& point) const;

    // Fills in the nodes and their middles, or the error.
    void FindPath(PathRequest& request);
    void PlacePointsOnNodes(PathRequest& path) const;
    // Leaves the path's two ends and the corners between them.
    void Straighten(PathRequest& path);

private:
    struct Spot {
        NodeId node = kNoNode;
        Vector3 position{};
    };

    dtQueryFilter FilterFor(const PathRequest& request);
    Spot Nearest(const Vector3& point, const dtQueryFilter& filter) const;
    Vector3 JustInside(const Spot& spot) const;
    std::span<const NodeId> WalkStraight(const Spot& from, const Vector3& to,
                                         const dtQueryFilter& filter);
    std::span<const NodeId> Search(const Spot& from, const Spot& to, const dtQueryFilter& filter);

    TileGrid _grid;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    NodeAccess _anyTag;
    NodeAccess _requestedTags;
    std::size_t _tilesBuilt = 0;
    // Scratch space of the searches.
    std::vector<NodeId> _visited;
    std::vector<Vector3> _corners;
    std::vector<NodeId> _cornerNodes;
};

} // namespace Vesk
