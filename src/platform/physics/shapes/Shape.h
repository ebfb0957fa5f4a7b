#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vesk {

class CollisionMesh;

// No coordinate or size beyond this is handed to a library.
constexpr float kWorldLimit = 1e6f;

// False for what is too large or not a number.
bool IsWithinWorld(Vector3 vector);

struct Triangles {
    std::vector<Vector3> vertices;
    // Three for each triangle, clockwise from outside.
    std::vector<int> indices;
};

struct SurfaceHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
};

// The solid that a collider fills, with the object's scale already applied.
struct Shape {
    // A sphere is a capsule with no shaft; a hull is a mesh taken as convex.
    enum class Kind { None, Box, Capsule, Mesh, Hull };

    Kind kind = Kind::None;
    Vector3 center{};
    Quaternion rotation = Math::kIdentity;
    // Box: half of each side. Capsule: radius, half of the shaft, radius. Mesh and hull: the scale.
    Vector3 size{};
    std::shared_ptr<CollisionMesh> mesh;

    static Shape Sphere(Vector3 center, float radius);

    // The other functions may be called only on a sound shape: finite, in the world, and with area.
    bool IsSound() const;

    Bounds WorldBounds() const;
    // A ray that starts inside misses.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance) const;
    // Whether at most `gap` lies between the two. Two concave meshes never touch.
    bool Touches(const Shape& other, float gap) const;
    Triangles Triangulate() const;
};

} // namespace Vesk
