/*
 * Maps names onto files below _root; Read goes through Contains, so an unsafe name counts as
 * missing and is not opened.
 */
#include "platform/assets/files/FolderSource.h"

#include "platform/base/Files.h"

namespace Vesk {

bool FolderSource::Contains(std::string_view name) const {
    return IsSafeName(name) && Files::IsFile(_root / name);
}

std::optional<std::string> FolderSource::Read(std::string_view name) const {
    if (!Contains(name)) {
        return std::nullopt;
    }
    return Files::Read(_root / name);
}

std::string FolderSource::Describe(std::string_view name) const {
    return (_root / name).string();
}

} // namespace Vesk
