// The backend's media and storage operations: the media folder and
// screenshots, the gallery's and the browser's folders, the file manager app,
// the screen translation and the data-disk format check.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <mutex>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "ui/UiNative.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

// Settles which folder or file is meant and hands it to plrShowInFileManager, which uses an
// installed opener or else the desktop. A translation starts on the GUI thread with a grab of the
// guest's display, goes to a worker for encoding and sending, and comes back to the GUI thread,
// where the picture is stored and the window answered. The disk part estimates the space a
// conversion needs, compares it with the free space and launches a separate tool; the order of
// these calls is left to the caller. Failures are mostly logged and turned into a plain answer.
constexpr int kLogModule = XLOG_MODULE_PLR;
// An empty value means the default folder. Only takeScreenshot writes that default back;
// getMediaFolder and openMediaFolder work it out anew each time.
constexpr const char* kMediaFolderKey = "tvx.media_folder";

// The mutex guards open. An empty open means that the desktop's file manager is used.
struct Opener {
    std::mutex mutex;
    PlrFolderOpener open;
};

// Created on first use and never freed, so it stays valid for threads that still run while static
// objects are destroyed.
Opener& opener() {
    static Opener* o = new Opener;
    return *o;
}

QString defaultMediaFolder() {
    return QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) +
           QStringLiteral("/Tarvix");
}

// Only the last level: a folder whose parent is missing stays missing.
void makeFolder(const QString& folder) {
    if (!QDir(folder).exists()) QDir().mkdir(folder);
}

fs::path marker() { return utlDataDir() / "Engine" / "diskOptimization_onboarding"; }

// Counted as absent when its state cannot be read.
uintmax_t sizeIfPresent(const fs::path& file) {
    std::error_code ec;
    // A missing file ends here without a log entry, which is the usual case for most of the disk
    // names that are tried.
    if (!fs::is_regular_file(file, ec)) return 0;
    const uintmax_t size = fs::file_size(file, ec);
    // On failure file_size returns the largest uintmax_t, which would ruin the caller's sum, so
    // the error must be tested before the size is used.
    if (ec) {
        XLOGW(kLogModule, "%s: %s: %s", __func__, file.c_str(), ec.message().c_str());
        return 0;
    }
    return size;
}

void answerTranslation(bool ok) {
    if (g_plr && g_plr->mainWindow)
        QMetaObject::invokeMethod(g_plr->mainWindow, "fTranslatedImageResponse", Qt::AutoConnection,
                                  Q_ARG(QVariant, QVariant(ok)));
}

}  // namespace

// Passing an empty opener brings back the desktop's file manager.
void plrSetFolderOpener(PlrFolderOpener open) {
    Opener& o = opener();
    std::lock_guard lock(o.mutex);
    o.open = std::move(open);
}

void plrShowInFileManager(const QString& path, bool selectFile) {
    PlrFolderOpener open;
    {
        // The opener is copied under the lock and called after its release, so it may take its
        // time or call plrSetFolderOpener itself without a deadlock.
        Opener& o = opener();
        std::lock_guard lock(o.mutex);
        open = o.open;
    }
    if (open) {
        open(path, selectFile);
        return;
    }
    // The desktop's file manager shows the folder (a file's folder when one is to be selected); without
    // one the user is told in a toast.
    const QString folder = selectFile ? QFileInfo(path).absolutePath() : path;
    // fromLocalFile keeps a '#' or '%' in a folder name as part of the path; parsed as URL text,
    // they would have a meaning of their own.
    uiOpenUrl(QUrl::fromLocalFile(folder));
}

// ---- Media folder and screenshots ----

QString PlrBackend::getMediaFolder() {
    // Only reports the folder: it is neither created nor stored here, so it may not exist yet.
    const QString folder = QString::fromStdString(confGetString(kMediaFolderKey));
    return folder.isEmpty() ? defaultMediaFolder() : folder;
}

void PlrBackend::openMediaFolder(const QString& filename) {
    QString folder = QString::fromStdString(confGetString(kMediaFolderKey));
    if (folder.isEmpty()) {
        folder = defaultMediaFolder();
        XLOGD(kLogModule, "media folder is empty. creating folder if not exists : %s", folder.toUtf8().constData());
    }
    makeFolder(folder);
    // The filename is relative to the media folder. cleanPath removes doubled slashes: "/a/Pics/"
    // with "s.png" becomes "/a/Pics/s.png".
    if (filename.isEmpty())
        plrShowInFileManager(folder, false);
    else
        plrShowInFileManager(QDir::cleanPath(folder + QLatin1Char('/') + filename), true);
}

void PlrBackend::takeScreenshot(const QString& mediaFolder) {
    // A folder passed in is created if need be but not stored; only the default is written to
    // conf.
    QString folder = mediaFolder;
    if (folder.isEmpty()) {
        folder = defaultMediaFolder();
        confSetString(kMediaFolderKey, folder.toStdString());
        confCommit();
    }
    makeFolder(folder);
    // The wait is registered before the request leaves, so a quick answer already finds it.
    plrAwaitGuestAnswer(PlrGuestWait::Screenshot, "");
    gcallTakeScreenshotRpc();
}

void PlrBackend::openMediaManager() {
    gcallLaunchActivityRpc("com.tarvix.filemanager", "com.tarvix.filemanager.MainActivity", "");
}

void PlrBackend::openSystemFolder(const QString& filePath) {
    // Tab 0 is moments; any other tab counts as recordings.
    const bool moments = plrMediaGallerySelectedTab() == 0;
    const PlrMediaGlobal& media = plrMediaGlobal();
    const QString folder = QString::fromStdString(moments ? media.momentsFolder : media.recordingsFolder);
    // Unlike the media folder, the gallery's folders have no default to fall back on.
    if (folder.isEmpty()) {
        XLOGW(kLogModule, "%s: the gallery has no %s folder", __func__, moments ? "moments" : "recordings");
        return;
    }
    makeFolder(folder);
    // filePath must be a full path here, unlike openMediaFolder's filename: the gallery folder is
    // not put in front of it.
    if (filePath.isEmpty())
        plrShowInFileManager(folder, false);
    else
        plrShowInFileManager(QDir::cleanPath(filePath), true);
    if (moments)
        cldSendMomentsStats(filePath.isEmpty() ? "moments_open_local_folder" : "moments_open_local_file",
                            plrGetCurrentPackage(), "", "");
}

void PlrBackend::openFolderPath(const QUrl& folderPath) {
    // Only URLs with the file scheme pass; a bare path without a scheme is refused as well.
    if (!folderPath.isLocalFile()) {
        XLOGW(kLogModule, "%s: not a local folder: %s", __func__, folderPath.toString().toUtf8().constData());
        return;
    }
    plrShowInFileManager(QDir::cleanPath(folderPath.toLocalFile()), false);
}

bool PlrBackend::isDirWritable(const QString& dirPath) {
    // Creates a real file instead of reading permission bits, so a read-only mount or a missing
    // folder gives false too. QTemporaryFile fills in the X's with a unique name and deletes the
    // file when probe goes out of scope.
    QTemporaryFile probe(dirPath + QStringLiteral("/qt_temp.XXXXXX"));
    return probe.open();
}

bool PlrBackend::isDirInInstallationFolder(const QString& dirPath) {
    // Resolved paths, compared by whole components: "/data2" is not inside "/data",
    // and a link or ".." into either folder is.
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist yet, so a folder can be
    // checked before it is created.
    const fs::path dir = fs::weakly_canonical(fs::u8path(dirPath.toStdString()), ec);
    if (ec || dirPath.isEmpty()) return false;
    for (const fs::path& root : {utlDataDir(), utlInstallDir()}) {
        const fs::path base = fs::weakly_canonical(root, ec);
        if (ec) continue;
        // Walks both paths until they differ. With base "/opt/app", the folder "/opt/app/x" uses
        // up the base and is inside, as is "/opt/app" itself; "/opt/app2" stops at "app" and is
        // outside.
        auto [rootEnd, dirAt] = std::mismatch(base.begin(), base.end(), dir.begin(), dir.end());
        (void)dirAt;
        // The second test covers a base that ends in a slash: its last component is empty and
        // matches nothing in the folder, though all the real ones did.
        if (rootEnd == base.end() || (std::next(rootEnd) == base.end() && rootEnd->empty())) return true;
    }
    return false;
}

QString PlrBackend::getDataDrive() {
    // The mount point of the file system that holds the data folder.
    std::error_code ec;
    fs::path at = fs::weakly_canonical(utlDataDir(), ec);
    struct stat st {};
    if (ec || ::stat(at.c_str(), &st) != 0) return QString();
    const dev_t device = st.st_dev;
    // Climbs while the parent is on the same device. If /home is a mount of its own,
    // "/home/u/data" goes up to "/home" and stops, because "/" has another device number. At the
    // root there is no relative part left and the loop ends.
    while (at.has_relative_path()) {
        struct stat up {};
        if (::stat(at.parent_path().c_str(), &up) != 0 || up.st_dev != device) break;
        at = at.parent_path();
    }
    // U+202D and U+202C force left-to-right order, so the slashes stay in place within
    // right-to-left text. The result is for display: as a path it would carry two extra
    // characters.
    return QChar(0x202D) + QString::fromStdString(at.string()) + QChar(0x202C);
}

bool PlrBackend::isMomentsModeAvailable(const std::string& package) {
    return !package.empty() && !utlIsLauncherPackage(package);
}

// ---- Screen translation ----

void plrOnTranslatedImage(int error, const QByteArray& body) {
    // Decoded here; stored and answered together on the GUI thread, so the
    // window never shows a picture it was told had failed.
    QImage translated;
    if (error != 0)
        XLOGE(kLogModule, "%s: the request failed: %d", "getTranslatedImage", error);
    else if (translated = QImage::fromData(body, "JPG"); translated.isNull())
        XLOGE(kLogModule, "%s: the reply is no picture (%lld bytes)", "getTranslatedImage",
              static_cast<long long>(body.size()));
    // A null picture is the sign of failure. In that case the provider keeps its earlier picture
    // and the window is only told false.
    plrBackendPost([translated] {
        if (!translated.isNull()) g_plr->imageProvider.setImage(translated);
        answerTranslation(!translated.isNull());
    });
}

void PlrBackend::getTranslatedImage() {
    // Must run on the GUI thread, since it uses the window and grabs the screen. Each way out,
    // here, in the worker or in plrOnTranslatedImage, has to end in one answerTranslation.
    uiSetContextProperty(QStringLiteral("LiveImageProvider"), &g_plr->imageProvider);
    QQuickWindow* window = g_plr->mainWindow;
    QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr) {
        answerTranslation(false);
        return;
    }
    // The rectangle is divided by the window's pixel ratio for grabWindow. With left 200, right
    // 1000, a ratio of 2 and the screen area starting at 0, the grab begins at x = 100 and is 400
    // wide.
    const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
    const double ratio = window->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    const QImage picture =
        screen
            ->grabWindow(0, static_cast<int>((r.left - area.x()) / ratio), static_cast<int>((r.top - area.y()) / ratio),
                         static_cast<int>((r.right - r.left) / ratio), static_cast<int>((r.bottom - r.top) / ratio))
            .toImage();
    if (picture.isNull()) {
        XLOGE(kLogModule, "%s: the guest display could not be grabbed", __func__);
        answerTranslation(false);
        return;
    }
    // Encoding and sending would hold up the window. The worker gets its own QImage, a type that,
    // unlike QPixmap, may be used outside the GUI thread.
    const bool started = plrBackendStartWorker("getTranslatedImage", [picture] {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "JPG")) {
            XLOGE(kLogModule, "%s: the picture could not be encoded", "getTranslatedImage");
            plrBackendPost([] { answerTranslation(false); });
            return;
        }
        // A request that never left gets no reply: answered here, or the window would wait for ever.
        if (const int err = cldTranslateImage(jpeg, plrOnTranslatedImage); err != 0) {
            XLOGE(kLogModule, "%s: the request was not sent: %d", "getTranslatedImage", err);
            plrBackendPost([] { answerTranslation(false); });
        }
    });
    // Without a thread the lambda never runs, so the answer has to come from here.
    if (!started) answerTranslation(false);
}

// ---- Data-disk format check ----

bool PlrBackend::showDiskOptimizationSetting() {
    // The record's flag is true once every instance has the current disk format.
    return !g_plr->diskOptimizationOnboarding;
}

// Returns MiB. The disk files of all instances of an image are added up, and only the largest such
// sum counts, not the total over the images.
int PlrBackend::computeOptimizationSpaceRequired() {
    const std::vector<std::string> images = confGetList("tvx.installed_images");
    const std::set<std::string> instances = confGetInstanceNames();
    const fs::path engine = utlDataDir() / "Engine";
    uintmax_t largest = 0;
    for (const std::string& image : images) {
        uintmax_t family = 0;
        for (const std::string& instance : instances) {
            // An instance belongs to an image when its name starts with the image's name.
            if (instance.compare(0, image.size(), image) != 0) continue;
            for (const char* disk : {"Data.vdi", "Data_orig.vdi", "Data.vhd", "Data_orig.vhd"})
                family += sizeIfPresent(engine / instance / disk);
        }
        largest = std::max(largest, family);
    }
    // Adds a fifth of the largest sum for each installed image. With 10 GiB and 2 images that is
    // 10 + 10 * 0.2 * 2 = 14 GiB, returned as 14336. Without images the result is 0.
    const double withMargin = static_cast<double>(largest) + static_cast<double>(largest) * 0.2 * images.size();
    const uint64_t mib = static_cast<uint64_t>(withMargin) >> 20;
    // Clamped because a larger value would not fit the int that is returned.
    return static_cast<int>(std::min<uint64_t>(mib, INT_MAX));
}

bool PlrBackend::isOptimizationSpaceAvailable(int sizeRequired) {
    std::error_code ec;
    const fs::space_info space = fs::space(utlDataDir(), ec);
    if (ec) {
        XLOGE(kLogModule, "%s: no free space for %s: %s", __func__, utlDataDir().c_str(), ec.message().c_str());
        return false;
    }
    // Free space is rounded down to whole MiB and must exceed the need; an equal amount is not
    // enough. A negative sizeRequired turns into a huge unsigned number and gives false.
    return (static_cast<uint64_t>(space.available) >> 20) > static_cast<uint64_t>(static_cast<int64_t>(sizeRequired));
}

void PlrBackend::launchDiskOptimization(const QString& instance) {
    // The onboarding is dropped before the tool starts, and it stays dropped if the launch fails.
    removeDiskOptimizationOnboarding();
    const int err = xprocCreate(
        nullptr, {utlPathToUtf8(utlInstallDir() / "QV-DiskFormatCheck"), "--instance", instance.toStdString()});
    if (err != 0) XLOGE(kLogModule, "%s: Failed to launch DiskOptimizationTool: err %d", "launchDiskOptimization", err);
}

void PlrBackend::removeDiskOptimizationOnboarding() {
    std::error_code ec;
    // A marker that is already gone is no error for fs::remove, so repeated calls log nothing. The
    // flag below is cleared even when the file could not be removed.
    fs::remove(marker(), ec);
    if (ec) XLOGW(kLogModule, "%s: %s stays: %s", __func__, marker().c_str(), ec.message().c_str());
    setDiskOptimizationOnboarding(false);
}
