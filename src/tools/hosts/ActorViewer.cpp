/*
 * Starts the script core, runs a fixed list of scripts and then the actor configuration, and
 * leaves the making of actors to global Lua functions. The methods offered to the editor are thin
 * calls into those functions, so they need the scripts that OnStart has run. The list of
 * configured actors is fetched on demand and then kept.
 */
#include "tools/hosts/ActorViewer.h"

#include "host/LibCore.h"
#include "host/lua/LuaCall.h"
#include "host/lua/LuaContex.h"
#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"
#include "resources/bundles/BundleManager.h"

namespace Vesk {
namespace {

// Run in this order, and before the actor configuration.
constexpr std::string_view kStartScripts[] = {"Config/CCText.lua", "Config/GameDef.lua",
                                              "DStorySystem/DStoryMain_ActorViewer.lua"};

LuaContex& Context() {
    return Require(LibCore::GetLuaContex());
}

} // namespace

VESK_COMPONENT(ActorViewer, Game);

void ActorViewer::Describe(Fields<ActorViewer>& fields) {
    fields.Add("bLoadAll", &ActorViewer::bLoadAll);
    fields.Add("createId", &ActorViewer::createId);
    fields.Method("ReloadActorConfig", &ActorViewer::ReloadActorConfig);
    fields.Method("LoadAll", &ActorViewer::LoadAll);
    fields.Method("LoadOne", &ActorViewer::LoadOne);
    fields.Method("UseActoryConfig", &ActorViewer::UseActoryConfig);
}

void ActorViewer::OnStart() {
    // An existing host keeps its place as the instance. This one then still starts, but does not
    // publish itself to the scripts in `build`.
    if (Instance() == nullptr) {
        BecomeInstance();
    }
    const auto build = [this] {
        if (Instance() == this) {
            RefLua();
        }
        BundleManager::RefLua();
        ResManager::RefLua();
        SetScriptPaths();
    };
    // When Init fails, SetUpScripts is not tried. Either failure ends the start before any script
    // file is run.
    if (!LibCore::Init() || !SetUpScripts(build)) {
        Application::Current().Fail();
        return;
    }
    // Seconds are turned into whole milliseconds: 1.5 becomes 1500.
    _sysTime = static_cast<std::int64_t>(Clock::UtcSeconds() * 1000);
    for (const std::string_view script : kStartScripts) {
        Context().DoFile(script);
    }
    ReloadActorConfig();
    if (bLoadAll) {
        LoadAll();
    }
}

void ActorViewer::ReloadActorConfig() {
    Context().DoFile("Config/ActorConfig.lua");
    Context().DoFile("Config/StoryActorConfig.lua");
    // InitActorConfig is called only after both configuration files have been run.
    Context().DoString("InitActorConfig(); print('hello world');");
}

void ActorViewer::LoadAll() {
    // The loop walks a snapshot because SetParent(nullptr) takes each child out of the very list
    // that is being read.
    for (SceneObject* child : Owner().Children().Snapshot()) {
        child->SetParent(nullptr);
        ResManager::DestroyGameObject(*child);
    }
    // When the flag is off, LoadAll only clears the children, and LoadOne can then add single
    // actors.
    if (bLoadAll) {
        Context().DoString("OnEditorLoadAllActor(); print('LoadAll');");
    }
}

void ActorViewer::LoadOne(int id) {
    Context().DoString(fmt::format("OnEditorCreateActor({});", id));
}

const std::optional<ActorViewer::Names>& ActorViewer::GetActorConfig() {
    // An empty list counts as an answer as well, since the test is whether the optional holds a
    // value. After a failed call it holds none, so the next call asks again.
    if (_allConfig) {
        return _allConfig;
    }
    if (LuaCall call = LuaCall::Global("OnGetUseActorConfig"); call.RunFor(1)) {
        ILuaState& lua = Require(LuaApi());
        Names names;
        lua.ForEachPair(-1, [&] { names.emplace_back(lua.ToText(-1)); });
        _allConfig = std::move(names);
    }
    return _allConfig;
}

void ActorViewer::UseActoryConfig(std::string_view name) {
    LuaCall::Global("OnEditorUseActoryConfig").LogAs(Log::Level::Info).Run(name);
}

} // namespace Vesk
