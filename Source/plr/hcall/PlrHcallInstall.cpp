// The end of an APK install in the guest, and the guest's requests to unpack an
// app archive in the shared folder.
#include <QProcess>

#include <filesystem>
#include <mutex>
#include <thread>

#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "plr/PlrCore.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Finishes APK installs and unpacks app archives for the guest. A completed install ends the
// matching wait, deletes the installed file or folder from the shared folder, and is then reported
// to the bridge, the stats and, on failure, the user. The bare file name is the key throughout: it
// finds the wait, the file and the entry in apkInstallRequests that holds the host path. Unpacking
// runs on a detached thread and answers the guest through gcallOnUnzipFileCompletedRpc.
constexpr int kLogModule = XLOG_MODULE_PLR;

// Appended piece by piece: GCC 12 at -O3 reads "{" + std::string as an overlapping copy.
std::string errText(const std::error_code& ec) {
    std::string text = "{";
    text.append(std::to_string(ec.value())).append(", ").append(ec.message()).append("}");
    return text;
}

// Each instance name has its own subfolder, so archives for differently named instances stay apart
// in the shared folder.
fs::path vododeRudDir() { return plrSharedFolderDir() / fs::u8path(g_plr->instanceName) / "VododeRud"; }

// The last component of a guest path (after the last '/' or '\\', less a drive).
std::string lastComponent(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // "C:\apk\a.apk" is already cut to "a.apk" at the last separator; this handles "C:a.apk",
    // which has none, by dropping the first two characters.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) name.erase(0, 2);
    return name;
}

void showIncompatibleApkDialog() {
    PlrDialogInfo info;
    info.type = 1;
    info.title = QObject::tr("Cannot install APK");
    info.description = QObject::tr(
                           "This APK is not compatible with the %1 version you are using currently. The "
                           "article below provides a solution for this.")
                           .arg(QStringLiteral("Tarvix"));
    info.button1Text = QObject::tr("View article");
    info.button1Action = plrOpenArticleAction("apk_incompatible_version");
    info.button2Color = QStringLiteral("secondary");
    info.buttonSize = QStringLiteral("medium");
    plrShowDialog(info);
}

// Each way out replies exactly once: -2 for refused names or a missing archive, -3 for too little
// space, -1 for any other failure, and 0 with the output folder's name on success.
void extractArchive(const std::string& fileName, const std::string& attemptId, const std::string& source,
                    const std::string& pkgName) {
    XLOGFI(kLogModule, "Zip file extraction started, fileName: {}", fileName);
    // Capturing by reference is sound because the lambda is called only while this function runs.
    // The request's own ids go back with each status.
    auto reply = [&](int status, const std::string& folder) {
        gcallOnUnzipFileCompletedRpc(status, folder, attemptId, source, pkgName);
    };
    // All three strings end up in paths: fileName names the archive, while pkgName and source form
    // part of the output folder's name.
    if (!plrIsPlainName(fileName) || !plrIsPlainName(pkgName) || !plrIsPlainName(source)) {
        XLOGFE(kLogModule, "{}: refused names: fileName {}, source {}, pkgName {}", "plrUnzipFileHcall", fileName,
               source, pkgName);
        reply(-2, "");
        return;
    }
    const fs::path folder = vododeRudDir();
    const fs::path archive = folder / fs::u8path(fileName);
    std::error_code ec;
    // The entry itself is examined, so a link in place of the archive is refused along with a
    // folder or a missing file.
    if (fs::symlink_status(archive, ec).type() != fs::file_type::regular) {
        XLOGFE(kLogModule, "File to extract not found : {}", archive.string());
        reply(-2, "");
        return;
    }
    uintmax_t size = fs::file_size(archive, ec);
    // Free space is queried only once the size is known, so one test of ec covers both calls.
    fs::space_info space = ec ? fs::space_info{} : fs::space(plrSharedFolderDir(), ec);
    if (ec) {
        XLOGFE(kLogModule, "{}: cannot query {}: {}", "plrUnzipFileHcall", archive.string(), errText(ec));
        reply(-1, "");
        return;
    }
    // The requirement is the archive's own size plus a tenth: 1000 bytes need 1100 available, and
    // 1099 leads to -3.
    const uint64_t needed = static_cast<uint64_t>(static_cast<double>(size) * 1.1);
    if (space.available < needed) {
        XLOGFE(kLogModule, "Insufficient space avaialble to extract zip file : {}", space.available);
        reply(-3, "");
        return;
    }
    // Package "a.b", source "web" and instance "x1" give "a.b-web-x1".
    const std::string outName = pkgName + "-" + source + "-" + g_plr->instanceName;
    const fs::path out = folder / fs::u8path(outName);
    // Output from an earlier attempt is cleared so that old files do not mix with new ones. A
    // failed delete is only logged, and extraction then overwrites what is left because of -aoa.
    if (fs::exists(fs::symlink_status(out, ec))) {
        fs::remove_all(out, ec);
        if (ec)
            XLOGFE(kLogModule, "Unable to delete already existed out folder at path {}, Exc: {}", out.string(),
                   errText(ec));
    }

    // Failed: the tool did not start, crashed or exited non-zero, or a member
    // would have landed outside the folder. The guest then never gets 0.
    const std::string tool = plrExtractTool();
    std::string refusal;
    // Member paths are checked before anything is written, since a check after extraction would
    // come too late for a file outside the folder.
    bool failed = !plrArchiveMembersStayInside(tool, archive.string(), refusal);
    // Stays -1 in the log when the tool never ran.
    int exitCode = -1;
    if (failed) {
        XLOGFE(kLogModule, "{}: archive {} refused: {}", "plrUnzipFileHcall", archive.string(), refusal);
    } else {
        QProcess extract;
        extract.start(
            QString::fromStdString(tool),
            {"x", QString::fromStdString(archive.string()), QString::fromStdString("-o" + out.string()), "-aoa"},
            QIODevice::ReadWrite);
        // -1 waits without a time limit, which blocks only this request's own thread.
        if (extract.waitForStarted(-1)) {
            // With its input closed, the tool reads end of file instead of waiting for an answer
            // if it asks a question.
            extract.closeWriteChannel();
            extract.waitForFinished(-1);
            exitCode = extract.exitCode();
            // The exit code means something only after a normal exit, so a crash is tested
            // separately.
            failed = extract.exitStatus() != QProcess::NormalExit || exitCode != 0;
        } else {
            failed = true;
        }
        // Links are checked on disk, so this has to follow the extraction.
        if (!failed && !plrLinksStayInside(out)) failed = true;
    }
    if (failed) {
        XLOGFE(kLogModule, "Failed to extract image zip file : {}", exitCode);
        // Partial output is removed before the reply, so the guest does not hear of the failure
        // while the delete is still under way.
        if (fs::exists(fs::symlink_status(out, ec))) {
            fs::remove_all(out, ec);
            if (ec)
                XLOGFE(kLogModule, "Unable to delete partially extracted out folder at path {}, Exc: {}", out.string(),
                       errText(ec));
        }
        reply(-1, "");
        return;
    }
    // A leftover archive is only logged; the extraction still counts as a success.
    if (fs::exists(fs::symlink_status(archive, ec)) && !fs::remove(archive, ec))
        XLOGFE(kLogModule, "Unable to delete zip file at path {}, Exc: {}", archive.string(), errText(ec));
    XLOGFI(kLogModule, "Zip file {}, successfully extracted to {}", archive.string(), out.string());
    // The guest gets the folder's name, not a host path.
    reply(0, outName);
}

}  // namespace

void plrOnInstallApkCompletedHcall(int status, const std::string& apkFileName, const std::string& errorString,
                                   const std::string& attemptId, const std::string& packageName) {
    const std::string fileName = lastComponent(apkFileName);
    plrGuestAnswered(PlrGuestWait::Install, fileName);
    // A name that is not plain skips only the deletion; the bridge, the stats and the user still
    // hear of the result.
    if (plrIsPlainName(fileName)) {
        std::error_code ec;
        fs::path target = plrSharedFolderDir() / fs::u8path(fileName);
        // The shared folder is tried first and the instance's subfolder second. Looking at the
        // entry itself means a link is deleted, not its target.
        if (!fs::exists(fs::symlink_status(target, ec))) target = vododeRudDir() / fs::u8path(fileName);
        fs::file_status found = fs::symlink_status(target, ec);
        // A folder needs remove_all, because remove fails on one that is not empty.
        if (found.type() == fs::file_type::directory) {
            fs::remove_all(target, ec);
            if (ec)
                XLOGFE(kLogModule, "Failed to delete apk zip folder from path {}. Err = {}", target.string(),
                       errText(ec));
        } else if (fs::exists(found)) {
            if (!fs::remove(target, ec))
                XLOGFE(kLogModule, "Failed to delete apk file from path {}. Err = {}", target.string(), errText(ec));
        }
    }

    std::string path = apkFileName;
    bool fromBridge = false;
    {
        // The lock covers just the lookup and is released before the bridge call. Taking the entry
        // out keeps a later install of the same file name from inheriting this path.
        XplLock lock(g_plr->apkInstallRequestsMutex);
        auto it = g_plr->apkInstallRequests.find(fileName);
        if (it != g_plr->apkInstallRequests.end()) {
            path = it->second.first;
            fromBridge = it->second.second;
            g_plr->apkInstallRequests.erase(it);
        }
    }
    bridgeOnApkInstallCompletedRpc(g_plr->bridgeClient, g_plr->instanceName.c_str(), status, path.c_str(),
                                   errorString.c_str(), packageName.c_str());

    // Negative statuses are failures, and zero or above is success. Only a failure carries the
    // free space, sent as 0 when it cannot be read.
    if (status < 0) {
        std::error_code ec;
        fs::space_info space = fs::space(utlDataDir(), ec);
        cldSendAppInstallStatsV2("apk_install_failed", packageName, 0, "", "", "", "", attemptId, errorString,
                                 std::to_string(status), "", std::to_string(ec ? 0 : space.available));
    } else {
        cldSendAppInstallStatsV2("apk_install_success", packageName, 0, "", "", "", "", attemptId,
                                 errorString.empty() ? "success" : errorString, std::to_string(status), "", "");
    }

    // Tested before the general failure because -113 is negative too. This dialog appears even for
    // installs the bridge requested, whereas the plain failure message is left out for those.
    if (status == -113) {
        showIncompatibleApkDialog();
    } else if (status < 0 && !fromBridge) {
        plrHcallPostQml(nullptr, "fShowInstallApkFailureMsg");
    }
}

void plrUnzipFileHcall(const std::string& fileName, const std::string& attemptId, const std::string& source,
                       const std::string& pkgName) {
    XLOGFI(kLogModule, "{} : fileName {}, attemptId {}, source {}, pkgName {}", __func__, fileName, attemptId, source,
           pkgName);
    // std::thread copies the strings, so they outlive the caller's references.
    std::thread(extractArchive, fileName, attemptId, source, pkgName).detach();
}
