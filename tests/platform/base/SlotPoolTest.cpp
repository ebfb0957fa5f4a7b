/*
 * Takes blocks of mixed sizes and alignments from SlotPool in bulk and checks their alignment,
 * their contents and the number of chunks held. TakeMany and GiveAll make a crowd of blocks come
 * and go, and PassFrames stands in for frames by calling ReleaseIdle, which is what lets empty
 * chunks go.
 */
#include "platform/base/SlotPool.h"

#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Vesk {
namespace {

// Size and alignment are kept with the memory because Give takes them again.
struct Block {
    void* memory;
    std::size_t size;
    std::size_t alignment;
};

// Sizes within one chunk's grain and beyond, and one too large for a chunk.
constexpr Block kShapes[] = {
    {nullptr, 1, 8},   {nullptr, 72, 8},   {nullptr, 80, 16},  {nullptr, 312, 64},
    {nullptr, 40, 32}, {nullptr, 2048, 8}, {nullptr, 2049, 8}, {nullptr, 100, 128},
};

constexpr int kEach = 700; // enough blocks of each shape to fill several chunks

std::vector<Block> TakeMany() {
    std::vector<Block> blocks;
    for (int i = 0; i < kEach; ++i) {
        // The shape is a copy, so kShapes keeps its null pointers.
        for (Block shape : kShapes) {
            shape.memory = SlotPool::Take(shape.size, shape.alignment);
            // The byte is the block's index modulo 251, which the alignment test works out again.
            // Blocks taken one after another get different bytes, so an overlap shows.
            std::memset(shape.memory, static_cast<int>(blocks.size() % 251), shape.size);
            blocks.push_back(shape);
        }
    }
    return blocks;
}

void GiveAll(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) {
        SlotPool::Give(block.memory, block.size, block.alignment);
    }
}

void PassFrames(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        SlotPool::ReleaseIdle();
    }
}

TEST(SlotPool, BlocksAreAlignedAndKeepWhatIsWrittenInThem) {
    const std::vector<Block> blocks = TakeMany();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % block.alignment, 0U)
            << block.size << " bytes aligned to " << block.alignment;
        const auto* bytes = static_cast<const unsigned char*>(block.memory);
        const auto written = static_cast<unsigned char>(i % 251);
        ASSERT_TRUE(std::all_of(bytes, bytes + block.size, [&](auto b) { return b == written; }))
            << "block " << i << " of " << block.size << " bytes was overwritten";
    }
    GiveAll(blocks);
}

TEST(SlotPool, EmptyChunksServeTheNextCrowdAndThenGoBack) {
    if (!SlotPool::kPooled) {
        GTEST_SKIP() << "the C library serves every block under the address sanitizer";
    }
    // Chunks left idle by earlier tests go first, or they would be released later and spoil the
    // comparison with "before".
    PassFrames(SlotPool::kFramesIdle + 1);
    const std::size_t before = SlotPool::ChunkCount();
    std::vector<Block> crowd = TakeMany();
    const std::size_t held = SlotPool::ChunkCount();
    EXPECT_GT(held, before);
    GiveAll(crowd);
    // One frame short of release: the first crowd's empty chunks are still there for the second.
    PassFrames(SlotPool::kFramesIdle);
    GiveAll(TakeMany());
    EXPECT_EQ(SlotPool::ChunkCount(), held) << "the second crowd took chunks of its own";
    PassFrames(SlotPool::kFramesIdle + 1);
    EXPECT_EQ(SlotPool::ChunkCount(), before);
}

TEST(SlotPool, EveryBlockCountsAsAnAllocation) {
    const Testing::AllocationCounter allocations;
    for (const Block& shape : kShapes) {
        SlotPool::Give(SlotPool::Take(shape.size, shape.alignment), shape.size, shape.alignment);
    }
    // Take counts once for each shape and Give not at all, even for the block of 2049 bytes.
    EXPECT_EQ(allocations.Count(), std::size(kShapes));
}

} // namespace
} // namespace Vesk
