#include "platform/base/OutOfMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <new>
#include <string_view>

namespace Vesk {
namespace {

// The main thread's heap and one that the other threads share: each more would reserve 64 MiB
// of address space, which a phone does not have to spare for each of dozens of threads.
constexpr int kHeaps = 2;

std::atomic<bool (*)() noexcept> rites = nullptr;
// The first thread that runs out ends the program; any other that runs out meanwhile waits for
// that.
std::atomic_flag ending;

void Say(std::string_view line) noexcept {
    const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    static_cast<void>(written);
}

// What was printed before goes first, unless another thread is in the middle of printing, which
// it may never finish.
void FlushStandardOutput() noexcept {
    if (ftrylockfile(stdout) == 0) {
        fflush_unlocked(stdout);
        funlockfile(stdout);
    }
}

[[noreturn]] void WaitForTheEnd() noexcept {
    for (;;) {
        pause();
    }
}

} // namespace

void OutOfMemory::Install(bool (*lastRites)() noexcept) {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    rites = lastRites;
    std::set_new_handler(End);
}

void OutOfMemory::End() noexcept {
    if (ending.test_and_set()) {
        WaitForTheEnd();
    }
    FlushStandardOutput();
    Say("error: out of memory: the system has no more for the program, which ends\n");
    if (bool (*const last)() noexcept = rites.exchange(nullptr); last != nullptr && !last()) {
        Say("error: what was to be saved could not be\n");
    }
    _exit(kExitStatus);
}

} // namespace Vesk
