#pragma once

#include "platform/physics/shapes/BulletShape.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <list>

class btDynamicsWorld;

namespace Vesk {

class RigidBody;

// Of every surface. Bullet multiplies the two of a contact, which gives about 0.6.
constexpr float kFriction = 0.78f;

// Bullet's side of a running RigidBody. The component and its object hold the truth between steps.
class SimulatedBody {
public:
    SimulatedBody(btDynamicsWorld& world, RigidBody& source) : _world(world), _source(source) {}
    ~SimulatedBody();

    static bool IsFree(const RigidBody& body);
    bool Simulates(const RigidBody& body) const { return &body == &_source; }

    // Hands the body's state to Bullet, and returns the space it can reach; none if it stays put.
    std::optional<Bounds> BeginStep(float seconds);
    void EndStep();

private:
    Vector3 InObjectFrame(Vector3 point) const;
    void GatherShapes();
    bool ShapesMatch() const;
    void Build();
    void Leave();
    void ApplySettings();
    void ApplyVelocities(float seconds);

    btDynamicsWorld& _world;
    RigidBody& _source;
    // The solid colliders, in the object's unscaled frame.
    std::vector<Shape> _shapes;
    Vector3 _centerOfMass{};
    Vector3 _halfSize{};
    std::list<BulletShape> _parts;
    std::optional<btCompoundShape> _compound;
    std::optional<btRigidBody> _body;
};

} // namespace Vesk
