/*
 * Turns the bytes of a .wav or .ogg asset into an AudioClip. ImportClip wraps them in a
 * MemoryFile, whose static functions libsndfile calls to read, seek and tell, and ReadSamples
 * decodes block by block until the data ends. A sound that is damaged, empty or too long throws an
 * Error, and so does a channel count or sample rate that AudioClip's constructor refuses.
 */
#include "platform/assets/Importer.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Error.h"
#include "platform/base/ScriptMemory.h"
#include "platform/math/Scalar.h"

#include <sndfile.h>

#include <cstdio>

namespace Vesk {
namespace {

// About 25 minutes of stereo.
constexpr std::size_t kMaxSamples = std::size_t{1} << 27;
constexpr std::size_t kFramesPerRead = 4096;
// The decoder's floats have 1.0 as full scale, so 0.5 becomes 16384. 1.0 becomes 32768, one more
// than a std::int16_t holds, hence the Saturate where this is used.
constexpr float kFullScale = 32768;

// Lets the decoder read from memory.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int origin, void* self) {
        const sf_count_t from = origin == SEEK_CUR   ? Tell(self)
                                : origin == SEEK_END ? Length(self)
                                                     : 0;
        // The position stays between 0 and the length, since Read's copy would throw for one past
        // the end. In 100 bytes, at 90, a step of 50 ends at 100 and one of -200 ends at 0.
        return Of(self).position = from + std::clamp(offset, -from, Length(self) - from);
    }

    static sf_count_t Read(void* destination, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // Copies no more than what is left, and gives 0 at the end.
        const auto copied = file.bytes.copy(static_cast<char*>(destination), count, file.position);
        file.position += copied;
        return copied;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

// Reads as far as the data goes: the length that a header claims is not to be trusted. Within a
// script's call the budget judges the claim before any sample is decoded, and what lies past it
// before each block is decoded.
std::vector<std::int16_t> ReadSamples(SNDFILE* sound, const SF_INFO& format) {
    const int channels = format.channels;
    const auto frames =
        static_cast<std::size_t>(std::clamp<sf_count_t>(format.frames, 0, kMaxSamples));
    // Counted in samples, not frames: 10000 stereo frames are 20000. A negative claim becomes 0
    // and a huge one kMaxSamples.
    const std::size_t claimed =
        std::min(frames * static_cast<std::size_t>(std::max(channels, 0)), kMaxSamples);
    ScriptMemory::Check(claimed * sizeof(std::int16_t));
    std::vector<std::int16_t> samples;
    std::vector<float> block(kFramesPerRead * channels);
    while (true) {
        const std::size_t next = samples.size() + kFramesPerRead * channels;
        // With 20000 samples claimed in stereo, blocks end at 8192, 16384 and 24576, so the third
        // is the first to be checked here.
        if (next > claimed) {
            ScriptMemory::Check(next * sizeof(std::int16_t));
        }
        const sf_count_t frames = sf_readf_float(sound, block.data(), kFramesPerRead);
        if (frames == 0) {
            break;
        }
        if (frames < 0 || sf_error(sound) != SF_ERR_NO_ERROR) {
            throw Error("the sound is damaged: {}", sf_strerror(sound));
        }
        // The last block may be only partly filled; the rest of it is left from the block before.
        for (const float sample : std::span(block).first(frames * channels)) {
            samples.push_back(Math::Saturate<std::int16_t>(sample * kFullScale));
        }
        if (samples.size() > kMaxSamples) {
            throw Error("the sound is too long");
        }
    }
    if (samples.empty()) {
        throw Error("the sound holds no samples");
    }
    return samples;
}

std::shared_ptr<AudioClip> ImportClip(ImportContext& context) {
    // Declared before the decoder and so destroyed after it, since the decoder keeps a pointer to
    // it.
    MemoryFile file{context.Bytes()};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr,
                         MemoryFile::Tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
        sf_open_virtual(&access, SFM_READ, &format, &file), sf_close);
    if (!sound) {
        // With no handle to ask, a null one gives the reason why the last open failed.
        throw Error("not a readable sound: {}", sf_strerror(nullptr));
    }
    return std::make_shared<AudioClip>(ReadSamples(sound.get(), format), format.channels,
                                       format.samplerate);
}

const Importer<AudioClip> kWavImporter(".wav", ImportClip);
const Importer<AudioClip> kOggImporter(".ogg", ImportClip);

} // namespace
} // namespace Vesk
