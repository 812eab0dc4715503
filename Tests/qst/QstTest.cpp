// The quest tracker on an injected steady clock and a recording report: quest
// loads and their baselines, foreground time, clicks, the test passes and what
// they report, retirement after an arrived or given-up report, and exit with
// the tracker running.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <QNetworkReply>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "LogCapture.h"
#include "TestSupport.h"
#include "qst/QstInt.h"
#include "xpl/Xlog.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The injected clock counts nanoseconds; the tests think in whole seconds and convert through this
// factor.
constexpr int64_t kSecond = 1000000000;

// One captured call of the report hook. The strings are kept as the tracker formatted them, so
// tests compare text such as "60" and not numbers.
struct Sent {
    std::string path, quest, rule, package, seconds, clicks, usage;
    // Held back so that a test decides when a report completes and with which error. It is emptied
    // when called, so a non-null value marks a report still waiting for its answer.
    CldResponseCallback answer;
};

// A fresh tracker state per test, its clock and its reports.
class Qst : public testing::Test {
protected:
    void SetUp() override {
        resetState();
        // Without a background thread, passes run just when a test calls pass(), which makes the
        // number of reports predictable.
        qstHooks().startThread = false;
        qstHooks().now = [this] { return now; };
        qstHooks().report = [this](const std::string& path, const std::string& quest, const std::string& rule,
                                   const std::string& package, const std::string& seconds, const std::string& clicks,
                                   const std::string& usage, CldResponseCallback answer) {
            sent.push_back({path, quest, rule, package, seconds, clicks, usage, std::move(answer)});
            // The call is recorded before the result is returned, so a report rejected with -1
            // still adds an entry to sent.
            return reportResult;
        };
    }
    void TearDown() override {
        {
            // A tracker thread a test started may run a pass meanwhile.
            std::lock_guard lock(g_qst.mutex);
            // Both hooks capture this fixture. They are replaced under the mutex, so a pass on a
            // leftover thread cannot reach the clock or the sent list after the fixture is gone.
            qstHooks().now = {};
            qstHooks().report = [](auto&&...) { return -1; };
        }
        // This takes the mutex itself, which is why the block above has to end first.
        resetState();
    }
    // Clears quest, counter and report state but leaves trackerThread alone, since a started
    // thread keeps running for the rest of the process.
    static void resetState() {
        std::lock_guard lock(g_qst.mutex);
        g_qst.questName.clear();
        g_qst.actionType.clear();
        g_qst.rules.clear();
        g_qst.ruleBaselines.clear();
        g_qst.liveClicks.clear();
        g_qst.clickSnapshot.clear();
        g_qst.remainingOccurrences.clear();
        g_qst.completedRules.clear();
        g_qst.usageSeconds.clear();
        g_qst.foregroundSince = 0;
        g_qst.foregroundPackage.clear();
        g_qst.reportsInFlight.clear();
    }
    // Runs one tracker pass in the calling thread. qstUpdate is called with the mutex held, so a
    // test must not hold it when calling this.
    void pass() {
        std::lock_guard lock(g_qst.mutex);
        qstUpdate();
    }
    void advance(int seconds) { now += seconds * kSecond; }
    void clicks(const std::string& package, int n) {
        for (int i = 0; i < n; ++i) qstUpdateClickForPackage(package);
    }
    // Answers every report sent so far that is not answered yet.
    void answerAll(int error) {
        // The callback is swapped out before it runs, so each one is called at most once even when
        // answerAll is used again later in the test.
        for (Sent& s : sent)
            if (s.answer) std::exchange(s.answer, nullptr)(error, QByteArray());
    }
    static void load(const std::string& text) { qstReadQuest(boost::json::parse(text)); }
    // Builds a one-time rule with an empty cloud_handler. Text is pasted in without escaping, so
    // ids and packages must not contain quotes or backslashes, and extra has to begin with its own
    // comma.
    static std::string rule(const std::string& id, const std::string& pkg, int usage, int interactions,
                            const std::string& extra = "") {
        return R"({"rule_id":")" + id + R"(","app_pkg":")" + pkg + R"(","usage_time":)" + std::to_string(usage) +
               R"(,"user_interactions":)" + std::to_string(interactions) + R"(,"num_of_occurrences":0,)" +
               R"("cloud_handler":"")" + extra + "}";
    }
    // Joins finished rule objects with commas under the fixed name Q1. An empty list gives an
    // empty details array.
    static std::string quest(const std::vector<std::string>& rules) {
        std::string details;
        for (const std::string& r : rules) details += (details.empty() ? "" : ",") + r;
        return R"({"quest":{"quest_name":"Q1","action_type":"a","details":[)" + details + "]}}";
    }

    int64_t now = 1000 * kSecond;
    int reportResult = 0;
    std::vector<Sent> sent;
};

// The clock starts at 1000 s: a.game is in front until 1090 s and is credited 90 s on the switch.
// b.game then runs for 5 s without a further switch, so its time is not stored yet.
TEST_F(Qst, ForegroundTimeGoesToThePreviousPackageAndTheTotal) {
    qstUpdateTimeForPackage("com.a.game");  // the first change counts nothing
    advance(90);
    qstUpdateTimeForPackage("com.b.game");
    advance(5);
    std::lock_guard lock(g_qst.mutex);
    EXPECT_EQ(g_qst.usageSeconds["com.a.game"], 90);
    EXPECT_EQ(g_qst.usageSeconds["TotalUsage"], 90);
    // The getters add the running foreground span to the stored time: 0 + 5 for this package, and
    // 90 + 5 for all apps below.
    EXPECT_EQ(qstGetTotalTimeForPackage("com.b.game"), 5);
    EXPECT_EQ(qstGetTotalTimeForPackage("COM.B.GAME"), 5);
    EXPECT_EQ(qstGetTotalTimeAllApps(), 95);
    // The JSON holds stored time alone, so the 5 running seconds of com.b.game are absent and the
    // total stays at 90.
    EXPECT_EQ(qstUsageDataJson(), R"({"TotalUsage" : 90,"com.a.game" : 90})");
}

TEST_F(Qst, ARuleIsMetReportedAndRetiredOnceItsReportArrived) {
    qstUpdateTimeForPackage("com.a.game");
    // The rule needs 60 seconds and 3 clicks together; reaching one of the two limits is not
    // enough.
    load(quest({rule("r1", "com.a.game", 60, 3)}));
    clicks("com.a.game", 2);
    advance(60);
    pass();
    EXPECT_TRUE(sent.empty());  // two clicks are not enough
    clicks("com.a.game", 1);
    clicks("com.other", 5);  // no rule tracks it
    pass();
    ASSERT_EQ(sent.size(), 1u);
    // An empty cloud_handler selects this default path.
    EXPECT_EQ(sent[0].path, "/zolt_points/quest_rule_accomplished");
    EXPECT_EQ(sent[0].quest, "Q1");
    EXPECT_EQ(sent[0].rule, "r1");
    EXPECT_EQ(sent[0].package, "com.a.game");
    EXPECT_EQ(sent[0].seconds, "60");
    EXPECT_EQ(sent[0].clicks, "3");
    // No foreground change has closed a span yet, so the stored usage is empty although 60 seconds
    // were reported for the package.
    EXPECT_EQ(sent[0].usage, "{}");
    // Not answered yet: the next pass does not send it twice.
    pass();
    EXPECT_EQ(sent.size(), 1u);
    answerAll(0);
    clicks("com.a.game", 10);
    // Ten more clicks and 600 s exceed both limits many times over, so silence here shows that the
    // rule is retired and not merely short of its limits.
    advance(600);
    pass();
    EXPECT_EQ(sent.size(), 1u);
    std::lock_guard lock(g_qst.mutex);
    EXPECT_THAT(g_qst.completedRules, ElementsAre("r1"));
}

TEST_F(Qst, AFailedReportIsSentAgainOnALaterPass) {
    qstUpdateTimeForPackage("com.a.game");
    load(quest({rule("r1", "com.a.game", 10, 1)}));
    clicks("com.a.game", 1);
    advance(10);
    pass();
    ASSERT_EQ(sent.size(), 1u);
    answerAll(-1);
    {
        // The lock lives in its own block because pass() below takes the same mutex.
        std::lock_guard lock(g_qst.mutex);
        EXPECT_TRUE(g_qst.completedRules.empty());
    }
    advance(15);
    pass();
    ASSERT_EQ(sent.size(), 2u);
    // The figures are computed anew for each send: 10 s at the failed attempt plus the 15 s since
    // then.
    EXPECT_EQ(sent[1].seconds, "25");
    answerAll(0);
    // A report the client could not even queue is tried again too.
    load(quest({rule("r2", "com.c", 0, 0)}));
    // The hook now returns -1, so the next pass records r2 in sent without the report being
    // accepted. The pass after it succeeds, which makes two entries for r2 and four in all, the
    // last at index 3.
    reportResult = -1;
    pass();
    reportResult = 0;
    pass();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3].rule, "r2");
}

TEST_F(Qst, AReportIsSentAtMostThreeTimesAndARefusedOneOnce) {
    qstUpdateTimeForPackage("com.a.game");
    // Both rules need no time and one click, so a single click meets them in the same pass and
    // they differ just in how their reports are answered.
    load(quest({rule("lost", "com.a.game", 0, 1), rule("refused", "com.a.game", 0, 1)}));
    clicks("com.a.game", 1);
    // Five rounds are two more than the three allowed attempts, so a fourth send would show up in
    // the count.
    for (int round = 0; round < 5; ++round) {
        pass();
        // answerAll would give every report the same error. Here "lost" gets a dropped connection,
        // where the outcome is unknown, and "refused" gets a definite not-found answer.
        for (Sent& s : sent)
            if (s.answer)
                std::exchange(s.answer, nullptr)(
                    s.rule == "lost" ? QNetworkReply::RemoteHostClosedError : QNetworkReply::ContentNotFoundError,
                    QByteArray());
        advance(15);
    }
    auto sends = [&](const std::string& id) {
        return std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.rule == id; });
    };
    EXPECT_EQ(sends("lost"), kQstReportAttempts) << "an answer lost on the way may have been counted";
    EXPECT_EQ(sends("refused"), 1) << "the server said no";
    std::lock_guard lock(g_qst.mutex);
    // The order follows retirement: "refused" is given up in the first round, "lost" after its
    // third attempt.
    EXPECT_THAT(g_qst.completedRules, ElementsAre("refused", "lost")) << "given up like an arrived report";
}

TEST_F(Qst, RecurringRulesReArmUntilTheirOccurrencesRunOut) {
    qstUpdateTimeForPackage("com.a.game");
    load(quest({R"({"rule_id":"r1","app_pkg":"com.a.game","usage_time":30,"user_interactions":2,)"
                R"("recurring":true,"num_of_occurrences":2,"cloud_handler":"/q/done"})"}));
    // Every round adds enough clicks and time to meet the rule again, but only two occurrences are
    // allowed, so the third round must send nothing.
    for (int round = 0; round < 3; ++round) {
        clicks("com.a.game", 2);
        advance(30);
        pass();
        answerAll(0);
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/q/done");
    // The limits apply per interval, but the reported figures are cumulative: the second report
    // says 4 clicks and 60 s, not 2 and 30.
    EXPECT_EQ(sent[1].clicks, "4");
    EXPECT_EQ(sent[1].seconds, "60");
    std::lock_guard lock(g_qst.mutex);
    EXPECT_THAT(g_qst.completedRules, ElementsAre("r1"));
}

// An occurrence count of -1 sets no limit. Time alone does not trigger a report, and the click
// made in one round does not count for the next, so four rounds give four reports and not eight.
TEST_F(Qst, UnlimitedRuleIsReportedAfterEveryInterval) {
    qstUpdateTimeForPackage("com.a.game");
    load(quest({R"({"rule_id":"u","app_pkg":"com.a.game","usage_time":20,"user_interactions":1,)"
                R"("recurring":true,"num_of_occurrences":-1,"cloud_handler":""})"}));
    for (int round = 0; round < 4; ++round) {
        advance(20);
        pass();  // time without a click: nothing
        clicks("com.a.game", 1);
        pass();
        answerAll(0);
    }
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(Qst, ReloadKeepsBaselinesRestoresCountsAndRetiredRulesStayRetired) {
    qstUpdateTimeForPackage("com.a.game");
    // r1 is met by one click and gets retired before the reload; r2 needs 1000 s and stays open,
    // so its counters can be followed across the reload.
    const std::string q = quest({rule("r1", "com.a.game", 0, 1), R"({"rule_id":"r2","app_pkg":"com.a.game",)"
                                                                 R"("usage_time":1000,"user_interactions":0,)"
                                                                 R"("recurring":true,"num_of_occurrences":3,)"
                                                                 R"("cloud_handler":""})"});
    load(q);
    clicks("com.a.game", 1);
    pass();
    answerAll(0);
    ASSERT_EQ(sent.size(), 1u);
    {
        std::lock_guard lock(g_qst.mutex);
        // Values a load would not produce are planted here. After the reload, 3 shows the count
        // was taken from the quest again, while {7, 8} shows the baseline was left untouched.
        g_qst.remainingOccurrences["r2"] = 1;
        g_qst.ruleBaselines["r2"] = {7, 8};
    }
    load(q);
    std::lock_guard lock(g_qst.mutex);
    EXPECT_EQ(g_qst.liveClicks["com.a.game"], 0);
    EXPECT_EQ(g_qst.remainingOccurrences["r2"], 3);
    EXPECT_EQ(g_qst.ruleBaselines["r2"], (std::vector<int>{7, 8}));
    EXPECT_THAT(g_qst.completedRules, ElementsAre("r1"));
}

TEST_F(Qst, StarAndQuestionMarkRules) {
    qstUpdateTimeForPackage("com.a.game");
    advance(100);
    qstUpdateTimeForPackage("com.b.game");
    advance(50);
    // Rules "a" and "b" ask for 1000 s and stay unmet, so just the two pattern rules can report.
    load(quest({rule("star", "*", 10, 0), rule("other", "?", 10, 0), rule("a", "com.a.game", 1000, 0),
                rule("b", "com.b.game", 1000, 0), rule("starclicks", "*", 0, 1)}));
    advance(20);
    clicks("com.a.game", 5);  // no click raises the counter of "*": "starclicks" is never met
    pass();
    std::vector<std::string> rules;
    // Reports are noted as id=seconds in sending order, which here follows the order of the rules
    // in the quest.
    for (const Sent& s : sent) rules.push_back(s.rule + "=" + s.seconds);
    // "*": all apps (100 counted, 70 in the foreground now); "?": the last other key, com.b.game (70).
    EXPECT_THAT(rules, ElementsAre("star=170", "other=70"));
}

TEST_F(Qst, MalformedQuestsClearTheRules) {
    load(quest({rule("r1", "com.a.game", 1, 1)}));
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text is valid JSON with the wrong shape or content, so parse() succeeds and the
    // rejection has to come from qstReadQuest.
    const Case cases[] = {
        {"no object", "[1]"},
        {"quest is no object", R"({"quest":5})"},
        {"details is no array", R"({"quest":{"details":{}}})"},
        {"rule without cloud_handler",
         R"({"quest":{"details":[{"rule_id":"r","app_pkg":"p","usage_time":1,"user_interactions":1,"num_of_occurrences":0}]}})"},
        {"mistyped usage_time",
         R"({"quest":{"details":[{"rule_id":"r","app_pkg":"p","usage_time":"1","user_interactions":1,"num_of_occurrences":0,"cloud_handler":""}]}})"},
        {"handler outside the cloud's paths",
         quest({R"({"rule_id":"r","app_pkg":"p","usage_time":1,"user_interactions":1,)"
                R"("num_of_occurrences":0,"cloud_handler":"https://evil.test/x"})"})},
        {"handler with a query", quest({R"({"rule_id":"r","app_pkg":"p","usage_time":1,"user_interactions":1,)"
                                        R"("num_of_occurrences":0,"cloud_handler":"/x?a=1"})"})},
    };
    for (const Case& c : cases) {
        // A good quest is loaded before each case; otherwise the empty state checked below could
        // be left over from the case before.
        load(quest({rule("r1", "com.a.game", 1, 1)}));
        // Created after the good load, so the message found must come from the malformed quest.
        tvxtest::LogCapture log;
        qstReadQuest(boost::json::parse(c.text));
        EXPECT_TRUE(log.contains(XLOG_MODULE_QST, "error in parsing quest rules: ")) << c.name;
        std::lock_guard lock(g_qst.mutex);
        EXPECT_TRUE(g_qst.rules.empty()) << c.name;
        EXPECT_TRUE(g_qst.liveClicks.empty()) << c.name;
        EXPECT_TRUE(g_qst.questName.empty()) << c.name;
    }
    // No "quest" member: cleared without a message.
    load(quest({rule("r1", "com.a.game", 1, 1)}));
    tvxtest::LogCapture log;
    load("{}");
    EXPECT_FALSE(log.contains(XLOG_MODULE_QST, "error in parsing"));
    std::lock_guard lock(g_qst.mutex);
    EXPECT_TRUE(g_qst.rules.empty());
}

TEST_F(Qst, TrackerThreadStartsOnTheFirstLoadWithRules) {
    qstHooks().startThread = true;
    load("{}");
    {
        std::lock_guard lock(g_qst.mutex);
        // resetState does not clear this pointer, so the check relies on no earlier test in the
        // process having started the tracker.
        EXPECT_EQ(g_qst.trackerThread, nullptr);
    }
    load(quest({rule("r1", "com.a.game", 1, 1)}));
    std::lock_guard lock(g_qst.mutex);
    EXPECT_NE(g_qst.trackerThread, nullptr);
}

// The tracker's thread is detached and never stopped: the state must outlive
// the process's static destruction, while that thread or a click may still use it.
TEST(QstChild, DISABLED_ExitWhileTheStateIsInUse) {
    qstHooks().startThread = false;
    // The 100000 s limit cannot be reached in the child's short life, so its passes send no
    // report.
    qstReadQuest(boost::json::parse(R"({"quest":{"details":[{"rule_id":"r","app_pkg":"com.a.game","usage_time":100000,)"
                                    R"("user_interactions":1,"num_of_occurrences":0,"cloud_handler":""}]}})"));
    // Clicks and passes alternate without pause, so the state is very likely in use at the moment
    // the process exits.
    std::thread([] {
        for (;;) {
            qstUpdateClickForPackage("com.a.game");
            std::lock_guard lock(g_qst.mutex);
            qstUpdate();
        }
    }).detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // exit() runs static destructors while the detached thread is still looping, which is the
    // situation under test.
    std::exit(0);
}

TEST(QstProcess, ExitingWhileTheTrackerRunsIsClean) {
    // The outcome depends on timing, so one good run proves little; the child is run three times.
    for (int run = 0; run < 3; ++run) {
        const pid_t pid = tvxtest::spawnSelf("QstChild.DISABLED_ExitWhileTheStateIsInUse", "", {}, nullptr);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A crash during exit ends the child by a signal, so WIFEXITED is false and the signal
        // number is printed.
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
