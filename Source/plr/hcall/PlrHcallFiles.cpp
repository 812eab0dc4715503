// Files between the guest and the host through the shared folder: imports from
// a host picker, exports to a host folder, and the guest's screenshots.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QQuickWindow>

#include <atomic>
#include <climits>
#include <filesystem>
#include <optional>
#include <thread>

#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrStop.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "utl/UtlDirs.h"
#include "utl/UtlText.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Moves files between the host and the guest through staging folders inside the shared folder. An
// import fills a staging folder from the host picker and sends its name to the guest; an export
// gives the guest an empty one and later copies its content to a folder the user picks. The
// staging folder is removed when the guest reports an import finished, or after the export copy.
// Pickers run on the GUI thread and the export copy on a detached one. Names that come from the
// guest must pass plrIsPlainName before they are joined to a path. Screenshots are moved into the
// media folder without replacing what is there.
constexpr int kLogModule = XLOG_MODULE_PLR;

PlrFilePicker g_dialogPicker;
// Null selects g_dialogPicker. The pointer is not owned, and it is atomic so that it can be set on
// one thread and read on another.
std::atomic<PlrFilePicker*> g_picker{nullptr};

QString productName() { return QStringLiteral("Tarvix"); }

std::string stagingName(int n) {
    std::string name = "Tvx-" + std::to_string(QDateTime::currentSecsSinceEpoch());
    return n == 0 ? name : name + "_" + std::to_string(n);
}

// A name in the shared folder that nothing holds yet ("Tvx-<seconds>", then
// "Tvx-<seconds>_<n>" with the seconds read again), made as an empty folder.
// Every import and export gets its own, so no flow removes another's files.
std::optional<std::string> makeStagingFolder(const char* caller) {
    const fs::path shared = plrSharedFolderDir();
    for (int n = 0; n < INT_MAX; ++n) {
        std::string name = stagingName(n);
        std::error_code ec;
        // symlink_status looks at the entry itself, so even a link with no target counts as a
        // taken name.
        fs::file_status status = fs::symlink_status(shared / name, ec);
        // A missing path can also set ec, and that is the result wanted here. Only an error with
        // some other type is a real failure.
        if (ec && status.type() != fs::file_type::not_found) {
            XLOGFE(kLogModule, "{}: cannot query {}: {{{}, {}}}", caller, (shared / name).string(), ec.value(),
                   ec.message());
            return std::nullopt;
        }
        if (status.type() != fs::file_type::not_found) continue;
        // A folder made between the query and here is another flow's: try the next name.
        if (fs::create_directory(shared / name, ec)) return name;
        if (ec) {
            XLOGFE(kLogModule, "{}: cannot create {}: {{{}, {}}}", caller, (shared / name).string(), ec.value(),
                   ec.message());
            return std::nullopt;
        }
    }
    XLOGE(kLogModule, "ERROR: Folder %s already exists.", stagingName(INT_MAX - 1).c_str());
    return std::nullopt;
}

void removeFolder(const fs::path& folder, const char* caller) {
    std::error_code ec;
    // A folder that is not there is no error for remove_all, and a link is deleted rather than
    // followed.
    fs::remove_all(folder, ec);
    if (ec)
        XLOGFE(kLogModule, "{}: Failed to recursively delete folder: {}, error: {}, code: {}", caller, folder.string(),
               ec.message(), ec.value());
}

// The picker's name filter for a MIME request; nullopt when the type is unknown.
std::optional<QString> importFilter(const std::string& mimeType) {
    if (mimeType.empty() || mimeType == "*/*") return QStringLiteral("All Files (*)");
    QMimeDatabase db;
    QStringList filters;
    size_t family = mimeType.find("/*");
    if (family != std::string::npos) {
        QString prefix = QString::fromStdString(mimeType.substr(0, family));
        for (const QMimeType& type : db.allMimeTypes())
            if (type.name().left(prefix.size()) == prefix) filters += type.globPatterns();
    } else {
        // A single type gives just its own patterns, as "image/png" gives "*.png".
        QMimeType type = db.mimeTypeForName(QString::fromStdString(mimeType));
        if (!type.isValid()) return std::nullopt;
        filters = type.globPatterns();
    }
    // The file dialog takes several patterns in one filter when spaces separate them, as in "*.png
    // *.jpg".
    return filters.join(QLatin1Char(' '));
}

void activateMainWindow() {
    // Brings the focus back to the player after a picker has closed.
    if (g_plr && g_plr->mainWindow) g_plr->mainWindow->requestActivate();
}

void showImportLowDiskDialog() {
    PlrDialogInfo info;
    info.type = 3;
    info.title = QObject::tr("Low disk space");
    info.description =
        QObject::tr("Your PC is out of disk space. Please free up disk space to continue using %1.").arg(productName());
    info.image = QStringLiteral("ErrorBanner");
    info.button1Text = QObject::tr("Exit %1").arg(productName());
    info.button1Action = [] { plrStopPlayer(false, "", false); };
    info.button2Text = QObject::tr("Okay");
    info.button2Color = QStringLiteral("secondary");
    info.buttonSize = QStringLiteral("medium");
    info.hyperlink = QObject::tr("Learn more");
    info.hyperlinkClickedAction = plrOpenArticleAction("low_disk_space");
    plrShowDialog(info);
}

// GUI thread: picker, staging, copies, reply.
void runImport(const std::string& mimeType, bool multiple) {
    std::optional<QString> filter = importFilter(mimeType);
    if (!filter) return;  // a type the database does not know: dropped
    QStringList chosen = plrFilePicker().openFiles(
        multiple ? QObject::tr("Choose File(s)") : QObject::tr("Choose File"), QDir::homePath(), *filter, multiple);
    // Empty names are dropped, so an empty list can only mean that nothing was picked.
    chosen.removeAll(QString());
    activateMainWindow();
    if (chosen.isEmpty()) {
        // From here on each path sends the guest exactly one reply: an empty string when nothing
        // was staged, the folder name when the import went ahead.
        gcallImportFilesRpc("");
        return;
    }
    std::optional<std::string> name = makeStagingFolder("plrOnStartImportFilesClickedHcall");
    if (!name) {
        gcallImportFilesRpc("");
        return;
    }
    const fs::path staging = plrSharedFolderDir() / *name;
    uintmax_t total = 0;
    std::error_code ec;
    // All sizes are read before the first copy, so one unreadable file ends the import while the
    // staging folder is still empty.
    for (const QString& file : chosen) {
        uintmax_t size = fs::file_size(fs::u8path(file.toStdString()), ec);
        if (ec) {
            XLOGFE(kLogModule, "{}: cannot read the size of {}: {{{}, {}}}", "plrOnStartImportFilesClickedHcall",
                   file.toStdString(), ec.value(), ec.message());
            removeFolder(staging, "plrOnStartImportFilesClickedHcall");
            gcallImportFilesRpc("");
            return;
        }
        total += size;
    }
    fs::space_info space = fs::space(utlDataDir(), ec);
    // Enough is twice the total: 2 * total <= available, without overflow.
    if (ec || total > space.available / 2) {
        if (ec)
            XLOGFE(kLogModule, "{}: cannot query free space: {{{}, {}}}", "plrOnStartImportFilesClickedHcall",
                   ec.value(), ec.message());
        // Nobody will report on an empty staging folder: it goes now.
        removeFolder(staging, "plrOnStartImportFilesClickedHcall");
        // The dialog is for a real shortage; a failed query is only logged.
        if (!ec) showImportLowDiskDialog();
        gcallImportFilesRpc("");
        return;
    }
    const QString target = QString::fromStdString(staging.string()) + QDir::separator();
    for (const QString& file : chosen) QFile::copy(file, target + QFileInfo(file).fileName());
    // The wait is registered before the guest hears the name, so even a very quick answer finds
    // it.
    plrAwaitGuestAnswer(PlrGuestWait::Import, *name);
    gcallImportFilesRpc(*name);
}

}  // namespace

QStringList PlrFilePicker::openFiles(const QString& caption, const QString& folder, const QString& filter,
                                     bool multiple) {
    // Qt's file dialogs are widgets and need a QApplication, not just a QGuiApplication. The empty
    // list returned without one looks like a cancelled picker to runImport.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        XLOGE(kLogModule, "%s: no widget application: no file picker", __func__);
        return {};
    }
    if (multiple) return QFileDialog::getOpenFileNames(nullptr, caption, folder, filter);
    QString file = QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    // A cancelled dialog yields an empty string, which becomes an empty list rather than a list
    // holding one empty name.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

// An empty result stands both for a cancelled dialog and for a missing widget application; the
// export then copies nothing but still clears its staging folder.
QString PlrFilePicker::existingFolder(const QString& caption, const QString& folder) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        XLOGE(kLogModule, "%s: no widget application: no folder picker", __func__);
        return {};
    }
    return QFileDialog::getExistingDirectory(nullptr, caption, folder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// The caller keeps ownership, so the picker must outlive its use here. Passing null brings the
// dialog picker back.
void plrSetFilePicker(PlrFilePicker* picker) { g_picker = picker; }

PlrFilePicker& plrFilePicker() {
    // Loaded once: a plrSetFilePicker(nullptr) on another thread cannot turn the pointer null
    // between the test and the dereference.
    PlrFilePicker* picker = g_picker;
    return picker ? *picker : g_dialogPicker;
}

void plrOnStartImportFilesClickedHcall(const std::string& mimeType, bool multiple) {
    // The arguments are captured by value because the lambda may run after the caller's strings
    // are gone.
    plrPostToGui([mimeType, multiple] { runImport(mimeType, multiple); });
}

void plrOnImportFilesCompletedHcall(int status, const std::string& folder) {
    // The wait ends before the name is checked, so a refused name does not leave it open.
    plrGuestAnswered(PlrGuestWait::Import, folder);
    // Status 0 is full success and 11 partial; any other value is shown as a complete failure.
    const char* toast = status == 0    ? "fShowImportSuccessPopup"
                        : status == 11 ? "fShowPartialImportFailedPopup"
                                       : "fShowAllImportFailedPopup";
    plrHcallPostQml(nullptr, toast);
    // The name comes from the guest and leads to a recursive delete, so one that is not a plain
    // name goes no further.
    if (!plrIsPlainName(folder)) {
        XLOGFE(kLogModule, "{}: refused folder name: {}", __func__, folder);
        return;
    }
    removeFolder(plrSharedFolderDir() / fs::u8path(folder), __func__);
}

void plrOnStartExportFilesClickedHcall() {
    // Without a folder the guest is not called; makeStagingFolder has already logged the reason.
    if (std::optional<std::string> name = makeStagingFolder(__func__)) gcallExportFilesRpc(*name);
}

void plrExportFilesHcall(const std::string& folder) {
    // The work takes three hops: this thread checks the name, the GUI thread shows the picker, and
    // a second thread copies, so a long copy does not freeze the window.
    std::thread([folder] {
        if (!plrIsPlainName(folder)) {
            XLOGFE(kLogModule, "{}: refused folder name: {}", "plrExportFilesHcall", folder);
            return;
        }
        fs::path staging = plrSharedFolderDir() / fs::u8path(folder);
        plrPostToGui([staging] {
            QString chosen = plrFilePicker().existingFolder(QObject::tr("Choose a Folder"), QDir::homePath());
            activateMainWindow();
            std::thread([staging, chosen] {
                // A cancelled picker skips the copy but not the cleanup below. Both run on this
                // one thread, so the folder is not removed until the copy has returned.
                if (!chosen.isEmpty()) utlCopyRecursive(utlPathToUtf8(staging), chosen.toStdString());
                std::error_code ec;
                if (fs::exists(staging, ec)) removeFolder(staging, "plrExportFilesHcall");
            }).detach();
        });
    }).detach();
}

void plrOnScreenshotSavedHcall(const std::string& filename) {
    // Ended before the checks below, so the wait is over even when the file is refused or missing.
    plrGuestAnswered(PlrGuestWait::Screenshot, "");
    size_t slash = filename.rfind('/');
    // "/sdcard/Pictures/a.png" becomes "a.png", and a name without a slash is taken whole.
    std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    if (!plrIsPlainName(name)) {
        XLOGFE(kLogModule, "{}: refused file name: {}", __func__, filename);
        return;
    }
    if (!g_plr->plrBackend) return;
    const fs::path source = plrSharedFolderDir() / fs::u8path(name);
    const fs::path folder = fs::u8path(g_plr->plrBackend->getMediaFolder().toStdString());
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        XLOGFE(kLogModule, "{}: no screenshot at {}", __func__, source.string());
        return;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        XLOGFE(kLogModule, "{}: cannot create {}: {{{}, {}}}", __func__, folder.string(), ec.value(), ec.message());
        return;
    }
    // The user's older files stay: a taken name becomes "<stem>_<n><ext>". A
    // hard link fails rather than replace; copying does the same across volumes.
    const fs::path stem = fs::u8path(name).stem();
    const fs::path ext = fs::u8path(name).extension();
    for (int n = 0; n < INT_MAX; ++n) {
        // With "shot.png" and "shot_1.png" both taken, the third round tries "shot_2.png".
        fs::path target =
            folder / (n == 0 ? fs::u8path(name) : fs::path(stem.string() + "_" + std::to_string(n) + ext.string()));
        ec.clear();
        fs::create_hard_link(source, target, ec);
        // A taken name moves on to the next number. Any other link error, such as a target on
        // another volume, falls through to copying under the same name.
        if (ec == std::errc::file_exists) continue;
        if (ec) {
            ec.clear();
            // With copy_options::none an existing target is an error, so a file that appeared
            // since the link attempt is kept and the next number is tried.
            fs::copy_file(source, target, fs::copy_options::none, ec);
            if (ec == std::errc::file_exists) continue;
            if (ec) {
                XLOGFE(kLogModule, "{}: cannot move {} to {}: {{{}, {}}}", __func__, source.string(), target.string(),
                       ec.value(), ec.message());
                return;
            }
        }
        // The source goes only once the target exists. After a hard link both names share the same
        // data, so dropping this one completes the move. A failed removal does not hold back the
        // popup, as the screenshot is already saved.
        fs::remove(source, ec);
        plrMediaGlobal().openingTab = 2;
        plrHcallPostQml("sidebar", "fShowMediaSavedPopup", {QVariant(QObject::tr("Your screenshot is saved."))});
        return;
    }
}
