#pragma once

#include <cstddef>
#include <vector>

namespace Vesk::Benchmarks {

// Memory as large as the last level of the processor's cache, written through so that whatever the
// cache held before is gone: a frame that follows finds its data in main memory, as a game's frame
// does after drawing and everything else in it have passed through the cache.
class ColdCache {
public:
    ColdCache();

    void Evict();

private:
    std::vector<std::byte> _sweep;
};

} // namespace Vesk::Benchmarks
