/*
 * Vets a triangle mesh once, then answers ray and hull queries from Bullet structures that are
 * built on first use and kept. Create turns bad input away before an object exists, and the other
 * methods rely on that, as when they take the address of vertex 0. FirstHit offers a ray to the
 * grid and, if the grid declines, walks the tree; both feed the same callback. The tree reads the
 * vertices and indices in place, so _triangles must stay unchanged for the object's whole life.
 */
#include "platform/physics/shapes/CollisionMesh.h"

#include "platform/physics/shapes/BulletMath.h"
#include "platform/physics/shapes/LeafGrid.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace Vesk {

namespace {

class NearestFrontFace : public btTriangleRaycastCallback {
public:
    NearestFrontFace(Vector3 from, Vector3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    // Bullet takes the returned fraction as its new limit, so a later triangle is reported only if
    // it is nearer, and the last hit stored is the nearest.
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hit = {fraction, FromBullet(normal)};
        return fraction;
    }

    std::optional<CollisionMesh::Hit> hit;
};

} // namespace

// The order of the members matters: the grid points into the tree and the tree into the arrays,
// and members are destroyed last to first.
struct CollisionMesh::Derived {
    std::optional<btTriangleIndexVertexArray> arrays;
    std::optional<btBvhTriangleMeshShape> tree;
    std::optional<LeafGrid> grid;
    std::vector<btVector3> hullPoints;
};

std::shared_ptr<CollisionMesh> CollisionMesh::Create(Triangles triangles) {
    // Cuts off an unfinished last triangle: 8 indices become 6, and 2 become none.
    triangles.indices.resize(triangles.indices.size() / 3 * 3);
    if (triangles.indices.empty() || !std::ranges::all_of(triangles.vertices, IsWithinWorld)) {
        return nullptr;
    }
    const std::size_t vertexCount = triangles.vertices.size();
    for (const int index : triangles.indices) {
        // The cast turns a negative index into a huge one, so this one comparison guards both ends
        // of the range.
        if (static_cast<std::size_t>(index) >= vertexCount) {
            return nullptr;
        }
    }
    return std::make_shared<CollisionMesh>(std::move(triangles));
}

CollisionMesh::CollisionMesh(Triangles triangles)
    : _triangles(std::move(triangles)),
      _bounds(Bounds::FromPoints(_triangles.vertices)),
      _derived(std::make_unique<Derived>()) {}

// Defaulted here, where Derived is complete, as the unique_ptr needs in order to delete it.
CollisionMesh::~CollisionMesh() = default;

std::optional<CollisionMesh::Hit> CollisionMesh::FirstHit(Vector3 from, Vector3 to) {
    if (from == to) {
        return std::nullopt;
    }
    NearestFrontFace nearest(from, to);
    if (!Grid().Raycast(nearest, nearest.m_from, nearest.m_to)) {
        Tree().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    }
    return nearest.hit;
}

btBvhTriangleMeshShape& CollisionMesh::Tree() {
    if (!_derived->tree) {
        // Bullet's compact nodes can number only this many triangles.
        constexpr int kMaxCompactTriangles = 1 << 21;
        const int count = static_cast<int>(_triangles.indices.size() / 3);
        _derived->arrays.emplace(count, _triangles.indices.data(), 3 * sizeof(int),
                                 static_cast<int>(_triangles.vertices.size()),
                                 &_triangles.vertices[0].x, sizeof(Vector3));
        // A mesh at or over the limit gets an unquantized tree. The grid then stays empty and
        // declines every ray, which leaves them all to the tree.
        _derived->tree.emplace(&*_derived->arrays, count < kMaxCompactTriangles);
        // With the tree, so that the first ray allocates no more than the first collision.
        _derived->grid.emplace(*_derived->tree, _triangles);
    }
    return *_derived->tree;
}

const LeafGrid& CollisionMesh::Grid() {
    // Called for its side effect: it fills the grid along with the tree.
    Tree();
    return *_derived->grid;
}

std::span<btVector3> CollisionMesh::HullPoints() {
    std::vector<btVector3>& points = _derived->hullPoints;
    // Empty means not computed yet. Later calls return a view of the same points.
    if (points.empty()) {
        btConvexHullComputer hull;
        hull.compute(&_triangles.vertices[0].x, sizeof(Vector3),
                     static_cast<int>(_triangles.vertices.size()), 0, 0);
        for (int index = 0; index < hull.vertices.size(); ++index) {
            points.push_back(hull.vertices[index]);
        }
    }
    return points;
}

Vector3 CollisionMesh::HullMiddle() {
    Vector3 sum{};
    for (const btVector3& point : HullPoints()) {
        sum += FromBullet(point);
    }
    return sum / static_cast<float>(HullPoints().size());
}

} // namespace Vesk
