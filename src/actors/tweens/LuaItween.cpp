/*
 * Offers tweens, camera fades and fly animations to Lua. A tween table goes through
 * ItweenAdaptHasHTable, which reads the options key by key, gathers the script's functions in a
 * record and ties them to the callbacks of the tween. Fly animations are read by FlyDescription
 * and handed to the MoveController that OnStart finds or adds on the component's own object. The
 * tween wrappers do nothing when the object is nil or the table is absent.
 */
#include "actors/tweens/LuaItween.h"

#include "actors/tweens/MoveController.h"
#include "camera/controllers/CameraMgr.h"
#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/tween/CameraFade.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/paths/TweenPath.h"

namespace Vesk {
namespace {

// Where the table stands in a call with an object and a table.
constexpr int kTableIndex = 3;

// The value on top, as a tween takes it under that key.
TweenOptions::Value ReadValue(ILuaState& lua, std::string_view key) {
    if (key == "path") {
        return LuaItween::GetPath(lua, -1);
    }
    if (key == "position" || key == "rotation" || key == "scale" || key == "looktarget") {
        return LuaItween::GetVector3(lua, -1);
    }
    if (key == "orienttopath" || key == "movetopath" || key == "islocal") {
        // Only a real boolean true counts; a 1 or a text reads as false.
        return lua.IsBoolean(-1) && lua.ToBoolean(-1);
    }
    if (key == "easetype") {
        return lua.To<Ease>(-1);
    }
    if (key == "LoopType") {
        return lua.To<TweenLoop>(-1);
    }
    // Every other key ends here, those of the script's functions included; ReadFunctions fetches
    // the functions themselves.
    return lua.ToFloat(-1);
}

void ReadFunctions(ILuaState& lua, int index, LuaObjWithCallFun& record) {
    const auto read = [&](std::string_view key, LuaCallback& slot) {
        // A key without a function leaves the slot as it was.
        if (LuaCallback function = lua.Field<LuaCallback>(index, key)) {
            slot = std::move(function);
        }
    };
    read("onstart", record.dwStartFun);
    read("onupdate", record.dwUpdateFun);
    read("oncomplete", record.dwConpleteFun);
}

// The functions last as long as the tween or animation that holds these callbacks. Start and
// completion are heard once, even from a loop, and a completion that is heard ends the updates.
template <typename Callbacks>
void Connect(Callbacks& callbacks, LuaObjWithCallFun functions) {
    // The three callbacks share one record, because completion has to reach the update function as
    // well as its own.
    const auto record = std::make_shared<LuaObjWithCallFun>(std::move(functions));
    // Take empties the slot, so a loop that starts over has no start function left to call.
    callbacks.onStart = [record] { record->dwStartFun.Take().Call(); };
    // Accepts and drops any arguments, so the same lambda also fits the onUpdate of a fly
    // animation, which has none.
    callbacks.onUpdate = [record](auto...) { record->dwUpdateFun.Call(); };
    callbacks.onComplete = [record] {
        // Without an oncomplete function this is skipped, and the updates go on through the later
        // rounds of a loop.
        if (const LuaCallback complete = record->dwConpleteFun.Take()) {
            record->dwUpdateFun.Release();
            complete.Call();
        }
    };
}

// The tween is a template argument, so each instance is a plain function that Bind can register
// under a name of its own.
template <void (*start)(SceneObject&, TweenOptions)>
void Lua_Tween(LuaObject* object, ILuaState& lua) {
    if (object != nullptr && lua.IsTable(kTableIndex)) {
        start(object->Owner(), LuaItween::ItweenAdaptHasHTable(lua, kTableIndex));
    }
}

template <void (*start)(TweenOptions)>
void Lua_CameraFade(LuaObject* object, ILuaState& lua) {
    // The object must be there but is not passed on, as the fade takes only the options.
    if (object != nullptr && lua.IsTable(kTableIndex)) {
        start(LuaItween::ItweenAdaptHasHTable(lua, kTableIndex));
    }
}

void Lua_CameraFadeAdd(ILuaState& lua) {
    if (lua.IsNoneOrNil(2)) {
        CameraFade::Add();
    } else if (lua.IsString(2)) {
        CameraFade::Add(Assets::Load<Texture2D>(fmt::format("Images/{}", lua.ToText(2))));
    } else if (lua.IsNumber(2)) {
        // Scripts rely on this: the channels are read as integers, so 0.5 is 0.
        const auto channel = [&](int index) { return static_cast<float>(lua.ToInteger(index)); };
        // Unlike the colour channels, alpha keeps its fraction, and it is 1 when left out.
        const float alpha = lua.To<std::optional<float>>(5).value_or(1);
        CameraFade::Add(Color{channel(2), channel(3), channel(4), alpha});
    }
}

void Lua_ChangeCamera(enumCameraControlType control) {
    const Camera* camera = Camera::Main();
    // Without a main camera, or without a CameraMgr on its object, the call does nothing.
    if (auto* manager = camera != nullptr ? camera->Owner().Get<CameraMgr>() : nullptr) {
        manager->ActiveCamera(control);
    }
}

void Lua_Stop(LuaObject* object, ILuaState& lua) {
    constexpr int kTypeIndex = 3;
    constexpr int kChildrenIndex = 4;
    // True only when the argument is left out altogether, so an explicit nil does not stop
    // everything.
    if (lua.IsNone(kFirstArgument)) {
        Tweens::StopAll();
    }
    if (object == nullptr) {
        Log::Info("this luaobj is nil ");
        return;
    }
    if (lua.IsNoneOrNil(kTypeIndex)) {
        // A missing flag reads as false, so the call then stops the tweens of this object alone.
        lua.ToBoolean(kChildrenIndex) ? Tweens::StopInTree(object->Owner())
                                      : Tweens::Stop(object->Owner());
    } else if (lua.IsNoneOrNil(kChildrenIndex)) {
        Tweens::Stop(object->Owner(), lua.ToText(kTypeIndex));
    }
}

void Lua_TraceTo(LuaObject* object, LuaObject* target, ILuaState& lua) {
    constexpr int kOptionsIndex = 4;
    if (object == nullptr || target == nullptr || !lua.IsTable(kOptionsIndex)) {
        return;
    }
    TweenOptions options = LuaItween::ItweenAdaptHasHTable(lua, kOptionsIndex);
    // A fixed position from the table is dropped, so that the target object is the one destination
    // handed on.
    options.position.reset();
    options.positionOf = &target->Owner();
    Tweens::MoveTo(object->Owner(), std::move(options));
}

void MoveAlong(SceneObject& object, std::vector<Vector3> points, float time) {
    TweenOptions options;
    options.path = std::move(points);
    options.time = time;
    Tweens::MoveTo(object, std::move(options));
}

void Lua_MovePath(LuaObject* object, std::string_view name, float time) {
    const TweenPath* path = TweenPath::Find(name);
    if (object != nullptr && path != nullptr) {
        MoveAlong(object->Owner(), path->Points(), time);
    }
}

void Lua_MovePathByPer(LuaObject* object, std::string_view name, float time, float fraction) {
    const TweenPath* path = TweenPath::Find(name);
    if (object == nullptr || path == nullptr) {
        return;
    }
    std::vector<Vector3> rest;
    // Samples what is left of the path at five even steps. From a fraction of 0.2 these lie at
    // 0.2, 0.4, 0.6, 0.8 and 1, and a time of 10 shrinks to 8, which keeps the pace of the whole
    // path.
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        rest.push_back(TweenPath::PointAt(path->Points(), Math::Lerp(fraction, 1, share)));
    }
    // Puts the object on the first sample at once, so that it does not spend time travelling there
    // from its old position.
    object->Owner().SetPosition(rest.front());
    MoveAlong(object->Owner(), std::move(rest), time * (1 - fraction));
}

} // namespace

VESK_COMPONENT(LuaItween, Component);
VESK_LUA_MODULE(LuaItween);

void LuaItween::Bind(LuaBinding<LuaItween>& bind) {
    bind.LuaName("LuaItween");
    bind.Method("ScaleTo", Lua_Tween<Tweens::ScaleTo>);
    bind.Method("MoveTo", Lua_Tween<Tweens::MoveTo>);
    bind.Method("MoveBy", Lua_Tween<Tweens::MoveBy>);
    bind.Method("RotateTo", Lua_Tween<Tweens::RotateTo>);
    bind.Method("RotateBy", Lua_Tween<Tweens::RotateBy>);
    bind.Method("ShakePosition", Lua_Tween<Tweens::ShakePosition>);
    bind.Method("ShakeRotation", Lua_Tween<Tweens::ShakeRotation>);
    bind.Method("ShakeScale", Lua_Tween<Tweens::ShakeScale>);
    bind.Method("FadeTo", Lua_Tween<Tweens::FadeTo>);
    bind.Method("CameraFadeTo", Lua_CameraFade<CameraFade::FadeTo>);
    bind.Method("CameraFadeFrom", Lua_CameraFade<CameraFade::FadeFrom>);
    bind.Method("CameraFadeAdd", Lua_CameraFadeAdd);
    bind.Method("CameraFadeDestroy", CameraFade::Remove);
    bind.Method("ChangeCamera", Lua_ChangeCamera);
    bind.Method("Stop", Lua_Stop);
    bind.Method("ValueTo", Lua_Tween<Tweens::ValueTo>);
    bind.Method("TraceTo", Lua_TraceTo);
    // The one member function among these, as it needs the moveController of the component.
    bind.Method("FlyAction", &LuaItween::Lua_FlyAction);
    bind.Method("MovePath", Lua_MovePath);
    bind.Method("MovePathByPer", Lua_MovePathByPer);
}

void LuaItween::PushThis(ILuaState& lua) const {
    if (_table.IsBound()) {
        _table.PushThis(lua);
    }
}

void LuaItween::OnStart() {
    // Until this has run, Lua_FlyAction and StopFlyMove do nothing.
    moveController = &Owner().GetOrAdd<MoveController>();
}

void LuaItween::Lua_FlyAction(LuaObject* object, ILuaState& lua) {
    if (object == nullptr || !lua.IsTable(kTableIndex) || !moveController) {
        return;
    }
    const Ref<SceneObject> target = &object->Owner();
    FlyDescription description = FlyDescription::Read(lua, kTableIndex);
    if (description.animation) {
        LuaObjWithCallFun record;
        // Read has put the stack back, so the table is fetched once more. It is known to be a
        // table, since the description gets an animation from nothing else.
        lua.GetField(kTableIndex, "animation");
        ReadFunctions(lua, -1, record);
        Connect(*description.animation, std::move(record));
    }
    moveController->DoFlyEffect(target.Get(), std::move(description));
}

void LuaItween::StopFlyMove(const SceneObject& target) {
    if (moveController) {
        moveController->DoStopMove(target);
    }
}

Vector3 LuaItween::GetVector3(ILuaState& lua, int index) {
    return lua.To<std::optional<Vector3>>(index).value_or(Math::kZero);
}

std::vector<Vector3> LuaItween::GetPath(ILuaState& lua, int index) {
    std::vector<Vector3> points;
    if (lua.IsTable(index)) {
        for (const auto& point : lua.To<std::vector<std::optional<Vector3>>>(index)) {
            // An element that is no vector becomes zero instead of being left out, so the count
            // and order of the points stay.
            points.push_back(point.value_or(Math::kZero));
        }
    }
    return points;
}

TweenOptions LuaItween::ItweenParamHasHTable(ILuaState& lua, int index, LuaObjWithCallFun& record) {
    TweenOptions options;
    lua.ForEachPair(index, [&] {
        // Keys that are not text, such as the numbers of list entries, are passed over.
        if (lua.IsString(-2)) {
            const std::string_view key = lua.ToText(-2);
            options.Set(key, ReadValue(lua, key));
        }
    });
    ReadFunctions(lua, index, record);
    return options;
}

TweenOptions LuaItween::ItweenAdaptHasHTable(ILuaState& lua, int index) {
    LuaObjWithCallFun record;
    TweenOptions options = ItweenParamHasHTable(lua, index, record);
    Connect(options, std::move(record));
    return options;
}

} // namespace Vesk
