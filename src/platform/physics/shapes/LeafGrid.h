#pragma once

#include "platform/physics/shapes/Shape.h"

#include <array>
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
// large mesh the walk is what costs, since its nodes do not stay in the cache. So each column holds
// copies of its leaves' boxes, one after the other, and only a leaf that the ray reaches is looked
// up in the mesh.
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

    // A leaf of the tree, as the walk meets it.
    struct Leaf {
        std::uint32_t node; // its place in the walk's order
        std::array<unsigned short, 3> low;
        std::array<unsigned short, 3> high;
        int part;
        int triangle;
    };

    Span ColumnsOf(unsigned short low, unsigned short high) const;
    std::size_t ColumnAt(int x, int z) const;
    void Build();

    btQuantizedBvh* _tree;
    const Triangles* _triangles;
    Vector3 _scale{1};
    int _shift = 16;
    int _side = 1;
    // Where each column's leaves begin in _leaves, one more at the end.
    std::vector<std::uint32_t> _starts;
    // In the walk's order within each column.
    std::vector<Leaf> _leaves;
};

} // namespace Vesk
