/*
 * Checks how ScriptMemory counts native bytes and refuses, inside a ScriptCall, what would exceed
 * the budget. The fixture sets a budget with a known amount of room, so the tests can reason in
 * megabytes.
 */
#include "platform/base/ScriptMemory.h"

#include <gmock/gmock.h>

#include <vector>

namespace Vesk {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// A budget with room for eight megabytes of native memory besides what is held now and the
// sixteenth that Lua keeps.
class ScriptMemoryTest : public testing::Test {
protected:
    void SetUp() override {
        // Fifteen sixteenths of this are at least Held() + kRoom; the added 16 bytes outweigh what
        // the integer division drops.
        ScriptMemory::SetBudget((ScriptMemory::Held() + kRoom) * 16 / 15 + 16);
    }
    void TearDown() override { ScriptMemory::SetBudget(_budget); }

    static constexpr std::size_t kRoom = 8 * kMegabyte;

private:
    // Read at construction, before SetUp changes the budget, so that TearDown can restore it.
    std::size_t _budget = ScriptMemory::Budget();
};

TEST_F(ScriptMemoryTest, EveryBlockThatACallMakesMustFitNotOnlyItsFirst) {
    const std::size_t held = ScriptMemory::Held();
    {
        const ScriptMemory::ScriptCall call;
        ScriptMemory::Make(5 * kMegabyte);
        EXPECT_THROW(ScriptMemory::Make(5 * kMegabyte), ScriptMemoryRefused);
        EXPECT_THROW(ScriptMemory::Check(5 * kMegabyte), ScriptMemoryRefused);
        // The refused 5 were not counted, so 5 + 2 = 7 still fits in 8.
        ScriptMemory::Make(2 * kMegabyte);
    }
    EXPECT_EQ(ScriptMemory::Held(), held + 7 * kMegabyte);
    ScriptMemory::Drop(7 * kMegabyte);

    // The host's own work only counts.
    ScriptMemory::Make(2 * kRoom);
    ScriptMemory::Drop(2 * kRoom);
}

TEST_F(ScriptMemoryTest, HeldBytesThatGrowAreJudgedByTheirGrowth) {
    HeldBytes text;
    const ScriptMemory::ScriptCall call;
    text.Make(5 * kMegabyte);
    // Make takes the new total: going from 5 to 6 asks for 1 more. Added up, 11 would be refused.
    text.Make(6 * kMegabyte);
    text.Make(kMegabyte);
    EXPECT_THROW(text.Make(10 * kMegabyte), ScriptMemoryRefused);
    EXPECT_EQ(text.Bytes(), kMegabyte);
}

TEST_F(ScriptMemoryTest, ABudgetedContainerCannotGrowPastTheBudgetInACall) {
    const std::size_t held = ScriptMemory::Held();
    std::vector<char, Budgeted<char>> bytes;
    {
        const ScriptMemory::ScriptCall call;
        bytes.resize(kMegabyte);
        EXPECT_THROW(bytes.resize(2 * kRoom), ScriptMemoryRefused);
        EXPECT_EQ(bytes.size(), kMegabyte);
    }
    EXPECT_EQ(ScriptMemory::Held(), held + kMegabyte);
}

} // namespace
} // namespace Vesk
