#pragma once

#include "platform/base/Asset.h"
#include "platform/base/ScriptMemory.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class SoundBuffer;

// A decoded sound, from a WAV or Ogg file.
class AudioClip final : public Asset {
public:
    // Mono or interleaved stereo. Throws for any other layout.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    // In seconds.
    float Length() const;

    // The samples on the present output.
    const std::shared_ptr<const SoundBuffer>& Buffer();

    void Discard() override;

private:
    std::vector<std::int16_t> _samples;
    // The samples count against the scripts' budget; the output's copy is the sound library's.
    HeldBytes _held;
    int _channels;
    int _sampleRate;
    std::shared_ptr<const SoundBuffer> _buffer;
};

} // namespace Vesk
