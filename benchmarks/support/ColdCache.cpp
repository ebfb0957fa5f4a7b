#include "support/ColdCache.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <unistd.h>

namespace Vesk::Benchmarks {
namespace {

// At least this much, for a system that reports less or nothing.
constexpr long kLeastCacheBytes = 32L << 20;
constexpr std::size_t kLineBytes = 64;

std::size_t LastLevelCacheBytes() {
    const long bytes = sysconf(_SC_LEVEL3_CACHE_SIZE);
    return static_cast<std::size_t>(std::max(bytes, kLeastCacheBytes));
}

} // namespace

ColdCache::ColdCache() : _sweep(LastLevelCacheBytes()) {}

void ColdCache::Evict() {
    for (std::size_t at = 0; at < _sweep.size(); at += kLineBytes) {
        _sweep[at] = static_cast<std::byte>(static_cast<unsigned char>(_sweep[at]) + 1);
    }
    benchmark::ClobberMemory();
    benchmark::DoNotOptimize(_sweep.data());
}

} // namespace Vesk::Benchmarks
