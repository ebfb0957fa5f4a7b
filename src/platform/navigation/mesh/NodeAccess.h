#pragma once

#include "platform/navigation/PathRequest.h"

#include <vector>

class dtNavMesh;

namespace Vesk {

// Which nodes a walker with certain tags may enter, and which of those are joined. Detour filters
// by 16 flags, not by 32 areas, so admission is written into a flag of each polygon.
class NodeAccess {
public:
    NodeAccess(dtNavMesh& mesh, unsigned short flag) : _mesh(mesh), _flag(flag) {}

    unsigned short Flag() const { return _flag; }

    // Does nothing when the tags and the mesh are those of the last call.
    void Admit(TagMask tags);
    void MeshChanged() { _isStale = true; }

    // Equal for two admitted nodes exactly when admitted nodes join them.
    int RegionOf(NodeId node) const { return _regions[SlotOf(node)]; }

private:
    std::size_t SlotOf(NodeId node) const;
    void FlagNodes();
    void Flood(NodeId seed, int region);

    dtNavMesh& _mesh;
    unsigned short _flag;
    TagMask _tags = kAllTags;
    bool _isStale = true;
    std::vector<NodeId> _admitted;
    // Where each tile's nodes begin in _regions.
    std::vector<std::size_t> _firstSlots;
    std::vector<int> _regions;
    std::vector<NodeId> _frontier;
};

} // namespace Vesk
