#pragma once

#include "platform/base/Object.h"

#include <cstddef>
#include <type_traits>

namespace Vesk {

[[noreturn]] void ThrowMissing(const std::type_info& type);

// A checked weak reference: it tests false once its target is destroyed, and using it then throws.
// T need only be declared where a Ref<T> is merely stored.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object != nullptr ? object->GetHandle() : Handle{}) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _handle(other.GetHandle()) {}

    Handle GetHandle() const { return _handle; }
    T* Get() const { return static_cast<T*>(Object::Resolve(_handle)); }
    explicit operator bool() const { return Object::Resolve(_handle) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (object == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *object;
    }

    // References to nothing are equal, whatever they once named.
    bool operator==(const Ref& other) const {
        return Object::Resolve(_handle) == Object::Resolve(other._handle);
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    Handle _handle;
};

// For a pointer that may well be null: ends the running call with an error instead of a crash.
template <typename T>
T& Require(T* object) {
    if (object == nullptr) {
        ThrowMissing(typeid(T));
    }
    return *object;
}

} // namespace Vesk
