/*
 * Forwards the manifest's operations to a Lua object made by the scripts' own class, so no
 * manifest data is held on the C++ side. Most questions go through Ask, which fetches one result;
 * those that need several results or a table use Call directly. Everything passes over the shared
 * Lua stack, so a guard is opened before Call pushes anything.
 */
#include "tools/files/FileVar.h"

#include "host/lua/LuaValue.h"
#include "platform/base/Log.h"

namespace Vesk {

// Runs Filevar:New(). Insert(-2) moves the function below the class table, which thereby becomes
// the self argument.
FileVar::FileVar(ILuaState& lua) : m_lua(lua) {
    const LuaStackGuard guard(lua);
    lua.GetGlobal("Filevar");
    lua.GetField(-1, "New");
    lua.Insert(-2);
    lua.Call(1, 1);
    m_nLuaIndex = LuaRef(lua, -1);
}

// The object is pushed first because the method is looked up in it; the two then change places,
// since Lua wants a function below its arguments. The object counts as an argument too: Add with a
// name, an MD5 and a size passes four.
template <typename... Args>
bool FileVar::Call(OnFailure onFailure, std::string_view method, int resultCount,
                   const Args&... args) const {
    m_nLuaIndex.PushThis(m_lua);
    m_lua.GetField(-1, method);
    m_lua.Insert(-2);
    const bool succeeded = m_lua.PCall(1 + m_lua.Push(args...), resultCount) == ThreadStatus::Ok;
    if (!succeeded && onFailure == OnFailure::Log) {
        Log::Write(Log::Level::Info, m_lua.ErrorText(-1));
    }
    return succeeded;
}

// `fallback` is returned only when the script's method raised an error. Whatever the method itself
// returns is converted to Result, and is read while the guard still holds the stack.
template <typename Result, typename... Args>
Result FileVar::Ask(OnFailure onFailure, Result fallback, std::string_view method,
                    const Args&... args) const {
    const LuaStackGuard guard(m_lua);
    if (!Call(onFailure, method, 1, args...)) {
        return fallback;
    }
    if constexpr (std::is_same_v<Result, OptionalText>) {
        return OptionalText(m_lua.ToString(-1)); // a number is a text too
    } else {
        return m_lua.To<Result>(-1);
    }
}

int FileVar::GetCount() const {
    return Ask(OnFailure::Silence, 0, "GetCount");
}

FileVar::OptionalText FileVar::AddPair(std::string_view name, std::string_view md5, int fileBytes) {
    return Ask(OnFailure::Silence, OptionalText(), "Add", name, md5, fileBytes);
}

// A failure is logged here, while the overload without `re` stays silent.
FileVar::OptionalText FileVar::AddPair(std::string_view name, std::string_view md5, int fileBytes,
                                       std::string_view re) {
    return Ask(OnFailure::Log, OptionalText(), "Add", name, md5, fileBytes, re);
}

bool FileVar::Remove(std::string_view name) {
    return Ask(OnFailure::Silence, false, "Remove", name);
}

void FileVar::Clear() {
    Ask(OnFailure::Silence, false, "Clear");
}

bool FileVar::SaveToXml(std::string_view path, bool compressed) const {
    return Ask(OnFailure::Silence, false, "Save", path, compressed);
}

bool FileVar::LoadFromXml(std::string_view path) {
    return Ask(OnFailure::Log, false, "Load", path);
}

FileVar::OptionalText FileVar::GetMD5(std::string_view name) const {
    return Ask(OnFailure::Silence, OptionalText(), "GetMD5", name);
}

FileVar::OptionalText FileVar::GetRe(std::string_view name) const {
    return Ask(OnFailure::Silence, OptionalText(), "GetRe", name);
}

int FileVar::GetFileSize(std::string_view name) const {
    return Ask(OnFailure::Silence, 0, "GetFileSize", name);
}

std::optional<FileVar::FileDesc> FileVar::GetInfo(std::string_view name) const {
    const LuaStackGuard guard(m_lua);
    if (!Call(OnFailure::Silence, "GetInfo", 3, name)) {
        return std::nullopt;
    }
    // The script returns `re`, the size and the MD5 in that order, so the last is at -1 and the
    // first at -3.
    return FileDesc{.name = std::string(name),
                    .md5 = m_lua.To<std::string>(-1),
                    .filesize = m_lua.ToInteger(-2),
                    .re = m_lua.To<std::string>(-3)};
}

std::map<std::string, FileVar::FileDesc> FileVar::GetFiles() const {
    const LuaStackGuard guard(m_lua);
    // GetCount also gives 0 when it fails, so that case ends here just as an empty manifest does.
    if (GetCount() == 0 || !Call(OnFailure::Silence, "GetKeys", 1) || !m_lua.IsTable(-1)) {
        return {};
    }
    // The names are copied out before GetInfo is called, so that no script method runs in the
    // middle of the walk over the table.
    std::vector<std::string> names;
    m_lua.ForEachPair(-1, [&] { names.emplace_back(m_lua.ToText(-1)); });

    std::map<std::string, FileDesc> files;
    for (const std::string& name : names) {
        // A name whose GetInfo fails is left out of the map.
        if (const std::optional<FileDesc> info = GetInfo(name)) {
            files.emplace(name, *info);
        }
    }
    return files;
}

void FileVar::SetReSeed(int offset) {
    Ask(OnFailure::Silence, false, "SetReSeed", offset);
}

int FileVar::GetReSeed() const {
    return Ask(OnFailure::Silence, -1, "GetReSeed");
}

FileVar::OptionalText FileVar::NextRe() {
    return Ask(OnFailure::Log, OptionalText(), "NextRe");
}

} // namespace Vesk
