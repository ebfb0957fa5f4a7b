/*
 * Death tests that run OutOfMemory::End in a child process and match its exit status and error
 * output, with installed rites that report success or failure.
 */
#include "platform/base/OutOfMemory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Vesk {
namespace {

constexpr int kThreads = 8;
// The line, once, and nothing after it.
constexpr const char* kOneLine =
    "^error: out of memory: the system has no more for the program, which ends\n$";

std::atomic<int> ritesRun = 0;

// The pause gives the other threads time to reach End while the rites run. A second run would
// raise ritesRun to 2, make this return false and add the line about unsaved work, which the
// closing $ of kOneLine rejects.
bool SavedAfterAWhile() noexcept {
    ++ritesRun;
    usleep(10'000);
    return ritesRun == 1;
}

bool NotSaved() noexcept {
    return false;
}

// Each thread runs out at once.
[[noreturn]] void RunOutOnEveryThread() {
    OutOfMemory::Install(SavedAfterAWhile);
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&go] {
            while (!go) {
            }
            OutOfMemory::End();
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Reached only if End returned on the threads; aborting then fails the check of the exit
    // status.
    std::abort();
}

TEST(OutOfMemoryDeathTest, OneThreadEndsTheProgramWithOneLineAndTheRitesOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunOutOnEveryThread(), testing::ExitedWithCode(OutOfMemory::kExitStatus), kOneLine);
}

TEST(OutOfMemoryDeathTest, SaysThatSomethingWasNotSavedOnlyWhenTheRitesSaySo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OutOfMemory::Install(NotSaved);
            OutOfMemory::End();
        },
        testing::ExitedWithCode(OutOfMemory::kExitStatus),
        "which ends\nerror: what was to be saved could not be\n$");
}

} // namespace
} // namespace Vesk
