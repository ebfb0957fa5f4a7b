#pragma once

// All that the source file of a script-visible class needs to declare it; docs/scripting.md has
// examples. Headers need only their base class.

#include "host/binding/LuaBound.h"
#include "host/binding/LuaClass.h"
#include "host/binding/LuaInvoke.h"
#include "host/lua/LuaCallback.h"
#include "host/lua/LuaState.h"
#include "platform/scene/Declare.h"

namespace Vesk {

// A type known from itself alone, such as a lambda that captures nothing.
template <typename T>
concept HoldsNothing = std::is_empty_v<T> && std::is_default_constructible_v<T>;

// Declares members that act on a `Self`, which `Locate` finds from the bound object.
//
// A function here is a method of Self, or a function or captureless lambda that takes `Self&` first
// if it needs it. Its other parameters are read from the stack in order (see LuaValue.h), and its
// result is pushed; an empty optional or a null pointer gives no results. One that takes
// `ILuaState&` may use the stack itself; an `int` result is then the number of values it pushed.
// Names must be literals.
template <typename Self, typename Locate>
class LuaMemberBinding {
public:
    LuaMemberBinding(LuaMembers& members, Locate locate) : _members(members), _locate(locate) {}

    template <typename Function>
    void Method(std::string_view name, Function function) {
        if constexpr (kStateless<Function>) {
            _members.AddMethod(name, EntryOf<Function, SharedSelf>(),
                               EntryOf<Function, BoundSelf>());
        } else {
            _members.AddMethod(name, Thunk(function));
        }
    }

    // A key's getter, or the data member itself.
    template <typename Getter>
    void Read(std::string_view key, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            const auto read = [getter, locate = _locate](ILuaState& lua, Object* object) {
                return lua.Push(locate(object).*getter);
            };
            _members.AddReader(key, LuaThunk(read));
        } else if constexpr (kSeesState<Getter>) {
            _members.AddReader(key, Counted(Body(getter)));
        } else {
            _members.AddReader(key, Thunk(getter));
        }
    }

    // A key's setter, or the data member itself. A setter that returns StoreRaw::Yes has the value
    // stored in the table too, where it hides the key from then on.
    template <typename Setter>
    void Write(std::string_view key, Setter setter) {
        const auto write = [setter, locate = _locate](ILuaState& lua, Object* object) {
            return Assign(setter, lua, locate, object) == StoreRaw::No ? 1 : 0;
        };
        if constexpr (kSeesState<Setter>) {
            _members.AddWriter(key, Balanced(write));
        } else {
            _members.AddWriter(key, LuaThunk(write));
        }
    }

    template <typename Getter, typename Setter>
    void Property(std::string_view key, Getter getter, Setter setter) {
        Read(key, getter);
        Write(key, setter);
    }

    template <typename Value, typename Class>
    void Property(std::string_view key, Value Class::*member) {
        Property(key, member, member);
    }

protected:
    LuaMembers& _members;

private:
    // Only a function that sees the state can leave the stack other than its result says.
    template <typename Function>
    static constexpr bool kSeesState = [] {
        if constexpr (std::is_member_object_pointer_v<Function>) {
            return false;
        } else {
            return LuaInvoke::Shape<Self, Function>::kSeesState;
        }
    }();

    // A reader that says exactly how many values it left.
    template <typename Read>
    static LuaThunk Counted(Read read) {
        return LuaThunk([read](ILuaState& lua, Object* object) {
            const int top = lua.GetTop();
            read(lua, object);
            return lua.GetTop() - top;
        });
    }

    // A writer that sees the table, the key and the value, and no more, and leaves them so.
    template <typename Write>
    static LuaThunk Balanced(Write write) {
        return LuaThunk([write](ILuaState& lua, Object* object) {
            lua.SetTop(kWrittenValue);
            const int handled = write(lua, object);
            lua.SetTop(kWrittenValue);
            return handled;
        });
    }

    // A method whose function and Locate hold nothing is compiled into entries of its own, which
    // Lua enters without reading a body from the closure.
    template <typename Function>
    static constexpr bool kStateless = (HoldsNothing<Function> && HoldsNothing<Locate>);

    // A method finds self in its first argument, or in its closure.
    static Object* SharedSelf(ILuaState& lua) { return lua.ToUserDataField(1, nLuaRefName); }
    static Object* BoundSelf(ILuaState& lua) { return lua.ToUserData(ILuaState::UpvalueIndex(1)); }

    template <typename Function, Object* (*FindSelf)(ILuaState&)>
    static int CallStateless(ILuaState& lua) {
        return LuaInvoke::CallAndPush<Self>(Function{}, lua, kFirstArgument, Locate{},
                                            FindSelf(lua));
    }

    // Made once for the run, however many classes inherit the method.
    template <typename Function, Object* (*FindSelf)(ILuaState&)>
    static HostFunction EntryOf() {
        static const HostFunction entry =
            HostFunction::Direct<&CallStateless<Function, FindSelf>>();
        return entry;
    }

    template <typename Function>
    auto Body(Function function) const {
        return [function, locate = _locate](ILuaState& lua, Object* object) {
            return LuaInvoke::CallAndPush<Self>(function, lua, kFirstArgument, locate, object);
        };
    }

    template <typename Function>
    LuaThunk Thunk(Function function) const {
        return LuaThunk(Body(function));
    }

    template <typename Setter>
    static StoreRaw Assign(Setter setter, ILuaState& lua, Locate locate, Object* object) {
        if constexpr (std::is_member_object_pointer_v<Setter>) {
            auto& member = locate(object).*setter;
            member = lua.To<std::remove_cvref_t<decltype(member)>>(kWrittenValue);
        } else if constexpr (std::is_same_v<StoreRaw, decltype(LuaInvoke::Call<Self>(
                                                          setter, lua, 0, locate, object))>) {
            return LuaInvoke::Call<Self>(setter, lua, kWrittenValue, locate, object);
        } else {
            LuaInvoke::Call<Self>(setter, lua, kWrittenValue, locate, object);
        }
        return StoreRaw::No;
    }

    Locate _locate;
};

// A dead self, or one of another class, ends the call with a warning.
template <typename T>
struct LocateSelf {
    T& operator()(Object* object) const { return Require(CastScripted<T>(object)); }
};

// What a class's `static void Bind(LuaBinding<T>& bind)` fills in. A base's members are inherited.
template <typename T>
class LuaBinding : public LuaMemberBinding<T, LocateSelf<T>> {
public:
    explicit LuaBinding(LuaMembers& members) : LuaMemberBinding<T, LocateSelf<T>>(members, {}) {}

    // The global name of the class table or the module table.
    void LuaName(std::string_view name) { this->_members.SetLuaName(name); }

    // A function that scripts may call, and that does nothing.
    void Ignored(std::string_view name) {
        this->_members.AddMethod(name, LuaThunk([](ILuaState&, Object*) { return 0; }));
    }

    // Members that act on what a Ref or a pointer of the class points at. They warn without it.
    template <typename Holder, typename Class>
    auto Through(Holder Class::*holder) {
        using Part = std::remove_cvref_t<decltype(*std::declval<Holder>())>;
        const auto locate = [holder](Object* object) -> Part& {
            const Holder& part = LocateSelf<T>()(object).*holder;
            return Require<Part>(part ? &*part : nullptr);
        };
        return LuaMemberBinding<Part, decltype(locate)>(this->_members, locate);
    }

    // For a module whose functions are methods of the object that it was built with; or, with a
    // Locate of one's own, for members that act on something else altogether.
    template <typename Self, typename Locate = LocateSelf<Self>>
    auto On() {
        return LuaMemberBinding<Self, Locate>(this->_members, {});
    }

    // Members that act on the component's scene object.
    auto OnOwner() {
        const auto locate = [](Object* object) -> SceneObject& {
            return LocateSelf<T>()(object).Owner();
        };
        return LuaMemberBinding<SceneObject, decltype(locate)>(this->_members, locate);
    }

    // A key that holds a script's function, which is released when the object is unbound.
    template <typename Class>
    void Callback(std::string_view key, LuaCallback Class::*slot) {
        this->Property(key, slot);
        ReleaseOnUnbind(slot);
    }

    // For a reference that scripts set in some other way.
    template <typename Reference, typename Class>
    void ReleaseOnUnbind(Reference Class::*slot) {
        const auto release = [slot](Object* object) { (static_cast<T*>(object)->*slot).Release(); };
        this->_members.AddCleanUp(InlineFunction<void(Object*)>(release));
    }

    // Keys that only log a warning: nothing is stored, and a read gives nil.
    void RefuseWrite(std::string_view key, const char* warning) {
        this->_members.AddWriter(key, LuaMembers::Refusal(warning, kHandled));
    }
    void RefuseRead(std::string_view key, const char* warning) {
        this->_members.AddReader(key, LuaMembers::Refusal(warning, kNothingPushed));
    }

    // For a class that does not offer all that its base does.
    void DropInheritedKeys() { this->_members.DropKeys(); }
    void DropInheritedMethod(std::string_view name) { this->_members.DropMethod(name); }

private:
    static constexpr int kHandled = 1;
    static constexpr int kNothingPushed = 0;
};

template <typename T>
void BindInto([[maybe_unused]] LuaMembers& members) {
    if constexpr (requires(LuaBinding<T> & bind) { T::Bind(bind); }) {
        LuaBinding<T> bind(members);
        T::Bind(bind);
    }
}

} // namespace Vesk

// One of these stands in the source file of every script-visible class, with a Bind or without.

// A subclass of LuaBase.
#define VESK_LUA_CLASS(Class, Base)                                                                \
    static const ::Vesk::LuaClass kLuaClassOf##Class(#Class, typeid(Class), typeid(Base),          \
                                                     &::Vesk::BindInto<Class>)

// A subclass of LuaObject; this takes the place of VESK_COMPONENT.
#define VESK_LUA_COMPONENT(Class, Base)                                                            \
    VESK_COMPONENT(Class, Base);                                                                   \
    VESK_LUA_CLASS(Class, Base)

// A table of functions that a LuaModule builds.
#define VESK_LUA_MODULE(Class) VESK_LUA_CLASS(Class, void)
