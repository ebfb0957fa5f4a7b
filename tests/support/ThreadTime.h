#pragma once

#include <time.h>

namespace Vesk::Testing {

// The processor time of the calling thread, to which neither the program's other threads nor other
// programs add: what a bound on the growth of a cost should measure on a busy machine.
inline double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace Vesk::Testing
