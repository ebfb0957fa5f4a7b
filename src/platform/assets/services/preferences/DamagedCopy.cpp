/*
 * Saves the held bytes of a damaged file under the first free name, counting up from 2 when the
 * plain name is taken.
 */
#include "platform/assets/services/preferences/DamagedCopy.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace Vesk::Preferences {

namespace fs = std::filesystem;

void DamagedCopy::KeepBeside(const fs::path& file) {
    if (_bytes.empty()) {
        return;
    }
    const fs::path copy = FreeName();
    Files::Write(copy, _bytes);
    Log::Info("{}: what it held before is kept as {}", file.string(), copy.string());
    // Only after the write: if that throws, the bytes stay held for the next attempt.
    _bytes.clear();
}

fs::path DamagedCopy::FreeName() const {
    fs::path copy = _folder / "Preferences-damaged.txt";
    std::error_code ignored;
    for (int number = 2; fs::exists(copy, ignored); ++number) {
        copy = _folder / fmt::format("Preferences-damaged-{}.txt", number);
    }
    return copy;
}

} // namespace Vesk::Preferences
