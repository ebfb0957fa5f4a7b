#pragma once

#include "platform/base/Ref.h"
#include "platform/particles/Particle.h"

#include <vector>

namespace Vesk {

class ParticleEmitter;
class SceneObject;

// A flickering chain of particles from one object to a target.
class LightningBolt {
public:
    explicit LightningBolt(SceneObject& objBolt);

    // A bolt that is not active is free for the next chain.
    bool IsActive() const { return bActive; }
    SceneObject* BoltObject() const { return _objBolt.Get(); }

    void Begin(SceneObject* target, float time, float delay);
    void Update();

private:
    void PlaceParticles();
    void Stop();

    Ref<SceneObject> _objBolt;
    Ref<ParticleEmitter> _emitter;
    std::vector<Particle> _particles;
    Ref<SceneObject> objTarget;
    float fTime = 1;
    float fDelay = 0;
    float fl_startTime = 0;
    bool bActive = false;
};

} // namespace Vesk
