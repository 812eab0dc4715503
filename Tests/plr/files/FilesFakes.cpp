/*
 * Replaces the calls that the file and install services make to the guest, the bridge, the
 * statistics and the window, and prepares the fixture their tests run in. Every fake turns its
 * call into one line of text in a single locked list, which tests read by prefix or wait on with
 * waitFor(). The fixture points the global player state at its own window, log and configuration,
 * installs its hooks and then starts the file services; TearDown() takes the hooks and the window
 * away again.
 */
#include "FilesFakes.h"

#include <QCoreApplication>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrAction.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace filesfake {
namespace {
// Guards g_calls, so that lines may come from worker threads while the test thread reads.
std::mutex g_mutex;
std::vector<std::string> g_calls;
}  // namespace

// Runs on the thread that makes the guest install call, before that call is recorded. Empty means
// nothing to run; SetUp() empties it for each case.
std::function<void()> g_onGuestInstall;

std::vector<std::string> calls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}

// Matches at the start of the line only, so "stats(" does not pick up the lines that begin with
// "nstats(". It filters a copy, so the lock is not held meanwhile.
std::vector<std::string> callsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

void record(const std::string& call) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back(call);
}

void clear() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
}

// True as soon as there are at least count lines, so a surplus has to be checked separately. It
// handles events while waiting, because work queued to this thread would otherwise never run, and
// gives up after 20 seconds.
bool waitFor(const std::string& prefix, size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (callsOf(prefix).size() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// An unknown package gives -1 and leaves out untouched.
int AppCache::getUserApp(const std::string& package, AppcAppInfo& out) {
    auto it = apps.find(package);
    if (it == apps.end()) return -1;
    out = it->second;
    return 0;
}

// The same object that appcGetInstance() hands to the code under test, so what a test puts in apps
// is seen there. It outlives the cases, and SetUp() empties it.
AppCache& appCache() {
    static AppCache cache;
    return cache;
}

}  // namespace filesfake

using filesfake::record;

void FakeMainWindow::fShowAllImportFailedPopup() { record("fShowAllImportFailedPopup()"); }
void FakeMainWindow::fShowImportFolderUnsupportedPopup() { record("fShowImportFolderUnsupportedPopup()"); }
void FakeMainWindow::fShowQuestNotificationWindow(const QVariant& json, const QVariant& title, const QVariant& text,
                                                  const QVariant& button, const QVariant& redDot) {
    record("fShowQuestNotificationWindow(" + json.toString().toStdString() + "|" + title.toString().toStdString() +
           "|" + text.toString().toStdString() + "|" + button.toString().toStdString() + "|" +
           (redDot.toBool() ? "dot" : "nodot") + ")");
}

// ---- The calls out of the services ----

void gcallInstallApkRpc(const std::string& name, const std::string& attemptId, const std::string& source) {
    // The hook goes first: once waitFor() sees the line, the hook has already finished.
    if (filesfake::g_onGuestInstall) filesfake::g_onGuestInstall();
    record("gcallInstallApkRpc(" + name + "," + attemptId + "," + source + ")");
}
void gcallInstallStudioApkZipRpc(const std::string& name, const std::string& attemptId, const std::string& source,
                                 const std::string& package) {
    if (filesfake::g_onGuestInstall) filesfake::g_onGuestInstall();
    record("gcallInstallStudioApkZipRpc(" + name + "," + attemptId + "," + source + "," + package + ")");
}
void gcallImportFilesRpc(const std::string& folder) { record("gcallImportFilesRpc(" + folder + ")"); }
void bridgeOnApkInstallCompletedRpc(IpcClient*, const char* instance, int status, const char* apkPath, const char* text,
                                    const char* package) {
    // The client is left out of the line. The C strings must not be null, since they are turned
    // into std::string.
    record(std::string("bridge(") + instance + "," + std::to_string(status) + "," + apkPath + "," + text + "," +
           package + ")");
}
int cldSendAppInstallStatsV2(const std::string& eventType, const std::string& appPackage, int versionCode,
                             const std::string& versionName, const std::string& appLabel, const std::string& source,
                             const std::string& sourceExtraData, const std::string& attemptId,
                             const std::string& eventStatus, const std::string& eventStatusCode,
                             const std::string& installType, const std::string& arg1) {
    // Fields are joined without quotes, and an empty one leaves two commas side by side, so a
    // field's position stays the same: type, package, then 3 for version code 3.
    record("stats(" + eventType + "," + appPackage + "," + std::to_string(versionCode) + "," + versionName + "," +
           appLabel + "," + source + "," + sourceExtraData + "," + attemptId + "," + eventStatus + "," +
           eventStatusCode + "," + installType + "," + arg1 + ")");
    return 0;
}
int cldSendNotificationStats(const std::string& eventType, const std::string& packageName,
                             const std::string& promotionId, const std::string& arg1, const std::string& arg2) {
    record("nstats(" + eventType + "," + packageName + "," + promotionId + "," + arg1 + "," + arg2 + ")");
    return 0;
}
PlrWindowHandle plrShowPlayer(bool normal) {
    record(std::string("plrShowPlayer(") + (normal ? "true" : "false") + ")");
    return 0;
}
AppcInstance* appcGetInstance() { return &filesfake::appCache(); }

namespace {
struct RecordingAction : PlrActionNone {
    std::string json;
    void perform() override { record("perform(" + json + ")"); }
};
}  // namespace

PlrAction* plrNotificationActionParseFromJson(const std::string& json) {
    // The text is not parsed but kept as it came, so the line from perform() shows exactly which
    // JSON reached the action.
    auto* action = new RecordingAction;
    action->json = json;
    return action;
}

// ---- The fixture ----

void FilesFixture::SetUp() {
    // Qt allows one application object per process, so the first case creates it and later ones
    // reuse it. argc and argv are static because Qt keeps referring to them for as long as the
    // application exists.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test_plr_files";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    ASSERT_EQ(xplInit(nullptr, dir_.file("player.log"), false), 0);
    log_.emplace();
    const std::string conf = dir_.file("tarvix.conf");
    tvxtest::writeFile(conf, "tvx.instance.A.dpi=\"240\"\n");
    ASSERT_EQ(confInit(conf, false, false), 0);
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    // Runs once per process, and its result is kept: if a registry write fails, every later case
    // stops at the assertion below as well.
    static const bool dirsSet = [] {
        const std::string root = tvxtest::testRoot();
        fs::create_directories(root + "/data");
        fs::create_directories(root + "/install");
        return xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", root + "/data") &&
               xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", root + "/install");
    }();
    ASSERT_TRUE(dirsSet);
    filesfake::clear();
    filesfake::appCache().apps.clear();
    filesfake::g_onGuestInstall = nullptr;
    window_.emplace();
    g_plr->instanceName = "A";
    // A plain pointer into window_, valid until TearDown() resets it.
    g_plr->mainWindow = &*window_;
    g_plr->bridgeClient = nullptr;
    g_plr->isHidden = false;
    g_plr->homeOnboardingAllowed = true;
    {
        XplLock lock(g_plr->apkInstallRequestsMutex);
        g_plr->apkInstallRequests.clear();
    }
    // Removed and made anew, so that no file of an earlier case is left to be found.
    fs::remove_all(shared());
    fs::create_directories(shared());
    // Reads available_ at the time of each call, so a case can change the free space while it
    // runs.
    plrSetFreeSpaceProbe([this](const fs::path&) { return available_; });
    plrSetFilesStampClock(nullptr);
    plrSetExtractTool("");
    plrSetApkInspector(TVX_AAPT_PATH);
    // Keeps the whole dialog for detailed checks and also records a line, which shows its place
    // among the other calls.
    plrSetDialogHook([this](const PlrDialogInfo& info) {
        dialogs_.push_back(info);
        record("dialog(" + info.title.toStdString() + ")");
    });
    // Last, so that the services start with the configuration, folders and probes above already in
    // place.
    plrFilesInit();
}

void FilesFixture::TearDown() {
    // The dialog hook and the free space probe capture this fixture, so they must be gone before
    // it is destroyed.
    plrSetDialogHook({});
    plrSetFreeSpaceProbe(nullptr);
    plrSetFilesStampClock(nullptr);
    // Cleared before the window is destroyed, so the global never points at a dead object.
    g_plr->mainWindow = nullptr;
    window_.reset();
    log_.reset();
}

fs::path FilesFixture::shared() const { return plrSharedFolderDir(); }

void FilesFixture::writeFile(const fs::path& path, const std::string& text) const {
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends as given. The stream is a temporary and closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

// Counted, so that a case sees each drop ended exactly once.
void winDragFinish(WinHdrop drop) { record("winDragFinish(" + std::to_string(drop) + ")"); }
