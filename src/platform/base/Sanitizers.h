#pragma once

// Which sanitizers this build runs under, for code that must step aside for them.

#ifdef __SANITIZE_ADDRESS__
#define VESK_CHECKS_ADDRESSES
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_CHECKS_ADDRESSES
#endif
#endif

#ifdef __SANITIZE_THREAD__
#define VESK_CHECKS_THREADS
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VESK_CHECKS_THREADS
#endif
#endif
