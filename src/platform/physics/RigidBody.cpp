/*
 * Holds a body's motion between physics steps and turns forces into changes of it. Linear pushes
 * alter the velocity at once, while turning ones add up in an angular impulse that waits for the
 * step. The center of mass and bounds are worked out afresh from the object's solid colliders at
 * each call. While enabled, the body is registered with Dynamics.
 */
#include "platform/physics/RigidBody.h"

#include "platform/base/Clock.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/shapes/CollisionMesh.h"
#include "platform/physics/simulation/Dynamics.h"
#include "platform/scene/Declare.h"

namespace Vesk {

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;
constexpr float kMaxSpeed = 1000;
constexpr float kMaxSpin = 7;

// A hull's middle is in the mesh's own frame, so it is scaled, then turned, then moved into the
// world.
Vector3 MiddleOf(const Shape& shape) {
    if (shape.kind != Shape::Kind::Hull) {
        return shape.center;
    }
    return shape.center + shape.rotation * (shape.mesh->HullMiddle() * shape.size);
}

} // namespace

VESK_COMPONENT(RigidBody, Component);

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::_mass);
    fields.Add("drag", &RigidBody::_drag);
    fields.Add("angularDrag", &RigidBody::_angularDrag);
    fields.Add("useGravity", &RigidBody::_useGravity);
    fields.Add("isKinematic", &RigidBody::_isKinematic);
    fields.Add("freezePosition", &RigidBody::_freezePosition);
    fields.Add("freezeRotation", &RigidBody::_freezeRotation);
    fields.Add("continuous", &RigidBody::_isContinuous);
}

float RigidBody::Mass() const {
    // The comparison is false for NaN as well, so a bad mass becomes the smallest one and dividing
    // by it stays possible.
    return _mass > kMinMass ? std::min(_mass, kMaxMass) : kMinMass;
}

void RigidBody::Freeze(bool position, bool rotation) {
    _freezePosition = position;
    _freezeRotation = rotation;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    // The length is infinite or NaN if a component is, so one test covers all three. A rejected
    // value leaves the old velocity.
    if (std::isfinite(Math::Length(velocity))) {
        const bool isHeld = _isKinematic || _freezePosition;
        _velocity = isHeld ? Math::kZero : Math::ClampLength(velocity, kMaxSpeed);
    }
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (std::isfinite(Math::Length(velocity))) {
        const bool isHeld = _isKinematic || _freezeRotation;
        _angularVelocity = isHeld ? Math::kZero : Math::ClampLength(velocity, kMaxSpin);
    }
}

// A plain mean, in which size does not count: a large box at x = 0 and a small ball at x = 4
// balance at x = 2.
Vector3 RigidBody::CenterOfMass() const {
    Vector3 sum{};
    int count = 0;
    ForEachSolid([&](const Shape& shape) {
        sum += MiddleOf(shape);
        ++count;
    });
    return count > 0 ? sum / static_cast<float>(count) : Owner().Position();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    AddForceAt(force, CenterOfMass(), mode);
}

void RigidBody::AddForceAt(Vector3 force, Vector3 point, ForceMode mode) {
    const Vector3 impulse = mode == ForceMode::Force ? force * Clock::kPhysicsStep : force;
    const Vector3 twist = Math::Cross(point - CenterOfMass(), impulse);
    // An infinite or NaN impulse always shows in the twist, even when the arm is zero, because
    // infinity times zero is NaN. Testing the twist therefore guards both sums.
    if (IsFree() && Math::IsFinite(twist)) {
        // SetVelocity also applies the speed limit and drops the push when position is frozen;
        // such a body can still gain spin.
        SetVelocity(_velocity + impulse / Mass());
        _angularImpulse += twist;
    }
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float lift) {
    const Vector3 nearest = SolidBounds().ClosestPoint(center);
    // At distance 2.5 and radius 10 the share is 0.75. A radius of zero gives infinity or NaN
    // here, which the next test turns away.
    const float share = 1 - Math::Distance(center, nearest) / radius;
    if (radius > 0 && share > 0) {
        const Vector3 away = Math::Normalized(CenterOfMass() - (center - Math::kUp * lift));
        // Acts at the nearest point of the bounds, so an off-center blast also spins the body.
        AddForceAt(away * force * share, nearest);
    }
}

void RigidBody::OnEnable() {
    Dynamics::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    Dynamics::Instance().Remove(*this);
}

void RigidBody::ForEachSolid(const std::function<void(const Shape&)>& visit) const {
    Owner().Dispatch<Collider>([&](const Collider& collider) {
        // Worked out anew and not taken from the index, so it follows the present pose.
        const Shape shape = collider.WorldShape();
        if (collider.IsRunning() && !collider.IsTrigger() && shape.IsSound()) {
            visit(shape);
        }
    });
}

Bounds RigidBody::SolidBounds() const {
    std::optional<Bounds> bounds;
    ForEachSolid([&](const Shape& shape) {
        const Bounds own = shape.WorldBounds();
        // The first shape starts the box; starting from an empty one would pull in the world's
        // origin.
        bounds = bounds.value_or(own);
        bounds->Encapsulate(own);
    });
    return bounds.value_or(Bounds{Owner().Position(), Math::kZero});
}

} // namespace Vesk
