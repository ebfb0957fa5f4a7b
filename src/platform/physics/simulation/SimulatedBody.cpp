/*
 * Carries one body's pose, velocities and settings into Bullet before a step and the results back
 * after it. BeginStep gathers the solid shapes, rebuilds the Bullet body only when they no longer
 * match its parts, and then applies settings, pose and velocities in that order. A body that is
 * not free or has left the world's range is taken out of Bullet, and the empty _body tells EndStep
 * to leave the object alone.
 */
#include "platform/physics/simulation/SimulatedBody.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

namespace Vesk {

namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
// For spin, and for being pushed during the step.
constexpr float kReachSlack = 0.5f;
// A part that shifts further on its object makes a new body.
constexpr float kPartTolerance = 0.01f;
// Keeps the inertia of a flat or empty body finite.
constexpr float kMinHalfSize = 0.05f;

// Dividing keeps the factor above zero however strong the drag, so it can slow a velocity but not
// reverse it. Drag 2 over 0.5 s gives 1 / 2 = 0.5, and drag 100 gives 1 / 51, about 0.02.
float Damping(float drag, float seconds) {
    return drag > 0 ? 1 / (1 + drag * seconds) : 1;
}

} // namespace

SimulatedBody::~SimulatedBody() {
    Leave();
}

bool SimulatedBody::IsFree(const RigidBody& body) {
    return body.IsRunning() && body.IsFree();
}

std::optional<Bounds> SimulatedBody::BeginStep(float seconds) {
    const SceneObject& object = _source.Owner();
    if (!IsFree(_source) || !IsWithinWorld(object.Position())) {
        Leave();
        return std::nullopt;
    }
    GatherShapes();
    if (!_body || !ShapesMatch()) {
        Build();
    }
    ApplySettings();
    // Bullet derives the inertia in world space here, so the mass must already be set, and
    // ApplyVelocities, which turns twist into spin with that inertia, must come later.
    _body->setCenterOfMassTransform(
        ToBullet(object.Position() + object.Rotation() * _centerOfMass, object.Rotation()));
    ApplyVelocities(seconds);

    Bounds reach = _source.SolidBounds();
    // The velocity already includes this step's gravity and drag. At 10 units a second over 0.02 s
    // the box grows by 0.2 + 0.5 = 0.7 on every side.
    reach.extents += Math::Length(_source.Velocity()) * seconds + kReachSlack;
    return reach;
}

void SimulatedBody::EndStep() {
    if (!_body) {
        return;
    }
    SceneObject& object = _source.Owner();
    const btTransform& pose = _body->getCenterOfMassTransform();
    // The rotation goes first, since the position below is found by turning the centre of mass
    // with the object's new rotation.
    if (!_source._freezeRotation) {
        object.SetRotation(FromBullet(pose.getRotation()));
    }
    object.SetPosition(FromBullet(pose.getOrigin()) - object.Rotation() * _centerOfMass);
    _source.SetVelocity(FromBullet(_body->getLinearVelocity()));
    _source.SetAngularVelocity(FromBullet(_body->getAngularVelocity()));
}

Vector3 SimulatedBody::InObjectFrame(Vector3 point) const {
    const SceneObject& object = _source.Owner();
    return object.DirectionToLocal(point - object.Position());
}

void SimulatedBody::GatherShapes() {
    _shapes.clear();
    _source.ForEachSolid([this](const Shape& shape) {
        _shapes.push_back(
            {shape.kind, InObjectFrame(shape.center), Math::kIdentity, shape.size, shape.mesh});
    });
}

// A different number of shapes also counts as a mismatch. Centres are compared with where the
// parts were built, not with the last step, so slow drift adds up until it causes a rebuild.
bool SimulatedBody::ShapesMatch() const {
    return std::ranges::equal(_parts, _shapes, [](const BulletShape& part, const Shape& shape) {
        return part.Matches(shape) &&
               Math::Distance(part.Source().center, shape.center) < kPartTolerance;
    });
}

void SimulatedBody::Build() {
    Leave();
    // The shapes are in the object's frame, and so is this box, whatever WorldBounds is called.
    Bounds bounds = _shapes.empty() ? Bounds{} : _shapes.front().WorldBounds();
    for (const Shape& shape : _shapes) {
        bounds.Encapsulate(shape.WorldBounds());
    }
    _centerOfMass = InObjectFrame(_source.CenterOfMass());
    _halfSize = glm::max(bounds.extents, kMinHalfSize);

    _compound.emplace(false);
    for (const Shape& shape : _shapes) {
        // Bullet puts a body's origin at its centre of mass, so the parts are shifted by it.
        // _parts is a list because the compound keeps pointers to its elements, which a growing
        // vector would move.
        _compound->addChildShape(ToBullet(shape.center - _centerOfMass, Math::kIdentity),
                                 &_parts.emplace_back(shape).Get());
    }
    // Bullet sweeps only a body that is one convex shape.
    const bool isPlain = _shapes.size() == 1 && _shapes.front().kind != Shape::Kind::Hull;
    // The mass of 1 only makes the body a moving one when it joins the world; ApplySettings sets
    // the real mass right after.
    _body.emplace(1.0f, nullptr, isPlain ? &_parts.front().Get() : &*_compound);
    _body->setFriction(kFriction);
    // Otherwise Bullet would put a slow body to sleep, although its pose and velocities are set
    // anew each step.
    _body->setActivationState(DISABLE_DEACTIVATION);
    // A body with no collider falls through everything.
    _world.addRigidBody(&*_body, btBroadphaseProxy::DefaultFilter,
                        _shapes.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

// Takes things apart from the outside in, as the world points to the body, the body to its shape
// and the compound to the parts. Calling it with no body is harmless.
void SimulatedBody::Leave() {
    if (_body) {
        _world.removeRigidBody(&*_body);
    }
    _body.reset();
    _compound.reset();
    _parts.clear();
}

void SimulatedBody::ApplySettings() {
    // The inertia is that of the box around the colliders.
    const float mass = _source.Mass();
    const Vector3 squared = _halfSize * _halfSize;
    // A box has a third of its mass times the other two squared half sizes about each axis. Half
    // sizes 1, 2, 3 and mass 3 give squares 1, 4, 9 with sum 14, hence 13, 10, 5.
    _body->setMassProps(mass,
                        ToBullet((squared.x + squared.y + squared.z - squared) * mass / 3.0f));
    _body->setLinearFactor(ToBullet(_source._freezePosition ? Math::kZero : Math::kOne));
    _body->setAngularFactor(_source._freezeRotation ? 0.0f : 1.0f);

    const float innerRadius = std::min({_halfSize.x, _halfSize.y, _halfSize.z}) / 2;
    // Bullet sweeps a body only when it moves further than this in a step, and 0 turns sweeping
    // off. With a smallest half size of 0.5 the threshold is 0.25.
    _body->setCcdMotionThreshold(_source._isContinuous ? innerRadius : 0);
    _body->setCcdSweptSphereRadius(innerRadius);
}

void SimulatedBody::ApplyVelocities(float seconds) {
    const Vector3 fall = _source._useGravity ? kGravity * seconds : Math::kZero;
    _source.SetVelocity((_source.Velocity() + fall) * Damping(_source._drag, seconds));

    // Taking the impulse also clears it, so that it acts in one step only.
    const Vector3 twist = std::exchange(_source._angularImpulse, Math::kZero);
    const Vector3 spin = FromBullet(_body->getInvInertiaTensorWorld() * ToBullet(twist));
    _source.SetAngularVelocity((_source.AngularVelocity() + spin) *
                               Damping(_source._angularDrag, seconds));

    _body->setLinearVelocity(ToBullet(_source.Velocity()));
    _body->setAngularVelocity(ToBullet(_source.AngularVelocity()));
}

} // namespace Vesk
