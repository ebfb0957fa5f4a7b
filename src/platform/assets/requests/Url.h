#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Vesk::Url {

// Whether it is an http or https address without control characters.
bool IsWeb(std::string_view url);

// The file behind "file:///path", or behind "jar:file://<app folder>!/assets/name", which is how
// scripts name a file of the app package. None for any other address, or a way out of the package.
std::optional<std::filesystem::path> LocalFile(std::string_view url);

} // namespace Vesk::Url
