#pragma once

#include "platform/base/ScriptMemory.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

#include <span>
#include <vector>

namespace Vesk {

// Holds particles, moves them and draws them. Its subclasses decide when to emit.
class ParticleRenderer : public Renderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleRenderer>& fields);

    // At once, as far as maxParticles allows.
    void Emit(int count);
    void ClearParticles() { _particles.clear(); }
    // Oldest first; in the world with worldSpace, else in the object's space.
    std::span<const Particle> Particles() const { return _particles; }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

protected:
    ParticleRenderer() = default;

    // Ages and moves the particles, and emits at the rate for the given share of that time.
    void Simulate(float seconds, float emittingSeconds);

    std::vector<Particle, Budgeted<Particle>> _particles;

private:
    float Scale() const;
    Matrix4 ParticlesToWorld() const;

    float _owed = 0; // the fraction of a particle that the rate has built up
    Mesh _quads;
};

} // namespace Vesk
