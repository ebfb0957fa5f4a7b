/*
 * Records where the blade's two ends are after each frame in which time passes, and rebuilds the
 * whole ribbon from those samples. Each pair of neighbouring samples is filled in with curved
 * steps, and every step adds one rung of two vertices. The samples are in world space, so the
 * ribbon stays where the blade was.
 */
#include "platform/particles/WeaponTrail.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

#include <glm/gtx/spline.hpp>

namespace Vesk {
namespace {

// A swing lasts only a few frames, so the ribbon is rounded between them.
constexpr int kRungsPerSample = 4;

} // namespace

VESK_COMPONENT(WeaponTrail, Renderer);

void WeaponTrail::Describe(Fields<WeaponTrail>& fields) {
    fields.Add("base", &WeaponTrail::_base);
    fields.Add("tip", &WeaponTrail::_tip);
    fields.Add("color", &WeaponTrail::_color);
    fields.Add("lifetime", &WeaponTrail::_lifetime);
}

void WeaponTrail::Deactivate() {
    _active = false;
    Forget();
}

Geometry WeaponTrail::GeometryFor(const Camera&) {
    // One sample makes a single rung, which has no triangles.
    return _samples.size() < 2 ? Geometry{} : Geometry{&_ribbon, Math::kIdentityMatrix};
}

void WeaponTrail::OnAfterFrame() {
    // While time stands still nothing is added, and the last ribbon stays as it is.
    if (_active && Clock::Delta() > 0) {
        Record(Clock::Delta());
        BuildRibbon();
    }
}

void WeaponTrail::OnDisable() {
    Renderer::OnDisable();
    Forget();
}

void WeaponTrail::Forget() {
    _samples.clear();
    _ribbon.Clear();
}

void WeaponTrail::Record(float seconds) {
    // Dropped a frame late, so that the ribbon reaches all the way to where it has faded out.
    std::erase_if(_samples, [&](const Sample& sample) { return sample.age >= _lifetime; });
    for (Sample& sample : _samples) {
        sample.age += seconds;
    }
    _samples.push_back({Owner().PointToWorld(_base), Owner().PointToWorld(_tip), 0});
}

// Needs a sample after index. At either end the outermost sample stands in for the missing
// neighbour. The age is blended linearly, so it stays between those of the two samples.
WeaponTrail::Sample WeaponTrail::Between(std::size_t index, float fraction) const {
    const Sample& before = _samples[index == 0 ? 0 : index - 1];
    const Sample& from = _samples[index];
    const Sample& to = _samples[index + 1];
    const Sample& after = _samples[std::min(index + 2, _samples.size() - 1)];
    return {glm::catmullRom(before.base, from.base, to.base, after.base, fraction),
            glm::catmullRom(before.tip, from.tip, to.tip, after.tip, fraction),
            Math::Lerp(from.age, to.age, fraction)};
}

void WeaponTrail::BuildRibbon() {
    _ribbon.Clear();
    // While the trail is younger than its lifetime the fade spans what there is, so even a short
    // ribbon fades out fully at its tail.
    const float oldest = std::min(_samples.front().age, _lifetime);
    for (std::size_t index = 0; index + 1 < _samples.size(); ++index) {
        for (int rung = 0; rung < kRungsPerSample; ++rung) {
            AddRung(Between(index, static_cast<float>(rung) / kRungsPerSample), oldest);
        }
    }
    // The spans stop short of their end, so the newest sample needs a rung of its own: 3 samples
    // give 2 * 4 + 1 = 9.
    AddRung(_samples.back(), oldest);
}

void WeaponTrail::AddRung(const Sample& sample, float oldest) {
    const float u = Math::InverseLerp(0, oldest, sample.age);
    // Taken before the vertices are appended. For the second rung it is 2, which joins vertices 0
    // and 1 to 2 and 3 as triangles 0, 1, 3 and 3, 2, 0. The first rung has nothing to join.
    const auto base = static_cast<Mesh::Index>(_ribbon.VertexCount());
    const auto append = [](auto& array, auto... values) { (array.push_back(values), ...); };

    const Color color = _color.WithAlpha(_color.a * (1 - u));
    append(_ribbon.EditPositions(), sample.base, sample.tip);
    append(_ribbon.EditUvs(), Vector2(u, 0), Vector2(u, 1));
    append(_ribbon.EditColors(), color, color);
    if (base > 0) {
        append(_ribbon.EditIndices(), base - 2, base - 1, base + 1, base + 1, base, base - 2);
    }
}

} // namespace Vesk
