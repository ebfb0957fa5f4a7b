/*
 * Keeps a source's state and position by the clock and makes a Voice follow them. Play and
 * PlayDelayed only set the state; OnAfterFrame then moves the position on, and SoundWhenDue makes
 * or resumes the voice once any delay is over. UpdateVoice hands the voice its gain, direction and
 * looping, each frame and after each setter that affects them. Pause keeps the voice and Stop
 * drops it, while a clip that reaches its end leaves the voice to finish.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Voice.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {

VESK_COMPONENT(AudioSource, Component);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Add("volume", &AudioSource::_volume);
    fields.Add("spatialBlend", &AudioSource::_spatialBlend);
    fields.Add("minDistance", &AudioSource::_minDistance);
    fields.Add("maxDistance", &AudioSource::_maxDistance);
    fields.Add("loop", &AudioSource::_loop);
    fields.Add("mute", &AudioSource::_mute);
    fields.Add("playOnCreate", &AudioSource::_playOnCreate);
}

void AudioSource::HoldAll() {
    for (const AudioSource* source : SceneGraph::FindAll<AudioSource>()) {
        if (source->_voice) {
            // The state is left alone, so SoundWhenDue starts the voice of a playing source again
            // at its next frame.
            source->_voice->Pause();
        }
    }
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != _clip) {
        // Stopping first means that the state is not Playing when the clip becomes null, which
        // OnAfterFrame relies on.
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetLooping(bool loop) {
    _loop = loop;
    UpdateVoice();
}

void AudioSource::SetMuted(bool mute) {
    _mute = mute;
    UpdateVoice();
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = Math::Clamp01(blend);
    UpdateVoice();
}

void AudioSource::Play() {
    if (_state != State::Paused) {
        PlayDelayed(0);
        return;
    }
    // The position is kept, so a pause during a delay resumes with the rest of the delay.
    _state = State::Playing;
    _startFrame = Clock::Frame();
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (_clip && IsRunning()) {
        _state = State::Playing;
        // A delay of 0.5 starts at -0.5 and the sound is due at 0; a negative delay counts as
        // none.
        _position = seconds > 0 ? -seconds : 0;
        _startFrame = Clock::Frame();
    }
}

void AudioSource::Pause() {
    if (_state != State::Playing) {
        return;
    }
    _state = State::Paused;
    if (_voice) {
        _voice->Pause();
    }
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice.reset();
}

void AudioSource::OnEnable() {
    if (_playOnCreate) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnAfterFrame() {
    // Left over from a clip that reached its end, and now played out.
    if (_state == State::Stopped && _voice && !_voice->IsPlaying()) {
        _voice.reset();
    }
    if (_state != State::Playing) {
        return;
    }
    // A discarded clip has no length.
    const float length = _clip->Length();
    // This also keeps the fmod below from dividing by 0.
    if (length == 0) {
        Stop();
        return;
    }

    // The frame that starts or resumes the sound adds no time, so the position does not run ahead
    // of the voice.
    if (Clock::Frame() != _startFrame) {
        _position += Clock::UnscaledDelta();
    }
    SoundWhenDue();
    if (_position >= length) {
        // The output lags a little, so the voice is left to play out.
        _state = _loop ? State::Playing : State::Stopped;
        // A looping clip of 2 seconds at 2.03 goes on from 0.03; the voice loops by itself.
        _position = std::fmod(_position, length);
    }
}

// Waiting for this phase lets callers play first and set the volume or place afterwards.
void AudioSource::SoundWhenDue() {
    if (_position < 0) {
        return;
    }
    if (!_voice) {
        // A delay rarely ends exactly on a frame: from -0.005, a step of 0.016 gives 0.011, but
        // the voice begins at the clip's start.
        _position = 0;
        _voice = std::make_unique<Voice>();
        _voice->Queue(_clip->Buffer());
    }
    UpdateVoice();
    _voice->Play();
}

void AudioSource::UpdateVoice() {
    if (!_voice) {
        return;
    }
    float gain = _mute ? 0 : Math::Clamp01(_volume);
    Vector3 direction = Math::kZero;
    if (const AudioListener* listener = AudioListener::Current(); listener && _spatialBlend > 0) {
        const SceneObject& ears = listener->Owner();
        const Vector3 offset = ears.DirectionToLocal(Owner().Position() - ears.Position());
        // At a blend of 0.5, a loudness of 0.2 scales the gain by 0.6.
        gain *= Math::Lerp(1.0f, LoudnessAt(Math::Length(offset)), _spatialBlend);
        // Otherwise the direction stays zero, which SetDirection takes as no place at all.
        if (Math::IsFinite(offset)) {
            direction = Math::Lerp(Math::kForward, Math::Normalized(offset), _spatialBlend);
        }
    }
    _voice->SetGain(gain);
    _voice->SetDirection(direction);
    // A stopped source's voice is playing out its end, and looping would keep it from ever
    // finishing.
    _voice->SetLooping(_loop && _state != State::Stopped);
}

// Full within the least distance, then falling as 1 / distance until the greatest.
float AudioSource::LoudnessAt(float distance) const {
    // With distances of 1 and 500, this gives 1 at 0.5, 0.25 at 4, and 0.002 at 500 and beyond.
    return Math::Clamp01(_minDistance / Math::Clamp(distance, _minDistance, _maxDistance));
}

} // namespace Vesk
