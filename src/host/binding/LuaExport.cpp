#include "host/binding/LuaExport.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/scene/SceneGraph.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

constexpr std::string_view kRenderSettingKeys[] = {
    "ambientLight", "ambientIntensity", "fog",     "fogColor",
    "fogDensity",   "fogEndDistance",   "fogMode", "fogStartDistance"};

struct LocateRenderSettings {
    RenderSettings& operator()(Object*) const { return RenderSettings::Current(); }
};

} // namespace

VESK_LUA_COMPONENT(LuaExport, LuaObject);

void LuaExport::Bind(LuaBinding<LuaExport>& bind) {
    bind.LuaName("__NativeExport");
    bind.Method("ImportProperty", &LuaExport::Lua_ImportProperty);
    bind.Method("OperateObject", &LuaExport::Lua_OperateObject);

    bind.DropInheritedKeys();
    auto object = bind.OnOwner();
    object.Property("name", &SceneObject::Name, &SceneObject::SetName);
    object.Read("fDir", [](SceneObject& self) { return self.LocalEuler().y; });
    object.Write("fDir", [](SceneObject& self, float yaw) { self.SetLocalEuler({0, yaw, 0}); });
    object.Property("position", &SceneObject::Position, &SceneObject::SetPosition);
    object.Property("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    object.Property("localRotate", &SceneObject::LocalEuler, &SceneObject::SetLocalEuler);
    object.Property("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    BindRenderSettings(bind);
}

void LuaExport::BindRenderSettings(LuaBinding<LuaExport>& bind) {
    auto settings = bind.On<RenderSettings, LocateRenderSettings>();
    settings.Property("ambientLight", &RenderSettings::ambientLight);
    settings.Property("ambientIntensity", &RenderSettings::ambientIntensity);
    settings.Property("fog", &RenderSettings::fog);
    settings.Property("fogColor", &RenderSettings::fogColor);
    settings.Property("fogDensity", &RenderSettings::fogDensity);
    settings.Property("fogEndDistance", &RenderSettings::fogEndDistance);
    settings.Property("fogMode", &RenderSettings::fogMode);
    settings.Property("fogStartDistance", &RenderSettings::fogStartDistance);
}

LuaExport::Keys LuaExport::PropertyString() const {
    return kRenderSettingKeys;
}

std::string LuaExport::ExportProperty(Keys strProperty) {
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    lua.NewTable();
    for (const std::string_view key : strProperty.empty() ? PropertyString() : strProperty) {
        if (WidgetReadOper(lua, key)) {
            lua.SetField(-2, key);
        }
    }
    return SerializeTable(-1);
}

std::string LuaExport::SerializeTable(int index) {
    ILuaState& lua = Require(Game::LuaApi());
    if (!lua.IsTable(index)) {
        Log::Warning("LuaExport:SerializeTable param must a table.. please check");
        return {};
    }
    const LuaRef table(lua, index);
    const auto text = LuaCall::Global("_SerializeTable")
                          .Suffix(" in SerializeTable")
                          .Ask<std::string>(table, false);
    m_szResult = text.value_or(m_szResult);
    return text.value_or("");
}

void LuaExport::ImportProperty(int dwIndex) {
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    lua.ForEachPair(dwIndex, [&] {
        if (!WriteProperty(lua)) {
            Log::Info("LuaExport ImportProperty can't find Property key[:{}:] check....",
                      lua.ToText(-2));
        }
    });
}

// A call of its own puts the value at index 3, where writers look.
bool LuaExport::WriteProperty(ILuaState& lua) {
    static const HostFunction write([](ILuaState& state) {
        LuaExport& self = Require(Cast<LuaExport>(state.ToUserData(1)));
        return state.Push(self.WidgetWriteOper(state, state.ToText(2)));
    });
    const LuaStackGuard guard(lua);
    lua.PushHostFunction(write);
    lua.PushLightUserData(*this);
    lua.PushValue(guard.Top() - 1);
    lua.PushValue(guard.Top());
    lua.Call(3, 1);
    return lua.ToBoolean(-1);
}

void LuaExport::Lua_ImportProperty(ILuaState& lua) {
    if (lua.IsTable(kFirstArgument)) {
        ImportProperty(kFirstArgument);
    } else {
        Game::LogWithTraceback(Log::Level::Warning,
                               "LuaExport:ImportProperty param1 is not table...");
    }
}

LuaObject* LuaExport::Lua_OperateObject(Operation mode, std::string_view name) {
    if (mode == Operation::FindChild) {
        return GetChildWidget(name);
    }
    if (mode != Operation::Load && mode != Operation::FindAnywhere) {
        return nullptr;
    }
    SceneObject* object = mode == Operation::Load ? LoadCameraPath(name) : SceneGraph::Find(name);
    if (object == nullptr) {
        Log::Warning("can't find LuaExport in path:{}", name);
        return nullptr;
    }
    LuaExport& exported = object->GetOrAdd<LuaExport>();
    exported.RefLua();
    return &exported;
}

LuaObject* LuaExport::GetChildWidget(std::string_view path) const {
    SceneObject* child = Owner().FindChild(path);
    if (child == nullptr) {
        return nullptr;
    }
    if (child->Get<LuaObject>() == nullptr) {
        Log::Warning("GetChildWidget failed, not have luaObject script attach on. {}", path);
        return nullptr;
    }
    return &MakeVisible(*child);
}

SceneObject* LuaExport::LoadCameraPath(std::string_view name) const {
    const auto source =
        ResManager::LoadResource<Template>(fmt::format("Model/storyCameraPath/{}", name));
    if (!source) {
        return nullptr;
    }
    SceneObject& copy = source->Root().Instantiate();
    copy.SetParent(&Owner());
    copy.SetLayer(Owner().Layer());
    return &copy;
}

} // namespace Vesk
