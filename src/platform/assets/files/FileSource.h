#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// A read-only tree of files, named "a/b.png". No name reaches outside it.
class FileSource {
public:
    // A folder, or a zip file. Throws when it is neither.
    static std::unique_ptr<FileSource> Open(const std::filesystem::path& path);

    // Whether the name is relative and free of "..", backslashes and NUL.
    static bool IsSafeName(std::string_view name);

    virtual ~FileSource() = default;

    virtual bool Contains(std::string_view name) const = 0;

    // The file's bytes, or none when it is missing. Throws when it is damaged or unreadable.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;

    // How messages name the file.
    virtual std::string Describe(std::string_view name) const = 0;
};

} // namespace Vesk
