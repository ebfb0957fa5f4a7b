#include "platform/physics/RigidBody.h"

#include "platform/base/Clock.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/simulation/Dynamics.h"
#include "platform/scene/Declare.h"

namespace Vesk {

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;
constexpr float kMaxSpeed = 1000;
constexpr float kMaxSpin = 7;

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
    return _mass > kMinMass ? std::min(_mass, kMaxMass) : kMinMass;
}

void RigidBody::Freeze(bool position, bool rotation) {
    _freezePosition = position;
    _freezeRotation = rotation;
}

void RigidBody::SetVelocity(Vector3 velocity) {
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

Vector3 RigidBody::CenterOfMass() const {
    return SolidBounds().center;
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    AddForceAt(force, CenterOfMass(), mode);
}

void RigidBody::AddForceAt(Vector3 force, Vector3 point, ForceMode mode) {
    const Vector3 impulse = mode == ForceMode::Force ? force * Clock::kPhysicsStep : force;
    const Vector3 twist = Math::Cross(point - CenterOfMass(), impulse);
    if (IsFree() && Math::IsFinite(twist)) {
        SetVelocity(_velocity + impulse / Mass());
        _angularImpulse += twist;
    }
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float lift) {
    const Bounds bounds = SolidBounds();
    const Vector3 nearest = bounds.ClosestPoint(center);
    const float share = 1 - Math::Distance(center, nearest) / radius;
    if (radius > 0 && share > 0) {
        const Vector3 away = Math::Normalized(bounds.center - (center - Math::kUp * lift));
        AddForceAt(away * force * share, nearest);
    }
}

void RigidBody::OnEnable() {
    Dynamics::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    Dynamics::Instance().Remove(*this);
}

Bounds RigidBody::SolidBounds() const {
    std::optional<Bounds> bounds;
    Owner().Dispatch<Collider>([&](const Collider& collider) {
        if (collider.IsRunning() && !collider.IsTrigger()) {
            const Bounds own = collider.WorldBounds();
            bounds = bounds.value_or(own);
            bounds->Encapsulate(own);
        }
    });
    return bounds.value_or(Bounds{Owner().Position(), Math::kZero});
}

} // namespace Vesk
