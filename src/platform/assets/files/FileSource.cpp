#include "platform/assets/files/FileSource.h"

#include "platform/assets/files/FolderSource.h"
#include "platform/assets/files/ZipArchive.h"

namespace Vesk {

std::unique_ptr<FileSource> FileSource::Open(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return std::make_unique<FolderSource>(path);
    }
    return std::make_unique<ZipArchive>(path);
}

bool FileSource::IsSafeName(std::string_view name) {
    constexpr std::string_view kForbidden("\\\0", 2);
    if (name.empty() || name.front() == '/' || name.find_first_of(kForbidden) != name.npos) {
        return false;
    }
    return name != ".." && !name.starts_with("../") && !name.ends_with("/..") &&
           name.find("/../") == name.npos;
}

} // namespace Vesk
