#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace Vesk {

// What the host does when memory runs out. Failures for want of memory that were caught and logged
// where they happened, such as in a hook, rather than passed on, are counted, so that a caller
// further out can tell that what it asked for was not all done. And some memory is set aside for
// the quit, which must get through when the rest has run out. Main thread only.
class MemoryShortage {
public:
    // Sets the memory aside, or takes it back once it has been given back; quietly does without
    // when it cannot.
    static void Reserve();
    static void GiveBackReserve();

    // A failure to allocate that was caught.
    static void Note();
    // The same, when the error is a failure to allocate.
    static void NoteIfShortage(const std::exception& error);
    // All that have been noted, whoever has taken them.
    static std::uint64_t Total() { return _total; }

    // Looks out for shortages while it lasts, and then forgets them: they belong to the call that
    // it watches, so that a watch further out, which the failure reaches in another way, does not
    // see them again.
    class Watch {
    public:
        Watch() : _from(_count) {}
        Watch(const Watch&) = delete;
        ~Watch() { _count = _from; }

        bool Noted() const { return _count != _from; }

    private:
        std::uint64_t _from;
    };

private:
    inline static std::uint64_t _count = 0;
    inline static std::uint64_t _total = 0;
};

// Gives a list room for a count of items ahead of need, growing by doubling, so that filling it
// later needs no memory.
template <typename List>
void ReserveAhead(List& list, std::size_t count) {
    if (count > list.capacity()) {
        list.reserve(std::max(2 * list.capacity(), count));
    }
}

} // namespace Vesk
