#pragma once

#include "host/lua/ILuaState.h"
#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// How C++ types cross to and from Lua. A LuaValue has Read, Push or both; kType, the Lua type at
// which a std::optional of it is taken; kWidth, when it stands for more than one value; and
// kPushedAsOne, when its Push always pushes exactly one.
namespace Vesk {

class Curve;
struct Keyframe;

// The integer key under which a bound object's table holds the object's handle.
constexpr int nLuaRefName = 935979;

// A vector that crosses as three numbers instead of one table.
struct Xyz : Vector3 {
    Xyz(const Vector3& vector) : Vector3(vector) {}
};

template <>
struct LuaValue<Xyz> {
    static constexpr LuaType kType = LuaType::Number;
    static constexpr int kWidth = 3;

    static Xyz Read(ILuaState& lua, int index);
    static void Push(ILuaState& lua, const Xyz& vector);
};

template <>
struct LuaValue<std::nullptr_t> {
    static constexpr bool kPushedAsOne = true;
    static void Push(ILuaState& lua, std::nullptr_t) { lua.PushNil(); }
};

template <>
struct LuaValue<bool> {
    static constexpr bool kPushedAsOne = true;
    static constexpr LuaType kType = LuaType::Boolean;

    static bool Read(ILuaState& lua, int index) { return lua.ToBoolean(index); }
    static void Push(ILuaState& lua, bool value) { lua.PushBoolean(value); }
};

// A script can pass any number for an enumeration, named or not.
template <typename T>
concept LuaInteger = std::integral<T> || std::is_enum_v<T>;

template <LuaInteger T>
struct LuaValue<T> {
    static constexpr bool kPushedAsOne = true;
    static constexpr LuaType kType = LuaType::Number;

    static T Read(ILuaState& lua, int index) { return static_cast<T>(lua.ToInteger64(index)); }
    static void Push(ILuaState& lua, T value) {
        lua.PushInteger64(static_cast<std::int64_t>(value));
    }
};

template <std::floating_point T>
struct LuaValue<T> {
    static constexpr bool kPushedAsOne = true;
    static constexpr LuaType kType = LuaType::Number;

    static T Read(ILuaState& lua, int index) { return static_cast<T>(lua.ToNumber(index)); }
    static void Push(ILuaState& lua, T value) { lua.PushNumber(value); }
};

// No text reads as the empty one. A view is good while the value is on the stack.
template <typename T>
concept LuaText = std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
    std::same_as<T, const char*>;

template <LuaText T>
struct LuaValue<T> {
    static constexpr bool kPushedAsOne = true;
    static constexpr LuaType kType = LuaType::String;

    static T Read(ILuaState& lua, int index) { return T(lua.ToText(index)); }
    static void Push(ILuaState& lua, std::string_view text) { lua.PushString(text); }
};

// A string with every byte it holds, where a text ends at the first NUL.
struct WholeText {
    std::string_view bytes;
};

template <>
struct LuaValue<WholeText> {
    static constexpr bool kPushedAsOne = true;
    static constexpr LuaType kType = LuaType::String;

    static WholeText Read(ILuaState& lua, int index) { return {lua.ToBytes(index)}; }
    static void Push(ILuaState& lua, WholeText text) { lua.PushBytes(text.bytes); }
};

// The value tables: {x, y}, {x, y, z}, {x, y, z, w}, {r, g, b, a}, {time, value, inTangent,
// outTangent} and an array of the last. A missing field reads 0, and reading what cannot be indexed
// is an error in the calling script.
template <typename T>
struct LuaValueTable {
    static constexpr bool kPushedAsOne = true;
    static constexpr LuaType kType = LuaType::Table;

    static T Read(ILuaState& lua, int index);
    static void Push(ILuaState& lua, const T& value);
};

template <>
struct LuaValue<Vector2> : LuaValueTable<Vector2> {};
template <>
struct LuaValue<Vector3> : LuaValueTable<Vector3> {};
template <>
struct LuaValue<Quaternion> : LuaValueTable<Quaternion> {};
template <>
struct LuaValue<Color> : LuaValueTable<Color> {};
template <>
struct LuaValue<Keyframe> : LuaValueTable<Keyframe> {};
template <>
struct LuaValue<Curve> : LuaValueTable<Curve> {};

// Taken only when the value has exactly the expected type. None is pushed as nil.
template <typename T>
struct LuaValue<std::optional<T>> {
    static std::optional<T> Read(ILuaState& lua, int index) {
        if (lua.Type(index) != LuaValue<T>::kType) {
            return std::nullopt;
        }
        return lua.To<T>(index);
    }
    static void Push(ILuaState& lua, const std::optional<T>& value) {
        value ? lua.Push(*value) : lua.Push(nullptr);
    }
};

// The length of the array at that index. Throws for one that no honest script would pass.
int LuaArrayLength(ILuaState& lua, int index);

// An array from index 1.
template <typename T>
struct LuaValue<std::vector<T>> {
    static constexpr LuaType kType = LuaType::Table;

    static std::vector<T> Read(ILuaState& lua, int index) {
        const LuaStackGuard guard(lua);
        lua.PushValue(index);
        std::vector<T> items;
        for (int i = 1, length = LuaArrayLength(lua, -1); i <= length; ++i) {
            lua.PushInteger(i);
            lua.GetTable(-2);
            items.push_back(lua.To<T>(-1));
            lua.Pop(1);
        }
        return items;
    }
    static void Push(ILuaState& lua, const std::vector<T>& items) {
        lua.CreateTable(static_cast<int>(items.size()), 0);
        int i = 0;
        for (const T& item : items) {
            lua.Push(item);
            lua.RawSetI(-2, ++i);
        }
    }
};

// Several results.
template <typename... Ts>
struct LuaValue<std::tuple<Ts...>> {
    static void Push(ILuaState& lua, const std::tuple<Ts...>& values) {
        std::apply([&](const Ts&... each) { lua.Push(each...); }, values);
    }
};

// Whatever has a table of its own crosses as that table. Read as a pointer or a Ref, anything but
// the table of a live object of that class is none; read as a reference, it is an error.
template <typename T>
concept HasLuaTable = requires(const T& object, ILuaState& lua) {
    object.PushThis(lua);
};

template <HasLuaTable T>
struct LuaValue<T> {
    static T& Read(ILuaState& lua, int index) { return Require(lua.To<T*>(index)); }
    static void Push(ILuaState& lua, const T& object) { object.PushThis(lua); }
};

// Cast, for the objects of scripts: most are of exactly the class asked for, which is then told
// without a call.
template <typename T>
T* CastScripted(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        if (object != nullptr && &typeid(*object) == &typeid(T)) {
            return static_cast<T*>(object);
        }
    }
    return Cast<T>(object);
}

template <HasLuaTable T>
struct LuaValue<T*> {
    static T* Read(ILuaState& lua, int index) {
        T* object = CastScripted<T>(lua.ToUserDataField(index, nLuaRefName));
        return object != nullptr && object->AnswersToTable() ? object : nullptr;
    }
    static void Push(ILuaState& lua, const T* object) {
        object != nullptr ? object->PushThis(lua) : lua.PushNil();
    }
};

template <typename T>
struct LuaValue<Ref<T>> {
    static Ref<T> Read(ILuaState& lua, int index) { return lua.To<T*>(index); }
    static void Push(ILuaState& lua, const Ref<T>& object) { lua.Push(object.Get()); }
};

} // namespace Vesk
