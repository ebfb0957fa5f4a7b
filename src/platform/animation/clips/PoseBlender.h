#pragma once

#include "platform/animation/clips/AnimationTrack.h"
#include "platform/base/Ref.h"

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
    // channels, then, once those are there, their targets' poses.
    void Prefetch() const;
    void PrefetchTargets() const;

    // Makes every clip look for its targets anew.
    void Unbind();

private:
    // One animated property of one object or component: what each frame reads and writes. A
    // skeleton's channels are walked in every frame, so they are kept small.
    struct Channel {
        Vector4 value{};
        Vector4 sum{};
        float weight = 0;
        AnimationTrack::Property property{};
        bool moved = false;
        bool wasMoved = false;
        Ref<Object> target;
    };

    // What a frame reads of a channel only when no clip moves it, or when it is a field.
    struct Rest {
        Vector4 value{};
        const Field* field = nullptr;
    };

    struct Link {
        const AnimationTrack* track;
        std::uint32_t channel;
        std::uint32_t cursor;
    };

    struct Binding {
        std::shared_ptr<const AnimationTracks> tracks;
        const std::string* mask;
        std::vector<Link> links;
    };

    Binding& Bind(SceneObject& root, const AnimationClip& clip, Mask mask);
    static std::optional<std::pair<Channel, Rest>> MakeChannel(SceneObject& object,
                                                               const AnimationTrack& track);
    std::uint32_t FindOrAdd(const Channel& channel, const Rest& rest);
    void WriteChannel(std::size_t index, Object& target) const;

    std::vector<Channel> _channels;
    std::vector<Rest> _rests; // one for each channel
    // For each channel, where its target keeps the pose, to prefetch; never read through, since
    // the target may be gone.
    std::vector<const void*> _poses;
    std::vector<Binding> _bindings;
};

} // namespace Vesk
