// Leaks inside libraries, which the leak checker is not to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n"; // libsndfile, on a truncated Ogg file
}
