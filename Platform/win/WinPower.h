// The system's power status (GetSystemPowerStatus), from the kernel's power-supply
// class on Linux.
#pragma once

#include <cstdint>

struct WinSystemPowerStatus {
    uint8_t acLineStatus = 255;  // 0 on battery, 1 on mains, 255 unknown
    uint8_t batteryFlag = 255;   // 128 no battery, 255 unknown
    uint8_t batteryLifePercent = 255;
    uint8_t systemStatusFlag = 0;
    uint32_t batteryLifeTime = 0xFFFFFFFF;
    uint32_t batteryFullLifeTime = 0xFFFFFFFF;
};

// False when the status cannot be read.
bool winGetSystemPowerStatus(WinSystemPowerStatus* status);
// For tests: the status every later call reports (null: the machine's again, true: fail).
void winSimulatePowerStatus(const WinSystemPowerStatus* status, bool fail = false);
