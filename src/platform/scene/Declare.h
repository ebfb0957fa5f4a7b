#pragma once

// All that the source file of a component class needs to declare it. Headers need only Component.h.

#include "platform/scene/SceneObject.h"
#include "platform/scene/declaration/ComponentClass.h"
#include "platform/scene/declaration/FieldCodecs.h"

namespace Vesk {

template <typename Member>
concept ComponentsOwn = std::is_same_v<Member, void (Component::*)()>;

// A hook that a subclass overrides has another type, or cannot be named from here at all.
#define VESK_HOOK_BIT(hook)                                                                        \
    (requires { requires ComponentsOwn<decltype(&T::On##hook)>; } ? 0 : HookBit(Hook::hook))

template <typename Member>
concept ComponentsOwnPrefetch = std::is_same_v<Member, void (Component::*)() const>;

template <typename T>
constexpr HookSet PrefetchBitOf() {
    if constexpr (requires { requires ComponentsOwnPrefetch<decltype(&T::OnPrefetch)>; }) {
        return 0;
    } else {
        return HookBit(Hook::Prefetch);
    }
}

template <typename T>
constexpr HookSet kHooksOf = VESK_HOOK_BIT(PhysicsStep) | VESK_HOOK_BIT(Frame) |
                             VESK_HOOK_BIT(Animate) | VESK_HOOK_BIT(AfterFrame) |
                             VESK_HOOK_BIT(Gui) | VESK_HOOK_BIT(Start) |
                             VESK_HOOK_BIT(PoseChanged) | PrefetchBitOf<T>();

#undef VESK_HOOK_BIT

template <typename T>
bool IsOf(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

template <typename T, typename Base>
ComponentClass::Traits ComponentTraits(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
    ComponentClass::Traits traits{name,      &typeid(T), &typeid(Base),    kHooksOf<T>,
                                  sizeof(T), nullptr,    &DescribeInto<T>, &IsOf<T>};
    if constexpr (std::is_default_constructible_v<T>) {
        traits.create = []() -> Component* { return new T; };
    }
    return traits;
}

} // namespace Vesk

// Makes a component class known, abstract ones too. One line in its source file:
//     VESK_COMPONENT(Lamp, Component);
#define VESK_COMPONENT(Class, Base)                                                                \
    static const ::Vesk::ComponentClass kComponentClassOf##Class(                                  \
        ::Vesk::ComponentTraits<Class, Base>(#Class))
