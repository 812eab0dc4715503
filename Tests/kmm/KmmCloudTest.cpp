// Key-map updates from the cloud: the reply to a foreground switch's request
// (answered here through the recorded cloud call), the merge into the user's
// copy, the update notice, and a save racing a merge.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>
#include <QWindow>

#include <boost/json/parse.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "GuiTestSupport.h"
#include "KmmDocs.h"
#include "KmmFakes.h"
#include "LogCapture.h"
#include "kmm/Kmm.h"

namespace fs = std::filesystem;
namespace json = boost::json;

// The main window's part: records the notices it is asked to show.
class KmmFakeMainWindow : public QWindow {
    Q_OBJECT
public:
    // Kept in order of arrival. One window serves all rows of the notice test, so each row clears
    // the list before it starts.
    std::vector<QString> notices;
    // Q_INVOKABLE puts the function into the class's meta-object, so it can be called by name
    // without the caller knowing this type. That needs moc, hence the .moc include at the end of
    // the file.
    Q_INVOKABLE void fShowGameControlsUpdatedInfo(const QVariant& articleKey) {
        notices.push_back(articleKey.toString());
    }
};

namespace {

using namespace kmmtest;

// Both fragments begin with a comma because they are spliced in behind fields that the metadata
// text already has. kNew is later than kOld, so a download stamped kNew counts as newer than a
// copy stamped kOld.
constexpr const char* kNew = R"(,"CloudUpdateTimeUTC":"2025-01-02 03:04:05")";
constexpr const char* kOld = R"(,"CloudUpdateTimeUTC":"2024-01-02 03:04:05")";

// Built-in schemes carry tap(1) and the user's own carry tap(2), so the x of an applied control
// tells which kind of scheme it came from.
std::string builtIn(const std::string& name, bool selected = false, const std::string& images = "") {
    return schemeText(name, true, selected, tap(1), images);
}
std::string mine(const std::string& name, bool selected = false, const std::string& images = "") {
    return schemeText(name, false, selected, tap(2), images);
}

// Marks a selected scheme with a star, so one comparison covers the names, their order and the
// selected flags. Schemes A and B with B selected give {"A", "B*"}.
std::vector<std::string> namesOf(const KmmCfg& cfg) {
    std::vector<std::string> out;
    for (const KmmScheme& s : cfg.schemes) out.push_back(s.name.toStdString() + (s.selected ? "*" : ""));
    return out;
}

// Fixture for the path from a foreground switch through the recorded request and its reply to the
// merge. Tests with a table call SetUp() again for each row, so it has to work repeatedly within
// one test.
class KmmCloud : public KmmFiles {
protected:
    // The application object has to exist before events can be processed. The queue is drained
    // last, so that a merge posted by an earlier case cannot run in the middle of this one.
    void SetUp() override {
        tvxtest::guiApp();
        KmmFiles::SetUp();
        QCoreApplication::processEvents();  // nothing left over from an earlier case
    }
    // The foreground switch to kPkg and the request it made.
    FetchCall& switchTo() {
        // Needs a fresh SetUp() and a package not yet answered: exactly one request may be on
        // record afterwards, and that is the one handed back.
        kmmOnActivityDisplayed(kPkg);
        EXPECT_EQ(rec().fetches.size(), 1u);
        return rec().fetches.back();
    }
    // Answers the last request and runs what it posted to the GUI thread.
    void answer(int error, const std::string& body) {
        // The reply only posts the merge. Without the processEvents() call the active key map
        // would still be the old one when the test looks at it.
        rec().fetches.back().reply(error, QByteArray::fromStdString(body));
        QCoreApplication::processEvents();
    }
    // Tells whether the package is on the list of answered ones, which a later switch does not ask
    // about again. The list is shared state, so it is read under the same lock as the rest of
    // g_kmm.
    bool fetched() {
        XplLock lock(g_kmm->lock);
        auto& list = g_kmm->fetchedPackages;
        return std::find(list.begin(), list.end(), kPkg) != list.end();
    }
};

TEST_F(KmmCloud, ADownloadWithoutAUserCopyBecomesTheEngineCopyAndIsApplied) {
    writeEngine(cfgText(builtIn("Old", true), kOld));
    FetchCall& call = switchTo();
    EXPECT_EQ(call.parserVersion, 17);
    // kOld as seconds since 1970 in UTC: 2024-01-02 00:00:00 is 1704153600, and 3 h 4 min 5 s add
    // 11045.
    EXPECT_EQ(call.knownTime, 1704164645);
    // Counted after the switch, which may itself have applied the engine copy, so that the one
    // extra entry below belongs to the download.
    size_t applied = rec().controls.size();

    const std::string body = cfgText(builtIn("New", true) + "," + builtIn("Other"), kNew);
    answer(0, body);
    EXPECT_TRUE(fetched());
    EXPECT_EQ(namesOf(kmmCopyActiveCfg()), (std::vector<std::string>{"New*", "Other"}));
    EXPECT_EQ(rec().controls.size(), applied + 1);
    // Written as received: the cloud's parser version, no stamp.
    KmmCfg engine = readBack(kmmEngineCfgPath(kPkg));
    EXPECT_EQ(engine.metaData.parserVersion, "16");
    EXPECT_EQ(tvxtest::readFile(kmmEngineCfgPath(kPkg).string()), kmmCfgToText(KmmCfg(kPkg, json::parse(body))));
    EXPECT_FALSE(fs::exists(kmmUserCfgPath(kPkg))) << "the user has no copy of their own";

    // Answered: the next switch to the package asks nothing.
    kmmOnActivityDisplayed("com.other");
    // Taken after the switch to the other package, because that switch may make a request of its
    // own.
    size_t asked = rec().fetches.size();
    kmmOnActivityDisplayed(kPkg);
    EXPECT_EQ(rec().fetches.size(), asked);
}

// Each row leaves the engine copy and the active key map as they were. The rows differ in whether
// the package counts as answered: an error code does not count, while an empty or unreadable body
// with error 0 does.
TEST_F(KmmCloud, AnswersWithoutAFileOrWithABadOne) {
    tvxtest::LogCapture log;
    const std::string engineText = cfgText(builtIn("Old", true), kOld);
    writeEngine(engineText);
    // Read back from disk instead of using engineText, so the later comparison is between file
    // contents whatever writeEngine() did to the text.
    const std::string stored = tvxtest::readFile(kmmEngineCfgPath(kPkg).string());
    struct Case {
        const char* what;
        int error;
        std::string body;
        // Whether the package must be on the answered list afterwards.
        bool counted;
        // Part of the expected log line, or null for rows where the log is not looked at.
        const char* logged = nullptr;
    };
    const Case cases[] = {
        {"network error or no success", -1, "", false},
        {"nothing newer", 0, "", true},
        {"not JSON", 0, "{\"MetaData\":", true,
         "kmmOnCfgFetched : failed to parse cfg data fetched from cloud : package com.example.game, data {"},
        {"JSON but no key map", 0, R"({"MetaData":{},"ControlSchemes":[{"Name":1}]})", true,
         "failed to parse cfg data fetched from cloud : package com.example.game, data {\"MetaData\""},
    };
    for (const Case& c : cases) {
        // Starts the row over; otherwise a package answered in one row would not be asked about in
        // the next, and switchTo() would find no request.
        SetUp();
        writeEngine(engineText);
        log.clear();
        switchTo();
        answer(c.error, c.body);
        EXPECT_EQ(fetched(), c.counted) << c.what;
        EXPECT_EQ(namesOf(kmmCopyActiveCfg()), (std::vector<std::string>{"Old*"})) << c.what;
        EXPECT_EQ(tvxtest::readFile(kmmEngineCfgPath(kPkg).string()), stored) << c.what << ": nothing stored replaced";
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, c.logged)) << c.what;
        }
        // An unanswered package is asked again at its next switch; an answered one is not.
        kmmOnActivityDisplayed("com.other");
        size_t asked = rec().fetches.size();
        kmmOnActivityDisplayed(kPkg);
        // For the error row the count grows by one, because the package is still unanswered; for
        // the other three it stays the same.
        EXPECT_EQ(rec().fetches.size(), asked + (c.counted ? 0 : 1)) << c.what;
    }
}

// The download must be strictly newer than the copy in use. An unreadable or absent time ranks
// below any readable one, and two unreadable times are equal, so the download is refused. With no
// engine copy there is nothing to compare with, and even a download without a time is taken.
TEST_F(KmmCloud, ADownloadIsTakenOnlyWhenNewerThanTheKeyMapInUse) {
    struct Case {
        const char* what;
        std::string engineMeta;  // nullptr-like "-" for no engine copy
        std::string downloadMeta;
        bool taken;
    };
    const Case cases[] = {
        {"newer", kOld, kNew, true},
        {"same time", kNew, kNew, false},
        {"older", kNew, kOld, false},
        {"engine copy, download without a time", kOld, "", false},
        {"no engine copy, download without a time", "-", "", true},
        {"unparsable time in use", R"(,"CloudUpdateTimeUTC":"junk")", kOld, true},
        {"both unparsable", R"(,"CloudUpdateTimeUTC":"junk")", R"(,"CloudUpdateTimeUTC":"other")", false},
        {"no time in use", "", kOld, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // For "-" no file is written, which is a different case from an engine copy whose metadata
        // has no time.
        if (c.engineMeta != "-") writeEngine(cfgText(builtIn("Old", true), c.engineMeta));
        switchTo();
        answer(0, cfgText(builtIn("New", true), c.downloadMeta));
        // Holds for refused downloads as well: the answer counts even if its key map is not used.
        EXPECT_TRUE(fetched()) << c.what;
        EXPECT_EQ(namesOf(kmmCopyActiveCfg()), (std::vector<std::string>{c.taken ? "New*" : "Old*"})) << c.what;
        if (c.taken) {
            EXPECT_EQ(readBack(kmmEngineCfgPath(kPkg)).schemes.at(0).name, "New") << c.what;
        }
    }
}

// A notice needs a recent switch, a request that is not quiet, and a download whose version is
// above the one in use. Version 1 against none stays silent although 1 is above 0, while 2 against
// the non-numeric "x", taken as 0, is shown.
TEST_F(KmmCloud, TheUpdateNoticeShowsOnlyForARevisionSeenRightAfterASwitch) {
    KmmFakeMainWindow window;
    struct Case {
        const char* what;
        const char* version;  // the download's
        const char* inUse;
        bool recent;
        bool quiet;
        bool shown;
    };
    const Case cases[] = {
        {"revised", "3", "2", true, false, true},
        {"first revision", "1", "", true, false, false},
        {"not above the one in use", "3", "3", true, false, false},
        {"non-numeric in use counts 0", "2", "x", true, false, true},
        {"non-numeric download", "x", "", true, false, false},
        {"after the 10 seconds", "3", "2", false, false, false},
        {"after an app installation", "3", "2", true, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Set anew after each SetUp(), since the notices go to whichever main window is registered
        // when the merge runs.
        kmmtest::setMainWindow(&window);
        window.notices.clear();
        writeEngine(cfgText(builtIn("Old", true), std::string(kOld) + R"(,"UpdateVersion":")" + c.inUse + "\""));
        switchTo();
        // Sets the flag directly, so that the row for a switch long past does not have to wait out
        // the time.
        g_kmm->recentDisplay = c.recent;
        // Makes a second request with the quiet flag. answer() replies to the last request, so
        // this one is answered and not the one from the switch. Its known time is 0 although the
        // engine copy has one.
        if (c.quiet) {
            ASSERT_EQ(kmmFetchCfgForPackage(kPkg, true, 0), 0);
            EXPECT_EQ(rec().fetches.back().knownTime, 0);
        }
        answer(0, cfgText(builtIn("New", true), std::string(kNew) + R"(,"UpdateVersion":")" + c.version +
                                                    R"(","UpdateArticleKey":"https://help.example/controls")"));
        // The key map is replaced in every row, so a notice that stays away is due to the notice
        // rules and not to a refused download.
        EXPECT_EQ(namesOf(kmmCopyActiveCfg()), (std::vector<std::string>{"New*"})) << c.what;
        EXPECT_EQ(window.notices,
                  c.shown ? std::vector<QString>{"https://help.example/controls"} : std::vector<QString>{})
            << c.what;
    }
}

// The merged list is the download's schemes in reverse order, then the user's own: A, B, C and
// Mine become C, B, A, Mine. B was selected before, so the new B takes over the selection although
// the download does not mark it.
TEST_F(KmmCloud, TheWorkedMergeExampleThroughTheReply) {
    writeUser(
        cfgText(builtIn("A") + "," + mine("Mine") + "," + builtIn("B", true), kOld, R"(,"SkillData":{"keep":[1]})"));
    writeEngine(cfgText(builtIn("A") + "," + builtIn("B", true), kOld));
    switchTo();
    const std::string body = cfgText(builtIn("A") + "," + builtIn("B") + "," + builtIn("C"), kNew);
    // Calls the reply directly instead of answer(), so that the state between the reply and the
    // GUI thread's turn can be checked.
    rec().fetches.back().reply(0, QByteArray::fromStdString(body));
    EXPECT_EQ(namesOf(kmmCopyActiveCfg()).at(2), "B*") << "the merge waits for the GUI thread";
    QCoreApplication::processEvents();

    KmmCfg active = kmmCopyActiveCfg();
    EXPECT_EQ(namesOf(active), (std::vector<std::string>{"C", "B*", "A", "Mine"}));
    EXPECT_EQ(active.selectedIndex, 1);
    EXPECT_EQ(active.metaData.cloudUpdateTimeUtc, "2025-01-02 03:04:05");
    EXPECT_EQ(active.skillData.at("keep"), std::vector<double>{1}) << "the base's own tables stay";
    // The applied control has x 1 from tap(1), so it belongs to the built-in B and not to the
    // user's scheme, whose x is 2.
    EXPECT_EQ(static_cast<ImapControlTap*>(rec().controls.back().controls.at(0))->x, 1.0);
    // The user copy is the merged key map (stamped), the engine copy the download as received.
    KmmCfg user = readBack(kmmUserCfgPath(kPkg));
    EXPECT_EQ(namesOf(user), namesOf(active));
    EXPECT_EQ(user.metaData.parserVersion, "17");
    EXPECT_EQ(tvxtest::readFile(kmmEngineCfgPath(kPkg).string()), kmmCfgToText(KmmCfg(kPkg, json::parse(body))));
}

// Calls the merge directly, since dropClashing cannot be set through a cloud reply. The user's own
// selected scheme keeps the selection if it survives; otherwise the namesake of the selected
// built-in gets it, and failing that the first scheme of the result.
TEST_F(KmmCloud, MergeRules) {
    const std::string hud = image("hud"), boss = image("boss"), fresh = image("fresh");
    struct Case {
        const char* what;
        std::string user;
        std::string download;
        // With true, a user scheme whose name matches a downloaded one without regard to case is
        // left out of the result.
        bool dropClashing;
        std::vector<std::string> names;
        // Position in the merged list, or -1 when the list is empty.
        int selectedIndex;
        std::string imagesOfMine = "";  // the image ids of the user scheme "Mine", when set
    };
    const Case cases[] = {
        {"the user's own scheme stays selected",
         builtIn("A") + "," + mine("Mine", true),
         builtIn("A") + "," + builtIn("B"),
         false,
         {"B", "A", "Mine*"},
         2},
        {"no namesake of the selected built-in",
         builtIn("Gone", true) + "," + mine("Mine"),
         builtIn("A") + "," + builtIn("B"),
         false,
         {"B*", "A", "Mine"},
         0},
        {"namesakes compare without case",
         builtIn("a", true) + "," + mine("Mine"),
         builtIn("A"),
         false,
         {"A*", "Mine"},
         0},
        {"a user scheme named like a built-in is kept by the automatic merge",
         builtIn("A") + "," + mine("a", true),
         builtIn("A"),
         false,
         {"A", "a*"},
         1},
        {"and dropped by the editor's update",
         builtIn("A") + "," + mine("a", true) + "," + mine("Mine"),
         builtIn("A"),
         true,
         {"A*", "Mine"},
         0},
        {"a copy of a built-in scheme follows its image updates",
         builtIn("A", true, hud + "," + boss) + "," + mine("Mine", false, hud + "," + boss),
         builtIn("A", false, fresh),
         false,
         {"A*", "Mine"},
         0,
         "fresh"},
        {"unless the download lacks that scheme",
         builtIn("A", true, hud) + "," + mine("Mine", false, hud),
         builtIn("B"),
         false,
         {"B*", "Mine"},
         0,
         "hud"},
        {"other image lists are left alone",
         builtIn("A", true, hud) + "," + mine("Mine", false, boss),
         builtIn("A", false, fresh),
         false,
         {"A*", "Mine"},
         0,
         "boss"},
        {"one flag only among selected namesakes",
         builtIn("B", true) + "," + mine("Mine"),
         builtIn("B") + "," + builtIn("B"),
         false,
         {"B*", "B", "Mine"},
         0},
        {"nothing at all", "", "", false, {}, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        writeUser(cfgText(c.user, kOld));
        kmmOnActivityDisplayed(kPkg);
        KmmCfg download(kPkg, json::parse(cfgText(c.download, kNew)));
        // The text from before the merge, to show that the merge works on its own copy and leaves
        // the caller's object alone.
        const std::string received = kmmCfgToText(download);
        EXPECT_EQ(kmmMergeAndSetActiveCfg(download, kPkg, c.dropClashing), 0) << c.what;
        EXPECT_EQ(kmmCfgToText(download), received) << c.what << ": the download is not changed";
        KmmCfg active = kmmCopyActiveCfg();
        EXPECT_EQ(namesOf(active), c.names) << c.what;
        EXPECT_EQ(active.selectedIndex, c.selectedIndex) << c.what;
        if (!c.imagesOfMine.empty()) {
            // The user's schemes come after the downloaded ones, so in the rows that check images
            // "Mine" is the last entry.
            const KmmScheme& m = active.schemes.back();
            ASSERT_EQ(m.name, "Mine") << c.what;
            ASSERT_EQ(m.images.size(), 1u) << c.what;
            EXPECT_EQ(m.images[0].imageId, c.imagesOfMine) << c.what;
        }
        // What was saved loads back as what is in force.
        EXPECT_EQ(namesOf(readBack(kmmUserCfgPath(kPkg))), c.names) << c.what;
        EXPECT_EQ(readBack(kmmUserCfgPath(kPkg)).selectedIndex, c.selectedIndex) << c.what;
    }
}

TEST_F(KmmCloud, AMergeForAPackageNoLongerInFrontIsSavedButNotApplied) {
    tvxtest::LogCapture log;
    writeUser(cfgText(builtIn("A", true) + "," + mine("Mine"), kOld));
    kmmOnActivityDisplayed(kPkg);
    kmmOnActivityDisplayed("com.other");
    KmmCfg download(kPkg, json::parse(cfgText(builtIn("B"), kNew)));
    // The return value speaks for the activation, not for the saving: it is -1 here, yet both
    // files hold the new state, as the next lines check.
    EXPECT_EQ(kmmMergeAndSetActiveCfg(download, kPkg, false), -1);
    EXPECT_EQ(namesOf(readBack(kmmUserCfgPath(kPkg))), (std::vector<std::string>{"B*", "Mine"}));
    EXPECT_EQ(readBack(kmmEngineCfgPath(kPkg)).schemes.at(0).name, "B");
    EXPECT_EQ(kmmCopyActiveCfg().package, "com.other");

    // Without the engine copy's folder the merge logs its line and goes on.
    {
        XplLock lock(g_kmm->lock);
        g_kmm->activePackage.clear();
    }
    kmmOnActivityDisplayed(kPkg);
    fs::remove_all(kmmCfgDir());
    fs::create_directories(kmmCfgDir().parent_path());
    // A plain file where the folder should be makes every write below that path fail, whatever
    // rights the test runs with.
    tvxtest::writeFile(kmmCfgDir().string(), "not a folder");
    EXPECT_EQ(kmmMergeAndSetActiveCfg(download, kPkg, false), 0) << "no user copy: the download is made active";
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "kmmMergeAndSetActiveCfg error in saving cfg file " +
                                                  kmmEngineCfgPath(kPkg).string() + " : -1"));
    // B has no star because the download goes in unmerged, and the download does not mark B as
    // selected.
    EXPECT_EQ(namesOf(kmmCopyActiveCfg()), (std::vector<std::string>{"B"}));
    // Removes the plain file again, so that the folder can be created at this path afterwards.
    fs::remove(kmmCfgDir());

    // Hostile names are refused before a request or a path.
    for (const char* name : {"../x", "a/b", "com..x"}) {
        size_t asked = rec().fetches.size();
        EXPECT_EQ(kmmFetchCfgForPackage(name, false, 0), -1) << name;
        EXPECT_EQ(rec().fetches.size(), asked) << name;
        EXPECT_EQ(kmmMergeAndSetActiveCfg(download, name, false), -1) << name;
    }
}

// The user switching schemes on one thread (by name, and as the editor does,
// from a copy) while cloud replies arrive on another and their merges run on
// the GUI thread: the user copy always ends up holding what is in force.
TEST_F(KmmCloud, SavesRacingCloudMerges) {
    writeUser(cfgText(builtIn("A", true) + "," + mine("Mine") + "," + mine("Mine2"), kOld));
    switchTo();
    constexpr int kReplies = 40, kSwitches = 200;
    // running counts the threads still at work and ends the event loop below. Failures are counted
    // in an atomic and checked after the joins, so no expectation is evaluated on the user thread.
    std::atomic<int> running{2}, failedSwitches{0};
    std::thread user([&] {
        for (int i = 0; i < kSwitches; ++i) {
            // The last pass decides the final selection: i = 199 leaves a remainder of 1 when
            // divided by 3, so it chooses "Mine", and being odd it goes through the copy.
            const char* name = i % 3 ? "Mine" : "Mine2";
            if (i % 2 == 0) {
                if (kmmSetActiveScheme(name) != 0) ++failedSwitches;
            } else {
                KmmCfg copy = kmmCopyActiveCfg();
                copy.selectScheme(name);
                if (kmmSetActiveCfg(copy, true) != 0) ++failedSwitches;
            }
        }
        --running;
    });
    // A copy of the callback, so that the cloud thread does not reach into the recorder's list.
    auto reply = rec().fetches.back().reply;
    std::thread cloud([&] {
        for (int i = 0; i < kReplies; ++i) {
            char time[64];
            // Each reply is one second later than the one before, from 03:00:00 to 03:00:39, so
            // replies handled in order all pass the newer-than check.
            std::snprintf(time, sizeof time, R"(,"CloudUpdateTimeUTC":"2025-01-02 03:%02d:%02d")", i / 60, i % 60);
            reply(0, QByteArray::fromStdString(cfgText(builtIn("A") + "," + builtIn("B" + std::to_string(i)), time)));
        }
        --running;
    });
    // The merges run only while this thread processes events. The deadline ends the processing,
    // not the threads: the joins below still wait for both.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (running > 0 && std::chrono::steady_clock::now() < deadline) QCoreApplication::processEvents();
    user.join();
    cloud.join();
    // Runs merges that were posted after the loop's last pass.
    QCoreApplication::processEvents();

    EXPECT_EQ(failedSwitches, 0);
    KmmCfg active = kmmCopyActiveCfg();
    std::vector<std::string> names = namesOf(active);
    // Reply i brings A and B<i>, which the merge turns into B<i>, A, followed by Mine and Mine2.
    // Which B<i> stands first depends on how the threads interleave, so its name is not checked.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[1], "A");
    EXPECT_EQ(names[2], "Mine*") << "the user's last choice";
    EXPECT_EQ(names[3], "Mine2");
    // Compares the file with the active key map as text, so any save that was overtaken by an
    // older state shows up here.
    EXPECT_EQ(tvxtest::readFile(kmmUserCfgPath(kPkg).string()), kmmCfgToText(active));
    // A switch by name holds the lock throughout, so the merges after it are all kept.
    kmmSetActiveScheme("Mine2");
    // Later than every time used by the thread, so it is taken. It lacks A and the B schemes,
    // which therefore disappear, while the user's two schemes and the selection stay.
    reply(0, QByteArray::fromStdString(cfgText(builtIn("Last"), R"(,"CloudUpdateTimeUTC":"2026-01-01 00:00:00")")));
    QCoreApplication::processEvents();
    EXPECT_EQ(namesOf(kmmCopyActiveCfg()), (std::vector<std::string>{"Last", "Mine", "Mine2*"}));
}

TEST(KmmCloudSignature, TheImageListText) {
    KmmSchemeImage a(json::parse(R"({"ImageId":"hud","ImageType":"Button","DetectColor":true,"MatchColor":"0xFF",)"
                                 R"("TextureCRC":"0xdeadBEEF","TextureIndex":2,"VertexIndex":1,)"
                                 R"("TextureCoord":[0.5,0.25],"VertexRect":[1,2,3.5,4]})"));
    // Only the id is set, so the golden text also shows the defaults: the CRC is the text "-1",
    // while both indexes are the number -1.
    KmmSchemeImage b;
    b.imageId = "b";
    // The key-map file's own layout (xjsonWritePretty).
    const std::string golden =
        "[\n"
        "    {\n"
        "        \"ImageId\" : \"hud\",\n"
        "        \"ImageType\" : \"Button\",\n"
        "        \"TextureCRC\" : \"0xdeadBEEF\",\n"
        "        \"TextureIndex\" : 2,\n"
        "        \"VertexIndex\" : 1,\n"
        "        \"TextureCoord\" : [\n"
        "            0.5,\n"
        "            0.25\n"
        "        ],\n"
        "        \"VertexRect\" : [\n"
        "            1.0,\n"
        "            2.0,\n"
        "            3.5,\n"
        "            4.0\n"
        "        ]\n"
        "    },\n"
        "    {\n"
        "        \"ImageId\" : \"b\",\n"
        "        \"ImageType\" : \"\",\n"
        "        \"TextureCRC\" : \"-1\",\n"
        "        \"TextureIndex\" : -1,\n"
        "        \"VertexIndex\" : -1,\n"
        "        \"TextureCoord\" : [\n"
        "\n"
        "        ],\n"
        "        \"VertexRect\" : [\n"
        "\n"
        "        ]\n"
        "    }\n"
        "]\n";
    EXPECT_EQ(kmmImagesSignature({a, b}), golden);
    // Colour matching and the detection's working fields take no part.
    KmmSchemeImage c = a;
    c.detectColor = false;
    c.matchColorText = "0x0";
    c.locate = true;
    c.positionX = 3;
    EXPECT_EQ(kmmImagesSignature({c}), kmmImagesSignature({a}));
    c.textureCrcText = "0xDEADBEEF";  // the text as read, not the value
    EXPECT_NE(kmmImagesSignature({c}), kmmImagesSignature({a}));
    EXPECT_EQ(kmmImagesSignature({}), "[\n\n]\n");
}

}  // namespace

#include "KmmCloudTest.moc"
