#pragma once

#include "world/obstacles/ScriptedObstacle.h"

namespace Vesk {

// The settings of a flight, for the scripts to read. It moves nothing itself.
class LuaObsActorFly : public ScriptedObstacle {
public:
    static void Describe(Fields<LuaObsActorFly>& fields);
    static void Bind(LuaBinding<LuaObsActorFly>& bind);

    // Tells it apart from every other object of the run.
    double ObsFlag() const;

private:
    Vector3 StartPosition{0};
    Vector3 LerpSpeed{0};
    Vector3 EndPosition{0};
    float LifeTime = 5;
    float UpTime = 2;
    float DownTime = 1;
    bool ExitDefault = true;
};

} // namespace Vesk
