/*
 * Answers questions about the system and the heap by asking the kernel and the C library anew on
 * each call; nothing is cached.
 */
#include "platform/assets/services/SystemInfo.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

// Present when a sanitizer has taken over the heap, of which mallinfo2 then sees nothing.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace Vesk::SystemInfo {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

} // namespace

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

// A line such as "model name : X" gives "X". Without such a line, or when the file does not open,
// the machine name from uname stands in.
std::string ProcessorType() {
    constexpr std::string_view kSeparator = ": ";
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        const std::size_t separator = line.find(kSeparator);
        if (line.starts_with("model name") && separator != line.npos) {
            return line.substr(separator + kSeparator.size());
        }
    }
    return Kernel().machine;
}

std::int64_t SystemMemoryMegabytes() {
    // Widened before multiplying: 4194304 pages of 4096 bytes make 16384 megabytes.
    return std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / kMegabyte;
}

std::uint64_t AllocatedMemory() {
    // A weak symbol that nothing defines has a null address, so this must be tested before the
    // call.
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped on their own are not part of the arena figures, so they are added.
    return heap.uordblks + heap.hblkhd;
}

std::uint64_t ReservedMemory() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.arena + heap.hblkhd;
}

} // namespace Vesk::SystemInfo
