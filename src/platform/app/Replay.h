#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>

namespace Vesk {

// Input and host messages by frame number, from a file that docs/program.md describes.
class Replay {
public:
    // Throws for a damaged file, naming the place.
    explicit Replay(const std::filesystem::path& file);

    void PlayUpTo(std::int64_t frame);

private:
    std::multimap<std::int64_t, std::function<void()>> _pending;
};

} // namespace Vesk
