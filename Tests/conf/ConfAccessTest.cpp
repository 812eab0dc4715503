// Typed accessors, conversions, modified tests, instances and the broken invariants.
#include <climits>

#include "ConfTestSupport.h"

namespace {

using conftest::ConfTest;
using conftest::line;
using testing::HasSubstr;
using testing::Not;

// Puts raw text under a key, as a hand-edited file or the cloud would.
void putRaw(const std::string& key, const std::string& text) { confSetStringInternal(key, CONF_PROP_NONE, text); }

std::string pendingOf(const std::string& key) {
    auto it = g_conf->pending.find(key);
    return it == g_conf->pending.end() ? "<none>" : it->second;
}

// Leading blanks, a sign and trailing text are accepted, and values out of range are clamped:
// 2147483648 reads as INT32_MAX in 32 bits but exactly in 64. Empty text is 0 without an error,
// while text with no usable number is 0 with one.
TEST_F(ConfTest, NumbersFollowTheStrtolRule) {
    ASSERT_EQ(start(""), 0);
    // The rows around zero are the delicate ones: "0" and "-0" pass, but "0x10" and "0abc" are
    // errors although they start with a digit. Trailing text alone is no error, as "12px" shows.
    struct Case {
        const char* text;
        bool ok;
        int64_t i32;
        int64_t i64;
    } cases[] = {
        {"12px", true, 12, 12},
        {"", true, 0, 0},
        {"-7", true, -7, -7},
        {" 5", true, 5, 5},
        {"+3", true, 3, 3},
        {"0", true, 0, 0},
        {"-0", true, 0, 0},
        {"2147483648", true, INT32_MAX, 2147483648LL},
        {"-99999999999", true, INT32_MIN, -99999999999LL},
        {"99999999999999999999", true, INT32_MAX, LLONG_MAX},
        {"abc", false, 0, 0},
        {"0x10", false, 0, 0},
        {"0abc", false, 0, 0},
        {" ", false, 0, 0},
        {"-", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // Emptied for each case, since an error line left by an earlier one would spoil the check
        // for none and could satisfy the check for one.
        tvxtest::writeFile(log_, "");
        // The same text goes under a 32-bit and a 64-bit key, so both readers are held to the same
        // rule.
        putRaw("tvx.mim_win_x", c.text);
        putRaw("tvx.iap_date", c.text);
        EXPECT_EQ(confGetI32("tvx.mim_win_x"), c.i32);
        EXPECT_EQ(confGetI64("tvx.iap_date"), c.i64);
        if (c.ok) {
            EXPECT_THAT(logText(), Not(HasSubstr("error for")));
        } else {
            // The closing line feed makes the match exact: the logged text must end where the
            // stored text ends.
            EXPECT_THAT(logText(), HasSubstr(std::string("confGetI32 error for tvx.mim_win_x:") + c.text + "\n"));
            EXPECT_THAT(logText(), HasSubstr(std::string("confGetI64 error for tvx.iap_date:") + c.text + "\n"));
            // The break message is logged, yet the getters return 0 and the test goes on.
            EXPECT_THAT(logText(), HasSubstr("FATAL: DEBUG BREAK"));
            EXPECT_EQ(pendingOf("tvx.mim_win_x"), c.text) << "the stored text stays";
        }
    }
}

// Only the exact texts "1" and "0" are booleans. " 1" is an error here, although the number
// readers skip a leading blank.
TEST_F(ConfTest, BoolForms) {
    ASSERT_EQ(start(""), 0);
    struct Case {
        const char* text;
        bool ok;
        bool value;
    } cases[] = {
        {"1", true, true}, {"0", true, false}, {"", false, false}, {"true", false, false}, {" 1", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        tvxtest::writeFile(log_, "");
        putRaw("tvx.enable_statusbar", c.text);
        EXPECT_EQ(confGetBool("tvx.enable_statusbar"), c.value);
        // Compares two truth values: the error line must be there exactly when the case is not ok,
        // so a missing and a needless report both fail.
        EXPECT_EQ(
            logText().find("confGetBool error for tvx.enable_statusbar:" + std::string(c.text)) != std::string::npos,
            !c.ok);
        bool empty = c.text[0] == '\0';
        // Both defaults are tried, so a reader that ignored `def` would be caught. The default
        // also replaces unreadable text: "true" with default false gives false.
        for (bool def : {false, true}) {
            bool expected = c.ok ? c.value : def;
            EXPECT_EQ(confGetBoolDefaultWhenEmpty("tvx.enable_statusbar", def), expected) << "default " << def;
        }
        // Empty text takes the default quietly; only other unreadable text is reported.
        // confGetBool, in contrast, reports empty text as well.
        EXPECT_EQ(logText().find("confGetBoolDefaultWhenEmpty error") != std::string::npos, !c.ok && !empty);
    }
    confSetBool("tvx.enable_statusbar", false);
    EXPECT_EQ(pendingOf("tvx.enable_statusbar"), "0");
    confSetBool("tvx.enable_statusbar", true);
    EXPECT_EQ(pendingOf("tvx.enable_statusbar"), "1");
}

// The comma is the only syntax: blanks and empty fields survive, so the three commas of "a,,b,"
// give four items. Empty text is the exception and gives no item at all, not one empty item.
TEST_F(ConfTest, ListForms) {
    ASSERT_EQ(start(""), 0);
    using List = std::vector<std::string>;
    // Nothing was loaded from the file, so this is the declared default.
    EXPECT_EQ(confGetList("tvx.shared_folders"), (List{"Documents", "Pictures", "DiderOvozar", "TvxSharedFolder"}));
    EXPECT_EQ(confGetList("tvx.installed_images"), List{});
    putRaw("tvx.installed_images", "a,,b,");
    EXPECT_EQ(confGetList("tvx.installed_images"), (List{"a", "", "b", ""}));
    putRaw("tvx.installed_images", " a , b");
    EXPECT_EQ(confGetList("tvx.installed_images"), (List{" a ", " b"}));
    // The empty middle item has to be written as two adjacent commas, or reading it back would
    // lose its place.
    confSetList("tvx.installed_images", List{"x", "", "y"});
    EXPECT_EQ(confGetListString("tvx.installed_images"), "x,,y");
    confSetList("tvx.installed_images", List{});
    EXPECT_EQ(confGetListString("tvx.installed_images"), "");
    confSetListString("tvx.installed_images", "p, q");
    EXPECT_EQ(confGetList("tvx.installed_images"), (List{"p", " q"}));
}

// An entry takes one line in the file, so a line end inside a value would break it in two. The
// first text has a pair, a lone "\r", a lone "\n" and one at the end.
TEST_F(ConfTest, WritesStripLineEndsAndUseTheTextForms) {
    ASSERT_EQ(start(""), 0);
    EXPECT_EQ(confSetString("tvx.locale", "a\r\nb\rc\nd\n"), 0);
    EXPECT_EQ(confGetString("tvx.locale"), "abcd");
    confSetStringUnsafe("tvx.country", "x\r\ny");
    EXPECT_EQ(confGetString("tvx.country"), "xy");
    confSetI32("tvx.mim_win_x", -42);
    EXPECT_EQ(pendingOf("tvx.mim_win_x"), "-42");
    // Below INT32_MIN, so a setter that went through 32 bits would show here.
    confSetI64("tvx.iap_date", -9000000000LL);
    EXPECT_EQ(pendingOf("tvx.iap_date"), "-9000000000");
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "abcd")));
}

// Modified means that a pending value differs from the committed one, not that somebody wrote
// something.
TEST_F(ConfTest, ModifiedTests) {
    ASSERT_EQ(start(line("tvx.locale", "en") + line("tvx.instance.A.dpi", "240")), 0);
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    confSetString("tvx.locale", "en");
    confSetInstanceI32("dpi", 240);
    EXPECT_FALSE(confIsModified()) << "the committed value written again";
    EXPECT_FALSE(confIsPropModified("tvx.locale"));
    EXPECT_FALSE(confIsPropModified("tvx.country")) << "nothing pending";
    confSetInstanceI32("dpi", 320);
    EXPECT_TRUE(confIsModified());
    EXPECT_TRUE(confIsInstancePropModified("dpi"));
    EXPECT_TRUE(confIsPropModified("tvx.instance.A.dpi"));
    // Back to the committed values, so the next checks are not helped by the dpi change above.
    confDiscard();
    EXPECT_FALSE(confIsModified());
    putRaw("tvx.instance..dpi", "1");  // a key without a committed value
    EXPECT_TRUE(confIsPropModified("tvx.instance..dpi"));
    EXPECT_TRUE(confIsModified());
    confDiscard();
    // Deleting is a change too, and it covers each key checked under A, even adb_port, which the
    // file did not mention.
    confDeleteInstance("A");
    EXPECT_TRUE(confIsModified());
    EXPECT_TRUE(confIsPropModified("tvx.instance.A.adb_port"));
}

// A single line in the file is enough to make an instance known; keys the file leaves out read as
// their defaults.
TEST_F(ConfTest, PerInstanceDefaultsAndSelection) {
    ASSERT_EQ(start(line("tvx.instance.Pie64.fb_width", "1920")), 0);
    EXPECT_EQ(confGetCurrentInstance(), "");
    EXPECT_EQ(confSetCurrentInstance("Nope"), -1);
    EXPECT_THAT(logText(), HasSubstr("Instance Nope doesn't exist"));
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    // A failed selection must not disturb the one in force. The first try above had none to keep,
    // this one has Pie64.
    EXPECT_EQ(confSetCurrentInstance("Nope"), -1);
    EXPECT_EQ(confGetCurrentInstance(), "Pie64");
    EXPECT_EQ(confGetInstanceI32("fb_width"), 1920);
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
    EXPECT_EQ(confGetInstanceI32("dpi"), 240);
    EXPECT_EQ(confGetInstanceI32("max_fps"), 60);
    for (const char* empty : {"fb_height", "cpus", "ram", "status.adb_port"})
        EXPECT_EQ(confGetInstanceI32(empty), 0) << empty;
    EXPECT_EQ(confGetInstanceI64("status.ip_addr_prefix_len"), 24);
    EXPECT_EQ(confGetInstanceString("status.ip_guest_addr"), "10.0.2.15");
    EXPECT_TRUE(confGetInstanceBool("first_boot"));
    EXPECT_EQ(confGetInstanceList("abi_list"), std::vector<std::string>{});

    // A key of an unknown instance brings the instance in with every default.
    confSetString("tvx.instance.New.display_name", "Mine");
    EXPECT_EQ(confGetInstanceNames(), (std::set<std::string>{"New", "Pie64"}));
    size_t keys = 0;
    // Counts the committed entries, where the defaults arrive without a confCommit. The trailing
    // dot keeps out other instances whose names begin with New.
    for (const auto& [key, value] : g_conf->committed) keys += key.starts_with("tvx.instance.New.");
    // This number follows the set of per-instance keys: declaring or removing one means changing
    // it here.
    EXPECT_EQ(keys, 75u);
    ASSERT_EQ(confSetCurrentInstance("New"), 0);
    EXPECT_EQ(confGetInstanceString("display_name"), "Mine");
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
}

TEST_F(ConfTest, DeleteAndCopyInstances) {
    ASSERT_EQ(start(line("tvx.instance.A.dpi", "320") + line("tvx.instance.B.dpi", "160")), 0);
    // Left uncommitted, so the copy C gets the default display name, while dpi, loaded from the
    // file, is copied as 320.
    confSetString("tvx.instance.A.display_name", "pending");
    EXPECT_EQ(confCopyInstance("Nope", "C"), -1);
    ASSERT_EQ(confCopyInstance("A", "C"), 0);
    EXPECT_TRUE(confGetInstanceNames().contains("C"));
    EXPECT_EQ(pendingOf("tvx.instance.C.dpi"), "320");
    EXPECT_EQ(pendingOf("tvx.instance.C.display_name"), "Tarvix") << "committed values only";

    // A copy onto an instance deleted before is not undone by that deletion.
    ASSERT_EQ(confDeleteInstance("B"), 0);
    ASSERT_EQ(confCopyInstance("A", "B"), 0);

    ASSERT_EQ(confDeleteInstance("A"), 0);
    EXPECT_FALSE(confGetInstanceNames().contains("A"));
    // The deletion takes A's own pending writes with it; one left behind could bring part of A
    // back at the commit.
    EXPECT_EQ(pendingOf("tvx.instance.A.display_name"), "<none>");
    ASSERT_EQ(confCommit(), 0);
    std::string text = fileText();
    EXPECT_THAT(text, Not(HasSubstr("tvx.instance.A.")));
    EXPECT_THAT(text, HasSubstr(line("tvx.instance.C.dpi", "320")));
    // B had 160 in the file, so 320 shows that the later copy won over the earlier deletion.
    EXPECT_THAT(text, HasSubstr(line("tvx.instance.B.dpi", "320")));
}

// A value the writer would refuse is refused when set, so later commits still work.
TEST_F(ConfTest, OverLongValuesAreRefusedWhenSet) {
    // The 4000 character name loads under the short instance name A; it is there for the copy
    // checks further down.
    ASSERT_EQ(start(line("tvx.locale", "en") + line("tvx.instance.A.display_name", std::string(4000, 'n'))), 0);
    const std::string key = "tvx.locale";
    // For the ten characters of tvx.locale this is kConfMaxLine - 14, the longest value that still
    // fits; one more "v" is refused.
    const std::string fits(kConfMaxLine - key.size() - 4, 'v');  // "=", two quotes, line feed
    EXPECT_EQ(confSetString(key, fits + "v"), XERR_2BIG);
    // A list is measured as its joined text. This key is eight characters longer than tvx.locale,
    // so the first item alone is already too long.
    EXPECT_EQ(confSetList("tvx.shared_folders", {fits, "v"}), XERR_2BIG);
    EXPECT_EQ(confGetString(key), "en") << "the old value stays";
    EXPECT_FALSE(confIsModified());
    EXPECT_THAT(logText(), HasSubstr("invalid conf entry tvx.locale=\"vvv"));
    // Without the line feed this is one character too long. The function gives no result to check,
    // so the refusal shows in the missing pending entry.
    confSetStringUnsafe(key, fits + "\nv");  // line ends are dropped before measuring
    EXPECT_EQ(pendingOf(key), "<none>");
    // Two characters over as passed in, but exactly at the limit once the line end is gone.
    EXPECT_EQ(confSetString(key, fits + "\r\n"), 0);

    // A copy onto a longer instance name would lengthen the long line past the limit.
    EXPECT_EQ(confCopyInstance("A", std::string(100, 'B')), XERR_2BIG);
    EXPECT_FALSE(confGetInstanceNames().contains(std::string(100, 'B')));
    ASSERT_EQ(confCopyInstance("A", "C"), 0);

    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line(key, fits)));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.instance.C.display_name", std::string(4000, 'n'))));
    // Starts again from the file, so the value checked last has passed through both the writer and
    // the loader.
    conftest::resetStore();
    EXPECT_EQ(confInit(path_, false, false), 0) << "what was written loads again";
    EXPECT_EQ(confGetString(key), fits);
}

// Restoring goes by the committed value: F2 differs from the default and is replaced, while
// go_back is already at its default there, so the call leaves the pending F3 alone.
TEST_F(ConfTest, RestoreDefaultAndUnsafeWrite) {
    ASSERT_EQ(start(line("tvx.shortcut.go_home", "F2")), 0);
    ASSERT_EQ(confRestorePropDefault("tvx.shortcut.go_home"), 0);
    EXPECT_EQ(confGetString("tvx.shortcut.go_home"), "Ctrl + Shift + 1");
    confDiscard();
    confSetString("tvx.shortcut.go_back", "F3");
    ASSERT_EQ(confRestorePropDefault("tvx.shortcut.go_back"), 0);
    EXPECT_EQ(confGetString("tvx.shortcut.go_back"), "F3") << "committed is the default: the pending change stays";

    // The unsafe setter skips the type check but not the lookup: an undeclared key is logged and
    // dropped, while "garbage" is stored under a boolean key.
    confSetStringUnsafe("tvx.nope", "1");
    EXPECT_THAT(logText(), HasSubstr("confSetStringUnsafe tvx.nope property not found"));
    EXPECT_FALSE(g_conf->pending.contains("tvx.nope"));
    confSetStringUnsafe("tvx.enable_statusbar", "garbage");  // no type check
    EXPECT_EQ(pendingOf("tvx.enable_statusbar"), "garbage");

    // Names are given without any prefix. With true the per-instance keys are searched as well, so
    // dpi is found; with false it is not.
    EXPECT_EQ(confGetPropType("dpi", true), CONF_PROP_I32);
    EXPECT_EQ(confGetPropType("locale", true), CONF_PROP_STRING) << "falls back to the global directory";
    EXPECT_EQ(confGetPropType("dpi", false), CONF_PROP_NONE);
    EXPECT_EQ(confGetPropType("iap_date", false), CONF_PROP_I64);
}

// The second argument of start() permits this read; without it the same call ends the process, as
// BrokenInvariantsBreak checks.
TEST_F(ConfTest, DeprecatedReadsWhenAllowed) {
    ASSERT_EQ(start(line("tvx.first_app_launched", "1"), true), 0);
    EXPECT_TRUE(confGetBool("tvx.first_app_launched"));
}

using ConfDeathTest = ConfTest;

TEST_F(ConfDeathTest, BrokenInvariantsBreak) {
    ASSERT_EQ(start(line("tvx.instance.A.dpi", "1")), 0);
    // The lambdas capture nothing, so they convert to plain function pointers and the cases fit in
    // one table.
    struct Case {
        const char* name;
        void (*call)();
        const char* message;
    } cases[] = {
        {"undeclared global", [] { confGetString("tvx.nope"); }, "tvx.nope prop not found in prop dir"},
        {"no tvx prefix", [] { confGetString("locale"); }, "locale prop not found in prop dir"},
        {"global type", [] { confGetBool("tvx.locale"); }, "tvx.locale type of the prop is not matching"},
        {"per-instance type", [] { confGetI32("tvx.instance.A.display_name"); },
         "tvx.instance.A.display_name type of the iprop is not matching"},
        {"undeclared per-instance", [] { confSetString("tvx.instance.A.nope", ""); }, "prop not found in iprop dir"},
        {"deprecated read", [] { confGetBool("tvx.first_app_launched"); },
         "confValidateProp: Deprecated conf tvx.first_app_launched"},
        {"deprecated write", [] { confSetBool("tvx.first_app_launched", true); }, "Deprecated conf"},
        {"deleted read",
         [] {
             // No commit is needed: the read must break as soon as the deletion is pending.
             confDeleteInstance("A");
             confGetI32("tvx.instance.A.dpi");
         },
         "confGetStringInternal Trying to access deleted prop: \\[tvx.instance.A.dpi\\]"},
        {"restore undeclared", [] { confRestorePropDefault("tvx.nope"); }, "tvx.nope prop not found in prop dir"},
        {"no current instance", [] { confSetInstanceI32("status.adb_port", 1); }, "no current instance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The statement runs in a child process, so the deletion in one case does not reach the
        // next. Death tests match the child's stderr, hence the log is sent there first. The
        // messages are regular expressions, which is why the brackets in one of them are escaped.
        EXPECT_DEATH(
            {
                xlogSetFile("/dev/stderr");
                c.call();
            },
            std::string(c.message) + ".*FATAL: DEBUG BREAK");
    }
}

// Permission at start covers reads only; the write must still break.
TEST_F(ConfDeathTest, DeprecatedWriteBreaksEvenWhenReadsAreAllowed) {
    ASSERT_EQ(start("", true), 0);
    EXPECT_DEATH(
        {
            xlogSetFile("/dev/stderr");
            confSetBool("tvx.first_app_launched", true);
        },
        "Deprecated conf tvx.first_app_launched.*FATAL: DEBUG BREAK");
}

}  // namespace
