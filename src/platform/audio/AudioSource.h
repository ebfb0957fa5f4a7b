#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Vesk {

class AudioClip;
class Voice;

// Plays a clip at its object's place. It keeps time by the unscaled clock, not by the output, so it
// behaves the same with no sound device.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // Keeps every source quiet while the game is held. Each goes on with the game's next frame.
    static void HoldAll();

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute);
    // From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // From 0, heard alike everywhere, to 1, placed in the world.
    void SetSpatialBlend(float blend);
    void SetPlayOnCreate(bool play) { _playOnCreate = play; }

    // Resumes after Pause, else starts from the beginning. Needs a clip and a running source.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();
    // Also while it waits out a delay.
    bool IsPlaying() const { return _state == State::Playing; }

    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void SoundWhenDue();
    void UpdateVoice();
    float LoudnessAt(float distance) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _loop = false;
    bool _mute = false;
    bool _playOnCreate = false;

    State _state = State::Stopped;
    double _position = 0; // seconds into the clip; negative during a delay
    std::int64_t _startFrame = 0;
    std::unique_ptr<Voice> _voice;
};

} // namespace Vesk
