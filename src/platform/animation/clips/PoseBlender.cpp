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

void PoseBlender::Add(SceneObject& root, const AnimationClip& clip, float phase, float weight,
                      Mask mask) {
    const float time = phase * clip.Length();
    for (Link& link : Bind(root, clip, mask).links) {
        Vector4 sample = link.track->Sample(time, link.cursor);
        if (link.track->property == Property::EulerAngles) {
            sample = RotationToKey(Math::FromEuler(Vector3(sample)));
        }
        Channel& channel = _channels[link.channel];
        channel.sum += Aligned(channel.property, sample, channel.sum) * weight;
        channel.weight += weight;
    }
}

void PoseBlender::EndLayer(float weight) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        if (channel.weight <= 0) {
            continue;
        }
        const Vector4 below = channel.moved ? channel.value : _rests[i].value;
        const Vector4 layer = channel.sum / channel.weight;
        const float share = channel.weight * weight;
        channel.value =
            share >= 1 ? layer : glm::mix(below, Aligned(channel.property, layer, below), share);
        channel.moved = true;
        channel.sum = {};
        channel.weight = 0;
    }
}

void PoseBlender::Write() {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        Object* target = channel.target.Get();
        if (target && (channel.moved || channel.wasMoved)) {
            WriteChannel(i, *target);
        }
        channel.wasMoved = std::exchange(channel.moved, false);
    }
}

void PoseBlender::Prefetch() const {
    Prefetch::ForReading(_bindings.data());
    Prefetch::Lines(std::span(_channels));
    Prefetch::Lines(std::span(_poses));
}

// A skeleton's bones, and their handles' slots, lie apart in memory: asking for all of them before
// sampling lets their cache misses overlap with each other and with the sampling.
void PoseBlender::PrefetchTargets() const {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Object::PrefetchSlot(_channels[i].target.GetHandle());
        Prefetch::ForWriting(_poses[i]);
    }
}

void PoseBlender::Unbind() {
    _bindings.clear();
    // The living channels stay: read again, their rest values would be in mid-movement.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].target) {
            _channels[kept] = _channels[i];
            _rests[kept] = _rests[i];
            _poses[kept] = _poses[i];
            ++kept;
        }
    }
    _channels.resize(kept);
    _rests.resize(kept);
    _poses.resize(kept);
}

PoseBlender::Binding& PoseBlender::Bind(SceneObject& root, const AnimationClip& clip, Mask mask) {
    for (Binding& binding : _bindings) {
        if (binding.tracks == clip.Tracks() && binding.mask == mask.data()) {
            return binding;
        }
    }

    Binding& binding = _bindings.emplace_back(Binding{clip.Tracks(), mask.data()});
    for (const AnimationTrack& track : *binding.tracks) {
        SceneObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        if (!object || !IsInMask(object, root, mask)) {
            continue;
        }
        if (const auto channel = MakeChannel(*object, track)) {
            binding.links.push_back({&track, FindOrAdd(channel->first, channel->second), 0});
        }
    }
    return binding;
}

std::optional<std::pair<PoseBlender::Channel, PoseBlender::Rest>>
PoseBlender::MakeChannel(SceneObject& object, const AnimationTrack& track) {
    Channel channel{.property = track.property, .target = &object};
    switch (track.property) {
    case Property::Position:
        return std::pair(channel, Rest{Vector4(object.LocalPosition(), 0)});
    case Property::Scale:
        return std::pair(channel, Rest{Vector4(object.LocalScale(), 0)});
    case Property::Rotation:
    case Property::EulerAngles:
        channel.property = Property::Rotation;
        return std::pair(channel, Rest{RotationToKey(object.LocalRotation())});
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
    channel.target = component;
    return std::pair(channel, Rest{*rest, field});
}

std::uint32_t PoseBlender::FindOrAdd(const Channel& channel, const Rest& rest) {
    std::uint32_t index = 0;
    for (; index < _channels.size(); ++index) {
        const Channel& known = _channels[index];
        if (known.target.GetHandle() == channel.target.GetHandle() &&
            known.property == channel.property && _rests[index].field == rest.field) {
            return index;
        }
    }
    _channels.push_back(channel);
    _rests.push_back(rest);
    const Object* target = channel.target.Get();
    _poses.push_back(rest.field ? static_cast<const void*>(target)
                                : static_cast<const SceneObject*>(target)->LocalPoseAddress());
    return index;
}

void PoseBlender::WriteChannel(std::size_t index, Object& target) const {
    const Channel& channel = _channels[index];
    const Vector4& value = channel.moved ? channel.value : _rests[index].value;
    if (channel.property == Property::Field) {
        WriteAnimatedField(static_cast<Component&>(target), *_rests[index].field, value);
        return;
    }
    auto& object = static_cast<SceneObject&>(target);
    if (channel.property == Property::Position) {
        object.SetLocalPosition(Vector3(value));
    } else if (channel.property == Property::Scale) {
        object.SetLocalScale(Vector3(value));
    } else {
        object.SetLocalRotation(KeyToRotation(value));
    }
}

} // namespace Vesk
