#include "platform/video/MovieDecoder.h"

#include "platform/base/Error.h"

#include <dlfcn.h>

namespace Vesk {
namespace {

// The module lies beside the program, and is never unloaded.
decltype(&VeskOpenMovie) LoadEntry() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path file = program.parent_path() / "libvesk_movie_decoder.so";
    void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "VeskOpenMovie") : nullptr;
    if (!entry) {
        throw Error("the movie decoder cannot be loaded: {}", dlerror());
    }
    return reinterpret_cast<decltype(&VeskOpenMovie)>(entry);
}

} // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& file) {
    static const auto entry = LoadEntry();
    return std::unique_ptr<MovieDecoder>(entry(file.c_str()));
}

} // namespace Vesk
