// The actions of a game-rule window's buttons: configuration changes followed
// by one player restart, guest calls, web pages, the companion launcher, the
// graphics check, the computer's restart and a downloaded, verified installer.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <atomic>
#include <mutex>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "grm/GrmHost.h"
#include "grm/GrmInt.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"
#include "xpl/Xproc.h"

namespace {

// Carries out the actions of a pressed button in list order on the GUI thread. Each action reads
// its values from its own dictionary; those that change the configuration write, commit and then
// only mark in the shared Walk that a restart is wanted. After the loop one restart covers all the
// changes, and a wanted app launch happens only when no restart is due. Downloads finish through a
// callback that may outlast the walk, so that path works on copies of its strings.
constexpr int kLogModule = XLOG_MODULE_GRM;

// Every line of a button's walk names the entry point, whichever helper writes it.
#define GRM_ACTION_LOG(level, ...)                                                                 \
    do {                                                                                           \
        const XlogLogger* xlogL_ = xlogGetLogger();                                                \
        if (xlogL_->isEnabled(kLogModule, (level)))                                                \
            xlogL_->log((level), kLogModule, __FILE__, "grmPerformAction", __LINE__, __VA_ARGS__); \
    } while (0)
#define GRM_ACTION_E(...) GRM_ACTION_LOG(XLOG_LEVEL_E, __VA_ARGS__)
#define GRM_ACTION_I(...) GRM_ACTION_LOG(XLOG_LEVEL_I, __VA_ARGS__)

// How long the GUI thread may wait for the graphics check, in milliseconds; grmSetGlCheckWait
// changes it.
std::atomic<int> g_glCheckWaitMs{kGrmGlCheckWaitMs};

// Guards only the reading and replacing of g_verifier, not the call to it.
std::mutex g_verifierMutex;
std::function<bool(const std::filesystem::path&)> g_verifier;

// What the actions of one button press share. The two strings are references to the caller's
// arguments, so a Walk must not be kept beyond the call. The flags are only ever raised during the
// walk and are read once after it.
struct Walk {
    const std::string& package;
    const std::string& ruleId;
    bool restart = false;
    bool launch = false;
};

// The action's entry, or null when it has none.
const std::string* entry(const GrmAction& action, const char* name) {
    auto it = action.actionDictionary.find(name);
    return it == action.actionDictionary.end() ? nullptr : &it->second;
}

std::string entryText(const GrmAction& action, const char* name) {
    // Merges a missing entry with an empty one; callers that must tell them apart use entry()
    // itself.
    const std::string* value = entry(action, name);
    return value ? *value : std::string();
}

// Without the separator find() gives npos and the whole text comes back: "1280x720,a" cut at ','
// gives "1280x720", and "1280x720" stays as it is.
std::string beforeFirst(const std::string& text, char separator) { return text.substr(0, text.find(separator)); }

std::string instanceName() {
    // The name stored for this process wins; the configuration's current instance serves only
    // while that name is empty.
    const std::string& own = grmGlobal().instanceName;
    return own.empty() ? confGetCurrentInstance() : own;
}

// For an instance called "Main", "dpi" becomes "tvx.instance.Main.dpi".
std::string instanceKey(const std::string& name) { return "tvx.instance." + instanceName() + "." + name; }

void commit() {
    // A failed commit is only logged: the caller goes on and still asks for its restart.
    if (int rc = confCommit(); rc != 0) GRM_ACTION_E("configuration commit failed: %d", rc);
}

// The text as a JSON string literal, quotes included.
std::string jsonString(const std::string& text) {
    // The text is wrapped in a one-element array so that Qt does the escaping, then the two
    // brackets are cut off: ab becomes ["ab"], 6 bytes, of which the middle 4 are kept.
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

std::string lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only web pages leave through the default handler: a "file:" URL or another
// registered scheme could start a program or open a host file.
bool openWebPage(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    const QString scheme = address.scheme().toLower();
    // An empty address has no scheme, so it ends here too.
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        GRM_ACTION_E("Not opening %s: not an http or https address", url.c_str());
        return false;
    }
    return grmHostOpenUrl(url);
}

// A file name without any folder part, which cannot step out of its folder.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Splits at every single blank and keeps empty pieces: "a  b" with two blanks gives "a", "" and
// "b". There is no quoting, so an argument cannot contain a blank.
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        // On the last piece blank is npos, and the huge count is cut to the end of the text by
        // substr.
        pieces.push_back(text.substr(start, blank - start));
        if (blank == std::string::npos) return pieces;
        start = blank + 1;
    }
}

// Runs when the download ends, or at once when it could not be requested. The steps build on each
// other: the name is checked before it becomes a path, the file is saved before its publisher can
// be verified, and only a verified file is made executable and started. Each failure logs and
// stops there.
void onInstallerDownloaded(int error, const QByteArray& body, const std::string& package, const std::string& url,
                           const std::string& fileName) {
    if (error != 0) {
        GRM_ACTION_I("File Download failed for action downloadfileandexecute for package %s : url : %s",
                     package.c_str(), url.c_str());
        return;
    }
    // The file name entry may carry arguments after its first blank: "setup.bin -q -x" is saved as
    // "setup.bin" and started with "-q" and "-x".
    const size_t blank = fileName.find(' ');
    const std::string name = fileName.substr(0, blank);
    const std::string arguments = blank == std::string::npos ? std::string() : fileName.substr(blank + 1);
    // A missing "fileName" entry arrives as an empty name and is refused here.
    if (!isPlainFileName(name)) {
        GRM_ACTION_E("Refused to save %s: not a plain file name", name.c_str());
        return;
    }
    const std::filesystem::path path = grmDownloadFolder() / name;
    switch (grmSaveFile(path, body, nullptr)) {
        case GrmSaveResult::Saved: break;
        case GrmSaveResult::OpenFailed: GRM_ACTION_I("Cannot open file %s for writing", name.c_str()); return;
        case GrmSaveResult::WriteFailed:
        case GrmSaveResult::CommitFailed: GRM_ACTION_I("Write to file %s failed", name.c_str()); return;
    }
    // With no verifier installed this is false, so the file stays on disk but is not started.
    if (!grmVerifyPublisher(path)) {
        GRM_ACTION_E("Not starting %s: its signature does not verify as the publisher's", path.string().c_str());
        return;
    }
    // The execute right comes only after the publisher check, and only for the owner.
    QFile::setPermissions(QString::fromStdString(path.string()),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::vector<std::string> argv{path.string()};
    // Without this test a name with no arguments would gain one empty argument, since splitting an
    // empty text yields one empty piece.
    if (blank != std::string::npos)
        for (std::string& piece : splitAtBlanks(arguments)) argv.push_back(std::move(piece));
    if (int rc = xprocCreate(nullptr, argv); rc != 0) GRM_ACTION_E("Could not start %s: err %d", name.c_str(), rc);
}

void downloadFileAndExecute(const GrmAction& action, const Walk& walk) {
    const std::string* url = entry(action, "url");
    if (!url) return;
    // Copied, not referenced: the callback may run after the walk and the caller's strings are
    // gone.
    const std::string package = walk.package, address = *url, fileName = entryText(action, "fileName");
    auto done = [package, address, fileName](int error, const QByteArray& body) {
        onInstallerDownloaded(error, body, package, address, fileName);
    };
    // A request that is refused goes through the same handler as a failed download, so it is
    // logged the same way.
    if (cldGetUrlAsync(address, done) != 0) done(-1, {});
}

// Runs the graphics check program for the wanted mode and stores engine and renderer only when the
// program ended within the wait. The GUI thread is blocked meanwhile.
void glMode(const GrmAction& action, Walk& walk) {
    const std::string* value = entry(action, "actionValue");
    if (!value) return;
    // "PGA_GL,x" is cut to "PGA_GL", which gives engine "pga" and renderer "gl". Without an
    // underscore the whole mode serves as both.
    const std::string mode = beforeFirst(*value, ',');
    const size_t underscore = mode.find('_');
    const std::string engine = lower(mode.substr(0, underscore));
    const std::string renderer = lower(underscore == std::string::npos ? mode : mode.substr(underscore + 1));
    // The arguments follow from the lowered names: "pga_gl" passes "1" and "1", while any other
    // renderer passes "4" and any other engine "2".
    const std::vector<std::string> argv{(utlInstallDir() / "QV-GLCheck").string(), renderer == "gl" ? "1" : "4",
                                        engine == "pga" ? "1" : "2"};
    XprocHandle child;
    if (int rc = xprocCreate(&child, argv); rc != 0) {
        GRM_ACTION_E("%s: xprocCreate failed for QV-GlCheck.exe: err %d", "grmPerformAction", rc);
        return;
    }
    unsigned exitCode = 0;
    if (int rc = xprocWait(&child, &exitCode, g_glCheckWaitMs.load()); rc != 0) {
        GRM_ACTION_E("Waiting for QV-GLCheck failed (err %d) for GlMode : %s for ruleId : %s", rc, value->c_str(),
                     walk.ruleId.c_str());
        // The check did not end in time or the wait failed: it is killed and given up to 5 seconds
        // to go. The handle is closed here only if the kill or this second wait fails. Nothing was
        // written to the configuration yet, so the settings stay as they were.
        if (xprocKill(&child, 1) == 0 && xprocWait(&child, &exitCode, 5000) == 0) return;
        xprocClose(&child);
        return;
    }
    confSetString(instanceKey("graphics_engine"), engine);
    confSetString(instanceKey("graphics_renderer"), renderer);
    commit();
    grmHostNotifyInstanceConfigurationChanged();
    walk.restart = true;
}

// One integer setting from "actionValue"; false when absent or not a number.
bool intValue(const GrmAction& action, const char* message, const Walk& walk, int* out) {
    // An absent value is silent, a value that is no number is logged. `message` is a format that
    // must take two strings, the value and then the rule id.
    const std::string* value = entry(action, "actionValue");
    if (!value) return false;
    if (grmParseLeadingInt(*value, out)) return true;
    GRM_ACTION_E(message, value->c_str(), walk.ruleId.c_str());
    return false;
}

void resolution(const GrmAction& action, Walk& walk) {
    const std::string* value = entry(action, "actionValue");
    if (!value) return;
    // "1280x720,a" gives width 1280 and height 720. Without an 'x' the text serves as both: "900"
    // gives 900 by 900.
    const std::string size = beforeFirst(*value, ',');
    const size_t x = size.find('x');
    const std::string widthText = size.substr(0, x);
    const std::string heightText = x == std::string::npos ? size : size.substr(x + 1);
    int width = 0, height = 0;
    // Both numbers must parse before either is stored, so a bad height cannot leave a new width
    // behind.
    if (!grmParseLeadingInt(widthText, &width) || !grmParseLeadingInt(heightText, &height)) {
        GRM_ACTION_E("Could not set height : %s and width : %s for ruleId : %s", heightText.c_str(), widthText.c_str(),
                     walk.ruleId.c_str());
        return;
    }
    confSetI32(instanceKey("fb_height"), height);
    confSetI32(instanceKey("fb_width"), width);
    commit();
    walk.restart = true;
}

void fps(const GrmAction& action, Walk& walk) {
    int value = 0;
    if (!intValue(action, "Could not set fps : %s for ruleId : %s", walk, &value)) return;
    // Above 60 the high frame rate is switched on and vsync off: 120 writes enable_high_fps, vsync
    // if it was on, and max_fps. A value of 60 or less writes max_fps alone and leaves the other
    // two as they are.
    if (value > 60) {
        confSetBool(instanceKey("enable_high_fps"), true);
        if (confGetBool(instanceKey("enable_vsync"))) confSetBool(instanceKey("enable_vsync"), false);
    }
    confSetI32(instanceKey("max_fps"), value);
    commit();
    walk.restart = true;
}

// Writes one setting that the rule names in full. The declared type of the property decides how
// the value text is read, and an undeclared name is dropped without a log line.
void editConf(const GrmAction& action, Walk& walk) {
    const std::string* valueEntry = entry(action, "actionValue");
    const std::string* paramEntry = entry(action, "param");
    if (!valueEntry && !paramEntry) return;
    const std::string value = valueEntry ? *valueEntry : std::string();
    const std::string param = paramEntry ? *paramEntry : std::string();
    const size_t dot = param.find('.');
    // The part after the first dot tells the two kinds apart: "tvx.locale" leaves "locale", a
    // global name, while "tvx.instance.{instance}.dpi" leaves "instance.{instance}.dpi".
    const std::string rest = dot == std::string::npos ? std::string() : param.substr(dot + 1);
    static const std::string kPlaceholder = "{instance}";
    std::string name, key;
    bool perInstance = false;
    if (beforeFirst(rest, '.') == "instance") {
        const size_t at = rest.find(kPlaceholder);
        if (at == std::string::npos) return;
        const std::string after = rest.substr(at + kPlaceholder.size());
        if (!after.starts_with('.')) return;
        // Only this instance's settings: a placeholder inside a longer name ("x{instance}")
        // would write another instance's, or make one up in the shared file.
        if (at != std::string_view("instance.").size()) {
            GRM_ACTION_E("Could not set conf value : %s to %s for ruleId : %s", param.c_str(), value.c_str(),
                         walk.ruleId.c_str());
            return;
        }
        name = after.substr(1);
        perInstance = true;
        key = param;
        // The type lookup takes the bare name, but the setters take the full key, so the
        // placeholder is replaced by the real instance name here.
        key.replace(key.find(kPlaceholder), kPlaceholder.size(), instanceName());
    } else {
        name = rest;
        key = param;
    }
    const ConfPropType type = confGetPropType(name, perInstance);
    if (type == CONF_PROP_NONE) return;
    // The key comes from the cloud: the store's setters end the process for a key they
    // refuse (a global name under "instance", a key outside "tvx.", a deprecated one).
    if (!confValidateProp(key, type, false)) {
        GRM_ACTION_E("Could not set conf value : %s to %s for ruleId : %s", param.c_str(), value.c_str(),
                     walk.ruleId.c_str());
        return;
    }
    int rc = -1;
    switch (type) {
        case CONF_PROP_I32:
        case CONF_PROP_I64: {
            int number = 0;
            if (!grmParseLeadingInt(value, &number)) {
                GRM_ACTION_E("Could not set conf value : %s to %s for ruleId : %s", param.c_str(), value.c_str(),
                             walk.ruleId.c_str());
                return;
            }
            rc = type == CONF_PROP_I32 ? confSetI32(key, number) : confSetI64(key, number);
            break;
        }
        case CONF_PROP_LIST: rc = confSetListString(key, value); break;
        // Only the exact text "true" switches a setting on; "True" or "1" stores false.
        case CONF_PROP_BOOL: rc = confSetBool(key, value == "true"); break;
        case CONF_PROP_STRING: rc = confSetString(key, value); break;
        default: return;
    }
    if (rc != 0) {
        GRM_ACTION_E("Could not set conf value : %s to %s for ruleId : %s", param.c_str(), value.c_str(),
                     walk.ruleId.c_str());
        return;
    }
    // Reached only after a successful write, so a refused value neither commits nor restarts the
    // player.
    commit();
    walk.restart = true;
}

// Lets the app start despite the rule. With the box ticked, the rule id first joins this
// instance's ignored list.
void continueAnyway(Walk& walk, bool checkBoxState, const std::string& messageType) {
    if (checkBoxState) {
        const std::string key = instanceKey("grm_ignored_rules");
        std::vector<std::string> ignored = confGetList(key);
        ignored.push_back(walk.ruleId);
        if (confSetList(key, ignored) == 0)
            commit();
        else
            GRM_ACTION_E("Could not add ruleId : %s to the ignored rules", walk.ruleId.c_str());
    }
    // Only these three popup types report a skip.
    if (messageType == "changeAndroidImage" || messageType == "upgradeEngine" ||
        messageType == "upgradeEngineWithChangeAndroidImage")
        cldSendPopupStats(messageType, "skipped", walk.package, "", checkBoxState ? "true" : "false");
    // Only a wish: the launch happens after the loop, and not at all if another action asked for a
    // restart.
    walk.launch = true;
}

// Serves both ChangeAndroidImage and UpgradeEngine. "primary" goes to the companion launcher,
// "secondary" to a web page, and any other option does nothing here.
void changeAndroidImage(const GrmAction& action, const Walk& walk, const std::string& selectedOption,
                        const std::string& messageType) {
    if (selectedOption == "primary") {
        // The instance is named only for "upgradeEngine"; other popup types send an empty string.
        const std::string instance = messageType == "upgradeEngine" ? instanceName() : std::string();
        // Written by hand: a QJsonObject would sort "data" before "event".
        const std::string message = R"({"event":"changeAndroidImage","data":{"package":)" + jsonString(walk.package) +
                                    R"(,"instance":)" + jsonString(instance) + "}}";
        if (!grmHostLaunchQlo("Qelmora:" + message))
            GRM_ACTION_I("The companion launcher could not be started for %s", walk.package.c_str());
        cldSendPopupStats(messageType, "continue_clicked", walk.package, "", "qlo");
    } else if (selectedOption == "secondary") {
        const std::string* url = entry(action, "url");
        if (!url) return;
        openWebPage(*url);
        cldSendPopupStats(messageType, "continue_clicked", walk.package, *url, "website");
    }
}

}  // namespace

bool grmVerifyPublisher(const std::filesystem::path& path) {
    // The verifier is copied under the lock and called without it, so a slow one blocks nobody and
    // it may itself install another.
    std::function<bool(const std::filesystem::path&)> verifier;
    {
        std::lock_guard lock(g_verifierMutex);
        verifier = g_verifier;
    }
    // No signature scheme exists on this platform: nothing downloaded counts as the publisher's.
    return verifier ? verifier(path) : false;
}

void grmSetPublisherVerifier(std::function<bool(const std::filesystem::path&)> verifier) {
    std::lock_guard lock(g_verifierMutex);
    g_verifier = std::move(verifier);
}

// Zero or a negative time restores the default wait.
void grmSetGlCheckWait(int ms) { g_glCheckWaitMs.store(ms > 0 ? ms : kGrmGlCheckWaitMs); }

std::filesystem::path grmDownloadFolder() { return utlDataDir() / "GrmDownloads"; }

void grmPerformAction(const std::string& package, const std::vector<GrmAction*>& actions, bool checkBoxState,
                      const std::string& ruleId, const std::string& selectedOption, const std::string& messageType) {
    // The dialog's button: the walk opens pages, starts programs and may wait for the graphics check.
    XPL_ASSERT_GUI_THREAD();
    Walk walk{package, ruleId};
    bool ended = false;  // ChangeAndroidImage and UpgradeEngine end the walk
    // Order matters: actions listed after a ChangeAndroidImage or UpgradeEngine are not run, but a
    // restart or launch wanted before it still follows the loop.
    for (auto it = actions.begin(); it != actions.end() && !ended; ++it) {
        const GrmAction* action = *it;
        if (!action) continue;
        int number = 0;
        switch (action->actionType) {
            case GRM_ACTION_UPDATE_RAM:
                // Leaves the switch only, so an action with a bad number is skipped and the walk
                // goes on with the next one.
                if (!intValue(*action, "Could not set RAM : %s for ruleId : %s", walk, &number)) break;
                confSetI32(instanceKey("ram"), number);
                commit();
                grmHostNotifyInstanceConfigurationChanged();
                walk.restart = true;
                break;
            case GRM_ACTION_USER_BROWSER: {
                // A missing entry gives an empty address, which openWebPage refuses and logs.
                openWebPage(entryText(*action, "click_action_value"));
                break;
            }
            case GRM_ACTION_DOWNLOAD_FILE_AND_EXECUTE: downloadFileAndExecute(*action, walk); break;
            case GRM_ACTION_GL_MODE: glMode(*action, walk); break;
            case GRM_ACTION_MEM_ALLOCATOR:
                if (const std::string* value = entry(*action, "actionValue")) {
                    confSetString(instanceKey("libc_mem_allocator"), *value);
                    commit();
                    walk.restart = true;
                }
                break;
            case GRM_ACTION_DEVICE_PROFILE:
                if (const std::string* code = entry(*action, "pCode")) {
                    const std::string profile = beforeFirst(*code, ',');
                    confSetString(instanceKey("device_profile_code"), profile);
                    // The new profile goes to the guest by a call together with the stored carrier
                    // code; this action does not ask for a restart.
                    gcallSetDeviceProfileRpc(profile, confGetString(instanceKey("device_carrier_code")));
                }
                break;
            case GRM_ACTION_DPI:
                if (!intValue(*action, "Could not set dpi : %s for ruleId : %s", walk, &number)) break;
                confSetI32(instanceKey("dpi"), number);
                commit();
                walk.restart = true;
                break;
            case GRM_ACTION_CPU_CORES:
                if (!intValue(*action, "Could not set cores : %s for ruleId : %s", walk, &number)) break;
                // At most 8 cores are stored: 12 becomes 8, 4 stays 4.
                confSetI32(instanceKey("cpus"), std::min(number, 8));
                commit();
                grmHostNotifyInstanceConfigurationChanged();
                walk.restart = true;
                break;
            case GRM_ACTION_RESOLUTION: resolution(*action, walk); break;
            case GRM_ACTION_RESTART_TARVIX: walk.restart = true; break;
            case GRM_ACTION_RESTART_MACHINE:
                if (int rc = xprocCreate(nullptr, {"shutdown", "-r", "-t", "0"}); rc != 0)
                    GRM_ACTION_E("Could not start shutdown: err %d", rc);
                break;
            case GRM_ACTION_FPS: fps(*action, walk); break;
            case GRM_ACTION_EDIT_CONF: editConf(*action, walk); break;
            case GRM_ACTION_CLEAR_APP_DATA: gcallClearAppDataRpc(package); break;
            case GRM_ACTION_CONTINUE_ANYWAY: continueAnyway(walk, checkBoxState, messageType); break;
            case GRM_ACTION_CHANGE_ANDROID_IMAGE:
            case GRM_ACTION_UPGRADE_ENGINE:
                changeAndroidImage(*action, walk, selectedOption, messageType);
                // Set even when the selected option did nothing.
                ended = true;
                break;
            default: break;
        }
    }
    // A restart wins over a launch: with Fps and ContinueAnyway on one button, the player restarts
    // and the app is not launched from here.
    if (walk.restart) {
        grmHostRestartPlayer();
    } else if (walk.launch) {
        AppcAppInfo app;
        AppcInstance* cache = appcGetInstance();
        // Without an app cache, or when the package is not in it, the launch call gets an empty
        // activity name.
        const bool cached = cache && cache->getUserApp(package, app) == 0;
        gcallLaunchActivityRpc(package, cached ? app.activity : std::string(), "");
    }
}
