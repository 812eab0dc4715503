// Services of the host system that the player and its modules call: the engine's
// service process, working sets, the driver service, the crash handler,
// shortcuts, the default browser, the companion launcher's values, accounts,
// groups and UUIDs. Nothing here throws; only the UUID functions stop the
// program, on a broken invariant.
#pragma once

#include <cstdint>
#include <string>

// Ends every process whose program name contains "KvrtSVC". 0, or -1 when the
// processes could not be listed or one could not be ended.
int utlKillKvrtSvc();
// Empties the working sets of the processes started from the installation
// directory; the bytes freed (before minus after, may be negative).
int64_t utlTrimMemoryAllProcs();
// Empties this process's working set; always 0.
int utlTrimWorkingSet();
// Fixes the C library's thresholds for mapping large blocks and giving back an arena's free top, and
// keeps its threads to a few shared arenas. Called first in main, before any thread: otherwise, once a
// large block was freed, glibc keeps up to twice its size free in an arena, and each of up to eight
// arenas per core keeps the free memory its threads left.
void utlLimitHeapRetention();
// This process's parent, 0xFFFFFFFF when it is not found.
uint32_t utlGetParentProcessId();

// Starts an installed driver service; 0 (also when it already runs) or an XERR code.
int utlLoadDriver(const std::string& serviceName);
// Registers the installation's crash-handler library; 0 or -1.
int utlRegisterCrashHandler();
// A desktop shortcut to `target` with its arguments and icon; 0 or -1.
int utlCreateShortcut(const std::string& target, const std::string& shortcutFile, const std::string& arguments,
                      const std::string& iconPath);
// The arguments of a shortcut, empty when it cannot be read.
std::u16string utlGetShortcutArguments(const std::string& shortcutFile);
// The program of the user's default browser when that is Chrome or Edge, else empty.
std::string utlGetDefaultBrowserPathIfChromeOrEdge();
// The program part of a command line: the quoted path, or the text up to the first blank.
std::string utlGetCommandExecutable(const std::string& command);

// Values of the companion launcher (current user, "SOFTWARE\Qelmora").
std::string utlGetQelmoraRegString(const std::string& name, const std::string& defaultValue);
std::string utlGetQelmoraGuid();
bool utlSetQelmoraRegString(const std::string& name, const std::string& value);

// The guest's two home-launcher packages.
bool utlIsLauncherPackage(const std::string& package);

bool utlIsProcessElevated();
bool utlIsHyperVAdmin();
bool utlIsMemberOfBuiltinGroup(uint32_t relativeId);
std::u16string utlGetHyperVGroupName();
std::string utlGetCurrentUserSid();
bool utlAddMemberToGroup(uint32_t relativeId);
int utlAddToHyperVAdminsElevated(const std::string& userSid);

// A UUID in the 16-byte GUID layout.
struct UtlUuid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};
    bool operator==(const UtlUuid&) const = default;
};
UtlUuid utlGenerateUuid();
// 8-4-4-4-12 hexadecimal digits joined by "-", without braces.
bool utlIsUuidText(const std::string& text, bool lowerCaseOnly = false);
// 36 characters without braces; any other text is a broken invariant.
UtlUuid utlStringToUuid(const std::string& text);
// 36 lower-case characters without braces.
std::string utlUuidToString(const UtlUuid& uuid);
