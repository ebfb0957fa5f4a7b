#pragma once

#include "host/lua/LuaTypes.h"

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Vesk {

class LuaContex;
class Object;

// A bound function with its self resolved. It returns how many results it pushed.
using LuaThunk = InlineFunction<int(ILuaState& lua, Object* self)>;

// What a key's setter may return.
enum class StoreRaw { No, Yes };

// The methods and property keys of one class, those of its bases included.
class LuaMembers {
public:
    struct Method {
        std::string_view name;
        HostFunction shared; // finds self in argument 1
        HostFunction bound;  // holds self in its closure
    };

    // A reader's thunk returns exactly how many values it pushed. A writer's thunk reads the value
    // at index 3, leaves the table, the key and the value where they were, and returns 0 to have
    // the value stored raw as well.
    struct Key {
        LuaThunk read;
        LuaThunk write;
    };

    // A reader or writer that only logs the warning, and returns `result`.
    static LuaThunk Refusal(const char* warning, int result);

    void SetLuaName(std::string_view name) { _luaName = name; }
    // A name that a base has declared is taken over.
    void AddMethod(std::string_view name, const LuaThunk& thunk);
    // The same for a method compiled into entries of its own.
    void AddMethod(std::string_view name, HostFunction shared, HostFunction bound);
    void AddReader(std::string_view key, const LuaThunk& thunk);
    void AddWriter(std::string_view key, const LuaThunk& thunk);
    void AddCleanUp(const InlineFunction<void(Object*)>& cleanUp);
    void DropMethod(std::string_view name);
    void DropKeys();

    std::string_view LuaName() const { return _luaName; }
    std::span<const Method> Methods() const { return _methods; }
    const std::unordered_map<std::string_view, Key>& Keys() const { return _keys; }
    // What this class declares itself.
    std::span<const std::string_view> OwnNames() const { return _ownNames; }

    // Adds the methods to the table that is open for registration; with `self`, bound to it.
    void Install(LuaContex& context, const Object* self = nullptr) const;
    // Pushes exactly one value when the key is a property.
    bool Read(ILuaState& lua, Object& self, std::string_view key) const;
    // Takes the value from index 3, and leaves the table, the key and the value where they were.
    bool Write(ILuaState& lua, Object& self, std::string_view key) const;
    void CleanUp(Object& self) const;

private:
    friend class LuaClass;

    std::string_view _luaName;
    std::vector<Method> _methods;
    std::unordered_map<std::string_view, Key> _keys;
    std::vector<InlineFunction<void(Object*)>> _cleanUps;
    std::vector<std::string_view> _ownNames;
};

// A class or module that scripts can see. The macros of LuaBinding.h make one for each.
class LuaClass {
public:
    LuaClass(std::string_view name, const std::type_info& type, const std::type_info& base,
             void (*bind)(LuaMembers&));
    LuaClass(const LuaClass&) = delete;
    ~LuaClass();

    // Throws for a class that lacks its macro line.
    static const LuaClass& Of(const std::type_info& type);
    static std::vector<const LuaClass*> All();

    // The C++ name.
    std::string_view Name() const { return _name; }
    const LuaMembers& Members() const;

private:
    std::string_view _name;
    const std::type_info& _base;
    void (*_bind)(LuaMembers&);
    // Built at first use, since a base may be registered after its subclass.
    mutable std::unique_ptr<LuaMembers> _members;
};

} // namespace Vesk
