#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, with bytes held in strings. Failures throw an Error that names the file.
namespace Vesk::Files {

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{512} << 20;

// These never throw, whatever the path.
bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

std::string Read(const std::filesystem::path& path, std::size_t sizeLimit = kDefaultSizeLimit);

// Makes the folders, and replaces the file in one step: a kill leaves the old or the new content.
void Write(const std::filesystem::path& path, std::string_view bytes);
// Adds the bytes after the first `length` bytes of the file, cutting off whatever lay beyond them;
// makes the file when there is none. A kill leaves the bytes before, and some of the new ones; any
// other failure leaves the first `length` bytes, as far as the disk allows. Sync makes it last.
void Append(const std::filesystem::path& path, std::string_view bytes, std::uintmax_t length);
// Waits until the disk holds what was written to the file.
void Sync(const std::filesystem::path& path);
// Removes what killed processes left of their writes to that file. Never throws.
void RemoveDrafts(const std::filesystem::path& path);

// root/relative, or nothing when that is absolute or climbs out of the root.
std::optional<std::filesystem::path> Confine(const std::filesystem::path& root,
                                             std::string_view relative);

} // namespace Vesk::Files
