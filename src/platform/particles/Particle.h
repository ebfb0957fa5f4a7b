#pragma once

#include "platform/math/Color.h"

namespace Vesk {

struct ParticleSettings;

struct Particle {
    // A random new one, in the space of its source.
    static Particle Spawn(const ParticleSettings& settings);

    // From 0 at birth to 1 at death.
    float Age() const { return Math::InverseLerp(lifetime, 0, energy); }

    Vector3 position{};
    Vector3 velocity{};
    Color color = Color::kWhite;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float energy = 1; // seconds left to live
    float lifetime = 1;
};

} // namespace Vesk
