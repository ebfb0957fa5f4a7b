#pragma once

#include "host/binding/LuaModule.h"
#include "platform/scene/Routine.h"

#include <map>
#include <memory>
#include <string>

namespace Vesk {

class AssetBundle;

// The "BundleManager" table. The scripts load asset bundles under ids of their own, and select the
// one that the next load searches.
class BundleManager {
public:
    static void Bind(LuaBinding<BundleManager>& bind);
    static void RefLua() { _table.Build<BundleManager>(); }
    static void UnrefLua() { _table.Release(); }

    static std::shared_ptr<AssetBundle> GetBundle(int id);
    static void UnloadBundle(int id, bool unloadAllLoadedObjects);
    // Asks the scripts.
    static bool IsBundleExist(std::string_view name);

    // Start it on the host. The function is called only when the id has a bundle in the end.
    static Routine AsyncCreateBundle(int id, std::string bytes, std::string fileName,
                                     LuaRef pfnFinish);

    // The selection, which the next load takes.
    inline static std::shared_ptr<AssetBundle> CurrentBundle;

private:
    static void Lua_UseBundle(int id);
    static bool Lua_LoadBundle(int id, const std::string& fileName);
    static void Lua_LoadBundleAsync(int id, const std::string& fileName, int length,
                                    ILuaState& lua);
    static void Lua_Clear();
    static void Lua_SetBundlePath(std::string_view writeable, std::string_view appLocal);

    static bool IsLoaded(int id) { return m_loadedBundles.contains(id); }
    static bool Enter(int id, const std::shared_ptr<AssetBundle>& bundle);
    static Routine AsyncWWWLoadBundle(std::string url, int id, LuaRef pfnFinish);

    inline static LuaModule _table;
    inline static std::map<int, std::shared_ptr<AssetBundle>> m_loadedBundles;
    inline static std::string _szWriteablePath;
    inline static std::string _szAppLocalPath;
    inline static std::string _szWWWLocalPath;
};

} // namespace Vesk
