// The host services that go through the platform's stand-ins: registry,
// service control, error reporting, accounts and local groups.
#include <filesystem>
#include <stdexcept>

#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "win/WinErrorReporting.h"
#include "win/WinSecurity.h"
#include "win/WinService.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;
// The last number of the built-in Hyper-V Administrators group's identifier, S-1-5-32-578.
constexpr uint32_t kHyperVAdminsRid = 578;
const char* const kQelmoraKey = "SOFTWARE\\Qelmora";

// Builds S-1-5-32-relativeId. Going by number finds a built-in group whatever its name is in the
// system's language.
bool builtinGroupSid(uint32_t relativeId, WinSid* sid) {
    return winAllocateAndInitializeSid(WIN_SECURITY_NT_AUTHORITY, {WIN_SECURITY_BUILTIN_DOMAIN_RID, relativeId}, sid) ==
           0;
}

// The current user's identifier; the system's error number on failure.
int currentUserSid(WinSid* sid) {
    std::string user;
    // The lookup runs only when the user name was found, so rc is the error of the first step that
    // failed.
    int rc = winGetUserName(&user);
    if (rc == 0) rc = winLookupAccountName(user, sid);
    return rc;
}

}  // namespace

// Opens the service manager, then the service, and closes them in reverse order. Each early return
// closes what was open by then, so a new step in between has to do the same.
int utlLoadDriver(const std::string& serviceName) {
    WinScHandle manager, service;
    int err = winScmOpenManager(&manager);
    if (err != 0) {
        XLOGE(kLogModule, "Failed to open SCM handle. Err = %d\n", err);
        return xerrFromWin32(err);
    }
    err = winScmOpenService(manager, serviceName, &service);
    if (err != 0) {
        XLOGE(kLogModule, "Failed to open service %s. Err = %d\n", serviceName.c_str(), err);
        winScmCloseHandle(&manager);
        return xerrFromWin32(err);
    }
    err = winScmStartService(service);
    int rc = 0;
    // A service that already runs is what the caller wants: the error is neither logged nor
    // returned, and rc stays 0.
    if (err != 0 && err != WIN_ERROR_SERVICE_ALREADY_RUNNING) {
        XLOGE(kLogModule, "Failed to start service %s. Err = %d\n", serviceName.c_str(), err);
        rc = xerrFromWin32(err);
    }
    winScmCloseHandle(&service);
    winScmCloseHandle(&manager);
    return rc;
}

int utlRegisterCrashHandler() {
    const std::string module = utlPathToUtf8(utlInstallDir() / "QV-WerHandler.dll");
    // The result is read in the HRESULT manner: negative is a failure, while zero and positive
    // values are successes.
    return winWerRegisterRuntimeExceptionModule(module, nullptr) >= 0 ? 0 : -1;
}

std::string utlGetDefaultBrowserPathIfChromeOrEdge() {
    // The header promises that nothing here throws, so an exception from the registry reads or the
    // path handling ends as an empty path.
    try {
        // Two steps: the user's choice for http links names a program identifier, and the open
        // command registered under that identifier holds the browser's path. Other browsers stop
        // after the first step.
        const std::string progId = xregGetString(
            WIN_HKEY_CURRENT_USER,
            "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice", "ProgId", "");
        if (progId != "ChromeHTML" && progId != "MSEdgeHTM") return {};
        const std::string command = xregGetString(WIN_HKEY_CLASSES_ROOT, progId + "\\shell\\open\\command", "", "");
        if (command.empty()) return {};
        return utlGetCommandExecutable(command);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: failed to get DefaultBrowserPathIfChromeOrEdge, exc: {}",
               "utlGetDefaultBrowserPathIfChromeOrEdge", e.what());
        return {};
    }
}

std::string utlGetQelmoraRegString(const std::string& name, const std::string& defaultValue) {
    return xregGetString(WIN_HKEY_CURRENT_USER, kQelmoraKey, name, defaultValue);
}

std::string utlGetQelmoraGuid() { return utlGetQelmoraRegString("guid", ""); }

bool utlSetQelmoraRegString(const std::string& name, const std::string& value) {
    return xregSetString(WIN_HKEY_CURRENT_USER, kQelmoraKey, name, value);
}

bool utlIsHyperVAdmin() { return utlIsMemberOfBuiltinGroup(kHyperVAdminsRid); }

// A group identifier that cannot be built and a failed membership check both answer false, so the
// caller cannot tell "not a member" from "could not be asked".
bool utlIsMemberOfBuiltinGroup(uint32_t relativeId) {
    WinSid group;
    if (!builtinGroupSid(relativeId, &group)) return false;
    bool member = false;
    if (winCheckTokenMembership(group, &member) != 0) return false;
    return member;
}

std::u16string utlGetHyperVGroupName() {
    // Filled once; the static's initialisation is thread-safe.
    static const std::u16string name = [] {
        WinSid group;
        std::string found, domain;
        // If the identifier itself cannot be built, WIN_ERROR_NONE_MAPPED stands for the error, so
        // both failures end in the same fallback. The fallback name is kept for the life of the
        // process just like a found one; the lookup is not tried again.
        int err = builtinGroupSid(kHyperVAdminsRid, &group) ? winLookupAccountSid(group, &found, &domain)
                                                            : WIN_ERROR_NONE_MAPPED;
        if (err == 0) {
            XLOGI(kLogModule, "Hyper-V Administrators group found via string SID");
            return xstrUtf8ToUtf16(found);
        }
        XLOGW(kLogModule, "Error getting user group from SID. Using hardcoded value. ErrorCode: %d", err);
        return std::u16string(u"Hyper-V Administrators");
    }();
    return name;
}

std::string utlGetCurrentUserSid() {
    WinSid sid;
    int err = currentUserSid(&sid);
    if (err != 0) {
        XLOGE(kLogModule, "Could not LookupAccountSid. Err: %d", err);
        return {};
    }
    return winSidToString(sid);
}

// The add call takes the group by name but the user by identifier, so the group's name is looked
// up from its number first. True means a membership was newly added.
bool utlAddMemberToGroup(uint32_t relativeId) {
    WinSid group;
    if (!builtinGroupSid(relativeId, &group)) {
        XLOGE(kLogModule, "Could not AllocateAndInitializeSid. Err: %d", WIN_ERROR_INVALID_PARAMETER);
        return false;
    }
    std::string groupName, domain;
    int err = winLookupAccountSid(group, &groupName, &domain);
    if (err != 0) {
        XLOGE(kLogModule, "Could not LookupAccountSid. Err: %d", err);
        return false;
    }
    WinSid user;
    err = currentUserSid(&user);
    if (err != 0) {
        XLOGE(kLogModule, "Could not LookupAccountSid. Err: %d", err);
        return false;
    }
    err = winNetLocalGroupAddMembers(groupName, user);
    if (err == 0) {
        XLOGI(kLogModule, "Successfully added member to local group");
        return true;
    }
    // An existing membership gives false as well; a caller that only cares about the outcome
    // should ask utlIsMemberOfBuiltinGroup.
    if (err == WIN_ERROR_MEMBER_IN_ALIAS) {
        XLOGW(kLogModule, "Member already part of local group");
        return false;
    }
    XLOGE(kLogModule, "Error while adding as group member: %d", err);
    return false;
}

// The user is passed by identifier because an elevated tool may run under another account, where
// "the current user" would be the wrong one. The result is that of the launch call.
int utlAddToHyperVAdminsElevated(const std::string& userSid) {
    const std::string tool = utlPathToUtf8(utlInstallDir() / "QV-Hvutl");
    return xprocCreate_elevated(nullptr, {tool, "--cmd", "addToHyperVAdmin", "--sid", userSid});
}
