#pragma once

#include "world/obstacles/LuaObstacles.h"

namespace Vesk {

class Actor;

// Throws an actor in an arc from one point to another, in the obstacle's time.
class LuaObs_FreeFall : public LuaObstacles {
public:
    static void Describe(Fields<LuaObs_FreeFall>& fields);
    static void Bind(LuaBinding<LuaObs_FreeFall>& bind);

    // Starts a fall. Without a target it first builds a stand-in, which no scene keeps.
    void PlayParam() override;

protected:
    void OnStartTranstion() override;
    void OnUpdate(float t, float present) override;

private:
    Vector3 vPosition1{0}; // the start
    Vector3 vPosition2{0}; // the first velocity: y is given, and a fall works out x and z
    Vector3 vPosition3{0}; // the end
    float fanTime = 0;     // when the mid-air animation plays; 0 for never

    Ref<Actor> _cacheActor;
    float gravity = 0;
    bool _hasPlayedMidAir = false;
};

} // namespace Vesk
