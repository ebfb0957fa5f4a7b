#pragma once

#include "platform/physics/shapes/Shape.h"

#include <cstdint>
#include <vector>

class btBvhTriangleMeshShape;
class btQuantizedBvh;
class btTriangleRaycastCallback;
class btVector3;

namespace Vesk {

// The leaves of a mesh's tree, sorted into columns across its x-z plane. A ray that keeps to a few
// columns, such as one straight down onto the ground, is handed the triangles that a walk down the
// tree would hand it, in the same order and chosen by the same tests, without the walk: over a
// large mesh the walk is what costs, since its nodes do not stay in the cache.
class LeafGrid {
public:
    // The triangles are the ones the tree was built from.
    LeafGrid(btBvhTriangleMeshShape& tree, const Triangles& triangles);

    // False, having done nothing, where the ray crosses too many columns for the grid to pay.
    bool Raycast(btTriangleRaycastCallback& callback, const btVector3& from,
                 const btVector3& to) const;

private:
    struct Span {
        int first;
        int last;
    };

    Span ColumnsOf(unsigned short low, unsigned short high) const;
    const std::uint32_t* ColumnBegin(int x, int z) const;
    const std::uint32_t* ColumnEnd(int x, int z) const;
    void Build();

    btQuantizedBvh* _tree;
    const Triangles* _triangles;
    Vector3 _scale{1};
    int _shift = 16;
    int _side = 1;
    // Where each column's nodes begin in _nodes, one more at the end.
    std::vector<std::uint32_t> _starts;
    // The positions of leaves in the tree's node array, in order within each column.
    std::vector<std::uint32_t> _nodes;
};

} // namespace Vesk
