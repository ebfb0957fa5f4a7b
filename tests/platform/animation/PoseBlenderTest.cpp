/*
 * Compares the blender with a slower, plain version of the same mixing, which serves as the
 * reference. Both get the same random clips, weights and masks on twin skeletons, and each frame
 * adds clips, ends layers and writes before the poses are compared as bits. Between frames bones
 * are destroyed, detached or moved by hand, which happens to both twins alike. A second test
 * destroys a bone in the middle of a write. The random choices follow from a seed, so a failure
 * can be repeated.
 */
#include "platform/animation/clips/PoseBlender.h"

#include "platform/animation/clips/AnimatedField.h"
#include "platform/animation/clips/AnimationClip.h"
#include "platform/base/Ref.h"
#include "platform/math/Random.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneObject.h"
#include "support/AppTest.h"

#include <algorithm>
#include <bit>

namespace Vesk::Testing {
namespace {

using Property = AnimationTrack::Property;

// Fields of one and of three floats for the clips to animate. Their defaults are not zero, so a
// field put back to its rest differs from one that was cleared.
class Gauge : public Component {
public:
    static void Describe(Fields<Gauge>& fields) {
        fields.Add("level", &Gauge::level);
        fields.Add("offset", &Gauge::offset);
    }

    float level = 0.5f;
    Vector3 offset{1, 2, 3};
};

VESK_COMPONENT(Gauge, Component);

// Destroys another object from the hook that a pose change calls, and so while the blender is
// still writing. The reference empties once the victim is gone, so hearing of a further change
// does nothing.
class Saboteur : public Component {
public:
    static void Describe(Fields<Saboteur>& /*fields*/) {}

    void OnPoseChanged() override {
        if (victim) {
            victim->DestroyNow();
        }
    }

    Ref<SceneObject> victim;
};

VESK_COMPONENT(Saboteur, Component);

// The plain computation, each channel with its own sums and a handle resolved at every write,
// which the blender must match bit for bit.
class PlainBlender {
public:
    void Add(SceneObject& root, const AnimationClip& clip, float phase, float weight,
             PoseBlender::Mask mask) {
        // Taken by reference, because sampling updates the cursor that is kept for the next frame.
        for (Link& link : Bind(root, clip, mask)) {
            Vector4 sample = link.track->Sample(phase * clip.Length(), link.cursor);
            // Angles become a rotation before they are summed, since tracks of both kinds share
            // one channel for a bone.
            if (link.track->property == Property::EulerAngles) {
                sample = RotationToKey(Math::FromEuler(Vector3(sample)));
            }
            Channel& channel = _channels[link.channel];
            // A quaternion and its negative are the same rotation, but opposite signs would cancel
            // out in the sum. Each sample is therefore turned to the side of the sum so far;
            // against an empty sum the product is 0 and the sign stays.
            channel.sum += Aligned(channel.property, sample, channel.sum) * weight;
            channel.weight += weight;
        }
    }

    // Lays the average of the samples added since the last layer over what lies below. With clips
    // of weight 0.5 and 0.25 in a layer of weight 1 the share is 0.75, so a quarter of the pose
    // below shows through. A channel without weight is not touched.
    void EndLayer(float weight) {
        for (Channel& channel : _channels) {
            if (channel.weight > 0) {
                // The result of the earlier layers of this frame, or the rest value if none has
                // moved the channel.
                const Vector4 below = channel.moved ? channel.value : channel.rest;
                const Vector4 layer = channel.sum / channel.weight;
                const float share = channel.weight * weight;
                // A full share takes the layer's value as it is: mixing could round differently,
                // and the comparison is of bits.
                channel.value =
                    share >= 1 ? layer
                               : glm::mix(below, Aligned(channel.property, layer, below), share);
                channel.moved = true;
                // The next layer starts its sums from nothing, while value stays as what lies
                // below it.
                channel.sum = {};
                channel.weight = 0;
            }
        }
    }

    // Writes what was moved in this frame, and once more, with the rest value, what has just
    // stopped being moved. After that the target is left alone, so a position set by hand stays.
    void Write() {
        for (Channel& channel : _channels) {
            // Resolved just before each write, since writing an earlier channel may have destroyed
            // this target.
            Object* target = channel.target.Get();
            if (target && (channel.moved || channel.wasMoved)) {
                WriteChannel(channel, *target);
            }
            channel.wasMoved = std::exchange(channel.moved, false);
        }
    }

    // The links hold indexes into the channels, which erasing shifts, so the bindings have to go
    // as well. Channels of living targets stay, and with them the rest values from before the
    // animation, which could not be read again from a posed bone.
    void Unbind() {
        _bindings.clear();
        std::erase_if(_channels, [](const Channel& channel) { return !channel.target; });
    }

private:
    struct Channel {
        Vector4 value{};
        Vector4 sum{};
        // What the target had when its channel was made.
        Vector4 rest{};
        float weight = 0;
        Property property{};
        bool moved = false;
        bool wasMoved = false;
        Ref<Object> target;
        const Field* field = nullptr;
    };
    struct Link {
        const AnimationTrack* track;
        // An index and not a pointer, because the vector of channels may move as it grows.
        std::size_t channel;
        std::uint32_t cursor;
    };
    struct Binding {
        // Keeps the tracks alive, since the links point into them.
        std::shared_ptr<const AnimationTracks> tracks;
        // A mask is known by its address, not its content, so the caller has to keep the same
        // strings in place while the binding lasts.
        const std::string* mask;
        std::vector<Link> links;
    };

    static Vector4 Aligned(Property property, const Vector4& value, const Vector4& other) {
        return property == Property::Rotation && glm::dot(value, other) < 0 ? -value : value;
    }

    // Walks from the object up to the root, which is included, so a name in the mask covers
    // everything below that bone as well. An empty mask covers the whole skeleton.
    static bool IsInMask(const SceneObject* object, const SceneObject& root,
                         PoseBlender::Mask mask) {
        for (; object != root.Parent(); object = object->Parent()) {
            if (std::ranges::count(mask, object->Name()) > 0) {
                return true;
            }
        }
        return mask.empty();
    }

    // Looks up the targets once for each pair of tracks and mask, and reuses them until Unbind,
    // even if bones have moved elsewhere since. The root is not part of that key, so one blender
    // serves one root. The reference returned holds only until the next binding is added.
    std::vector<Link>& Bind(SceneObject& root, const AnimationClip& clip, PoseBlender::Mask mask) {
        for (Binding& binding : _bindings) {
            if (binding.tracks == clip.Tracks() && binding.mask == mask.data()) {
                return binding.links;
            }
        }
        Binding& binding = _bindings.emplace_back(Binding{clip.Tracks(), mask.data()});
        for (const AnimationTrack& track : *binding.tracks) {
            SceneObject* object = track.path.empty() ? &root : root.FindChild(track.path);
            if (object && IsInMask(object, root, mask)) {
                if (const auto channel = MakeChannel(*object, track)) {
                    binding.links.push_back({&track, FindOrAdd(*channel), 0});
                }
            }
        }
        return binding.links;
    }

    // Reads the rest value from the object as it is now. Gives nothing if the track names a class,
    // component or field that is not there, and the track is then left out.
    static std::optional<Channel> MakeChannel(SceneObject& object, const AnimationTrack& track) {
        switch (track.property) {
        case Property::Position:
            return Channel{.rest = Vector4(object.LocalPosition(), 0),
                           .property = track.property,
                           .target = &object};
        case Property::Scale:
            return Channel{.rest = Vector4(object.LocalScale(), 0),
                           .property = track.property,
                           .target = &object};
        case Property::Rotation:
        case Property::EulerAngles:
            // Angles are stored as a rotation too, so that both kinds of track meet in the same
            // channel.
            return Channel{.rest = RotationToKey(object.LocalRotation()),
                           .property = Property::Rotation,
                           .target = &object};
        case Property::Field:
            break;
        }
        auto* gauge = object.Get<Gauge>();
        const Field* field = gauge ? gauge->Class().Declared().FindField(track.fieldName) : nullptr;
        if (!field || track.className != "Gauge") {
            return std::nullopt;
        }
        return Channel{.rest = *ReadAnimatedField(*gauge, *field),
                       .property = Property::Field,
                       .target = gauge,
                       .field = field};
    }

    // Clips that move the same property of the same object have to share a channel, or they would
    // overwrite each other instead of blending.
    std::size_t FindOrAdd(const Channel& channel) {
        for (std::size_t index = 0; index < _channels.size(); ++index) {
            const Channel& known = _channels[index];
            if (known.target.GetHandle() == channel.target.GetHandle() &&
                known.property == channel.property && known.field == channel.field) {
                return index;
            }
        }
        _channels.push_back(channel);
        return _channels.size() - 1;
    }

    static void WriteChannel(const Channel& channel, Object& target) {
        const Vector4& value = channel.moved ? channel.value : channel.rest;
        if (channel.property == Property::Field) {
            WriteAnimatedField(static_cast<Component&>(target), *channel.field, value);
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

    std::vector<Channel> _channels;
    std::vector<Binding> _bindings;
};

constexpr int kBones = 6;
constexpr int kClips = 4;
constexpr int kFrames = 400;

// "Nobody" is a name that no bone gets, for tracks whose path leads nowhere. It stands last, so
// that choosing among the first kBones names leaves it out.
const std::vector<std::string> kBoneNames = {"B0", "B1", "B2", "B3", "B4", "B5", "Nobody"};

// A skeleton of bones named B0 to B5 at random places below each other, with a gauge on some.
SceneObject& MakeSkeleton(std::uint32_t seed) {
    // Seeding here makes two calls with the same seed build twins, and the clips made after the
    // second call repeatable too.
    Random::Seed(seed);
    SceneObject& root = SceneObject::Create("Root");
    std::vector<SceneObject*> bones = {&root};
    for (int i = 0; i < kBones; ++i) {
        SceneObject* parent = bones[Random::Range(0, static_cast<int>(bones.size()))];
        bones.push_back(&SceneObject::Create(kBoneNames[i], parent));
        if (Random::Value() < 0.5f) {
            bones.back()->Add<Gauge>();
        }
    }
    return root;
}

Vector4 RandomKey(Property property) {
    const Vector4 key(Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f),
                      Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f));
    // Scales keys from -2 to 2 up to angles from -180 to 180 degrees.
    return property == Property::EulerAngles ? key * 90.0f : key;
}

AnimationTrack RandomTrack() {
    AnimationTrack track;
    // The upper bound is excluded: 0 to 4 are the five properties.
    track.property = static_cast<Property>(Random::Range(0, 5));
    track.className = Random::Value() < 0.9f ? "Gauge" : "Nothing";
    track.fieldName = Random::Value() < 0.5f ? "level" : "offset";
    track.interpolation = static_cast<AnimationTrack::Interpolation>(Random::Range(0, 3));
    // -1 stands for the root, whose path is empty.
    const int name = Random::Range(-1, static_cast<int>(kBoneNames.size()));
    track.path = name < 0 ? "" : kBoneNames[name];
    float time = 0;
    for (int key = Random::Range(1, 5); key > 0; --key) {
        track.times.push_back(time);
        track.values.push_back(RandomKey(track.property));
        track.slopes.push_back({RandomKey(Property::Position), RandomKey(Property::Position)});
        // Each step is above zero, so the keys are in order of time, as a track needs them.
        time += Random::Range(0.1f, 1.0f);
    }
    return track;
}

std::vector<std::shared_ptr<AnimationClip>> RandomClips() {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (int i = 0; i < kClips; ++i) {
        AnimationTracks tracks;
        for (int track = Random::Range(1, 9); track > 0; --track) {
            tracks.push_back(RandomTrack());
        }
        clips.push_back(std::make_shared<AnimationClip>(std::move(tracks)));
    }
    return clips;
}

// Often one of the weights at which mixing takes a shortcut.
float RandomWeight() {
    // 0 adds nothing, 1 can give a full share, and 2 goes beyond one.
    constexpr float kWeights[] = {0, 0.5f, 1, 2};
    return Random::Value() < 0.5f ? kWeights[Random::Range(0, 4)] : Random::Range(0.0f, 1.5f);
}

// Everything a write can change, as bits.
std::vector<std::uint32_t> PoseBits(SceneObject& root) {
    std::vector<std::uint32_t> bits;
    const auto add = [&](std::span<const float> values) {
        for (const float value : values) {
            bits.push_back(std::bit_cast<std::uint32_t>(value));
        }
    };
    root.ForEachInTree([&](SceneObject& object) {
        add(std::span(&object.LocalPosition().x, 3));
        add(std::span(&object.LocalRotation().x, 4));
        add(std::span(&object.LocalScale().x, 3));
        if (const auto* gauge = object.Get<Gauge>()) {
            add(std::span(&gauge->level, 1));
            add(std::span(&gauge->offset.x, 3));
        }
    });
    return bits;
}

class PoseBlenderTest : public AppTest {
protected:
    PoseBlenderTest() { Start(); }
};

} // namespace

// Random clips in random layers over random skeletons, whose bones die, move elsewhere and are
// bound anew on the way, pose the skeleton exactly as the plain computation does.
TEST_F(PoseBlenderTest, MixesAndWritesAsThePlainComputation) {
    // Declared outside the loops so that the addresses, by which the plain blender knows a mask,
    // stay the same.
    const std::vector<std::string> masks[] = {{}, {"B1"}, {"B2", "B4"}};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SceneObject& mine = MakeSkeleton(seed);
        SceneObject& plain = MakeSkeleton(seed);
        const auto clips = RandomClips();
        PoseBlender blender;
        PlainBlender reference;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int layer = Random::Range(0, 3); layer > 0; --layer) {
                for (int clip = Random::Range(0, 3); clip > 0; --clip) {
                    // Each choice is drawn once and handed to both blenders, since a second draw
                    // would give them different input.
                    const auto& chosen = *clips[Random::Range(0, kClips)];
                    const float phase = Random::Range(-0.2f, 1.2f);
                    const float weight = RandomWeight();
                    const auto& mask = masks[Random::Range(0, 3)];
                    blender.Add(mine, chosen, phase, weight, mask);
                    reference.Add(plain, chosen, phase, weight, mask);
                }
                const float weight = RandomWeight();
                blender.EndLayer(weight);
                reference.EndLayer(weight);
            }
            blender.PrefetchTargets();
            blender.Write();
            reference.Write();
            // Stops at the first difference, as later frames build on this one and would differ
            // too.
            ASSERT_EQ(PoseBits(mine), PoseBits(plain)) << "seed " << seed << ", frame " << frame;

            // One frame in a hundred each destroys a bone, detaches one, unbinds, or makes and
            // destroys an unrelated object; six in a hundred move a bone by hand. Bones are looked
            // up in the tree, so one that has left it is not chosen again.
            const float change = Random::Value();
            const std::string& name = kBoneNames[Random::Range(0, kBones)];
            SceneObject* bone = mine.FindInTree(name);
            SceneObject* twin = plain.FindInTree(name);
            if (change < 0.01f && bone) {
                bone->DestroyNow();
                twin->DestroyNow();
                Object::FreeRetired(); // as at the end of a frame
            } else if (change < 0.02f && bone) {
                bone->SetParent(nullptr);
                twin->SetParent(nullptr);
            } else if (change < 0.03f) {
                blender.Unbind();
                reference.Unbind();
            } else if (change < 0.04f) {
                SceneObject::Create("Passer-by").DestroyNow();
            } else if (change < 0.1f && bone) {
                bone->SetLocalPosition(Vector3(7));
                twin->SetLocalPosition(Vector3(7));
            }
        }
        mine.DestroyNow();
        plain.DestroyNow();
    }
}

// A bone destroyed while the blender writes, by a hook that hears of a pose change, is no longer
// written, and the bones after it still are.
TEST_F(PoseBlenderTest, ABoneThatDiesDuringTheWriteIsLeftAlone) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& first = SceneObject::Create("B0", &root);
    SceneObject& doomed = SceneObject::Create("B1", &root);
    SceneObject& last = SceneObject::Create("B2", &root);
    // B0 comes first in the clip, so writing it destroys B1 before its turn.
    first.Add<Saboteur>().victim = &doomed;
    AnimationTracks tracks;
    for (const char* path : {"B0", "B1", "B2"}) {
        tracks.push_back({.path = path, .times = {0}, .values = {Vector4(1, 2, 3, 0)}});
    }
    const AnimationClip clip(std::move(tracks));
    PoseBlender blender;
    blender.Add(root, clip, 0, 1);
    blender.EndLayer(1);
    blender.PrefetchTargets();
    first.Position(); // fresh, so that moving it is heard
    blender.Write();
    EXPECT_EQ(first.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(last.LocalPosition(), Vector3(1, 2, 3));
    // The doomed bone really died, so the two positions above were written around a missing
    // target.
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_FALSE(first.Get<Saboteur>()->victim);
}

} // namespace Vesk::Testing
