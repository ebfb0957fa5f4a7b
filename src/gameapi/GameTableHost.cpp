/*
 * Registers the script functions for the host itself: clock, levels, frame rate, movies, power
 * saving, quitting, paths and logging. Those bound through On<Game> receive the host and mostly
 * set fields that its frame loop or quit handling reads later, so their effect may come after the
 * call. The rest are free functions that need no host argument. Names that old scripts still use
 * stay bound in BindRetired.
 */
#include "gameapi/GameTable.h"

#include "host/Game.h"
#include "host/ShowFPS.h"
#include "host/binding/LuaBinding.h"
#include "host/lua/LuaContex.h"
#include "host/tables/Util.h"
#include "platform/app/Application.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/levels/Levels.h"
#include "platform/assets/services/Browser.h"
#include "platform/base/Text.h"
#include "platform/math/Scalar.h"
#include "platform/video/MoviePlayer.h"

namespace Vesk {
namespace {

std::int32_t Lua_GetStringHash(ILuaState& lua) {
    const auto text = lua.ToString(kFirstArgument);
    if (!text) {
        throw Error("GetStringHash needs a text");
    }
    return lua.Push(Util::GetStringHash(*text));
}

// The player holds the game from the next frame on, so the second wait ends after the movie.
Routine PlayMovie(std::string path, MoviePlayer::Controls controls, MoviePlayer::Scaling scaling,
                  LuaCallback finished) {
    // The coroutine takes its parameters by value because they must outlive the caller's across
    // both waits; a reference to the path could dangle by then.
    MoviePlayer::Play(path, controls, scaling);
    co_await EndOfFrame();
    co_await EndOfFrame();
    finished.Call();
}

void Lua_PlayMovie(Game& game, std::string path, MoviePlayer::Controls controls,
                   std::optional<MoviePlayer::Scaling> scaling, LuaCallback finished) {
    game.StartRoutine(PlayMovie(std::move(path), controls,
                                scaling.value_or(MoviePlayer::Scaling::Default),
                                std::move(finished)));
}

std::string PackagePath() {
    return AppPaths::Package().string();
}

void BindApplication(LuaBinding<GameTable>& bind) {
    bind.Method("GetLoadedLevel", Levels::CurrentName);
    bind.Method("LoadScriptBundle", [] { Require(Game::Lua()).LoadScriptBundle(); });
    bind.Method("UnloadScriptBundle", [] { Require(Game::Lua()).UnloadScriptBundle(); });
    // Three names answer with the same package folder: this one, GetAppPath and
    // GetStreamingAssetsPath.
    bind.Method("GetAppDataFolder", PackagePath);
    bind.Method("GetAppPath", PackagePath);
    bind.Method("GetPersistentDataPath", Game::GetPersistentDataPath);
    bind.Method("GetStreamingAssetsPath", PackagePath);
    bind.Method("OpenWebPage", Browser::Open);
    bind.Method("EncodeURL", Text::EscapeUrl);
    bind.Method("GetStringHash", Lua_GetStringHash);
}

// Older scripts still call these.
void BindRetired(LuaBinding<GameTable>& bind) {
    bind.Method("IOSCheckCameraEffect",
                [] { Log::Error("!! IOSCheckCameraEffect is not support"); });
    // In Lua, calling a nil field is an error that stops the script, so these names stay
    // registered although nothing is done for them.
    for (const char* name :
         {"CreatePacker", "CrashTest", "CheckNumTest", "ToNumTest", "CheckStrTest",
          "CheckGetObject", "EnableConsoleLog", "OpenCloudVoice"}) {
        bind.Ignored(name);
    }
}

} // namespace

void GameTable::BindHost(LuaBinding<GameTable>& bind) {
    auto host = bind.On<Game>();
    // The time arrives as a double, which holds whole milliseconds exactly up to 2^53. The value
    // put in _nLastUpdateTime lasts until the next UpdateScript, which stores the frame clock
    // there.
    host.Method("SyncServerTime", [](Game& game, double milliseconds) {
        game._sysTime = Math::ToInt64(milliseconds);
        game._nLastUpdateTime = game._sysTime;
    });
    host.Method("LoadLevel", &Game::Lua_LoadLevel);
    host.Method("LoadLevelAsync", &Game::Lua_LoadLevelAsync);
    host.Method("SharpMemoryCollect", [](Game& game) { game.CollectMemory(true); });
    host.Method("GetFps", [](Game& game) { return Math::ToInt(game._frameRate.Fps()); });
    host.Method("ShowFps",
                [](Game& game, bool on) { game.Owner().GetOrAdd<ShowFPS>().bShowFPS = on; });
    host.Method("PlayMovie", Lua_PlayMovie);
    // Leaving out the interval keeps the last one, at first 100. After (true, 50) and (false), a
    // plain (true) sleeps 50 ms a frame again.
    host.Method("EnablePowerSave", [](Game& game, bool on, std::optional<int> milliseconds) {
        game.m_bEnablePowerSave = on;
        game.m_nSleepInterval = milliseconds.value_or(game.m_nSleepInterval);
    });
    // The flag has to be set before the request: OnQuitRequest reads it to tear down at once,
    // without asking the scripts' OnConfirmQuit.
    host.Method("Quit", [](Game& game) {
        game.m_bQuitConfirm = true;
        Application::Current().RequestQuit();
    });
    host.Method("SetUpdateInterval", [](Game& game, int value) { game._nUpdateInterval = value; });
    host.Method("GetStoryScriptID", [](Game& game) { return game._nStoryScript; });
    // This switches LogWarn only; direct calls of LogWithTraceback write regardless.
    bind.Method("EnableLog", [](bool on) { Game::m_bEnableLog = on; });
    for (const char* name : {"SetAnnounceUrl", "SetAnnounceURL"}) {
        bind.Method(name, [](std::string_view url) { Game::AnnounceUrl = url; });
    }
    BindApplication(bind);
    BindRetired(bind);
}

} // namespace Vesk
