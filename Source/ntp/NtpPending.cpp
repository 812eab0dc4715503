#include "ntp/Ntp.h"
#include "xpl/Xpl.h"

#include <cstring>

// Until the NTP client lands: no time came, no zone is known.
XPL_PENDING void ntpGetTime(uint8_t* time, char* timeZone, int tzlen) {
    xplPendingNotice(XLOG_MODULE_NTP, "ntp", __func__);
    std::memset(time, 0, 8);
    if (tzlen > 0) std::memset(timeZone, 0, static_cast<size_t>(tzlen));
}
