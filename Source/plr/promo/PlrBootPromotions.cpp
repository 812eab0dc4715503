// The boot promotions' state and lifecycle: the loader, the promotions request and its
// reply, the bundle's JSON, the rotation's next image, the button and the impressions.
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "PlrPromoJson.h"
#include "appc/Appc.h"
#include "cld/Cld.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrPromotions.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
// Carries the boot promotions from their creation to their release. plrBootPromotionsInit makes
// the state and starts a loader thread, which shows a cached bundle where it may and then asks the
// cloud; a reply with a new bundle is handed on for download. plrGetNextBootPromotion supplies the
// rotation's images and also fixes which action a button click means. A click performs that action
// at once or leaves it to plrBootPromotionsFree. The state lives behind g_plr->bootPromotionMutex
// and is null after the free, so code that takes the lock tests it first.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kBundleFunction = "plrGetPromotionBundleFromJsonObj";
constexpr const char* kReplyFunction = "plrGetPromotionsFromCloudAsync";
// 172800 seconds are 48 hours.
constexpr qint64 kMaxBundleAgeSeconds = 172800;

using plrpromo::Need;

// Separate from the boot-promotion mutex because the clock is read both with that mutex held, as
// when an image is marked shown, and without it.
std::mutex g_clockMutex;
std::function<QDateTime()> g_clock;

PlrBootPromotionState* state() XPL_REQUIRES(g_plr->bootPromotionMutex) { return g_plr->bootPromotionState; }

// The package the player was started to install or launch, or "".
std::string launchPackage() {
    const QCommandLineParser& parser = g_plr->cmdLineParser;
    const QStringList given = parser.optionNames();
    // Both options must be given; a package without a command counts as no launch.
    if (!given.contains(QStringLiteral("cmd")) || !given.contains(QStringLiteral("package"))) return {};
    const QString cmd = parser.value(QStringLiteral("cmd"));
    if (cmd != QLatin1String("installApp") && cmd != QLatin1String("launchApp") &&
        cmd != QLatin1String("launchAppWithQlo"))
        return {};
    return parser.value(QStringLiteral("package")).toStdString();
}

void loadCachedThenAsk(const std::string& package) {
    // With a launch package the cached bundle is passed over and the screen waits for the reply,
    // which may bring a banner for that app.
    if (package.empty()) {
        if (std::shared_ptr<PlrBootPromotionBundle> cached = plrLoadPromotionBundleFromFile()) {
            XplLock lock(g_plr->bootPromotionMutex);
            PlrBootPromotionState* st = state();
            // The state was freed while the file was being read, so the cloud is not asked either.
            if (!st) return;
            st->bundle = cached;
            if (!cached->images.empty()) {
                st->currentImage = 0;
                // Released first, so the rotation is started without this thread holding the
                // mutex.
                lock.unlock();
                plrRotateBootPromotion();
            }
        }
    }
    // Asked after the cached bundle is in place, so that the reply's id can be compared with it.
    plrGetPromotionsFromCloudAsync(package);
}

// Logs and returns false when the root's "boot_promotion_obj" or its id does not read.
bool replyBundleId(const QJsonObject& root, std::string* id) {
    QJsonObject bundle;
    return plrpromo::readObject(root, "boot_promotion_obj", Need::Optional, PLR_PROMO_WHERE(kReplyFunction), &bundle) &&
           plrpromo::readString(bundle, "boot_promotion_id", Need::Optional, PLR_PROMO_WHERE(kReplyFunction), id);
}

// The app banner's four texts; false (logged) when one is missing or not a string.
bool startAppBanner(const QJsonObject& banner, const std::string& package) {
    std::string name, category, developer, iconUrl;
    const auto read = [&banner](const char* key, std::string* out) {
        return plrpromo::readString(banner, key, Need::Required, PLR_PROMO_WHERE(kReplyFunction), out);
    };
    if (!read("app_name", &name) || !read("app_category", &category) || !read("developer_name", &developer) ||
        !read("app_icon_url", &iconUrl))
        return false;
    // The package becomes a file name: only an Android package name does.
    if (!appcIsPackageName(package)) {
        XLOGFW(kLogModule, "{}: no app banner for the launch package \"{}\"", kReplyFunction, package);
        // True although no banner is fetched: the rest of the reply, with its bundle, is still
        // used. The false above makes the caller drop the whole reply.
        return true;
    }
    // The texts are captured by value, since the handler may run after this function has returned.
    cldGetUrlAsync(iconUrl, [package, name, category, developer](int error, const QByteArray& body) {
        plrOnBootPromotionAppBanner(package, name, category, developer, error, body);
    });
    return true;
}

void onPromotionsReply(const std::string& package, int networkError, const QByteArray& body) {
    // A cached bundle on screen is left as it is.
    if (networkError != 0) return;
    // A body that is not JSON gives an empty object, which ends at the "success" check below.
    const QJsonObject root = QJsonDocument::fromJson(body).object();
    const QJsonValue success = root.value(QLatin1String("success"));
    if (success.isUndefined() || success.isNull()) {
        plrpromo::logNotDefined(PLR_PROMO_WHERE(kReplyFunction), "success");
        return;
    }
    if (!success.isBool()) {
        plrpromo::logInvalidType(PLR_PROMO_WHERE(kReplyFunction), "success", success, "Bool");
        return;
    }
    if (!success.toBool()) {
        XLOGW(kLogModule, "%s: Promotions call returned failure", kReplyFunction);
        return;
    }
    // A banner that is present as null is not an object, so it ends the reply too; only an absent
    // one is passed over.
    if (root.contains(QLatin1String("auto_gen_boot_banner"))) {
        const QJsonValue banner = root.value(QLatin1String("auto_gen_boot_banner"));
        if (!banner.isObject()) {
            plrpromo::logInvalidType(PLR_PROMO_WHERE(kReplyFunction), "auto_gen_boot_banner", banner, "Object");
            return;
        }
        if (!startAppBanner(banner.toObject(), package)) return;
    }
    std::string id;
    if (!replyBundleId(root, &id)) return;
    {
        XplLock lock(g_plr->bootPromotionMutex);
        PlrBootPromotionState* st = state();
        if (!st) return;
        // The same bundle again needs no download. Saving it renews "last_modified_time", so the
        // cached copy does not run into the 48-hour limit while the cloud still offers it.
        if (st->bundle && st->bundle->id == id) {
            plrSavePromotionBundleToFile(st->bundle);
            XLOGI(kLogModule, "%s: Boot Promotions already downloaded: id %s", kReplyFunction, id.c_str());
            return;
        }
    }
    if (std::shared_ptr<PlrBootPromotionBundle> bundle = plrGetPromotionBundleFromJsonObj(root))
        plrPromotionsDownloadImagesAndSwitchBundle(bundle);
}

// One element of "boot_promotion_images"; false when the bundle fails, true with `out` null
// when only this image is left out (no action).
bool readImage(const QJsonObject& o, std::unique_ptr<PlrBootPromotionImage>* out) {
    auto image = std::make_unique<PlrBootPromotionImage>();
    const auto required = [&o](const char* key, std::string* value) {
        return plrpromo::readString(o, key, Need::Required, PLR_PROMO_WHERE(kBundleFunction), value);
    };
    QJsonObject extra;
    // The chain stops at the first member that does not read, and that one failure costs the whole
    // bundle.
    if (!required("id", &image->id) || !required("image_url", &image->imageUrl) ||
        !required("button_text", &image->buttonText) ||
        !required("promo_button_click_status_text", &image->clickStatusText) ||
        !plrpromo::readString(o, "order", Need::Optional, PLR_PROMO_WHERE(kBundleFunction), &image->order) ||
        !plrpromo::readObject(o, "extra_payload", Need::Required, PLR_PROMO_WHERE(kBundleFunction), &extra) ||
        !plrpromo::readString(extra, "hash_tags", Need::Optional, PLR_PROMO_WHERE(kBundleFunction), &image->hashTags))
        return false;
    // The click keys sit in "extra_payload" beside "hash_tags", so the same object is passed on.
    image->action.reset(plrPromotionActionParseFromJson(extra));
    if (image->action) *out = std::move(image);
    return true;
}

int roundedMs(double value) {
    const double r = std::round(value);
    // Both tests are negated so that NaN, for which each comparison is false, is caught here and
    // gives the smallest int. Values outside the range are clamped because converting them to int
    // is undefined: 5000.4 gives 5000, 1e12 gives 2147483647.
    if (!(r > double(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(r < double(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return int(r);
}
}  // namespace

// An empty function brings back the system clock.
void plrBootPromotionsSetClock(std::function<QDateTime()> now) {
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(now);
}

QDateTime plrBootPromotionsNow() {
    std::function<QDateTime()> clock;
    {
        std::lock_guard lock(g_clockMutex);
        // Copied so that the clock runs outside the mutex; it may then take its time, or set
        // another clock, without blocking.
        clock = g_clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

void plrBootPromotionsInit(const std::string& instanceName) {
    if (!g_plr) return;
    {
        XplLock lock(g_plr->bootPromotionMutex);
        // A second init throws away the earlier state with its bundle, counts and dates.
        delete g_plr->bootPromotionState;
        g_plr->bootPromotionState = new PlrBootPromotionState;
    }
    // Must come before the thread starts, as the loader reads the cached file from this folder.
    plrSetPromotionsDir(utlDataDir() / "Engine" / instanceName / "Promotions");
    try {
        // launchPackage() is evaluated on the calling thread, before the new one exists. Nothing
        // joins the loader, which may outlive the state and therefore tests it under the lock.
        std::thread(loadCachedThenAsk, launchPackage()).detach();
    } catch (const std::system_error& e) {
        XLOGFE(kLogModule, "{}: no loader thread, no boot promotions: {}", __func__, e.what());
    }
}

void plrBootPromotionsFree() {
    std::unique_ptr<PlrAction> waiting;
    {
        XplLock lock(g_plr->bootPromotionMutex);
        PlrBootPromotionState* st = state();
        if (!st) return;
        // Moved out before the delete, which would otherwise destroy the action still to be
        // performed.
        if (st->performAfterBoot) waiting = std::move(st->currentAction);
        delete st;
        g_plr->bootPromotionState = nullptr;
    }
    // Outside the lock: a store launch may wait on the GUI thread, whose button takes it.
    if (waiting) waiting->perform();
}

void plrGetPromotionsFromCloudAsync(const std::string& package) {
    std::vector<std::string> packages;
    // Without an app cache the request goes out with an empty list.
    if (AppcInstance* cache = appcGetInstance())
        for (const auto& [name, info] : cache->getUserApps()) packages.push_back(name);
    cldGetPromotions(g_plr->guestFrameHeight, g_plr->guestFrameWidth, packages, package,
                     [package](int error, const QByteArray& body) { onPromotionsReply(package, error, body); });
}

// Reads the cloud's reply and the saved file alike, so the keys written by
// plrSavePromotionBundleToFile have to stay the ones read here.
std::shared_ptr<PlrBootPromotionBundle> plrGetPromotionBundleFromJsonObj(const QJsonObject& root) {
    // Takes the line as an argument so that __LINE__ is that of the reading and not of the lambda.
    const auto where = [](int line) { return plrpromo::JsonWhere{kBundleFunction, line}; };
    QJsonObject o;
    if (!plrpromo::readObject(root, "boot_promotion_obj", Need::Optional, where(__LINE__), &o)) return nullptr;
    auto bundle = std::make_shared<PlrBootPromotionBundle>();
    if (!plrpromo::readString(o, "boot_promotion_id", Need::Optional, where(__LINE__), &bundle->id)) return nullptr;
    const QJsonValue time = o.value(QLatin1String("boot_promotion_display_time"));
    if (!time.isUndefined() && !time.isNull()) {
        if (!time.isDouble()) {
            plrpromo::logInvalidType(where(__LINE__), "boot_promotion_display_time", time, "Double");
            return nullptr;
        }
        bundle->displayTimeMs = roundedMs(time.toDouble());
    }
    const QJsonValue images = o.value(QLatin1String("boot_promotion_images"));
    // Absent or null images are accepted and give a bundle without images, which the download step
    // treats as a call to clear the promotions.
    if (!images.isUndefined() && !images.isNull() && !images.isArray()) {
        plrpromo::logInvalidType(where(__LINE__), "boot_promotion_images", images, "Array");
        return nullptr;
    }
    std::string modified;
    if (!plrpromo::readString(o, "last_modified_time", Need::Optional, where(__LINE__), &modified)) return nullptr;
    if (!modified.empty()) {
        const QDateTime at = QDateTime::fromString(QString::fromStdString(modified), Qt::TextDate);
        // A date that does not parse counts as age 0, so the bundle is accepted.
        const qint64 age = at.isValid() ? at.secsTo(plrBootPromotionsNow()) : 0;
        XLOGFI(kLogModule, "Last modified time diff {}", age);
        // At exactly 48 hours the bundle is still good; one second later it is refused.
        if (age > kMaxBundleAgeSeconds) return nullptr;
    }
    for (const QJsonValue& element : images.toArray()) {
        if (!element.isObject()) {
            XLOGW(kLogModule, "boot_promotion_images does not contain object");
            return nullptr;
        }
        std::unique_ptr<PlrBootPromotionImage> image;
        if (!readImage(element.toObject(), &image)) return nullptr;
        // An image without a usable action is left out and the others stay, whereas an element
        // that does not read fails the bundle.
        if (image) bundle->images.push_back(std::move(image));
    }
    return bundle;
}

int plrGetNextBootPromotion(std::string* imagePath, std::string* buttonText, std::string* buttonClickMessage,
                            int* displayTimeMs) {
    if (!g_plr) return -1;
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    // After a click no further image is given out, so currentAction stays the one that was
    // clicked. The outputs are not written when -1 is returned.
    if (!st || !st->bundle || st->bundle->images.empty() || st->buttonClicked) return -1;
    const auto& images = st->bundle->images;
    if (st->currentImage < 0 || st->currentImage >= int(images.size())) st->currentImage = 0;
    const PlrBootPromotionImage& image = *images[size_t(st->currentImage)];
    // A copy, so the action behind the button outlives a switch to another bundle.
    st->currentAction.reset(image.action->clone());
    *imagePath = (plrPromotionsDir() / image.imageUrl).string();
    *buttonText = image.buttonText;
    *buttonClickMessage = image.clickStatusText;
    *displayTimeMs = st->bundle->displayTimeMs;
    // Counted by the image's address, which holds only as long as this bundle does; switchTo and
    // clearFolder empty the counts when they replace or drop it.
    ++st->showCounts[&image];
    // Wraps round: three images go 0, 1, 2, 0, and a single one stays at 0.
    st->currentImage = (st->currentImage + 1) % int(images.size());
    return 0;
}

void plrBootPromotionMarkShown(const std::string& imagePath) {
    if (!g_plr) return;
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    if (!st) return;
    // The path was joined from the folder and imageUrl, so its last part is the key used in
    // displayDates.
    const std::string name = std::filesystem::path(imagePath).filename().string();
    // Overwrites the earlier date, unlike the stamp in switchTo, so each showing restarts the 15
    // days before cleanup.
    st->displayDates[name] = plrBootPromotionsNow().toString(Qt::TextDate).toStdString();
    plrSavePromotionBundleToFile(st->bundle);
}

void plrBootPromotionButtonClicked() {
    XPL_ASSERT_GUI_THREAD();
    std::unique_ptr<PlrAction> now;
    {
        XplLock lock(g_plr->bootPromotionMutex);
        PlrBootPromotionState* st = state();
        if (!st) return;
        // Set before the action is looked at, so the rotation stops even when there is nothing to
        // perform.
        st->buttonClicked = true;
        if (!st->currentAction) return;
        const int type = st->currentAction->type();
        // These three types are left in currentAction for plrBootPromotionsFree to perform; the
        // others are performed at the end of this function.
        st->performAfterBoot =
            type == PLR_ACTION_INSTALL_PLAY || type == PLR_ACTION_OPEN_GAME_CENTER || type == PLR_ACTION_OPEN_GUEST_URL;
        if (type != PLR_ACTION_NONE) {
            QJsonObject json;
            st->currentAction->toJson(json);
            // Sent at the click, so a deferred action is reported before it is performed.
            cldSendBootPromotionStats(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)),
                                      st->currentAction->attemptId);
        }
        if (st->performAfterBoot)
            g_plr->homeOnboardingAllowed = false;
        else
            now.reset(st->currentAction->clone());
    }
    // Performed on a copy and after the lock is released, so the action may itself call into code
    // that needs the mutex.
    if (now) now->perform();
}

void plrPromotionsSendBootPromoImpressionStats() {
    if (!g_plr) return;
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    if (!st) return;
    try {
        QJsonArray shown;
        // The image pointers are valid here because the bundle that owns them cannot be replaced
        // while the lock is held.
        for (const auto& [image, count] : st->showCounts) {
            QJsonObject o;
            // The count goes out as a string, like the other members: 3 becomes "3".
            o.insert(QStringLiteral("frequency"), QString::number(count));
            o.insert(QStringLiteral("button_text"), QString::fromStdString(image->buttonText));
            o.insert(QStringLiteral("id"), QString::fromStdString(image->id));
            o.insert(QStringLiteral("image_url"), QString::fromStdString(image->imageUrl));
            o.insert(QStringLiteral("order"), QString::fromStdString(image->order));
            o.insert(QStringLiteral("hash_tags"), QString::fromStdString(image->hashTags));
            // The action's keys land beside the image's own, not in an "extra_payload" as in the
            // saved file.
            image->action->toJson(o);
            shown.append(o);
        }
        // Sent even when nothing was shown, as an empty array. The counts are not cleared, so a
        // second call would report them again.
        cldSendClientBootPromotionStats(QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact)));
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "Error in sending boot impression stats, Ex: {}", e.what());
    }
}
