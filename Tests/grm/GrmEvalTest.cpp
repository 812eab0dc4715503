// Matching and evaluation over installed rule data: triggers, the ignore list,
// the instance count, copies that outlive updates, translations and the stored-file checks.
#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <filesystem>
#include <thread>

#include "GrmFake.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "grm/GrmInt.h"
#include "xpl/Xlog.h"
#include "xpl/Xreg.h"

namespace {

using namespace grmtest;

// Holds against the fake's default GPU text "Simulated GPU 3000", since string comparison ignores
// case. A test that changes the GPU text changes what this expression gives.
const std::string kHolds = expression("Gpu", "Contains", "simulated");
const std::string kFails = expression("Gpu", "Contains", "other");

class GrmEvalTest : public testing::Test {
protected:
    // Gives each test default live values. Rules are not part of the context, so a test that
    // evaluates them installs its own first.
    void SetUp() override { resetContext(); }
};

// A rule set with evaluation "2" answers triggers "0" and "1" alike. Sets are tried in document
// order, so trigger "1" passes over "zero" and stops at "both" before reaching "one". A trigger
// that is empty or unknown, like "3", acts as "0". Package names are case-sensitive: "Q" finds
// nothing.
TEST_F(GrmEvalTest, TheTriggerPicksTheRuleSetsThatAnswerIt) {
    ASSERT_EQ(install("[" +
                      package("p", ruleSet("zero", kHolds, "0") + "," + ruleSet("both", kHolds, "2") + "," +
                                       ruleSet("one", kHolds, "1")) +
                      "," + package("q", ruleSet("store", kHolds, "1")) + "]"),
              0);
    struct Case {
        const char* package;
        const char* trigger;
        const char* ruleId;  // null: none
    } cases[] = {
        {"p", "1", "both"},  {"p", "0", "zero"},  {"p", "3", "zero"},  {"p", "", "zero"},
        {"q", "0", nullptr}, {"q", "1", "store"}, {"Q", "1", nullptr}, {"r", "0", nullptr},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const GrmMessageWindow> w = grmEvaluateRules(c.package, c.trigger);
        // A null window is mapped to "none" so that one comparison covers both a match and the
        // lack of one.
        EXPECT_EQ(w ? w->ruleId : "none", c.ruleId ? c.ruleId : "none") << c.package << " " << c.trigger;
    }
    // The first rule that holds wins; a rule stops at its first false expression.
    ASSERT_EQ(
        install("[" +
                package("p", ruleSet("no", kFails + "," + expression("AppRunningCountAcrossInstances", "Equal", "1")) +
                                 "," + ruleSet("yes", kHolds)) +
                "]"),
        0);
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "yes");
    // The count expression would have asked the semaphore. No recorded call proves that evaluation
    // of "no" ended at its false first expression.
    EXPECT_TRUE(context().semaphoreCalls.empty());
    // Having a count expression in its rules does not mark the package as long as evaluation has
    // not reached it.
    EXPECT_FALSE(grmNeedsPackageSemaphore("p"));
}

// "r2" has no expressions and so matches whenever it is reached; it shows which rule set comes
// next once "r1" is ignored.
TEST_F(GrmEvalTest, TheIgnoreListIsReadAtEveryCall) {
    ASSERT_EQ(install("[" + package("p", ruleSet("r1", kHolds) + "," + ruleSet("r2", "")) + "]"), 0);
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "r1");
    // Only the context changes here, with no new install, so a list cached with the rules would
    // still return "r1".
    context().lists["grm_ignored_rules"] = {"r1"};
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "r2");  // the always-matching one
    context().lists["grm_ignored_rules"] = {"r1", "r2"};
    EXPECT_EQ(grmEvaluateRules("p", "0"), nullptr);
}

// One rule holds nine expressions, and the rule matches only if all of them do, so a single
// non-null result checks every operand kind at once.
TEST_F(GrmEvalTest, LiveOperandsReadTheContextAtEachEvaluation) {
    FakeContext& ctx = context();
    // The type decides which reader a Conf operand uses. Keys are looked up without their "tvx."
    // prefix, and "tvx.instance.{instance}.cpus" is looked up as the per-instance name "cpus".
    ctx.types = {{"instance:cpus", 1}, {"big", 2}, {"flag", 4}, {"abis", 3}, {"name", 5}};
    ASSERT_EQ(
        install("[" +
                package("p", ruleSet("all", expression("AppVersionCode", "GreaterThan", "10") + "," +
                                                expression("Fps", "Equal", "60") + "," +
                                                expression("DeviceProfile", "In", "pixel,tab") + "," +
                                                expression("CustomKeymappingExists", "Equal", "true") + "," +
                                                expression("Conf", "Equal", "4", R"("tvx.instance.{instance}.cpus")") +
                                                "," + expression("Conf", "Equal", "5", R"("tvx.big")") + "," +
                                                expression("Conf", "Equal", "true", R"("tvx.flag")") + "," +
                                                expression("Conf", "Contains", "arm", R"("tvx.abis")") + "," +
                                                expression("Conf", "LikeRegex", "ab.*", R"("tvx.name")"))) +
                "]"),
        0);
    // Nothing is set yet: the version code is -1, so the first expression already fails.
    EXPECT_EQ(grmEvaluateRules("p", "0"), nullptr);
    ctx.versionCodes["p"] = 11;
    // The placeholder {instance} is replaced by the fake's instance name, giving
    // "tvx.instance.Pie64.cpus". "tvx.big" is 7 * 2^32 + 5 = 30064771077, whose low 32 bits are 5,
    // the value the rule compares with.
    ctx.ints = {{"max_fps", 60}, {"tvx.instance.Pie64.cpus", 4}, {"tvx.big", (int64_t(7) << 32) + 5}, {"tvx.flag", 1}};
    ctx.strings = {{"device_profile_code", "Tab"}, {"tvx.name", "ABC"}};
    ctx.lists = {{"tvx.abis", {"x86", "arm"}}};
    ctx.keyMaps = {"p"};
    EXPECT_NE(grmEvaluateRules("p", "0"), nullptr);  // I64 compares its low 32 bits
    ctx.versionCodes.erase("p");                     // not cached: -1
    EXPECT_EQ(grmEvaluateRules("p", "0"), nullptr);
    // The GPU text is kept lowered between evaluations: a new text is read and lowered anew.
    ASSERT_EQ(install("[" + package("g", ruleSet("gpu", expression("Gpu", "LikeRegex", "simulated gpu [0-9]+"))) + "]"),
              0);
    EXPECT_NE(grmEvaluateRules("g", "0"), nullptr);
    ctx.gpu = "Other GPU 3000";
    // A lowered text kept from the previous evaluation would still match the pattern, so a null
    // result shows that the change was noticed.
    EXPECT_EQ(grmEvaluateRules("g", "0"), nullptr);
    ctx.gpu = "SIMULATED GPU 7";
    EXPECT_NE(grmEvaluateRules("g", "0"), nullptr);
}

// "LessThan 2" is answered by asking whether a package semaphore of count 2 has a count left: if
// so the expression is false, if not it is true. The semaphore name is built from the package,
// "plr_" + "p" + "_launch".
TEST_F(GrmEvalTest, TheCountRuleMarksItsWindowAndItsPackage) {
    FakeContext& ctx = context();
    const std::string count = expression("AppRunningCountAcrossInstances", "LessThan", "2");
    ASSERT_EQ(install("[" + package("p", ruleSet("c", kHolds + "," + count) + "," + ruleSet("plain", kHolds)) + "]"),
              0);
    tvxtest::LogCapture log;
    ctx.freeCounts["plr_p_launch"] = 1;  // a count is free: the count expression is false
    std::shared_ptr<const GrmMessageWindow> w = grmEvaluateRules("p", "0");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ruleId, "plain");
    EXPECT_FALSE(w->instanceCountRuleMatched);
    // The mark is set although the count expression was false, because evaluating it is enough. It
    // is kept per exact package name, so "P" stays unmarked.
    EXPECT_TRUE(grmNeedsPackageSemaphore("p"));
    EXPECT_FALSE(grmNeedsPackageSemaphore("P"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Acquiring package semaphore: plr_p_launch, count: 2"));
    ctx.freeCounts["plr_p_launch"] = 0;  // both counts held elsewhere
    w = grmEvaluateRules("p", "0");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ruleId, "c");
    // The flag tells the caller that this window was chosen by a count rule; the window of "plain"
    // above came back without it.
    EXPECT_TRUE(w->instanceCountRuleMatched);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Count exceeded to acquire package semaphore: plr_p_launch, count: 2"));
    // The stored window is never written: a later match of the other rule set is clean.
    ctx.freeCounts["plr_p_launch"] = 1;
    EXPECT_FALSE(grmEvaluateRules("p", "0")->instanceCountRuleMatched);
    // The fake records the name and count of each query, so this confirms that the last evaluation
    // asked the semaphore again with count 2.
    EXPECT_EQ(ctx.semaphoreCalls.back(), "plr_p_launch 2");
}

// Covers what a caller may keep across an update, how a translation is found (the locale, then
// "en-US", then an empty string), and that a rejected document leaves the installed data alone.
TEST_F(GrmEvalTest, AReturnedWindowOutlivesTheNextUpdateAndTranslationsFallBack) {
    ASSERT_EQ(install("[" + package("p", ruleSet("old", kHolds)) + "]",
                      R"({"en-US": {"old": "Old title", "ok": "OK"}, "de-DE": {"old": "Alter Titel", "ok": ""}})"),
              0);
    std::shared_ptr<const GrmMessageWindow> w = grmEvaluateRules("p", "0");
    ASSERT_NE(w, nullptr);
    context().strings["tvx.locale"] = "de-DE";
    std::string text;
    EXPECT_EQ(grmGetTranslatedString("old", text), 0);
    EXPECT_EQ(text, "Alter Titel");
    grmGetTranslatedString("ok", text);  // empty in the locale: "en-US"
    EXPECT_EQ(text, "OK");
    // text still holds "OK" from the call before, so the empty result shows that the output is
    // overwritten when no translation exists.
    grmGetTranslatedString("missing", text);
    EXPECT_EQ(text, "");

    ASSERT_EQ(install("[" + package("p", ruleSet("new", kHolds)) + "]", "{}"), 0);
    EXPECT_EQ(w->ruleId, "old");
    // Reaches down to the action values, since the whole window has to stay alive and not just its
    // top fields.
    EXPECT_EQ(w->buttons.at(0).actions.at(0).actionDictionary.at("actionValue"), "x");
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "new");
    grmGetTranslatedString("old", text);
    EXPECT_EQ(text, "");

    // A failing parse changes nothing.
    tvxtest::LogCapture log;
    // The requirements are valid here, so the failure can only come from the translations, where a
    // locale must map to an object. Had the empty array been installed anyway, "p" would have no
    // rules and the last check would fail.
    QJsonDocument bad = json(R"({"en-US": 1})"), good = json("[]");
    EXPECT_EQ(grmUpdate(&bad, &good), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Could not parse grm translations"));
    // The reverse case: valid translations, but requirements whose top level is an object instead
    // of an array.
    QJsonDocument t = json("{}"), notArray = json("{}");
    EXPECT_EQ(grmUpdate(&t, &notArray), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Could not parse grm requirements"));
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "new");
}

// An evaluating thread keeps the rules it last saw; the data it lets go of after
// an update is freed by the next update, never inside an evaluation.
TEST_F(GrmEvalTest, ReplacedRulesAreFreedByTheNextUpdateNotByAnEvaluation) {
    const std::string a = "[" + package("p", ruleSet("a", kHolds)) + "]";
    const std::string b = "[" + package("p", ruleSet("b", kHolds)) + "]";
    ASSERT_EQ(install(a, "{}"), 0);
    ASSERT_EQ(grmEvaluateRules("p", "0")->ruleId, "a");
    // A weak pointer watches the data without keeping it alive; a shared one would stop it from
    // ever being freed.
    std::weak_ptr<const GrmRuleData> first;
    {
        GrmGlobal& g = grmGlobal();
        // The lock guards ruleData, and the block ends it before the installs below.
        std::lock_guard lock(g.mutex);
        first = g.ruleData;
    }
    ASSERT_EQ(install(b, "{}"), 0);
    EXPECT_FALSE(first.expired());  // this thread still holds it
    // This evaluation picks up "b" and makes the thread let go of "a", but the data is parked for
    // the next update, so expired() stays false until the install after it.
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "b");
    EXPECT_FALSE(first.expired());  // let go of, not freed
    ASSERT_EQ(install(a, "{}"), 0);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(grmEvaluateRules("p", "0")->ruleId, "a");
    // A null pointer removes the rules altogether, and evaluation must then find nothing instead
    // of using the data the thread saw last.
    grmSwapRuleData(nullptr);
    EXPECT_EQ(grmEvaluateRules("p", "0"), nullptr);
}

// Four evaluators against an updater that swaps the rule data as fast as it
// can: run under TSAN (the sanitizer build) for the lock's proof.
TEST_F(GrmEvalTest, EvaluatorsAndSwapsRunTogether) {
    // Both rule sets use evaluation "2" so that they answer the two triggers the threads send.
    const std::string a = "[" + package("p", ruleSet("a", kHolds, "2")) + "]";
    const std::string b =
        "[" + package("p", ruleSet("b", expression("AppRunningCountAcrossInstances", "Equal", "1"), "2")) + "]";
    ASSERT_EQ(install(a, R"({"en-US": {"a": "A"}})"), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> seen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each round calls the three readers that share state with the updater. The window may
            // be null because the rule of "b" depends on the semaphore's answer, hence the test of
            // w before its fields are read.
            while (!stop.load()) {
                std::shared_ptr<const GrmMessageWindow> w = grmEvaluateRules("p", t % 2 ? "1" : "0");
                if (w && (w->ruleId == "a" || w->ruleId == "b")) seen.fetch_add(1);
                std::string text;
                grmGetTranslatedString("a", text);
                grmNeedsPackageSemaphore("p");
            }
        });
    // Alternates between the two documents starting with "b", so each install replaces different
    // rules.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(install(i % 2 ? a : b, R"({"en-US": {"a": "A"}})"), 0);
    stop = true;
    // The threads use stop and seen by reference and must end before these go out of scope.
    for (std::thread& t : threads) t.join();
    // How many evaluations succeed depends on scheduling; the check only rules out a run in which
    // none did.
    EXPECT_GT(seen.load(), 0);
}

TEST_F(GrmEvalTest, LargeAndDeepDocuments) {
    // About 10 MB: 20000 packages of one rule set each.
    std::string big = "[";
    for (int i = 0; i < 20000; ++i) {
        if (i) big += ",";
        // The empty window text makes ruleSet build its default window, and the doubled expression
        // only adds size.
        big += package("com.p" + std::to_string(i), ruleSet("r" + std::to_string(i), kHolds + "," + kHolds, "0", ""));
    }
    big += "]";
    std::string filler(400, 'x');
    // Inserted before the closing bracket at size() - 1, so the array stays valid JSON. It also
    // shows that an empty RuleSets array and an extra "note" member are accepted.
    big.insert(big.size() - 1, R"(, {"pkgName": "pad", "RuleSets": [], "note": ")" + filler + "\"}");
    // Guards the test's own premise: 10u << 20 is 10485760 bytes, about 524 for each package.
    ASSERT_GT(big.size(), 10u << 20);
    ASSERT_EQ(install(big), 0);
    EXPECT_EQ(grmEvaluateRules("com.p19999", "0")->ruleId, "r19999");
    // Nesting deeper than the JSON reader takes is a null document, not a crash.
    std::string deep = std::string(5000, '[') + std::string(5000, ']');
    tvxtest::LogCapture log;
    // json() turns the 5000 nested arrays into a null document, which is not an array, so the
    // update is rejected and the large rule data stays in use.
    EXPECT_EQ(install(deep), -1);
    EXPECT_EQ(grmEvaluateRules("com.p19999", "0")->ruleId, "r19999");
}

// The checks parse the stored file at each call and leave the parsed document in grmGlobal(),
// including one that was rejected.
TEST_F(GrmEvalTest, StoredFileChecksKeepTheDocumentRead) {
    const std::string data = tvxtest::testRoot() + "/grmdata";
    // The data directory is found through this registry value, and the files are expected in its
    // "Engine" folder.
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    std::filesystem::create_directories(data + "/Engine");
    EXPECT_FALSE(grmIsRequirementsFileValid());
    tvxtest::writeFile(data + "/Engine/requirements.json", "[]");
    EXPECT_TRUE(grmIsRequirementsFileValid());
    ASSERT_NE(grmGlobal().requirementsDocument, nullptr);
    EXPECT_TRUE(grmGlobal().requirementsDocument->isArray());
    tvxtest::writeFile(data + "/Engine/requirements.json", "{}");
    EXPECT_FALSE(grmIsRequirementsFileValid());
    tvxtest::writeFile(data + "/Engine/translations.json", "not json");
    EXPECT_FALSE(grmIsTranslationsFileValid());
    ASSERT_NE(grmGlobal().translationsDocument, nullptr);
    // A file that is not JSON leaves a document object that exists but is null, so callers have to
    // look at the document and not just at the pointer.
    EXPECT_TRUE(grmGlobal().translationsDocument->isNull());
    tvxtest::writeFile(data + "/Engine/translations.json", R"({"en-US": {"a": "b"}})");
    EXPECT_TRUE(grmIsTranslationsFileValid());
    EXPECT_EQ(grmGlobal().metadataPath, std::filesystem::path(data) / "Engine" / "grm_metadata.json");
}

}  // namespace
