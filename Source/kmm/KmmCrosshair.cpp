// Custom crosshair images: picked files wait in the staging folder until the
// editor saves, then replace the saved images of the same names. And the
// statistics event the editor's crosshair changes make.
#include <QFile>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cld/Cld.h"
#include "kmm/Kmm.h"
#include "kmm/KmmOverlay.h"
#include "xpl/Xfile.h"
#include "xpl/XfileName.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;
constexpr qint64 kMaxImageBytes = 5 * 1024 * 1024;

fs::path savedFolder() { return kmmCfgDir() / "Crosshair"; }
fs::path stagingFolder() { return kmmCfgDir() / "Crosshair_temp"; }

// QML hands paths as file URLs or plain paths.
fs::path localPath(const QString& text) {
    const QUrl url(text);
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    return fs::path(path.toStdString());
}

// Into a temporary file beside the target, then renamed over it: a reader
// never sees half an image.
bool replaceFile(const fs::path& source, const fs::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    // The extra brackets around the first iterator keep the line from being read as a function
    // declaration.
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(), a real read error does. Leaving here keeps
    // the target as it was.
    if (in.bad()) return false;
    return xfileReplace(target.string(), data.data(), data.size()) == 0;
}

void sendStats(const std::string& event, const std::string& arg1) {
    // The guest-call worker assigns the package under the lock.
    std::string package;
    {
        // The inner block ends the lock before the event is sent, so the sending does not hold up
        // other threads that need it.
        XplLock lock(g_kmm->lock);
        package = g_kmm->activePackage;
    }
    // A hook that is set gets the event in place of the cloud call, with the same arguments.
    if (kmmHooks().sendCrosshairStats != nullptr)
        kmmHooks().sendCrosshairStats(event, package, arg1, "");
    else
        cldSendCrosshairStats(event, package, arg1, "");
}

}  // namespace

bool kmmCheckCrosshairImageSize(const QString& path) {
    try {
        QFile file(localPath(path).string().c_str());
        if (!file.open(QIODevice::ReadOnly)) {
            XLOGFE(kLogModule, "Error in reading crosshair image file, path: {}", path.toStdString());
            return false;
        }
        const qint64 size = file.size();
        file.close();
        // An empty file is refused, and the limit itself is already too large: 5,242,879 bytes
        // pass, 5,242,880 do not.
        return size >= 1 && size < kMaxImageBytes;
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: Failed in selecting crosshair, exc {}", "checkCrosshairImageSize", e.what());
        return false;
    }
}

void kmmSaveCrosshairImageInTempPath(const QString& sourcePath) {
    try {
        const fs::path source = localPath(sourcePath);
        // Only the last part of the path is kept, so two picks from different folders with the
        // same file name share one place in staging.
        const std::string name = source.filename().string();
        // The key map keeps the base name; it must name a file of the folder.
        if (!xfileIsPlainName(name)) {
            XLOGFE(kLogModule, "Failed to copy. ec: {}, filepath: {}", "not a file name", name);
            return;
        }
        // An existing folder is no error here; a real failure throws and is logged by the handler
        // below.
        fs::create_directories(stagingFolder());
        std::error_code ec;
        // A second pick of the same name before saving replaces the first.
        fs::copy_file(source, stagingFolder() / name, fs::copy_options::overwrite_existing, ec);
        if (ec) XLOGFE(kLogModule, "Failed to copy. ec: {}, filepath: {}", ec.value(), name);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: Failed in saving crosshair in temp path, exc {}", "kmmSaveCrosshairImageInTempPath",
               e.what());
    }
}

void kmmSaveCrosshairImage() {
    try {
        // No staging folder means that no image was picked since the last save or cleanup.
        if (fs::exists(stagingFolder())) {
            fs::create_directories(savedFolder());
            int failed = 0;
            for (const fs::directory_entry& entry : fs::directory_iterator(stagingFolder())) {
                // is_regular_file follows links, so a link to a file would pass it; the second
                // test leaves links out.
                if (!entry.is_regular_file() || entry.is_symlink()) continue;
                // A newer pick of the same name replaces the saved picture.
                if (!replaceFile(entry.path(), savedFolder() / entry.path().filename())) failed = -1;
            }
            if (failed != 0) XLOGFE(kLogModule, "Failed to copy. ec: {}", failed);
        }
        // An exception above skips this call, and the staged files then stay in place.
        kmmEditorDeleteCrosshairTempFolder();
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: Failed in saving crosshair, exc {}", "kmmSaveCrosshairImage", e.what());
    }
}

void kmmEditorDeleteCrosshairTempFolder() {
    try {
        const fs::path folder = stagingFolder();
        // Nothing staged is the normal case, for instance after a save, and ends without a log
        // line.
        if (!fs::exists(folder)) return;
        std::error_code ec;
        fs::remove_all(folder, ec);
        if (ec) XLOGFE(kLogModule, "Failed to delete dir {}", folder.string());
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: Failed in deleting crosshair in temp path, exc {}",
               "kmmEditorDeleteCrosshairTempFolder", e.what());
    }
}

void kmmSendCrosshairStats(const KmmCfg& active, const KmmCfg& edited, bool panAdded) {
    try {
        bool enabled, typeChanged;
        std::string type;
        {
            // The three values are copied under one lock, so they belong together, and the
            // comparison below runs without it.
            XplLock lock(g_kmm->lock);
            enabled = g_kmm->crosshairEnabled;
            typeChanged = g_kmm->crosshairTypeChanged;
            type = g_kmm->crosshairType.toStdString();
        }
        if (!enabled && !typeChanged) return;
        // True when the edit ends on another scheme than the active one, or on none. Names are
        // compared with letter case here.
        const bool otherScheme =
            active.hasSelectedScheme() &&
            (!edited.hasSelectedScheme() || active.selectedScheme().name != edited.selectedScheme().name);
        // The saved Pan controls are a fair comparison only if the scheme is the same and no Pan
        // was added. Otherwise the event goes out below without comparing.
        if (active.hasSelectedScheme() && !active.selectedScheme().gameControls.empty() && !panAdded && !otherScheme) {
            for (KmmControl* control : active.selectedScheme().gameControls) {
                if (control->controlType() != ImapControlType::Pan) continue;
                // The cast is unchecked and relies on the type test above: a control of type Pan
                // embeds an ImapControlPan.
                const auto& pan = static_cast<const ImapControlPan&>(*control->imapControl());
                const std::string arg1 = type.empty() ? pan.crosshairType : type;
                // The first Pan that differs sends the event and ends the search, so there is one
                // event at most. Switching on goes before a type change: with both, only
                // crosshair_enabled is sent, carrying the new type.
                if (enabled && !pan.isCrosshairEnabled) return sendStats("crosshair_enabled", arg1);
                if (typeChanged && type != pan.crosshairType) return sendStats("crosshair_type_changed", arg1);
            }
            // No saved Pan differs from the editor's state, so there is nothing to report.
            return;
        }
        // Nothing to compare with: switching on again goes before the type change, and an empty
        // type is reported as "Cross".
        sendStats(enabled ? "crosshair_enabled" : "crosshair_type_changed", type.empty() ? "Cross" : type);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: Failed in sending crosshair stats, exc {}", "kmmSendCrosshairStats", e.what());
    }
}
