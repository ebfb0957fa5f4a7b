/*
 * Turns one glTF animation into an AnimationClip. ReadGltfClip goes through the channels and hands
 * each usable one to ReadTrack, which reads the key times and has ReadValues fetch the values,
 * already mirrored into left-handed space. Skipped channels are no error, but inconsistent data in
 * a used one throws.
 */
#include "platform/animation/clips/AnimationClip.h"
#include "platform/base/Error.h"
#include "platform/models/gltf/GltfDocument.h"
#include "platform/models/gltf/GltfParts.h"

#include <algorithm>

namespace Vesk {
namespace {

using Interpolation = AnimationTrack::Interpolation;
using Property = AnimationTrack::Property;

// Other targets, such as "weights", give nothing, and the caller then skips the channel.
std::optional<Property> PropertyOf(std::string_view target) {
    if (target == "translation") {
        return Property::Position;
    }
    if (target == "rotation") {
        return Property::Rotation;
    }
    return target == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

// Linear is glTF's default, so it also serves for a name that is not recognised.
Interpolation InterpolationOf(std::string_view name) {
    if (name == "STEP") {
        return Interpolation::Step;
    }
    return name == "CUBICSPLINE" ? Interpolation::Cubic : Interpolation::Linear;
}

// Every property is stored as a Vector4; positions and scales leave w at 0.
std::vector<Vector4> ReadValues(const GltfDocument& document, int accessor, Property property) {
    std::vector<Vector4> values;
    if (property == Property::Rotation) {
        values = document.Read<Vector4>(accessor);
        std::ranges::transform(values, values.begin(), MirrorRotation);
        return values;
    }
    for (const Vector3& value : document.Read<Vector3>(accessor)) {
        // A scale has no handedness: reflecting in x before and after it cancels out, so only
        // positions are mirrored.
        values.emplace_back(property == Property::Position ? MirrorVector(value) : value, 0);
    }
    return values;
}

AnimationTrack ReadTrack(const GltfDocument& document, const tinygltf::AnimationSampler& sampler,
                         const std::string& path, Property property) {
    AnimationTrack track{.path = path,
                         .property = property,
                         .interpolation = InterpolationOf(sampler.interpolation),
                         .times = document.Read<float>(sampler.input)};
    // Equal neighbours pass this test. Read has already refused NaN, which would make the
    // comparison meaningless.
    if (!std::ranges::is_sorted(track.times)) {
        throw Error("the times in accessor {} are out of order", sampler.input);
    }

    std::vector<Vector4> values = ReadValues(document, sampler.output, property);
    const bool cubic = track.interpolation == Interpolation::Cubic;
    // Cubic tracks hold three values for each time, so 2 times need 6 values, where the other
    // kinds need 2.
    if (values.size() != track.times.size() * (cubic ? 3 : 1)) {
        throw Error("accessor {} has {} values for {} times", sampler.output, values.size(),
                    track.times.size());
    }
    if (!cubic) {
        track.values = std::move(values);
        return track;
    }
    // Each group of three is the incoming slope, the value and the outgoing slope. Of the values 0
    // to 5, 1 and 4 become values, and {0, 2} and {3, 5} slopes. The slopes were mirrored along
    // with the values, as they must be.
    for (std::size_t i = 0; i < values.size(); i += 3) {
        track.values.push_back(values[i + 1]);
        track.slopes.push_back({values[i], values[i + 2]});
    }
    return track;
}

} // namespace

// `nodePaths` is indexed by node number and needs an entry for every node that a channel can name.
// An empty entry leaves that node's channels out of the clip.
std::shared_ptr<AnimationClip> ReadGltfClip(const GltfDocument& document, int index,
                                            std::span<const std::optional<std::string>> nodePaths) {
    const tinygltf::Animation& animation = document.Data().animations[index];
    AnimationTracks tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::optional<Property> property = PropertyOf(channel.target_path);
        // The order matters: a channel without a target node has a negative index, which must not
        // reach `nodePaths`.
        if (!property || channel.target_node < 0 || !nodePaths[channel.target_node]) {
            continue;
        }
        if (channel.sampler >= std::ssize(animation.samplers)) {
            throw Error("animation {} has no sampler {}", index, channel.sampler);
        }
        tracks.push_back(ReadTrack(document, animation.samplers.at(channel.sampler),
                                   *nodePaths[channel.target_node], *property));
    }

    // A clip is made even when no channel was usable; it then has no tracks.
    auto clip = std::make_shared<AnimationClip>(std::move(tracks));
    clip->SetName(GltfPartName(animation.name, "Clip", index));
    // The same index fits both the library's list and the JSON, because GltfDocument refuses a
    // file where their lengths differ.
    const auto extras = document.Json()["animations"].Items()[index].Find("extras");
    if (extras && extras->IsRecord()) {
        clip->ReadPlayback(*extras);
    }
    return clip;
}

} // namespace Vesk
