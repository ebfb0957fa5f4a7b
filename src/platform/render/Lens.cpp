/*
 * Turns an object's pose and a few settings into matrices, sizes at a distance and viewing
 * directions. Nothing is cached here, so a changed setting counts from the next call. The
 * projection and HalfSizeAt limit the field of view through the same helper, so they agree on the
 * edges.
 */
#include "platform/render/Lens.h"

#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

constexpr float kSmallest = 0.001f;
constexpr float kLargest = 1e9f;
// At 180 the half angle would be 90 degrees, where the tangent has no finite value.
constexpr float kWidestView = 179;

float UsableFieldOfView(float degrees) {
    return Math::Clamp(degrees, kSmallest, kWidestView);
}

} // namespace

VESK_COMPONENT(Lens, Component);

void Lens::Describe(Fields<Lens>& fields) {
    fields.Add("orthographic", &Lens::_orthographic);
    fields.Add("orthographicSize", &Lens::_orthographicSize);
    fields.Add("fieldOfView", &Lens::_fieldOfView);
    fields.Add("nearClip", &Lens::_nearClip);
    fields.Add("farClip", &Lens::_farClip);
    fields.Add("aspect", &Lens::_aspect);
}

float Lens::Aspect() const {
    // Zero, negative numbers and NaN fail the first test, infinity the second.
    return _aspect > 0 && Math::IsFinite(_aspect) ? _aspect : NaturalAspect();
}

Matrix4 Lens::ViewMatrix() const {
    return Math::ComposeInverse(Owner().Position(), Owner().Rotation(), Math::kOne);
}

Matrix4 Lens::ProjectionMatrix() const {
    const float near = Math::Clamp(_nearClip, _orthographic ? -kLargest : kSmallest, kLargest);
    // The gap grows with near, or float rounding would swallow it: near 0.3 keeps far at 0.3013 or
    // beyond, and near 1e9 at about 1.001e9, still below the upper limit.
    const float far = Math::Clamp(_farClip, near + (1 + std::abs(near)) * kSmallest, 2 * kLargest);
    if (!_orthographic) {
        return Math::Perspective(UsableFieldOfView(_fieldOfView), Aspect(), near, far);
    }
    const Vector2 half = HalfSizeAt(0);
    return Math::Orthographic(-half.x, half.x, -half.y, half.y, near, far);
}

Vector2 Lens::HalfSizeAt(float distance) const {
    const float height =
        _orthographic
            ? Math::Clamp(_orthographicSize, kSmallest, kLargest)
            : distance * std::tan(UsableFieldOfView(_fieldOfView) / 2 * Math::kDegreesToRadians);
    return {height * Aspect(), height};
}

Vector3 Lens::DirectionTo(Vector3 point) const {
    return _orthographic ? Owner().Forward() : Math::Normalized(point - Owner().Position());
}

} // namespace Vesk
