/*
 * Runs the host's life: OnStart opens the core, builds the tables and starts the scripts, OnFrame
 * and OnAfterFrame drive managers and scripts, and a quit request leads to TearDown. The first
 * host to start becomes the shared instance, which the static functions and TearDown rely on. Lua
 * exists only between a successful start and the closing of the core, so the frame steps check for
 * it first. Calls into the scripts go by name through LuaCall.
 */
#include "host/Game.h"

#include "host/LibCore.h"
#include "host/VersionCheck.h"
#include "host/binding/LuaObject.h"
#include "host/lua/Finalisers.h"
#include "host/lua/LuaContex.h"
#include "platform/app/Application.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/levels/Levels.h"
#include "platform/base/Clock.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"

#include <chrono>
#include <thread>

namespace Vesk {

VESK_COMPONENT(Game, Component);

void Game::Describe(Fields<Game>& fields) {
    fields.Add("startScript", &Game::_szStartScript);
    fields.Add("storyScript", &Game::_nStoryScript);
    fields.Method("NotifySdkMsg", &Game::NotifySdkMsg);
    fields.Method("OnServerClose", &Game::OnServerClose);
}

// After a quit without tear-down the core is still open. Memory is given back between frames, so no
// script is running here. Closing can run out of memory; a destructor must not throw.
Game::~Game() {
    // A second host that OnStart has destroyed also ends up here, and it must not close the core
    // that the first one is using.
    if (_instance.GetHandle() != GetHandle()) {
        return;
    }
    try {
        LibCore::Close();
    } catch (const std::exception& error) {
        Log::Error("the scripts could not be closed: {}", error.what());
    }
}

void Game::AddToLevel() {
    if (SceneGraph::FindAll<Game>().empty()) {
        SceneObject::Create("Game").Add<Game>();
    }
}

LuaContex* Game::Lua() {
    return LuaContex::Current();
}

ILuaState* Game::LuaApi() {
    return Lua() != nullptr ? Lua()->Lua() : nullptr;
}

Camera* Game::GetMainCamera() {
    return _instance ? _instance->_pMainCamera.Get() : nullptr;
}

std::string Game::GetPersistentDataPath() {
    std::string uncached;
    // The reference is bound to the host's cache, or to a local string when there is no host. An
    // empty answer is not kept as final: the next call finds the path empty and asks again.
    std::string& path = _instance ? _instance->m_cachePreDataPath : uncached;
    if (path.empty()) {
        path = LuaCall::GlobalMethod("FileSystem", "GetPersistentDataPath")
                   .Prefix("call FileSystem:GetPersistentDataPath failed ")
                   .Ask<std::string>()
                   .value_or("");
    }
    return path;
}

const std::string& Game::getAppVersion() {
    return Application::Current().Manifest().version;
}

void Game::LogWithTraceback(Log::Level level, std::string_view text) {
    const std::string traceback = LuaApi() != nullptr ? LuaApi()->PrintLuaStack() : "";
    Log::Write(level, fmt::format("{}{}", text, traceback));
}

void Game::UnrefLua() {
    _table.Release();
    // The connected handler captures this host, so it is cut off together with the table.
    Levels::Loaded().Disconnect(*this);
}

void Game::RefLuaRecurisve(const SceneObject& object) {
    SceneObject::TreeWalk walk(object, Search::IncludeInactive);
    while (SceneObject* each = walk.Next()) {
        // The starting object is skipped, and so are those already visible to scripts; inactive
        // objects are included.
        if (each != &object && each->Get<LuaObject>() == nullptr) {
            LuaObject::MakeVisible(*each);
        }
    }
}

void Game::NotifySdkMsg(const std::string& text) {
    LuaCall::Global("OnSdkMessage").Run(text);
}

void Game::OnServerClose() {
    LuaCall::Method(*this, "OnServerClose").IfDefined().Run();
}

void Game::OnCreate() {
    // Since the host outlives a level change, a level with a host of its own brings in a second
    // one, which OnStart removes.
    Owner().KeepAcrossLevels();
}

void Game::OnStart() {
    if (_instance) {
        SetEnabled(false);
        Destroy();
        return;
    }
    BecomeInstance();
    Screen::SetMaySleep(false);
    _frameRate.Restart();
    const auto build = [this] {
        InitLua();
        Levels::Loaded().Connect(*this,
                                 [this](const std::string& name) { OnLevelWasLoadedEx(name); });
        CreateModules();
        CreatePools();
    };
    // The build needs an open core, so it runs only when Init succeeded. After a failure of
    // either, no script is started.
    if (!LibCore::Init() || !SetUpScripts(build)) {
        Application::Current().Fail();
        return;
    }
    // GetPersistentDataPath asks Lua, so this has to follow the build; it also needs the instance
    // set above to cache the answer.
    CheckReplaceGame(GetPersistentDataPath(), getAppVersion());
    DoPreStartScript();
    CallPreStartMain();
    ImportDisplayPresets();
}

bool Game::SetUpScripts(const std::function<void()>& build) {
    try {
        // Only an Error becomes false; an exception of an unrelated type passes on to the caller.
        LuaState::Entered(build);
    } catch (const Error& error) {
        Log::Error("the scripting core cannot start: {}", error.what());
        return false;
    }
    return true;
}

void Game::SetScriptPaths() {
    LuaContex& context = Require(Lua());
    context.RootPath = AppPaths::Package().string();
    context.ScriptPath = "/Script/";
    context.ConfigPath = "/ScriptConfig/";
}

void Game::DoPreStartScript() {
    // The start script is run after the bundle is loaded. Lua() is not checked here, so call this
    // only after a successful set-up.
    Lua()->LoadScriptBundle();
    Lua()->DoFile(_szStartScript);
}

void Game::CallPreStartMain() {
    if (!_table.IsBound()) {
        return;
    }
    LuaCall::Global("prestart")
        .Prefix("call CallPreStartMain failed maybe not found 'prestart' function")
        .Run(*this);
}

void Game::OnFrame() {
    if (LuaApi() == nullptr) {
        return;
    }
    // The clock is read before the other steps, so managers and scripts see one and the same time
    // throughout the frame. At 1500 ms, Update receives 1.5.
    nTimeNow = LuaApi()->GetTime();
    _frameRate.CountFrame();
    UpdateManagers();
    _picker.Update();
    UpdateScript();
    UpdateScene();
    ReportLevelProgress();
    if (m_bEnablePowerSave) {
        // This blocks the thread that runs the frame, so at 100 ms there are fewer than ten frames
        // a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(m_nSleepInterval));
    }
}

void Game::UpdateScript() {
    _nLastUpdateTime = nTimeNow;
    LuaCall::Method(*this, "Update")
        .IfDefined()
        .Prefix("call Game.UpdateScript failed ")
        .Run(CacheFTime());
}

void Game::OnAfterFrame() {
    // Those that a script's host call kept from running inside it.
    if (ILuaState* lua = LuaApi()) {
        Finalisers::RunPending(lua->GetLuaPtr());
    }
    FinishInputFrame();
    CollectMemory(false);
    UpdatePools();
}

bool Game::OnQuitRequest() {
    if (m_bQuitConfirm || Application::Current().IsQuitForced()) {
        TearDown();
        return true;
    }
    // True lets the app quit. When OnConfirmQuit returns true, the quit is held back; a missing or
    // failed answer lets it go ahead, and the destructor then closes the core.
    return !LuaCall::Method(*this, "OnConfirmQuit").Ask<bool>().value_or(false);
}

void Game::TearDown() {
    // A second call, or one on a host that is not the instance, does nothing.
    if (Lua() == nullptr || Instance() != this) {
        return;
    }
    // The modules and the table are released while Lua is still open; closing the core has to come
    // last.
    ReleaseModules();
    UnrefLua();
    LibCore::Close();
    Log::Info("Game destroyed");
}

} // namespace Vesk
