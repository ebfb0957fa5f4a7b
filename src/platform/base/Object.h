#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Vesk {

// Names one object for ever: once that object is gone, it names nothing. The default names nothing.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

// Whatever a Ref or a script can point at. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return _handle; }
    // False from destruction on, although the memory lasts until the end of the frame.
    bool IsAlive() const { return Resolve(_handle) != nullptr; }

    // Any handle may be asked about, a forged one too.
    static Object* Resolve(Handle handle) {
        const bool current =
            handle.slot < _slotCount && _slots[handle.slot].generation == handle.generation;
        return current ? _slots[handle.slot].object : nullptr;
    }

    // Asks the cache for what resolving the handle reads, for a caller about to resolve many.
    static void PrefetchSlot(Handle handle) {
        if (handle.slot < _slotCount) {
            __builtin_prefetch(&_slots[handle.slot]);
        }
    }

    // Kills the object's handle now and keeps its memory until FreeRetired or FreeRetiredNow, so
    // that calls that are still running inside it can return.
    static void Retire(std::unique_ptr<Object> object);
    // At the end of each frame. Also gives back the chunks of the pool that have stayed empty.
    static void FreeRetired();
    // Frees what has been retired so far, where no call can still be running inside any of it:
    // between the destructions that are due at the end of a frame, so that a crowd destroyed
    // together is freed while its memory is still in the cache.
    static void FreeRetiredNow();
    static std::size_t LiveCount();
    // How many handles have died so far. While it stays the same, every pointer that a handle
    // resolved to still points at that object, so a caller may keep the pointers in place of the
    // handles and check this one number instead of each slot.
    static std::uint64_t ExpiredCount() { return _expiredCount; }

private:
    template <typename T>
    friend T* Cast(Object* object);

    struct Slot {
        Object* object;
        std::uint32_t generation;
    };
    struct Pool;
    // The offsets from one class to each target that has been asked about.
    struct CastTable {
        const std::type_info* type = nullptr;
        std::vector<std::ptrdiff_t> offsets;
    };

    static constexpr std::ptrdiff_t kUnasked = PTRDIFF_MAX;
    static constexpr std::ptrdiff_t kUnrelated = PTRDIFF_MIN;

    static Pool& ThePool();
    static std::size_t NewCastTarget();
    // Inline, since scripts cast on every call and key: what was asked before costs a few loads.
    std::ptrdiff_t& CastOffset(std::size_t target) {
        // An object changes its class while it is constructed and destructed.
        const bool known =
            _casts != nullptr && _casts->type == &typeid(*this) && target < _casts->offsets.size();
        return known ? _casts->offsets[target] : NewCastOffset(target);
    }
    std::ptrdiff_t& NewCastOffset(std::size_t target);
    void Expire();

    inline static Slot* _slots = nullptr;
    inline static std::uint32_t _slotCount = 0;
    inline static std::uint64_t _expiredCount = 0;

    Handle _handle;
    CastTable* _casts = nullptr;
};

// dynamic_cast that works out each pair of classes once. T may be a listener interface.
template <typename T>
T* Cast(Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        // The commonest question, about an object of exactly that class, needs no table.
        if (&typeid(*object) == &typeid(T)) {
            return static_cast<T*>(object);
        }
    }
    static const std::size_t target = Object::NewCastTarget();
    auto* const address = reinterpret_cast<char*>(object);
    std::ptrdiff_t& offset = object->CastOffset(target);
    if (offset == Object::kUnasked) {
        const auto* found = reinterpret_cast<const char*>(dynamic_cast<T*>(object));
        offset = found != nullptr ? found - address : Object::kUnrelated;
    }
    return offset == Object::kUnrelated ? nullptr : reinterpret_cast<T*>(address + offset);
}

// The class's name as written in the source, without the Vesk namespace.
std::string TypeName(const std::type_info& type);

} // namespace Vesk
