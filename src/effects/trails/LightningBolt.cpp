/*
 * Draws a bolt by laying a batch of emitter particles along the line from its object to a target
 * and shifting them by noise that changes with time. Begin captures the batch and the start time;
 * Update then waits, redraws or ends the bolt by the time elapsed.
 */
#include "effects/trails/LightningBolt.h"

#include "platform/base/Clock.h"
#include "platform/math/Noise.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

constexpr int kParticleNum = 50;
constexpr float kNoiseSpeed = 1.5f;
constexpr float kNoiseScale = 1.5f;
// Each axis drifts through the noise at its own pace.
constexpr Vector3 kAxisPace{0.1365143f, 1.21688f, 2.5564f};

Vector3 NoiseAt(Vector3 point) {
    const Vector3 drift = kAxisPace * (Clock::Time() * kNoiseSpeed);
    return {Math::Noise(point + drift.x), Math::Noise(point + drift.y),
            Math::Noise(point + drift.z)};
}

} // namespace

LightningBolt::LightningBolt(SceneObject& objBolt)
    : _objBolt(&objBolt), _emitter(objBolt.Get<ParticleEmitter>()) {}

void LightningBolt::Begin(SceneObject* target, float time, float delay) {
    objTarget = target;
    fTime = time;
    fDelay = delay;
    fl_startTime = Clock::Time();
    if (_emitter) {
        _emitter->SetEmitting(false);
        _emitter->Emit(kParticleNum);
        // The batch is copied because the emitter is cleared next; later frames write positions
        // into the copy and hand it back.
        _particles.assign(_emitter->Particles().begin(), _emitter->Particles().end());
        // Nothing shows until the delay is over.
        _emitter->ClearParticles();
    }
    bActive = true;
    _objBolt->SetActive(true);
}

void LightningBolt::Update() {
    const float interval = Clock::Time() - fl_startTime;
    // With a delay of 0.5 and a time of 1, drawing starts at 0.5 and the bolt stops at 1.5. Losing
    // the target ends it early.
    if (!_emitter || !objTarget || interval >= fDelay + fTime) {
        Stop();
    } else if (interval >= fDelay) {
        PlaceParticles();
    }
}

void LightningBolt::PlaceParticles() {
    const Vector3 from = _objBolt->Position();
    const Vector3 to = objTarget->Position();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        const float fraction = static_cast<float>(i) / kParticleNum;
        const Vector3 point = Math::Lerp(from, to, fraction);
        Particle& particle = _particles[i];
        // The noise is scaled by the fraction, so the bolt stays fixed to its source and strays
        // more towards the target. A fiftieth particle stands at 49/50 = 0.98 of the way.
        particle.position = point + NoiseAt(point) * (kNoiseScale * fraction);
        particle.color = Color::kWhite;
        particle.energy = 1;
    }
    _emitter->SetParticles(_particles);
}

void LightningBolt::Stop() {
    bActive = false;
    objTarget = nullptr;
    if (_emitter) {
        _emitter->ClearParticles();
    }
    if (_objBolt) {
        _objBolt->SetActive(false);
    }
}

} // namespace Vesk
