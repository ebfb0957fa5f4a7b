#pragma once

#include <memory>
#include <vector>

namespace Vesk {

class RigidBody;
class SimulatedBody;

// Bullet's world. It holds only the free bodies and the colliders within their reach, so the rest
// of the scene may move as much as it likes.
class Dynamics {
public:
    static Dynamics& Instance();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Step(float seconds);

private:
    struct World;

    Dynamics();

    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;
};

} // namespace Vesk
