#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace Vesk {

template <typename Signature>
class InlineFunction;

// A callable of at most two member pointers' worth of plain data. The declaration tables hold
// thousands of these: unlike std::function it never allocates and is cheap to compile.
template <typename Result, typename... Args>
class InlineFunction<Result(Args...)> {
public:
    InlineFunction() = default;

    template <typename Callable>
    explicit InlineFunction(Callable callable) : _invoke(&Invoke<Callable>) {
        static_assert(sizeof(Callable) <= kCapacity && std::is_trivially_copyable_v<Callable>);
        new (_storage) Callable(callable);
    }

    explicit operator bool() const { return _invoke != nullptr; }
    Result operator()(Args... args) const { return _invoke(_storage, args...); }

private:
    static constexpr std::size_t kCapacity = 4 * sizeof(void*);

    template <typename Callable>
    static Result Invoke(const void* storage, Args... args) {
        return (*static_cast<const Callable*>(storage))(args...);
    }

    alignas(void*) std::byte _storage[kCapacity] = {};
    Result (*_invoke)(const void*, Args...) = nullptr;
};

} // namespace Vesk
