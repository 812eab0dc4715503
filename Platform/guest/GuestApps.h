// What the simulated guest does with the files the host hands it through the
// shared folder: the package manager's check of an APK, the media store's copy
// of imported files, and the screenshot it saves there. No threads, no devices:
// the boot calls these and makes the guest-to-host calls that answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The guest's folders on the host: the folder shared as "TvxSharedFolder" and
// the guest's own storage (imported media, installed packages). Empty: none.
struct GuestFolders {
    std::string shared;
    std::string storage;
};

// Parses the agent's settings text: "TvxSharedFolder=<path>" and
// "storage=<path>" lines; other lines are ignored.
GuestFolders guestParseFolders(const std::string& settings);

// A plain file name of the shared folder: not empty, not "." or "..", no
// separator and no colon.
bool guestIsPlainName(const std::string& name);

struct GuestApkCheck {
    int status = 0;       // 0 installed, else the package manager's failure code
    std::string error;    // the failure's name, empty on success
    std::string package;  // the installed package
    std::string label;    // its label
};
// The package manager's code for a file that is no APK.
inline constexpr int kGuestInstallFailedInvalidApk = -2;

// An APK is a zip archive with an AndroidManifest.xml member; the package is
// the package attribute of a text manifest, else a name made from the file's
// name (a binary manifest is not read).
GuestApkCheck guestCheckApk(const std::string& path);

// The zip's member names from its central directory; false when the file is no
// zip archive. `manifest` receives the AndroidManifest.xml member's bytes
// (inflated) when present.
bool guestZipMembers(const std::string& path, std::vector<std::string>* names, std::string* manifest);

// Copies every regular file of `from` into `to` (made when missing). The
// import's answer: 0 all copied, 11 some failed, 1 nothing copied.
int guestImportFolder(const std::string& from, const std::string& to);

// The guest's path of a file of the shared folder, as its calls name it.
std::string guestSharedPath(const std::string& name);

// Writes RGBA pixels as a PNG file; false when it cannot be written.
bool guestWritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
