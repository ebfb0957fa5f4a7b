/*
 * Connects the host with the layers above it: it binds their tables and classes to Lua, passes
 * them their updates and unbinds them at the end. InitLua needs a Lua state and comes before the
 * modules that scripts use. The update methods that go through an Instance pointer do nothing
 * while it is null, so they may run before the scene or the pools exist.
 */
#include "host/Game.h"

#include "actors/Actor.h"
#include "actors/AnimManager.h"
#include "actors/movement/ModifiersCtrl.h"
#include "actors/tweens/LuaItween.h"
#include "camera/LuaMeshImage.h"
#include "camera/LuaPathCamera.h"
#include "camera/controllers/StoryCamera.h"
#include "camera/display/DisplayManager.h"
#include "camera/game/LuaGameCamera.h"
#include "camera/lighting/LuaLight.h"
#include "effects/instances/LuaEffect.h"
#include "effects/shadows/SimpleRealShadow.h"
#include "gameapi/GameTable.h"
#include "host/LibCore.h"
#include "host/binding/LuaExport.h"
#include "host/tables/LuaPlayerPrefs.h"
#include "host/tables/Util.h"
#include "input/InputManager.h"
#include "platform/assets/Assets.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/AudioObject.h"
#include "resources/bundles/BundleManager.h"
#include "resources/pools/PoolMgrController.h"
#include "ui/framework/VUIManager.h"
#include "ui/widgets/animated/effects/VUIEffect.h"
#include "ui/widgets/basic/containers/VUICustomCircleList.h"
#include "world/entities/Entity.h"
#include "world/preview/SmallWorld.h"
#include "world/scene/Scene.h"

// The one file in which the host reaches up: it starts, ticks and releases the layers above it.
namespace Vesk {

void Game::RefLua() {
    // The table is built around this Game, so its functions act on this object, which has to
    // outlive their use.
    _table.Build<GameTable>(this);
}

void Game::InitLua() {
    ILuaState& lua = Require(LuaApi());
    RefLua();
    LuaObject::RegistClass<LuaObject>(lua);
    LuaObject::RegistClass<Entity>(lua);
    LuaObject::RegistClass<Actor>(lua);
    LuaObject::RegistClass<AudioObject>(lua);
    LuaObject::RegistClass<LuaEffect>(lua);
    LuaObject::RegistClass<SimpleRealShadow>(lua);
    LuaObject::RegistClass<LuaCamera>(lua);
    LuaObject::RegistClass<LuaGameCamera>(lua);
    LuaObject::RegistClass<LuaExport>(lua);
    LuaObject::RegistClass<LuaPathCamera>(lua);
    LuaObject::RegistClass<StoryCamera>(lua);
    LuaObject::RegistClass<SmallWorld>(lua);
    LuaObject::RegistClass<LuaMeshImage>(lua);
    LuaObject::RegistClass<LuaLight>(lua);
    LuaObject::RegistClass<VUICustomCircleList>(lua);
    LuaObject::RegistClass<VUIEffect>(lua);
    SetScriptPaths();
    CreateInputTables();
}

void Game::CreateInputTables() {
    InputManager::RefLua();
    // Reuses a LuaItween that the owner already has, so a repeated call adds no second one. The
    // scene object holds the component; _movementMgr just points to it.
    _movementMgr = &Owner().GetOrAdd<LuaItween>();
    _movementMgr->RefLua();
}

void Game::CreateModules() {
    VUIManager::RefLua();
    Util::RefLua();
    ResManager::RefLua();
    LuaPlayerPrefs::RefLua();
    CreateMainScene();
    AudioManager::RefLua();
    AnimManager::RefLua();
    BundleManager::RefLua();
    ModifiersCtrl::Instance();
}

void Game::CreatePools() {
    PoolMgrController::CreateInstance();
}

void Game::CreateMainScene() {
    _scene = std::make_shared<Scene>();
    // RefLua comes first because it makes the table that PushThis puts on the stack. SetGlobal
    // then pops that table and names it for scripts.
    _scene->RefLua();
    _scene->PushThis(*LuaApi());
    LuaApi()->SetGlobal("Scene");
}

Scene& Game::CreateStoryScene() {
    // Made on first request and shared afterwards. It is not bound or named here, so the scripts'
    // global Scene remains the one from CreateMainScene.
    if (_storyScene == nullptr) {
        _storyScene = std::make_shared<Scene>();
    }
    return *_storyScene;
}

void Game::ImportDisplayPresets() {
    LuaState::Entered([] { DisplayManager::initialization().ImportAllSettings(); });
}

void Game::UpdateManagers() {
    LibCore::Update(nTimeNow);
    // The interface binds the panels that have arrived.
    LuaState::Entered([] {
        // Input goes before the interface, which thus works with the input state of the same
        // update.
        InputManager::Update();
        VUIManager::Update();
    });
}

void Game::UpdateScene() {
    if (Scene* scene = Scene::Instance()) {
        scene->Update();
    }
}

void Game::FinishInputFrame() {
    // The second half of the input work that UpdateManagers begins; it belongs after the updates
    // that read this frame's input.
    InputManager::LateUpdate();
}

void Game::CollectMemory(bool immediately) {
    constexpr float kCollectInterval = 120;
    // The comparison is strict: after a collection at 300, a call at 420 does nothing and one at
    // 421 collects. A forced collection restarts the interval too.
    if (immediately || Clock::Time() - _fLastCollectTime > kCollectInterval) {
        _fLastCollectTime = Clock::Time();
        // The handles go first, since a texture that is still held would count as used and survive
        // the unload.
        ResManager::DropUnusedTextureHandles();
        Assets::UnloadUnused();
    }
}

void Game::UpdatePools() {
    if (PoolMgrController* pools = PoolMgrController::Instance()) {
        pools->OnUpdate();
    }
}

void Game::ReleaseModules() {
    // Lets go of the script side only: _scene and _storyScene keep their objects. The scene is the
    // one that Instance names, and is skipped when there is none.
    VUIManager::UnrefLua();
    if (Scene* scene = Scene::Instance()) {
        scene->UnrefLua();
    }
    InputManager::UnrefLua();
    ResManager::UnrefLua();
    AudioManager::UnrefLua();
    AnimManager::UnrefLua();
    BundleManager::UnrefLua();
    Util::UnrefLua();
}

} // namespace Vesk
