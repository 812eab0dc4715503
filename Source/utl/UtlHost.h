// What the player knows about its host: system version, processor, hypervisor,
// memory, graphics adapter and folder sizes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// "major.minor.build" of the running system (Linux: the kernel release, e.g.
// "6.1.0-18-amd64"); read once per process, "0.0.0" when it cannot be read.
std::string utlGetOsVersion();
// The legacy "major.minor" version text, "0" when unknown.
std::string utlGetWindowsCurrentVersion();
bool utlIsWindows7();
bool utlIsSsse3Supported();
// The processor offers hardware virtualisation that the firmware left on.
bool utlIsVirtualizationFirmwareEnabled();
// The hypervisor's CPUID vendor signature ("Microsoft Hv", "KVMKVMKVM"), empty on bare hardware.
std::string utlGetHypervisorVendor();
// Physical memory in MiB; 4096 when the query fails.
int64_t utlGetMachineRAM();
int64_t utlGetAvailableRAM();
// Guest memory in MiB that a new machine gets for this host's memory.
int utlGetDefaultGuestRamMb();
// The description of the first hardware graphics adapter, empty when there is none.
std::string utlGetPrimaryGpu();
// Bytes of the regular files below the folder, links not followed.
// Throws std::filesystem::filesystem_error.
uint64_t utlGetDirSize(const std::filesystem::path& folder);
