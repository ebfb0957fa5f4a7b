/*
 * Opens movies through a function looked up by name in a separate library.
 */
#include "platform/video/MovieDecoder.h"

#include "platform/base/Modules.h"

namespace Vesk {

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& file) {
    // Static, so the lookup succeeds once and later calls reuse it.
    static auto* const open =
        Modules::Find<decltype(VeskOpenMovie)>("libvesk_movie_decoder.so", "VeskOpenMovie");
    return std::unique_ptr<MovieDecoder>(open(file.c_str()));
}

} // namespace Vesk
