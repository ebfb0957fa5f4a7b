#include "platform/base/OutOfMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string_view>
#include <utility>

namespace Vesk {
namespace {

// The main thread's heap and one that the other threads share: each more would reserve 64 MiB
// of address space, which a phone does not have to spare for each of dozens of threads.
constexpr int kHeaps = 2;

void (*rites)() = nullptr;

void Say(std::string_view line) noexcept {
    const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    static_cast<void>(written);
}

} // namespace

void OutOfMemory::Install(void (*lastRites)()) {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    rites = lastRites;
    std::set_new_handler(End);
}

void OutOfMemory::End() noexcept {
    // What the rites fail to get now throws, and is given up on, rather than coming back here.
    std::set_new_handler(nullptr);
    std::fflush(stdout);
    Say("error: out of memory: the system has no more for the program, which ends\n");
    if (void (*const last)() = std::exchange(rites, nullptr)) {
        try {
            last();
        } catch (const std::exception&) {
            Say("error: what was to be saved could not be\n");
        }
    }
    _exit(kExitStatus);
}

} // namespace Vesk
