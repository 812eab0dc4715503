// The families every placement shares: the module state and its folder, the
// package patterns, creatives and their image files, the servers' lists and
// their generic click actions, the two rotations and the ad window's closing.
#include <QFile>
#include <QUrl>
#include <QUuid>

#include <boost/json.hpp>

#include <limits>
#include <new>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "plr/PlrAds.h"
#include "plr/PlrWindow.h"
#include "ui/UiLinks.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kDefaultUserAgent =
    "Mozilla/5.0 (Windows NT 6.2; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) QtWebEngine/6.7.2 "
    "Chrome/87.0.4280.144 Safari/537.36";

// A star counts only as the last character: "com.a.*" matches "com.a.x" by its prefix, while a
// star elsewhere is compared literally. An empty pattern matches only an empty package.
bool matchesPattern(const std::string& pattern, const std::string& package) {
    if (package == pattern) return true;
    return !pattern.empty() && pattern.back() == '*' && package.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
}

// A name from a server as one file-name component: separators and characters
// that file names may not hold become "_", and "." or ".." alone cannot climb.
std::string fileComponent(const std::string& name) {
    // For example "a/b:c" becomes "a_b_c". Bytes above 0x7F pass unchanged, so UTF-8 letters stay
    // whole.
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) {
        const bool bad = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                         c == '"' || c == '<' || c == '>' || c == '|';
        out.push_back(bad ? '_' : static_cast<char>(c));
    }
    // An empty name becomes "_" and ".." becomes "_..", so the result is a plain file name in
    // every case.
    if (out.empty() || out == "." || out == "..") out.insert(0, "_");
    return out;
}
}  // namespace

// The value is read in 64 bits and then narrowed by plrAdsInt32, so a number too large for the
// field throws instead of wrapping.
int32_t plrAdsInt32Of(const boost::json::value& entry, const char* key, int32_t fallback) {
    return plrAdsInt32(xjsonGetInt64(entry, key, fallback), key);
}

// 2147483647 passes and 2147483648 throws, where a bare cast would make it negative. The key goes
// into the message, and a throw inside a server's or creative's constructor means that object is
// not built.
int32_t plrAdsInt32(int64_t v, const char* key) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(std::string(key) + " out of range");
    return static_cast<int32_t>(v);
}

// ---- Module state ----
PlrAdsGlobal& plrAdsGlobal() {
    // The state is created on first use and never deleted, so threads still running while the
    // process exits can go on using it.
    static PlrAdsGlobal* global = new PlrAdsGlobal;
    return *global;
}

// Returns a copy made under the lock, so the caller may keep it while plrAdsInit stores another
// name.
std::string plrAdsInstanceName() {
    PlrAdsGlobal& g = plrAdsGlobal();
    XplLock lock(g.mutex);
    return g.instanceName;
}

// plrAdsImagePath reads this folder when a creative is built, and the creative keeps the resulting
// path. plrAdsInit must therefore have run before the first creative with an image is constructed.
std::filesystem::path plrAdsFolder() {
    PlrAdsGlobal& g = plrAdsGlobal();
    XplLock lock(g.mutex);
    return g.adsFolder;
}

void plrAdsInit(const std::string& instanceName) {
    namespace fs = std::filesystem;
    const fs::path folder = utlDataDir() / "Engine" / instanceName / "Flyers";
    {
        // The lock covers just the two fields. The disk work below runs without it, so readers of
        // the name or the folder do not wait for a removal.
        PlrAdsGlobal& g = plrAdsGlobal();
        XplLock lock(g.mutex);
        g.instanceName = instanceName;
        g.adsFolder = folder;
    }
    std::error_code ec;
    // Images of an earlier run are thrown away here, so creatives must not have files in the
    // folder yet. A folder that did not exist gives a count of 0 and is also logged, with error
    // code 0.
    const std::uintmax_t removed = fs::remove_all(folder, ec);
    if (ec || removed == 0 || removed == static_cast<std::uintmax_t>(-1))
        XLOGFW(kLogModule, "Ads folder {} not removed, Error code {}", utlPathToUtf8(folder), ec.value());
    // A folder that could not be removed is still usable, so that only logs. One that cannot be
    // created throws to the caller.
    if (!fs::exists(folder, ec)) fs::create_directories(folder);  // throws "create_directory"
}

// ---- Package patterns ----
bool plrAdsPackageMatches(const std::vector<std::string>& patterns, const std::string& package) {
    // The first pattern that matches decides, so order matters. With {"~com.a.*", "*"} the package
    // com.a.x is refused and com.b is allowed. With {"*", "~com.a.*"} both are allowed, because
    // "*" returns before the exclusion is reached.
    for (const std::string& p : patterns) {
        // This refuses whatever has not been admitted so far, so patterns after it have no effect.
        if (p == "~*") return false;
        if (p == "*") return true;
        if (!p.empty() && p[0] == '~') {
            if (matchesPattern(p.substr(1), package)) return false;
            // An exclusion that does not match admits nothing by itself; a later pattern has to do
            // that.
            continue;
        }
        if (matchesPattern(p, package)) return true;
    }
    // An empty list, or one made of exclusions alone, shows the ad on no package.
    return false;
}

IPlrAds::IPlrAds(const boost::json::value& patterns) {
    // A value that is not an array, or an element that is not a string, throws and the placement
    // is not built.
    for (const boost::json::value& p : patterns.as_array()) showOnPackages.emplace_back(p.as_string());
}

bool IPlrAds::canShowAd(const std::string& package) { return plrAdsPackageMatches(showOnPackages, package); }

// ---- Creatives ----
std::string plrAdsImagePath(const std::string& kindFolder, const std::string& name) {
    // The same folder kind and name give the same path. Two creatives for one ad thus share one
    // file, which is why appendCreatives clears the path of a duplicate.
    return utlPathToUtf8(plrAdsFolder() / kindFolder / (fileComponent(name) + ".png"));
}

// A creative owns its image file and deletes it when the last reference goes. Anyone who shows the
// image must hold the shared_ptr for as long as the file is needed.
IPlrCreative::~IPlrCreative() {
    if (imagePath.empty()) return;  // a creative without an image file of its own
    std::error_code ec;
    // remove also returns false for a file that was not there, for example after a failed
    // download. That case is logged with error code 0.
    if (!std::filesystem::remove(std::filesystem::path(imagePath), ec))
        XLOGFW(kLogModule, "Error in removing: {}, Err: {}", imagePath, ec.value());
}

// imagePath is part of the comparison, so appendCreatives must compare before it clears the path.
// A display ad's impression address is not compared: ads that differ only there count as the same,
// and the first one listed stays.
bool IPlrCreative::sameAd(const IPlrCreative& o) const {
    return name == o.name && imageUrl == o.imageUrl && imagePath == o.imagePath && clickAction == o.clickAction &&
           clickActionValue == o.clickActionValue && promotionId == o.promotionId;
}

void IPlrCreative::downloadCreativeImage() {
    if (imageUrl.empty()) return;
    // The completion does nothing once the creative is gone.
    std::weak_ptr<IPlrCreative> self = weak_from_this();
    // The path is copied so that the completion needs no strong reference to the creative in order
    // to write the file.
    const std::string path = imagePath;
    cldGetUrlAsync(imageUrl, [self, path](int error, const QByteArray& body) {
        namespace fs = std::filesystem;
        if (self.expired() || path.empty()) return;
        const fs::path file = fs::path(path);
        std::error_code ec;
        // A failed download also removes a file already at this path, so no stale picture is left
        // for the ad.
        if (error != 0) {
            fs::remove(file, ec);
            return;
        }
        // Only the last level is created, the folder of the creative's kind. Its parent is the ads
        // folder that plrAdsInit made.
        if (!fs::exists(file.parent_path(), ec)) fs::create_directory(file.parent_path(), ec);
        QFile out(QString::fromStdString(path));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            XLOGFE(kLogModule, "Cannot open ads image file {} for writing", path);
            fs::remove(file, ec);
            return;
        }
        // The flush belongs to the test because written bytes may still sit in the buffer, and an
        // error such as a full disk can show up only there.
        if (out.write(body) != body.size() || !out.flush()) {
            XLOGFE(kLogModule, "Write to ads image file {} failed", path);
            // Closed before the removal, since Windows does not normally delete a file that is
            // still open through QFile.
            out.close();
            fs::remove(file, ec);
        }
    });
}

// ---- Servers ----
IPlrAdServer::IPlrAdServer(const boost::json::value& entry)
    : adProvider(xjsonGetString(entry, "ad_provider")),
      userAgent(xjsonGetString(entry, "user_agent", kDefaultUserAgent)),
      weight(plrAdsInt32Of(entry, "weight", 1)),
      url(xjsonGetString(entry, "url", "")),
      crossButtonDelay(plrAdsInt32Of(entry, "cross_button_delay", -1)) {}

// The vector is copied under the lock but the creatives are shared. A caller can walk its copy
// while a fetch appends to the list.
std::vector<std::shared_ptr<IPlrCreative>> IPlrAdServer::getCreatives() {
    XplLock lock(creativesMutex_);
    return creatives_;
}

size_t IPlrAdServer::creativeCount() const {
    XplLock lock(creativesMutex_);
    return creatives_.size();
}

// The bound is tested under the same lock as the access, so an index taken from an earlier
// creativeCount call gives null if it no longer fits.
std::shared_ptr<IPlrCreative> IPlrAdServer::creativeAt(size_t index) const {
    XplLock lock(creativesMutex_);
    return index < creatives_.size() ? creatives_[index] : nullptr;
}

void IPlrAdServer::appendCreatives(std::vector<std::shared_ptr<IPlrCreative>> fresh) {
    // Collects what was really listed, so that the downloads can start after the lock is released.
    std::vector<std::shared_ptr<IPlrCreative>> added;
    {
        XplLock lock(creativesMutex_);
        for (std::shared_ptr<IPlrCreative>& c : fresh) {
            if (!c) continue;
            bool listed = false;
            for (const auto& have : creatives_) listed = listed || have->sameAd(*c);
            for (const auto& have : added) listed = listed || have->sameAd(*c);
            if (listed) {
                // Dropped before its download: the listed twin keeps the shared image file.
                c->imagePath.clear();
                // The cleared path makes the destructor return early. Otherwise the duplicate,
                // released along with the incoming vector, would delete the file its twin uses.
                continue;
            }
            creatives_.push_back(c);
            added.push_back(c);
        }
    }
    // Runs outside the lock, so readers of the list do not wait while the requests are started.
    for (const auto& c : added) c->downloadCreativeImage();
}

void IPlrAdServer::onClick(std::shared_ptr<IPlrCreative> creative) {
    if (creative) plrAdsPerformClickAction(*creative);
}

// The action string selects the branch, and an unknown action does nothing. For the store and
// launch actions the creative's name must be a package name, as CpiCreative sets it.
void plrAdsPerformClickAction(const IPlrCreative& creative) {
    const std::string& action = creative.clickAction;
    const std::string& package = creative.name;
    // True only when the app cache exists and finds the package; the activity is written in that
    // case alone. False sends the caller on to the store.
    auto installedActivity = [&package](std::string* activity) {
        AppcAppInfo app;
        AppcInstance* cache = appcGetInstance();
        if (!cache || cache->getUserApp(package, app) != 0) return false;
        *activity = app.activity;
        return true;
    };
    std::string activity;
    if (action == "InstallPlay") {
        if (installedActivity(&activity))
            gcallLaunchActivityRpc(package, activity, "");
        else
            plrLaunchAppStore("com.android.vending", package, "", "PlayStoreInterstitialCpi", false);
    } else if (action == "OpenGameCenter") {
        // One id is used for the tracking call, the install statistic and the store's extras, so
        // the three can be matched. It is made before the installed check because tracking is sent
        // for installed apps too.
        const std::string attemptId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        gcallAffiliateTrackingForPackageRpc(package, "GameCenterInterstitialCpi", attemptId);
        if (installedActivity(&activity)) {
            gcallLaunchActivityRpc(package, activity, "");
            // An installed app is only launched: neither the install statistic nor the store page
            // follows.
            return;
        }
        cldSendAppInstallStatsV2("apk_install_start", package, 0, "", "", "interstial_ad_popup", "", attemptId,
                                 "success", "0", "install", "");
        boost::json::object extras;
        extras["app_name"] = "";
        extras["is_auto_install"] = false;
        extras["attempt_id"] = attemptId;
        std::ostringstream text;
        xjsonWritePretty(extras, text);
        plrLaunchAppStore("com.tarvix.gamecenter", package, text.str(), "GameCenterInterstitialCpi", false);
    } else if (action == "UserBrowser") {
        // The address comes from a server: only a web link goes to the browser.
        const QUrl url(QString::fromStdString(creative.clickActionValue), QUrl::StrictMode);
        if (uiIsWebLink(url) && !url.host().isEmpty())
            uiOpenUrl(url);
        else
            XLOGFW(kLogModule, "{}: not a web link, not opened: {}", __func__, creative.clickActionValue);
    } else if (action == "OpenGuestUrl") {
        gcallLaunchUrlRpc(creative.clickActionValue);
    }
}

// ---- Rotations ----
namespace {
// The slot `target` of the weighted rotation: (server index, creative index), or false
// past the last slot. `total` gets the number of slots seen.
bool findSlot(const std::vector<std::shared_ptr<IPlrAdServer>>& servers, int64_t target, size_t* server,
              size_t* creative, int64_t* total) {
    // Each server owns weight times creative count slots in a row. With A (weight 2, 3 creatives)
    // and B (weight 1, 2 creatives), slots 0 to 5 run twice through A and slots 6 and 7 are B's.
    // Target 7 passes A's 6 slots, and 7 - 6 = 1 picks B's second creative.
    int64_t seen = 0;
    for (size_t i = 0; i < servers.size(); ++i) {
        const IPlrAdServer* s = servers[i].get();
        if (!s || s->weight <= 0) continue;
        // The count is read once, so the room and the remainder below agree even if a fetch
        // appends meanwhile. With no creatives the room is 0 and a target that is not negative
        // skips the server, so the division by n is not reached.
        const int64_t n = static_cast<int64_t>(s->creativeCount());
        const int64_t room = n * s->weight;
        if (target - seen < room) {
            *server = i;
            *creative = static_cast<size_t>((target - seen) % n);
            return true;
        }
        seen += room;
    }
    // The total is written only when the target lies past the last slot, which is the case where
    // findNext needs it to decide on the wrap.
    if (total) *total = seen;
    return false;
}

PlrAdChoice choiceAt(const std::vector<std::shared_ptr<IPlrAdServer>>& servers, size_t server, size_t creative) {
    PlrAdChoice c;
    c.creative = servers[server]->creativeAt(creative);
    // The server is filled in only together with a creative, so testing the creative is enough for
    // users of the choice.
    if (c.creative) c.server = servers[server];
    return c;
}

void logChoice(size_t server, size_t creative) {
    XLOGFI(kLogModule, "Next ad fetched: serverIndex: {}, creativeIndex: {}", server, creative);
}
}  // namespace

PlrAdChoice IncrementalBehavior::findNext(const std::vector<std::shared_ptr<IPlrAdServer>>& servers,
                                          std::function<bool(std::shared_ptr<IPlrAdServer>)>) {
    // Serializes the step of reading, searching and storing the counter, so two callers cannot
    // take the same next slot. current reads the atomic without this lock.
    std::lock_guard lock(mutex_);
    if (servers.empty()) return {};
    const int32_t next = counter_.load() + 1;
    size_t server = 0, creative = 0;
    int64_t total = 0;
    if (findSlot(servers, next, &server, &creative, &total)) {
        counter_ = next;
        logChoice(server, creative);
        return choiceAt(servers, server, creative);
    }
    // With no slots at all the counter keeps its value, and the rotation goes on from there once
    // creatives have arrived.
    if (total == 0) return {};
    // The wrap starts again at slot 0, the first creative of the first server with slots.
    counter_ = 0;
    findSlot(servers, 0, &server, &creative, nullptr);
    logChoice(server, creative);
    return choiceAt(servers, server, creative);
}

// Looks up the stored slot without advancing. A negative counter means nothing has been chosen
// yet.
PlrAdChoice IncrementalBehavior::current(const std::vector<std::shared_ptr<IPlrAdServer>>& servers) {
    const int32_t at = counter_.load();
    size_t server = 0, creative = 0;
    if (at < 0 || !findSlot(servers, at, &server, &creative, nullptr)) return {};
    return choiceAt(servers, server, creative);
}

PlrAdChoice ConditionalBehavior::findNext(const std::vector<std::shared_ptr<IPlrAdServer>>& servers,
                                          std::function<bool(std::shared_ptr<IPlrAdServer>)> condition) {
    if (!condition) return {};
    for (size_t i = 0; i < servers.size(); ++i) {
        // The first server that passes wins, so the order in the configuration is the priority.
        if (!servers[i] || !condition(servers[i])) continue;
        // Stored only on a hit. When no server passes, the index keeps its earlier value and
        // current still returns the previous choice.
        currentIndex_ = static_cast<int32_t>(i);
        logChoice(i, 0);
        PlrAdChoice c;
        c.server = servers[i];
        // This may be null while the server is set, so callers must test the creative before using
        // the choice.
        c.creative = servers[i]->creativeAt(0);
        return c;
    }
    return {};
}

PlrAdChoice ConditionalBehavior::current(const std::vector<std::shared_ptr<IPlrAdServer>>& servers) {
    const int32_t at = currentIndex_.load();
    // The index was stored for the list given to findNext, so it is checked against the list
    // passed in now.
    if (at < 0 || static_cast<size_t>(at) >= servers.size() || !servers[at]) return {};
    PlrAdChoice c;
    c.server = servers[at];
    c.creative = servers[at]->creativeAt(0);
    return c;
}

// ---- Ad windows ----
void IAdUi::close() {
    XPL_ASSERT_GUI_THREAD();
    // Forgotten first: the window's own hide handler then knows this close for the player's.
    QWindow* w = window.data();
    window = nullptr;
    windowHandle = 0;
    // A second call finds the pointer already cleared and does nothing more.
    if (w) {
        w->close();
        // Deletion waits for the event loop, because close may have been called from one of the
        // window's own handlers.
        w->deleteLater();
    }
}
