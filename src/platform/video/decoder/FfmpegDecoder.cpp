/*
 * Decodes a movie file with FFmpeg at the pace of the caller's clock. AdvanceTo first reads
 * packets a short way ahead, decoding sound at once but leaving picture packets queued, then
 * decodes pictures until the next one lies in the future. CopyPicture converts the picture that is
 * due, and TakeSound hands over the samples gathered so far.
 */
#include "platform/video/decoder/FfmpegDecoder.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Vesk {
namespace {

// Containers only: a playlist could name any other file or address.
constexpr const char* kFormats = "mov,matroska,ogg,avi,mpeg,mpegts,flv";

// Files interleave their streams loosely, and decoders hold some frames back.
constexpr double kReadAheadSeconds = 2;
constexpr std::size_t kMaxWaitingPackets = 512;
constexpr double kFallbackFrameRate = 25;
constexpr int kBytesPerPixel = 4;

} // namespace

// The log level holds for the whole process. The caller owns the returned decoder.
MovieDecoder* VeskOpenMovie(const char* file) {
    av_log_set_level(AV_LOG_QUIET);
    return new FfmpegDecoder(file);
}

FfmpegDecoder::FfmpegDecoder(const char* file) {
    OpenContainer(file);
    const int pictures = av_find_best_stream(_container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, {}, 0);
    if (pictures < 0) {
        throw Error("it has no pictures");
    }
    _pictures.emplace(*_container->streams[pictures]);
    _width = _pictures->Stream().codecpar->width;
    _height = _pictures->Stream().codecpar->height;
    if (_width < 1 || _height < 1) {
        throw Error("its pictures have no size");
    }

    const int sound = av_find_best_stream(_container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, {}, 0);
    if (sound >= 0) {
        _sound.emplace(*_container->streams[sound]);
    }
}

void FfmpegDecoder::OpenContainer(const char* file) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    AVFormatContext* container = nullptr;
    const int result = avformat_open_input(&container, file, nullptr, &options);
    // Freed before the check, which may throw. The container gets its owner only after the check,
    // since avformat_open_input itself frees the context when it fails.
    av_dict_free(&options);
    CheckAv(result);
    _container.reset(container);
    CheckAv(avformat_find_stream_info(container, nullptr));
}

float FfmpegDecoder::Aspect() const {
    AVStream* stream = _container->streams[_pictures->Stream().index];
    // Pixels need not be square: 720x576 with 16:15 pixels has an aspect of 4:3. An unknown ratio
    // counts as 1.
    const AVRational pixel = av_guess_sample_aspect_ratio(_container.get(), stream, nullptr);
    return static_cast<float>((pixel.num > 0 ? av_q2d(pixel) : 1) * _width / _height);
}

bool FfmpegDecoder::AdvanceTo(double time) {
    _time = time;
    ReadAhead();
    bool isNew = false;
    // One picture is held ahead until its time comes. With pictures at 0, 0.04, 0.08 and 0.12, a
    // jump from 0 to 0.1 drops the second, makes the third due and holds the fourth.
    while ((_nextPicture || DecodeNextPicture()) && _nextPictureStart <= time) {
        _duePicture = std::move(_nextPicture);
        isNew = true;
    }
    return isNew;
}

bool FfmpegDecoder::HasEnded() const {
    // The track is drained only once the last picture has become due; the times then let that
    // picture last and longer sound finish.
    return _pictures->IsDrained() && _time >= std::max(_picturesEnd, _soundEnd);
}

// From the start of the pictures.
std::optional<double> FfmpegDecoder::Seconds(std::int64_t timestamp) const {
    if (timestamp == AV_NOPTS_VALUE) {
        return std::nullopt;
    }
    const AVStream& stream = _pictures->Stream();
    const double start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // With a start of 9000 and a time base of 1/90000, timestamp 99000 is second 1.
    return (timestamp - start) * av_q2d(stream.time_base);
}

void FfmpegDecoder::ReadAhead() {
    // Stops when either stream is far enough ahead: at time 3, once one has reached 5. The packet
    // limit bounds the queue when timestamps do not rise.
    while (!_isFileRead && _pictures->WaitingPackets() < kMaxWaitingPackets &&
           std::max(_picturesReadUntil, _soundEnd) < _time + kReadAheadSeconds) {
        ReadPacket();
        DecodeSound();
    }
}

void FfmpegDecoder::ReadPacket() {
    AvPacket packet(av_packet_alloc());
    const int result = av_read_frame(_container.get(), packet.get());
    if (result == AVERROR_EOF) {
        _isFileRead = true;
        _pictures->Add(nullptr);
        if (_sound) {
            _sound->Add(nullptr);
        }
        return;
    }
    CheckAv(result);

    if (packet->stream_index == _pictures->Stream().index) {
        // Decoding times follow file order, whereas display times jump about where pictures are
        // reordered. A packet without one leaves the mark alone.
        _picturesReadUntil = Seconds(packet->dts).value_or(_picturesReadUntil);
        _pictures->Add(std::move(packet));
    } else if (_sound && packet->stream_index == _sound->Stream().index) {
        _sound->Add(std::move(packet));
    }
}

bool FfmpegDecoder::DecodeNextPicture() {
    _nextPicture = _pictures->NextFrame();
    if (!_nextPicture) {
        return false;
    }
    const AVRational rate = _pictures->Stream().avg_frame_rate;
    // A picture without a timestamp follows the previous one directly: at 25 per second, after one
    // starting at 0.96 it starts at 1.
    _nextPictureStart = Seconds(_nextPicture->best_effort_timestamp).value_or(_picturesEnd);
    _picturesEnd = _nextPictureStart + 1 / (rate.num > 0 ? av_q2d(rate) : kFallbackFrameRate);
    return true;
}

// Needs a due picture, so an AdvanceTo must have returned true before.
void FfmpegDecoder::CopyPicture(std::span<std::uint8_t> pixels) {
    const AVFrame& picture = *_duePicture;
    // sws_getCachedContext reuses or frees the context it is given, so ownership is released to it
    // first.
    _scaler.reset(sws_getCachedContext(_scaler.release(), picture.width, picture.height,
                                       static_cast<AVPixelFormat>(picture.format), _width, _height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) {
        throw Error("its pixel format is not supported");
    }
    if (picture.colorspace == AVCOL_SPC_BT709) {
        constexpr int kUnchanged = 1 << 16;
        const int* table = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(_scaler.get(), table, picture.color_range == AVCOL_RANGE_JPEG,
                                 table, true, 0, kUnchanged, kUnchanged);
    }

    // The scaler may write past the end of a row, so it gets a padded frame of its own.
    if (!_converted) {
        _converted.reset(av_frame_alloc());
    }
    CheckAv(sws_scale_frame(_scaler.get(), _converted.get(), &picture));
    const std::size_t rowSize = std::size_t{kBytesPerPixel} * _width;
    for (int row = 0; row < _height; ++row) {
        // Rows are stored bottom up: of 3 rows, row 0 goes to offset 2 * rowSize. Source rows lie
        // linesize apart, which may exceed rowSize.
        std::memcpy(pixels.subspan((_height - 1 - row) * rowSize, rowSize).data(),
                    _converted->data[0] + row * _converted->linesize[0], rowSize);
    }
}

void FfmpegDecoder::DecodeSound() {
    while (const AvFrame frame = _sound ? _sound->NextFrame() : nullptr) {
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        AppendSound(*frame);
    }
}

void FfmpegDecoder::AppendSound(const AVFrame& frame) {
    const AvFrame output(av_frame_alloc());
    output->format = AV_SAMPLE_FMT_S16;
    output->sample_rate = kSampleRate;
    av_channel_layout_default(&output->ch_layout, kChannels);
    // The first call sets the resampler up from the two frames.
    CheckAv(swr_convert_frame(_resampler.get(), output.get(), &frame));

    const auto* samples = reinterpret_cast<const std::int16_t*>(output->data[0]);
    // nb_samples counts per channel, hence the factor here and its absence in the duration.
    _samples.insert(_samples.end(), samples, samples + output->nb_samples * kChannels);
    _soundEnd += static_cast<double>(output->nb_samples) / kSampleRate;
}

std::vector<std::int16_t> FfmpegDecoder::TakeSound() {
    return std::exchange(_samples, {});
}

} // namespace Vesk
