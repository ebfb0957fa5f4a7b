#include "platform/base/ScriptMemory.h"

#include "platform/base/Clock.h"

namespace Vesk {

void ScriptMemory::Admit(std::size_t bytes) {
    Collect();
    if (!Fits(bytes)) {
        throw ScriptMemoryRefused();
    }
}

void ScriptMemory::Collect() {
    const std::int64_t frame = Clock::Frame();
    if (_collect == nullptr || _collectedInFrame == frame) {
        return;
    }
    _collectedInFrame = frame;
    _collect();
}

} // namespace Vesk
