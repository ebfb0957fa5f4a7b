/*
 * Runs the game's host for editing skills, and only if no other host has become the instance
 * before it. OnStart claims that place first; the frame and quit handlers then compare themselves
 * with the instance, so that a second host passes no events on.
 */
#include "tools/hosts/GameSkillStart.h"

#include "host/LibCore.h"
#include "host/lua/LuaCall.h"
#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Screen.h"
#include "platform/scene/Declare.h"
#include "tools/skills/SkillEditManager.h"

namespace Vesk {

VESK_COMPONENT(GameSkillStart, Game);

void GameSkillStart::Describe(Fields<GameSkillStart>& fields) {
    fields.Method("ReStartGame", &GameSkillStart::ReStartGame);
}

void GameSkillStart::ReStartGame() {
    // Without a script table there is nothing to restart, so the call is dropped.
    if (Table()) {
        LuaCall::Global("ReStartGame").Run(*this);
    }
}

void GameSkillStart::OnStart() {
    if (Instance() != nullptr) {
        return;
    }
    BecomeInstance();
    Screen::SetMaySleep(false);
    // Handed to SetUpScripts, which is reached only if Init succeeded. The pre-start steps below
    // need both to have worked.
    const auto build = [this] {
        RefLua();
        SetScriptPaths();
        CreateInputTables();
        CreateModules();
        SkillEditManager::RefLua();
    };
    if (!LibCore::Init() || !SetUpScripts(build)) {
        Application::Current().Fail();
        return;
    }
    _sysTime = static_cast<std::int64_t>(Clock::UtcSeconds() * 1000);
    DoPreStartScript();
    CallPreStartMain();
}

void GameSkillStart::OnFrame() {
    if (Instance() == this) {
        Game::OnFrame();
    }
}

void GameSkillStart::OnAfterFrame() {
    if (Instance() == this) {
        Game::OnAfterFrame();
    }
}

bool GameSkillStart::OnQuitRequest() {
    // A host that is not the instance agrees to quit at once, so it cannot hold up the
    // application. The instance leaves the answer to Game.
    return Instance() != this || Game::OnQuitRequest();
}

} // namespace Vesk
