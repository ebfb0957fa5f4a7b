#pragma once

#include <cstdint>
#include <string>

// Facts about the machine and this process.
namespace Vesk::SystemInfo {

std::string OperatingSystem();
std::string ProcessorType();
std::int64_t SystemMemoryMegabytes();

// The heap in bytes: what is in use, and what has been taken from the system.
std::uint64_t AllocatedMemory();
std::uint64_t ReservedMemory();

} // namespace Vesk::SystemInfo
