#pragma once

#include <cstdint>

namespace Vesk {

// A test program's way to fail the nth allocation of the scripts' memory, once or from then on, so
// that every road a refusal takes can be walked. The script heap and the budget ask it before each
// allocation that may be refused. It is inert, one test of a flag, until a test program arms it.
class AllocationFaults {
public:
    enum class Site : std::uint8_t { Heap, Budget };
    enum class Mode : std::uint8_t { Once, FromThenOn };

    // Counts from now on, and fails the nth allocation counted, from 1; 0 only counts.
    static void Arm(std::uint64_t nth, Mode mode) {
        _armed = true;
        _nth = nth;
        _mode = mode;
    }

    // Inert again, with the counts cleared.
    static void Disarm() {
        _armed = false;
        _counted = 0;
        _failed[0] = _failed[1] = 0;
        _unraised = 0;
    }

    // True when this allocation is to fail.
    static bool Fail(Site site) {
        if (!_armed) [[likely]] {
            return false;
        }
        return Count(site);
    }

    // A refusal of the budget has become the script's own "not enough memory".
    static void Raised() {
        if (_unraised > 0) {
            --_unraised;
        }
    }

    static std::uint64_t Counted() { return _counted; }
    static std::uint64_t Failed(Site site) { return _failed[static_cast<int>(site)]; }
    // Refusals of the budget that no script has been given: caught and dropped on the way.
    static std::uint64_t Unraised() { return _unraised; }

private:
    static bool Count(Site site) {
        ++_counted;
        const bool due = _mode == Mode::Once ? _counted == _nth : _nth != 0 && _counted >= _nth;
        if (due) {
            ++_failed[static_cast<int>(site)];
            _unraised += site == Site::Budget ? 1 : 0;
        }
        return due;
    }

    // The scripts' memory is taken on the main thread alone.
    inline static bool _armed = false;
    inline static Mode _mode = Mode::Once;
    inline static std::uint64_t _nth = 0;
    inline static std::uint64_t _counted = 0;
    inline static std::uint64_t _failed[2] = {};
    inline static std::uint64_t _unraised = 0;
};

} // namespace Vesk
