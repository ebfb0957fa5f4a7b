/*
 * Writes into one flag bit of each polygon whether its tag is admitted, then numbers the connected
 * groups of admitted polygons. Admit does this in two passes, FlagNodes and then Flood from every
 * node not yet reached, and keeps the result until the tags or the mesh change. RegionOf reads
 * that table, so Admit must have run since the last MeshChanged.
 */
#include "platform/navigation/mesh/NodeAccess.h"

#include <recastnavigation/DetourNavMesh.h>

namespace Vesk {

namespace {

// Real regions count up from 1, clear of both marks.
constexpr int kBarred = -1;
constexpr int kUnreached = 0;

} // namespace

void NodeAccess::Admit(TagMask tags) {
    if (!_isStale && tags == _tags) {
        return;
    }
    _isStale = false;
    _tags = tags;
    FlagNodes();
    int regionCount = 0;
    for (const NodeId node : _admitted) {
        if (RegionOf(node) == kUnreached) {
            Flood(node, ++regionCount);
        }
    }
}

std::size_t NodeAccess::SlotOf(NodeId node) const {
    // If tile 0 has 3 nodes, tile 1 begins at slot 3 and its node 2 is in slot 5.
    return _firstSlots[_mesh.decodePolyIdTile(node)] + _mesh.decodePolyIdPoly(node);
}

void NodeAccess::FlagNodes() {
    _admitted.clear();
    _firstSlots.clear();
    _regions.clear();
    const dtNavMesh& mesh = _mesh;
    for (int tileIndex = 0; tileIndex < mesh.getMaxTiles(); ++tileIndex) {
        // Empty tiles get an entry too, so that the tile index can be used directly.
        _firstSlots.push_back(_regions.size());
        const dtMeshTile* tile = mesh.getTile(tileIndex);
        const int count = tile->header ? tile->header->polyCount : 0;
        for (int index = 0; index < count; ++index) {
            const dtPoly& polygon = tile->polys[index];
            const NodeId node = mesh.getPolyRefBase(tile) | index;
            const bool isAdmitted = (_tags >> polygon.getArea() & 1) != 0;
            // The other flag bits are kept, as another NodeAccess may own them.
            _mesh.setPolyFlags(node, isAdmitted ? polygon.flags | _flag : polygon.flags & ~_flag);
            _regions.push_back(isAdmitted ? kUnreached : kBarred);
            if (isAdmitted) {
                _admitted.push_back(node);
            }
        }
    }
}

void NodeAccess::Flood(NodeId seed, int region) {
    _regions[SlotOf(seed)] = region;
    _frontier.push_back(seed);
    while (!_frontier.empty()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh.getTileAndPolyByRefUnsafe(_frontier.back(), &tile, &polygon);
        _frontier.pop_back();
        for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const NodeId neighbour = tile->links[link].ref;
            int& mark = _regions[SlotOf(neighbour)];
            if (mark == kUnreached) {
                // Marked before it is queued, so no node enters the frontier twice. Barred nodes
                // never match, which is what separates regions.
                mark = region;
                _frontier.push_back(neighbour);
            }
        }
    }
}

} // namespace Vesk
