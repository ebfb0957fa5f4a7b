/*
 * Keeps decoded 16-bit samples and makes the output's buffer from them when it is first asked for,
 * and again whenever the last one is no longer usable.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/Voice.h"
#include "platform/base/Error.h"

namespace Vesk {
namespace {

constexpr int kMaxSampleRate = 384000;

} // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    // These two checks also keep Length from dividing by 0.
    if (channels != 1 && channels != 2) {
        throw Error("a sound has one or two channels, not {}", channels);
    }
    if (sampleRate < 1 || sampleRate > kMaxSampleRate) {
        throw Error("{} is no usable sample rate", sampleRate);
    }
    _held.Make(_samples.size() * sizeof(std::int16_t));
}

float AudioClip::Length() const {
    // A frame holds one sample for each channel: 88200 stereo samples are 44100 frames, 1 second
    // at 44100 Hz.
    const std::size_t frames = _samples.size() / _channels;
    return static_cast<float>(frames) / _sampleRate;
}

const std::shared_ptr<const SoundBuffer>& AudioClip::Buffer() {
    if (!_buffer || !_buffer->IsUsable()) {
        _buffer = std::make_shared<SoundBuffer>(SoundData{_samples, _channels, _sampleRate});
    }
    return _buffer;
}

void AudioClip::Discard() {
    // The swap gives the memory back, which clear() need not do.
    std::vector<std::int16_t>().swap(_samples);
    _buffer.reset();
    _held.Set(0);
}

} // namespace Vesk
