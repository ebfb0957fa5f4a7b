#pragma once

#include "host/lua/ILuaState.h"
#include "host/lua/LuaRef.h"
#include "host/lua/LuaTypes.h"

#include <string_view>

namespace Vesk {

class LuaMembers;
class Object;
template <typename T>
class LuaBinding;

// A method's arguments follow self; a written value follows the table and the key.
constexpr int kFirstArgument = 2;
constexpr int kWrittenValue = 3;

// What LuaObject and LuaBase share: a Lua table that leads back to the object, and property keys
// that are looked up in the rows that the class's Bind has declared.
class LuaBound {
public:
    bool IsBound() const { return static_cast<bool>(_luaIndex); }
    const LuaRef& Table() const { return _luaIndex; }

    // These ask the declared keys. Override them only for keys that cannot be listed. A reader
    // pushes one value when it returns true; a writer finds the value at index 3.
    virtual bool WidgetReadOper(ILuaState& lua, std::string_view key);
    virtual bool WidgetWriteOper(ILuaState& lua, std::string_view key);

protected:
    explicit LuaBound(Object& self) : _self(self) {}
    ~LuaBound() = default;

    const LuaMembers& Members() const { return _members != nullptr ? *_members : FindMembers(); }

    // Builds a table that holds the object's own methods and has a metatable of its own.
    void BindOwnTable();
    // Runs while that table is open for registration, and adds the declared methods to it.
    virtual void ExtraRefLua();
    // What that table gives for a key that is no property: how many values were pushed.
    virtual int ReadOtherKey(ILuaState& lua, std::string_view key);

    void PutBackPointer(ILuaState& lua) const;
    // Releases the declared callbacks, then the table.
    void Unbind();

    // The bodies of __index and __newindex. Both do nothing for no object. LuaBoundEntries.h has
    // them, so that each entry from Lua compiles them in.
    static inline int Lua_ObjectMetaReader(ILuaState& lua, LuaBound* self);
    static inline int Lua_ObjectMetaWriter(ILuaState& lua, LuaBound* self);

    LuaRef _luaIndex;

private:
    // A key that holds a NUL is asked again up to it. What no reader takes is asked of
    // ReadOtherKey, and what no writer takes is stored in the table.
    static int ReadTextKey(ILuaState& lua, LuaBound& self, std::string_view bytes);
    static void WriteOtherKey(ILuaState& lua, LuaBound& self, std::string_view bytes);

    // Those of the own table, which holds the object in its closure.
    static int Lua_ReadOwnKey(ILuaState& lua);
    static int Lua_WriteOwnKey(ILuaState& lua);

    const LuaMembers& FindMembers() const;
    // The first key asked of an object finds its members, apart from the common case.
    [[gnu::noinline]] bool ReadFirstKey(ILuaState& lua, std::string_view key);
    [[gnu::noinline]] bool WriteFirstKey(ILuaState& lua, std::string_view key);

    Object& _self;
    mutable const LuaMembers* _members = nullptr;
};

} // namespace Vesk
