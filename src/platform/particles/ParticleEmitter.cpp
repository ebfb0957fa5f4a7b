/*
 * Advances its particles on every animation step but passes no emitting time while switched off,
 * so those already out keep moving and ageing until they die.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ParticleEmitter, ParticleRenderer);

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Add("emit", &ParticleEmitter::_emitting);
}

void ParticleEmitter::SetParticles(std::span<const Particle> particles) {
    _particles.assign(particles.begin(), particles.end());
}

void ParticleEmitter::OnAnimate() {
    Simulate(Clock::Delta(), _emitting ? Clock::Delta() : 0);
}

} // namespace Vesk
