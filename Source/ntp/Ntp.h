// Guest time from the configured NTP server.
#pragma once

#include <cstdint>

// Fills `time` (8 bytes) with the milliseconds since 1970 UTC as a little-endian
// u64, 0 when no answer came within 3 seconds, and `timeZone` (tzlen bytes,
// zero-filled first) with the host's time-zone id, NUL-terminated.
void ntpGetTime(uint8_t* time, char* timeZone, int tzlen);
