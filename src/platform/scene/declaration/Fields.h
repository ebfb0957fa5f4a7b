#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/declaration/Declaration.h"

#include <type_traits>

namespace Vesk {

// How a field of type T is read and copied; FieldCodecs.h has the usual types. To add one,
// specialise this with
//     static void Read(const DataNode& node, T& value, const ReadContext& context);
// and, when assignment will not do because the value holds references,
//     static void Copy(const T& from, T& to, const CloneMap& clones);
template <typename T>
struct FieldCodec;

template <typename T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, clones); }) {
        FieldCodec<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

template <typename T>
inline const FieldType kFieldType = {
    typeid(T),
    [](const DataNode& node, void* value, const ReadContext& context) {
        FieldCodec<T>::Read(node, *static_cast<T*>(value), context);
    },
    [](const void* from, void* to, const CloneMap& clones) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
    }};

// A message's value as a method's parameter. Numbers convert; anything else of another kind reads
// as the parameter's default.
float MessageAsNumber(const Message& message);
int MessageAsInteger(const Message& message);

template <typename T>
T MessageAs(const Message& message) {
    if constexpr (std::is_same_v<T, Message>) {
        return message;
    } else if constexpr (std::is_pointer_v<T>) {
        return Cast<std::remove_pointer_t<T>>(MessageAs<Ref<Object>>(message).Get());
    } else if constexpr (std::is_floating_point_v<T>) {
        return MessageAsNumber(message);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(MessageAsInteger(message));
    } else {
        using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
        const auto* value = std::get_if<Stored>(&message);
        return value != nullptr ? T(*value) : T{};
    }
}

template <typename T>
constexpr MethodParameter ParameterOf() {
    if constexpr (std::is_same_v<T, Message>) {
        return MethodParameter::Any;
    } else if constexpr (std::is_same_v<T, bool>) {
        return MethodParameter::Boolean;
    } else if constexpr (std::is_integral_v<T>) {
        return MethodParameter::Integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return MethodParameter::Number;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return MethodParameter::Text;
    } else {
        return MethodParameter::Other;
    }
}

// What a class's `static void Describe(Fields<T>& fields)` fills in. Files, instantiation, named
// messages, animation and delayed calls all use this one declaration. Names must be literals.
template <typename T>
class Fields {
public:
    explicit Fields(Declaration& declaration) : _declaration(declaration) {}

    // A member that files set and copies inherit. Whatever is not declared is run-time state.
    template <typename Value, typename Class>
    void Add(std::string_view name, Value Class::*member) {
        const auto address = [member](void* self) -> void* { return &(Self(self).*member); };
        _declaration.Add(Field{name, &kFieldType<Value>, decltype(Field::address)(address)});
    }

    // A method, with one parameter or none, that can be called by name.
    template <typename Result, typename Class, typename... Parameter>
    void Method(std::string_view name, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        const auto call = [method](void* self, [[maybe_unused]] const Message& argument) {
            (Self(self).*method)(MessageAs<std::remove_cvref_t<Parameter>>(argument)...);
        };
        MethodParameter parameter = MethodParameter::None;
        if constexpr (sizeof...(Parameter) == 1) {
            parameter = ParameterOf<std::remove_cvref_t<Parameter>...>();
        }
        _declaration.Add(NamedMethod{name, decltype(NamedMethod::call)(call), parameter});
    }

private:
    static T& Self(void* self) {
        using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return static_cast<T&>(*static_cast<Root*>(self));
    }

    Declaration& _declaration;
};

// Whether T has a Describe of its own; a base's does not count.
template <typename T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

template <typename T>
void DescribeInto([[maybe_unused]] Declaration& declaration) {
    if constexpr (Described<T>) {
        Fields<T> fields(declaration);
        T::Describe(fields);
    }
}

} // namespace Vesk
