// The guest's time area is plain bytes, not an aligned u64.
#include "ntp/Ntp.h"

void ntpGetTime(uint8_t* time, char* timeZone, int timeZoneLength) {
    uint64_t ms = 0;
    ntpGetTime(&ms, timeZone, timeZoneLength);
    for (int i = 0; i < 8; ++i) time[i] = static_cast<uint8_t>(ms >> (8 * i));
}
