#include "platform/physics/shapes/LeafGrid.h"

#include "platform/physics/shapes/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Vesk {
namespace {

constexpr int kQuantizedBits = 16;
// Past this many columns the lists to merge cost more than the walk.
constexpr int kMostColumns = 4;
constexpr int kMostBits = 10;
constexpr int kLeavesPerColumn = 2;

// The axes of the tree's quantized boxes that the columns stand on.
constexpr int kAcross = 0;
constexpr int kAlong = 2;

int BitsFor(std::size_t leafCount) {
    const double side = std::sqrt(static_cast<double>(leafCount) / kLeavesPerColumn);
    const int bits = std::bit_width(static_cast<unsigned>(std::ceil(side)) - 1);
    return std::clamp(bits, 0, kMostBits);
}

// A ray as the tree's walk prepares it: the inverse of its direction, the signs of that, and its
// length.
struct PreparedRay {
    btVector3 from;
    btVector3 inverse;
    std::array<unsigned, 3> sign{};
    btScalar length = 0;
    std::array<unsigned short, 3> low{};
    std::array<unsigned short, 3> high{};
};

PreparedRay Prepare(const btQuantizedBvh& tree, const btVector3& from, const btVector3& to) {
    PreparedRay ray{.from = from};
    btVector3 direction = to - from;
    direction.safeNormalize();
    ray.length = direction.dot(to - from);
    for (int axis = 0; axis < 3; ++axis) {
        direction[axis] = direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                           : btScalar(1.0) / direction[axis];
        ray.sign[axis] = direction[axis] < 0.0;
    }
    ray.inverse = direction;
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    tree.quantizeWithClamp(ray.low.data(), low, 0);
    tree.quantizeWithClamp(ray.high.data(), high, 1);
    return ray;
}

// The two tests by which the walk hands a leaf on.
bool Reaches(const btQuantizedBvh& tree, const PreparedRay& ray, const btQuantizedBvhNode& leaf) {
    if (!testQuantizedAabbAgainstQuantizedAabb(ray.low.data(), ray.high.data(),
                                               leaf.m_quantizedAabbMin, leaf.m_quantizedAabbMax)) {
        return false;
    }
    const btVector3 bounds[2] = {tree.unQuantize(leaf.m_quantizedAabbMin),
                                 tree.unQuantize(leaf.m_quantizedAabbMax)};
    btScalar entry = 1;
    return btRayAabb2(ray.from, ray.inverse, ray.sign.data(), bounds, entry, 0, ray.length);
}

} // namespace

LeafGrid::LeafGrid(btBvhTriangleMeshShape& tree, const Triangles& triangles)
    : _tree(tree.getOptimizedBvh()),
      _triangles(&triangles),
      _scale(FromBullet(tree.getMeshInterface()->getScaling())) {
    if (_tree != nullptr && _tree->isQuantized() && _tree->getQuantizedNodeArray().size() > 0) {
        Build();
    }
}

void LeafGrid::Build() {
    const auto& nodes = _tree->getQuantizedNodeArray();
    const btQuantizedBvhNode& root = nodes[0];
    const int count = root.isLeafNode() ? 1 : root.getEscapeIndex();
    std::vector<std::uint32_t> leaves;
    for (int index = 0; index < count; ++index) {
        if (nodes[index].isLeafNode()) {
            leaves.push_back(static_cast<std::uint32_t>(index));
        }
    }
    const int bits = BitsFor(leaves.size());
    _shift = kQuantizedBits - bits;
    _side = 1 << bits;
    const auto forEachColumn = [&](const btQuantizedBvhNode& leaf, auto visit) {
        const Span across =
            ColumnsOf(leaf.m_quantizedAabbMin[kAcross], leaf.m_quantizedAabbMax[kAcross]);
        const Span along =
            ColumnsOf(leaf.m_quantizedAabbMin[kAlong], leaf.m_quantizedAabbMax[kAlong]);
        for (int z = along.first; z <= along.last; ++z) {
            for (int x = across.first; x <= across.last; ++x) {
                visit(z * _side + x);
            }
        }
    };
    _starts.assign(static_cast<std::size_t>(_side * _side) + 1, 0);
    for (const std::uint32_t leaf : leaves) {
        forEachColumn(nodes[static_cast<int>(leaf)], [&](int column) { ++_starts[column + 1]; });
    }
    for (std::size_t column = 1; column < _starts.size(); ++column) {
        _starts[column] += _starts[column - 1];
    }
    _nodes.resize(_starts.back());
    std::vector<std::uint32_t> filled(_starts.begin(), _starts.end() - 1);
    for (const std::uint32_t leaf : leaves) {
        forEachColumn(nodes[static_cast<int>(leaf)],
                      [&](int column) { _nodes[filled[column]++] = leaf; });
    }
}

LeafGrid::Span LeafGrid::ColumnsOf(unsigned short low, unsigned short high) const {
    return {low >> _shift, high >> _shift};
}

const std::uint32_t* LeafGrid::ColumnBegin(int x, int z) const {
    return _nodes.data() + _starts[static_cast<std::size_t>(z * _side + x)];
}

const std::uint32_t* LeafGrid::ColumnEnd(int x, int z) const {
    return _nodes.data() + _starts[static_cast<std::size_t>(z * _side + x) + 1];
}

bool LeafGrid::Raycast(btTriangleRaycastCallback& callback, const btVector3& from,
                       const btVector3& to) const {
    // The walk treats a shorter ray differently.
    if (_nodes.empty() || (to - from).length2() < SIMD_EPSILON * SIMD_EPSILON) {
        return false;
    }
    const PreparedRay ray = Prepare(*_tree, from, to);
    const Span across = ColumnsOf(ray.low[kAcross], ray.high[kAcross]);
    const Span along = ColumnsOf(ray.low[kAlong], ray.high[kAlong]);
    if ((across.last - across.first + 1) * (along.last - along.first + 1) > kMostColumns) {
        return false;
    }

    // The columns' lists are merged, so that each leaf comes once and in the walk's order.
    std::array<const std::uint32_t*, kMostColumns> next{};
    std::array<const std::uint32_t*, kMostColumns> ends{};
    int lists = 0;
    for (int z = along.first; z <= along.last; ++z) {
        for (int x = across.first; x <= across.last; ++x) {
            next[lists] = ColumnBegin(x, z);
            ends[lists++] = ColumnEnd(x, z);
        }
    }
    const auto& nodes = _tree->getQuantizedNodeArray();
    while (true) {
        std::uint32_t lowest = UINT32_MAX;
        for (int list = 0; list < lists; ++list) {
            if (next[list] != ends[list]) {
                lowest = std::min(lowest, *next[list]);
            }
        }
        if (lowest == UINT32_MAX) {
            return true;
        }
        for (int list = 0; list < lists; ++list) {
            if (next[list] != ends[list] && *next[list] == lowest) {
                ++next[list];
            }
        }
        const btQuantizedBvhNode& leaf = nodes[static_cast<int>(lowest)];
        if (!Reaches(*_tree, ray, leaf)) {
            continue;
        }
        const int triangle = leaf.getTriangleIndex();
        btVector3 corners[3];
        for (int corner = 2; corner >= 0; --corner) {
            const int vertex = _triangles->indices[static_cast<std::size_t>(3 * triangle + corner)];
            const Vector3& point = _triangles->vertices[static_cast<std::size_t>(vertex)];
            corners[corner] = btVector3(point.x * _scale.x, point.y * _scale.y, point.z * _scale.z);
        }
        callback.processTriangle(corners, leaf.getPartId(), triangle);
    }
}

} // namespace Vesk
