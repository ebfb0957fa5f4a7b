#include "platform/base/ScriptMemory.h"

namespace Vesk {

void ScriptMemory::Admit(std::size_t bytes) {
    const std::size_t kept = _budget / kLuaShare;
    if (bytes + kept > Room()) {
        throw ScriptMemoryRefused();
    }
    _call = Call::Admitted;
}

} // namespace Vesk
