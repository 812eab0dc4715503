// APK installs and file imports: the file goes into the guest's shared folder
// by hard link where the volume allows it, by copy otherwise, and the guest is
// asked to take it.
#include <QObject>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrStop.h"
#include "plr/PlrWindow.h"
#include "plr/files/PlrFilesInt.h"
#include "ui/UiBackend.h"
#include "utl/UtlDirs.h"
#include "utl/UtlHost.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Both entry points first place files in the shared folder, then register a wait for the guest's
// answer, and only then send the guest call. An install checks name, size and free space on the
// way, and the entry name it builds is the key that the request map, the wait and the guest call
// share. An import gathers its files in one stamped folder and succeeds or fails as a whole. The
// name stamp and the free-space reading come from replaceable functions kept under one mutex.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr uint64_t kMinInstallSpace = 2147483648ull;

// Guards the two functions below. Readers copy a function under it and call the copy after
// unlocking, so a replacement may itself call a setter without deadlock.
std::mutex g_seamMutex;
PlrFreeSpaceProbe g_freeSpace;
std::function<int64_t()> g_stampClock;

// Caps at UINT64_MAX instead of wrapping, since a wrapped product could make a huge size look as
// if it fits. The factor must not be 0.
uint64_t saturatedTimes(uint64_t value, uint64_t factor) {
    return value > UINT64_MAX / factor ? UINT64_MAX : value * factor;
}

// A zip that the bridge or the command line names is removed only when it is
// a plain file inside the product's own temporary or shared folders: a path
// from outside must not make the player delete a file of the user's.
bool isOwnZip(const fs::path& zip) {
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link is refused here, as are a folder
    // and a missing path.
    if (fs::symlink_status(zip, ec).type() != fs::file_type::regular) return false;
    // Resolving ".." and linked parent folders first keeps a path that merely starts with an own
    // folder's name from passing the comparison below.
    const fs::path file = fs::weakly_canonical(zip, ec);
    if (ec) return false;
    for (const fs::path& own : {plrSharedFolderDir(), fs::temp_directory_path(ec) / "Tarvix"}) {
        const fs::path root = fs::weakly_canonical(own, ec);
        if (ec) continue;
        // Compares whole path components: with root /tmp/own, the file /tmp/own/a.zip matches but
        // /tmp/owner/a.zip does not. The second test demands something below the root, so the root
        // itself never matches.
        auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
        if (r == root.end() && f != file.end()) return true;
    }
    return false;
}

void deleteZip(const std::string& zipPath) {
    if (!isOwnZip(fs::u8path(zipPath))) {
        XLOGFW(kLogModule, "{}: the apk zip file {} is not the player's own; it stays", "plrInstallApk", zipPath);
        return;
    }
    std::error_code ec;
    // remove returns false with a clear ec when the file has gone in the meantime; that is not
    // logged as a failure.
    if (!fs::remove(fs::u8path(zipPath), ec) && ec)
        XLOGFE(kLogModule, "Failed to delete apk zip file from path {}. Err = {}", zipPath, ec.value());
}

void sendInstallStats(const std::string& event, const std::string& source, const std::string& apkPath,
                      const std::string& attemptId, const std::string& status, const std::string& code,
                      const std::string& arg1) {
    cldSendAppInstallStatsV2(event, "", 0, "", "", source, plrFileNameComponent(apkPath), attemptId, status, code, "",
                             arg1);
}

// Called here for failures only. For a request that reaches the guest, the bridge flag is kept in
// apkInstallRequests instead.
void reportToBridge(bool fromBridge, const std::string& apkPath, const char* word) {
    if (fromBridge)
        bridgeOnApkInstallCompletedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), -1, apkPath.c_str(), word, "");
}

// A plain copy that never replaces: a folder gets its direct contents.
void copyPlain(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // If the source cannot be examined, the error stays in ec and neither copy runs.
    if (fs::is_directory(from, ec))
        fs::copy(from, to, fs::copy_options::none, ec);
    else if (!ec)
        fs::copy_file(from, to, fs::copy_options::none, ec);
}

}  // namespace

// Named as the callers know it, for its log lines.
namespace files {
void plrInstallApk(const std::string& apkPath, bool initedFromBridge, const std::string& attemptId,
                   const std::string& source, const std::string& package, const std::string& zipPath,
                   bool studioExport) {
    const std::string stamp = std::to_string(plrFilesStamp());
    const std::string name = plrFileNameComponent(apkPath);
    // With stamp 5000, "C:\dl\game.apk" becomes "Tvx-5000game.apk", so repeated installs of one
    // file get different names unless they fall in the same millisecond.
    const std::string entry = studioExport ? name : "Tvx-" + stamp + name;
    // A studio export keeps its own name, which must then name something inside the shared folder.
    if (entry.empty() || entry == "." || entry == "..") {
        XLOGFE(kLogModule, "{}: refused apk path {}", __func__, apkPath);
        return;
    }
    const fs::path source_ = fs::u8path(apkPath);
    const fs::path target = plrSharedFolderDir() / fs::u8path(entry);

    std::error_code ec;
    const fs::file_status status = fs::status(source_, ec);
    uint64_t size = 0;
    if (!ec && fs::is_directory(status)) {
        size = utlGetDirSize(source_);
    } else if (!ec) {
        size = fs::file_size(source_, ec);
    }
    if (ec) {
        XLOGFE(kLogModule, "{}: cannot size {}: {}", __func__, apkPath, ec.message());
        return;
    }

    int linkError = 0;
    // The link is tried before the space check because its result decides how much space is
    // needed; a later refusal therefore has to remove it. A folder cannot be hard-linked and so
    // ends up being copied. With a zip path no link is tried and linkError stays 0.
    if (zipPath.empty()) {
        fs::create_hard_link(source_, target, ec);
        linkError = ec.value();
    }
    // A studio export is never copied, even when its link fails; it then has to be in the shared
    // folder already under its own name.
    const bool copyNeeded = linkError != 0 && !studioExport;
    if (copyNeeded) XLOGFI(kLogModule, "Hardlink creation failed doubling req free space, ec: {}", linkError);
    // For 1,000,000,000 bytes, a copy needs 3,000,000,000 free, while a link would need
    // 2,000,000,000, which the floor raises to 2,147,483,648.
    const uint64_t required = std::max(kMinInstallSpace, saturatedTimes(size, copyNeeded ? 3 : 2));

    std::optional<uint64_t> available = plrFreeSpace(utlDataDir());
    if (available && *available < required) {
        plrShowLowDiskDialog(
            QObject::tr("Your PC is out of disk space. Please free up some space to install the APK."));
        // The second reading decides below, so space freed since the first one lets the install go
        // on. The dialog is not shown again.
        available = plrFreeSpace(utlDataDir());
    }
    if (!available) {
        XLOGFE(kLogModule, "{}: cannot read the free space of {}", __func__, utlDataDir().string());
        // linkError is also 0 when no link was tried; the zipPath test limits the removal to a
        // link made by this call.
        if (linkError == 0 && zipPath.empty()) fs::remove(target, ec);
        return;
    }
    if (*available < required) {
        XLOGFI(kLogModule, "apk install failed low disk space available space in byte:{} required: {}", *available,
               required);
        reportToBridge(initedFromBridge, apkPath, "low_disk_space");
        sendInstallStats("apk_install_failed", source, apkPath, attemptId, "low_disk_space", "-1",
                         std::to_string(*available));
        if (linkError == 0 && !fs::remove(target, ec) && ec)
            XLOGFE(kLogModule, "Failed to delete apk file from path {}. Err = {}", target.string(), ec.value());
        return;
    }
    if (copyNeeded) {
        XLOGFI(kLogModule, "Hardlink creation failed copying file, ec: {}", linkError);
        copyPlain(source_, target, ec);
        if (ec) {
            XLOGFE(kLogModule, "Failed to copy apk file {} from {}. ec: {}", target.string(), apkPath, ec.value());
            reportToBridge(initedFromBridge, apkPath, "hardlink_copy_fail");
            sendInstallStats("apk_install_failed", source, apkPath, attemptId, "hardlink_copy_fail", "-1",
                             std::to_string(*available));
            return;
        }
    }
    sendInstallStats("apk_install_start", source, apkPath, attemptId, "success", "0", "");
    {
        // The request and the wait are in place before the call goes out, so even an immediate
        // answer finds them. A studio export with a repeated name replaces the earlier request.
        XplLock lock(g_plr->apkInstallRequestsMutex);
        g_plr->apkInstallRequests[entry] = {apkPath, initedFromBridge};
    }
    plrAwaitGuestAnswer(PlrGuestWait::Install, entry, plrFileNameComponent(apkPath));
    if (studioExport)
        gcallInstallStudioApkZipRpc(entry, attemptId, source, package);
    else
        gcallInstallApkRpc(entry, attemptId, source);
    // Only now: the export it held is in the shared folder and the guest has been asked.
    if (!zipPath.empty()) deleteZip(zipPath);
}
}  // namespace files

// One failing file ends the import: the folder is removed and the guest is not asked. An empty
// list still creates the folder and asks the guest.
void plrImportFilesToGuest(const std::vector<std::string>& files) {
    const std::string name = "Tvx-" + std::to_string(plrFilesStamp());
    const fs::path folder = plrSharedFolderDir() / name;
    std::error_code ec;
    // A stamp can recur, as a steady clock commonly restarts with the PC, so leftovers under the
    // same name are cleared first.
    if (fs::exists(fs::symlink_status(folder, ec))) fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) {
        XLOGE(kLogModule, "%s: cannot create %s: %s", __func__, folder.c_str(), ec.message().c_str());
        plrInvokeMainWindow("fShowAllImportFailedPopup");
        return;
    }
    for (const std::string& file : files) {
        const std::string fileName = plrFileNameComponent(file);
        const fs::path target = folder / fs::u8path(fileName);
        const fs::path from = fs::u8path(file);
        ec.clear();
        // A path ending in a separator yields an empty name, and "." or ".." would not name a new
        // file inside the folder.
        if (fileName.empty() || fileName == "." || fileName == "..") {
            ec = std::make_error_code(std::errc::invalid_argument);
        } else {
            // Two files with the same name from different folders collide: the second link fails,
            // the copy refuses to replace, and the whole import is given up.
            fs::create_hard_link(from, target, ec);
            if (ec) {
                XLOGI(kLogModule, "Failed to create hardlink %s from %s. Err = %d", target.c_str(), file.c_str(),
                      ec.value());
                ec.clear();
                copyPlain(from, target, ec);
            }
        }
        if (ec) {
            XLOGE(kLogModule, "Failed to copy file %s from %s. Err = %d", target.c_str(), file.c_str(), ec.value());
            plrInvokeMainWindow("fShowAllImportFailedPopup");
            // Deleting hard links leaves the user's source files intact. This call overwrites ec,
            // so the error is logged before it.
            fs::remove_all(folder, ec);
            return;
        }
    }
    plrAwaitGuestAnswer(PlrGuestWait::Import, name);
    gcallImportFilesRpc(name);
}

void plrFilesInstallApk(const std::string& apkPath, bool initedFromBridge, const std::string& attemptId,
                        const std::string& source, const std::string& package, const std::string& zipPath,
                        bool studioExport) {
    files::plrInstallApk(apkPath, initedFromBridge, attemptId, source, package, zipPath, studioExport);
}

// Accepts both separators, even mixed: "C:\a/b.apk" gives "b.apk". Without a separator the whole
// text is the name; after a trailing one it is empty, which callers must refuse.
std::string plrFileNameComponent(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

int64_t plrFilesStamp() {
    std::function<int64_t()> clock;
    {
        std::lock_guard lock(g_seamMutex);
        clock = g_stampClock;
    }
    if (clock) return clock();
    // Milliseconds of a steady clock, good for telling names apart but not a calendar time.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void plrSetFilesStampClock(std::function<int64_t()> clock) {
    std::lock_guard lock(g_seamMutex);
    g_stampClock = std::move(clock);
}

// An empty probe restores the real volume query.
void plrSetFreeSpaceProbe(PlrFreeSpaceProbe probe) {
    std::lock_guard lock(g_seamMutex);
    g_freeSpace = std::move(probe);
}

// No value means the space could not be read, which callers must keep apart from 0 bytes free.
std::optional<uint64_t> plrFreeSpace(const fs::path& path) {
    PlrFreeSpaceProbe probe;
    {
        std::lock_guard lock(g_seamMutex);
        probe = g_freeSpace;
    }
    if (probe) return probe(path);
    std::error_code ec;
    const fs::space_info space = fs::space(path, ec);
    if (ec) return std::nullopt;
    return space.available;
}

void plrShowLowDiskDialog(const QString& description) {
    PlrDialogInfo info;
    info.type = 3;
    info.title = QObject::tr("Low disk space");
    info.description = description;
    info.image = QStringLiteral("ErrorBanner");
    info.button1Text = QObject::tr("Okay");
    info.button2Text = QObject::tr("Exit %1").arg(QStringLiteral("Tarvix"), 0, QLatin1Char(' '));
    info.button2Color = QStringLiteral("secondary");
    info.buttonSize = QStringLiteral("medium");
    // The first false stops the player even while it is visible; the last one leaves pending
    // configuration undiscarded.
    info.button2Action = [] { plrStopPlayer(false, "", false); };
    info.hyperlink = QObject::tr("Learn more");
    info.hyperlinkClickedAction = [] {
        // Tested at the click, since the backend may be gone by then.
        if (g_plr->uiBackend) g_plr->uiBackend->openHelpArticle(QStringLiteral("low_disk_space"));
    };
    plrShowDialog(info);
}

// Does nothing without a main window. From another thread the call is queued to the window's
// thread, so it may run after this function has returned.
void plrInvokeMainWindow(const char* function) {
    if (QQuickWindow* main = g_plr->mainWindow) QMetaObject::invokeMethod(main, function, Qt::AutoConnection);
}
