#include "platform/animation/clips/PoseBlender.h"

#include "platform/animation/clips/AnimatedField.h"
#include "platform/animation/clips/AnimationClip.h"
#include "platform/base/Prefetch.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/declaration/ComponentClass.h"

#include <algorithm>
#include <utility>

namespace Vesk {
namespace {

using Property = AnimationTrack::Property;

// What a frame works out for one channel.
struct Mix {
    Vector4 value{};
    Vector4 sum{};
    float weight = 0;
    bool moved = false;
};

// The mixes of the blenders that are between the first Add of a frame and the end of its Write,
// the latest on top, since the writes of one may set off another. Blenders mix in this memory one
// after another, so it stays in the cache however large the crowd.
struct MixStack {
    std::vector<Mix> mixes;
    std::size_t top = 0;
};

MixStack& Mixes() {
    static MixStack stack;
    return stack;
}

// Good until the stack grows.
Mix* MixesFrom(std::size_t base) {
    return Mixes().mixes.data() + base;
}

bool IsInMask(const SceneObject* object, const SceneObject& root, PoseBlender::Mask mask) {
    for (; object != root.Parent(); object = object->Parent()) {
        if (std::ranges::count(mask, object->Name()) > 0) {
            return true;
        }
    }
    return mask.empty();
}

// Of the two quaternions for a rotation, the one that blends the short way with the other.
Vector4 Aligned(Property property, const Vector4& value, const Vector4& other) {
    return property == Property::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

} // namespace

// A channel's property follows from its tracks', so sampling reads no channel.
void PoseBlender::Add(SceneObject& root, const AnimationClip& clip, float phase, float weight,
                      Mask mask) {
    const float time = phase * clip.Length();
    const Binding& binding = Bind(root, clip, mask);
    const AnimationTracks& tracks = *binding.tracks;
    Link* const links = _links.data() + binding.firstLink;
    Mix* const mixes = MixesFrom(Mixing());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Link& link = links[i];
        if (link.channel == kNoChannel) {
            continue;
        }
        const AnimationTrack& track = tracks[i];
        Vector4 sample = track.Sample(time, link.cursor);
        Property property = track.property;
        if (property == Property::EulerAngles) {
            sample = RotationToKey(Math::FromEuler(Vector3(sample)));
            property = Property::Rotation;
        }
        Mix& mix = mixes[link.channel];
        mix.sum += Aligned(property, sample, mix.sum) * weight;
        mix.weight += weight;
    }
}

void PoseBlender::EndLayer(float weight) {
    Mix* const mixes = MixesFrom(Mixing());
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        Mix& mix = mixes[i];
        if (mix.weight <= 0) {
            continue;
        }
        const Vector4 layer = mix.sum / mix.weight;
        const float share = mix.weight * weight;
        if (share >= 1) {
            mix.value = layer;
        } else {
            const Vector4 below = mix.moved ? mix.value : _rests[i].value;
            mix.value = glm::mix(below, Aligned(_kinds[i].property, layer, below), share);
        }
        mix.moved = true;
        mix.sum = {};
        mix.weight = 0;
    }
}

void PoseBlender::Write() {
    const std::size_t base = Mixing();
    const std::size_t count = _kinds.size();
    // Also when a write fails, so that the next frame mixes from nothing.
    const struct EndMixing {
        PoseBlender& blender;
        std::size_t base;
        ~EndMixing() {
            Mixes().top = base;
            blender._mixBase = kNotMixing;
        }
    } end{*this, base};

    for (std::size_t i = 0; i < count && i < _kinds.size(); ++i) {
        if (_resolvedAt != Object::ExpiredCount()) {
            ResolveTargets();
        }
        // Read afresh for each channel: a write may set off another blender, which may grow the
        // stack.
        const Mix& mix = Mixes().mixes[base + i];
        const bool moved = mix.moved;
        if (_targets[i] && (moved || _kinds[i].wasMoved)) {
            const Vector4 value = moved ? mix.value : _rests[i].value;
            WriteChannel(i, *_targets[i], value);
        }
        _kinds[i].wasMoved = moved;
    }
}

void PoseBlender::Prefetch() const {
    Prefetch::ForReading(_bindings.data());
    Prefetch::Lines(std::span(_targets));
    Prefetch::Lines(std::span(_kinds));
    Prefetch::Lines(std::span(_links));
}

// A skeleton's bones lie apart in memory: asking for all of them before sampling lets their cache
// misses overlap with each other and with the sampling.
void PoseBlender::PrefetchTargets() {
    if (_resolvedAt != Object::ExpiredCount()) {
        ResolveTargets();
    }
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Object* target = _targets[i];
        if (target == nullptr) {
            continue;
        }
        const bool isField = _kinds[i].property == Property::Field;
        Prefetch::ForWriting(isField ? target
                                     : static_cast<SceneObject*>(target)->LocalPoseAddress());
    }
}

void PoseBlender::Unbind() {
    _bindings.clear();
    _links.clear();
    ResolveTargets();
    // The living channels stay: read again, their rest values would be in mid-movement.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i]) {
            _targets[kept] = _targets[i];
            _kinds[kept] = _kinds[i];
            _rests[kept] = _rests[i];
            _handles[kept] = _handles[i];
            ++kept;
        }
    }
    _targets.resize(kept);
    _kinds.resize(kept);
    _rests.resize(kept);
    _handles.resize(kept);
}

const PoseBlender::Binding& PoseBlender::Bind(SceneObject& root, const AnimationClip& clip,
                                              Mask mask) {
    for (const Binding& binding : _bindings) {
        if (binding.tracks == clip.Tracks() && binding.mask == mask.data()) {
            return binding;
        }
    }

    const auto first = static_cast<std::uint32_t>(_links.size());
    const Binding& binding = _bindings.emplace_back(Binding{clip.Tracks(), mask.data(), first});
    for (const AnimationTrack& track : *binding.tracks) {
        SceneObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        const bool moves = object && IsInMask(object, root, mask);
        const auto channel = moves ? MakeChannel(*object, track) : std::nullopt;
        _links.push_back({channel ? FindOrAdd(*channel) : kNoChannel, 0});
    }
    return binding;
}

std::optional<PoseBlender::NewChannel> PoseBlender::MakeChannel(SceneObject& object,
                                                                const AnimationTrack& track) {
    switch (track.property) {
    case Property::Position:
        return NewChannel{&object, track.property, {Vector4(object.LocalPosition(), 0)}};
    case Property::Scale:
        return NewChannel{&object, track.property, {Vector4(object.LocalScale(), 0)}};
    case Property::Rotation:
    case Property::EulerAngles:
        return NewChannel{&object, Property::Rotation, {RotationToKey(object.LocalRotation())}};
    case Property::Field:
        break;
    }

    const ComponentClass* type = ComponentClass::Find(track.className);
    Component* component = type ? object.Get(*type) : nullptr;
    const Field* field =
        component ? component->Class().Declared().FindField(track.fieldName) : nullptr;
    const auto rest = field ? ReadAnimatedField(*component, *field) : std::nullopt;
    if (!rest) {
        return std::nullopt;
    }
    return NewChannel{component, Property::Field, {*rest, field}};
}

// The new channel's target has just been found, so it is alive.
std::uint32_t PoseBlender::FindOrAdd(const NewChannel& channel) {
    const Handle handle = channel.target->GetHandle();
    std::uint32_t index = 0;
    for (; index < _kinds.size(); ++index) {
        if (_handles[index] == handle && _kinds[index].property == channel.property &&
            _rests[index].field == channel.rest.field) {
            return index;
        }
    }
    if (_resolvedAt != Object::ExpiredCount()) {
        ResolveTargets();
    }
    _targets.push_back(channel.target);
    _kinds.push_back({channel.property});
    _rests.push_back(channel.rest);
    _handles.push_back(handle);
    return index;
}

// A handle has died since the targets were looked up, which may be one of theirs.
void PoseBlender::ResolveTargets() {
    for (const Handle handle : _handles) {
        Object::PrefetchSlot(handle);
    }
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        _targets[i] = Object::Resolve(_handles[i]);
    }
    _resolvedAt = Object::ExpiredCount();
}

// From the first Add of a frame the blender's mixes grow with its channels; the new ones start
// from nothing.
std::size_t PoseBlender::Mixing() {
    MixStack& stack = Mixes();
    if (_mixBase == kNotMixing) {
        _mixBase = stack.top;
    }
    const std::size_t end = _mixBase + _kinds.size();
    if (end > stack.top) {
        if (stack.mixes.size() < end) {
            stack.mixes.resize(end);
        }
        std::fill(stack.mixes.begin() + stack.top, stack.mixes.begin() + end, Mix{});
        stack.top = end;
    }
    return _mixBase;
}

void PoseBlender::WriteChannel(std::size_t index, Object& target, const Vector4& value) const {
    const Property property = _kinds[index].property;
    if (property == Property::Field) {
        WriteAnimatedField(static_cast<Component&>(target), *_rests[index].field, value);
        return;
    }
    auto& object = static_cast<SceneObject&>(target);
    if (property == Property::Position) {
        object.SetLocalPosition(Vector3(value));
    } else if (property == Property::Scale) {
        object.SetLocalScale(Vector3(value));
    } else {
        object.SetLocalRotation(KeyToRotation(value));
    }
}

} // namespace Vesk
