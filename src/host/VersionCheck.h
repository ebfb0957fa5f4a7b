#pragma once

#include <filesystem>
#include <string_view>

namespace Vesk {

// The persistent folder may hold resources that were downloaded for an older app. When the
// installed version is newer than the one in its Version.cfg, or that file is unreadable, they are
// deleted.
void CheckReplaceGame(const std::filesystem::path& persistentFolder,
                      std::string_view installedVersion);

} // namespace Vesk
