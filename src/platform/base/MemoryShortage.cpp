#include "platform/base/MemoryShortage.h"

#include <cstddef>
#include <memory>
#include <new>

namespace Vesk {
namespace {

// Enough to tear down the scripts and the platform's services. Never touched, so it costs address
// space only.
constexpr std::size_t kReserveBytes = std::size_t{16} << 20;

std::unique_ptr<char[]> reserve;

} // namespace

void MemoryShortage::Reserve() {
    if (!reserve) {
        reserve.reset(new (std::nothrow) char[kReserveBytes]);
    }
}

void MemoryShortage::GiveBackReserve() {
    reserve.reset();
}

void MemoryShortage::Note() {
    ++_count;
    ++_total;
}

void MemoryShortage::NoteIfShortage(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        Note();
    }
}

} // namespace Vesk
