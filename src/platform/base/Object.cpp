#include "platform/base/Object.h"

#include "platform/base/OutOfMemory.h"
#include "platform/base/Prefetch.h"
#include "platform/base/SlotPool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vesk {
namespace {

// A crowd retired in one frame outgrows the cache, so each object is asked for a few destructors
// ahead of its own. These lines hold all of a scene object and of most components.
constexpr std::size_t kRetiredAhead = 8;
constexpr std::size_t kRetiredBytes = 5 * Prefetch::kLine;

} // namespace

struct Object::Pool {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> retired;
    std::unordered_map<const std::type_info*, CastTable> castTables;
    std::size_t castTargets = 0;

    void MakeRoomForOneMore();
};

// Never destroyed: statics may hold objects while the process exits.
Object::Pool& Object::ThePool() {
    static auto* pool = new Pool;
    return *pool;
}

// Destruction must not need memory, which may have run out by then: each list that an object
// joins on its way out has room for every live one. The room is made before a new object takes
// its slot, so that a failure to get it changes nothing.
void Object::Pool::MakeRoomForOneMore() {
    const std::size_t live = slots.size() - freeSlots.size() + 1;
    ReserveAhead(retired, retired.size() + live);
    ReserveAhead(freeSlots, slots.size() + 1);
}

Object::Object() {
    Pool& pool = ThePool();
    pool.MakeRoomForOneMore();
    if (pool.freeSlots.empty()) {
        pool.slots.push_back({nullptr, 1});
        _handle.slot = _slotCount++;
        _slots = pool.slots.data();
    } else {
        _handle.slot = pool.freeSlots.back();
        pool.freeSlots.pop_back();
    }
    _slots[_handle.slot].object = this;
    _handle.generation = _slots[_handle.slot].generation;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!IsAlive()) {
        return;
    }
    Slot& slot = _slots[_handle.slot];
    slot.object = nullptr;
    ++_expiredCount;
    // A slot that has used up its generations is never handed out again.
    if (++slot.generation != 0) {
        ThePool().freeSlots.push_back(_handle.slot);
    }
}

void Object::Retire(std::unique_ptr<Object> object) {
    object->Expire();
    ThePool().retired.push_back(std::move(object));
}

void Object::FreeRetired() {
    FreeRetiredNow();
    SlotPool::ReleaseIdle();
}

void Object::FreeRetiredNow() {
    auto& retired = ThePool().retired;
    // By index: a destructor may retire more.
    for (std::size_t i = 0; i < retired.size(); ++i) {
        if (i + kRetiredAhead < retired.size()) {
            Prefetch::Bytes(retired[i + kRetiredAhead].get(), kRetiredBytes);
        }
        const std::unique_ptr<Object> last = std::move(retired[i]);
    }
    retired.clear();
}

std::size_t Object::LiveCount() {
    return _slotCount - ThePool().freeSlots.size();
}

std::size_t Object::NewCastTarget() {
    return ThePool().castTargets++;
}

std::ptrdiff_t& Object::NewCastOffset(std::size_t target) {
    const std::type_info* type = &typeid(*this);
    if (_casts == nullptr || _casts->type != type) {
        _casts = &ThePool().castTables[type];
        _casts->type = type;
    }
    if (target >= _casts->offsets.size()) {
        _casts->offsets.resize(target + 1, kUnasked);
    }
    return _casts->offsets[target];
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"Vesk::", "(anonymous namespace)::"}) {
        if (name.starts_with(scope)) {
            name.remove_prefix(scope.size());
        }
    }
    return std::string(name);
}

} // namespace Vesk
