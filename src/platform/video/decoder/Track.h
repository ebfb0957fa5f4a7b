#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <deque>
#include <memory>

namespace Vesk {

// Owns an object of the library, which frees each through a pointer to its pointer.
template <auto Free>
struct AvFree {
    template <typename T>
    void operator()(T* object) const {
        Free(&object);
    }
};

template <typename T, auto Free>
using AvPointer = std::unique_ptr<T, AvFree<Free>>;

using AvFrame = AvPointer<AVFrame, av_frame_free>;
using AvPacket = AvPointer<AVPacket, av_packet_free>;

// Throws the library's reason when the result is an error.
void CheckAv(int result);

// One stream of a movie: packets in, frames out.
class Track {
public:
    explicit Track(const AVStream& stream);

    const AVStream& Stream() const { return _stream; }
    std::size_t WaitingPackets() const { return _packets.size(); }

    // A null packet marks the end.
    void Add(AvPacket packet) { _packets.push_back(std::move(packet)); }

    // None when more packets are needed, or after the last frame.
    AvFrame NextFrame();
    bool IsDrained() const { return _isDrained; }

private:
    const AVStream& _stream;
    AvPointer<AVCodecContext, avcodec_free_context> _codec;
    std::deque<AvPacket> _packets;
    bool _isDrained = false;
};

} // namespace Vesk
