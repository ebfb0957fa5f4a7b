/*
 * Keeps a list of particles, advances it in Simulate and turns it into one camera's quads in
 * GeometryFor. Particles live either in the world or in the object's space, and ParticlesToWorld
 * hides the difference from the drawing and the bounds. Emit makes the conversion at birth for
 * world space, so those particles stay behind when the object moves. Sizes are scaled only when
 * drawn or bounded, never in the particles themselves.
 */
#include "platform/particles/ParticleRenderer.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {

// Lets a range be written as a single number, which sets both ends: 2 is read as 2 to 2.
template <>
struct FieldCodec<FloatRange> {
    static void Read(const DataNode& node, FloatRange& range, const ReadContext&) {
        Vector2 ends{};
        if (node.IsNumber()) {
            ends = Vector2(node.AsFloat());
        } else {
            ReadPlain(node, ends);
        }
        range = {ends.x, ends.y};
    }
};

namespace {

constexpr int kParticleLimit = 100'000;
constexpr float kLongFrame = 0.1f;
constexpr float kEarthGravity = 9.81f;
constexpr Vector2 kCornerUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The directions of a quad's edges.
struct Axes {
    Vector3 right;
    Vector3 up;
};

template <typename T>
T SampleRamp(const std::vector<T>& ramp, float age, T fallback) {
    if (ramp.empty()) {
        return fallback;
    }
    const float place = age * static_cast<float>(ramp.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Math::Lerp(ramp[index], ramp[std::min(index + 1, ramp.size() - 1)],
                      place - static_cast<float>(index));
}

// Turns the quad within its own plane, clockwise as the viewer sees it: at 90 degrees, up becomes
// right.
Axes Turned(const Axes& axes, float degrees) {
    const float sine = std::sin(degrees * Math::kDegreesToRadians);
    const float cosine = std::cos(degrees * Math::kDegreesToRadians);
    return {axes.right * cosine - axes.up * sine, axes.right * sine + axes.up * cosine};
}

// Lays the quad's up edge along the motion, with the other edge square to both the motion and the
// line of sight. A zero cross direction leaves no side to give the quad its width, so the plain
// view axes serve instead.
Axes DrawnOut(const Axes& view, Vector3 velocity, float stretch) {
    const Vector3 along = Math::Normalized(velocity);
    const Vector3 across = Math::Normalized(Math::Cross(along, Math::Cross(view.right, view.up)));
    return across == Math::kZero ? view : Axes{across, along * stretch};
}

// Makes room at once for all that a stream keeps alive, so that no later frame has to.
void Reserve(const ParticleSettings& settings, std::vector<Particle, Budgeted<Particle>>& particles,
             Mesh& quads) {
    if (!(settings.rate > 0)) {
        return;
    }
    const int limit = Math::Clamp(settings.maxParticles, 0, kParticleLimit);
    // At a rate of 10 and a longest life of 1 second this is 10 * 1.1 + 1 = 12 particles, thus 48
    // vertices and 72 indices. Bursts are not counted.
    const int alive = Math::ToInt(settings.rate * (settings.lifetime.most + kLongFrame) + 1);
    const auto count = static_cast<std::size_t>(Math::Clamp(alive, 0, limit));
    if (count > particles.capacity()) {
        particles.reserve(count);
        quads.EditPositions().reserve(count * 4);
        quads.EditUvs().reserve(count * 4);
        quads.EditColors().reserve(count * 4);
        quads.EditIndices().reserve(count * 6);
    }
}

} // namespace

VESK_COMPONENT(ParticleRenderer, Renderer);

void ParticleRenderer::Describe(Fields<ParticleRenderer>& fields) {
    fields.Add("rate", &ParticleSettings::rate);
    fields.Add("maxParticles", &ParticleSettings::maxParticles);
    fields.Add("shape", &ParticleSettings::shape);
    fields.Add("direction", &ParticleSettings::direction);
    fields.Add("radius", &ParticleSettings::radius);
    fields.Add("angle", &ParticleSettings::angle);
    fields.Add("box", &ParticleSettings::box);
    fields.Add("worldSpace", &ParticleSettings::worldSpace);
    fields.Add("lifetime", &ParticleSettings::lifetime);
    fields.Add("speed", &ParticleSettings::speed);
    fields.Add("size", &ParticleSettings::size);
    fields.Add("rotation", &ParticleSettings::rotation);
    fields.Add("spin", &ParticleSettings::spin);
    fields.Add("color", &ParticleSettings::color);
    fields.Add("gravity", &ParticleSettings::gravity);
    fields.Add("drag", &ParticleSettings::drag);
    fields.Add("sizeOverLife", &ParticleSettings::sizeOverLife);
    fields.Add("colorOverLife", &ParticleSettings::colorOverLife);
    fields.Add("facing", &ParticleSettings::facing);
    fields.Add("stretch", &ParticleSettings::stretch);
}

void ParticleRenderer::Emit(int count) {
    const int limit = Math::Clamp(maxParticles, 0, kParticleLimit);
    // Particles beyond the limit are dropped, not kept for later. A count of zero or less emits
    // nothing.
    for (; count > 0 && std::ssize(_particles) < limit; --count) {
        Particle& particle = _particles.emplace_back(Particle::Spawn(*this));
        if (worldSpace) {
            particle.position = Owner().PointToWorld(particle.position);
            particle.velocity = Math::TransformVector(Owner().LocalToWorld(), particle.velocity);
        }
    }
}

// Bounds the particle centres first, then pads them by the largest size that any quad can have.
Bounds ParticleRenderer::WorldBounds() const {
    if (_particles.empty()) {
        return {Owner().Position()};
    }
    Vector3 min = _particles.front().position;
    Vector3 max = min;
    float largest = 0;
    for (const Particle& particle : _particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, particle.size);
    }
    // A blend never exceeds the ramp's highest entry, so that entry is enough.
    largest *= sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    largest *= facing == ParticleFacing::Velocity ? std::max(stretch, 1.0f) : 1;

    Bounds bounds = Bounds::FromMinMax(min, max).Transformed(ParticlesToWorld());
    // A quad's corner lies about 0.71 of its size from its centre when it is square, so a full
    // size on each side covers every rotation. The padding is in world units and has to come after
    // the transform.
    bounds.extents += largest * Scale();
    return bounds;
}

// Builds the quads anew for the given camera, with corners already in world space, hence the
// identity matrix. Each call refills the same mesh, so geometry returned earlier changes with it.
Geometry ParticleRenderer::GeometryFor(const Camera& camera) {
    if (_particles.empty()) {
        return {};
    }
    const Axes plane = facing == ParticleFacing::Ground
                           ? Axes{Owner().Right(), Owner().Forward()}
                           : Axes{camera.Owner().Right(), camera.Owner().Up()};
    const Matrix4 toWorld = ParticlesToWorld();
    const float scale = Scale();

    std::vector<Vector3>& positions = _quads.EditPositions();
    std::vector<Vector2>& uvs = _quads.EditUvs();
    std::vector<Color>& colors = _quads.EditColors();
    // Clearing keeps the capacity that Reserve set aside.
    positions.clear();
    uvs.clear();
    colors.clear();
    for (const Particle& particle : _particles) {
        const Axes axes =
            facing == ParticleFacing::Velocity
                ? DrawnOut(plane, Math::TransformVector(toWorld, particle.velocity), stretch)
                : Turned(plane, particle.rotation);
        const Vector3 center = Math::TransformPoint(toWorld, particle.position);
        const float width = particle.size * scale * SampleRamp(sizeOverLife, particle.Age(), 1.0f);
        const Color tint =
            particle.color * SampleRamp(colorOverLife, particle.Age(), Color::kWhite);
        for (const Vector2 uv : kCornerUvs) {
            // The uv doubles as the corner's place: less a half it runs from -0.5 to 0.5, so a
            // width of 2 puts the corners 1 away along each axis.
            const Vector2 offset = (uv - 0.5f) * width;
            positions.push_back(center + axes.right * offset.x + axes.up * offset.y);
            uvs.push_back(uv);
            colors.push_back(tint);
        }
    }
    _quads.SetQuadIndices(static_cast<int>(_particles.size()));
    return {&_quads, Math::kIdentityMatrix};
}

// Moves the old particles and removes the dead before it emits, so the dead free room under the
// limit and new particles first move in the next call.
void ParticleRenderer::Simulate(float seconds, float emittingSeconds) {
    // World particles need the object's scale put into their gravity. Local ones get it from the
    // matrix when drawn, so only the direction is converted.
    const Vector3 down = worldSpace ? Math::kDown * Scale() : Owner().DirectionToLocal(Math::kDown);
    const Vector3 fall = down * (gravity * kEarthGravity * seconds);
    // Exponential decay makes drag independent of the frame rate: two steps of half a second slow
    // a particle as much as one of a second. Negative drag counts as none.
    const float speedKept = std::exp(-std::max(drag, 0.0f) * seconds);
    for (Particle& particle : _particles) {
        particle.energy -= seconds;
        particle.velocity = (particle.velocity + fall) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.energy > 0); });

    Reserve(*this, _particles, _quads);
    // Whole particles are emitted and the fraction is carried over. At a rate of 10, a step of
    // 0.25 seconds owes 2.5, emits 2 and keeps 0.5, so the next one emits 3.
    _owed += Math::Clamp(rate * emittingSeconds, 0, kParticleLimit);
    const int due = Math::FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
}

// Mirroring does not matter: a scale of -2 by 1 gives 2.
float ParticleRenderer::Scale() const {
    const Vector3 scale = glm::abs(Owner().WorldScale());
    return std::max(scale.x, scale.y); // interface objects often leave z unscaled
}

Matrix4 ParticleRenderer::ParticlesToWorld() const {
    return worldSpace ? Math::kIdentityMatrix : Owner().LocalToWorld();
}

} // namespace Vesk
