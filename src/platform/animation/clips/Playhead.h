#pragma once

#include "platform/base/EnumNames.h"

#include <memory>

namespace Vesk {

class AnimationClip;
class PassedEvents;

enum class WrapMode { Default, Once, Loop, PingPong };

VESK_ENUM_NAMES(WrapMode, Default, Once, Loop, PingPong)

// A place in a clip, counted in lengths of the clip so that it survives a swap of clips.
class Playhead {
public:
    explicit Playhead(float phase = 0);

    // Moves on, or back for negative seconds, and adds the events passed to the list, if any.
    // Without a clip, it moves through one second of nothing.
    void Advance(const std::shared_ptr<AnimationClip>& clip, float seconds, WrapMode wrap,
                 PassedEvents* events);

    // From 0 to 1.
    float Phase() const;
    // The starting phase plus the lengths travelled since, in either direction.
    float Progress() const { return static_cast<float>(_progress); }
    // Whether a clip that plays once has run into an end.
    bool IsFinished() const { return _finished; }

private:
    bool Passes(double mark, double from, double to) const;

    double _position; // not wrapped
    double _progress;
    WrapMode _wrap = WrapMode::Once;
    bool _fresh = true; // an event exactly at the start is still due
    bool _finished = false;
};

} // namespace Vesk
