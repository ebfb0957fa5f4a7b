#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace Vesk {

// The budget of what the scripts hold: Lua's heap, and the native memory of what they make, which
// is counted where it is taken (scene objects and components, labels' texts, widgets' geometry,
// pictures, sounds, meshes and particles). A script's host call that would make something once the
// budget is spent is refused before it changes anything, with Lua's "not enough memory", so that
// the system never runs out first. Letting go needs no memory and gives the bytes back at once.
// The last sixteenth of the budget is Lua's alone, so that a script whose host calls were refused
// can still run, and let go.
class ScriptMemory {
    enum class Call : unsigned char { None, Unchecked, Admitted };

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
    // The same for something that a script's host call makes: the first of them in that call
    // throws ScriptMemoryRefused when it would pass the budget, so that the call changes nothing;
    // once one has passed, the call runs to its end. Outside a script's call only counts.
    static void Make(std::size_t bytes) {
        Check(bytes);
        Hold(bytes);
    }
    // Only the refusal, for what is counted once it is made.
    static void Check(std::size_t bytes) {
        if (_call == Call::Unchecked) {
            Admit(bytes);
        }
    }

    // Frees what the scripts have let go of, as Lua's heap does before it refuses: the first call
    // in a frame that would be refused runs it and tries again, since a script's proxies of what
    // it destroyed hold their memory until they are collected.
    static void SetCollector(void (*collect)()) { _collect = collect; }

    // Held by the trampoline while a script's host call runs; calls nest.
    class ScriptCall {
    public:
        ScriptCall() : _outer(std::exchange(_call, Call::Unchecked)) {}
        ScriptCall(const ScriptCall&) = delete;
        ~ScriptCall() { _call = _outer; }

    private:
        Call _outer;
    };

private:
    static std::size_t Room() {
        const std::size_t held = Held();
        return held < _budget ? _budget - held : 0;
    }
    static void Admit(std::size_t bytes);
    static bool Fits(std::size_t bytes);
    static void Collect();

    // Lua's heap alone may take the last 1/kLuaShare of the budget.
    static constexpr std::size_t kLuaShare = 16;

    inline static std::size_t _budget = kDefaultBudget;
    inline static std::size_t _scriptBytes = 0;
    inline static std::atomic<std::size_t> _nativeBytes = 0;
    inline static void (*_collect)() = nullptr;
    inline static std::int64_t _collectedInFrame = -1;
    // Workers make nothing for a script's call.
    inline static thread_local Call _call = Call::None;
};

// A script's call refused for the budget; Lua's own message. No std::exception, so that only the
// trampoline that ends the call takes it, and no catch on the way can take it for a failure of its
// own and let the call go on half-made.
class ScriptMemoryRefused {
public:
    const char* what() const noexcept { return "not enough memory"; }
};

// An allocator whose blocks count against the scripts' budget, for the containers of what the
// scripts make. It never refuses: the budget is enforced where a script's call makes something.
template <typename T>
class Budgeted {
public:
    using value_type = T;

    Budgeted() = default;
    template <typename U>
    Budgeted(const Budgeted<U>&) noexcept {}

    T* allocate(std::size_t count) {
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
    // The same for what a script's host call makes, which the budget may refuse first.
    void Make(std::size_t bytes) {
        ScriptMemory::Check(bytes);
        Set(bytes);
    }

private:
    std::size_t _bytes = 0;
};

} // namespace Vesk
