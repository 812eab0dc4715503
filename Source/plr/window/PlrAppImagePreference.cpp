// The per-app Android-image preference: the cloud's table of apps that need
// another image, its cache, the guest's list of those packages and the window.
#include "plr/PlrAppImagePreference.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>

#include <boost/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiWindow.h"
#include "utl/UtlDirs.h"
#include "utl/UtlImage.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Finds the apps that need another Android image than this instance has and offers the user a way
// to get it. plrLoadAppImagePreference must run first: it records the image, ABI and cache path
// that later steps use, then reads the cache. Cache and cloud answer go through the same parser,
// which builds a new table, swaps it in under the mutex and writes the package list for the guest.
// plrCheckAppImagePreference looks a package up and posts the window, whose button leads to the
// companion launcher or to the app's web page.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kGuestList = ".package_image_pref.json";
constexpr const char* kPopupType = "image_preference";

// The open window of each package (GUI thread): a second tap, or the guest reporting one press twice,
// brings it forward instead of stacking another modal window over it.
std::map<std::string, QPointer<UiDialogWindow>>& openWindows() {
    // Never freed, so no QPointer is destroyed during exit. An entry stays after its window is
    // gone, but then reads as null.
    static auto* windows = new std::map<std::string, QPointer<UiDialogWindow>>;
    return *windows;
}

// The mutex covers the image, ABI and cache path as well as the table. Entries are shared and
// const, so a window can hold its app while a new table replaces the old one.
struct PlrAppImagePreferenceGlobal {
    std::string currentImage;
    int currentAbi = 0;
    std::mutex mutex;  // guards the table
    fs::path cachePath;
    std::map<std::string, std::shared_ptr<const PlrAppImagePreferenceApp>> apps;
};
// Made before main and never freed: the cloud thread may answer during exit.
PlrAppImagePreferenceGlobal* const g_pref = new PlrAppImagePreferenceGlobal();

std::string compact(const boost::json::value& value) {
    std::ostringstream out;
    xjsonWriteCompact(value, out);
    return out.str();
}

// An element of the answer: an object with the two arrays.
bool wellFormed(const boost::json::value& element) {
    // Only the outer shape is checked. The entries of both arrays are judged one by one later, so
    // a single bad one does not cost the whole answer.
    const boost::json::object* o = element.if_object();
    if (!o) return false;
    const boost::json::value* images = o->if_contains("supported_android_images");
    const boost::json::value* apps = o->if_contains("allowed_apps");
    return images && images->is_array() && apps && apps->is_array();
}

// True when one of the element's images is this instance's.
bool namesCurrentImage(const boost::json::array& images, const std::string& image, int abi) {
    bool here = false;
    for (const boost::json::value& entry : images) {
        try {
            const int value = std::stoi(xjsonGetString(entry, "abi_value", "0"));
            // An abi_value of 0, also the fallback for a missing one, fits every ABI. For an
            // instance with ABI 2, an entry of the same image counts with 0 or 2 but not with 1.
            // The loop goes on after a match, so later bad entries are still logged.
            if (xjsonGetString(entry, "android_image") == image && (value == 0 || value == abi)) here = true;
        } catch (const std::exception& e) {
            // Text that is no number makes std::stoi throw; that entry is skipped and the others
            // still count.
            XLOGFW(kLogModule, "Error in parsing supported image error: {}, json: {}", e.what(), compact(entry));
        }
    }
    return here;
}

void sendStats(const std::string& event, const std::string& package, const std::string& url, const std::string& arg) {
    cldSendPopupStats(kPopupType, event, package, url, arg);
}

}  // namespace

UiDialogWindow* plrCreateAppImagePreferenceWindow(const QString& title, const QString& subtitle,
                                                  const QString& description, QQuickWindow* parent) {
    XPL_ASSERT_GUI_THREAD();
    QQmlEngine* engine = uiGetQmlEngine();
    if (!engine) return nullptr;
    const std::string launcher = utlGetQelmoraRegString("run", "");
    std::error_code ec;
    // The overload with an error code does not throw, so an unreadable path just counts as not
    // installed.
    const bool qloInstalled = !launcher.empty() && std::filesystem::is_regular_file(launcher, ec);
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/PlrAppImagePreferenceWindow.qml")));
    QObject* object = component.createWithInitialProperties(
        {{QStringLiteral("title"), title},
         {QStringLiteral("pSubtitle"), subtitle},
         {QStringLiteral("pDescription"), description},
         {QStringLiteral("transientParent"), QVariant::fromValue(static_cast<QObject*>(parent))},
         {QStringLiteral("pIsQloInstalled"), qloInstalled}});
    for (const QQmlError& error : component.errors())
        XLOGE(kLogModule, "%s: %s", __func__, error.toString().toUtf8().constData());
    // Null if the QML failed to load or its root is another type; in the second case the object is
    // deleted here. Otherwise the caller owns the window, because transientParent only ties the
    // windows on screen and is no QObject parent.
    auto* window = qobject_cast<UiDialogWindow*>(object);
    if (!window) delete object;
    return window;
}
bool plrParseAppImagePreferenceData(const boost::json::value& value) {
    const boost::json::array* elements = value.if_array();
    bool ok = elements != nullptr;
    // One malformed group rejects the whole value, before anything of the current table has been
    // touched.
    for (size_t i = 0; ok && i < elements->size(); ++i) ok = wellFormed((*elements)[i]);
    if (!ok) {
        XLOGFE(kLogModule, "{}: not an array of app groups, the table stays: {}", __func__, compact(value));
        return false;
    }
    std::string image;
    int abi = 0;
    {
        // Copied out so that the lock is not held while the JSON is worked through.
        std::lock_guard lock(g_pref->mutex);
        image = g_pref->currentImage;
        abi = g_pref->currentAbi;
    }
    const std::string defaultUrl = confGetString("tvx.tarvix_cloud_url");
    std::map<std::string, std::shared_ptr<const PlrAppImagePreferenceApp>> table;
    for (const boost::json::value& element : *elements) {
        const boost::json::object& o = element.as_object();
        // The instance already has an image this group accepts, so the group's apps add nothing to
        // the table. The at() and as_array() calls cannot throw after the check above.
        if (namesCurrentImage(o.at("supported_android_images").as_array(), image, abi)) continue;
        for (const boost::json::value& entry : o.at("allowed_apps").as_array()) {
            try {
                auto app = std::make_shared<PlrAppImagePreferenceApp>();
                app->package = xjsonGetString(entry, "app_package");
                app->name = xjsonGetString(entry, "app_name");
                app->websiteUrl = xjsonGetString(entry, "website_url", defaultUrl);
                // If a package comes up again, the later entry wins.
                table[app->package] = std::move(app);
            } catch (const std::exception& e) {
                XLOGFW(kLogModule, "Error in parsing supported image error: {}, json: {}", e.what(), compact(entry));
            }
        }
    }
    // Held until the return, so two parses at once cannot leave the guest's file with one table
    // and memory with the other. After the swap the old table sits in the local variable, which is
    // destroyed only once the lock is released.
    std::lock_guard lock(g_pref->mutex);
    g_pref->apps.swap(table);
    boost::json::array packages;
    for (const auto& [package, app] : g_pref->apps) packages.emplace_back(package);
    const fs::path shared = utlDataDir() / "Engine" / "UserData" / "SharedFolder";
    std::error_code ec;
    fs::create_directories(shared, ec);
    try {
        xjsonWriteToFile(packages, shared / kGuestList);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: the guest's list {} was not written: {}", __func__, (shared / kGuestList).string(),
               e.what());
        // Still a success: the new table is in force, and the caller may cache the value. The
        // guest is not called, as there is no new list to read.
        return true;
    }
    // The host-to-guest call waits for the guest's read.
    std::thread([] { gcallSetDifferentImagesPkgRpc(kGuestList); }).detach();
    return true;
}

void plrLoadAppImagePreference(const std::string& imageName, int abi) {
    fs::path cache = utlDataDir() / "Engine" / "AppImagePreference.json";
    {
        // The lock ends with this block because the parser takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(g_pref->mutex);
        g_pref->currentImage = imageName;
        g_pref->currentAbi = abi;
        g_pref->cachePath = cache;
    }
    std::error_code ec;
    // No cache yet, as on a first run, is no error; the table stays as it is until the cloud
    // answers.
    if (!fs::exists(cache, ec)) return;
    try {
        plrParseAppImagePreferenceData(xjsonReadFromFile(cache));
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: the cache {} was not read: {}", __func__, cache.string(), e.what());
    }
}

void plrLoadInstanceAppImagePreference(const std::string& instanceName) {
    // "Abc_1" gives "Abc". Without an underscore find returns npos, and substr keeps the whole
    // name.
    plrLoadAppImagePreference(instanceName.substr(0, instanceName.find('_')),
                              utlGetAbiIntFromAbiList(confGetInstanceList("abi_list")));
}

int plrGetAppImagePreferenceFromCloud() {
    return cldGetAppsImagePreference([](int error, const QByteArray& body) {
        // A failed request leaves both the table and the cache as they were.
        if (error != 0) return;
        boost::json::value value;
        try {
            value = boost::json::parse(std::string_view(body.constData(), static_cast<size_t>(body.size())));
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "{}: the answer is no JSON, the table stays: {}", "plrGetAppImagePreferenceFromCloud",
                   e.what());
            return;
        }
        // Only a value that passed the parser reaches the cache, so a bad answer cannot replace a
        // good file.
        if (!plrParseAppImagePreferenceData(value)) return;
        fs::path cache;
        {
            std::lock_guard lock(g_pref->mutex);
            cache = g_pref->cachePath;
        }
        // Empty until plrLoadAppImagePreference has run.
        if (cache.empty()) return;
        try {
            xjsonWriteToFile(value, cache);
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "{}: the cache {} was not written: {}", "plrGetAppImagePreferenceFromCloud",
                   cache.string(), e.what());
        }
    });
}

std::vector<std::string> plrAppImagePreferencePackages() {
    std::lock_guard lock(g_pref->mutex);
    std::vector<std::string> packages;
    for (const auto& [package, app] : g_pref->apps) packages.push_back(package);
    return packages;
}

bool plrCheckAppImagePreference(const std::string& package, QQuickWindow* parent) {
    {
        std::lock_guard lock(g_pref->mutex);
        if (g_pref->apps.count(package) == 0) return false;
    }
    // Queued, so the caller carries on before the window is made. The table may be replaced in
    // between, which is why the window function looks the package up again.
    plrPostToGui([package, parent] { plrShowAppImagePreferenceWindow(package, parent); }, Qt::QueuedConnection);
    return true;
}

void plrShowAppImagePreferenceWindow(const std::string& package, QQuickWindow* parent) {
    XPL_ASSERT_GUI_THREAD();
    std::shared_ptr<const PlrAppImagePreferenceApp> app;
    {
        std::lock_guard lock(g_pref->mutex);
        auto it = g_pref->apps.find(package);
        if (it == g_pref->apps.end()) return;
        // The shared copy outlives the lock and any later swap; the button's handler keeps it for
        // as long as the window exists.
        app = it->second;
    }
    // The first use makes an empty entry. References into a std::map survive later insertions, so
    // this one can still be set once the window is built.
    QPointer<UiDialogWindow>& open = openWindows()[package];
    // A window that is hidden but not yet deleted does not count, and a new one takes its place.
    if (open && open->isVisible()) {
        open->raise();
        open->requestActivate();
        return;
    }
    UiDialogWindow* window = plrCreateAppImagePreferenceWindow(
        QString::fromStdString(app->name), QCoreApplication::translate("QObject", "Additional files required"),
        QCoreApplication::translate(
            "QObject", "This game requires different android version. Please choose the option to download."),
        parent);
    if (!window) {
        XLOGFE(kLogModule, "{}: no window for {}", __func__, package);
        return;
    }
    QObject::connect(window, &UiDialogWindow::closeClicked, window, [window, package] {
        sendStats("close_clicked", package, "", "");
        window->deleteLater();
    });
    // The window owns the list and the list owns the button, so deleting the window frees both.
    auto* list = new UiDialogButtonModelList(window);
    auto* button = new UiDialogButtonModel(list);
    button->setColor(plrThemeButtonMember("colors", QStringLiteral("accent")));
    button->setSize(plrThemeButtonMember("sizes", QStringLiteral("medium")));
    button->setText(QCoreApplication::translate("QObject", "Continue"));
    QObject::connect(button, &UiDialogButtonModel::clicked, window, [window, app] {
        // Read at the click, so it reflects the option chosen last.
        if (window->property("pSelectedOption").toString() == QLatin1String("primary")) {
            plrLaunchQlo(xstrFmt("-fle={}", app->package));
            sendStats("continue_clicked", app->package, "", "qlo");
        } else {
            // The address comes from the cloud: only a web page is opened.
            plrOpenGuestUrl(app->websiteUrl, "plrShowAppImagePreferenceWindow");
            sendStats("continue_clicked", app->package, app->websiteUrl, "website");
        }
        window->close();
        // Deferred, because the button that is still emitting this signal belongs to the window.
        window->deleteLater();
    });
    list->appendButton(button);
    window->setButtonsList(list);
    open = window;
    window->show();
    sendStats("impression", package, "", "");
}
