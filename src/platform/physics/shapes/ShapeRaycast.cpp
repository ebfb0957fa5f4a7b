/*
 * Casts a ray against a single shape. Raycast moves the ray into the shape's frame, lets the
 * function for its kind find where the line enters, and takes the result back to the world. The
 * helpers treat the ray as an endless line, may return a negative distance and give normals of any
 * length. Raycast alone applies the range and normalizes, so its checks must stay after them.
 */
#include "platform/physics/shapes/Shape.h"

#include "platform/physics/shapes/CollisionMesh.h"

#include <limits>

// Rays are met in double precision: they come from thousands of units away to find a height within
// a thousandth, and interface boxes are thinner than that.
namespace Vesk {

namespace {

using glm::dvec3;

// A ray in a shape's own frame. Distances along it are world distances, whatever its direction's
// length.
struct LocalRay {
    dvec3 origin;
    dvec3 direction;

    dvec3 PointAt(double distance) const { return origin + direction * distance; }
};

struct LocalHit {
    double distance;
    dvec3 normal;
};

// The stretch of a line that lies within a box.
struct Crossing {
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    int enterAxis = 0;
};

// Narrows the stretch one axis at a time, taking the latest entry and the earliest exit. From 5
// along -1 towards a half side of 1, the ray enters at 4 and leaves at 6. Entry is negative when
// the ray starts inside.
std::optional<Crossing> CrossBox(const LocalRay& ray, const dvec3& half) {
    Crossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        const double origin = ray.origin[axis];
        const double direction = ray.direction[axis];
        if (direction == 0) {
            // A ray parallel to this pair of faces is either outside them for good or not limited
            // by them.
            if (std::abs(origin) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const double farSide = std::copysign(half[axis], direction);
        const double enter = (-farSide - origin) / direction;
        if (enter > crossing.enter) {
            crossing.enter = enter;
            crossing.enterAxis = axis;
        }
        crossing.leave = std::min(crossing.leave, (farSide - origin) / direction);
    }
    // Equality counts as a crossing, so a box with no thickness can be hit.
    return crossing.enter <= crossing.leave ? std::optional(crossing) : std::nullopt;
}

std::optional<LocalHit> HitBox(const LocalRay& ray, const dvec3& half) {
    const std::optional<Crossing> crossing = CrossBox(ray, half);
    if (!crossing) {
        return std::nullopt;
    }
    dvec3 normal(0);
    // The face it enters by looks against the ray.
    normal[crossing->enterAxis] = ray.direction[crossing->enterAxis] > 0 ? -1 : 1;
    return LocalHit{crossing->enter, normal};
}

// Where the line first comes within the radius of the origin.
std::optional<LocalHit> HitBall(const LocalRay& ray, double radius) {
    const double a = glm::dot(ray.direction, ray.direction);
    const double b = glm::dot(ray.origin, ray.direction);
    const double discriminant = b * b - a * (glm::dot(ray.origin, ray.origin) - radius * radius);
    // The direction is zero when HitCapsule flattens a ray that runs along the shaft.
    if (a == 0 || discriminant < 0) {
        return std::nullopt;
    }
    // The smaller root is the entry. From (0, 5, 0) straight down at radius 1, a is 1, b is -5 and
    // the discriminant is 1, which gives 4.
    const double distance = (-b - std::sqrt(discriminant)) / a;
    return LocalHit{distance, ray.PointAt(distance)};
}

// Takes the earliest entry into an endless cylinder cut to the shaft and into a whole ball at each
// end. All three lie within the capsule, so the smallest distance is where the line enters the
// capsule itself, even if that is behind the start.
std::optional<LocalHit> HitCapsule(const LocalRay& ray, double radius, double halfShaft) {
    const dvec3 flatten(1, 0, 1);
    std::optional<LocalHit> first =
        HitBall({ray.origin * flatten, ray.direction * flatten}, radius);
    // Dropping y leaves distances along the ray as they were, so the height can be read from the
    // full ray.
    if (first && std::abs(ray.PointAt(first->distance).y) > halfShaft) {
        first.reset();
    }
    for (const double end : {halfShaft, -halfShaft}) {
        const auto cap = HitBall({ray.origin - dvec3(0, end, 0), ray.direction}, radius);
        // The balls must be compared even when negative: for a ray starting inside, the far ball
        // may report a positive distance, and the one behind must win.
        if (cap && (!first || cap->distance < first->distance)) {
            first = cap;
        }
    }
    return first;
}

std::optional<LocalHit> HitMesh(const LocalRay& scaledRay, CollisionMesh& mesh, const dvec3& scale,
                                double maxDistance) {
    // Only the stretch near the mesh goes to Bullet, which works in single precision.
    constexpr double kPadding = 0.1;
    // Dividing both parts by the scale keeps distances along the ray valid in the mesh's frame,
    // though the direction is no longer of the same length.
    const LocalRay ray{scaledRay.origin / scale, scaledRay.direction / scale};
    const Bounds& bounds = mesh.GetBounds();
    const std::optional<Crossing> crossing = CrossBox(
        {ray.origin - dvec3(bounds.center), ray.direction}, dvec3(bounds.extents) + kPadding);
    if (!crossing) {
        return std::nullopt;
    }
    // Starts no earlier than the ray itself, so that nothing behind it is found.
    const double from = std::max(crossing->enter, 0.0);
    const double to = std::min(crossing->leave, maxDistance);
    const auto hit = from < to ? mesh.FirstHit(ray.PointAt(from), ray.PointAt(to)) : std::nullopt;
    if (!hit) {
        return std::nullopt;
    }
    // The fraction is of the trimmed stretch: from 990 to 1010, a fraction of 0.5 is distance
    // 1000. Normals scale inversely to points, hence the division.
    return LocalHit{from + (to - from) * hit->fraction, dvec3(hit->normal) / scale};
}

std::optional<LocalHit> HitShape(const LocalRay& ray, const Shape& shape, double maxDistance) {
    switch (shape.kind) {
    case Shape::Kind::Box:
        return HitBox(ray, shape.size);
    case Shape::Kind::Capsule:
        return HitCapsule(ray, shape.size.x, shape.size.y);
    default:
        return HitMesh(ray, *shape.mesh, shape.size, maxDistance);
    }
}

} // namespace

std::optional<SurfaceHit> Shape::Raycast(const Ray& ray, float maxDistance) const {
    const LocalRay worldRay{ray.origin, ray.direction};
    LocalRay localRay{worldRay.origin - dvec3(center), worldRay.direction};
    if (rotation != Math::kIdentity) {
        // For a unit quaternion the conjugate is the inverse.
        const glm::dquat inverse = glm::conjugate(glm::dquat(rotation));
        localRay = {inverse * localRay.origin, inverse * localRay.direction};
    }
    const std::optional<LocalHit> hit = HitShape(localRay, *this, maxDistance);
    // Negative means that the shape is behind the ray or that the ray starts inside it.
    if (!hit || hit->distance < 0 || hit->distance > maxDistance) {
        return std::nullopt;
    }
    return SurfaceHit{worldRay.PointAt(hit->distance),
                      rotation * Vector3(glm::normalize(hit->normal)),
                      static_cast<float>(hit->distance)};
}

} // namespace Vesk
