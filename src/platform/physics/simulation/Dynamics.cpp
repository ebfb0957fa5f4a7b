/*
 * Steps the free bodies through Bullet against obstacles gathered afresh around them. Step has
 * each body hand over its state and say how far it can get, keeps an obstacle for the solid
 * colliders found there, drops those that no body asked for, simulates, and lets the bodies read
 * their results back. Obstacles last from step to step under their collider's serial, so one whose
 * shape is unchanged is only moved.
 */
#include "platform/physics/simulation/Dynamics.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/ColliderIndex.h"
#include "platform/physics/simulation/SimulatedBody.h"
#include "platform/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

#include <map>

namespace Vesk {

namespace {

// A collider that bodies run into and cannot move.
class Obstacle {
public:
    // Bullet takes a mass of 0 to mean immovable. _body points to the shape inside _shape, so
    // _shape must be declared, and thereby built, before it.
    Obstacle(btDynamicsWorld& world, const Shape& shape)
        : _world(world), _shape(shape), _body(0, nullptr, &_shape.Get()) {
        _body.setWorldTransform(PoseOf(shape));
        _body.setFriction(kFriction);
        _world.addRigidBody(&_body);
    }

    ~Obstacle() { _world.removeRigidBody(&_body); }

    // False when the shape has changed by more than its pose.
    bool Follow(const Shape& shape) {
        _body.setWorldTransform(PoseOf(shape));
        return _shape.Matches(shape);
    }

    // A mark for one step: KeepObstaclesIn sets it, and DropObstaclesOutOfReach clears it and
    // erases the obstacles that lacked it.
    bool isInReach = true;

private:
    btDynamicsWorld& _world;
    BulletShape _shape;
    btRigidBody _body;
};

// What hangs under a free body travels with it, and must not stand in its way.
bool IsCarried(const Collider& collider) {
    const RigidBody* body = collider.Owner().GetInParents<RigidBody>();
    return body != nullptr && SimulatedBody::IsFree(*body);
}

} // namespace

struct Dynamics::World {
    void KeepObstaclesIn(const Bounds& reach);
    void DropObstaclesOutOfReach();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Comes after the four parts it points to and before the obstacles, whose destructors still
    // call it, because members are destroyed in reverse order.
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
    // By the collider's serial.
    std::map<std::uint64_t, Obstacle> obstacles;
};

void Dynamics::World::KeepObstaclesIn(const Bounds& reach) {
    ColliderIndex& index = ColliderIndex::Instance();
    for (Collider* collider : index.Around(reach, kContactLayers)) {
        if (collider->IsTrigger() || IsCarried(*collider)) {
            continue;
        }
        const Shape& shape = *index.ShapeOf(*collider);
        const std::uint64_t serial = ColliderIndex::SerialOf(*collider);
        const auto known = obstacles.find(serial);
        if (known != obstacles.end() && !known->second.Follow(shape)) {
            obstacles.erase(known);
        }
        // Builds an obstacle only where the serial is missing, for a new collider or one just
        // erased because its shape changed. Bodies that reach the same collider share its
        // obstacle.
        obstacles.try_emplace(serial, bullet, shape).first->second.isInReach = true;
    }
}

void Dynamics::World::DropObstaclesOutOfReach() {
    for (auto each = obstacles.begin(); each != obstacles.end();) {
        const bool isKept = std::exchange(each->second.isInReach, false);
        each = isKept ? std::next(each) : obstacles.erase(each);
    }
}

Dynamics& Dynamics::Instance() {
    // Never destroyed: bodies may outlast any static.
    static auto* const dynamics = new Dynamics;
    return *dynamics;
}

Dynamics::Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    if (!_world) {
        _world = std::make_unique<World>();
        // SimulatedBody adds gravity to the velocities itself, so Bullet must not add it a second
        // time.
        _world->bullet.setGravity({0, 0, 0});
    }
    _bodies.push_back(std::make_unique<SimulatedBody>(_world->bullet, body));
}

void Dynamics::Remove(RigidBody& body) {
    std::erase_if(_bodies, [&](const auto& each) { return each->Simulates(body); });
}

void Dynamics::Step(float seconds) {
    if (!_world) {
        return;
    }
    for (const auto& body : _bodies) {
        if (const std::optional<Bounds> reach = body->BeginStep(seconds)) {
            _world->KeepObstaclesIn(*reach);
        }
    }
    // Waits until every body has marked what it reaches; done sooner, it would drop obstacles that
    // a later body needs.
    _world->DropObstaclesOutOfReach();
    if (_world->bullet.getNumCollisionObjects() > 0) {
        // With 0 substeps Bullet advances once by exactly these seconds, not in fixed slices of
        // its own.
        _world->bullet.stepSimulation(seconds, 0);
    }
    for (const auto& body : _bodies) {
        body->EndStep();
    }
}

} // namespace Vesk
