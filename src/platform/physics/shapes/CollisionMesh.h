#pragma once

#include "platform/physics/shapes/Shape.h"

#include <span>

class btBvhTriangleMeshShape;
class btVector3;

namespace Vesk {

class LeafGrid;

// A mesh's triangles, and what Bullet derives from them when first needed.
class CollisionMesh {
public:
    struct Hit {
        float fraction;
        // Of any length.
        Vector3 normal;
    };

    // Null when there is no triangle, an index is out of range or a vertex is not in the world.
    static std::shared_ptr<CollisionMesh> Create(Triangles triangles);

    explicit CollisionMesh(Triangles triangles);
    ~CollisionMesh();

    const Triangles& GetTriangles() const { return _triangles; }
    const Bounds& GetBounds() const { return _bounds; }

    // The first front face between the two points.
    std::optional<Hit> FirstHit(Vector3 from, Vector3 to);

    btBvhTriangleMeshShape& Tree();
    std::span<btVector3> HullPoints();
    // The mean of the hull's points.
    Vector3 HullMiddle();

private:
    struct Derived;

    const LeafGrid& Grid();

    Triangles _triangles;
    Bounds _bounds;
    std::unique_ptr<Derived> _derived;
};

} // namespace Vesk
