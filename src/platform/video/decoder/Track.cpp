/*
 * Feeds one stream's queued packets to its FFmpeg decoder and returns the frames one at a time;
 * CheckAv turns failing library calls into exceptions.
 */
#include "platform/video/decoder/Track.h"

#include "platform/base/Error.h"

namespace Vesk {
namespace {

// It limits the area, not each side, so 8192x2048 still fits.
constexpr std::int64_t kMaxPixels = 4096 * 4096;

} // namespace

void CheckAv(int result) {
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        throw Error("{}", av_make_error_string(reason, sizeof reason, result));
    }
}

Track::Track(const AVStream& stream) : _stream(stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        throw Error("there is no decoder for {}", avcodec_get_name(stream.codecpar->codec_id));
    }
    _codec.reset(avcodec_alloc_context3(codec));
    CheckAv(avcodec_parameters_to_context(_codec.get(), stream.codecpar));
    _codec->pkt_timebase = stream.time_base;
    _codec->max_pixels = kMaxPixels;
    _codec->thread_count = 0; // as many as there are cores
    CheckAv(avcodec_open2(_codec.get(), codec, nullptr));
}

AvFrame Track::NextFrame() {
    AvFrame frame(av_frame_alloc());
    int result = avcodec_receive_frame(_codec.get(), frame.get());
    // Packets go in only when the decoder asks for more, so it has room for them. The null packet
    // at the end sends a null pointer, which starts draining; AVERROR_EOF follows after the last
    // frame.
    while (result == AVERROR(EAGAIN) && !_packets.empty()) {
        CheckAv(avcodec_send_packet(_codec.get(), _packets.front().get()));
        _packets.pop_front();
        result = avcodec_receive_frame(_codec.get(), frame.get());
    }
    _isDrained = result == AVERROR_EOF;
    if (_isDrained || result == AVERROR(EAGAIN)) {
        return nullptr;
    }
    CheckAv(result);
    return frame;
}

} // namespace Vesk
