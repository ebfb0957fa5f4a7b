#pragma once

#include "platform/base/Files.h"

#include <filesystem>

namespace Vesk::Preferences {

// One client at a time keeps its changes in a folder: the one that holds its lock. Any other,
// whether another holds the lock or it cannot be had at all, keeps them only until it quits, and
// says so once.
class Claim {
public:
    explicit Claim(const std::filesystem::path& folder);

    bool IsHeld() const { return _lock.IsHeld(); }

private:
    Files::FolderLock _lock;
};

} // namespace Vesk::Preferences
