/*
 * Takes the lock on the preferences folder when constructed, and warns once if it was not
 * obtained, telling a lock held elsewhere from one that failed.
 */
#include "platform/assets/services/preferences/Claim.h"

#include "platform/base/Log.h"

namespace Vesk::Preferences {
namespace {

// Hands the folder back so that it exists before _lock is built. An error here is dropped.
const std::filesystem::path& Made(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

Claim::Claim(const std::filesystem::path& folder) : _lock(Made(folder)) {
    if (_lock.IsHeldElsewhere()) {
        Log::Warning("{}: another client is using these preferences; what this one stores "
                     "lasts only until it quits",
                     folder.string());
    } else if (!_lock.IsHeld()) {
        Log::Warning("{}: these preferences cannot be locked: {}; what this client stores "
                     "lasts only until it quits",
                     folder.string(), _lock.Failure().message());
    }
}

} // namespace Vesk::Preferences
