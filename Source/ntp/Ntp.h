// Guest time from the configured NTP server: one SNTP exchange per request on
// the module's own thread, never the host's clock.
#pragma once

#include <cstdint>

// Starts the NTP thread (once, on the GUI thread); 0.
int ntpInit();
// Starts the thread (as ntpInit) and one exchange at once, on the GUI thread just
// before the machine starts: the guest's first request takes that
// exchange's answer, or its failure, within the exchange's own 3 s instead of
// asking anew. Later requests each ask the server.
void ntpStartEarly();
// Ends the NTP thread's event loop; waits for nothing.
void ntpFini();

// Asks the server named by "tvx.feature.ntp_server" and waits at most 3 s.
// Fills *msecsUtc with the milliseconds since 1970 UTC (0 when no time came)
// and the first timeZoneLength bytes of timeZone with the host's time-zone id,
// NUL-terminated and zero-padded (empty when no time came). Nothing is written
// past timeZoneLength; a length below 1 is refused.
void ntpGetTime(uint64_t* msecsUtc, char* timeZone, int timeZoneLength);
// The same for a guest's time area: 8 bytes, a little-endian u64.
void ntpGetTime(uint8_t* time, char* timeZone, int timeZoneLength);

// The server's port; 123 unless a test serves time elsewhere.
void ntpSetServerPort(uint16_t port);
