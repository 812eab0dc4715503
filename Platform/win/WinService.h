// Service control of this platform. A service is installed when the registry
// store holds its key HKEY_LOCAL_MACHINE "SYSTEM\CurrentControlSet\Services\<name>"
// with a REG_DWORD "Type", as the system keeps it. The platform's drivers are
// part of the kernel, so an installed service is always running, unless its
// "Start" value is 4 (disabled). Results are the system's error numbers, which
// the callers compare: 0, 1056 already running, 1058 disabled, 1060 no such
// service, 87 bad argument.
#pragma once

#include <string>

inline constexpr int WIN_ERROR_INVALID_PARAMETER = 87;
inline constexpr int WIN_ERROR_SERVICE_ALREADY_RUNNING = 1056;
inline constexpr int WIN_ERROR_SERVICE_DISABLED = 1058;
inline constexpr int WIN_ERROR_SERVICE_DOES_NOT_EXIST = 1060;

struct WinScHandle {
    bool open = false;
    std::string service;  // UTF-8; empty for the manager itself
};

int winScmOpenManager(WinScHandle* manager);
int winScmOpenService(const WinScHandle& manager, const std::string& name, WinScHandle* service);
int winScmStartService(const WinScHandle& service);
void winScmCloseHandle(WinScHandle* handle);
