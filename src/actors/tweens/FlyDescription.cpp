/*
 * Reads a script's table into a FlyDescription, first its "animation" and then its "keyframes".
 * The readers work on the top of the Lua stack, and guards put the stack back, also when an error
 * is thrown. Absent parts stay empty, and absent settings keep their defaults.
 */
#include "actors/tweens/FlyDescription.h"

#include "actors/tweens/LuaItween.h"
#include "platform/base/Error.h"

namespace Vesk {
namespace {

constexpr float kFullChannel = 255;

// Every reader here takes the table on top of the stack.

// Values of other types count as absent.
bool IsSetting(ILuaState& lua, int index) {
    return lua.IsBoolean(index) || lua.IsNumber(index) || lua.IsString(index);
}

template <typename T>
void ReadSetting(ILuaState& lua, std::string_view key, T& setting) {
    const LuaStackGuard guard(lua);
    lua.GetField(-1, key);
    if (const auto value = lua.To<std::optional<T>>(-1)) {
        setting = *value;
    } else if (IsSetting(lua, -1)) {
        // Reached only by a boolean, number or text that does not convert; a nil, table or
        // function leaves the default.
        throw Error("the \"{}\" of a fly animation has the wrong type", key);
    }
}

FlyDescription::Animation ReadAnimation(ILuaState& lua) {
    FlyDescription::Animation animation;
    ReadSetting(lua, "duration", animation.duration);
    ReadSetting(lua, "delay", animation.delay);
    ReadSetting(lua, "islocal", animation.isLocal);
    const LuaStackGuard guard(lua);
    lua.GetField(-1, "time_function");
    if (IsSetting(lua, -1)) {
        animation.timeFunction = lua.ToText(-1);
    }
    return animation;
}

FlyDescription::State ReadState(ILuaState& lua) {
    FlyDescription::State state;
    if (!lua.IsTable(-1)) {
        // A state that is no table sets nothing, yet still counts as given, so a "from" of this
        // kind passes the check in ReadKeyframes.
        return state;
    }
    lua.ForEachPair(-1, [&] {
        const std::string_view key = lua.ToText(-2);
        if (key == "pos") {
            state.pos = LuaItween::GetVector3(lua, -1);
        } else if (key == "rotate") {
            state.rotate = LuaItween::GetVector3(lua, -1);
        } else if (key == "scale") {
            state.scale = LuaItween::GetVector3(lua, -1);
        } else if (key == "color") {
            // A channel of 51 becomes 0.2, while alpha below is taken as it is.
            state.color = LuaItween::GetVector3(lua, -1) / kFullChannel;
        } else if (key == "alpha") {
            state.alpha = lua.ToFloat(-1);
        }
    });
    return state;
}

FlyDescription::Keyframes ReadKeyframes(ILuaState& lua) {
    FlyDescription::Keyframes keyframes;
    bool hasNames = false;
    lua.ForEachPair(-1, [&] {
        if (lua.IsNumber(-2)) {
            keyframes.byPercent[lua.ToInteger(-2)] = ReadState(lua);
        } else if (lua.IsString(-2)) {
            // Any text key counts, known or not, so a table with just "to" throws, while an empty
            // one passes.
            hasNames = true;
            if (lua.ToText(-2) == "from") {
                keyframes.from = ReadState(lua);
            } else if (lua.ToText(-2) == "to") {
                keyframes.to = ReadState(lua);
            }
        }
    });
    if (hasNames && !keyframes.from) {
        throw Error("the key frames of a fly animation need \"from\", or percentages only");
    }
    return keyframes;
}

} // namespace

FlyDescription FlyDescription::Read(ILuaState& lua, int index) {
    const LuaStackGuard guard(lua);
    FlyDescription description;
    lua.GetField(index, "animation");
    if (lua.IsTable(-1)) {
        description.animation = ReadAnimation(lua);
    }
    // Popped before the next read, so that a negative index means the same table again.
    lua.Pop(1);
    lua.GetField(index, "keyframes");
    if (lua.IsTable(-1)) {
        description.keyframes = ReadKeyframes(lua);
    }
    return description;
}

} // namespace Vesk
