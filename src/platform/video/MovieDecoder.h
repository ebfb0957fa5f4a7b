#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Vesk {

// Reads a movie file from start to end. Everything here throws on a damaged one.
class MovieDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Loads the module that implements this, the first time.
    static std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& file);

    virtual ~MovieDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Width over height as shown: pixels need not be square.
    virtual float Aspect() const = 0;

    // Moves on to that many seconds from the start, and tells whether a new picture is due.
    virtual bool AdvanceTo(double time) = 0;
    // The picture that is due, as RGBA with the bottom row first.
    virtual void CopyPicture(std::span<std::uint8_t> pixels) = 0;
    // The sound decoded since the last call, which runs a little ahead of the picture.
    virtual std::vector<std::int16_t> TakeSound() = 0;

    virtual bool HasEnded() const = 0;
};

// The module's one entry. The caller owns the result.
extern "C" MovieDecoder* VeskOpenMovie(const char* file);

} // namespace Vesk
