/*
 * Keeps the asset bundles that scripts load under integer ids and tracks the one currently
 * selected. Lua_SetBundlePath supplies the path prefixes, so it has to run before a load. The
 * synchronous load reads a file at once, while the asynchronous one waits on a file or web request
 * in a routine. Each of them stores its bundle through Enter, so one map decides which ids are
 * taken.
 */
#include "resources/bundles/BundleManager.h"

#include "host/BundleNames.h"
#include "host/Game.h"
#include "host/LibCore.h"
#include "host/binding/LuaBinding.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/requests/FileRequest.h"
#include "platform/assets/requests/LoadRequest.h"
#include "platform/assets/requests/WebRequest.h"
#include "platform/base/Files.h"

namespace Vesk {
namespace {

// Position of the completion function among the script's arguments. Lua_LoadBundleAsync fetches it
// from the Lua state by this number, so it must change along with the argument list.
constexpr int kCompletionArgument = 5;

// The parameters are taken by value because the routine outlives the call that starts it.
Routine CreateWhenRead(std::shared_ptr<FileRequest> read, int id, std::string fileName,
                       LuaRef pfnFinish) {
    co_await read->Done();
    co_await BundleManager::AsyncCreateBundle(id, read->TakeBytes(), fileName,
                                              std::move(pfnFinish));
}

} // namespace

VESK_LUA_MODULE(BundleManager);

void BundleManager::Bind(LuaBinding<BundleManager>& bind) {
    bind.LuaName("BundleManager");
    bind.Method("UseBundleI", Lua_UseBundle);
    bind.Method("LoadBundleI", Lua_LoadBundle);
    bind.Method("LoadBundleAsyncI", Lua_LoadBundleAsync);
    bind.Method("UnloadBundleI", UnloadBundle);
    bind.Method("ClearI", Lua_Clear);
    bind.Method("SetBundlePath", Lua_SetBundlePath);
    bind.Method("IsLoaded", IsLoaded);
    bind.Method("GetResFolderName", [] { return BundleNames::ResFolderName; });
    bind.Method("GetBundleMagicCode", [] { return BundleNames::BundleMagicCode; });
    bind.Method("GetGameCfgName", [] { return BundleNames::GameCfgName; });
    bind.Method("GetFileVarName", [] { return BundleNames::FileVarName; });
}

std::shared_ptr<AssetBundle> BundleManager::GetBundle(int id) {
    const auto found = m_loadedBundles.find(id);
    return found != m_loadedBundles.end() ? found->second : nullptr;
}

void BundleManager::UnloadBundle(int id, bool unloadAllLoadedObjects) {
    // The extracted node keeps a reference to the bundle, so it is still alive for Unload after
    // the map and the selection have let go of it.
    const auto entry = m_loadedBundles.extract(id);
    if (!entry) {
        return;
    }
    // Otherwise the selection would go on naming an unloaded bundle.
    if (CurrentBundle == entry.mapped()) {
        CurrentBundle.reset();
    }
    entry.mapped()->Unload(unloadAllLoadedObjects);
}

bool BundleManager::IsBundleExist(std::string_view name) {
    return LuaCall::Global("IsBundleExist").Ask<bool>(name).value_or(false);
}

// Id 0 clears the selection, so a bundle stored under 0 cannot be selected here. An unknown id
// leaves the selection as it was.
void BundleManager::Lua_UseBundle(int id) {
    if (id == 0) {
        CurrentBundle.reset();
    } else if (IsLoaded(id)) {
        CurrentBundle = GetBundle(id);
    } else {
        Game::LogWithTraceback(Log::Level::Warning,
                               fmt::format("Lua_UseBundle failed not found bundle name {}", id));
    }
}

bool BundleManager::Lua_LoadBundle(int id, const std::string& fileName) {
    // The writeable folder is tried first, so a file there takes precedence over the one of the
    // same name in the app.
    std::string path = _szWriteablePath + fileName;
    std::optional<std::string> bytes = LibCore::FileBytes(path);
    if (!bytes) {
        path = _szAppLocalPath + fileName;
        bytes = LibCore::LocalFileBytes(path);
    }
    if (!bytes) {
        Game::LogWithTraceback(Log::Level::Warning, "load file failed at path " + path);
        return false;
    }
    // Taken now because the next line moves the bytes away, and the warning still needs their
    // count.
    const std::size_t length = bytes->size();
    const auto bundle = AssetBundle::FromBytes(std::move(*bytes), path);
    if (!bundle) {
        Log::Warning("create bundle from byte failed path {} len:{}", path, length);
        return false;
    }
    // Enter has already unloaded the new bundle when it refuses, so nothing is left to release
    // before the throw.
    if (!Enter(id, bundle)) {
        throw Error("cannot load {}: bundle id {} is taken", path, id);
    }
    return true;
}

void BundleManager::Lua_LoadBundleAsync(int id, const std::string& fileName, int length,
                                        ILuaState& lua) {
    LuaRef pfnFinish(lua, kCompletionArgument);
    const std::string path = _szWriteablePath + fileName;
    const std::filesystem::path file = AppPaths::Persistent() / path;
    // The core's test keeps the path inside the persistent folder.
    if (!LibCore::FileExist(path) || !Files::IsFile(file)) {
        // Without a loose file the bundle is fetched by URL from inside the application package.
        Game::Host().StartRoutine(
            AsyncWWWLoadBundle(_szWWWLocalPath + fileName, id, std::move(pfnFinish)));
        return;
    }
    try {
        auto read = FileRequest::Read(file, length);
        Game::Host().StartRoutine(CreateWhenRead(read, id, fileName, std::move(pfnFinish)));
    } catch (const std::exception& error) {
        Log::Warning("load bundle failed {}", fileName);
        Log::Warning("{}", error.what());
    }
}

void BundleManager::Lua_Clear() {
    // UnloadBundle removes the entry it is given, so the loop takes the first one afresh each time
    // instead of advancing an iterator.
    while (!m_loadedBundles.empty()) {
        UnloadBundle(m_loadedBundles.begin()->first, true);
    }
}

// File names are appended to these prefixes as they are, so each prefix must bring its own closing
// slash.
void BundleManager::Lua_SetBundlePath(std::string_view writeable, std::string_view appLocal) {
    _szWriteablePath = writeable;
    _szAppLocalPath = appLocal;
    _szWWWLocalPath = fmt::format("jar:file://{}!/assets/{}/", AppPaths::Package().string(),
                                  BundleNames::ResFolderName);
}

// An id keeps its first bundle. A later one is unloaded, or nothing could ever unload it.
bool BundleManager::Enter(int id, const std::shared_ptr<AssetBundle>& bundle) {
    const bool entered = m_loadedBundles.try_emplace(id, bundle).second;
    if (!entered) {
        bundle->Unload(false);
    }
    return entered;
}

Routine BundleManager::AsyncCreateBundle(int id, std::string bytes, std::string fileName,
                                         LuaRef pfnFinish) {
    // For an id that already has a bundle the bytes are dropped and the function runs straight
    // away.
    if (!IsLoaded(id)) {
        const auto request = RequestBundle(std::move(bytes), fileName);
        co_await request->Done();
        if (request->Result()) {
            // The id may have been filled during the wait. Enter then keeps the earlier bundle,
            // and the function still runs since the id has one.
            Enter(id, request->Result());
        } else if (IsLoaded(id)) {
            Log::Info("$bundle {} already loaded ", fileName);
        } else {
            Log::Warning("$load bundle failed ~v~{}", fileName);
            co_return;
        }
    }
    LuaCall::Function(pfnFinish).Run();
}

Routine BundleManager::AsyncWWWLoadBundle(std::string url, int id, LuaRef pfnFinish) {
    const auto request = WebRequest::Get(url);
    co_await request->Done();
    // Checked after the wait, so a bundle that another load entered meanwhile spares the work of
    // creating this one.
    if (!IsLoaded(id) && !request->HasFailed()) {
        if (const auto bundle = AssetBundle::FromBytes(request->TakeBytes(), url)) {
            Enter(id, bundle);
        }
    }
    // Asks about the id and not about this request, so a failed download still counts as success
    // if another load filled the id.
    if (IsLoaded(id)) {
        LuaCall::Function(pfnFinish).Run();
    } else {
        Log::Warning("$WWW load bundle failed {}", url);
    }
}

} // namespace Vesk
