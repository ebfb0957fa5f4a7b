#include "support/AllocationCounter.h"

#include "platform/base/SlotPool.h"

#include <dlfcn.h>

namespace {

thread_local std::size_t allocations = 0;

using Allocate = void* (*)(std::size_t);

// The runtime's own operator still does the work, so a sanitizer loses none of its checks.
Allocate Original(const char* mangledName) {
    return reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, mangledName));
}

// The blocks that scene objects and components take from their pool count as well.
std::size_t Total() {
    return allocations + Vesk::SlotPool::TakenCount();
}

// Counts once, although the array form may call the plain one.
void* Counted(Allocate allocate, std::size_t size) {
    const std::size_t before = allocations;
    void* memory = allocate(size);
    allocations = before + 1;
    return memory;
}

} // namespace

void* operator new(std::size_t size) {
    static const Allocate original = Original("_Znwm");
    return Counted(original, size);
}

void* operator new[](std::size_t size) {
    static const Allocate original = Original("_Znam");
    return Counted(original, size);
}

namespace Vesk::Testing {

AllocationCounter::AllocationCounter() : _start(Total()) {}

std::size_t AllocationCounter::Count() const {
    return Total() - _start;
}

} // namespace Vesk::Testing
