/*
 * Runs a single clip. Play puts the playhead at its beginning, and both OnAnimate and Finish go
 * through Advance, which moves the playhead, writes the pose and then sends the events that were
 * passed.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(ClipPlayer, Component);

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clip", &ClipPlayer::_clip);
    fields.Add("playAutomatically", &ClipPlayer::_playAutomatically);
    fields.Add("speed", &ClipPlayer::_speed);
    fields.Add("wrap", &ClipPlayer::_wrap);
    fields.Method("Play", &ClipPlayer::Play);
    fields.Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
    Stop();
    _clip = std::move(clip);
    // The blender was bound for the old clip, so the new one needs a fresh start.
    _blender.Unbind();
}

void ClipPlayer::Play() {
    if (_clip && !_playing) {
        _playing = true;
        _playhead = Playhead();
    }
}

void ClipPlayer::OnEnable() {
    if (_playAutomatically) {
        Play();
    }
}

void ClipPlayer::OnAnimate() {
    if (_playing) {
        Advance(Clock::Delta() * _speed, _wrap);
    }
}

void ClipPlayer::Finish() {
    if (_playing) {
        // A step of the clip's full length reaches the end from any point, and Once keeps a
        // looping clip from wrapping round.
        Advance(_clip->Length() * Math::Sign(_speed), WrapMode::Once);
    }
}

void ClipPlayer::Advance(float seconds, WrapMode wrap) {
    _playhead.Advance(_clip, seconds, wrap, &_events);
    // Settled before the events go out, so a receiver that calls Play at the end of the clip
    // really restarts it.
    _playing = !_playhead.IsFinished();
    _blender.Add(Owner(), *_clip, _playhead.Phase(), 1);
    _blender.EndLayer(1);
    _blender.Write();
    _events.Send(*this);
}

} // namespace Vesk
