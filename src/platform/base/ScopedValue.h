#pragma once

#include <type_traits>
#include <utility>

namespace Vesk {

// Gives a variable another value until the end of the scope, however the scope is left.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _saved(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_saved); }

private:
    T& _variable;
    T _saved;
};

} // namespace Vesk
