/*
 * Wraps the native core's C functions and owns the one core and the Lua context built on its
 * state, both kept at file level. Init must succeed before the other calls are of use, and Close
 * undoes it in reverse. File reads go through ReadThrough, which asks the core twice.
 */
#include "host/LibCore.h"

#include "host/BundleNames.h"
#include "host/Game.h"
#include "host/binding/LuaBase.h"
#include "host/lua/LuaContex.h"
#include "platform/core/NativeCore.h"

namespace Vesk {
namespace {

constexpr std::uint16_t kMaxPackageSize = 20480;

CoreContext* m_pCore = nullptr;
std::unique_ptr<LuaContex> m_pLuaContex;

void LogLine(CoreContext*, int level, const char* text, void*) {
    // Level 0 is information; any other level, 1 and 2 alike, is logged as a warning.
    Log::Write(level == 0 ? Log::Level::Info : Log::Level::Warning, text);
}

// The first call gives the length, and the second fills the buffer.
std::optional<std::string> ReadThrough(void (*entry)(const char*, char*, int*),
                                       const std::string& path) {
    int length = 0;
    entry(path.c_str(), nullptr, &length);
    if (length < 1) {
        return std::nullopt;
    }
    // Sized by the reported length and not by a terminator, so content with NUL bytes is kept
    // whole.
    std::string bytes(length, '\0');
    entry(path.c_str(), bytes.data(), &length);
    return bytes;
}

} // namespace

bool LibCore::Init() {
    if (m_pCore != nullptr) {
        return true;
    }
    m_pCore = gcore_new(static_cast<int>(LogMode::LogToConsoleOnly), 0, LogLine, kMaxPackageSize,
                        nullptr);
    if (m_pCore == nullptr) {
        Log::Warning("Create LibCore Instance Failed.");
        return false;
    }
    gcore_set_decode_number(m_pCore, BundleNames::BundleMagicCode);
    lua_State* state = gcore_get_lua(m_pCore);
    if (state == nullptr) {
        return false;
    }
    try {
        // The context is built on a state that comes from the core, so it must not outlive the
        // core.
        m_pLuaContex = std::make_unique<LuaContex>(LuaAPI::NewState(state));
    } catch (const Error& error) {
        Log::Error("the scripting core cannot start: {}", error.what());
        return false;
    }
    const std::string folder = Game::GetPersistentDataPath();
    // FileExist and FileBytes look in this folder, so the core must know it before either is used.
    gcore_set_persistentDataPath(m_pCore, LuaAPI::NativeUtf8FromString(folder));
    return true;
}

void LibCore::Close() {
    // The order matters: bound objects release their Lua references while the context lives, and
    // the context goes before the core that supplied its state.
    LuaBase::DestroyAll();
    m_pLuaContex.reset();
    if (m_pCore != nullptr) {
        // The pointer is cleared along with the close, so a second Close skips this and a later
        // Init makes a new core.
        gcore_close(std::exchange(m_pCore, nullptr));
    }
}

LuaContex* LibCore::GetLuaContex() {
    return m_pLuaContex.get();
}

void LibCore::Update(std::int64_t nNow) {
    gcore_update(m_pCore, nNow);
}

bool LibCore::FileExist(std::string_view path) {
    // A view need not end in NUL, which the C function relies on, hence the copy.
    return gcore_file_exist(std::string(path).c_str()) != 0;
}

std::optional<std::string> LibCore::FileBytes(std::string_view path) {
    return ReadThrough(gcore_file_content, std::string(path));
}

std::optional<std::string> LibCore::LocalFileBytes(std::string_view path) {
    return ReadThrough(gcore_local_file_content, std::string(path));
}

} // namespace Vesk
