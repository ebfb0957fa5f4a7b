#pragma once

#include "host/lua/LuaTypes.h"
#include "platform/base/Object.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

struct lua_State;

namespace Vesk {

// How a C++ type crosses to and from Lua; LuaValue.h has the usual ones.
template <typename T>
struct LuaValue;

// A value that always crosses as exactly one, so that pushing it needs no counting.
template <typename T>
concept PushedAsOne = requires {
    requires LuaValue<T>::kPushedAsOne;
};

// The one way to the Lua state. Inside a host function it works on the calling coroutine's stack.
// Whatever a script passes, no operation crashes or lets an error of Lua's own fly: it throws a
// LuaError instead.
class ILuaState {
public:
    ILuaState(const ILuaState&) = delete;

    // Typed access, for any type that has a LuaValue.

    template <typename T>
    auto To(int index) -> decltype(LuaValue<T>::Read(*this, index)) {
        return LuaValue<T>::Read(*this, index);
    }

    // Returns how many values it pushed, so that `return lua.Push(x, y);` ends a host function.
    template <typename... Values>
    int Push(const Values&... values) {
        if constexpr ((PushedAsOne<std::decay_t<const Values>> && ...)) {
            (LuaValue<std::decay_t<const Values>>::Push(*this, values), ...);
            return sizeof...(Values);
        } else {
            const int top = GetTop();
            (LuaValue<std::decay_t<const Values>>::Push(*this, values), ...);
            return GetTop() - top;
        }
    }

    template <typename T>
    auto Field(int table, std::string_view key) -> decltype(To<T>(table)) {
        GetField(table, key);
        decltype(auto) value = To<T>(-1);
        Pop(1);
        return value;
    }

    // Sets a field of the table on top.
    template <typename T>
    void Put(std::string_view key, const T& value) {
        Push(value);
        SetField(-2, key);
    }

    // Calls visit() with each key at -2 and its value at -1. The key is a copy, free to be read.
    template <typename Visit>
    void ForEachPair(int table, Visit&& visit) {
        const int top = GetTop();
        const int absolute = table < 0 ? top + 1 + table : table;
        PushNil();
        while (Next(absolute)) {
            PushValue(-2);
            Insert(-2);
            visit();
            SetTop(top + 1);
        }
    }

    // The stack.

    int GetTop() const;
    void SetTop(int top);
    void Pop(int count);
    void PushValue(int index);
    void Remove(int index);
    void Insert(int index);
    void Replace(int index);
    void Copy(int fromIndex, int toIndex);
    bool CheckStack(int size);
    // The pseudo-index of a host closure's i-th value, from 1.
    static int UpvalueIndex(int i) { return kLuaRegistryIndex - 1 - i; }

    LuaType Type(int index) const;
    std::string_view TypeName(LuaType type) const;
    bool IsNil(int index) const { return Type(index) == LuaType::Nil; }
    bool IsNone(int index) const { return Type(index) == LuaType::None; }
    bool IsNoneOrNil(int index) const { return Type(index) <= LuaType::Nil; }
    bool IsBoolean(int index) const { return Type(index) == LuaType::Boolean; }
    bool IsNumber(int index) const { return Type(index) == LuaType::Number; }
    bool IsString(int index) const { return Type(index) == LuaType::String; }
    bool IsTable(int index) const { return Type(index) == LuaType::Table; }
    bool IsFunction(int index) const { return Type(index) == LuaType::Function; }
    bool RawEqual(int index1, int index2) const;
    // Throws unless the value has that type.
    void L_CheckType(int index, LuaType type) const;

    // Readers never complain: what is missing or of the wrong kind reads 0, and so does an integer
    // with a fraction. A 32-bit integer is the low half of Lua's.

    bool ToBoolean(int index) const;
    double ToNumber(int index) const;
    float ToFloat(int index) const { return static_cast<float>(ToNumber(index)); }
    int ToInteger(int index) const { return static_cast<int>(ToInteger64(index)); }
    std::int64_t ToInteger64(int index) const;
    std::optional<double> ToNumberX(int index) const;
    std::optional<int> ToIntegerX(int index) const;
    // Up to the first NUL, and good while the value is on the stack. A number becomes a string in
    // its slot; any other value is no text.
    std::optional<std::string_view> ToString(int index);
    // The same, with no text read as the empty one.
    std::string_view ToText(int index) { return ToString(index).value_or(""); }
    // The whole string, NULs included.
    std::string_view ToBytes(int index);
    const void* ToPointer(int index) const;
    // The address that a user data holds, light or full, as it stands; none for any other value.
    // Cheaper than ToPointer, which tells apart every kind of value.
    const void* ToRawUserData(int index) const;
    // The object behind a light user data, if it still lives. Throws for a value with no pointer.
    Object* ToUserData(int index) const;
    // The same for the light user data under that key of a table; none for anything else.
    Object* ToUserDataField(int table, int key) const;
    double L_CheckNumber(int index) const { return ToNumber(index); }
    int L_CheckInteger(int index) const { return ToInteger(index); }
    std::optional<std::string_view> L_CheckString(int index) { return ToString(index); }

    void PushNil();
    void PushBoolean(bool value);
    void PushNumber(double value);
    void PushInteger(int value) { PushInteger64(value); }
    void PushInteger64(std::int64_t value);
    // Up to the first NUL. Throws for a text that LuaAPI's buffer would not hold.
    void PushString(std::string_view text);
    void PushBytes(std::string_view bytes);
    // Pushes the object's handle, never its address.
    void PushLightUserData(const Object& object);
    void PushHostFunction(HostFunction function) { PushHostClosure(function, 0); }
    // The values on top become the closure's own.
    void PushHostClosure(HostFunction function, int valueCount);

    // Tables and globals.

    void NewTable() { CreateTable(0, 0); }
    void CreateTable(int arraySize, int recordSize);
    void GetTable(int index);
    void SetTable(int index);
    void GetField(int index, std::string_view key);
    void GetFieldUtf8(int index, std::string_view key);
    void SetField(int index, std::string_view key);
    void GetGlobal(std::string_view name);
    void SetGlobal(std::string_view name);
    void RawGet(int index);
    void RawSet(int index);
    void RawGetI(int index, int n);
    void RawSetI(int index, int n);
    void GetTableByName(int index, int nName);
    void SetTableByName(int index, int nKey, int nValue);
    void SetRegistryNil(int nRefRegistry, int nKey);
    bool Next(int index);
    int RawLen(int index) const;
    void Len(int index);
    int L_Len(int index);
    void Concat(int count);
    bool GetMetaTable(int index);
    bool SetMetaTable(int index);

    // Counted registry references. Game code holds them through LuaRef.

    int L_Ref(int table);
    void L_Unref(int table, int reference);
    int L_RefRegistry() { return L_Ref(kLuaRegistryIndex); }
    void RawGetRegistry(int reference);
    // Does nothing for 0, and leaves 0.
    void L_UnrefRegistry(int& reference);
    int GetRegistryCount() const { return m_dwCurCount; }
    std::uint32_t GetRefedRegistryCount() const { return m_dwRefedCount; }

    // Running code. Game code calls scripts through LuaCall.

    // Every failure is ErrRun, with the error value on top.
    ThreadStatus PCall(int numArgs, int numResults, int errFunc = 0);
    // These throw a LuaError: with what the call raised, and with the value on top.
    void Call(int numArgs, int numResults);
    [[noreturn]] void Error();
    // The text of an error value, whatever its type.
    std::string ErrorText(int index);
    ThreadStatus L_DoString(std::string_view code);
    ThreadStatus L_DoFile(std::string_view fileName);
    ThreadStatus L_LoadBytes(std::string_view bytes, std::string_view name);
    void L_OpenLibs();
    // The text followed by the script's traceback; the text alone when scripts have removed
    // `debug`.
    std::string PrintLuaStack(std::string_view info = {});

    std::int64_t GetTime() const;
    lua_State* GetLuaPtr() const { return m_lua; }

protected:
    explicit ILuaState(lua_State* state) : m_lua(state) {}
    ~ILuaState() = default;

    lua_State* m_lua;

private:
    void RequireTable(int index) const;
    void Protect(int (*operation)(lua_State*), int numArgs, int numResults);

    std::uint32_t m_dwRefedCount = 0;
    int m_dwCurCount = 0;
};

// Puts the stack back to its height on leaving the scope, and makes room for working on it.
class LuaStackGuard {
public:
    explicit LuaStackGuard(ILuaState& lua);
    LuaStackGuard(const LuaStackGuard&) = delete;
    ~LuaStackGuard() {
        if (std::uncaught_exceptions() > _unwinding) [[unlikely]] {
            Unwind();
        } else {
            _lua.SetTop(_top);
        }
    }

    int Top() const { return _top; }
    // Leaves the stack as it is now.
    void KeepPushed() { _top = _lua.GetTop(); }

private:
    void Unwind();

    ILuaState& _lua;
    int _top;
    int _unwinding = std::uncaught_exceptions();
};

} // namespace Vesk
