#pragma once

#include <filesystem>
#include <string>

namespace Vesk::Preferences {

// A file that was read only in part is kept beside the new one, under a name of its own.
class DamagedCopy {
public:
    explicit DamagedCopy(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Hold(std::string bytes) { _bytes = std::move(bytes); }

    // Writes what it holds, once, and says where. Throws an Error.
    void KeepBeside(const std::filesystem::path& file);

private:
    std::filesystem::path FreeName() const;

    std::filesystem::path _folder;
    std::string _bytes;
};

} // namespace Vesk::Preferences
