#pragma once

#include "platform/base/AllocationFaults.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace Vesk {

// A script's call refused for the budget; Lua's own message. No std::exception, so that only the
// trampoline that ends the call takes it, and no catch on the way can take it for a failure of its
// own and let the call go on half-made.
class ScriptMemoryRefused {
public:
    const char* what() const noexcept { return "not enough memory"; }
};

// The budget of what the scripts hold: Lua's heap, and the native memory of what they make, which
// is counted where it is taken (scene objects and components, labels' texts, widgets' geometry,
// pictures, sounds, meshes and particles). Within a script's host call, every byte counted either
// fits or is refused, with Lua's "not enough memory", so that the system never runs out first; what
// is built later, outside the call, is admitted in it by an upper bound. Letting go needs no memory
// and gives the bytes back at once. The last sixteenth of the budget is Lua's alone, so that a
// script whose host calls were refused can still run, and let go.
class ScriptMemory {
public:
    // A phone's share for scripts.
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    static void SetBudget(std::size_t bytes) { _budget = bytes; }
    static std::size_t Budget() { return _budget; }
    // Lua's heap and the native memory counted, together.
    static std::size_t Held() { return _scriptBytes + NativeBytes(); }
    static std::size_t ScriptBytes() { return _scriptBytes; }
    static std::size_t NativeBytes() { return _nativeBytes.load(std::memory_order_relaxed); }

    // Lua's allocator asks before its heap grows by a number of bytes; main thread only.
    static bool ScriptMayGrow(std::size_t bytes) { return bytes <= Room(); }
    static void ResizeScript(std::size_t from, std::size_t to) { _scriptBytes += to - from; }

    // Native memory taken and given back, from any thread. Counting never refuses.
    static void Hold(std::size_t bytes) noexcept {
        _nativeBytes.fetch_add(bytes, std::memory_order_relaxed);
    }
    static void Drop(std::size_t bytes) noexcept {
        _nativeBytes.fetch_sub(bytes, std::memory_order_relaxed);
    }
    // The same for something that a script's host call makes: it throws ScriptMemoryRefused
    // when it does not fit, so that what the call has made so far can be undone. Outside a
    // script's call only counts.
    static void Make(std::size_t bytes) {
        Check(bytes);
        Hold(bytes);
    }
    // Whether what is made now may be refused: within a script's call.
    static bool Refuses() { return _inCall; }
    // Only the refusal: for what is counted once it is made, or for an upper bound of what a call
    // makes, admitted whole before it changes anything.
    static void Check(std::size_t bytes) {
        if (!_inCall) {
            return;
        }
        if (AllocationFaults::Fail(AllocationFaults::Site::Budget)) [[unlikely]] {
            throw ScriptMemoryRefused();
        }
        if (!Fits(bytes)) {
            Admit(bytes);
        }
    }

    // Frees what the scripts have let go of, as Lua's heap does before it refuses: the first call
    // in a frame that would be refused runs it and tries again, since a script's proxies of what
    // it destroyed hold their memory until they are collected.
    static void SetCollector(void (*collect)()) { _collect = collect; }

private:
    // Whether what is made may be refused, for as long as it lives; scopes nest.
    template <bool Refusing>
    class RefusalScope {
    public:
        RefusalScope() : _outer(std::exchange(_inCall, Refusing)) {}
        RefusalScope(const RefusalScope&) = delete;
        ~RefusalScope() { _inCall = _outer; }

    private:
        bool _outer;
    };

public:
    // Held by the trampoline while a script's host call runs.
    using ScriptCall = RefusalScope<true>;
    // Held while a refused call puts back what it has changed, which may not be refused in turn:
    // what the hooks of that make only counts, as outside a call.
    using PuttingBack = RefusalScope<false>;

private:
    static std::size_t Room() {
        const std::size_t held = Held();
        return held < _budget ? _budget - held : 0;
    }
    static bool Fits(std::size_t bytes) { return bytes + _budget / kLuaShare <= Room(); }
    // Collects, and refuses unless it then fits.
    static void Admit(std::size_t bytes);
    static void Collect();

    // Lua's heap alone may take the last 1/kLuaShare of the budget.
    static constexpr std::size_t kLuaShare = 16;

    inline static std::size_t _budget = kDefaultBudget;
    inline static std::size_t _scriptBytes = 0;
    inline static std::atomic<std::size_t> _nativeBytes = 0;
    inline static void (*_collect)() = nullptr;
    inline static std::int64_t _collectedInFrame = -1;
    // Workers make nothing for a script's call.
    inline static thread_local bool _inCall = false;
};

// An allocator whose blocks count against the scripts' budget, for the containers of what the
// scripts make: within a script's call a block that does not fit is refused.
template <typename T>
class Budgeted {
public:
    using value_type = T;

    Budgeted() = default;
    template <typename U>
    Budgeted(const Budgeted<U>&) noexcept {}

    T* allocate(std::size_t count) {
        ScriptMemory::Check(count * sizeof(T));
        T* block = std::allocator<T>().allocate(count);
        ScriptMemory::Hold(count * sizeof(T));
        return block;
    }
    void deallocate(T* block, std::size_t count) noexcept {
        ScriptMemory::Drop(count * sizeof(T));
        std::allocator<T>().deallocate(block, count);
    }

    friend bool operator==(const Budgeted&, const Budgeted&) = default;
};

// Bytes held on the budget by one owner, such as the capacity of a text, given back with it.
class HeldBytes {
public:
    HeldBytes() = default;
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;
    ~HeldBytes() { ScriptMemory::Drop(_bytes); }

    void Set(std::size_t bytes) noexcept {
        ScriptMemory::Hold(bytes);
        ScriptMemory::Drop(std::exchange(_bytes, bytes));
    }
    std::size_t Bytes() const { return _bytes; }
    // The same for what a script's host call makes, whose growth the budget may refuse first.
    void Make(std::size_t bytes) {
        if (bytes > _bytes) {
            ScriptMemory::Check(bytes - _bytes);
        }
        Set(bytes);
    }

private:
    std::size_t _bytes = 0;
};

} // namespace Vesk
