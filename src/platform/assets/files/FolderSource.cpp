#include "platform/assets/files/FolderSource.h"

#include "platform/base/Error.h"

#include <fstream>

namespace Vesk {

bool FolderSource::Contains(std::string_view name) const {
    std::error_code ignored;
    return IsSafeName(name) && std::filesystem::is_regular_file(_root / name, ignored);
}

std::optional<std::string> FolderSource::Read(std::string_view name) const {
    if (!Contains(name)) {
        return std::nullopt;
    }
    std::ifstream file(_root / name, std::ios::binary | std::ios::ate);
    std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw Error("{}: cannot be read", Describe(name));
    }
    return bytes;
}

std::string FolderSource::Describe(std::string_view name) const {
    return (_root / name).string();
}

} // namespace Vesk
