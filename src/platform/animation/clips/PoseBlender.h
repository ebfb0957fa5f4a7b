#pragma once

#include "platform/animation/clips/AnimationTrack.h"
#include "platform/base/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Vesk {

class AnimationClip;
class SceneObject;
struct Field;

// Mixes clips and writes the result to a tree of objects. A clip's targets are looked up when it is
// first added; after that a frame searches for nothing and allocates nothing.
//
// Each frame: Add the clips of a layer, EndLayer, repeat for the other layers, then Write.
class PoseBlender {
public:
    // The names of the objects whose subtrees may be moved; none for all. Known by its address.
    using Mask = std::span<const std::string>;

    void Add(SceneObject& root, const AnimationClip& clip, float phase, float weight,
             Mask mask = {});
    // Lays what has been added over the earlier layers.
    void EndLayer(float weight);
    // A property that no clip moves any more gets back the value it had at first.
    void Write();

    // Ask the cache for what a frame reads, so that it arrives while other work runs: first the
    // channels and links, then, once those are there, their targets' poses.
    void Prefetch() const;
    void PrefetchTargets();

    // Makes every clip look for its targets anew.
    void Unbind();

private:
    // A channel is one animated property of one object or component. A skeleton's channels are
    // walked in every frame, so what a frame reads of them lies in small arrays, and what it works
    // out for them in memory that every blender mixes in, in turn.
    struct Kind {
        AnimationTrack::Property property{};
        bool wasMoved = false;
    };

    // What a frame reads of a channel only when no clip moves it, or when it is a field.
    struct Rest {
        Vector4 value{};
        const Field* field = nullptr;
    };

    struct NewChannel {
        Object* target;
        AnimationTrack::Property property;
        Rest rest;
    };

    // For one track of a bound clip, the channel it moves, if any, and where its sampling left off.
    struct Link {
        std::uint32_t channel;
        std::uint32_t cursor;
    };

    // A clip's links lie together in _links, one for each of its tracks.
    struct Binding {
        std::shared_ptr<const AnimationTracks> tracks;
        const std::string* mask;
        std::uint32_t firstLink;
    };

    static constexpr std::uint32_t kNoChannel = UINT32_MAX;
    static constexpr std::size_t kNotMixing = SIZE_MAX;

    const Binding& Bind(SceneObject& root, const AnimationClip& clip, Mask mask);
    static std::optional<NewChannel> MakeChannel(SceneObject& object, const AnimationTrack& track);
    std::uint32_t FindOrAdd(const NewChannel& channel);
    void ResolveTargets();
    std::size_t Mixing();
    void WriteChannel(std::size_t index, Object& target, const Vector4& value) const;

    // What every frame reads comes first, on as few cache lines as may be.

    // Each channel's target, as its handle resolved while Object::ExpiredCount() was _resolvedAt:
    // none once it has gone.
    std::vector<Object*> _targets;
    std::vector<Kind> _kinds; // of each channel
    std::vector<Link> _links;
    std::vector<Binding> _bindings;
    std::uint64_t _resolvedAt = 0;
    // Where this blender's mixes start, from the first Add of a frame to the end of its Write.
    std::size_t _mixBase = kNotMixing;
    std::vector<Rest> _rests;     // of each channel
    std::vector<Handle> _handles; // of each channel's target
};

} // namespace Vesk
