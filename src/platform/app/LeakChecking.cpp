// Keeps the libraries' own leaks out of the leak checker's reports, in every sanitized program.

#ifdef __SANITIZE_ADDRESS__
#define VESK_CHECKS_LEAKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_CHECKS_LEAKS
#endif
#endif

#ifdef VESK_CHECKS_LEAKS

extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n"; // libsndfile, on a truncated Ogg file
}

// Once the graphics driver is unloaded, all that its globals hold would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
