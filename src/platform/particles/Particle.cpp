/*
 * Draws the starting state of one particle from the ranges and the shape in its settings. The
 * shape is worked out as if it stood upright, and Spawn then tilts both the position and the
 * heading towards the set direction.
 */
#include "platform/particles/Particle.h"

#include "platform/math/Random.h"
#include "platform/particles/ParticleSettings.h"

namespace Vesk {
namespace {

// Where a particle starts and the way it leaves, for a shape that stands along +y.
struct Launch {
    Vector3 position;
    Vector3 heading;
};

float Draw(FloatRange range) {
    return Random::Range(range.least, range.most);
}

Vector3 OnGround(Vector2 point) {
    return {point.x, 0, point.y};
}

Launch DrawLaunch(const ParticleSettings& settings) {
    switch (settings.shape) {
    case EmissionShape::Sphere: {
        const Vector3 point = Random::InsideUnitSphere();
        return {point * settings.radius, Math::Normalized(point)};
    }
    case EmissionShape::Circle: {
        // Normalising moves the point from inside the circle out to its rim.
        const Vector3 outwards = Math::Normalized(OnGround(Random::InsideUnitCircle()));
        return {outwards * settings.radius, outwards};
    }
    case EmissionShape::Box: {
        const Vector3 point{Random::Value(), Random::Value(), Random::Value()};
        // Subtracting a half centres the box on the source: a draw of 0.75 in a box 4 wide starts
        // at 1.
        return {(point - 0.5f) * settings.box, Math::kUp};
    }
    case EmissionShape::Cone:
        break;
    }
    const Vector3 point = OnGround(Random::InsideUnitCircle());
    // The lean grows with the distance from the middle. At an angle of 25 degrees, a point halfway
    // out leans 12.5. It uses the point before the radius scales it, so a cone of radius 0 still
    // spreads.
    const float lean = settings.angle * Math::kDegreesToRadians * Math::Length(point);
    return {point * settings.radius,
            Math::kUp * std::cos(lean) + Math::Normalized(point) * std::sin(lean)};
}

} // namespace

Particle Particle::Spawn(const ParticleSettings& settings) {
    const Launch launch = DrawLaunch(settings);
    const Quaternion tilt = Math::FromToRotation(Math::kUp, settings.direction);
    // Drawn once, for energy and lifetime must start equal for the age to begin at 0.
    const float lifetime = Draw(settings.lifetime);
    return {.position = tilt * launch.position,
            .velocity = tilt * launch.heading * Draw(settings.speed),
            .color = settings.color,
            .size = Draw(settings.size),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .energy = lifetime,
            .lifetime = lifetime};
}

} // namespace Vesk
