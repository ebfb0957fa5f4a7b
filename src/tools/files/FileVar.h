#pragma once

#include "host/lua/LuaRef.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// The file manifest that the scripts keep as the class "Filevar". When a script's method fails, the
// answer is none, false or 0.
class FileVar {
public:
    using OptionalText = std::optional<std::string>;

    struct FileDesc {
        std::string name;
        std::string md5;
        int filesize = 0;
        std::string re;

        bool operator==(const FileDesc&) const = default;
    };

    // Throws the script's error when Filevar:New fails.
    explicit FileVar(ILuaState& lua);

    int GetCount() const;
    OptionalText AddPair(std::string_view name, std::string_view md5, int fileBytes);
    OptionalText AddPair(std::string_view name, std::string_view md5, int fileBytes,
                         std::string_view re);
    bool Remove(std::string_view name);
    void Clear();

    bool SaveToXml(std::string_view path, bool compressed) const;
    bool LoadFromXml(std::string_view path);

    OptionalText GetMD5(std::string_view name) const;
    OptionalText GetRe(std::string_view name) const;
    int GetFileSize(std::string_view name) const;
    std::optional<FileDesc> GetInfo(std::string_view name) const;
    std::map<std::string, FileDesc> GetFiles() const;

    void SetReSeed(int offset);
    // -1 on failure.
    int GetReSeed() const;
    OptionalText NextRe();

private:
    enum class OnFailure { Silence, Log };

    // Leaves the results, or the error, on the stack.
    template <typename... Args>
    bool Call(OnFailure onFailure, std::string_view method, int resultCount,
              const Args&... args) const;
    template <typename Result, typename... Args>
    Result Ask(OnFailure onFailure, Result fallback, std::string_view method,
               const Args&... args) const;

    ILuaState& m_lua;
    LuaRef m_nLuaIndex;
};

} // namespace Vesk
