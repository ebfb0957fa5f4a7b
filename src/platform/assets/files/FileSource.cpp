/*
 * Chooses the kind of source for a path, and judges file names by their text alone, without
 * touching the disk.
 */
#include "platform/assets/files/FileSource.h"

#include "platform/assets/files/FolderSource.h"
#include "platform/assets/files/ZipArchive.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

namespace Vesk {

std::unique_ptr<FileSource> FileSource::Open(const std::filesystem::path& path) {
    if (Files::IsFolder(path)) {
        return std::make_unique<FolderSource>(path);
    }
    if (std::error_code error; !std::filesystem::exists(path, error)) {
        throw Error("{}: there is no such folder or zip file", path.string());
    }
    return std::make_unique<ZipArchive>(path);
}

bool FileSource::IsSafeName(std::string_view name) {
    // The length is given because the text holds a NUL, where a plain literal would end.
    constexpr std::string_view kForbidden("\\\0", 2);
    if (name.empty() || name.front() == '/' || name.find_first_of(kForbidden) != name.npos) {
        return false;
    }
    // Only a whole ".." component counts: "a..b/c" passes, "a/../b" does not.
    return name != ".." && !name.starts_with("../") && !name.ends_with("/..") &&
           name.find("/../") == name.npos;
}

} // namespace Vesk
