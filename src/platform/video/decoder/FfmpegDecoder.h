/*
 * Declares a movie decoder driven by time: AdvanceTo takes in file data, and CopyPicture and
 * TakeSound then collect the results. The library objects are held by owning pointers that free
 * them.
 */
#pragma once

#include "platform/video/MovieDecoder.h"
#include "platform/video/decoder/Track.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <optional>

namespace Vesk {

class FfmpegDecoder final : public MovieDecoder {
public:
    explicit FfmpegDecoder(const char* file);

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    float Aspect() const override;

    bool AdvanceTo(double time) override;
    void CopyPicture(std::span<std::uint8_t> pixels) override;
    std::vector<std::int16_t> TakeSound() override;
    bool HasEnded() const override;

private:
    void OpenContainer(const char* file);
    std::optional<double> Seconds(std::int64_t timestamp) const;
    void ReadAhead();
    void ReadPacket();
    void DecodeSound();
    void AppendSound(const AVFrame& frame);
    bool DecodeNextPicture();

    // Declared before the tracks, which refer to its streams, so that it is destroyed after them.
    AvPointer<AVFormatContext, avformat_close_input> _container;
    double _time = 0;
    bool _isFileRead = false;

    std::optional<Track> _pictures;
    int _width = 0;
    int _height = 0;
    // How far packets are queued, which may run ahead of what is decoded.
    double _picturesReadUntil = 0;
    AvFrame _duePicture;
    // Decoded but not yet due; null when it has to be decoded first.
    AvFrame _nextPicture;
    double _nextPictureStart = 0;
    double _picturesEnd = 0; // of those decoded so far
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> _scaler{nullptr, sws_freeContext};
    AvFrame _converted;

    std::optional<Track> _sound;
    double _soundEnd = 0; // of what is decoded so far
    AvPointer<SwrContext, swr_free> _resampler{swr_alloc()};
    std::vector<std::int16_t> _samples;
};

} // namespace Vesk
