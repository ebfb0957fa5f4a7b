#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Ref.h"

#include <optional>
#include <type_traits>

namespace Vesk {
namespace Detail {

template <typename Value>
bool IsNamedIfEnum(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        return !EnumName(value).empty();
    } else {
        return true;
    }
}

template <auto Holder, auto Method, typename Part, typename Self, typename Class, typename... Args>
constexpr auto ForwardToPart(Ref<Part> Self::*, void (Class::*)(Args...)) {
    return [](Self& self, Args... args) {
        if (Part* part = (self.*Holder).Get(); part != nullptr && (IsNamedIfEnum(args) && ...)) {
            (part->*Method)(args...);
        }
    };
}

template <auto Holder, auto Getter, typename Part, typename Self, typename Class, typename Result>
constexpr auto ForwardToPart(Ref<Part> Self::*, Result (Class::*)() const) {
    return [](Self& self) {
        const Part* part = (self.*Holder).Get();
        return part != nullptr ? std::optional((part->*Getter)()) : std::nullopt;
    };
}

} // namespace Detail

// Binds a method of the toolkit part that a widget holds in a Ref. Without the part it silently
// gives nil or does nothing, where LuaBinding::Through warns. A number that an enumeration does not
// have is ignored too.
template <auto Holder, auto Method>
constexpr auto IfPresent() {
    return Detail::ForwardToPart<Holder, Method>(Holder, Method);
}

// The same for both directions of a key.
template <auto Holder, auto Getter, auto Setter, typename Binding>
void PartProperty(Binding& bind, std::string_view key) {
    bind.Property(key, IfPresent<Holder, Getter>(), IfPresent<Holder, Setter>());
}

} // namespace Vesk
