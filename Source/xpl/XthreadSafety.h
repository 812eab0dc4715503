// Clang's thread-safety analysis: a field marked XPL_GUARDED_BY(m) can only be
// read or written where the compiler sees m held, and a function marked
// XPL_REQUIRES(m) only called there. The clang builds turn the analysis on
// with its findings as errors (cmake/TvxOptions.cmake); under other compilers
// the macros expand to nothing.
//
// The analysis follows locks taken through annotated types only: lock the
// project's mutexes (XheldMutex.h) with XplLock, not std::lock_guard or
// std::unique_lock, whose libstdc++ versions carry no annotations.
#pragma once

#if defined(__clang__)
#define XPL_TSA(x) __attribute__((x))
#else
#define XPL_TSA(x)
#endif

#define XPL_CAPABILITY(name) XPL_TSA(capability(name))
#define XPL_SCOPED_CAPABILITY XPL_TSA(scoped_lockable)
#define XPL_GUARDED_BY(m) XPL_TSA(guarded_by(m))
#define XPL_PT_GUARDED_BY(m) XPL_TSA(pt_guarded_by(m))
#define XPL_REQUIRES(...) XPL_TSA(requires_capability(__VA_ARGS__))
#define XPL_ACQUIRE(...) XPL_TSA(acquire_capability(__VA_ARGS__))
#define XPL_RELEASE(...) XPL_TSA(release_capability(__VA_ARGS__))
#define XPL_TRY_ACQUIRE(...) XPL_TSA(try_acquire_capability(__VA_ARGS__))
#define XPL_EXCLUDES(...) XPL_TSA(locks_excluded(__VA_ARGS__))
#define XPL_ASSERT_CAPABILITY(m) XPL_TSA(assert_capability(m))
#define XPL_RETURN_CAPABILITY(m) XPL_TSA(lock_returned(m))
#define XPL_NO_THREAD_SAFETY_ANALYSIS XPL_TSA(no_thread_safety_analysis)
