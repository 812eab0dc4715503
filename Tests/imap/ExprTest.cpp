// The expression language: grammar and numeric values, conditions over tags,
// position terms, the parse bounds and C-locale numbers.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "LogCapture.h"
#include "RuntimeFixture.h"
#include "TestSupport.h"
#include "imap/ImapExpr.h"
#include "imap/ImapSpline.h"

namespace imaptest {
namespace {

using Vars = std::map<std::string, double>;

// An owned tree.
struct Tree {
    // A failed parse leaves root null, so the destructor also hands null to freeExprTree. Copying
    // is deleted because two Trees holding one root would free it twice.
    explicit Tree(const std::string& text) : root(ImapExprTree::createExprTree(text)) {}
    ~Tree() { ImapExprTree::freeExprTree(root); }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ImapExprNode* root;
};

// One expression with the variables it may use. An empty `log` means the case makes no claim about
// logging, not that the parse must stay silent.
struct GrammarCase {
    const char* text;
    Vars vars;
    std::optional<double> value;  // none: not a valid numeric expression
    const char* log = "";         // a part of an E line the parse writes
};

TEST(ExprGrammar, ValuesAndErrors) {
    const Vars ab = {{"a", 2}, {"b", 3}};
    const GrammarCase cases[] = {
        {"-5+3", {}, -2},
        {"1 + 2", {}, 3},
        {"2^3^2", {}, 64},  // equal ranks associate to the left, "^" too
        {"8/2/2", {}, 2},
        {"2+3*4", {}, 14},
        {"2*3+4", {}, 10},
        {"2-3*4", {}, -10},
        {"2*3^2", {}, 18},
        {"(2+3)*4", {}, 20},
        {"x * 2 + y", {{"x", 2}, {"y", 3}}, 7},
        {"5abc", {}, 5},  // the longest numeric prefix
        {"1e3", {}, 1000},
        {"0x10", {}, 16},
        {"12px", {}, 12},
        {"1e-3", {}, -2},  // 1e minus 3
        {"f(a)", ab, 2},   // the name before "(" is dropped
        {"(a", ab, 2},     // the unmatched "(" is skipped
        {"1/0", {}, INFINITY},
        // Unary minus beside every binary operator: a leading minus is 0 - a,
        // and binds as loosely as its rank says.
        {"-a+b", ab, 1},
        {"-a-b", ab, -5},
        {"-a*b", ab, -6},
        {"-a/b", ab, -2.0 / 3},
        {"-a^b", ab, -8},
        {"a+-b", ab, -1},  // 0 + (a - b)
        {"a--b", ab, -5},  // (0 - a) - b
        {"a*-b", ab, -3},  // (0 * a) - b
        {"a/-b", ab, -3},  // (0 / a) - b
        {"a^-b", ab, -3},  // (0 ^ a) - b
        {"a * (-b)", ab, 0},
        // Syntax errors give no tree, which is never a valid number.
        {"!!a", ab, std::nullopt},
        {"+", {}, std::nullopt},
        {"a&b", ab, std::nullopt, "Expected token &, got b"},
        {"a|b", ab, std::nullopt, "Expected token |, got b"},
        {"x!y", {{"x", 1}, {"y", 1}}, std::nullopt, "Unexpected operand for '!' -> x"},
        {"(a)(b)", ab, std::nullopt, "Elements still left in the stack!"},
        {"a(b)c", ab, std::nullopt, "Elements still left in the stack!"},
        {"a)", ab, std::nullopt, "Unmatched ')'"},
        {"(a))+b", ab, std::nullopt, "Unmatched ')'"},
        {"z+1", {{"x", 1}}, std::nullopt},  // an unknown name
        {"", {}, std::nullopt},
    };
    for (const GrammarCase& c : cases) {
        // The capture has to exist before the Tree, because parsing happens in the Tree's
        // constructor and that is when the error lines are written.
        tvxtest::LogCapture log;
        Tree t(c.text);
        std::set<std::string> names;
        for (const auto& [name, v] : c.vars) names.insert(name);
        // Validation gets only the names, evaluation gets the values. A leaf passes if it is a
        // known name or reads as a number, so "z+1" with only x defined is refused, while "5abc"
        // passes as 5.
        const bool valid = ImapExprTree::isValidNumExpr(t.root, names);
        EXPECT_EQ(valid, c.value.has_value()) << c.text;
        // EXPECT_EQ above does not stop the test on a mismatch. Checking both sides here avoids
        // evaluating a tree that was refused, which may throw, and dereferencing an empty
        // optional.
        if (valid && c.value) {
            EXPECT_DOUBLE_EQ(ImapExprTree::evalNumExprTree(t.root, c.vars), *c.value) << c.text;
        }
        if (*c.log) {
            EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, c.log)) << c.text;
        }
    }
}

// Every power gives what pow gives, bit for bit, the square's shortcut included.
TEST(ExprGrammar, PowersAreThoseOfPow) {
    const double bases[] = {3, -0.5, 40.25, 1.0000001, -0.0, 1e200, -1e-200, INFINITY, -INFINITY, NAN};
    const double exponents[] = {2, 3, 0.5, -2, 0};
    // The tree is parsed once and evaluated for all 50 pairs, since the variables are passed to
    // each evaluation and are not bound into the tree.
    Tree t("a^b");
    for (double a : bases)
        for (double b : exponents) {
            const double want = std::pow(a, b), got = ImapExprTree::evalNumExprTree(t.root, {{"a", a}, {"b", b}});
            // NaN never compares equal and its bits may vary, so only NaN-ness is compared, as for
            // -0.5^0.5. NaN^0 does not come here: pow gives 1 for it.
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << a << "^" << b;
            else
                EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want)) << a << "^" << b;
        }
}

// A leaf is looked up by its whole name, among a few names and among many, and a name that
// reads as a number is still a name.
TEST(ExprGrammar, LeavesFindTheirVariableAmongFewAndMany) {
    // "ab" and "ac" both start with "a", so a lookup that matched only a prefix would pick a wrong
    // value. "2" is defined as 1000, so `ac*2` must give 10000 and not 20; the whole sum is
    // 10101.5.
    Vars few = {{"ab", 1}, {"ac", 10}, {"a", 100}, {"2", 1000}};
    Vars many = few;
    // The fillers are all -1, so picking one by mistake changes the sum. With b added below, the
    // two maps hold 5 and 25 names.
    for (int i = 0; i < 20; ++i) many["v" + std::to_string(i)] = -1;
    Tree t("ab+ac*2+a+b");
    for (const Vars* vars : {&few, &many}) {
        Vars v = *vars;
        v["b"] = 0.5;
        EXPECT_DOUBLE_EQ(ImapExprTree::evalNumExprTree(t.root, v), 1 + 10 * 1000 + 100 + 0.5) << v.size();
    }
}

// In the reverse Polish form each operator follows its operands: "!" comes out right after b, then
// "&&" joins a with !b, and "||" comes last because it binds loosest.
TEST(ExprGrammar, TokensAndReversePolishNotation) {
    const auto rpn = ImapExprTree::getRPN("a && !b || c");
    std::string joined;
    for (const auto& t : rpn) joined += t.text + " ";
    EXPECT_EQ(joined, "a b ! && c || ");
    const auto tokens = ImapExprTree::tokenize("(a+1)");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].kind, IMAP_EXPR_OPEN);
    EXPECT_EQ(tokens[2].rank, 6);
    EXPECT_EQ(tokens[3].kind, IMAP_EXPR_OPERAND);
    EXPECT_EQ(tokens[4].kind, IMAP_EXPR_CLOSE);
    EXPECT_EQ(tokens[4].rank, 1);
    tvxtest::LogCapture log;
    // A single "&" at the end of the text is an error too, and it discards the whole token list,
    // including the "a" already read.
    EXPECT_TRUE(ImapExprTree::tokenize("a&").empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "Expected token &, got"));
    EXPECT_EQ(imapExprOperators().at("||"), 9);
}

// Evaluation does not check its leaves first. An unknown name with no numeric prefix throws
// invalid_argument and a number too large for a double throws out_of_range, whereas validation
// reports the latter as false. A null tree evaluates to 0, so only validation tells a failed parse
// from a real zero.
TEST(ExprGrammar, UnvalidatedLeavesThrow) {
    Tree bad("abc+1");
    EXPECT_THROW(ImapExprTree::evalNumExprTree(bad.root, {}), std::invalid_argument);
    Tree huge("1e999");
    EXPECT_THROW(ImapExprTree::evalNumExprTree(huge.root, {}), std::out_of_range);
    EXPECT_FALSE(ImapExprTree::isValidNumExpr(huge.root, {}));
    EXPECT_EQ(ImapExprTree::evalNumExprTree(nullptr, {}), 0);
}

// a, b and c nested in balanced parentheses: 4·leaves - 3 tokens, depth log2.
std::string balanced(int leaves) {
    if (leaves == 1) return "a";
    // The right half takes the odd leaf, so 257 splits into 128 and 129. Each join adds three
    // tokens, "(", "+" and ")", which makes n + 3(n - 1) = 4n - 3.
    return "(" + balanced(leaves / 2) + "+" + balanced(leaves - leaves / 2) + ")";
}

// 0-(0-(...(a)...)) with `levels` subtractions: depth levels + 1.
std::string nested(int levels) {
    std::string s = "a";
    for (int i = 0; i < levels; ++i) s = "0-(" + s + ")";
    return s;
}

// Each input breaks at most one bound, so a failure can be put down to that bound. The balanced
// trees are many tokens but shallow; the nested and chained ones are deep but stay far below 1024
// tokens.
TEST(ExprGrammar, TokenAndDepthBoundsFailTheParse) {
    {
        Tree t(balanced(256));  // 1021 tokens
        ASSERT_NE(t.root, nullptr);
        EXPECT_EQ(ImapExprTree::evalNumExprTree(t.root, {{"a", 1}}), 256);
    }
    {
        tvxtest::LogCapture log;
        Tree t(balanced(257));  // 1025 tokens
        EXPECT_EQ(t.root, nullptr);
        EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "more than 1024 tokens"));
    }
    {
        Tree t(nested(127));
        ASSERT_NE(t.root, nullptr);
        // Every level negates the one inside it, so an odd number of levels over a = 1 gives -1.
        EXPECT_EQ(ImapExprTree::evalNumExprTree(t.root, {{"a", 1}}), -1);
    }
    {
        tvxtest::LogCapture log;
        // One level more makes the depth 129, with only 1 + 4·128 = 513 tokens.
        Tree t(nested(128));
        EXPECT_EQ(t.root, nullptr);
        EXPECT_TRUE(log.contains(XLOG_MODULE_IMAP, "nests deeper than 128"));
    }
    std::string sum = "a";
    // Depth counts without any parentheses: left association puts each sum under the next, so 200
    // additions nest 201 deep in just 401 tokens.
    for (int i = 0; i < 200; ++i) sum += "+a";  // a left-deep chain
    Tree t(sum);
    EXPECT_EQ(t.root, nullptr);
}

struct ConditionCase {
    const char* text;
    std::vector<std::string> tags;
    bool expected;
};

// Arithmetic in a condition is false even when its tags are present, but an empty text or a failed
// parse is true. A mistyped condition therefore counts as met.
TEST(ExprConditions, OverTags) {
    const ConditionCase cases[] = {
        {"a && !b", {"a"}, true},
        {"a && !b", {"a", "b"}, false},
        {"! a", {}, true},
        {"!a", {"a"}, false},
        {"a || b", {"b"}, true},
        {"a || b", {}, false},
        {"a && b || c", {"c"}, true},  // && binds tighter than ||
        {"!a && b", {"b"}, true},      // ! binds tighter than &&
        {"!a && b", {"a", "b"}, false},
        {"(a || b) && c", {"a", "c"}, true},
        {"(a || b) && c", {"a"}, false},
        {"A", {"a"}, false},  // tags are case-sensitive
        {"a+b", {"a", "b"}, false},
        {"-a", {"a"}, false},
        {"", {}, true},     // an empty leaf
        {"!!a", {}, true},  // no tree
        {"a&b", {}, true},  // no tree
    };
    for (const ConditionCase& c : cases) {
        ImapTagMap tags;
        // Only the presence of the key matters to these conditions, so the mapped value stays
        // empty.
        for (const std::string& t : c.tags) tags[t] = {};
        Tree t(c.text);
        EXPECT_EQ(ImapExprTree::evalCondition(t.root, tags), c.expected) << c.text;
        EXPECT_EQ(imapEvalCondition(t.root, tags), c.expected) << c.text;
    }
}

struct TermsCase {
    const char* text;
    std::vector<std::pair<std::string, double>> terms;
};

// A number goes to the name before it, with its sign: in "A+B+3" the 3 belongs to B and A keeps 0.
// A factor adds no offset, so "Ship * 2" gives 0, and a text without names gives no terms.
TEST_F(RuntimeTest, PositionTermsAndNames) {
    const TermsCase cases[] = {
        {"Ship+10", {{"Ship", 10}}},
        {"Ship-4.5", {{"Ship", -4.5}}},
        {"Ship * 2", {{"Ship", 0}}},
        {"A+B+3", {{"A", 0}, {"B", 3}}},
        {"btn1+5+btn2", {{"btn1", 5}, {"btn2", 0}}},
        {"42", {}},
        {"", {}},
    };
    for (const TermsCase& c : cases) {
        std::vector<ImapExprTerm> terms;
        imapParsePositionExpr(c.text, terms);
        // This must be an ASSERT, as the loop below indexes both lists by the same i.
        ASSERT_EQ(terms.size(), c.terms.size()) << c.text;
        for (size_t i = 0; i < terms.size(); ++i) {
            EXPECT_EQ(terms[i].name, c.terms[i].first) << c.text;
            EXPECT_DOUBLE_EQ(terms[i].offset, c.terms[i].second) << c.text;
        }
    }
    // These checks rely on the parses in the loop above, which left their names behind;
    // imapSetControls below clears them again.
    EXPECT_TRUE(imapIsPositionName("Ship"));
    EXPECT_TRUE(imapIsPositionExprTag("btn2"));
    EXPECT_FALSE(imapIsPositionName("42"));
    std::vector<ImapExprTerm> kept = {{"old", 1}};
    imapParsePositionExpr("a&b", kept);
    ASSERT_EQ(kept.size(), 1u) << "a failed parse leaves the list";
    imapSetControls({}, "");
    EXPECT_FALSE(imapIsPositionName("Ship")) << "a new scheme starts without names";
}

TEST(ExprNumbers, ReadAndPrintedInTheCLocaleWhateverTheProcessLocale) {
    tvxtest::TempDir dir;
    const std::string cmd = "localedef -i de_DE -f UTF-8 " + dir.path() + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "no locale sources to build a decimal-comma locale from";
    // glibc reads LOCPATH when setlocale loads a locale, so it must be set before that call.
    setenv("LOCPATH", dir.path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // Proves that the decimal comma is really in force; otherwise the number checks below would
    // pass without testing anything.
    EXPECT_STREQ(buf, "1,5") << "the process locale writes a decimal comma";
    // A reader that followed the locale would stop at the "." and take 1.5 as 1, giving 2 here and
    // not 3.
    Tree t("1.5*2");
    const double value = ImapExprTree::evalNumExprTree(t.root, {});
    const double read = imapStod("2.25");
    const std::string printed = imapFormatFixed(1.5);
    ImapSpline line;
    // The points (0.5, 1) and (1.5, 2) lie on y = x + 0.5, so x = 1 must give 1.5.
    setData(line, {0.5, 1.5}, {1.0, 2.0});
    const double onLine = imapSplineValue(line, 1.0);
    // Results are collected first and compared only after the locale is back to "C", so the checks
    // and later tests do not run under the comma locale.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(value, 3);
    EXPECT_EQ(read, 2.25);
    EXPECT_EQ(printed, "1.500000");
    EXPECT_EQ(onLine, 1.5);
}

TEST(ExprNumbers, IntegerAndExceptionTexts) {
    // Leading blanks are skipped and reading stops at the first character that is not a digit.
    EXPECT_EQ(imapStoi(" 42ms"), 42);
    EXPECT_EQ(imapStoi("-7"), -7);
    try {
        imapStoi("abc");
        // Reached only if nothing was thrown. The try block is used in place of EXPECT_THROW
        // because the message text is checked as well.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stoi argument");
    }
    // The value is above 2147483647, the largest 32-bit int.
    EXPECT_THROW(imapStoi("99999999999"), std::out_of_range);
    try {
        imapStod("x");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stod argument");
    }
}

}  // namespace
}  // namespace imaptest
