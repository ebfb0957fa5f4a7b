#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

class LuaContex;

// The system's one door to the native core.
class LibCore {
public:
    enum class LogMode { LogToConsoleOnly = 1, LogToFile, LogToBoth };

    // Creates the core and its Lua context; true at once when they exist.
    static bool Init();
    static void Close();
    static LuaContex* GetLuaContex();
    static void Update(std::int64_t nNow);

    // These look in the persistent folder. A file that is missing or empty gives none.
    static bool FileExist(std::string_view path);
    static std::optional<std::string> FileBytes(std::string_view path);
    // The same for the app package.
    static std::optional<std::string> LocalFileBytes(std::string_view path);
};

} // namespace Vesk
