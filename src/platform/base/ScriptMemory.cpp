/*
 * Handles requests that fail the quick test in Check: it runs the collector at most once a frame,
 * tests again, and throws if the bytes still do not fit.
 */
#include "platform/base/ScriptMemory.h"

#include "platform/base/AllocationFaults.h"
#include "platform/base/Clock.h"

namespace Vesk {

void ScriptMemory::Admit(std::size_t bytes) {
    AllocationFaults::RefuseIfDue();
    if (!Fits(bytes)) {
        Collect();
    }
    if (!Fits(bytes)) {
        throw ScriptMemoryRefused();
    }
    _call = Call::Admitted;
}

bool ScriptMemory::Fits(std::size_t bytes) {
    const std::size_t kept = _budget / kLuaShare;
    return bytes + kept <= Room();
}

void ScriptMemory::Collect() {
    const std::int64_t frame = Clock::Frame();
    if (_collect == nullptr || _collectedInFrame == frame) {
        return;
    }
    // Noted before the collector runs, so that a request refused within it cannot start it again.
    _collectedInFrame = frame;
    _collect();
}

} // namespace Vesk
