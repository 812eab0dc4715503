// The app-install pop-up's data: app info and two pictures from the cloud. The
// replies run on the cloud thread; every property change is posted to the window.
#include "ui/UiLaunchAppWindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QUrl>

#include <exception>
#include <fstream>
#include <mutex>
#include <system_error>

#include "cld/Cld.h"
#include "utl/UtlDirs.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;

// Serialises the replies against each other and against the windows' destruction.
std::mutex g_launchWindowLock;

// Only an Android package name goes into a file name.
bool isPackageName(const QString& package) {
    // An empty name is refused here because the loop below would let it through.
    if (package.isEmpty()) return false;
    // The test below 0x80 is needed since isLetterOrNumber accepts letters of every script.
    // "com.game_1" passes, while "com/game" and "com game" fail.
    for (QChar c : package)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'_') return false;
    return true;
}

// One path component of the data folder: no separator, no "." or "..".
bool isPlainName(const std::string& name) {
    // The name becomes one component of the folder that onAppInfo deletes with remove_all, so a
    // separator or ".." would aim that deletion at another folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// A missing key or a value that is not a string gives an empty text, so callers need no check of
// their own.
QString text(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

// Posts a property write to the window's thread; a window gone by then takes nothing.
void post(UiLaunchAppWindow* window, void (UiLaunchAppWindow::*set)(const QString&), QString value) {
    // Callers hold g_launchWindowLock and have checked the alive flag, so the window still exists
    // when the call is queued. The value is captured by copy because the reply's data is gone when
    // the lambda runs.
    QMetaObject::invokeMethod(
        window, [window, set, value] { (window->*set)(value); }, Qt::QueuedConnection);
}

// What a picture reply needs, copied into its callback because the reply may come after onAppInfo
// has returned.
struct PictureJob {
    UiLaunchAppWindow* window;
    std::weak_ptr<bool> alive;
    std::filesystem::path folder;
    QString package;
    // Only the pointer is copied, so this must be a string literal or live as long as one.
    const char* suffix;
    void (UiLaunchAppWindow::*set)(const QString&);
};

// Runs the whole file write under the lock, so the window's destructor waits until the picture is
// stored and its address posted. A failed download or write leaves the property as it was.
void onPicture(const PictureJob& job, int error, const QByteArray& body) {
    if (error != 0) return;
    std::lock_guard<std::mutex> lock(g_launchWindowLock);
    // The flag is false once the destructor has run its body, and the weak pointer expires after
    // the member is gone; both cases end the reply.
    auto alive = job.alive.lock();
    if (!alive || !*alive) return;
    try {
        // Package "com.game" with suffix "_iconurl.png" gives "com.game_iconurl.png".
        const std::filesystem::path file = job.folder / (job.package.toStdString() + job.suffix);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(body.constData(), body.size());
        // Closing flushes the buffer, so the check after it also catches a write that fails only
        // then. The address is posted for a completely written file.
        out.close();
        if (!out) return;
        post(job.window, job.set, QUrl::fromLocalFile(QString::fromStdString(utlPathToUtf8(file))).toString());
    } catch (const std::exception& e) {
        // The character after the underscore tells the two suffixes apart: 'b' in
        // "_bannerurl.png", 'i' in "_iconurl.png".
        XLOGFW(kLogModule, "Error in downloading fle popup {} url for package: {}, exception: {}",
               job.suffix[1] == 'b' ? "banner" : "icon", job.package.toStdString(), e.what());
    }
}

// Called from onAppInfo with g_launchWindowLock held. That mutex is not recursive, so the reply,
// which takes it too, must not run inside this call on the same thread.
void startPicture(PictureJob job, const QString& url) {
    if (url.isEmpty()) return;
    try {
        cldGetUrlAsync(url.toStdString(), [job](int error, const QByteArray& body) { onPicture(job, error, body); });
    } catch (const std::exception&) {
        // The pop-up keeps its default picture.
    }
}

void onAppInfo(UiLaunchAppWindow* window, const std::weak_ptr<bool>& weak, const std::filesystem::path& folder,
               const QString& package, int error, const QByteArray& body) {
    if (error != 0) return;
    std::lock_guard<std::mutex> lock(g_launchWindowLock);
    auto alive = weak.lock();
    if (!alive || !*alive) return;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // A body that is not JSON gives a null document, which fails isObject and ends here as well.
    if (!doc.isObject() || !doc.object().value(QLatin1String("app_info")).isObject()) {
        XLOGW(kLogModule, "%s: the app info of %s has no object app_info", __func__, package.toUtf8().constData());
        return;
    }
    const QJsonObject info = doc.object().value(QLatin1String("app_info")).toObject();
    post(window, &UiLaunchAppWindow::setAppName, text(info, "title"));
    QString category = text(info, "localised_category");
    post(window, &UiLaunchAppWindow::setAppCategory, category);
    // Posted calls run in order, so the plain category replaces the empty localised one just
    // queued.
    if (category.isEmpty()) post(window, &UiLaunchAppWindow::setAppCategory, text(info, "category"));
    // Name and category are already posted at this point; an unfit package or instance name costs
    // only the pictures.
    if (!isPackageName(package) || folder.empty()) return;
    std::error_code ec;
    // Empties the folder first, so pictures of an earlier package do not pile up. The result in ec
    // is then overwritten by create_directories, whose outcome alone decides whether to go on.
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        XLOGFW(kLogModule, "{}: cannot make {}: {}", __func__, utlPathToUtf8(folder), ec.message());
        return;
    }
    startPicture({window, weak, folder, package, "_bannerurl.png", &UiLaunchAppWindow::setCoverImage},
                 text(info, "banner_url"));
    startPicture({window, weak, folder, package, "_iconurl.png", &UiLaunchAppWindow::setAppIconImage},
                 text(info, "icon_url"));
}
}  // namespace

UiLaunchAppWindow::UiLaunchAppWindow(QWindow* parent) : UiQuickWindow(parent) {
    std::lock_guard<std::mutex> lock(g_launchWindowLock);
    alive_ = std::make_shared<bool>(true);
}

UiLaunchAppWindow::~UiLaunchAppWindow() {
    // Waits for a reply in progress, then clears the flag before the members and base class go.
    // Without the lock a reply could pass its check and post to a window already being torn down.
    std::lock_guard<std::mutex> lock(g_launchWindowLock);
    *alive_ = false;
}

std::filesystem::path UiLaunchAppWindow::cacheFolder(const std::string& instance) {
    // The empty path tells loadWindow and onAppInfo that there is no cache to use.
    if (!isPlainName(instance)) return {};
    return utlDataDir() / "Engine" / instance / "Promotions" / "FleAppCache";
}

void UiLaunchAppWindow::loadWindow(QString package, QString instance) {
    package.remove(u'"');
    const std::filesystem::path folder = cacheFolder(instance.toStdString());
    if (folder.empty())
        XLOGW(kLogModule, "%s: no picture cache for instance %s", __func__, instance.toUtf8().constData());
    setAppPackage(package);
    // The callback holds the flag weakly beside the raw window pointer, which must not be used
    // before the flag has been checked under the lock.
    std::weak_ptr<bool> weak = alive_;
    cldGetAppInfo(package.toStdString(), [this, weak, folder, package](int error, const QByteArray& body) {
        onAppInfo(this, weak, folder, package, error, body);
    });
}
