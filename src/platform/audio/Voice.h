#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/math/Vector.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>

namespace Vesk {

// Mono or interleaved stereo samples.
struct SoundData {
    std::span<const std::int16_t> samples;
    int channels;
    int sampleRate;
};

// Samples handed to the output.
class SoundBuffer {
public:
    explicit SoundBuffer(const SoundData& data);
    SoundBuffer(SoundBuffer&&) = delete;
    ~SoundBuffer();

    bool IsUsable() const { return _id != 0 && AudioDevice::IsCurrent(_session); }

private:
    friend class Voice;

    AudioDevice::Session _session;
    unsigned _id = 0;
};

// One sound in the mix, for as long as this lives. With no output, or no voice to spare, it does
// nothing.
class Voice {
public:
    Voice();
    Voice(Voice&&) = delete;
    ~Voice();

    // How many hold a source of the output.
    static int LiveCount() { return _liveCount; }

    // Adds to what will be played, and lets go of what a stream has played already.
    void Queue(std::shared_ptr<const SoundBuffer> buffer);

    // Starts, resumes, or carries on after the queue ran dry.
    void Play();
    void Pause();
    bool IsPlaying() const;

    void SetGain(float gain);
    void SetLooping(bool looping);
    // Where the sound comes from in the listener's space. Zero leaves its channels as they are.
    void SetDirection(Vector3 direction);

private:
    bool IsUsable() const { return _id != 0 && AudioDevice::IsCurrent(_session); }
    int Query(int property) const;

    inline static int _liveCount = 0;

    AudioDevice::Session _session;
    unsigned _id = 0;
    std::deque<std::shared_ptr<const SoundBuffer>> _queue;
};

} // namespace Vesk
