// Pure rules behind the host queries, for the module's own units and tests.
#pragma once

#include <cstdint>
#include <string>

// Default guest memory (MiB) for a host with `totalMb` of physical memory.
int utlDefaultGuestRamFor(int64_t totalMb);
// "major.minor.build" from a kernel release text; missing parts are 0, 0 and "0".
std::string utlOsVersionFromRelease(const std::string& release);
// "major.minor" from a kernel release text, "0" without a major number.
std::string utlCurrentVersionFromRelease(const std::string& release);
bool utlIsWindows7From(const std::string& osVersion, const std::string& currentVersion);
// MiB of a "<key>: <n> kB" line of /proc/meminfo text, -1 when absent.
int64_t utlMeminfoMb(const std::string& meminfo, const std::string& key);
// The primary adapter described from a DRM class folder (/sys/class/drm) and
// a PCI name list (empty path: none).
std::string utlPrimaryGpuFromDrm(const std::string& drmClassDir, const std::string& pciIdsPath);
