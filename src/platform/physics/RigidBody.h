#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Vesk {

struct Shape;

// A force acts for one physics step; an impulse is the change of momentum itself.
enum class ForceMode { Force, Impulse };

// Moves its object by gravity, forces and the solid colliders of that same object. Setting the
// object's pose moves the body there. Values that are not finite are ignored.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    float Mass() const;
    void SetMass(float mass) { _mass = mass; }
    // How quickly movement and spin die away, per second.
    void SetDrag(float drag) { _drag = drag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    // A kinematic body is moved only through its object.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    void Freeze(bool position, bool rotation);
    // Keeps a fast body of one box, sphere or capsule from passing through thin things.
    void SetContinuous(bool isContinuous) { _isContinuous = isContinuous; }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    // In radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    Vector3 CenterOfMass() const;
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    // Pushes away from a point `lift` below the center, fading to nothing at the radius.
    void AddExplosionForce(float force, Vector3 center, float radius, float lift = 0);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SimulatedBody;

    bool IsFree() const { return !_isKinematic && !(_freezePosition && _freezeRotation); }
    void ForEachSolid(const std::function<void(const Shape&)>& visit) const;
    Bounds SolidBounds() const;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezePosition = false;
    bool _freezeRotation = false;
    bool _isContinuous = false;

    Vector3 _velocity{};
    Vector3 _angularVelocity{};
    // Waits for the next step, which knows the body's inertia.
    Vector3 _angularImpulse{};
};

} // namespace Vesk
