// The effect module: follows the app in front, evaluates its events over the
// detected tags and tells the guest which effect to play.
#include <QMetaObject>
#include <QStandardPaths>

#include <chrono>
#include <random>
#include <system_error>

#include "conf/Conf.h"
#include "effect/EffectPrivate.h"
#include "gfilter/Gfilter.h"
#include "jup/Jup.h"
#include "tmap/Tmap.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/XfileName.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;

// Never freed, so it stays usable for threads that still run while statics are destroyed.
EffectGlobal& g_effect = *new EffectGlobal;

namespace {

constexpr int kLog = XLOG_MODULE_EFFECT;
constexpr const char* kFeatureKey = "tvx.feature.kelvane";
constexpr const char* kNormal = "$Normal$";

// Sends when the feature is on for the package in front. Lock held.
void send(int code, const std::string& name, const std::string& data) {
    if (effectIsEnabled(g_effect.package)) effectSendControl(code, name, data);
}

// When no version can be read, the configuration keeps the value it had.
void initLauncherVersion() {
    const std::string version = utlGetQelmoraRegString("version", "");
    if (version.empty()) {
        XLOGFE(kLog, "{}: can not find qlo version ", "initLauncherVersion");
        return;
    }
    confSetString("tvx.launcher_version", version);
    confCommit();
    XLOGFI(kLog, "[{}]: {} ", "initLauncherVersion", version);
}

bool conditionHolds(const EffectEvent& event, const EffectConditionCalls& calls, const EffectTags& tags) {
    // An event without a parsed condition never matches, nor does any event before the input-map
    // module has installed its evaluator.
    if (!event.enableCondition || event.enableCondition->tree == nullptr || calls.evaluate == nullptr) return false;
    return calls.evaluate(event.enableCondition->tree, tags);
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    // The error_code form makes a missing or unreadable path count as no folder instead of
    // throwing.
    return fs::is_directory(path, ec) && !ec;
}

}  // namespace

// Callers such as send() already hold the mutex when they get here, so it must allow the same
// thread to lock it again.
bool effectIsEnabled(const std::string& package) {
    std::lock_guard lock(g_effect.mutex);
    if (!confGetBool(kFeatureKey)) return false;
    return !(g_effect.klid == "0" && g_effect.sharePackage == package);
}

// Avoids "$Normal$" where a neighbour offers something else: with {"$Normal$", "A", "B"} and index
// 0 the choice moves on to "A"; with {"A", "$Normal$", "B"} and index 1 it moves back to "A". A
// "$Normal$" that stands alone or between two others like it is still returned.
int effectPickActive(const std::vector<std::string>& ids, int64_t seconds, std::string* chosen) {
    chosen->clear();
    if (ids.empty()) return 2;
    // A generator of its own, seeded by the second: the same list gives the same
    // choice within a second, and the process-wide rand() is left alone.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(seconds));
    const size_t n = ids.size();
    const size_t i = generator() % n;
    *chosen = ids[i];
    if (n >= 2) {
        if (*chosen == kNormal && i > 0) *chosen = ids[i - 1];
        if (*chosen == kNormal && i < n - 1) *chosen = ids[i + 1];
    }
    return 0;
}

fs::path effectMediaFolder() {
    std::string folder = confGetString("tvx.media_folder");
    if (folder.empty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString() + "/Tarvix";
    return fs::u8path(folder);
}

int effectInit(QObject* root) {
    {
        std::lock_guard lock(g_effect.mutex);
        g_effect.root = root;
        // utl's text of the folder ends in "/".
        fs::path shared = fs::u8path(utlGetSharedFolderDir()).lexically_normal();
        // "a/b/" has an empty file name even when normalized, and its parent path is "a/b". An
        // empty path stays empty, which effectCheckUpdate() tests for.
        if (!shared.has_filename()) shared = shared.parent_path();
        g_effect.sharedFolder = shared;
        g_effect.effectsFolder = shared / "Effects";
    }
    initLauncherVersion();
    return 0;
}

int effectOnActivityDisplayed(const std::string& package, bool force) {
    XLOGFI(kLog, "[{}] package:{}, force={}", "effectOnActivityDisplayed", package, force ? 1 : 0);
    std::lock_guard lock(g_effect.mutex);
    if (package == g_effect.package && !force) return 0;
    // Recorded before the feature check, because send() decides by this field whether a code goes
    // out.
    g_effect.package = package;
    // This points into the loaded events, so it is dropped before they are reloaded.
    g_effect.playing = nullptr;
    if (!effectIsEnabled(package)) return -1;
    send(2, "", "");
    effectResLoadCfg(package);
    if (!package.empty()) send(5, package, "");
    return 0;
}

// Walks the events until one starts an effect or a matching screenshot event ends the pass. Events
// after that point are not evaluated for this result.
void effectUpdateDetectedInfo(const EffectTags& tags) {
    std::lock_guard lock(g_effect.mutex);
    const EffectConditionCalls calls = effectConditionCalls();
    bool matched = false;
    for (auto& [name, entry] : g_effect.events) {
        EffectEvent& event = *entry;
        const bool holds = conditionHolds(event, calls, tags);
        if (event.takeScreenshot != 0) {
            // Results of no, yes, yes, no, yes take a screenshot at the second and the fifth.
            const bool rising = holds && !event.screenshotMatched;
            event.screenshotMatched = holds;
            if (!holds) continue;
            // One screenshot per match: while the event keeps matching, later
            // detection results (several a second) take no more.
            if (rising) effectSendScreenshot(effectMediaFolder());
            return;
        }
        if (!holds) continue;
        // Set even if the event already plays or its effect turns out to be missing, so that the
        // stop at the end is skipped while some event still holds.
        matched = true;
        if (&event == g_effect.playing) {
            XLOGFD(kLog, "Ignore same Event: [{}]", event.name);
            continue;
        }
        std::string id;
        const int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        effectPickActive(event.active, now, &id);
        XLOGFI(kLog, "Detected Effect Event: [{}], try to play Effect: [{}]", event.name, id);
        // Also catches the empty id that an event without active effects yields. What plays now
        // goes on, and the next event gets its chance.
        if (event.effects.count(id) == 0) {
            XLOGFW(kLog, "Effect [{}] not found!", id);
            continue;
        }
        g_effect.playing = &event;
        XLOGFI(kLog, "effectControl  Event: [{}],[{}]", id, event.name);
        send(1, id, event.name);
        return;
    }
    // Code 2 goes out once, when the last match ends, and not again for each later result without
    // a match.
    if (matched || g_effect.playing == nullptr) return;
    XLOGFD(kLog, "Undetected Effect Event: [{}]", g_effect.playing->name);
    g_effect.playing = nullptr;
    send(2, "", "");
}

void effectOnEffectControl(int code, const std::string& name, const std::string& data) {
    XLOGFI(kLog, "[{}] code:{}, name:{}, data:{}", "effectOnEffectControl", code, name, data);
    if (code == 100) {
        std::lock_guard lock(g_effect.mutex);
        send(11, "", "");
        return;
    }
    if (code != 102) return;
    std::string package;
    fs::path effectsFolder;
    {
        // Copied under the lock, which is then released, so the calls into other modules below run
        // without it.
        std::lock_guard lock(g_effect.mutex);
        package = g_effect.package;
        effectsFolder = g_effect.effectsFolder;
    }
    if (package.empty()) return;
    // The key map re-reads the effect images of events.cfg.
    if (auto upgrade = effectUpgradeCall()) upgrade(package);
    // Forced, because the package is already the one in front and would otherwise return early
    // without a reload.
    effectOnActivityDisplayed(package, true);
    gfilterOnActivityDisplayed(package);
    tmapOnActivityDisplayed(package, true);
    // The package becomes part of a path below, so a name that fails this test stops here.
    if (!xfileIsPlainName(package)) return;
    const bool hasFolder =
        isFolder(effectsFolder / fs::u8path(package)) || isFolder(effectsFolder / "UserFiles" / fs::u8path(package));
    // The folder is tested first because effectIsAppFirstLaunch() consumes its marker.
    if (!hasFolder || effectIsAppFirstLaunch(package)) return;
    QPointer<QObject> root;
    {
        std::lock_guard lock(g_effect.mutex);
        root = g_effect.root;
    }
    // Queued, so the method runs on the window's own thread; the QPointer is null if the window is
    // already gone.
    if (root && !name.empty()) QMetaObject::invokeMethod(root, "fShowEffectUpgradeFinished", Qt::QueuedConnection);
}

void effectOnWindowActivate(bool active) {
    if (!active) return;
    XLOGFI(kLog, "[{}] active:{}", "effectOnWindowActivate", 1);
    std::lock_guard lock(g_effect.mutex);
    send(10, "", "");
}

void effectGetShareData(const std::string& klid, const std::string& package) {
    XLOGFI(kLog, "[{}] klid:{}, pkg:{}", "effectGetShareData", klid, package);
    std::lock_guard lock(g_effect.mutex);
    // Stored before the send, whose check reads both fields: a klid of "0" for the package in
    // front switches the feature off at once, and code 13 is not sent.
    g_effect.klid = klid;
    g_effect.sharePackage = package;
    send(13, klid, package);
}

void effectCheckUpdate(const std::string& uid, const std::string& token) {
    XLOGFI(kLog, "[{}] uid:{}, token:{}", "effectCheckUpdate", uid, "xxxxx");
    // The launcher's account changed: the user's own files (filters, sprite maps) follow it.
    jupUserSet(uid, token);
    fs::path file;
    {
        // Only the path is taken under the lock, so the file write does not hold up detection
        // results. Before effectInit() the folder is empty and no file is written.
        std::lock_guard lock(g_effect.mutex);
        file = g_effect.sharedFolder.empty() ? fs::path() : g_effect.sharedFolder / "kl_user.cfg";
    }
    // The guest can read every file of the shared folder: the account file names
    // the user only, and the token travels in the guest call alone.
    if (!file.empty()) {
        try {
            xjsonWriteToFile(boost::json::object{{"uid", uid}}, file);
        } catch (const std::exception& e) {
            // A failed write is only logged; the guest call below still carries the account.
            XLOGFE(kLog, "[{}] cannot write {}: {}", "effectCheckUpdate", file.string(), e.what());
        }
    }
    std::lock_guard lock(g_effect.mutex);
    send(10, uid, token);
}
