#include "platform/base/SlotPool.h"

#include "platform/base/LargePages.h"
#include "platform/base/OutOfMemory.h"
#include "platform/base/ScriptMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace Vesk {
namespace {

// A chunk is aligned to its size, so that a block finds its chunk by masking its address.
constexpr std::size_t kChunkSize = 64 * 1024;
// The chunk's own fields take the first cache line, so that blocks whose size is a multiple of an
// alignment of up to a cache line are aligned to it.
constexpr std::size_t kHeaderSize = SlotPool::kCacheLine;
// Block sizes are multiples of this.
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargestBlock = 2048;
constexpr std::size_t kSizeCount = kLargestBlock / kGrain;
constexpr std::size_t kChunksPerRegion = LargePages::kRegionSize / kChunkSize;
// A program with no more chunks than these keeps to the C library's memory; the chunks of a crowd
// beyond them come from regions of large pages.
constexpr std::size_t kChunksBeforeRegions = kChunksPerRegion;

thread_local std::size_t taken = 0;
std::size_t chunkCount = 0;

constexpr std::size_t RoundUp(std::size_t size, std::size_t multiple) {
    return (size + multiple - 1) / multiple * multiple;
}

struct FreeBlock {
    FreeBlock* next;
};

// The blocks of one size within one chunk.
struct Chunk {
    Chunk* previous; // in its list: of the chunks of its size that have room, or of the idle ones
    Chunk* next;
    FreeBlock* freed;
    std::byte* untouched; // the first block never handed out since the chunk was last empty
    std::uint32_t blockSize;
    std::uint32_t live;
    std::uint32_t idleSince; // the count of calls of ReleaseIdle when it last became empty
    bool inRegion;           // of large pages, rather than the C library's

    std::byte* First() { return reinterpret_cast<std::byte*>(this) + kHeaderSize; }
    std::byte* End() { return reinterpret_cast<std::byte*>(this) + kChunkSize; }
    bool IsFull() { return freed == nullptr && untouched + blockSize > End(); }

    void Empty() {
        freed = nullptr;
        untouched = First();
    }

    void* Take() {
        ++live;
        if (freed != nullptr) {
            return std::exchange(freed, freed->next);
        }
        return std::exchange(untouched, untouched + blockSize);
    }

    void Give(void* block) {
        --live;
        freed = new (block) FreeBlock{freed};
    }
};

static_assert(sizeof(Chunk) <= kHeaderSize);

// A list of chunks, linked both ways.
struct ChunkList {
    Chunk* head = nullptr;
    Chunk* tail = nullptr; // the one pushed longest ago

    void Push(Chunk& chunk) {
        chunk.previous = nullptr;
        chunk.next = head;
        (head != nullptr ? head->previous : tail) = &chunk;
        head = &chunk;
    }

    void Remove(Chunk& chunk) {
        (chunk.previous != nullptr ? chunk.previous->next : head) = chunk.next;
        (chunk.next != nullptr ? chunk.next->previous : tail) = chunk.previous;
    }
};

// For each block size, the chunks that are neither full nor empty.
constinit std::array<ChunkList, kSizeCount> roomy{};
// The empty chunks, of no size until they are taken again, the most recently emptied first.
constinit ChunkList idle{};
std::uint32_t releaseCalls = 0;

bool IsPooled(std::size_t size, std::size_t alignment) {
    return SlotPool::kPooled && alignment <= SlotPool::kCacheLine && size <= kLargestBlock;
}

std::size_t BlockSize(std::size_t size, std::size_t alignment) {
    return RoundUp(std::max<std::size_t>(size, 1), std::max(alignment, kGrain));
}

ChunkList& RoomyOfSize(std::size_t blockSize) {
    return roomy[blockSize / kGrain - 1];
}

// A region of large pages, and those of its chunks that no size holds.
struct Region {
    std::byte* base;
    std::vector<std::byte*> unused;
};

std::vector<Region> regions;

void* ChunkFromRegion() {
    const auto withRoom =
        std::ranges::find_if(regions, [](const Region& region) { return !region.unused.empty(); });
    if (withRoom != regions.end()) {
        std::byte* chunk = withRoom->unused.back();
        withRoom->unused.pop_back();
        return chunk;
    }
    auto* base = static_cast<std::byte*>(LargePages::MapRegion());
    if (base == nullptr) {
        return nullptr;
    }
    Region& region = regions.emplace_back(Region{base, {}});
    region.unused.reserve(kChunksPerRegion);
    // Handed out from the start of the region up.
    for (std::size_t i = kChunksPerRegion; i-- > 1;) {
        region.unused.push_back(base + i * kChunkSize);
    }
    return base;
}

// A region goes back to the system once none of its chunks is held.
void ReturnToRegion(Chunk& chunk) {
    const auto address = reinterpret_cast<std::uintptr_t>(&chunk);
    const auto region = std::ranges::find_if(regions, [address](const Region& each) {
        const auto base = reinterpret_cast<std::uintptr_t>(each.base);
        return address - base < LargePages::kRegionSize;
    });
    region->unused.push_back(reinterpret_cast<std::byte*>(&chunk));
    if (region->unused.size() == kChunksPerRegion) {
        LargePages::UnmapRegion(region->base);
        regions.erase(region);
    }
}

Chunk& NewChunk() {
    const bool crowded = chunkCount >= kChunksBeforeRegions;
    if (crowded) {
        LargePages::AdviseHeapGrowth();
    }
    void* memory = crowded ? ChunkFromRegion() : nullptr;
    const bool inRegion = memory != nullptr;
    if (!inRegion) {
        memory = std::aligned_alloc(kChunkSize, kChunkSize);
    }
    if (memory == nullptr) {
        OutOfMemory::End();
    }
    ++chunkCount;
    return *new (memory) Chunk{.inRegion = inRegion};
}

void ReleaseChunk(Chunk& chunk) {
    --chunkCount;
    if (chunk.inRegion) {
        ReturnToRegion(chunk);
    } else {
        std::free(&chunk);
    }
}

// An idle chunk if there is one, or a new one.
Chunk& EmptyChunk() {
    if (idle.head != nullptr) {
        Chunk& chunk = *idle.head;
        idle.Remove(chunk);
        return chunk;
    }
    return NewChunk();
}

Chunk& ChunkWithRoom(ChunkList& chunks, std::size_t blockSize) {
    if (chunks.head != nullptr) {
        return *chunks.head;
    }
    Chunk& chunk = EmptyChunk();
    chunk.blockSize = static_cast<std::uint32_t>(blockSize);
    chunk.Empty();
    chunks.Push(chunk);
    return chunk;
}

void* TakeAlone(std::size_t size, std::size_t alignment) {
    const std::size_t rounded = std::max(alignment, kGrain);
    void* block = std::aligned_alloc(rounded, RoundUp(std::max<std::size_t>(size, 1), rounded));
    if (block == nullptr) {
        OutOfMemory::End();
    }
    return block;
}

} // namespace

void* SlotPool::Take(std::size_t size, std::size_t alignment) {
    // Objects and components are what scripts make most.
    ScriptMemory::Make(size);
    ++taken;
    if (!IsPooled(size, alignment)) {
        return TakeAlone(size, alignment);
    }
    const std::size_t blockSize = BlockSize(size, alignment);
    ChunkList& chunks = RoomyOfSize(blockSize);
    Chunk& chunk = ChunkWithRoom(chunks, blockSize);
    void* block = chunk.Take();
    if (chunk.IsFull()) {
        chunks.Remove(chunk);
    }
    return block;
}

void SlotPool::Give(void* block, std::size_t size, std::size_t alignment) noexcept {
    if (block == nullptr) {
        return;
    }
    ScriptMemory::Drop(size);
    if (!IsPooled(size, alignment)) {
        std::free(block);
        return;
    }
    auto& chunk =
        *reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkSize - 1));
    ChunkList& chunks = RoomyOfSize(chunk.blockSize);
    if (chunk.IsFull()) {
        chunks.Push(chunk);
    }
    chunk.Give(block);
    if (chunk.live == 0) {
        chunks.Remove(chunk);
        chunk.idleSince = releaseCalls;
        idle.Push(chunk);
    }
}

void SlotPool::ReleaseIdle() {
    ++releaseCalls;
    while (idle.tail != nullptr && releaseCalls - idle.tail->idleSince > SlotPool::kFramesIdle) {
        Chunk& chunk = *idle.tail;
        idle.Remove(chunk);
        ReleaseChunk(chunk);
    }
}

std::size_t SlotPool::TakenCount() {
    return taken;
}

std::size_t SlotPool::ChunkCount() {
    return chunkCount;
}

std::size_t SlotPool::RegionCount() {
    return regions.size();
}

} // namespace Vesk
