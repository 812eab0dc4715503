/*
 * Reads the system clocks and converts between UTC, text and the program's local-as-UTC
 * microsecond values. What xtimeNow returns goes to xtimeFormat for printing or to xtimeLocalToUtc
 * for the true instant. xtimeMonotonicUs counts from another origin, so its values only suit
 * differences.
 */
#include "xpl/Xtime.h"

#include <sys/time.h>

#include <cerrno>
#include <ctime>

int64_t xtimeNow() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    time_t secs = tv.tv_sec;
    struct tm local;
    localtime_r(&secs, &local);
    // timegm reads the local fields as if they were UTC: 14:30 at UTC+2 becomes the count of 14:30
    // UTC, two hours above the true one.
    int64_t asUtc = static_cast<int64_t>(timegm(&local));
    return asUtc * 1000000 + (tv.tv_usec / 1000) * 1000;
}

int xtimeFormat(char* buffer, size_t size, const char* format, int64_t value) {
    time_t secs = static_cast<time_t>(value / 1000000);
    struct tm fields;
    if (gmtime_r(&secs, &fields) == nullptr) {
        if (size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<int>(strftime(buffer, size, format, &fields));
}

int64_t xtimeLocalToUtc(int64_t localValue) {
    time_t secs = static_cast<time_t>(localValue / 1000000);
    struct tm fields;
    gmtime_r(&secs, &fields);
    fields.tm_isdst = -1;  // let the zone rules decide for that date
    int64_t utc = static_cast<int64_t>(mktime(&fields));
    return utc * 1000000 + localValue % 1000000;
}

void xtimeSleep(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    struct timespec ts {
        static_cast<time_t>(milliseconds / 1000), static_cast<long>((milliseconds % 1000) * 1000000)
    };
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
}

void xtimeTzset() { tzset(); }

int64_t xtimeMonotonicUs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
