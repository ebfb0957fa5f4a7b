#pragma once

#include "host/FrameRateMeter.h"
#include "host/PointerPicker.h"
#include "host/binding/LuaModule.h"
#include "host/lua/LuaCallback.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Vesk {

class Camera;
class LevelLoad;
class LuaContex;
class LuaGameCamera;
class LuaItween;
class LuaObject;
class Scene;

// The host: the one component that the program starts by itself. It boots Lua and the scripts,
// drives every manager once a frame, loads levels and tears everything down at a confirmed quit.
// The hosts of the tools derive from it and replace its start-up.
class Game : public Component {
public:
    static void Describe(Fields<Game>& fields);

    ~Game() override;

    // Adds the object "Game" with a host to a level that has none.
    static void AddToLevel();

    // None before the first host's start.
    static Game* Instance() { return _instance.Get(); }
    // The same, for code that cannot do without: throws when there is none.
    static Game& Host() { return *_instance; }
    // None before Lua's initialisation and after the quit.
    static LuaContex* Lua();
    static ILuaState* LuaApi();

    // The frame clock, read once at the start of the host's frame: milliseconds, and seconds.
    static std::int64_t CacheTime() { return nTimeNow; }
    static double CacheFTime() { return static_cast<double>(nTimeNow) * 0.001; }

    // The camera that the scripts have set up, if any.
    static Camera* GetMainCamera();
    // Empty when the core does not say.
    static std::string GetPersistentDataPath();
    static const std::string& getAppVersion();

    // A warning with the script's traceback, but only while the scripts have switched these on.
    template <typename... Args>
    static void LogWarn(fmt::format_string<Args...> format, Args&&... args) {
        if (m_bEnableLog) {
            LogWithTraceback(Log::Level::Warning, fmt::format(format, std::forward<Args>(args)...));
        }
    }
    // The text followed by the script's traceback.
    static void LogWithTraceback(Log::Level level, std::string_view text);

    // The "Game" table.
    void RefLua();
    void UnrefLua();
    const LuaRef& Table() const { return _table.Table(); }
    void PushThis(ILuaState& lua) const { _table.PushThis(lua); }
    int GetLuaIndex() const { return Table().Index(); }

    // Unloads the assets that nothing uses: now, or when the last time is long enough ago.
    void CollectMemory(bool immediately);
    // Makes everything below the object visible to the scripts.
    static void RefLuaRecurisve(const SceneObject& object);

    // The second scene, made by the first call.
    Scene& CreateStoryScene();
    Scene* GetStoryScene() const { return _storyScene.get(); }

    // Messages from outside, delivered by name.
    void NotifySdkMsg(const std::string& text);
    void OnServerClose();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    bool OnQuitRequest() override;

    // For the start-ups of derived hosts.
    void BecomeInstance() { _instance = this; }
    static void SetScriptPaths();
    void CreateInputTables();
    void CreateModules();
    void DoPreStartScript();
    void CallPreStartMain();
    // Runs the building of tables and classes in one protected call. False, with the line that says
    // why, when it failed: then the app cannot start.
    static bool SetUpScripts(const std::function<void()>& build);

    std::string _szStartScript = "Tovin/PreStart.lua";
    std::int64_t _sysTime = 0;

private:
    friend class GameTable;

    // GameModules.cpp: the steps that call into the layers above the host.
    void InitLua();
    void CreateMainScene();
    void CreatePools();
    void ImportDisplayPresets();
    void UpdateManagers();
    void UpdateScene();
    void FinishInputFrame();
    void UpdatePools();
    void ReleaseModules();

    void UpdateScript();
    void TearDown();

    // GameLevels.cpp
    void Lua_LoadLevel(std::string_view name, ILuaState& lua);
    void Lua_LoadLevelAsync(std::string_view name, ILuaState& lua);
    Routine BeginLoadLevel(std::string name);
    void AbandonLevelLoad(std::string_view reason);
    void ReportLevelProgress();
    void OnLevelWasLoadedEx(const std::string& name);

    inline static Ref<Game> _instance;
    inline static std::int64_t nTimeNow = 0;
    inline static bool m_bEnableLog = false;
    inline static std::string AnnounceUrl;

    LuaModule _table;
    int _nStoryScript = 1001;
    std::int64_t _nUpdateInterval = 100;
    std::int64_t _nLastUpdateTime = 0;
    Ref<LuaItween> _movementMgr;
    Ref<Camera> _pMainCamera;
    Ref<LuaGameCamera> _pExtraCamera;
    Ref<LuaObject> _pCameraParent;
    bool m_bQuitConfirm = false;
    bool m_bEnablePowerSave = false;
    int m_nSleepInterval = 100;
    std::shared_ptr<Scene> _scene;
    std::shared_ptr<Scene> _storyScene;
    FrameRateMeter _frameRate;
    PointerPicker _picker;
    float _fLastCollectTime = 0;
    std::string m_cachePreDataPath;
    LuaCallback m_pfnSceneLoaded;
    std::shared_ptr<LevelLoad> m_pLevelAsyncProcess;
};

} // namespace Vesk
