#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Color.h"

#include <vector>

namespace Vesk {

// A number that each particle draws at random.
struct FloatRange {
    float least = 0;
    float most = 0;
};

enum class EmissionShape { Cone, Sphere, Circle, Box };
enum class ParticleFacing { Camera, Ground, Velocity };

VESK_ENUM_NAMES(EmissionShape, Cone, Sphere, Circle, Box)
VESK_ENUM_NAMES(ParticleFacing, Camera, Ground, Velocity)

// How particles are born, move and look; docs/assets/particles.md explains each field. Lengths
// follow the object's scale.
struct ParticleSettings {
    float rate = 10;
    int maxParticles = 1000;

    EmissionShape shape = EmissionShape::Cone;
    Vector3 direction = Math::kUp;
    float radius = 0;
    float angle = 25;
    Vector3 box = Math::kOne;
    bool worldSpace = false;

    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{1, 1};
    FloatRange rotation;
    FloatRange spin;
    Color color = Color::kWhite;

    float gravity = 0;
    float drag = 0;
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 2;
};

} // namespace Vesk
