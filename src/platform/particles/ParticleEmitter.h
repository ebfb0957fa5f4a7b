#pragma once

#include "platform/particles/ParticleRenderer.h"

namespace Vesk {

// The simple source of particles: it emits while it is switched on, and code may change what it has
// emitted. Its particles are in world space unless its template says otherwise.
class ParticleEmitter : public ParticleRenderer {
public:
    ParticleEmitter() { worldSpace = true; }

    static void Describe(Fields<ParticleEmitter>& fields);

    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Replaces them all with those of an array of the caller's own.
    void SetParticles(std::span<const Particle> particles);

protected:
    void OnAnimate() override;

private:
    bool _emitting = true;
};

} // namespace Vesk
