#pragma once

#include "host/lua/LuaValue.h"

#include <type_traits>
#include <utility>

// Calls a C++ function with arguments read from the Lua stack. Only LuaBinding.h needs this.
namespace Vesk::LuaInvoke {

template <typename... Parameters>
struct List {};

// The parameters of a function, a method or a lambda.
template <typename Result, typename... Ps>
List<Ps...> ParametersOf(Result (*)(Ps...));
template <typename Result, typename Class, typename... Ps>
List<Ps...> ParametersOf(Result (Class::*)(Ps...));
template <typename Result, typename Class, typename... Ps>
List<Ps...> ParametersOf(Result (Class::*)(Ps...) const);
template <typename Lambda>
auto ParametersOf(Lambda) -> decltype(ParametersOf(&Lambda::operator()));

template <typename Parameter>
constexpr bool kIsState = std::is_same_v<Parameter, ILuaState&>;

// How many stack slots a parameter takes.
template <typename Parameter>
constexpr int WidthOf() {
    if constexpr (kIsState<Parameter>) {
        return 0;
    } else if constexpr (requires { LuaValue<std::remove_cvref_t<Parameter>>::kWidth; }) {
        return LuaValue<std::remove_cvref_t<Parameter>>::kWidth;
    } else {
        return 1;
    }
}

template <typename... Ps>
constexpr int OffsetOf(std::size_t position) {
    constexpr int kWidths[] = {WidthOf<Ps>()...};
    int offset = 0;
    for (std::size_t i = 0; i < position; ++i) {
        offset += kWidths[i];
    }
    return offset;
}

template <typename Parameter>
decltype(auto) Argument(ILuaState& lua, [[maybe_unused]] int index) {
    if constexpr (kIsState<Parameter>) {
        return (lua);
    } else {
        return LuaValue<std::remove_cvref_t<Parameter>>::Read(lua, index);
    }
}

template <typename Function, typename... Ps, std::size_t... Is, typename... Self>
decltype(auto) Apply(Function function, [[maybe_unused]] ILuaState& lua, [[maybe_unused]] int first,
                     List<Ps...>, std::index_sequence<Is...>, Self&... self) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return ((self, ...).*function)(Argument<Ps>(lua, first + OffsetOf<Ps...>(Is))...);
    } else {
        return function(self..., Argument<Ps>(lua, first + OffsetOf<Ps...>(Is))...);
    }
}

// Splits a function's parameters into self, if it wants that, and what comes from the stack.
template <typename Self, typename Function,
          typename All = decltype(ParametersOf(std::declval<Function>()))>
struct Shape;

template <typename Self, typename Function, typename... Ps>
struct Shape<Self, Function, List<Ps...>> {
    static constexpr bool kWantsSelf = std::is_member_function_pointer_v<Function>;
    static constexpr bool kSeesState = (kIsState<Ps> || ...);
    using Arguments = List<Ps...>;
    using Positions = std::index_sequence_for<Ps...>;
};

template <typename Parameter, typename Self, typename Function>
concept SelfParameter = !std::is_member_function_pointer_v<Function> &&
                        std::is_same_v<std::remove_cvref_t<Parameter>, Self>;

template <typename Self, typename Function, SelfParameter<Self, Function> First, typename... Ps>
struct Shape<Self, Function, List<First, Ps...>> : Shape<void, Function, List<Ps...>> {
    static constexpr bool kWantsSelf = true;
};

// `locate` gives self, and is asked only when the function wants it.
template <typename Self, typename Function, typename Locate>
decltype(auto) Call(Function function, ILuaState& lua, int first, [[maybe_unused]] Locate locate,
                    [[maybe_unused]] Object* object) {
    using S = Shape<Self, Function>;
    if constexpr (S::kWantsSelf) {
        return Apply(function, lua, first, typename S::Arguments(), typename S::Positions(),
                     locate(object));
    } else {
        return Apply(function, lua, first, typename S::Arguments(), typename S::Positions());
    }
}

template <typename T>
constexpr bool kMayBeAbsent = std::is_pointer_v<T>;
template <typename T>
constexpr bool kMayBeAbsent<std::optional<T>> = true;
template <typename T>
constexpr bool kMayBeAbsent<Ref<T>> = true;

template <typename T>
int PushResult(ILuaState& lua, const T& result) {
    if constexpr (kMayBeAbsent<T>) {
        return result ? lua.Push(result) : 0;
    } else {
        return lua.Push(result);
    }
}

// Returns the number of results.
template <typename Self, typename Function, typename Locate>
int CallAndPush(Function function, ILuaState& lua, int first, Locate locate, Object* object) {
    using Result = decltype(Call<Self>(function, lua, first, locate, object));
    if constexpr (std::is_void_v<Result>) {
        Call<Self>(function, lua, first, locate, object);
        return 0;
    } else if constexpr (std::is_same_v<Result, int> && Shape<Self, Function>::kSeesState) {
        return Call<Self>(function, lua, first, locate, object);
    } else {
        return PushResult(lua, Call<Self>(function, lua, first, locate, object));
    }
}

} // namespace Vesk::LuaInvoke
