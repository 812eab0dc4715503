/*
 * Answers service calls from registry values alone; nothing is launched or stopped. A handle is a
 * plain value with an open flag and a name: the manager's is needed to open a service, and closing
 * resets it to the defaults.
 */
#include "win/WinService.h"

#include "win/WinRegistry.h"

namespace {

std::string serviceKey(const std::string& name) { return "SYSTEM\\CurrentControlSet\\Services\\" + name; }

}  // namespace

int winScmOpenManager(WinScHandle* manager) {
    if (manager == nullptr) return WIN_ERROR_INVALID_PARAMETER;
    *manager = WinScHandle{true, {}};
    return 0;
}

int winScmOpenService(const WinScHandle& manager, const std::string& name, WinScHandle* service) {
    // A backslash would make the name address a key below a service's own.
    if (!manager.open || service == nullptr || name.empty() || name.find('\\') != std::string::npos)
        return WIN_ERROR_INVALID_PARAMETER;
    WinRegValue type;
    if (winRegGetValue(WIN_HKEY_LOCAL_MACHINE, serviceKey(name), "Type", &type) != 0 || type.type != WIN_REG_DWORD)
        return WIN_ERROR_SERVICE_DOES_NOT_EXIST;
    *service = WinScHandle{true, name};
    return 0;
}

int winScmStartService(const WinScHandle& service) {
    if (!service.open || service.service.empty()) return WIN_ERROR_INVALID_PARAMETER;
    WinRegValue start;
    // A missing or differently typed "Start" counts as not disabled, so even a good start returns
    // 1056, not 0.
    if (winRegGetValue(WIN_HKEY_LOCAL_MACHINE, serviceKey(service.service), "Start", &start) == 0 &&
        start.type == WIN_REG_DWORD && start.number == 4)
        return WIN_ERROR_SERVICE_DISABLED;
    return WIN_ERROR_SERVICE_ALREADY_RUNNING;
}

void winScmCloseHandle(WinScHandle* handle) {
    if (handle != nullptr) *handle = WinScHandle{};
}
