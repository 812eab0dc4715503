/*
 * Drives the key-map module through its public calls, with real files in a test folder and
 * recording fakes for everything it talks to. A typical test writes an engine or user copy, brings
 * a package to the foreground, and then checks the recorded calls, the active key map and the
 * files read back. Most of this depends on the fixture having cleared the shared g_kmm state
 * first. The last test starts this same binary as a child that saves in an endless loop, and kills
 * it to see what is left on disk.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/json/parse.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <thread>

#include "KmmDocs.h"
#include "KmmFakes.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "kmm/Kmm.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

using namespace kmmtest;

// Both copies exist and the selected scheme is the second one, so the result can come neither from
// the engine copy nor from simply taking the first scheme.
TEST_F(KmmFiles, ForegroundSwitchAppliesTheSelectedSchemeOfTheUserCopy) {
    writeEngine(cfgText(schemeText("Engine", true, true, tap(1))));
    writeUser(cfgText(schemeText("Other", true, false, tap(2)) + "," +
                          schemeText("Mine", false, true, tap(3) + "," + tap(4), image("hud") + "," + image("boss")),
                      R"(,"CloudUpdateTimeUTC":"2024-05-06 07:08:09")", R"(,"SkillData":{"s":[1,2]})"));
    rec().positionTags = {"boss"};
    rec().effectDocument = R"({"Events":[],"Images":[{"ImageId":"fx","ImageType":"e"}]})";

    EXPECT_EQ(kmmOnActivityDisplayed(kPkg), 0);

    // Held to the end of the test because the comparisons below look at fields and addresses
    // inside g_kmm.
    XplLock lock(g_kmm->lock);
    EXPECT_EQ(g_kmm->activeCfg.package, kPkg);
    ASSERT_EQ(g_kmm->activeCfg.selectedIndex, 1);
    EXPECT_EQ(g_kmm->activePackage, kPkg);
    EXPECT_TRUE(g_kmm->recentDisplay);

    // Runtime first, then detection, then the cloud.
    EXPECT_EQ(rec().calls, (std::vector<std::string>{"imapSetSkillData", "imapSetControls",
                                                     "imgdUpdateTrackedImageInfo", "cldGetPackageCfgAsync"}));
    ASSERT_EQ(rec().controls.size(), 1u);
    const auto& models = rec().controls[0].controls;
    ASSERT_EQ(models.size(), 2u);
    // The runtime receives pointers to the controls activeCfg owns, not copies, so replacing
    // activeCfg without a new imapSetControls would leave it with dangling ones.
    EXPECT_EQ(models[0], g_kmm->activeCfg.selectedScheme().gameControls[0]->imapControl());
    EXPECT_EQ(static_cast<ImapControlTap*>(models[1])->x, 4.0);
    EXPECT_EQ(rec().controls[0].package, kPkg);
    EXPECT_EQ(rec().skillData[0].at("s"), (std::vector<double>{1, 2}));

    ASSERT_EQ(rec().images.size(), 1u);
    const kmmtest::ImagesCall& imgs = rec().images[0];
    EXPECT_EQ(imgs.key, 0);
    EXPECT_EQ(imgs.package, kPkg);
    // The scheme's images come first, in file order, followed by the effect images.
    EXPECT_EQ(imgs.ids, (std::vector<std::string>{"hud", "boss", "fx"}));
    // Only "boss" is listed as a position tag, so only that image is to be located and not merely
    // detected.
    EXPECT_EQ(imgs.locate, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(imgs.images[0], &g_kmm->activeCfg.selectedScheme().images[0]);
    EXPECT_EQ(imgs.images[2], &g_kmm->effectImages[0]);
    EXPECT_EQ(rec().registeredIds, imgs.ids);

    ASSERT_EQ(rec().fetches.size(), 1u);
    EXPECT_EQ(rec().fetches[0].package, kPkg);
    // The request carries version 17, although the file on disk says 16.
    EXPECT_EQ(rec().fetches[0].parserVersion, 17);
    // This is 2024-05-06 07:08:09 read as UTC, in seconds since 1970, so the machine's time zone
    // must not enter into it.
    EXPECT_EQ(rec().fetches[0].knownTime, 1714979289);
}

TEST_F(KmmFiles, ABadUserCopyFallsBackToTheEngineCopyThenToNothing) {
    tvxtest::LogCapture log;
    // The text is valid JSON but X is a string where a number is needed, so the failure comes from
    // reading the control and not from the JSON parser.
    writeUser(cfgText(schemeText("Mine", false, true, R"({"Type":"Tap","X":"bad","Y":1})")));
    writeEngine(cfgText(schemeText("Engine", true, true, tap(7))));
    KmmCfg cfg = kmmCfgLoadForPackage(kPkg);
    ASSERT_EQ(cfg.selectedIndex, 0);
    EXPECT_EQ(cfg.schemes[0].name, "Engine");
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "kmmCfgLoadForPackage: failed to parse cfg file: filename " +
                                                  kmmUserCfgPath(kPkg).string() + ", exc "));

    log.clear();
    // Cut off in the middle, this one fails in the JSON parser. With both copies unusable the
    // result has no schemes and index -1, but still names its package.
    writeEngine("{\"MetaData\":");
    cfg = kmmCfgLoadForPackage(kPkg);
    EXPECT_EQ(cfg.selectedIndex, -1);
    EXPECT_TRUE(cfg.schemes.empty());
    EXPECT_EQ(cfg.package, kPkg);
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "filename " + kmmEngineCfgPath(kPkg).string()));

    // Applied, an empty key map gives the runtime nothing.
    kmmOnActivityDisplayed(kPkg);
    ASSERT_EQ(rec().controls.size(), 1u);
    EXPECT_TRUE(rec().controls[0].controls.empty());
    // An empty selection is passed on without the package name, even though the package itself is
    // in front.
    EXPECT_EQ(rec().controls[0].package, "");
    EXPECT_TRUE(rec().skillData.at(0).empty());
    EXPECT_TRUE(rec().images.at(0).images.empty());
    // With no key map there is no known update time, and 0 is sent.
    EXPECT_EQ(rec().fetches.at(0).knownTime, 0);
}

// An app without a key map has neither copy, and an engine-only one no user copy: neither is an error.
TEST_F(KmmFiles, AMissingCopyIsNoError) {
    tvxtest::LogCapture log;
    KmmCfg cfg = kmmCfgLoadForPackage(kPkg);
    EXPECT_EQ(cfg.selectedIndex, -1);
    EXPECT_EQ(cfg.package, kPkg);
    writeEngine(cfgText(schemeText("Engine", true, true, tap(7))));
    cfg = kmmCfgLoadForPackage(kPkg);
    ASSERT_EQ(cfg.selectedIndex, 0);
    EXPECT_EQ(cfg.schemes[0].name, "Engine");
    // Lines of other levels are allowed; only an error line for a missing file fails the test.
    for (const auto& line : log.lines(XLOG_MODULE_KMM)) EXPECT_NE(line.level, XLOG_LEVEL_E) << line.text;
}

TEST_F(KmmFiles, TheSamePackageAgainDoesNothing) {
    writeUser(cfgText(schemeText("Mine", false, true, tap(1))));
    kmmOnActivityDisplayed(kPkg);
    size_t calls = rec().calls.size();
    // The flag and the state 3 below serve as markers: a real switch would set the flag to true
    // and overwrite the state, so finding both unchanged shows that the second call returned
    // early.
    g_kmm->recentDisplay = false;
    kmmtest::setGameControlsState(kPkg, 3);
    kmmOnActivityDisplayed(kPkg);
    EXPECT_EQ(rec().calls.size(), calls);
    EXPECT_FALSE(g_kmm->recentDisplay);
    EXPECT_EQ(kmmtest::gameControlsState()[kPkg], 3);
}

TEST_F(KmmFiles, TheKnownUpdateTimeSentToTheCloud) {
    struct Case {
        const char* what;
        std::string user;  // empty: no file
        int64_t time;      // -1: not asked
        const char* package = kPkg;
    };
    // The fallback time is sent only when a scheme is selected and the file has no cloud time. A
    // time that is present but unreadable gives 0, not the fallback. 1970-01-02 00:00:01 is one
    // day and one second, 86400 + 1 = 86401.
    const Case cases[] = {
        {"no file", "", 0},
        {"selected, no cloud time", cfgText(schemeText("S", true, true, "")), 1262284200},
        {"selected, with cloud time",
         cfgText(schemeText("S", true, true, ""), R"(,"CloudUpdateTimeUTC":"1970-01-02 00:00:01")"), 86401},
        {"none selected, no cloud time", cfgText(schemeText("S", true, false, "")), 0},
        {"unparsable cloud time", cfgText(schemeText("S", true, true, ""), R"(,"CloudUpdateTimeUTC":"yesterday")"), 0},
        {"not an installed user app", "", -1, "com.system"},
    };
    for (const Case& c : cases) {
        // Called by hand to clear the state between rows. Without it the package from the row
        // before would still be in front, and the next display would do nothing.
        SetUp();
        if (!c.user.empty()) tvxtest::writeFile(kmmUserCfgPath(c.package).string(), c.user);
        kmmOnActivityDisplayed(c.package);
        if (c.time < 0) {
            EXPECT_TRUE(rec().fetches.empty()) << c.what;
        } else {
            ASSERT_EQ(rec().fetches.size(), 1u) << c.what;
            EXPECT_EQ(rec().fetches[0].knownTime, c.time) << c.what;
        }
    }
    // A package already answered is not asked again.
    SetUp();
    // Added after SetUp, which empties this list.
    kmmtest::addFetchedPackage(kPkg);
    kmmOnActivityDisplayed(kPkg);
    EXPECT_TRUE(rec().fetches.empty());
}

TEST_F(KmmFiles, GameControlsStateOnForegroundSwitches) {
    // Key_alt1 holds the gamepad key. State 1 needs both a connected gamepad and a selected scheme
    // that binds such a key.
    writeUser(cfgText(schemeText("Pad", false, true, tap(1, "A", "GamepadA"))));
    tvxtest::writeFile(kmmUserCfgPath("com.other").string(), cfgText(schemeText("Keys", false, true, tap(1))));
    g_kmm->gamepadConnected = true;
    kmmOnActivityDisplayed(kPkg);
    EXPECT_EQ(kmmtest::gameControlsState()[kPkg], 1);
    kmmOnActivityDisplayed("com.other");  // its scheme binds no gamepad key
    EXPECT_EQ(kmmtest::gameControlsState()["com.other"], 0);
    // A switch away and back works the state out anew, so the 3 is replaced by 1; only a repeat of
    // the package in front leaves it alone.
    kmmtest::setGameControlsState(kPkg, 3);
    kmmOnActivityDisplayed(kPkg);
    EXPECT_EQ(kmmtest::gameControlsState()[kPkg], 1);
    g_kmm->gamepadConnected = false;
    kmmOnActivityDisplayed("com.none");
    EXPECT_EQ(kmmtest::gameControlsState()["com.none"], 0);
}

TEST_F(KmmFiles, SavingStampsAndNeverPutsTheUsersSchemesInTheEngineCopy) {
    KmmCfg cfg(kPkg, json::parse(cfgText(schemeText("Mine", false, true, tap(1)))));
    ASSERT_EQ(kmmCfgSaveForPackage(cfg, kPkg), 0);
    // The stamp goes into the caller's object as well as the file: it was parsed as 16 and reads
    // 17 after the save.
    EXPECT_EQ(cfg.metaData.parserVersion, "17");
    EXPECT_EQ(readBack(kmmUserCfgPath(kPkg)).metaData.parserVersion, "17");
    EXPECT_FALSE(fs::exists(kmmEngineCfgPath(kPkg)));

    // Without the UserFiles folder it is made: the next download would replace
    // an engine copy holding the edits.
    fs::remove_all(kmmCfgDir() / "UserFiles");
    // Set to a value no save writes, so that the 17 read back proves this save stamped again.
    cfg.metaData.parserVersion = "9";
    ASSERT_EQ(kmmCfgSaveForPackage(cfg, kPkg), 0);
    EXPECT_EQ(readBack(kmmUserCfgPath(kPkg)).metaData.parserVersion, "17");
    EXPECT_FALSE(fs::exists(kmmEngineCfgPath(kPkg)));

    // A user copy that cannot be written is a failure, logged, with the engine copy untouched.
    tvxtest::LogCapture log;
    writeEngine(cfgText(schemeText("Engine", true, true, tap(1))));
    fs::remove_all(kmmCfgDir() / "UserFiles");
    // A plain file with the folder's name makes creating the folder fail, and does so even for a
    // user whom permissions would not stop.
    tvxtest::writeFile((kmmCfgDir() / "UserFiles").string(), "a file where the folder belongs");
    EXPECT_EQ(kmmCfgSaveForPackage(cfg, kPkg), -1);
    EXPECT_EQ(readBack(kmmEngineCfgPath(kPkg)).schemes.at(0).name, "Engine");
    EXPECT_TRUE(log.contains(
        XLOG_MODULE_KMM, "kmmCfgSaveToFile: failed to write cfg to file: filename " + kmmUserCfgPath(kPkg).string()));

    // Without the key-map folder nothing is made: -1.
    fs::remove_all(kmmCfgDir());
    EXPECT_EQ(kmmCfgSaveForPackage(cfg, kPkg), -1);
    EXPECT_FALSE(fs::exists(kmmCfgDir()));

    // An activation whose save failed is an activation: -1 would say the package is not in front.
    {
        XplLock lock(g_kmm->lock);
        // Set directly, since this test makes no foreground switch and kmmSetActiveCfg compares
        // the key map's package with the one in front.
        g_kmm->activePackage = kPkg;
    }
    // The key-map folder is gone at this point, so the save asked for by true fails while the
    // activation still succeeds.
    EXPECT_EQ(kmmSetActiveCfg(cfg, true), 0);
    EXPECT_EQ(kmmCopyActiveCfg().schemes.at(0).name, "Mine");

    // Without stamping the version stays.
    fs::create_directories(kmmCfgDir());
    // Neither 16 nor 17, so finding 12 in the file shows that false kept the version as given.
    cfg.metaData.parserVersion = "12";
    ASSERT_EQ(kmmCfgSaveToFile(cfg, kmmEngineCfgPath(kPkg), false), 0);
    EXPECT_EQ(readBack(kmmEngineCfgPath(kPkg)).metaData.parserVersion, "12");
}

TEST_F(KmmFiles, NumbersAreWrittenTheSameUnderAnyLocale) {
    // Under this locale a stream would write 1234.5 as 1.234,5, which is no JSON number.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    for (const char* name : {"/golden.cfg", "/every-type.cfg"}) {
        std::string text = tvxtest::readFile(std::string(KMM_TEST_DATA) + name);
        // The locale object owns the facet made with new and deletes it, so there is nothing to
        // free here. Parsing and saving both run under it.
        std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
        KmmCfg cfg(kPkg, json::parse(text));
        int rc = kmmCfgSaveToFile(cfg, kmmEngineCfgPath(kPkg), false);
        // Put back before the assertion, because a failed ASSERT returns at once and would leave
        // the comma locale to later tests.
        std::locale::global(saved);
        ASSERT_EQ(rc, 0) << name;
        EXPECT_EQ(tvxtest::readFile(kmmEngineCfgPath(kPkg).string()), text) << name;
    }
}

TEST_F(KmmFiles, PackageNamesNeverLeaveTheFolder) {
    tvxtest::LogCapture log;
    // This is the file "../evil" would reach from the key-map folder once ".cfg" is added. It
    // holds a valid scheme, so a load that followed the name would show it.
    const fs::path outside = kmmCfgDir().parent_path() / "evil.cfg";
    tvxtest::writeFile(outside.string(), cfgText(schemeText("Evil", false, true, tap(1))));
    KmmCfg cfg(kPkg, json::parse(cfgText(schemeText("Mine", false, true, tap(1)))));
    // With ".cfg" added, 251 characters make 255, the usual limit for a file name on Linux, and
    // 252 go one over.
    const std::string tooLong(252, 'a');
    for (const char* name : {"../evil", "..", ".", "", "a/b", "..\\evil", "/tmp/x", "com..game", ".com.game",
                             "com.game.", "com.game-1", "com game", "com.g\xc3\xa9", "com.game\n", tooLong.c_str()}) {
        KmmCfg loaded = kmmCfgLoadForPackage(name);
        EXPECT_TRUE(loaded.schemes.empty()) << name;
        // A refused name still comes back as the package of the empty key map.
        EXPECT_EQ(loaded.package, name);
        EXPECT_EQ(kmmCfgSaveForPackage(cfg, name), -1) << name;
    }
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "refusing the package name"));
    const std::string longest(251, 'a');
    for (const char* name : {"com.example.game", "p", "Com_1.x2.Y_", longest.c_str()})
        EXPECT_TRUE(kmmIsSafePackageName(name)) << name;
    // Nothing was written anywhere but where it belongs.
    EXPECT_EQ(KmmCfg(kPkg, xjsonReadFromFile(outside)).schemes[0].name, "Evil");
    // The user copy of a name that climbs out would need a UserFiles folder beside the key-map
    // folder, and none may have been made.
    EXPECT_FALSE(fs::exists(kmmCfgDir().parent_path() / "UserFiles"));
    EXPECT_FALSE(fs::exists("/tmp/x.cfg"));
    // Counts regular files only, so the empty UserFiles folder does not matter. A stray save from
    // UserFiles up one level would land in this tree and be counted.
    size_t files = 0;
    for (auto it = fs::recursive_directory_iterator(kmmCfgDir()); it != fs::recursive_directory_iterator(); ++it)
        files += it->is_regular_file();
    EXPECT_EQ(files, 0u);
}

TEST_F(KmmFiles, ActivatingAnotherPackagesKeyMapSavesButChangesNothing) {
    tvxtest::LogCapture log;
    writeUser(cfgText(schemeText("Mine", false, true, tap(1))));
    kmmOnActivityDisplayed(kPkg);
    size_t applied = rec().controls.size();
    KmmCfg other("com.other", json::parse(cfgText(schemeText("Theirs", false, true, tap(2)))));
    // Saving and activating are separate steps: the file of com.other is written, and -1 reports
    // only that the package is not in front.
    EXPECT_EQ(kmmSetActiveCfg(other, true), -1);
    EXPECT_EQ(readBack(kmmUserCfgPath("com.other")).schemes.at(0).name, "Theirs");
    EXPECT_EQ(rec().controls.size(), applied);
    EXPECT_EQ(kmmCopyActiveCfg().schemes.at(0).name, "Mine");
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "com.other"));

    // The active package's key map is copied in and applied.
    KmmCfg mine = kmmCopyActiveCfg();
    mine.schemes[0].name = "Renamed";
    EXPECT_EQ(kmmSetActiveCfg(mine, false), 0);
    EXPECT_EQ(kmmCopyActiveCfg().schemes.at(0).name, "Renamed");
    ASSERT_EQ(rec().controls.size(), applied + 1);
    // Passed as an lvalue the key map is copied with its controls, so the runtime must not point
    // into mine, which dies with this test.
    EXPECT_NE(rec().controls.back().controls.at(0), mine.schemes[0].gameControls[0]->imapControl());
    EXPECT_EQ(readBack(kmmUserCfgPath(kPkg)).schemes.at(0).name, "Mine");  // not saved

    // A key map handed over is taken, not copied; one that is not applied is left whole.
    KmmCfg theirs("com.other", json::parse(cfgText(schemeText("Theirs", false, true, tap(2)))));
    // std::move is only a cast, so the call decides whether anything is taken. This reference
    // reads the same object afterwards to show that a declined key map keeps its schemes.
    KmmCfg& declined = theirs;
    EXPECT_EQ(kmmSetActiveCfg(std::move(theirs), false), -1);
    EXPECT_EQ(declined.schemes.at(0).name, "Theirs");
    KmmCfg given = kmmCopyActiveCfg();
    given.schemes[0].name = "Given";
    // Fetched before the call, since given is moved from afterwards. The controls are held through
    // pointers, so their addresses survive the move and can be compared.
    const ImapControl* model = given.schemes[0].gameControls[0]->imapControl();
    EXPECT_EQ(kmmSetActiveCfg(std::move(given), false), 0);
    EXPECT_EQ(kmmCopyActiveCfg().schemes.at(0).name, "Given");
    ASSERT_EQ(rec().controls.size(), applied + 2);
    EXPECT_EQ(rec().controls.back().controls.at(0), model) << "the controls handed over, not copies";
}

TEST_F(KmmFiles, SchemeSelectionSavesAndApplies) {
    // Only an engine copy exists at first, with two built-in schemes and one of the user's, so any
    // user copy seen later was made by a selection.
    writeEngine(cfgText(schemeText("Portrait", true, true, tap(1)) + "," +
                        schemeText("Landscape", true, false, tap(2)) + "," + schemeText("Mine", false, false, tap(3))));
    kmmOnActivityDisplayed(kPkg);
    EXPECT_EQ(kmmGetSelectedSchemeName(kPkg), "Portrait");

    kmmSwitchBuiltInScheme("Landscape");
    EXPECT_EQ(kmmCopyActiveCfg().selectedIndex, 1);
    // This looks at the files and not at the active key map, so it also shows that the switch was
    // saved.
    EXPECT_EQ(kmmGetSelectedSchemeName(kPkg), "Landscape");  // the user copy now
    EXPECT_EQ(readBack(kmmUserCfgPath(kPkg)).metaData.parserVersion, "17");
    EXPECT_EQ(static_cast<ImapControlTap*>(rec().controls.back().controls.at(0))->x, 2.0);

    kmmSwitchBuiltInScheme("Nothing");
    EXPECT_EQ(kmmCopyActiveCfg().selectedIndex, 1);

    // An unknown name changes nothing, saves nothing and says so.
    fs::remove(kmmUserCfgPath(kPkg));
    // The user copy was removed just before, so a save would be seen as the file coming back.
    EXPECT_EQ(kmmSetActiveScheme("Nothing"), -1);
    EXPECT_TRUE(kmmCopyActiveCfg().schemes.at(1).selected);
    EXPECT_FALSE(fs::exists(kmmUserCfgPath(kPkg)));

    EXPECT_EQ(kmmSetActiveScheme("Mine"), 0);
    KmmCfg active = kmmCopyActiveCfg();
    EXPECT_EQ(active.selectedIndex, 2);
    // Choosing a scheme clears the flag of the one before, which keeps a single scheme selected.
    EXPECT_FALSE(active.schemes[1].selected);
    EXPECT_EQ(kmmGetSelectedSchemeName(kPkg), "Mine");

    // The user's own scheme stays through an orientation change.
    size_t applied = rec().controls.size();
    // "Portrait" exists and is built in; it is passed over only because the selected scheme "Mine"
    // is not.
    kmmSwitchBuiltInScheme("Portrait");
    EXPECT_EQ(kmmCopyActiveCfg().selectedIndex, 2);
    EXPECT_EQ(rec().controls.size(), applied);
    EXPECT_EQ(kmmGetSelectedSchemeName("com.nothing"), "");
}

TEST_F(KmmFiles, EffectUpgradeAndDisabledDetection) {
    writeUser(cfgText(schemeText("Mine", false, true, tap(1), image("hud"))));
    kmmOnActivityDisplayed(kPkg);
    // The effect document appears after the package was displayed, so its image can arrive only
    // through the upgrade call.
    rec().effectDocument = R"({"Images":[{"ImageId":"fx","ImageType":"e"}]})";
    EXPECT_EQ(kmmOnUpgradeEffect(kPkg), 0);
    EXPECT_EQ(rec().images.back().ids, (std::vector<std::string>{"hud", "fx"}));
    EXPECT_EQ(rec().fetches.size(), 1u);  // a re-apply, not a switch

    // Effect images are taken all or none.
    rec().effectDocument = R"({"Images":[{"ImageId":"ok","ImageType":"e"},{"ImageId":1}]})";
    // The second image has a number as its id, so the valid "ok" before it is dropped too, and
    // just the scheme's image remains.
    kmmOnUpgradeEffect(kPkg);
    EXPECT_EQ(rec().images.back().ids, (std::vector<std::string>{"hud"}));
    rec().effectDocument = "[1]";
    kmmOnUpgradeEffect(kPkg);
    EXPECT_EQ(rec().images.back().ids, (std::vector<std::string>{"hud"}));

    // With detection off the group is withdrawn, never left pointing at old images.
    rec().detectionEnabled = false;
    // A call with an empty list is still made. Detection holds pointers to the earlier images, so
    // skipping the call would leave those in use.
    kmmOnUpgradeEffect(kPkg);
    EXPECT_TRUE(rec().images.back().images.empty());

    kmmOnUpgradeEffect("com.other");  // another package: a foreground switch
    {
        XplLock lock(g_kmm->lock);
        EXPECT_EQ(g_kmm->activePackage, "com.other");
    }
}

// --- a save killed half way

constexpr const char* kKillEnv = "TVX_KMM_KILL_TEST";

// Control i gets X = x + i, so two key maps with different x differ throughout and their saved
// texts cannot be confused.
KmmCfg largeCfg(int controls, double x) {
    std::string list;
    for (int i = 0; i < controls; ++i) list += (i ? "," : "") + tap(x + i, "Ctrl + A", "GamepadA");
    return KmmCfg(kPkg, json::parse(cfgText(schemeText("Big", false, true, list))));
}

// The DISABLED_ prefix keeps this out of a normal run. The test below starts it in a child process
// with the target path in the environment, and without that variable it skips.
TEST(KmmSaveChild, DISABLED_Role) {
    const char* path = std::getenv(kKillEnv);
    if (path == nullptr) GTEST_SKIP();
    xplInit(nullptr, "/dev/null", false);
    KmmCfg a = largeCfg(3000, 1), b = largeCfg(3000, 2);
    // Never ends by itself: it overwrites the same path with a and b in turn until the parent
    // kills the process.
    for (int i = 0;; ++i) kmmCfgSaveToFile(i % 2 ? b : a, path, false);
}

TEST_F(KmmFiles, AKilledSaveLeavesTheOldFileWhole) {
    fs::path target = kmmUserCfgPath(kPkg);
    KmmCfg a = largeCfg(3000, 1), b = largeCfg(3000, 2);
    // Both texts are saved once through the same path to learn what a whole file looks like. textA
    // comes from b and textB from a, but either one is accepted later, so the order does not
    // matter.
    ASSERT_EQ(kmmCfgSaveToFile(b, target, false), 0);
    std::string textA = tvxtest::readFile(target.string());
    ASSERT_EQ(kmmCfgSaveToFile(a, target, false), 0);
    std::string textB = tvxtest::readFile(target.string());
    // The size matters: a short file would be written so fast that a kill would hardly land during
    // a save.
    ASSERT_GT(textA.size(), 500000u);

    for (int round = 0; round < 6; ++round) {
        pid_t pid = tvxtest::spawnSelf("KmmSaveChild.DISABLED_Role", "TVX_KMM_",
                                       {std::string(kKillEnv) + "=" + target.string()}, nullptr);
        ASSERT_GT(pid, 0);
        // The waits grow from 150 to 335 ms over the six rounds, so the kills fall at different
        // points of the child's loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 37 * round));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up the save it
        // is in.
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        // Waiting for the child to be gone makes sure nothing writes to the file while it is read.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that had skipped or stopped early would have exited normally, and the round
        // would prove nothing.
        EXPECT_TRUE(WIFSIGNALED(status));
        std::string now = tvxtest::readFile(target.string());
        // Compared inside EXPECT_TRUE so that a failure prints the size and not half a megabyte of
        // text.
        EXPECT_TRUE(now == textA || now == textB) << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
