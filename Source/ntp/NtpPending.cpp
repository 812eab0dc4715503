#include "ntp/Ntp.h"

#include <cstring>

// Until the NTP client lands: no time came, no zone is known.
__attribute__((weak)) void ntpGetTime(uint8_t* time, char* timeZone, int tzlen) {
    std::memset(time, 0, 8);
    if (tzlen > 0) std::memset(timeZone, 0, static_cast<size_t>(tzlen));
}
