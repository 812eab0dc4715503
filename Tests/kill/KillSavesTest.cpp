// Every file the player replaces whole, its writer killed with SIGKILL at random
// points while it writes: a child process saves two versions in turn until it is
// killed, and what it leaves must be one of the two, whole, and read by the
// player's own reader. TVX_KILL_ROUNDS kills of each (100 by default, 20 under ASan).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <boost/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "QtTestSupport.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/KmmOverlay.h"
#include "kmm/KmmPrivate.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "mns/MnsScheduler.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrOnboarding.h"
#include "plr/onboard/PlrOnboardingInt.h"
#include "utl/UtlDirs.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An unset variable and an empty one both give an empty text, so callers need only test for empty.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Queued events are delivered on the calling thread without entering an event loop. Several passes
// give work that is posted by a handler its turn as well.
void flushPosted() {
    for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
}

// One kind of save: the folders and state it needs (`setUp`, in parent and child alike), one
// save of version 0 or 1, the file it replaces, and what the player reads back from it (an
// empty text when it reads it whole; else what is wrong). `exact`: both versions are fixed
// bytes, and the file must be one of them.
struct Save {
    // It fills globals that belong to one process, so the child cannot inherit them from the
    // parent and has to run it again.
    std::function<void(const fs::path& dir)> setUp;
    std::function<void(int version)> save;
    // A function rather than a path, because the answer depends on folders that `setUp` chooses;
    // call it only after that.
    std::function<fs::path()> file;
    std::function<std::string(int before)> read;  // `before`: what read() counted before the kill
    // False for the two files that grow with each save and for the token store; for these `read`
    // alone judges what the kill left.
    bool exact = true;
};

// Set by setUpProcess, and the same folder in parent and child. The key map's save keeps its two
// source images here.
fs::path g_dir;

// The main suite kills each save 100 times; the sanitizer pass, whose children start slowly and which
// looks for memory faults rather than cut files, 20 times.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultRounds = 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through the macro tested above. The test
// is nested because a compiler without __has_feature could not parse the call, even behind a
// defined() in the same condition.
constexpr int kDefaultRounds = 20;
#else
constexpr int kDefaultRounds = 100;
#endif
#else
constexpr int kDefaultRounds = 100;
#endif

// The names follow from the index and the creation time is fixed, so the same count gives the same
// list in parent and child. The exact comparison of file bytes relies on that.
std::shared_ptr<MnsMacroViewModel> macroList(int count) {
    auto model = std::make_shared<MnsMacroViewModel>();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<MnsMacroInfo>();
        item->name = QString("Macro %1").arg(i);
        item->id = -1;
        item->creationTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        model->addRow(item, -1);
    }
    return model;
}

// Makes a large macro from the sample file by repeating its "Events" array and leaving its other
// keys as they are. The result passes through the player's own parser, so n copies should hold n
// times the events of one, which is how the EventFile check counts.
std::unique_ptr<MnsMacro> macroEvents(int copies) {
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(TVX_KILL_EVENTS))).object();
    const QJsonArray one = root.value(QLatin1String("Events")).toArray();
    QJsonArray many;
    for (int i = 0; i < copies; ++i)
        for (const QJsonValue& e : one) many.append(e);
    root.insert(QLatin1String("Events"), many);
    auto macro = std::make_unique<MnsMacro>();
    macro->events = mnsParseMacroEvents(QJsonDocument(root).toJson());
    return macro;
}

// The number completes the package name, so k = 7 gives "com.p7" and each record is an app of its
// own.
std::string appRecord(int k) {
    return R"({"package":"com.p)" + std::to_string(k) +
           R"(","activity":"A","appLabel":"L","versionCode":3,"versionName":"1.0"})";
}

// Control i gets X = x + i, so the two versions saved below run from 1 to 1000 and from 2 to 1001:
// the same number of controls, but different bytes. The comma goes before each control but the
// first, and a malformed text would make the parse throw.
KmmCfg keyMap(int controls, double x) {
    std::string list;
    for (int i = 0; i < controls; ++i)
        list += std::string(i ? "," : "") + R"({"Type":"Tap","X":)" + std::to_string(x + i) +
                R"(,"Y":1,"Key":"A","Key_alt1":""})";
    const std::string text =
        R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[{"Name":"S","BuiltIn":false,"Selected":true,)"
        R"("GameControls":[)" +
        list + R"(],"Images":[]}],"Strings":{}})";
    return KmmCfg("com.kill.game", boost::json::parse(text));
}

// Gives an empty text for a whole object, as the `read` functions do. A cut or empty file fails
// the parse, and a valid array is refused too.
std::string checkJsonObject(const fs::path& file) {
    const std::string text = tvxtest::readFile(file.string());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return "not a whole JSON object";
    return "";
}

// The table is built at the first call and lives as long as the process, so references into it
// stay valid. Its keys must match the names in INSTANTIATE_TEST_SUITE_P below, since at() throws
// on an unknown one.
const std::map<std::string, Save>& saves() {
    static const std::map<std::string, Save> table = {
        {"MetaData",
         {[](const fs::path& dir) { mnsSetMacroFolder(dir / "UserScripts"); },
          [](int v) {
              // Built once: the loop's time goes to the writes.
              static const std::shared_ptr<MnsMacroViewModel> lists[] = {macroList(500), macroList(800)};
              // The save is handed no list; it works on the model that the global holds, so this
              // must be set first.
              g_mns->macroViewModel = lists[v];
              mnsSaveToMacroMetaData(nullptr);
              flushPosted();
          },
          [] { return mnsMetaDataPath(); },
          [](int) -> std::string {
              // A new model starts empty, so its rows can only come from the file. Using the one
              // the parent last saved from would hide a loss.
              auto model = std::make_shared<MnsMacroViewModel>();
              g_mns->macroViewModel = model;
              if (!model->populate()) return "the list does not load";
              flushPosted();
              return model->rowCount() == 500 || model->rowCount() == 800 ? "" : "macros lost";
          }}},
        {"EventFile",
         {[](const fs::path& dir) { mnsSetMacroFolder(dir / "UserScripts"); },
          [](int v) {
              // The macros are built once per process, so the child's loop spends its time on
              // saving and not on parsing the sample again.
              static const std::unique_ptr<MnsMacro> macros[] = {macroEvents(200), macroEvents(300)};
              mnsSaveMacroToFile(macros[v], "Farm");
          },
          [] { return mnsMacroFolder() / "Farm.json"; },
          [](int) -> std::string {
              // The events of one copy are counted from the sample itself, so the check still
              // holds when the sample changes. Only 200 or 300 full copies pass; any count between
              // them means a cut file.
              const size_t one = macroEvents(1)->events.size();
              const size_t n = mnsLoadMacroEvents("Farm").size();
              return n == 200 * one || n == 300 * one ? "" : "events lost";
          }}},
        {"Schedule",
         {[](const fs::path& dir) {
              mnsSetMacroFolder(dir / "UserScripts");
              g_mns->instanceName = "Kill";
          },
          [](int v) {
              MnsMacroScheduleGlobals& s = *g_mnsSchedule;
              // Each save begins with a new list; appending to the old one would add 1000 or 1500
              // rows per turn, and the versions would no longer be fixed.
              s.scheduleListModel = std::make_shared<MnsScheduleMacroListModel>();
              for (int i = 0; i < (v ? 1500 : 1000); ++i)
                  s.scheduleListModel->appendScheduleMacro(
                      std::make_shared<MnsScheduleMacro>(i + 1, std::make_shared<QString>(QString("Macro %1").arg(i)),
                                                         4102444800000 + i, 0, std::make_shared<bool>(false)));
              mnsSaveScheduleMacroTofile();
              // The queue is emptied under its mutex after each save, so nothing queued in one
              // turn of the endless loop is carried into the next.
              std::lock_guard lock(s.scheduleMutex);
              while (!s.scheduleQueue.empty()) s.scheduleQueue.pop();
          },
          [] { return mnsScheduleFilePath(); },
          [](int) -> std::string {
              MnsScheduleMacroListModel list;
              // The flag is global and could still be set from an earlier load, so it is cleared
              // before the load whose result it must tell.
              g_mnsSchedule->fileUnreadable = false;
              mnsLoadScheduleMacroFromFile(list, "Kill");
              if (g_mnsSchedule->fileUnreadable) return "the schedules do not load";
              return list.pCount() == 1000 || list.pCount() == 1500 ? "" : "schedules lost";
          }}},
        {"MacroLogs",
         {[](const fs::path& dir) {
              mnsSetMacroFolder(dir / "UserScripts");
              // An empty list stands in for the instance states, so the log does not depend on
              // what else runs on the machine.
              mnsSetInstanceStatesForTest([] { return std::vector<std::pair<std::string, int>>{}; });
          },
          [](int v) {
              MnsLogWrite write;
              // Each entry carries 5000 letters, so a log of 100 entries comes to about half a
              // megabyte and its rewrite gives the kill something to land in.
              mnsWriteMacroLog({QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), QString("Run %1").arg(v),
                                QString(5000, QLatin1Char('x')), 1, true},
                               false, &write);
          },
          [] { return fs::path(mnsMacroLogPath()); },
          [](int before) -> std::string {
              if (std::string e = checkJsonObject(mnsMacroLogPath()); !e.empty()) return e;
              const QJsonArray logs =
                  QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(mnsMacroLogPath())))
                      .object()
                      .value(QLatin1String("Logs"))
                      .toArray();
              // The killed child may have added entries, but none may be lost: with 40 counted
              // before the kill, at least 40 must remain. Above 100 only 100 are asked for, so a
              // log trimmed to that length passes.
              return logs.size() >= std::min(before, 100) ? "" : "entries lost";
          },
          false}},
        {"Tokens",
         {[](const fs::path&) {
              // The saves below never name this second token, so finding it again shows that
              // replacing one token carries the others over.
              LumioTokenStore::set({{"tvx.refresh_token", "kept"}});
          },
          [](int v) {
              // The versions differ in both length and letter, so a mixture of the two cannot pass
              // for either.
              LumioTokenStore::set({{"tvx.token", std::string(v ? 80000 : 50000, v ? 'b' : 'a')}});
          },
          [] { return fs::path(LumioTokenStore::path()); },
          [](int) -> std::string {
              // Without this the store could answer from this process's memory instead of from the
              // file the child left.
              LumioTokenStore::resetCache();
              const std::string token = LumioTokenStore::get("tvx.token");
              if (token != std::string(50000, 'a') && token != std::string(80000, 'b')) return "the token is lost";
              return LumioTokenStore::get("tvx.refresh_token") == "kept" ? "" : "the other token is lost";
          },
          false}},
        {"AppCache",
         {[](const fs::path&) {},
          [](int v) {
              AppcInstance cache("Kill");
              QJsonArray apps;
              for (int k = 0; k < (v ? 800 : 500); ++k)
                  apps.append(QJsonDocument::fromJson(QByteArray::fromStdString(appRecord(k))).object());
              cache.readFromJsonObj(apps, false);
              cache.saveToFile();
          },
          [] { return utlDataDir() / "Engine" / "Kill" / "AppCache" / "AppCache.json"; },
          [](int) -> std::string {
              // No load is called here: a new instance of the same name gives the stored apps by
              // itself, so the count comes from the disk.
              AppcInstance cache("Kill");
              const size_t n = cache.getUserApps().size();
              return n == 500 || n == 800 ? "" : "apps lost";
          }}},
        {"KeyMap",
         {[](const fs::path&) { fs::create_directories(kmmUserCfgPath("com.kill.game").parent_path()); },
          [](int v) {
              static KmmCfg cfgs[] = {keyMap(1000, 1), keyMap(1000, 2)};
              kmmCfgSaveToFile(cfgs[v], kmmUserCfgPath("com.kill.game"), false);
              // The editor's save: the picked crosshair replaces the saved one.
              const fs::path picked = g_dir / (v ? "b" : "a") / "aim.png";
              fs::create_directories(picked.parent_path());
              // The parent has saved both versions before the first child starts, so the child
              // finds both images there and never writes them. A kill therefore cannot cut a
              // source image and be taken for a cut save.
              if (!fs::exists(picked))
                  tvxtest::writeFile(picked.string(), std::string(v ? 400000 : 200000, v ? 'B' : 'A'));
              // Saving the image takes two calls in this order: the first takes the picked file,
              // the second puts it in place of the saved one.
              kmmSaveCrosshairImageInTempPath(QString::fromStdString(picked.string()));
              kmmSaveCrosshairImage();
          },
          [] { return kmmUserCfgPath("com.kill.game"); },
          [](int) -> std::string {
              if (!kmmCfgLoadForPackage("com.kill.game").valid) return "the key map does not load";
              // The byte comparison in the test covers only the key map's own file, so the image,
              // replaced by the same save, is compared here in full.
              const std::string image = tvxtest::readFile((kmmCfgDir() / "Crosshair" / "aim.png").string());
              return image == std::string(200000, 'A') || image == std::string(400000, 'B') ? ""
                                                                                            : "the crosshair is cut";
          }}},
        {"Promotions",
         {[](const fs::path& dir) {
              // The state is created only when there is none, and the lock is held to the end of
              // this set-up, over the folder, the frame size and the clock.
              XplLock lock(g_plr->bootPromotionMutex);
              if (!g_plr->bootPromotionState) g_plr->bootPromotionState = new PlrBootPromotionState;
              plrSetPromotionsDir(dir / "Promotions");
              g_plr->guestFrameWidth = 1280;
              g_plr->guestFrameHeight = 720;
              // The clock stands still at one instant, so nothing taken from it can differ between
              // parent and child, whose files are compared byte for byte.
              const QDateTime now(QDate(2026, 12, 17), QTime(12, 0, 0));
              plrBootPromotionsSetClock([now] { return now; });
          },
          [](int v) {
              std::string images;
              for (int i = 0; i < (v ? 600 : 400); ++i)
                  images += std::string(i ? "," : "") + R"({"id":"i)" + std::to_string(i) +
                            R"(","image_url":"BootPromotion_)" + std::to_string(i) +
                            R"(.png","button_text":"Play","promo_button_click_status_text":"Opening",)"
                            R"("extra_payload":{"click_generic_action":"None"}})";
              const QJsonObject root =
                  QJsonDocument::fromJson(
                      QByteArray::fromStdString(
                          R"({"boot_promotion_obj":{"boot_promotion_id":"b","boot_promotion_display_time":3000,"boot_promotion_images":[)" +
                          images + "]}}"))
                      .object();
              // The bundle is made by the player's own JSON reader, so what is saved has the form
              // that real promotions have.
              plrSavePromotionBundleToFile(plrGetPromotionBundleFromJsonObj(root));
          },
          [] { return plrPromotionsDir() / "Promotions.json"; },
          [](int) -> std::string {
              const auto bundle = plrLoadPromotionBundleFromFile();
              if (!bundle) return "the promotions do not load";
              return bundle->images.size() == 400 || bundle->images.size() == 600 ? "" : "images lost";
          }}},
        {"Onboardings",
         {[](const fs::path& dir) {
              plrOnboardingGlobal().metadataFolder = dir / "UserData";
              fs::create_directories(dir / "UserData");
          },
          [](int v) {
              // The ids run from "o0" to "o199" and then repeat, so there are at most 200 of them
              // however long the saver runs. The counter belongs to the process: each child starts
              // again at "o0".
              static int shows = 0;
              for (int i = 0; i < (v ? 20 : 1); ++i)
                  plrOnboardingRecordShown("o" + std::to_string(shows++ % 200), "com.a");
          },
          [] { return plrOnboardingGlobal().metadataFolder / "Onboardings.json"; },
          [](int before) -> std::string {
              const std::string text =
                  tvxtest::readFile((plrOnboardingGlobal().metadataFolder / "Onboardings.json").string());
              boost::system::error_code ec;
              const boost::json::value doc = boost::json::parse(text, ec);
              if (ec || !doc.is_array()) return "not a whole JSON array";
              // More entries than before are fine, as the child records until it is killed; fewer
              // mean that a save lost some.
              return int(plrOnboardingParseMetaData(text).size()) >= before ? "" : "onboarding entries lost";
          },
          false}},
    };
    return table;
}

// What the checks count before a kill: the entries a growing file holds.
int countOf(const std::string& kind) {
    // Call this before the child starts, since the child adds entries at once. For files of fixed
    // size the count is 0, and their `read` ignores it.
    const Save& s = saves().at(kind);
    const std::string text = tvxtest::readFile(s.file().string());
    if (kind == "MacroLogs")
        return int(QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().value("Logs").toArray().size());
    if (kind == "Onboardings") return int(plrOnboardingParseMetaData(text).size());
    return 0;
}

void setUpProcess(const fs::path& dir) {
    tvxtest::qtApp();
    g_dir = dir;
    fs::create_directories(dir / "data");
    // The data folder is redirected into the test's own, so the saves that build on it stay off
    // the user's files. Parent and child must both do this, or they would look at different files.
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", (dir / "data").string());
    const std::string conf = (dir / "tarvix.conf").string();
    // The parent writes the empty configuration; the child finds it there and leaves it alone.
    if (!fs::exists(conf)) tvxtest::writeFile(conf, "");
    confInit(conf, false, false);
}

class KillSaves : public testing::TestWithParam<std::string> {};

TEST_P(KillSaves, AKilledWriterLeavesTheOldFileOrTheNewWhole) {
    const std::string kind = GetParam();
    const Save& s = saves().at(kind);
    const tvxtest::TempDir dir;
    setUpProcess(dir.path());
    s.setUp(dir.path());
    // Version 1 goes first, so the file holds version 0 when the first child starts. The two texts
    // read back here are the only contents accepted later for an `exact` save.
    s.save(1);
    const std::string second = tvxtest::readFile(s.file().string());
    s.save(0);
    const std::string first = tvxtest::readFile(s.file().string());
    // An empty text here would let a file emptied by a kill pass as the old version.
    ASSERT_FALSE(first.empty());
    const int rounds = env("TVX_KILL_ROUNDS").empty() ? kDefaultRounds : std::atoi(env("TVX_KILL_ROUNDS").c_str());
    // The seed comes from the kind's name, so each kind has its own row of delays, and the same
    // one on each run with the same library.
    std::mt19937 random(std::hash<std::string>{}(kind));
    // Whether the saver holds a file of the target's folder open (its lock files aside) as it is
    // killed: the kill then lands inside a write (Qt's writers use an unnamed temporary file).
    const auto writing = [&](pid_t pid) {
        // If the process's descriptor folder cannot be opened, the iterator is empty and the
        // answer is false instead of an exception.
        std::error_code ec;
        // The target's folder (the token store's is not below the test's) and the test's own.
        const std::string folders[] = {s.file().parent_path().string() + "/", dir.path() + "/"};
        for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
            std::error_code linkError;
            // The saver runs on while it is watched, so a descriptor may be closed between the
            // listing and this call. The link then reads as empty and matches no folder.
            const std::string target = fs::read_symlink(fd.path(), linkError).string();
            // A lock file lies in the same folders and would count as a write although no data is
            // being written.
            if (target.find(".lock") != std::string::npos) continue;
            for (const std::string& folder : folders)
                if (target.rfind(folder, 0) == 0) return true;
        }
        return false;
    };
    int inside = 0;
    // The rounds share one folder, so each child starts from what the last killed one left,
    // including any lock or temporary file, and must still be able to save.
    for (int round = 0; round < rounds; ++round) {
        const fs::path ready = dir.path() + "/ready";
        // The mark of the round before would end the wait below at once, before the new child has
        // saved anything.
        fs::remove(ready);
        const int before = countOf(kind);
        // The child is this same program, running only the disabled saver test; it learns its kind
        // and folder from the environment.
        const pid_t pid = tvxtest::spawnSelf("KillSavesChild.DISABLED_Saver", "TVX_KILL_",
                                             {"TVX_KILL_KIND=" + kind, "TVX_KILL_DIR=" + dir.path()}, nullptr);
        ASSERT_GT(pid, 0);
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!fs::exists(ready) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(fs::exists(ready)) << "the saver did not start";
        // The delay is 0 to 49.999 ms: a draw of 1234567 leaves 34567, so the kill comes after
        // about 34.6 ms. It starts from the mark, so the child's start-up time does not eat into
        // it.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50000));
        // This has to come before the kill, as a dead process has no open files to list. The saver
        // may finish or begin a write in between, so the answer serves only the tally.
        const bool open = writing(pid);
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        // Once the child is reaped it can write no more, so the file is read only after this.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A saver that failed or returned was not stopped inside its loop, so the round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saver ended by itself: " << status;
        const std::string now = tvxtest::readFile(s.file().string());
        if (s.exact) {
            ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
        }
        ASSERT_EQ(s.read(before), "") << "round " << round;
        // Adds 1 when a write was open. The sum is only printed, and no minimum is asked of it.
        inside += open;
    }
    std::printf("%s: %d kills, %d of them inside a write\n", kind.c_str(), rounds, inside);
}

INSTANTIATE_TEST_SUITE_P(EverySave, KillSaves,
                         testing::Values("MetaData", "EventFile", "Schedule", "MacroLogs", "Tokens", "AppCache",
                                         "KeyMap", "Promotions", "Onboardings"));

// Saves TVX_KILL_KIND's two versions in turn in TVX_KILL_DIR until killed; "ready" after the first.
TEST(KillSavesChild, DISABLED_Saver) {
    const std::string kind = env("TVX_KILL_KIND");
    // The DISABLED_ prefix keeps this test out of ordinary runs. When disabled tests are run as
    // well, the missing variable ends it here, before the endless loop.
    if (kind.empty()) GTEST_SKIP() << "runs only as a child of the kill tests";
    const Save& s = saves().at(kind);
    setUpProcess(env("TVX_KILL_DIR"));
    s.setUp(env("TVX_KILL_DIR"));
    // The loop has no end of its own; only the parent's SIGKILL stops it. It begins with version 0
    // and then alternates, so for the fixed files each save replaces the other version.
    for (int i = 0;; ++i) {
        s.save(i % 2);
        // The mark comes after the first save is complete, so what the parent then waits out falls
        // in the running loop and not in the set-up.
        if (i == 0) tvxtest::writeFile(env("TVX_KILL_DIR") + "/ready", "");
    }
}

}  // namespace
