// Keeps the libraries' own faults out of the sanitizers' reports, in every sanitized program.

#include "platform/base/Sanitizers.h"

#ifdef VESK_CHECKS_ADDRESSES

extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n"; // libsndfile, on a truncated Ogg file
}

// To find a thread-local block that a loaded library was given, this runtime reads a header that
// older C libraries wrote before the block and this one does not. When a block happens to sit at
// that header's place in a page, the leak check scans a made-up range and crashes. The blocks
// stay reachable through each thread's own table of them, so nothing is lost by not guessing.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Once the graphics driver is unloaded, all that its globals hold would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

#endif

#ifdef VESK_CHECKS_THREADS

// The software rasteriser and the sound server's client library are not instrumented, so their
// own locks are unseen, and every use of them from another thread looks like a race.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libpulsecommon\n"
           "race:libpulse.so\n"
           "race:libopenal.so\n"
           "mutex:libpulsecommon\n"
           "deadlock:swrast_dri.so\n";
}

#endif
