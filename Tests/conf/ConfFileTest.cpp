// The file: line grammar, load errors, commit, merge with what others wrote.
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <utility>

#include "ConfTestSupport.h"
#include "conf/ConfCommitProp.h"
#include "xpl/Xfile.h"

namespace {

using conftest::ConfTest;
using conftest::line;
using testing::HasSubstr;
using testing::Not;

// The value is what follows the first '=', with its first and last characters dropped unchecked.
// That is why abc loads as b, a lone quote loads as empty, and a quote or '=' in the middle
// survives without escaping. A carriage return before the line feed is not part of the value.
TEST_F(ConfTest, LineGrammar) {
    // The fixed part tvx.locale="" is 13 characters, so longValue has 4083 and the line has 4096
    // before its line feed. Dropping one character gives 4095 plus the line feed, exactly 4096,
    // which still loads. The full value is refused even when the last line lacks its line feed.
    const std::string longValue(4096 - std::string("tvx.locale=\"\"").size(), 'v');  // a line of exactly 4096
    struct Case {
        const char* name;
        std::string file;
        int rc;
        const char* locale;  // value of tvx.locale afterwards (null: not checked)
        const char* logged;  // expected in the log (null: nothing checked)
    } cases[] = {
        {"quoted", "tvx.locale=\"en\"\n", 0, "en", nullptr},
        {"number text kept", "tvx.locale=\"1.00\"\n", 0, "1.00", nullptr},
        {"quote inside", "tvx.locale=\"a\"b\"\n", 0, "a\"b", nullptr},
        {"equals inside", "tvx.locale=\"a=b\"\n", 0, "a=b", nullptr},
        {"empty quotes", "tvx.locale=\"\"\n", 0, "", nullptr},
        {"one character after =", "tvx.locale=\"\n", 0, "", nullptr},
        {"quotes on trust", "tvx.locale=abc\n", 0, "b", nullptr},
        {"no final line feed", "tvx.locale=\"en\"", 0, "en", nullptr},
        {"CR LF", "tvx.country=\"de\"\r\ntvx.locale=\"en\"\r\n", 0, "en", nullptr},
        // The limit counts the line feed, as the writer does: a line loads only if it could be written back.
        {"4095 bytes", "tvx.locale=\"" + longValue.substr(1) + "\"\n", 0, nullptr, nullptr},
        {"4096 bytes", "tvx.locale=\"" + longValue + "\"\n", -1, "", "conf file not in correct format"},
        {"4096 bytes without line feed", "tvx.locale=\"" + longValue + "\"", -1, "", "conf file not in correct format"},
        {"4096 bytes with CR LF", "tvx.locale=\"" + longValue + "\"\r\n", -1, "", "conf file not in correct format"},
        {"nothing after =", "tvx.locale=\n", -1, "", "conf file not in correct format, tvx.locale="},
        {"no =", "tvx.locale\n", -1, "", "conf file not in correct format, tvx.locale"},
        {"blank line", "tvx.country=\"de\"\n\ntvx.locale=\"en\"\n", -1, "", "conf file not in correct format, \n"},
        {"undeclared global", "tvx.nope=\"1\"\n", -1, "", "tvx.nope prop not found in prop dir: tvx.nope=\"1\""},
        {"no tvx prefix", "locale=\"en\"\n", -1, "", "locale prop not found in prop dir"},
        {"undeclared per-instance", "tvx.instance.A.nope=\"1\"\n", -1, "",
         "tvx.instance.A.nope prop not found in iprop dir"},
        {"instance without property", "tvx.instance.A=\"1\"\n", -1, "", "prop not found in iprop dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Store and log are cleared for each case, otherwise a value or message left by an earlier
        // case could satisfy a later one.
        conftest::resetStore();
        tvxtest::writeFile(log_, "");
        EXPECT_EQ(start(c.file), c.rc);
        if (c.locale) {
            // In the failing cases the locale stays empty. For the blank line case this also shows
            // that the load stopped there, since a valid locale line follows it.
            EXPECT_EQ(confGetString("tvx.locale"), c.locale);
        }
        if (c.logged) {
            EXPECT_THAT(logText(), HasSubstr(c.logged));
        }
    }
}

// A load takes lines in order and stops at the first bad one without rolling back: country, before
// the bad line, is kept, and locale, after it, is not read.
TEST_F(ConfTest, FailedLoadKeepsEarlierLinesAndDefaultsAfter) {
    EXPECT_EQ(start(line("tvx.country", "de") + "tvx.nope=\"x\"\n" + line("tvx.locale", "en")), -1);
    EXPECT_EQ(confGetString("tvx.country"), "de");
    EXPECT_EQ(confGetString("tvx.locale"), "");
    // The file does not mention this key, so the value is the declared default, which is in place
    // although the load returned -1.
    EXPECT_EQ(confGetString("tvx.log_levels"), "*:I");
}

TEST_F(ConfTest, MissingFileFailsAndIsNotCreated) {
    // Calls confInit directly because start would first write a file at path_.
    EXPECT_EQ(confInit(path_, false, false), -1);
    EXPECT_THAT(logText(), HasSubstr("open failed for " + path_));
    // xfileExists returns 0 when the file is there, so a nonzero result means that the failed load
    // did not create one.
    EXPECT_NE(xfileExists(path_), 0);
    EXPECT_EQ(confGetString("tvx.log_levels"), "*:I");
}

TEST_F(ConfTest, CommitWritesEverythingSortedWithLineFeedsOnly) {
    ASSERT_EQ(start("tvx.locale=\"en\"\r\ntvx.instance.A.dpi=\"320\"\r\n"), 0);
    ASSERT_EQ(confSetString("tvx.country", "say \"hi\""), 0);
    ASSERT_EQ(confCommit(), 0);
    std::string text = fileText();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::vector<std::string> keys;
    // Keys are compared without their values. Whole lines would sort differently where one key
    // extends another, because '.' is below '=' in byte order: "a.b=" comes before "a=", although
    // the key "a" comes before "a.b".
    for (const std::string& l : fileLines()) keys.push_back(l.substr(0, l.find('=')));
    // The total covers the written global keys and those of the single instance A, so declaring
    // another property that gets written means updating these numbers.
    EXPECT_EQ(keys.size(), 185u + 75u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_THAT(text, HasSubstr(line("tvx.country", "say \"hi\"")));
    EXPECT_THAT(text, HasSubstr(line("tvx.locale", "en")));
    EXPECT_THAT(text, HasSubstr(line("tvx.instance.A.dpi", "320")));
    // Nothing here sets adb_port or the go_home shortcut. They appear because a commit writes
    // declared defaults too, not just loaded or changed values.
    EXPECT_THAT(text, HasSubstr(line("tvx.instance.A.adb_port", "5555")));
    EXPECT_THAT(text, HasSubstr(line("tvx.shortcut.go_home", "Ctrl + Shift + 1")));
    EXPECT_THAT(text, Not(HasSubstr("tvx.first_app_launched")));
    EXPECT_THAT(text, Not(HasSubstr("switch_home_tabs")));
    EXPECT_FALSE(confIsModified());

    // What was written reads back the same in a fresh store.
    conftest::resetStore();
    ASSERT_EQ(confInit(path_, false, false), 0);
    EXPECT_EQ(confGetString("tvx.country"), "say \"hi\"");
    // confGetInstanceI32 takes a bare property name and looks it up in the current instance, so A
    // has to be selected first.
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    EXPECT_EQ(confGetInstanceI32("dpi"), 320);
}

// Bytes have to compare as unsigned: 0xC3 must come after 'a', while a signed comparison would put
// it first. "a" precedes "a_b" in the full keys as well, since '.' (0x2E) is below '_' (0x5F).
TEST_F(ConfTest, CommitOrderIsBytewise) {
    ASSERT_EQ(start(""), 0);
    // "Z" < "_" < "a" byte-wise; a shorter key before its extensions.
    for (const char* inst : {"a", "Z", "a_b", "\xc3\xa9"})
        confSetString(std::string("tvx.instance.") + inst + ".display_name", "x");
    ASSERT_EQ(confCommit(), 0);
    std::vector<std::string> names;
    // "tvx.instance." is 13 characters long, so the name starts at index 13 and runs to the next
    // dot. "tvx.instance.a_b.display_name" gives "a_b".
    for (const std::string& l : fileLines())
        if (l.find(".display_name=") != std::string::npos) names.push_back(l.substr(13, l.find('.', 13) - 13));
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "a", "a_b", "\xc3\xa9"}));
}

TEST_F(ConfTest, CommitWithNothingPendingWritesNothing) {
    const std::string content = line("tvx.locale", "en");
    ASSERT_EQ(start(content), 0);
    // Setting a key to the value it already has leaves nothing pending, so the commit below
    // succeeds without touching the disk.
    confSetString("tvx.locale", "en");  // the committed value again
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confCommit(), 0);
    // A real commit would have added the defaults, so a file that still holds just this one line
    // was not rewritten.
    EXPECT_EQ(fileText(), content);
    EXPECT_NE(xfileExists(path_ + "-temp"), 0);
    EXPECT_THAT(logText(), HasSubstr("No changes in conf file, so nothing to commit."));
}

TEST_F(ConfTest, DeprecatedKeyIsDroppedByTheNextCommit) {
    // Deprecated keys still load without an error, unlike undeclared ones, and loading by itself
    // does not rewrite the file.
    ASSERT_EQ(start(line("tvx.first_app_launched", "1") + line("tvx.shortcut.switch_home_tabs", "F1")), 0);
    EXPECT_THAT(fileText(), HasSubstr("first_app_launched"));
    // Some change has to be pending, because a commit with nothing to write would leave the
    // deprecated lines where they are.
    confSetString("tvx.locale", "fr");
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), Not(HasSubstr("first_app_launched")));
    EXPECT_THAT(fileText(), Not(HasSubstr("switch_home_tabs")));
}

TEST_F(ConfTest, UndeclaredKeyMakesEveryCommitFailAndLeavesTheFile) {
    const std::string content = line("tvx.locale", "en") + line("tvx.zzz", "1") + line("tvx.mim_win_x", "5");
    EXPECT_EQ(start(content), -1);
    // The load stopped at tvx.zzz, so the 5 on the following line was not taken.
    EXPECT_EQ(confGetI32("tvx.mim_win_x"), -1);
    confSetString("tvx.country", "de");
    EXPECT_EQ(confCommit(), -1);
    // A commit reads the file again before merging, so it meets the same undeclared key on each
    // attempt. The second call shows that failing once neither clears the pending change nor lets
    // the next commit overwrite the file.
    EXPECT_EQ(confCommit(), -1);
    EXPECT_EQ(fileText(), content);
    EXPECT_NE(xfileExists(path_ + "-temp"), 0);
    EXPECT_TRUE(confIsModified());
    EXPECT_EQ(confGetString("tvx.country"), "de");
}

// A commit that fails once the merge is done keeps what is pending: nothing is
// lost and the next commit can still write it.
TEST_F(ConfTest, FailedCommitKeepsPendingChanges) {
    const std::string content = line("tvx.locale", "en");
    ASSERT_EQ(start(content), 0);
    ASSERT_EQ(confSetString("tvx.country", "de"), 0);
    // The setters refuse such a value; a pending one still fails the commit whole.
    g_conf->pending["tvx.guid"] = std::string(5000, 'g');

    // With 5000 characters of value the line exceeds the 4096 byte limit. One such entry stops the
    // whole commit, including the valid change to tvx.country.
    EXPECT_EQ(confCommit(), XERR_2BIG);
    EXPECT_THAT(logText(), HasSubstr("invalid conf entry tvx.guid=\"ggg"));
    EXPECT_EQ(fileText(), content);
    EXPECT_NE(xfileExists(path_ + "-temp"), 0);
    EXPECT_TRUE(confIsModified());
    EXPECT_TRUE(confIsPropModified("tvx.country"));
    EXPECT_EQ(confGetString("tvx.country"), "de");

    // A write that fails: the file-size limit stops the temporary file.
    confSetString("tvx.guid", "ok");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit returns an error instead, which is what the commit has to report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old one can be put back without privileges. A commit
    // writes all the defaults, which takes far more than 1024 bytes, so the write fails part way.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that the limit and the signal handler are restored
    // before an expectation can fail and print.
    int rc = confCommit();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(rc, XERR_FBIG);
    EXPECT_EQ(fileText(), content);
    // The partly written temporary file must be gone, and the real file untouched, because the
    // failure comes before the rename.
    EXPECT_NE(xfileExists(path_ + "-temp"), 0);
    EXPECT_TRUE(confIsPropModified("tvx.country"));

    // The oversized guid was replaced by "ok" above and the limit is lifted, so the same pending
    // changes now go through without being set again.
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.country", "de")));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.guid", "ok")));
    EXPECT_FALSE(confIsModified());
}

TEST_F(ConfTest, TemporaryFileThatCannotBeMadeChangesNothing) {
    ASSERT_EQ(start(""), 0);
    // A directory stands where the temporary file should be opened, which gives error 21. The
    // subdirectory x keeps it non-empty, so a plain remove cannot clear it out of the way.
    std::filesystem::create_directories(path_ + "-temp/x");
    confSetString("tvx.locale", "en");
    EXPECT_EQ(confCommit(), XERR_ISDIR);
    EXPECT_THAT(logText(), HasSubstr("confCommitToFile: xfileOpen failed, err = 21 [XERR_ISDIR]"));
    EXPECT_TRUE(confIsModified());
    EXPECT_EQ(fileText(), "");
}

// Another process's commit is simulated by writing the file behind the store's back.
TEST_F(ConfTest, CommitLaysPendingChangesOverWhatOthersWrote) {
    ASSERT_EQ(start(line("tvx.locale", "en") + line("tvx.country", "de")), 0);
    confSetString("tvx.locale", "fr");
    confSetString("tvx.instance.B.display_name", "mine");
    // Written after the two changes, so the file is newer than the values this store loaded. The
    // commit has to read it again instead of writing from memory.
    tvxtest::writeFile(path_, line("tvx.locale", "it") + line("tvx.country", "at") + line("tvx.guid", "theirs") +
                                  line("tvx.instance.B.display_name", "theirs") + line("tvx.instance.C.dpi", "160"));
    ASSERT_EQ(confCommit(), 0);
    std::string text = fileText();
    EXPECT_THAT(text, HasSubstr(line("tvx.locale", "fr")));   // changed here: ours
    EXPECT_THAT(text, HasSubstr(line("tvx.country", "at")));  // not changed here: theirs, not our stale copy
    EXPECT_THAT(text, HasSubstr(line("tvx.guid", "theirs")));
    EXPECT_THAT(text, HasSubstr(line("tvx.instance.B.display_name", "mine")));
    EXPECT_THAT(text, HasSubstr(line("tvx.instance.C.dpi", "160")));
    // C was known only to the other writer, so the merge must also bring its instance into this
    // store.
    EXPECT_EQ(confGetInstanceNames(), (std::set<std::string>{"B", "C"}));
}

TEST_F(ConfTest, DeletionWinsOverWhatOthersWrote) {
    ASSERT_EQ(start(line("tvx.instance.A.dpi", "1") + line("tvx.instance.B.dpi", "2")), 0);
    ASSERT_EQ(confDeleteInstance("A"), 0);
    // The other writer changed A after it was deleted here. The pending deletion still removes all
    // of A's keys, the new 99 included.
    tvxtest::writeFile(path_, line("tvx.instance.A.dpi", "99") + line("tvx.instance.B.dpi", "2"));
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), Not(HasSubstr("tvx.instance.A.")));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.instance.B.dpi", "2")));
}

// One key's commit writes that key over what others wrote and leaves every other change pending,
// an instance made here among them.
TEST_F(ConfTest, OneKeyCommitLeavesTheOtherChangesPending) {
    ASSERT_EQ(start(line("tvx.locale", "en") + line("tvx.custom_resolutions", "1 x 1")), 0);
    confSetString("tvx.locale", "fr");
    confSetList("tvx.custom_resolutions", {"1 x 1", "2 x 2"});
    confSetString("tvx.instance.New.display_name", "n");
    // The other writer also dropped tvx.custom_resolutions, so the value found below can only come
    // from this store's pending list.
    tvxtest::writeFile(path_, line("tvx.locale", "en") + line("tvx.country", "at"));
    ASSERT_EQ(confCommitProp("tvx.custom_resolutions"), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.country", "at")));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.custom_resolutions", "1 x 1,2 x 2")));
    // The file keeps the other writer's "en" while this store goes on answering with its pending
    // "fr". The two agree only after the full commit at the end.
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "en")));
    EXPECT_THAT(fileText(), Not(HasSubstr("tvx.instance.New.")));
    EXPECT_TRUE(confIsPropModified("tvx.locale"));
    EXPECT_FALSE(confIsPropModified("tvx.custom_resolutions"));
    EXPECT_EQ(confGetString("tvx.locale"), "fr");
    EXPECT_TRUE(confGetInstanceNames().contains("New"));
    EXPECT_EQ(confCommitProp("tvx.custom_resolutions"), 0) << "nothing pending for it: nothing written";
    ASSERT_EQ(confCommit(), 0);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "fr")));
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.instance.New.display_name", "n")));
}

TEST_F(ConfTest, ReloadSeesTheFileAndKeepsPendingChanges) {
    ASSERT_EQ(start(line("tvx.locale", "en")), 0);
    confSetString("tvx.country", "de");
    tvxtest::writeFile(path_, line("tvx.locale", "it") + line("tvx.country", "at") + line("tvx.instance.N.dpi", "1"));
    ASSERT_EQ(confReload(), 0);
    // A value without a pending change follows the file. For country the file says "at", but the
    // pending "de" hides it.
    EXPECT_EQ(confGetString("tvx.locale"), "it");
    EXPECT_EQ(confGetString("tvx.country"), "de");
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string>{"N"});
    confDiscard();
    EXPECT_FALSE(confIsModified());
    // Discarding uncovers the value the reload read, "at", and not the state from before the
    // reload, when the file had no country.
    EXPECT_EQ(confGetString("tvx.country"), "at");
}

TEST_F(ConfTest, RawModeKeepsWhatTheFileHolds) {
    const std::string content = line("tvx.anything", "1") + line("tvx.instance.A.x", "a") +
                                line("tvx.instance.A.y", "secret-of-A") + line("tvx.instance.B.x", "b");
    // Raw mode accepts keys that no property directory declares. The same content would fail a
    // normal load at its first line.
    ASSERT_EQ(start(content, false, true), 0);
    EXPECT_EQ(confGetString("tvx.anything"), "1");
    EXPECT_EQ(confGetString("tvx.instance.B.x"), "b");
    // B never had y: it must not be handed A's value.
    EXPECT_EQ(confGetString("tvx.instance.B.y"), "");
    confSetString("tvx.anything", "2");
    ASSERT_EQ(confCommit(), 0);
    // The exact match shows that a raw commit adds no defaults: the four loaded lines come back
    // with just the changed value replaced.
    EXPECT_EQ(fileText(), line("tvx.anything", "2") + line("tvx.instance.A.x", "a") +
                              line("tvx.instance.A.y", "secret-of-A") + line("tvx.instance.B.x", "b"));
}

}  // namespace

namespace {

// An instance that only this process's pending values name survives the re-read
// of a commit or reload: still known, still with its defaults.
TEST_F(ConfTest, InstancesMadeHereSurviveReReads) {
    ASSERT_EQ(start(line("tvx.instance.Old.dpi", "1")), 0);
    confSetString("tvx.instance.New.display_name", "n");
    // The file does not mention New, so a re-read that rebuilt the instances from the file alone
    // would lose it.
    ASSERT_EQ(confReload(), 0);
    EXPECT_EQ(confGetInstanceNames(), (std::set<std::string>{"New", "Old"}));
    ASSERT_EQ(confDeleteInstance("Old"), 0);
    ASSERT_EQ(confCommit(), 0);
    EXPECT_EQ(confGetInstanceNames(), std::set<std::string>{"New"});
    ASSERT_EQ(confSetCurrentInstance("New"), 0);
    // Only display_name was set for New, so 5555 is the declared default. The commit also writes
    // it to the file.
    EXPECT_EQ(confGetInstanceI32("adb_port"), 5555);
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.instance.New.adb_port", "5555")));

    // The same after a commit that fails.
    confSetString("tvx.instance.Newer.display_name", "x");
    g_conf->pending["tvx.guid"] = std::string(5000, 'g');  // past the setters' check
    EXPECT_EQ(confCommit(), XERR_2BIG);
    // The failed commit has already re-read the file, which knows nothing of Newer. It must still
    // be selectable and answer with the default dpi of 240.
    ASSERT_EQ(confSetCurrentInstance("Newer"), 0);
    EXPECT_EQ(confGetInstanceI32("dpi"), 240);
}

}  // namespace

namespace {

// The commit of confCommitAsync held in its rename step (after the sync) until released.
struct HeldCommit {
    // Fulfilled by the committing thread once it has reached the rename step.
    std::promise<void> inside;
    // Fulfilled by the test to let the commit go on.
    std::promise<void> release;
    // What the hook returns: 0 lets the rename happen, an errno value makes it fail with that
    // error.
    int result = 0;
};
// Set before the commit starts and taken once by the hook. It points to a local of the test, so
// the commit must be over before that local goes out of scope.
HeldCommit* g_held = nullptr;

int holdCommit(const std::string&) {
    if (g_held == nullptr) return 0;
    // Taking the pointer out means a further rename passes straight through. Using the same
    // promises twice would throw.
    HeldCommit* held = std::exchange(g_held, nullptr);
    // Has to come before the wait: the test releases the commit only after seeing this signal.
    held->inside.set_value();
    held->release.get_future().wait();
    return held->result;
}

// While a commit syncs and renames, reads and changes go on (a read that waited
// for the store's lock would not come back); only what the commit wrote stops
// being pending, and a change made meanwhile waits for the next commit.
TEST_F(ConfTest, ReadsAndChangesGoOnWhileACommitWrites) {
    // The same steps run with a rename that works and one that fails with EIO. The branches below
    // hold what differs.
    for (const int renameResult : {0, int(EIO)}) {
        SCOPED_TRACE(renameResult);
        conftest::resetStore();
        ASSERT_EQ(start(line("tvx.instance.A.dpi", "1") + line("tvx.locale", "en")), 0);
        confSetString("tvx.locale", "fr");
        confSetString("tvx.country", "de");
        HeldCommit held;
        held.result = renameResult;
        g_held = &held;
        xfileSetReplaceFaultHook(holdCommit);
        confCommitAsync();
        // From here on the text to be written is already fixed, so the changes below come too late
        // for this commit.
        ASSERT_EQ(held.inside.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
        // Runs on a thread of its own so that the wait for it can be timed while the commit is
        // still held.
        auto meanwhile = std::async(std::launch::async, [] {
            const std::string locale = confGetString("tvx.locale");
            confSetString("tvx.locale", "it");
            confSetString("tvx.guid", "g");
            confDeleteInstance("A");
            return locale;
        });
        ASSERT_EQ(meanwhile.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "blocked by the commit";
        EXPECT_EQ(meanwhile.get(), "fr");
        held.release.set_value();
        // Must finish before held goes out of scope, and before the results of the commit are
        // looked at.
        confWaitForCommits();
        xfileSetReplaceFaultHook(nullptr);

        EXPECT_EQ(confGetString("tvx.locale"), "it");
        // The commit wrote "fr" but the pending value is now "it", so the key stays pending even
        // when the rename succeeded. Clearing it by name alone would lose the later change.
        EXPECT_TRUE(confIsPropModified("tvx.locale"));
        EXPECT_TRUE(confIsPropModified("tvx.guid"));
        // Country was not touched meanwhile, so it stops being pending exactly when the commit
        // worked.
        EXPECT_EQ(confIsPropModified("tvx.country"), renameResult != 0);
        if (renameResult == 0) {
            EXPECT_FALSE(confGetInstanceNames().contains("A"));
            EXPECT_THAT(fileText(), HasSubstr(line("tvx.country", "de")));
            EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "fr")));
            // A was deleted after the text was fixed, so the file still has it while the store no
            // longer lists it. For the same reason guid is written with its empty default.
            EXPECT_THAT(fileText(), HasSubstr(line("tvx.instance.A.dpi", "1")));
            EXPECT_THAT(fileText(), HasSubstr(line("tvx.guid", "")));
        } else {
            EXPECT_EQ(fileText(), line("tvx.instance.A.dpi", "1") + line("tvx.locale", "en"));
            EXPECT_THAT(logText(), HasSubstr("confCommitAsync: the commit failed"));
        }
        // The next commit brings file and store together after either outcome: the later changes,
        // the deletion, and country if it failed before.
        ASSERT_EQ(confCommit(), 0);
        EXPECT_THAT(fileText(), HasSubstr(line("tvx.country", "de")));
        EXPECT_THAT(fileText(), HasSubstr(line("tvx.guid", "g")));
        EXPECT_THAT(fileText(), HasSubstr(line("tvx.locale", "it")));
        EXPECT_THAT(fileText(), Not(HasSubstr("tvx.instance.A.")));
        EXPECT_FALSE(confIsModified());
    }
}

}  // namespace
