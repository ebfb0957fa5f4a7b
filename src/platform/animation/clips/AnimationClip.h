#pragma once

#include "platform/animation/clips/AnimationTrack.h"
#include "platform/base/Asset.h"
#include "platform/scene/Message.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk {

class DataNode;
class ImportContext;

// A method that is called by name when playback passes a time.
struct ClipEvent {
    float time = Math::kInfinity; // any time beyond the clip stands for its end
    std::string method;
    Message argument;
};

// A movement: tracks that play together, and the events along the way.
class AnimationClip : public Asset {
public:
    explicit AnimationClip(AnimationTracks tracks = {});

    // Reads a clip file.
    static std::shared_ptr<AnimationClip> Import(ImportContext& context);
    // Takes "length", "loop" and "events" from a record, where it has them.
    void ReadPlayback(const DataNode& record);

    // Clips made from one source share their tracks.
    const std::shared_ptr<const AnimationTracks>& Tracks() const { return _tracks; }

    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }

    // In order of time.
    const std::vector<ClipEvent>& Events() const { return _events; }

private:
    void AddTracks(AnimationTracks tracks);
    void ReadEvents(const DataNode& list);

    std::shared_ptr<const AnimationTracks> _tracks;
    std::vector<ClipEvent> _events;
    float _length = 0;
    bool _looping = false;
};

} // namespace Vesk
