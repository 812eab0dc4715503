// The module: what reaches the guest and the neighbours, and in which order.
#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "EffectFixture.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "jup/Jup.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;
using namespace efftest;

namespace {

const std::string kPkg = "com.tarvix.game";

// The main window's QML function, counted.
class FakeRoot : public QObject {
    Q_OBJECT
public:
    int shown = 0;
    // Q_INVOKABLE lets the function be called by its name through Qt's meta-object system, without
    // knowledge of this class.
    Q_INVOKABLE void fShowEffectUpgradeFinished() { ++shown; }
};

// Two events with one effect each, and a screenshot event.
void writePackage(const std::string& package = kPkg) {
    // Each event waits for one tag of its own, so a test chooses the event by the tags it passes.
    write(shared() / "Effects" / package / "events.cfg", R"({"Events":[
        {"Name":"Kill","EnableCondition":"kill"},
        {"Name":"Win","EnableCondition":"win"},
        {"Name":"Shot","EnableCondition":"shot","TakeScreenshot":1},
        {"Name":"Empty","EnableCondition":"empty"}]})");
    // Kill lists the "$Normal$" entry before a real effect, Shot has no entry here, and Empty has
    // one with nothing in it. "gold" gets its folder in the user's tree below, "blood" in the
    // built-in one.
    write(shared() / "Effects" / package / "effects.cfg", R"({
        "Kill":{"Active":["$Normal$","blood"],"Candidate":["blood"]},
        "Win":{"Active":["gold"],"Candidate":["gold"]},
        "Empty":{"Active":[],"Candidate":[]}})");
    makeEffect("blood");
    makeEffect("gold", false);
}

EffectTags tags(std::initializer_list<const char*> names) {
    EffectTags t;
    // The condition language of the fixture looks at the keys alone, so the values stay default.
    for (const char* n : names) t[n] = {};
    return t;
}

class EffectModule : public EffectTest {
protected:
    // Brings the package to the foreground and drops the two messages this causes, so that a test
    // lists just what follows. A failed ASSERT here leaves this helper, not the test that called
    // it.
    void open(const std::string& package = kPkg) {
        writePackage(package);
        ASSERT_EQ(effectOnActivityDisplayed(package, false), 0);
        ASSERT_EQ(flushedGuest(), (Calls{"ctl(2,,)", "ctl(5," + package + ",)"}));
        clearRecords();
    }
};

TEST_F(EffectModule, ForegroundSwitchStopsReloadsAndNamesThePackage) {
    writePackage();
    EXPECT_EQ(effectOnActivityDisplayed(kPkg, false), 0);
    EXPECT_EQ(effectOnActivityDisplayed(kPkg, false), 0) << "the same package again loads nothing";
    // Two displays give one pair of messages. The stop comes before the new package name, so the
    // old effect ends first.
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(2,,)", "ctl(5," + kPkg + ",)"}));
    {
        std::lock_guard lock(g_effect.mutex);
        // Shot and Empty count too: an event is kept whether or not it has an effect to play.
        EXPECT_EQ(g_effect.events.size(), 4u);
    }
    clearRecords();
    EXPECT_EQ(effectOnActivityDisplayed(kPkg, true), 0);
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(2,,)", "ctl(5," + kPkg + ",)"})) << "a forced reload";
    clearRecords();
    EXPECT_EQ(effectOnActivityDisplayed("", false), 0);
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(2,,)"})) << "no package, no code 5";
}

TEST_F(EffectModule, FeatureOffTracksThePackageButSendsNothing) {
    confSetBool("tvx.feature.kelvane", false);
    writePackage();
    EXPECT_EQ(effectOnActivityDisplayed(kPkg, false), -1);
    // These four calls would each have something to do with the feature on; the empty guest list
    // below shows that the switch stops them before the queue.
    effectUpdateDetectedInfo(tags({"kill"}));
    effectOnWindowActivate(true);
    effectOnEffectControl(100, "", "");
    effectCheckUpdate("u1", "tok");
    EXPECT_EQ(flushedGuest(), Calls{});
    std::lock_guard lock(g_effect.mutex);
    EXPECT_EQ(g_effect.package, kPkg);
    EXPECT_TRUE(fs::exists(shared() / "kl_user.cfg")) << "the account file is written all the same";
}

TEST_F(EffectModule, DetectedEventsPlayStartAndStopOnce) {
    open();
    tvxtest::LogCapture log;
    effectUpdateDetectedInfo(tags({"kill"}));
    effectUpdateDetectedInfo(tags({"kill"}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "Ignore same Event: [Kill]"));
    effectUpdateDetectedInfo(tags({"kill", "win"}));  // a second matching event plays instead
    effectUpdateDetectedInfo(tags({"other"}));
    effectUpdateDetectedInfo(tags({}));
    // Five detections give three messages: kill plays blood, its repeat is ignored, win takes over
    // while kill still matches, "other" matches nothing and stops, and the empty set finds nothing
    // left to stop.
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(1,blood,Kill)", "ctl(1,gold,Win)", "ctl(2,,)"}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "Undetected Effect Event: [Win]"));
}

TEST_F(EffectModule, AnEventWithoutItsEffectCountsAsMatched) {
    open();
    effectUpdateDetectedInfo(tags({"kill"}));
    tvxtest::LogCapture log;
    // Kill stops matching, Empty matches but has nothing to play: no stop.
    effectUpdateDetectedInfo(tags({"empty"}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "Detected Effect Event: [Empty], try to play Effect: []"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "Effect [] not found!"));
    // The one entry is the play from before the log capture. Empty became the matched event, so
    // neither a play nor a stop was sent for it.
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(1,blood,Kill)"}));
}

TEST_F(EffectModule, AScreenshotEventFiresOncePerMatch) {
    open();
    // Removed so that the folder found afterwards must have been made by the module.
    fs::remove_all(tvxtest::testRoot() + "/media");
    for (int i = 0; i < 5; ++i) effectUpdateDetectedInfo(tags({"shot"}));
    EXPECT_EQ(flushedGuest(), Calls{"shot"}) << "detection results repeat several times a second";
    EXPECT_TRUE(fs::is_directory(tvxtest::testRoot() + "/media")) << "the folder is made first";
    // A detection without the tag ends the match, which lets the next "shot" fire again.
    effectUpdateDetectedInfo(tags({}));
    effectUpdateDetectedInfo(tags({"shot"}));
    EXPECT_EQ(flushedGuest(), (Calls{"shot", "shot"})) << "a new match takes a new one";
    clearRecords();
    // Screenshots are not the effect feature's: they fire with it off.
    confSetBool("tvx.feature.kelvane", false);
    // Shot still matches from the detection before the switch, so it has to be unmatched first;
    // without this line the next call would count as a repeat.
    effectUpdateDetectedInfo(tags({}));
    effectUpdateDetectedInfo(tags({"shot"}));
    EXPECT_EQ(flushedGuest(), Calls{"shot"});
}

TEST_F(EffectModule, PickActiveSkipsTheNormalEntry) {
    std::string id;
    // An empty list answers 2 and leaves the id empty.
    EXPECT_EQ(effectPickActive({}, 0, &id), 2);
    EXPECT_EQ(id, "");
    // Forty seeds check that a list with one real entry gives that entry whatever the second is,
    // on either side of "$Normal$".
    for (int64_t s = 0; s < 40; ++s) {
        ASSERT_EQ(effectPickActive({"$Normal$", "x"}, s, &id), 0);
        EXPECT_EQ(id, "x") << s;
        effectPickActive({"x", "$Normal$"}, s, &id);
        EXPECT_EQ(id, "x") << s;
        // With nothing else to choose, "$Normal$" itself is the answer.
        effectPickActive({"$Normal$"}, s, &id);
        EXPECT_EQ(id, "$Normal$") << s;
        // With "$Normal$" twice the check asks just for some id, so "y" and "$Normal$" would both
        // pass.
        effectPickActive({"$Normal$", "$Normal$", "y"}, s, &id);
        EXPECT_NE(id, "") << s;
        std::string again;
        const std::vector<std::string> many{"a", "b", "c", "d", "e"};
        effectPickActive(many, s, &id);
        effectPickActive(many, s, &again);
        EXPECT_EQ(id, again) << "the same second gives the same choice";
    }
}

TEST_F(EffectModule, ShareDataClosesAndReopensTheGate) {
    open();
    // For the package in the foreground, klid 0 is not passed on as code 13 either: the guest list
    // stays empty.
    effectGetShareData("0", kPkg);
    effectUpdateDetectedInfo(tags({"kill"}));
    effectOnWindowActivate(true);
    EXPECT_EQ(flushedGuest(), Calls{}) << "klid 0 switches the package off at once";
    // Another klid for the same package opens the gate again and is sent itself, ahead of the
    // window message.
    effectGetShareData("K7", kPkg);
    effectOnWindowActivate(true);
    // The two activations, one true and one false, add a single code 10 between them.
    effectOnWindowActivate(false);
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(13,K7," + kPkg + ")", "ctl(10,,)"}));
    clearRecords();
    effectGetShareData("0", "com.other");
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(13,0,com.other)"})) << "another package's switch leaves this one on";
}

TEST_F(EffectModule, AccountFileNamesTheUserButNotTheToken) {
    tvxtest::LogCapture log;
    effectCheckUpdate("u-42", "secret-token");
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(10,u-42,secret-token)"}));
    // The whole text is compared, so indentation, the spaces around the colon and the last newline
    // are part of the format.
    EXPECT_EQ(read(shared() / "kl_user.cfg"), "{\n    \"uid\" : \"u-42\"\n}\n");
    // The token may go to the guest, but no captured line of this module may hold it, whatever the
    // line is about.
    for (const auto& line : log.texts(XLOG_MODULE_EFFECT))
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    EXPECT_TRUE(log.contains(XLOG_MODULE_EFFECT, "uid:u-42, token:xxxxx"));
    // The account becomes the current user: the user's folder name follows it.
    EXPECT_EQ(jupUserGetId(), "u-42");
    EXPECT_EQ(jupUserGetToken(), "secret-token");
    // The user's own files are looked up under KlUsers in a folder named by this hash. Another
    // result for the same id would leave them unfound.
    EXPECT_EQ(jupUserGetIdHash(), "7158D61CFC49FE506398FBBB569B418D");
}

TEST_F(EffectModule, GuestCodesAnswerAndReload) {
    open();
    FakeRoot root;
    // The Qt application has to exist before events can be pumped for the call on the root object.
    tvxtest::qtApp();
    {
        std::lock_guard lock(g_effect.mutex);
        g_effect.root = &root;
    }
    effectOnEffectControl(100, "", "");
    effectOnEffectControl(55, "x", "y");
    // Code 100 is answered with 11; code 55 is unknown and gets no answer.
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(11,,)"}));
    clearRecords();

    // Right after the install the marker is consumed and nothing is shown.
    write(shared() / "Effects" / "UserFiles" / kPkg / "kl_init", "");
    effectOnEffectControl(102, "v2", "");
    // The upgrade comes before the neighbours are told, and tmap is told with force set although
    // the package has not changed.
    EXPECT_EQ(calls(), (Calls{"upgrade(" + kPkg + ")", "gfilter(" + kPkg + ")", "tmap(" + kPkg + ",1)"}));
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(2,,)", "ctl(5," + kPkg + ",)"}));
    EXPECT_FALSE(fs::exists(shared() / "Effects" / "UserFiles" / kPkg / "kl_init"));
    // The marker is gone by now, so it is the empty name alone that keeps this one from showing
    // anything.
    effectOnEffectControl(102, "", "");  // no name: nothing shown
    effectOnEffectControl(102, "v3", "");
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return root.shown == 1; }));
    // One more pass over the event queue gives a second, unwanted call the chance to arrive before
    // the count is checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(root.shown, 1);
}

TEST_F(EffectModule, CodeWithoutAPackageReloadsNothing) {
    // SetUp left the package empty and this test does not call open(), so there is nothing to
    // upgrade or reload.
    effectOnEffectControl(102, "v", "");
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(flushedGuest(), Calls{});
}

TEST_F(EffectModule, CallersDoNotWaitForTheGuest) {
    open();
    holdGuest(true);  // the guest posts no buffer
    std::atomic<bool> returned{false};
    // Detection runs on its own thread so that a call stuck on the guest shows as a timeout and
    // not as a hung test.
    std::thread detection([&] {
        effectUpdateDetectedInfo(tags({"kill"}));
        effectUpdateDetectedInfo(tags({}));
        returned = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!returned && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(returned) << "the detection thread waited on the guest";
    // A stuck thread needs the guest released before join, or the test would not end.
    if (!returned) holdGuest(false);
    detection.join();
    // The module's lock is free for the other threads meanwhile.
    EXPECT_EQ(effectOnActivityDisplayed(kPkg, false), 0);
    effectGetShareData("K", kPkg);
    holdGuest(false);
    // The messages come out in the order they were queued. Displaying the same package again added
    // none.
    EXPECT_EQ(flushedGuest(), (Calls{"ctl(1,blood,Kill)", "ctl(2,,)", "ctl(13,K," + kPkg + ")"}));
}

TEST_F(EffectModule, AGuestThatStopsReadingStillGetsTheNewestState) {
    holdGuest(true);
    effectSendControl(5, kPkg, "");  // the sender waits in this one
    // The number in each name tells which plays were kept: effect0 is the oldest, effect399 the
    // newest.
    for (int i = 0; i < 400; ++i) effectSendControl(1, "effect" + std::to_string(i), "Kill");
    effectSendControl(13, "K", kPkg);
    effectSendControl(2, "", "");
    holdGuest(false);
    const Calls sent = flushedGuest();
    // front() and back() below need at least one entry.
    ASSERT_FALSE(sent.empty());
    EXPECT_LE(sent.size(), 258u) << "the queue stays bounded";
    EXPECT_EQ(sent.front(), "ctl(5," + kPkg + ",)");
    EXPECT_EQ(sent.back(), "ctl(2,,)") << "the stop after the flood arrives";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ctl(13,K," + kPkg + ")"), 1) << "other messages are kept";
    // Counted from the end: the stop is last, code 13 is before it, and the newest play comes
    // third from last.
    EXPECT_EQ(sent.at(sent.size() - 3), "ctl(1,effect399,Kill)") << "older plays give way to newer ones";
}

}  // namespace

#include "EffectModuleTest.moc"
