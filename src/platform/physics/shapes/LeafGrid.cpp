/*
 * Answers short or steep rays against a mesh from a flat grid of leaf boxes instead of walking
 * Bullet's tree. Build copies each leaf into every column that its quantized box overlaps, in the
 * tree's node order. Raycast finds the ray's columns, merges their lists and passes on the
 * triangles whose boxes the ray reaches. Where the grid can't be built or wouldn't pay, it stays
 * empty and Raycast returns false, so the caller must then walk the tree itself. The tree and the
 * triangles are held by pointer and must outlive the grid.
 */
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

// Picks the power of two for the grid's side that gives about two leaves to a column or fewer, up
// to the cap. For 1000 leaves the side is sqrt(500), rounded up to 23, which needs 5 bits: 32
// columns a side. A single leaf gives 0 bits and one column.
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
    // The corners of the box around the whole ray, in the tree's quantized units.
    std::array<unsigned short, 3> low{};
    std::array<unsigned short, 3> high{};
};

PreparedRay Prepare(const btQuantizedBvh& tree, const btVector3& from, const btVector3& to) {
    PreparedRay ray{.from = from};
    btVector3 direction = to - from;
    direction.safeNormalize();
    ray.length = direction.dot(to - from);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis along which the ray doesn't move gets a huge inverse instead of a division by
        // zero.
        direction[axis] = direction[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                           : btScalar(1.0) / direction[axis];
        ray.sign[axis] = direction[axis] < 0.0;
    }
    ray.inverse = direction;
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    // The last argument rounds the low corner down and the high corner up, so that quantizing
    // can't shrink the box. Both are clamped to the tree's bounds, so a ray from far above still
    // lands in valid columns.
    tree.quantizeWithClamp(ray.low.data(), low, 0);
    tree.quantizeWithClamp(ray.high.data(), high, 1);
    return ray;
}

// The two tests by which the walk hands a leaf on.
template <typename Leaf>
bool Reaches(const btQuantizedBvh& tree, const PreparedRay& ray, const Leaf& leaf) {
    // The cheap integer test comes first. It compares only the box around the ray, so a slanted
    // ray may pass it and still miss the leaf, which the exact test below settles.
    if (!testQuantizedAabbAgainstQuantizedAabb(ray.low.data(), ray.high.data(), leaf.low.data(),
                                               leaf.high.data())) {
        return false;
    }
    const btVector3 bounds[2] = {tree.unQuantize(leaf.low.data()),
                                 tree.unQuantize(leaf.high.data())};
    btScalar entry = 1;
    return btRayAabb2(ray.from, ray.inverse, ray.sign.data(), bounds, entry, 0, ray.length);
}

} // namespace

LeafGrid::LeafGrid(btBvhTriangleMeshShape& tree, const Triangles& triangles)
    : _tree(tree.getOptimizedBvh()),
      _triangles(&triangles),
      _scale(FromBullet(tree.getMeshInterface()->getScaling())) {
    // Without a quantized tree there are no integer boxes to sort into columns, and the grid stays
    // empty.
    if (_tree != nullptr && _tree->isQuantized() && _tree->getQuantizedNodeArray().size() > 0) {
        Build();
    }
}

// A counting sort in two passes over the leaves: the first finds how many copies each column gets,
// the second writes them. _leaves is filled only once the total is known to be acceptable.
void LeafGrid::Build() {
    // Past this many copies of each leaf, as when large triangles lie over small ones, the tree
    // does better.
    constexpr std::size_t kMostCopies = 8;
    const auto& nodes = _tree->getQuantizedNodeArray();
    const btQuantizedBvhNode& root = nodes[0];
    // The root's escape index is the number of nodes in the tree. A root that is itself a leaf has
    // none, as it keeps its triangle there.
    const int count = root.isLeafNode() ? 1 : root.getEscapeIndex();
    std::vector<std::uint32_t> leaves;
    for (int index = 0; index < count; ++index) {
        if (nodes[index].isLeafNode()) {
            leaves.push_back(static_cast<std::uint32_t>(index));
        }
    }
    const int bits = BitsFor(leaves.size());
    // The top bits of a 16-bit coordinate name its column: with 5 bits the shift is 11, and 65535
    // falls in column 31.
    _shift = kQuantizedBits - bits;
    _side = 1 << bits;
    const auto forEachColumn = [&](std::uint32_t leaf, auto visit) {
        const btQuantizedBvhNode& node = nodes[static_cast<int>(leaf)];
        const Span across =
            ColumnsOf(node.m_quantizedAabbMin[kAcross], node.m_quantizedAabbMax[kAcross]);
        const Span along =
            ColumnsOf(node.m_quantizedAabbMin[kAlong], node.m_quantizedAabbMax[kAlong]);
        for (int z = along.first; z <= along.last; ++z) {
            for (int x = across.first; x <= across.last; ++x) {
                visit(ColumnAt(x, z));
            }
        }
    };
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(_side * _side) + 1, 0);
    for (const std::uint32_t leaf : leaves) {
        // Counting one place further on lets the sum below turn counts into starts: columns with
        // 2, 0 and 3 leaves give 0, 2, 0, 3 and then 0, 2, 2, 5.
        forEachColumn(leaf, [&](std::size_t column) { ++starts[column + 1]; });
    }
    for (std::size_t column = 1; column < starts.size(); ++column) {
        starts[column] += starts[column - 1];
    }
    if (starts.back() > kMostCopies * leaves.size()) {
        // _leaves is still empty here, which makes Raycast decline every ray.
        return;
    }
    _leaves.resize(starts.back());
    // The next free place in each column, kept apart so that the starts survive the filling.
    std::vector<std::uint32_t> filled(starts.begin(), starts.end() - 1);
    // Leaves are visited by rising node index, which leaves each column sorted. The merge in
    // Raycast depends on it.
    for (const std::uint32_t leaf : leaves) {
        const btQuantizedBvhNode& node = nodes[static_cast<int>(leaf)];
        Leaf copy{.node = leaf, .part = node.getPartId(), .triangle = node.getTriangleIndex()};
        std::copy_n(node.m_quantizedAabbMin, 3, copy.low.begin());
        std::copy_n(node.m_quantizedAabbMax, 3, copy.high.begin());
        forEachColumn(leaf, [&](std::size_t column) { _leaves[filled[column]++] = copy; });
    }
    _starts = std::move(starts);
}

LeafGrid::Span LeafGrid::ColumnsOf(unsigned short low, unsigned short high) const {
    return {low >> _shift, high >> _shift};
}

std::size_t LeafGrid::ColumnAt(int x, int z) const {
    return static_cast<std::size_t>(z * _side + x);
}

bool LeafGrid::Raycast(btTriangleRaycastCallback& callback, const btVector3& from,
                       const btVector3& to) const {
    // The walk treats a shorter ray differently.
    if (_leaves.empty() || (to - from).length2() < SIMD_EPSILON * SIMD_EPSILON) {
        return false;
    }
    const PreparedRay ray = Prepare(*_tree, from, to);
    const Span across = ColumnsOf(ray.low[kAcross], ray.high[kAcross]);
    const Span along = ColumnsOf(ray.low[kAlong], ray.high[kAlong]);
    // Counts the whole rectangle of columns around the ray, not just those it passes over: 2 by 2
    // is accepted, 3 by 2 is not.
    if ((across.last - across.first + 1) * (along.last - along.first + 1) > kMostColumns) {
        return false;
    }

    // The columns' lists are merged, so that each leaf comes once and in the walk's order.
    std::array<const Leaf*, kMostColumns> next{};
    std::array<const Leaf*, kMostColumns> ends{};
    int lists = 0;
    for (int z = along.first; z <= along.last; ++z) {
        for (int x = across.first; x <= across.last; ++x) {
            next[lists] = _leaves.data() + _starts[ColumnAt(x, z)];
            ends[lists++] = _leaves.data() + _starts[ColumnAt(x, z) + 1];
        }
    }
    while (true) {
        // The lowest node at the head of any list comes next. It stays readable after the lists
        // advance, since it points into _leaves itself.
        const Leaf* lowest = nullptr;
        for (int list = 0; list < lists; ++list) {
            if (next[list] != ends[list] &&
                (lowest == nullptr || next[list]->node < lowest->node)) {
                lowest = next[list];
            }
        }
        if (lowest == nullptr) {
            // True means that the ray has been dealt with, even if no triangle was hit.
            return true;
        }
        // A leaf that spans several columns heads several lists at once, so all of them step past
        // it together.
        for (int list = 0; list < lists; ++list) {
            if (next[list] != ends[list] && next[list]->node == lowest->node) {
                ++next[list];
            }
        }
        if (Reaches(*_tree, ray, *lowest)) {
            btVector3 corners[3];
            for (int corner = 0; corner < 3; ++corner) {
                const auto index = static_cast<std::size_t>(3 * lowest->triangle + corner);
                const auto vertex = static_cast<std::size_t>(_triangles->indices[index]);
                // The tree's boxes are in scaled coordinates, and the stored vertices are not.
                corners[corner] = ToBullet(_triangles->vertices[vertex] * _scale);
            }
            callback.processTriangle(corners, lowest->part, lowest->triangle);
        }
    }
}

} // namespace Vesk
