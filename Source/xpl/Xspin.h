// One step of a busy wait on memory another processor writes: a pause that
// lets the sibling hardware thread run and eases the exit from the loop.
#pragma once

#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

inline void xplCpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}
