#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Ray.h"

#include <optional>
#include <span>

namespace Vesk {

// A box along the axes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{}; // half the size

    static Bounds FromSize(Vector3 center, Vector3 size);
    static Bounds FromMinMax(Vector3 min, Vector3 max);
    // An empty box at the origin for no points.
    static Bounds FromPoints(std::span<const Vector3> points);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The box around this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const;

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    // How far along the ray it enters; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace Vesk
