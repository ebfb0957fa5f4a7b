/*
 * Starts level loads for scripts and reports back through one stored callback, m_pfnSceneLoaded,
 * which also marks a load as pending: while it is set, both load functions refuse a new request.
 * The async path waits briefly in BeginLoadLevel, then keeps the running load in
 * m_pLevelAsyncProcess for ReportLevelProgress to poll. OnLevelWasLoadedEx ends a load with the
 * last call, and AbandonLevelLoad drops the callback uncalled.
 */
#include "host/Game.h"

#include "platform/assets/levels/Levels.h"

namespace Vesk {
namespace {

constexpr int kCallbackArgument = 3;
constexpr float kAsyncLoadDelay = 0.01f;
// A load waits at 0.9 for its switch, which the scripts' progress bars should show as full.
constexpr float kNearlyLoaded = 0.85f;

} // namespace

void Game::Lua_LoadLevel(std::string_view name, ILuaState& lua) {
    if (m_pfnSceneLoaded) {
        Log::Error("LoadLevel failed scene is loading wait scene load complete.");
        return;
    }
    lua.L_CheckType(kCallbackArgument, LuaType::Function);
    // Held once the level is built, so that a load that is refused leaves no request pending.
    LuaCallback loaded(lua, kCallbackArgument);
    try {
        Levels::Load(name);
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        return;
    }
    m_pfnSceneLoaded = std::move(loaded);
}

void Game::Lua_LoadLevelAsync(std::string_view name, ILuaState& lua) {
    if (m_pfnSceneLoaded) {
        LogWithTraceback(Log::Level::Error,
                         fmt::format("LoadLevelAsync failed scene is loading wait scene load "
                                     "complete current {0} now load  {1}",
                                     Levels::CurrentName(), name));
        return;
    }
    lua.L_CheckType(kCallbackArgument, LuaType::Function);
    LuaCallback loaded(lua, kCallbackArgument);
    // The routine gets its own copy of the name, since it resumes after this call, and the text
    // behind the view, are gone.
    StartRoutine(BeginLoadLevel(std::string(name)));
    m_pfnSceneLoaded = std::move(loaded);
}

Routine Game::BeginLoadLevel(std::string name) {
    co_await WaitSeconds(kAsyncLoadDelay);
    m_pLevelAsyncProcess = Levels::LoadAsync(name);
}

void Game::AbandonLevelLoad(std::string_view reason) {
    Log::Write(Log::Level::Error, reason);
    m_pfnSceneLoaded.Release();
    m_pLevelAsyncProcess.reset();
}

void Game::ReportLevelProgress() {
    // The local copy keeps the load alive through the callback below, even if m_pLevelAsyncProcess
    // is reset meanwhile. It is null until the async delay has passed.
    const std::shared_ptr<LevelLoad> load = m_pLevelAsyncProcess;
    if (!load) {
        return;
    }
    if (load->HasFailed()) {
        AbandonLevelLoad(load->Failure());
        return;
    }
    // 0.5 is passed on as 0.5, but 0.9 becomes 1.
    const float progress = load->Progress() > kNearlyLoaded ? 1 : load->Progress();
    m_pfnSceneLoaded.Call(load->IsDone(), Levels::CurrentName(), progress);
}

void Game::OnLevelWasLoadedEx(const std::string& name) {
    m_pLevelAsyncProcess.reset();
    // Emptied before the call, so that the callback may itself request the next level.
    m_pfnSceneLoaded.Take().Call(true, name, 1.0);
}

} // namespace Vesk
