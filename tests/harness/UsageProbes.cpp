/*
 * Registers readings of sounds, GPU objects, memory and thread time, which a script can compare
 * before and after some work.
 */
#include "harness/TestTable.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Voice.h"
#include "platform/base/ScriptMemory.h"
#include "platform/render/gpu/Gpu.h"
#include "support/ThreadTime.h"

#include <unistd.h>

#include <fstream>

// Lets scripts see what the program holds, to find leaks.
namespace Vesk::Testing {
namespace {

// The first two numbers of statm are the total and the resident size, both in pages; the first is
// read only to reach the second. With pages of 4096 bytes, 1000 resident pages give 4096000. An
// unreadable file gives 0.
double Lua_ResidentBytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("OpenSound", [] { AudioDevice::SetOutput(AudioDevice::Output::Loopback); });
    bind.Method("SoundSources", Voice::LiveCount);
    bind.Method("GpuObjects", Gpu::ObjectCount);
    bind.Method("ResidentBytes", Lua_ResidentBytes);
    bind.Method("ThreadSeconds", ThreadSeconds);
    bind.Method("NativeBytes", [] { return static_cast<double>(ScriptMemory::NativeBytes()); });
    bind.Method("Budget", [] { return static_cast<double>(ScriptMemory::Budget()); });
});

} // namespace
} // namespace Vesk::Testing
