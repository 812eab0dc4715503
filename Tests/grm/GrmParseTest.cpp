// The requirements and translations parsers: what each bad element costs, and the log line that says so.
#include <gtest/gtest.h>

#include "GrmFake.h"
#include "LogCapture.h"
#include "grm/GrmInt.h"
#include "xpl/Xlog.h"

namespace {

using namespace grmtest;

// Feeds small JSON documents to the requirements and translations parsers and checks three things
// together: the return code, what was kept in the rule data, and the lines logged for the GRM
// module. Each test starts from a reset context with a small table of configuration types, from
// which the parser picks the operand class for a configuration key. Documents are built as text
// and go through parse, and only then picks out the single rule set of a package. The log capture
// lasts for the whole test, so a step that asserts on it clears it first.
class GrmParseTest : public testing::Test {
protected:
    void SetUp() override {
        // The types are added after the reset, which would otherwise wipe them. The numbers select
        // the operand class tested further down: 1 gives ConfI32, 2 ConfI64, 3 ConfMultiString, 4
        // ConfBool and 5 ConfString. The "instance:" prefix marks a name valid only under a
        // per-instance key.
        resetContext();
        context().types = {{"instance:cpus", 1}, {"locale", 5}, {"status.raw_mode", 4}, {"big", 2}, {"abis", 3}};
    }
    // A wrong return code is reported with the document text but does not stop the test, and the
    // data is returned even then, so callers can check what a failed parse left behind.
    GrmRuleData parse(const std::string& text, int expected = 0) {
        GrmRuleData data;
        QJsonDocument document = json(text);
        EXPECT_EQ(grmParseRequirements(&data, &document), expected) << text;
        return data;
    }
    // The result refers into the data passed in, so callers keep that data in a named variable. A
    // temporary would be gone before the reference is used.
    static const GrmRuleSet& only(const GrmRuleData& data, const std::string& package = "p") {
        // Static, so that the reference returned after a failure still points at a living, empty
        // rule set.
        static const GrmRuleSet none;
        auto it = data.ruleSetsByPackage.find(package);
        // A missing package and a package with two or more sets both count as failures. The
        // duplicate-package check relies on this to prove replacement rather than appending.
        if (it == data.ruleSetsByPackage.end() || it->second.size() != 1) {
            ADD_FAILURE() << "no single rule set for " << package;
            return none;
        }
        return it->second.front();
    }
    tvxtest::LogCapture log;
};

// An expression the parser stores instead of settling while it reads. A rule set needs at least
// one of these, or an empty rule, to be loaded, so it serves as the valid filler wherever
// something else is under test.
const std::string kLive = expression("Gpu", "Contains", "gpu");

TEST_F(GrmParseTest, PackageElementsAreSkippedOrReplacedWithTheLineThatSaysWhy) {
    struct Case {
        std::string document;
        std::vector<std::string> packages;
        std::vector<std::string> logs;
        // Only a document whose top level is not an array fails as a whole with -1. Bad elements
        // inside the array cost their package and still return 0.
        int result = 0;
    } cases[] = {
        {R"({"pkgName": "p"})", {}, {"Grm Requirements has incorrect format"}, -1},
        {"[3, " + package("p", ruleSet("r", kLive)) + "]", {"p"}, {"Grm Requirements array has incorrect format"}},
        {"[{\"RuleSets\": []}, " + package("p", ruleSet("r", kLive)) + "]",
         {"p"},
         {"grmParseRequirements: ", ": json value pkgName: Not defined"}},
        {R"([{"pkgName": 5, "RuleSets": []}])", {}, {"json value pkgName: Invalid type 2 expected String"}},
        {R"([{"pkgName": "p", "RuleSets": {}}])", {}, {"json value RuleSets: Invalid type 5 expected Array"}},
        {"[" + package("p", ruleSet("r", kLive) + ", 7") + "]",
         {},
         {"Grm Requirements ruleSet object has incorrect format"}},
        {"[" + package("p", ruleSet("first", kLive)) + ", " + package("p", ruleSet("second", kLive)) + "]", {"p"}, {}},
        {"[" + package("q", "") + "]", {}, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or a line from an earlier document could satisfy a later check.
        log.clear();
        GrmRuleData data = parse(c.document, c.result);
        std::vector<std::string> packages;
        // The map hands out its keys sorted, so the order compared does not depend on the
        // document. Package "q" with no rule sets gets no entry at all, and one bad rule set ("r"
        // followed by 7) drops the whole package.
        for (const auto& [name, sets] : data.ruleSetsByPackage) packages.push_back(name);
        EXPECT_EQ(packages, c.packages) << c.document;
        // The type numbers in the messages are Qt's JSON value types: 5 is a number and reports
        // type 2, {} is an object and reports type 5. Where a case lists two parts, the text
        // between them is left unchecked.
        for (const std::string& line : c.logs) EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, line)) << line;
        // An empty list demands silence: a repeated package and a package without rule sets are
        // accepted without a line.
        if (c.logs.empty()) {
            EXPECT_TRUE(log.lines(XLOG_MODULE_GRM).empty()) << c.document;
        }
    }
    // The loop compares names only, so it cannot tell which of two sets for "p" survived. The
    // later one replaces the earlier.
    GrmRuleData twice =
        parse("[" + package("p", ruleSet("first", kLive)) + ", " + package("p", ruleSet("second", kLive)) + "]");
    EXPECT_EQ(only(twice).ruleId, "second");
}

TEST_F(GrmParseTest, RuleSetTriggerIgnoreListAndWhatMakesItLoadable) {
    // The empty entry must silence nothing: rule "r" below still loads while it is in the list.
    context().lists["grm_ignored_rules"] = {"silenced", ""};
    // The field text carries its own trailing comma, so an empty field still leaves valid JSON.
    auto evaluation = [&](const std::string& field) {
        std::string set =
            R"({"description": "d", "ruleId": "r", )" + field + R"( "rules": [{"expressions": [)" + kLive +
            R"(]}], "messageWindow": )" +
            R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": false, "buttons": []}})";
        GrmRuleData data = parse("[" + package("p", set) + "]");
        auto it = data.ruleSetsByPackage.find("p");
        // -1 means the rule set was not loaded, which keeps it apart from the default evaluation
        // 0.
        return it == data.ruleSetsByPackage.end() ? -1 : it->second.front().grmEvaluation;
    };
    EXPECT_EQ(evaluation(""), 0);
    EXPECT_EQ(evaluation(R"("grmEvaluation": "2",)"), 2);
    EXPECT_EQ(evaluation(R"("grmEvaluation": "1",)"), 1);
    // The text is matched exactly, not read as a number: "02" falls back to 0 although it would
    // convert to 2.
    EXPECT_EQ(evaluation(R"("grmEvaluation": "02",)"), 0);
    // A null counts as an absent field, whereas the number 1 below is a type error that drops the
    // rule set.
    EXPECT_EQ(evaluation(R"("grmEvaluation": null,)"), 0);
    log.clear();
    EXPECT_EQ(evaluation(R"("grmEvaluation": 1,)"), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "json value grmEvaluation: Invalid type 2 expected String"));

    log.clear();
    // An ignored rule is dropped quietly, since the user asked for it. The silence check would
    // fail if it were reported like a bad element.
    EXPECT_TRUE(parse("[" + package("p", ruleSet("silenced", kLive)) + "]").ruleSetsByPackage.empty());
    EXPECT_TRUE(log.lines(XLOG_MODULE_GRM).empty());

    // An empty rule always matches and ends the reading: the bad rule after it is never seen.
    std::string always =
        R"({"description": "d", "ruleId": "a", "rules": [{"expressions": []}, 5], "messageWindow": )" +
        std::string(
            R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": false, "buttons": []}})");
    const GrmRuleData alwaysData = parse("[" + package("p", always) + "]");
    const GrmRuleSet& a = only(alwaysData);
    // Had the 5 after the empty rule been read, it would have dropped the set, as the 3 in rule
    // set "b" does below.
    EXPECT_TRUE(a.alwaysMatches);
    // The flag alone carries the match, so no empty rule is stored for later evaluation.
    EXPECT_TRUE(a.rules.empty());

    // Rules of false context expressions only, or no rules: never loaded.
    const std::string falseContext = expression("Oem", "Equal", "other");
    // "Oem" compares against "VRD" in this context, so "other" is false at once. Two such rules
    // are needed to show that dropping one does not end the reading, and that nothing is left
    // after the second.
    std::string twoFalse =
        R"({"description": "d", "ruleId": "f", "rules": [{"expressions": [)" + falseContext +
        R"(]}, {"expressions": [)" + falseContext + R"(]}], "messageWindow": )" +
        R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": false, "buttons": []}})";
    EXPECT_TRUE(parse("[" + package("p", twoFalse) + "]").ruleSetsByPackage.empty());
    std::string noRules =
        R"({"description": "d", "ruleId": "f", "rules": [], "messageWindow": )"
        R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": false, "buttons": []}})";
    // An empty list of rules never matches, in contrast to a rule with an empty list of
    // expressions, which matches every time.
    EXPECT_TRUE(parse("[" + package("p", noRules) + "]").ruleSetsByPackage.empty());

    log.clear();
    std::string badRule = R"({"description": "d", "ruleId": "b", "rules": [3], "messageWindow": {}})";
    EXPECT_TRUE(parse("[" + package("p", badRule) + "]").ruleSetsByPackage.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Rule in GRM Requirement RuleSet b has incorrect format"));
    log.clear();
    // Here the rule itself is an object and the 7 sits among its expressions, so the message names
    // the expression instead of the rule.
    EXPECT_TRUE(parse("[" + package("p", ruleSet("e", "7")) + "]").ruleSetsByPackage.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Expression in GRM Requirement RuleSet e has incorrect format"));
}

TEST_F(GrmParseTest, ExpressionsBuildTheirOperandsFromTheTable) {
    // A true context expression is checked now and not stored; the live one stays.
    const GrmRuleData mixedData =
        parse("[" + package("p", ruleSet("m", expression("Oem", "Equal", "VRD") + "," + kLive)) + "]");
    const GrmRuleSet& mixed = only(mixedData);
    // Asserted rather than expected, because the lines below index into the vectors.
    ASSERT_EQ(mixed.rules.size(), 1u);
    // Two expressions went in and one is left, since the "Oem" one was already settled as true.
    ASSERT_EQ(mixed.rules[0].expressions.size(), 1u);
    EXPECT_NE(dynamic_cast<GrmOperandGpu*>(mixed.rules[0].expressions[0].leftOperand.get()), nullptr);

    struct Case {
        std::string expression;
        bool loaded;
        // An unknown operator such as "Matches" still loads, with GRM_OP_NONE. For the running
        // count the stored operator is GRM_OP_EQUAL even though the text says "LessThan".
        GrmOperator op;
        // A plain function pointer, which works because the lambdas capture nothing. It is null
        // for cases that are not loaded, and the loop leaves those before calling it.
        bool (*leftIs)(const GrmOperand*);
        std::string note;
    } cases[] = {
        {expression("fps", "equal", "60"), true, GRM_OP_EQUAL,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandFps*>(o) != nullptr; }, "fps"},
        {expression("FPS", "Matches", "60"), true, GRM_OP_NONE,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandFps*>(o) != nullptr; }, "FPS"},
        {expression("AppRunningCountAcrossInstances", "LessThan", " 2x"), true, GRM_OP_EQUAL,
         [](const GrmOperand* o) {
             // The leading integer is used and the rest ignored, so " 2x" gives 2. "two" has no
             // leading integer and "99999999999" overflows an int, so both drop the expression and
             // with it the rule set.
             auto* c = dynamic_cast<const GrmOperandAppRunningCountAcrossInstances*>(o);
             return c && c->count() == 2;
         },
         "count"},
        {expression("AppRunningCountAcrossInstances", "Equal", "two"), false, GRM_OP_NONE, nullptr, "count text"},
        {expression("AppRunningCountAcrossInstances", "Equal", "99999999999"), false, GRM_OP_NONE, nullptr, "big"},
        {expression("Conf", "Equal", "4", R"(key "tvx.instance.{instance}.cpus")"), true, GRM_OP_EQUAL,
         [](const GrmOperand* o) {
             // The key is the part between the quotes, with {instance} replaced by the current
             // instance. A key that spells out Pie64 itself is refused, as the next case shows.
             auto* c = dynamic_cast<const GrmOperandConfI32*>(o);
             return c && c->key() == "tvx.instance.Pie64.cpus";
         },
         "instance conf"},
        {expression("Conf", "Equal", "4", R"("tvx.instance.Pie64.cpus")"), false, GRM_OP_NONE, nullptr,
         "instance named"},
        {expression("Conf", "Equal", "en", "tvx.locale"), true, GRM_OP_EQUAL,
         [](const GrmOperand* o) {
             // Without quotes the whole text is taken as the key.
             auto* c = dynamic_cast<const GrmOperandConfString*>(o);
             return c && c->key() == "tvx.locale";
         },
         "no quote"},
        {expression("Conf", "Equal", "1", R"("tvx.big")"), true, GRM_OP_EQUAL,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandConfI64*>(o) != nullptr; }, "i64"},
        // A declared name under a key the store does not hold: its getter must never see it.
        {expression("Conf", "Equal", "1", R"("abc.big")"), false, GRM_OP_NONE, nullptr, "foreign key"},
        {expression("Conf", "Contains", "x86", R"("tvx.abis")"), true, GRM_OP_CONTAINS,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandConfMultiString*>(o) != nullptr; }, "list"},
        {expression("Conf", "Equal", "true", R"("tvx.status.raw_mode")"), true, GRM_OP_EQUAL,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandConfBool*>(o) != nullptr; }, "bool"},
        {expression("AppVersionCode", "GreaterThan", "3"), true, GRM_OP_GREATER_THAN,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandAppVersionCode*>(o) != nullptr; }, "vc"},
        {expression("DeviceProfile", "In", "a,b"), true, GRM_OP_IN,
         [](const GrmOperand* o) { return dynamic_cast<const GrmOperandDeviceProfile*>(o) != nullptr; }, "dp"},
        {expression("NoSuchContext", "Equal", "x"), false, GRM_OP_NONE, nullptr, "unknown context"},
    };
    for (const Case& c : cases) {
        GrmRuleData data = parse("[" + package("p", ruleSet("r", c.expression)) + "]");
        // Asserted because front() below needs the entry to exist. The note tells which case ended
        // the test.
        ASSERT_EQ(data.ruleSetsByPackage.count("p"), c.loaded ? 1u : 0u) << c.note;
        if (!c.loaded) continue;
        const GrmRule& rule = data.ruleSetsByPackage["p"].front().rules.at(0);
        ASSERT_EQ(rule.expressions.size(), 1u) << c.note;
        EXPECT_EQ(rule.expressions[0].op, c.op) << c.note;
        EXPECT_TRUE(c.leftIs(rule.expressions[0].leftOperand.get())) << c.note;
        // The flag is compared with the note's text, so renaming the note "count" would break this
        // check.
        EXPECT_EQ(rule.hasInstanceCountExpression, c.note == "count") << c.note;
    }
    log.clear();
    // The loop saw only that this expression is not loaded. Parsing it once more with a cleared
    // log ties the refusal to its message.
    parse("[" + package("p", ruleSet("r", expression("Conf", "Equal", "4", R"("tvx.instance.Pie64.cpus")"))) + "]");
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Undefined expression type in Conf for GRM tvx.instance.Pie64.cpus"));

    // Indexes straight down to the first expression, so it may only be given a context that loads.
    // A right operand of another class is reported and then read as false.
    auto boolRight = [&](const std::string& left, const std::string& right) {
        GrmRuleData data = parse("[" + package("p", ruleSet("r", expression(left, "Equal", right))) + "]");
        auto* b = dynamic_cast<GrmOperandBool*>(
            data.ruleSetsByPackage["p"].front().rules[0].expressions[0].rightOperand.get());
        EXPECT_NE(b, nullptr) << left;
        return b && b->get();
    };
    EXPECT_TRUE(boolRight("CustomKeymappingExists", "true"));
    // Only lower-case "true" is true, although context and operator names ignore case.
    EXPECT_FALSE(boolRight("CustomKeymappingExists", "True"));
}

TEST_F(GrmParseTest, MessageWindowsButtonsAndActions) {
    // Only the window varies here. The rule is valid, so whether the set loads depends on the
    // window alone.
    auto withWindow = [&](const std::string& window) {
        return parse("[" + package("p", ruleSet("w", kLive, "0", window)) + "]");
    };
    log.clear();
    // A fault anywhere in the window costs the whole rule set, not just the window.
    EXPECT_TRUE(withWindow(R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "buttons": []})")
                    .ruleSetsByPackage.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "json value dontShowOption: Not defined"));
    log.clear();
    EXPECT_TRUE(
        withWindow(
            R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": "true", "buttons": []})")
            .ruleSetsByPackage.empty());
    // The string "true" (type 3) is not converted to a Bool.
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "json value dontShowOption: Invalid type 3 expected Bool"));
    log.clear();
    EXPECT_TRUE(
        withWindow(
            R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": true, "buttons": [1]})")
            .ruleSetsByPackage.empty());
    // The line names the rule set's id, which is how a broken window is traced back to its rule.
    EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, "Cannot parse Message Window for GRM for ruleID : w"));
    // An actionType that is present must be a string: the number 3 drops the set. The next check
    // does the same for a missing actionDictionary.
    EXPECT_TRUE(
        withWindow(
            R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": true, "buttons": [{"buttonColor": "Red", "buttonStringKey": "b", "actions": [{"actionType": 3, "actionDictionary": {}}]}]})")
            .ruleSetsByPackage.empty());
    EXPECT_TRUE(
        withWindow(
            R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Info", "dontShowOption": true, "buttons": [{"buttonColor": "Red", "buttonStringKey": "b", "actions": [{"actionType": "Fps"}]}]})")
            .ruleSetsByPackage.empty());

    GrmRuleData data = withWindow(
        R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Error", "dontShowOption": true, "buttons": [)"
        R"({"buttonColor": "Red", "buttonStringKey": "b1", "actions": [{"actionDictionary": {"actionValue": 5, "url": "u"}}, {"actionType": "continueanyway", "actionDictionary": {}}]},)"
        R"({"buttonColor": "White", "buttonStringKey": "b2", "actions": []}]})");
    const GrmMessageWindow& w = *only(data).messageWindow;
    EXPECT_EQ(w.ruleId, "w");
    EXPECT_EQ(w.headerStringKey, "h");
    EXPECT_EQ(w.messageStringKey, "m");
    EXPECT_EQ(w.messageType, "Error");
    EXPECT_TRUE(w.dontShowOption);
    ASSERT_EQ(w.buttons.size(), 2u);
    EXPECT_EQ(w.buttons[0].buttonColor, "Red");
    ASSERT_EQ(w.buttons[0].actions.size(), 2u);
    // A missing actionType is allowed and means no action, unlike one of the wrong type.
    EXPECT_EQ(w.buttons[0].actions[0].actionType, GRM_ACTION_NONE);
    // The number 5 is neither an error nor turned into "5": the key stays, with an empty value.
    EXPECT_EQ(w.buttons[0].actions[0].actionDictionary,
              (std::map<std::string, std::string>{{"actionValue", ""}, {"url", "u"}}));
    EXPECT_EQ(w.buttons[0].actions[1].actionType, GRM_ACTION_CONTINUE_ANYWAY);
    // A button without actions is valid and is kept.
    EXPECT_TRUE(w.buttons[1].actions.empty());
}

TEST_F(GrmParseTest, TranslationsAndActionNames) {
    struct Case {
        std::string document;
        int result;
        // Empty means that no line is checked for the case.
        std::string log;
    } cases[] = {
        {R"({"en-US": {"a": "x"}, "fr-FR": 3})", -1, "json value fr-FR: Invalid type 2 expected Object"},
        {R"({"en-US": {"a": "x", "b": null}})", -1, "json value b: Not defined"},
        {R"({"en-US": {"a": 1}})", -1, "json value a: Invalid type 2 expected String"},
        {"{}", 0, ""},
        {"[1]", 0, ""},
    };
    for (const Case& c : cases) {
        log.clear();
        GrmRuleData data;
        QJsonDocument document = json(c.document);
        // One bad text fails the entire document with -1. A top-level array, which is no object,
        // passes as having no translations, while the requirements parser fails on the wrong
        // top-level kind.
        EXPECT_EQ(grmParseTranslations(&data, &document), c.result) << c.document;
        if (!c.log.empty()) {
            EXPECT_TRUE(log.contains(XLOG_MODULE_GRM, c.log)) << c.document;
        }
        // Contents are checked after success only; what a failed parse leaves in the data is not
        // fixed here.
        if (c.result == 0) {
            EXPECT_TRUE(data.translations.empty());
        }
    }
    // Null arguments are a failure, not a crash.
    EXPECT_EQ(grmParseTranslations(nullptr, nullptr), -1);
    EXPECT_EQ(grmParseRequirements(nullptr, nullptr), -1);

    // The numbers are written out so that a shift in the enumeration is noticed. 0 is a real
    // action, so an unknown or empty name has to map to 17 instead.
    EXPECT_EQ(grmGetActionType("continueanyway"), 14);
    EXPECT_EQ(grmGetActionType("UPDATERAM"), 0);
    EXPECT_EQ(grmGetActionType("UpgradeEngine"), 16);
    EXPECT_EQ(grmGetActionType("NoAction"), 17);
    EXPECT_EQ(grmGetActionType(""), 17);
    EXPECT_EQ(grmGetActionType("Reboot"), 17);
    EXPECT_EQ(grmGetOperator("notin"), GRM_OP_NOT_IN);
    EXPECT_EQ(grmGetOperator("LIKEREGEX"), GRM_OP_LIKE_REGEX);
    // Case is ignored but blanks are not, so "Less Than" is not "LessThan".
    EXPECT_EQ(grmGetOperator("Less Than"), GRM_OP_NONE);
    // The explicit length keeps all six bytes in the string. Built from the literal alone, it
    // would already end at the NUL and prove nothing.
    EXPECT_EQ(grmGetOperator(std::string("In\0Not", 6)), GRM_OP_IN);  // a name ends at its first NUL
    EXPECT_EQ(grmGetActionType(std::string("fps\0", 4)), GRM_ACTION_FPS);
}

}  // namespace
