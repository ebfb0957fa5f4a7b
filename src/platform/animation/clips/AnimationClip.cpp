/*
 * Reads ".clip.json" files into clips that hold tracks, events, a length and a loop flag. Import
 * starts from a copy of the "source" clip, if the file names one, and then adds the file's own
 * curves and playback settings to it. The order matters for the length: keys can only raise it, a
 * "length" entry then replaces it, and events read after that can raise it again.
 */
#include "platform/animation/clips/AnimationClip.h"

#include "platform/assets/Importer.h"

#include <algorithm>

namespace Vesk {
namespace {

using Property = AnimationTrack::Property;

const Importer<AnimationClip> kClipImporter(".clip.json", AnimationClip::Import);

float ReadSeconds(const DataNode& node) {
    const float seconds = node.AsFloat();
    if (seconds < 0) {
        node.Fail("a time cannot be negative");
    }
    return seconds;
}

void ReadProperty(const DataNode& node, AnimationTrack& track) {
    const std::string& name = node.AsText();
    if (name == "position") {
        track.property = Property::Position;
    } else if (name == "rotation") {
        track.property = Property::EulerAngles;
    } else if (name == "scale") {
        track.property = Property::Scale;
    } else if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) {
        track.property = Property::Field;
        track.className = name.substr(0, dot);
        track.fieldName = name.substr(dot + 1);
    } else {
        node.Fail("expected position, rotation, scale or Class.field");
    }
}

// A single number or a bool fills all four components, so a scale of 2 is even on every axis. A
// list fills them from the front and keeps the defaults for the rest: [5, 6] becomes (5, 6, 0, 1).
Vector4 ReadValue(const DataNode& node) {
    if (node.IsBool()) {
        return Vector4(node.AsBool() ? 1.0f : 0.0f);
    }
    if (node.IsNumber()) {
        return Vector4(node.AsFloat());
    }
    const std::vector<DataNode> numbers = node.Items();
    if (numbers.size() < 2 || numbers.size() > 4) {
        node.Fail("expected two to four numbers");
    }
    Vector4 value{0, 0, 0, 1}; // a colour without alpha is opaque
    for (int i = 0; i < std::ssize(numbers); ++i) {
        value[i] = numbers[i].AsFloat();
    }
    return value;
}

void ReadKey(const DataNode& node, AnimationTrack& track) {
    const std::vector<DataNode> pair = node.Items();
    if (pair.size() != 2) {
        node.Fail("a key is [seconds, value]");
    }
    const float time = ReadSeconds(pair[0]);
    // Equal times are allowed and make a jump: from that time on, the later key counts.
    if (!track.times.empty() && time < track.times.back()) {
        node.Fail("keys must be in order of time");
    }
    track.times.push_back(time);
    track.values.push_back(ReadValue(pair[1]));
    // There is nothing between false and true to blend, so one bool key makes the whole track hold
    // each value until the next key.
    if (pair[1].IsBool()) {
        track.interpolation = AnimationTrack::Interpolation::Step;
    }
}

AnimationTrack ReadCurve(const DataNode& curve) {
    curve.AllowOnly({"path", "property", "keys", "smooth"});
    AnimationTrack track;
    if (const auto path = curve.Find("path")) {
        track.path = path->AsText();
    }
    ReadProperty(curve["property"], track);
    for (const DataNode& key : curve["keys"].Items()) {
        ReadKey(key, track);
    }
    // AddTracks and Sample read the first or last time without checking, so a track without keys
    // must not get past here.
    if (track.times.empty()) {
        curve.Fail("a curve needs a key");
    }
    // The slopes stay zero, one entry per key, so the value eases out of each key and into the
    // next. From 0 to 10 it has reached about 1.56 after a quarter of the way and 5 at the half.
    if (const auto smooth = curve.Find("smooth"); smooth && smooth->AsBool()) {
        track.interpolation = AnimationTrack::Interpolation::Cubic;
        track.slopes.resize(track.times.size());
    }
    return track;
}

Message ReadArgument(const DataNode& node) {
    return node.IsText() ? Message(node.AsText()) : Message(node.AsFloat());
}

} // namespace

AnimationClip::AnimationClip(AnimationTracks tracks) {
    AddTracks(std::move(tracks));
}

std::shared_ptr<AnimationClip> AnimationClip::Import(ImportContext& context) {
    const DataNode file = context.Data();
    file.AllowOnly({"source", "curves", "length", "loop", "events"});

    auto clip = std::make_shared<AnimationClip>();
    // Copies everything the source has, its events, length and loop flag included. The tracks are
    // copied as a pointer only, and the name is set afterwards because the copy covers the Asset
    // part too.
    if (const auto source = file.Find("source")) {
        *clip = *context.Require<AnimationClip>(*source);
    }
    clip->SetName(context.Name());
    if (const auto curves = file.Find("curves")) {
        AnimationTracks tracks;
        std::ranges::transform(curves->Items(), std::back_inserter(tracks), ReadCurve);
        clip->AddTracks(std::move(tracks));
    }
    clip->ReadPlayback(file);
    return clip;
}

void AnimationClip::ReadPlayback(const DataNode& record) {
    if (const auto loop = record.Find("loop")) {
        _looping = loop->AsBool();
    }
    // Replaces the length even when keys lie beyond it: with a last key at 3 seconds and a
    // "length" of 2, the clip ends at 2.
    if (const auto length = record.Find("length")) {
        _length = ReadSeconds(*length);
    }
    if (const auto events = record.Find("events")) {
        ReadEvents(*events);
    }
}

// The constructor passes through here even with an empty list, so a new clip's track pointer is
// never null.
void AnimationClip::AddTracks(AnimationTracks tracks) {
    for (const AnimationTrack& track : tracks) {
        _length = std::max(_length, track.times.back());
    }
    // Other clips may share the present list, so it is never appended to. A new list is built
    // instead, with the earlier tracks in front.
    if (_tracks) {
        tracks.insert(tracks.begin(), _tracks->begin(), _tracks->end());
    }
    _tracks = std::make_shared<const AnimationTracks>(std::move(tracks));
}

void AnimationClip::ReadEvents(const DataNode& list) {
    for (const DataNode& item : list.Items()) {
        item.AllowOnly({"call", "time", "argument"});
        ClipEvent& event = _events.emplace_back();
        event.method = item["call"].AsText();
        // Without a time the event keeps its infinite default, which sorts it last and must not
        // reach the length.
        if (const auto time = item.Find("time")) {
            event.time = ReadSeconds(*time);
            _length = std::max(_length, event.time);
        }
        if (const auto argument = item.Find("argument")) {
            event.argument = ReadArgument(*argument);
        }
    }
    // Events copied from a source are sorted along with the new ones. Among equal times the sort
    // keeps the order of reading, the source's first.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
}

} // namespace Vesk
