/*
 * Keeps the key map of the app in front and moves it between disk, memory and the input runtime. A
 * foreground switch loads the map, hands its selected scheme to the input map and image detection,
 * then may ask the cloud for a newer one; edits and scheme choices take the shorter path of
 * saving, replacing the active map and applying again. The shared state sits in g_kmm under one
 * recursive lock, so these entry points can call each other while holding it. Whatever replaces
 * the active map must keep the old one alive until the apply is done, because the runtime's
 * registrations point into it.
 */
#include "kmm/Kmm.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <sstream>
#include <system_error>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "effect/Effect.h"
#include "imap/Imap.h"
#include "utl/UtlDirs.h"
#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"
#include "xpl/Xtimer.h"

namespace json = boost::json;

// A bare pointer has no static destructor, so a timer callback or another thread that runs during
// exit still finds the object.
KmmGlobal* const g_kmm = new KmmGlobal;

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;
constexpr int kImageGroup = 0;
constexpr int64_t kRecentDisplayUs = 10'000'000;
// Reported as the known time when a scheme is selected but its file carries no cloud time. It
// differs from the 0 that a package without a key map reports.
constexpr int64_t kNoCloudTime = 1262284200;  // 2009-12-31 18:30:00 UTC

using Lock = XplLock<XplRecursiveMutex>;

KmmCfg readCfg(const std::string& package, const std::filesystem::path& path) {
    return KmmCfg(package, xjsonReadFromFile(path));
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes y = 1969: era
    // 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Division rounds down for negative years too: January of year 0 becomes y = -1, which gives
    // era -1 and yoe 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Five months from March on have 153 days. March 1 gives 2 / 5 = 0 and April 1 gives 155 / 5 =
    // 31.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Up to `maxDigits` decimal digits (at least one) at `pos`.
bool takeNumber(const std::string& s, size_t& pos, int maxDigits, int64_t* out) {
    // The digit limit also bounds the value; the callers ask for four digits at most, so the sum
    // cannot overflow. Fewer digits are accepted, so "7" reads like "07".
    size_t start = pos;
    int64_t v = 0;
    while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && s[pos] >= '0' && s[pos] <= '9')
        v = v * 10 + (s[pos++] - '0');
    *out = v;
    return pos > start;
}

// Moves `pos` only on a match, which lets the calls be chained with && from left to right.
bool takeChar(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// A package on this list is not asked for again at later foreground switches.
bool isFetched(const std::string& package) XPL_REQUIRES(g_kmm->lock) {
    return std::find(g_kmm->fetchedPackages.begin(), g_kmm->fetchedPackages.end(), package) !=
           g_kmm->fetchedPackages.end();
}

// The version kmmInit set, or the current one before it ran.
QString parserVersionToStamp() {
    // Savers may or may not hold the lock already; being recursive, it can be taken here in both
    // cases.
    Lock lock(g_kmm->lock);
    return g_kmm->currentParserVersion.isEmpty() ? QString(kKmmParserVersion) : g_kmm->currentParserVersion;
}

// The effect resources' images of the package; none unless all of them read.
std::vector<KmmSchemeImage> loadEffectImages(const std::string& package) {
    std::vector<KmmSchemeImage> out;
    json::value doc = effectResLoadImages(package);
    if (!doc.is_object()) return out;
    const json::value* images = doc.get_object().if_contains("Images");
    if (images == nullptr) return out;
    // One bad element discards the whole list, including the images read before it, so the scheme
    // runs with its own images alone.
    try {
        for (const json::value& e : images->as_array()) out.emplace_back(e);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: ignoring the effect images of {}: {}", "kmmApplyActiveScheme", package, e.what());
        out.clear();
    }
    return out;
}

}  // namespace

bool kmmIsSafePackageName(const std::string& package) {
    // 255 bytes of file name, less ".cfg".
    constexpr size_t kMaxLength = 251;
    // The emptiness test comes first because front() and back() need at least one character.
    if (package.empty() || package.size() > kMaxLength || package.front() == '.' || package.back() == '.') return false;
    char previous = 0;
    for (char c : package) {
        bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // A dot is accepted only after a word character: "com.app" passes, "com..app" fails at its
        // second dot. Separators such as "/" are refused, so a name cannot lead out of the key-map
        // folder.
        if (!word && (c != '.' || previous == '.')) return false;
        previous = c;
    }
    return true;
}

std::filesystem::path kmmCfgDir() { return utlDataDir() / "Engine" / "UserData" / "DiderOvozar"; }

// The name is used as given; the loader and the saver check it with kmmIsSafePackageName before
// they come here.
std::filesystem::path kmmEngineCfgPath(const std::string& package) { return kmmCfgDir() / (package + ".cfg"); }

std::filesystem::path kmmUserCfgPath(const std::string& package) {
    return kmmCfgDir() / "UserFiles" / (package + ".cfg");
}

// 0 is also the result for 1970-01-01 00:00:00 itself; a caller that must tell the two apart uses
// the form returning bool.
int64_t kmmParseCloudTime(const QString& text) {
    int64_t seconds = 0;
    return kmmParseCloudTime(text, &seconds) ? seconds : 0;
}

bool kmmParseCloudTime(const QString& qtext, int64_t* seconds) {
    std::string s = qtext.toStdString();
    size_t pos = 0;
    int64_t y, mo, d, h, mi, sec;
    bool ok = takeNumber(s, pos, 4, &y) && takeChar(s, pos, '-') && takeNumber(s, pos, 2, &mo) &&
              takeChar(s, pos, '-') && takeNumber(s, pos, 2, &d) && takeChar(s, pos, ' ') &&
              takeNumber(s, pos, 2, &h) && takeChar(s, pos, ':') && takeNumber(s, pos, 2, &mi) &&
              takeChar(s, pos, ':') && takeNumber(s, pos, 2, &sec);
    // `ok` is tested first because the chain stops at the first mismatch and leaves the later
    // fields unset. On failure *seconds is not written. "1970-01-02 00:01:05" passes and gives
    // 86400 + 60 + 5 = 86465.
    if (!ok || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 61) return false;
    *seconds = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + sec;
    return true;
}

int kmmInit(QWindow* mainWindow, void (*relayout)()) {
    {
        // The block ends the lock before the calls below, which therefore run without it.
        Lock lock(g_kmm->lock);
        g_kmm->mainWindow = mainWindow;
        g_kmm->currentParserVersion = kKmmParserVersion;
        g_kmm->keyMappingEnabled = confGetInstanceBool("game_controls_enabled");
    }
    kmmInstallOverlayCalls();
    effectSetUpgradeCall(kmmOnUpgradeEffect);
    // The editor hands controls to QML in QVariants, by type name.
    kmmRegisterControlTypes();
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        XLOGFW(kLogModule, "{}: no application: the overlay and the editor are not made", __func__);
        return 0;
    }
    std::function<void()> callback;
    if (relayout != nullptr) callback = relayout;
    // Queued even when the caller is on the GUI thread, so the lambda runs from the event loop,
    // after this function may have returned; that is why it captures by value. The overlay is made
    // before the editor.
    QMetaObject::invokeMethod(
        app,
        [mainWindow, callback] {
            kmmOverlayInit(mainWindow, callback);
            kmmEditorInit(mainWindow);
        },
        Qt::QueuedConnection);
    return 0;
}

KmmCfg kmmCfgLoadForPackage(const std::string& package) {
    KmmCfg cfg;
    if (!kmmIsSafePackageName(package)) {
        XLOGFE(kLogModule, "{}: refusing the package name \"{}\"", __func__, package);
        cfg.package = package;
        return cfg;
    }
    std::filesystem::path user = kmmUserCfgPath(package);
    std::filesystem::path engine = kmmEngineCfgPath(package);
    // Most apps have no key map: a missing copy is no error, only one that is there and unreadable.
    auto load = [&](const std::filesystem::path& path) {
        // With an error code exists() does not throw: a path that cannot be examined counts as
        // missing.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return false;
        try {
            cfg = readCfg(package, path);
            return true;
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "{}: failed to parse cfg file: filename {}, exc {}", "kmmCfgLoadForPackage",
                   path.string(), e.what());
            cfg = KmmCfg();
            return false;
        }
    };
    // The engine copy is opened only when the user copy is missing or failed to parse, so a
    // damaged user copy falls back to the engine's.
    if (!load(user) && !load(engine)) XLOGFI(kLogModule, "{}: no key map for {}", __func__, package);
    // Set last, because a missing or unreadable file leaves an empty configuration without a name,
    // and setActiveCfg compares this name with the active package.
    cfg.package = package;
    return cfg;
}

int kmmCfgSaveToFile(KmmCfg& cfg, const std::filesystem::path& path, bool stamp) {
    try {
        // Changes the caller's object, and the new version stays in it even when the write below
        // fails.
        if (stamp) cfg.metaData.parserVersion = parserVersionToStamp();
        std::string data = kmmCfgToText(cfg);
        // The folder is never made here: a missing one fails the save.
        std::filesystem::path folder = path.parent_path();
        std::error_code ec;
        // A bare file name has an empty parent and skips this test.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), "no folder");
        int rc = xfileReplace(path.string(), data.data(), data.size());
        // Thrown so that a failed write ends in the same log line and -1 as the other failures.
        if (rc != 0) throw std::runtime_error(xerrToString(rc));
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: failed to write cfg to file: filename {}, exc {}", "kmmCfgSaveToFile", path.string(),
               e.what());
        return -1;
    }
    return 0;
}

int kmmCfgSaveForPackage(KmmCfg& cfg, const std::string& package) {
    if (!kmmIsSafePackageName(package)) {
        XLOGFE(kLogModule, "{}: refusing the package name \"{}\"", __func__, package);
        return -1;
    }
    // The user's schemes never go to the engine copy: the next download
    // replaces it. A missing UserFiles folder is made inside the key-map folder.
    const std::filesystem::path user = kmmUserCfgPath(package);
    std::error_code ec;
    if (!std::filesystem::is_directory(user.parent_path(), ec) && std::filesystem::is_directory(kmmCfgDir(), ec)) {
        // A failure is only logged here: if the folder is still missing, the save below notices it
        // and returns -1.
        int rc = xfileMkdir(user.parent_path().string(), 0755);
        if (rc != 0)
            XLOGFE(kLogModule, "{}: cannot make {}: {}", __func__, user.parent_path().string(), xerrToString(rc));
    }
    return kmmCfgSaveToFile(cfg, user, true);
}

void kmmApplyActiveScheme() {
    g_kmm->lock.assertHeld();
    bool hasScheme = g_kmm->activeCfg.hasSelectedScheme();
    if (!hasScheme) {
        // With no scheme selected the runtime gets empty lists, so the previous app's controls do
        // not stay in force.
        imapSetSkillData({});
        imapSetControls({}, "");
    } else {
        std::vector<ImapControl*> models;
        for (KmmControl* c : g_kmm->activeCfg.selectedScheme().gameControls) models.push_back(c->imapControl());
        if (!g_kmm->activeCfg.skillData.empty()) imapSetSkillData(g_kmm->activeCfg.skillData);
        imapSetControls(models, g_kmm->activeCfg.package);
    }
    // Captures nothing, so image detection can keep the callback after this function returns.
    ImgdFoundCallback found = [](const std::unordered_set<std::string>& ids, const std::string& package) {
        imapSetTags(ids, package);
    };
    if (!imapIsImageDetectionEnabled()) {
        // Withdraw what an earlier apply registered: it may point into a
        // configuration that is about to go.
        imgdUpdateTrackedImageInfo({}, g_kmm->activeCfg.package, found, kImageGroup);
        return;
    }
    std::vector<ImgdTrackedImageInfo*> images;
    if (hasScheme)
        for (KmmSchemeImage& i : g_kmm->activeCfg.selectedScheme().images) images.push_back(&i);
    // The old effect images stay alive until the new group replaces the one
    // that points at them.
    std::vector<KmmSchemeImage> effectImages = loadEffectImages(g_kmm->activeCfg.package);
    // Pointers are taken only now that the vector is complete; growing it later would move the
    // images and leave them dangling.
    for (KmmSchemeImage& i : effectImages) images.push_back(&i);
    for (ImgdTrackedImageInfo* i : images) {
        // Set before the image is registered and tracked, so both calls get it with the flag in
        // place.
        if (imapIsPositionExprTag(i->imageId)) i->locate = true;
        imapRegisterImageId(*i);
    }
    imgdUpdateTrackedImageInfo(images, g_kmm->activeCfg.package, found, kImageGroup);
    // The local vector now holds the old images and frees them on return, after the tracker has
    // received the new group.
    std::swap(g_kmm->effectImages, effectImages);  // buffers move, pointers stay valid
}

int kmmOnActivityDisplayed(const std::string& package) {
    Lock lock(g_kmm->lock);
    // The package is compared, not the map, so a changed file of the active package is not picked
    // up by a repeated report.
    if (package == g_kmm->activePackage) return 0;
    g_kmm->activePackage = package;
    g_kmm->recentDisplay = true;
    xtimerAdd(kRecentDisplayUs, [] { g_kmm->recentDisplay = false; });

    KmmCfg previous = std::move(g_kmm->activeCfg);  // alive until the apply has replaced its registrations
    g_kmm->activeCfg = kmmCfgLoadForPackage(package);
    kmmApplyActiveScheme();
    // Frees the old map here, after the apply, instead of keeping it through the rest of the
    // function.
    previous = KmmCfg();

    auto state = g_kmm->gameControlsState.find(package);
    // A package seen for the first time starts at 1 with a gamepad attached and at 0 without; a
    // stored 3 becomes 1 at this switch.
    if (state == g_kmm->gameControlsState.end())
        state = g_kmm->gameControlsState.emplace(package, g_kmm->gamepadConnected ? 1 : 0).first;
    else if (state->second == 3)
        state->second = 1;
    // Comes last so that it overrides both cases above: a new package with a pad attached gets 1,
    // then drops to 0 when its scheme has no gamepad controls.
    if (g_kmm->activeCfg.hasSelectedScheme() && !g_kmm->activeCfg.selectedScheme().hasGamepadControls)
        state->second = 0;

    AppcInstance* appc = appcGetInstance();
    AppcAppInfo info;
    // The map from disk is already in force, so leaving here skips just the cloud request.
    if (appc == nullptr || appc->getUserApp(package, info) != 0 || isFetched(package)) return 0;

    int64_t knownTime;
    const QString& cloudTime = g_kmm->activeCfg.metaData.cloudUpdateTimeUtc;
    // Without a selected scheme an empty time parses to 0. With one, a stored time is parsed (0 if
    // malformed) and an empty one becomes kNoCloudTime.
    if (!g_kmm->activeCfg.hasSelectedScheme() || !cloudTime.isEmpty()) {
        knownTime = kmmParseCloudTime(cloudTime);
        XLOGFI(kLogModule, "Parsed epoch time for cfg {} {} not parsed string {}", knownTime, package,
               cloudTime.toStdString());
    } else {
        knownTime = kNoCloudTime;
        XLOGFI(kLogModule, "CloudUpdateTimeUTC not found, epoch time for cfg {} {} ", knownTime, package);
    }
    kmmFetchCfgForPackage(package, false, knownTime);
    return 0;
}

namespace {

// `cfg` is a plain reference for both public forms, and `takeOver` says whether it may be emptied.
int setActiveCfg(KmmCfg& cfg, bool save, bool takeOver) {
    // Saved under the lock: a save racing a cloud merge would otherwise leave
    // the user copy holding one and the active key map the other.
    Lock lock(g_kmm->lock);
    // A failed save is logged by the save; the activation still counts: -1 means "not applied" alone.
    if (save) kmmCfgSaveForPackage(cfg, cfg.package);
    // Tested after the save and before any move: a map of another package is still written when
    // `save` is set, but its contents stay with the caller.
    if (cfg.package != g_kmm->activePackage) {
        XLOGFW(kLogModule, "{}: the configuration of {} is not the active package's ({}); not applied",
               "kmmSetActiveCfg", cfg.package, g_kmm->activePackage);
        return -1;
    }
    // Made before activeCfg moves: cfg may be activeCfg itself.
    KmmCfg next = takeOver ? std::move(cfg) : KmmCfg(cfg);
    // Lives to the end of the function, past the apply, and is destroyed before the lock is
    // released.
    KmmCfg previous = std::move(g_kmm->activeCfg);
    g_kmm->activeCfg = std::move(next);
    kmmApplyActiveScheme();
    return 0;
}

}  // namespace

int kmmSetActiveCfg(KmmCfg& cfg, bool save) { return setActiveCfg(cfg, save, false); }

// A named rvalue reference is an lvalue, so the helper needs the flag to know that it may move
// from it.
int kmmSetActiveCfg(KmmCfg&& cfg, bool save) { return setActiveCfg(cfg, save, true); }

KmmCfg kmmCopyActiveCfg() {
    Lock lock(g_kmm->lock);
    return g_kmm->activeCfg;
}

// Reads the files, not the active map, so it also answers for packages that are not in front.
std::string kmmGetSelectedSchemeName(const std::string& package) {
    KmmCfg cfg = kmmCfgLoadForPackage(package);
    return cfg.hasSelectedScheme() ? cfg.selectedScheme().name.toStdString() : std::string();
}

int kmmSetActiveScheme(const std::string& name) {
    Lock lock(g_kmm->lock);
    if (!g_kmm->activeCfg.selectScheme(QString::fromStdString(name))) {
        XLOGFE(kLogModule, "{}: {} has no scheme named \"{}\"; nothing changed", __func__, g_kmm->activePackage, name);
        return -1;
    }
    // Passes the active map itself, which the helper copies before replacing it.
    return kmmSetActiveCfg(g_kmm->activeCfg, true);
}

void kmmSwitchBuiltInScheme(const std::string& name) {
    Lock lock(g_kmm->lock);
    KmmCfg& cfg = g_kmm->activeCfg;
    if (!cfg.hasSelectedScheme() || !cfg.selectedScheme().builtIn) return;
    QString wanted = QString::fromStdString(name);
    for (size_t i = 0; i < cfg.schemes.size(); ++i) {
        if (cfg.schemes[i].name != wanted) continue;
        // Cleared before the new flag is set, so choosing the scheme that is already selected
        // leaves it selected.
        cfg.selectedScheme().selected = false;
        cfg.schemes[i].selected = true;
        cfg.selectedIndex = static_cast<int>(i);
        kmmSetActiveCfg(cfg, true);
        // Must leave the loop: the call above has replaced the active map that `cfg` refers to. It
        // also makes the first of several equal names win.
        return;
    }
}

int kmmOnUpgradeEffect(const std::string& package) {
    XLOGFI(kLogModule, "[{}] package={}", "kmmOnUpgradeEffect", package);
    Lock lock(g_kmm->lock);
    // Another package goes through a full switch. For the active one that call would return at
    // once, so the scheme is applied directly below.
    if (package != g_kmm->activePackage) return kmmOnActivityDisplayed(package);
    kmmApplyActiveScheme();
    return 0;
}
