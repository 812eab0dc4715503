// Time values are int64 microseconds of the local wall clock counted as if it
// were UTC since 1970, so formatting one as UTC prints the local date and time.
#pragma once

#include <cstddef>
#include <cstdint>

int64_t xtimeNow();
// strftime of value / 1,000,000 read as UTC; returns the length written (0 when
// the buffer is too small). A difference of two values prints as hours and minutes.
int xtimeFormat(char* buffer, size_t size, const char* format, int64_t value);
// The UTC value of the same instant as a local value (daylight saving as the
// time-zone rules give it for that instant).
int64_t xtimeLocalToUtc(int64_t localValue);
void xtimeSleep(int64_t milliseconds);
void xtimeTzset();
// A monotonic microsecond clock for measuring intervals.
int64_t xtimeMonotonicUs();

constexpr int64_t xtimeMsToUs(int64_t v) { return v * 1000; }
constexpr int64_t xtimeSecToUs(int64_t v) { return v * 1000000; }
constexpr int64_t xtimeUsToNs(int64_t v) { return v * 1000; }
constexpr int64_t xtimeNsToUs(int64_t v) { return v / 1000; }
constexpr int64_t xtimeUsToMs(int64_t v) { return v / 1000; }
constexpr int64_t xtimeUsToSec(int64_t v) { return v / 1000000; }
