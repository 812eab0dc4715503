// Files into the guest and the desktop around the player: APK installs and
// file imports through the shared folder, dropped files, desktop shortcuts
// (desktop entries) and desktop notifications (the session bus's
// notification service).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Registers the install, drop and notification services with the window
// (plrSetFileServices), so that plrInstallApk, plrGetDropFiles and
// plrClearDesktopNotifications reach them. Once, at start-up.
void plrFilesInit();

// The services behind PlrWindow.h's plrInstallApk, plrGetDropFiles and
// plrClearDesktopNotifications; any thread (the drop worker on its own).
void plrFilesInstallApk(const std::string& apkPath, bool initedFromBridge, const std::string& attemptId,
                        const std::string& source, const std::string& package, const std::string& zipPath,
                        bool studioExport);
void plrFilesGetDropFiles(uintptr_t* drop);
void plrFilesClearDesktopNotifications();

// Places the files into a fresh "Tvx-<stamp>" folder of the shared folder and
// asks the guest to import them; on a failed copy the folder goes and the
// failure toast shows instead.
void plrImportFilesToGuest(const std::vector<std::string>& files);

// The last path component, '/' and '\\' both separators ("" after a trailing one).
std::string plrFileNameComponent(const std::string& path);
// The extension of a dropped file's name: from its last dot, none for a name
// whose only dot leads and for "." and ".."; the name ends at a ':'.
std::string plrDropExtension(const std::string& path);

// The steady clock in whole milliseconds, the stamp of placed names.
int64_t plrFilesStamp();

// ---- Archives (7-Zip) ----

// The 7-Zip program ("7zz", from PATH); plrSetExtractTool (PlrHcallInt.h) changes it.
std::string plrExtractTool();
// Lists the archive (`l -slt -ba`); false, with the reason, when a member
// would land outside the extraction folder: an absolute name, a ".."
// component, or a path through a link member. `unpackedBytes` gets the sum of
// the members' sizes.
bool plrArchiveMembersStayInside(const std::string& tool, const std::string& archive, std::string& reason,
                                 uint64_t* unpackedBytes = nullptr);
// After an extraction: every link in the folder points inside it.
bool plrLinksStayInside(const std::filesystem::path& folder);

// ---- Test seams ----

// The free bytes for the user on the volume of `path`; nullopt when the query fails.
using PlrFreeSpaceProbe = std::function<std::optional<uint64_t>(const std::filesystem::path&)>;
// Empty restores std::filesystem::space.
void plrSetFreeSpaceProbe(PlrFreeSpaceProbe probe);
std::optional<uint64_t> plrFreeSpace(const std::filesystem::path& path);
// Empty restores the steady clock.
void plrSetFilesStampClock(std::function<int64_t()> clock);
// The APK inspector run for dropped studio exports; empty restores
// <install folder>/QV-Aapt.
void plrSetApkInspector(const std::string& program);
// How long a dropped archive's extraction may run (10 minutes).
void plrSetExtractTimeout(int milliseconds);
