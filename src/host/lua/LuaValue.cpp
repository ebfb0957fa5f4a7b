#include "host/lua/LuaValue.h"

#include "platform/math/Curve.h"

#include <lua.hpp>

namespace Vesk {
namespace {

// A length metamethod can claim anything.
constexpr int kLongestArray = 1 << 20;

// The fields of each value table, in the order in which they are written.

void ForEachField(Vector2& vector, const auto& visit) {
    visit("x", vector.x);
    visit("y", vector.y);
}

void ForEachField(Vector3& vector, const auto& visit) {
    visit("x", vector.x);
    visit("y", vector.y);
    visit("z", vector.z);
}

void ForEachField(Quaternion& rotation, const auto& visit) {
    visit("x", rotation.x);
    visit("y", rotation.y);
    visit("z", rotation.z);
    visit("w", rotation.w);
}

void ForEachField(Color& color, const auto& visit) {
    visit("r", color.r);
    visit("g", color.g);
    visit("b", color.b);
    visit("a", color.a);
}

void ForEachField(Keyframe& key, const auto& visit) {
    visit("time", key.time);
    visit("value", key.value);
    visit("inTangent", key.inTangent);
    visit("outTangent", key.outTangent);
}

} // namespace

// The commonest arguments of methods, read straight from the state.
Xyz LuaValue<Xyz>::Read(ILuaState& lua, int index) {
    lua_State* state = lua.GetLuaPtr();
    const auto coordinate = [&](int at) {
        return static_cast<float>(lua_tonumberx(state, at, nullptr));
    };
    return Vector3(coordinate(index), coordinate(index + 1), coordinate(index + 2));
}

void LuaValue<Xyz>::Push(ILuaState& lua, const Xyz& vector) {
    lua.PushNumber(vector.x);
    lua.PushNumber(vector.y);
    lua.PushNumber(vector.z);
}

template <typename T>
T LuaValueTable<T>::Read(ILuaState& lua, int index) {
    T value{};
    if constexpr (std::same_as<T, Curve>) {
        for (const Keyframe& key : lua.To<std::vector<Keyframe>>(index)) {
            value.AddKey(key);
        }
    } else {
        ForEachField(value, [&](auto key, float& field) { field = lua.Field<float>(index, key); });
    }
    return value;
}

template <typename T>
void LuaValueTable<T>::Push(ILuaState& lua, const T& value) {
    if constexpr (std::same_as<T, Curve>) {
        lua.Push(std::vector<Keyframe>(value.Keys().begin(), value.Keys().end()));
    } else {
        T copy = value;
        lua.CreateTable(0, sizeof(T) / sizeof(float));
        ForEachField(copy, [&](auto key, float field) { lua.Put(key, field); });
    }
}

template struct LuaValueTable<Vector2>;
template struct LuaValueTable<Vector3>;
template struct LuaValueTable<Quaternion>;
template struct LuaValueTable<Color>;
template struct LuaValueTable<Keyframe>;
template struct LuaValueTable<Curve>;

int LuaArrayLength(ILuaState& lua, int index) {
    const int length = lua.L_Len(index);
    if (length > kLongestArray) {
        throw Error("an array of {} values is too long", length);
    }
    return length;
}

} // namespace Vesk
