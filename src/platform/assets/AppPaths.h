#pragma once

#include <filesystem>

// Where the running app's files are. The program sets these once, before anything is loaded.
namespace Vesk::AppPaths {

void Set(const std::filesystem::path& package, const std::filesystem::path& persistent);

// The read-only app folder, as an absolute path. Empty until set.
const std::filesystem::path& Package();

// The folder that the app may write to, as an absolute path. Empty until set.
const std::filesystem::path& Persistent();

// The resources that every app gets: shaders, the default font and templates.
std::filesystem::path SharedAssets();

} // namespace Vesk::AppPaths
