// Account tokens: protected in the file, plain to the getters, never in a log.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ConfTestSupport.h"

namespace {

using conftest::ConfTest;
using conftest::line;
using testing::HasSubstr;
using testing::Not;

// Distinctive texts, since the tests search the whole file and log for them.
const std::string kToken = "eyJhbGciOi.secret-token.Zm9v";
const std::string kRefresh = "refresh-secret-4711";

// Adds the key file to the fixture. Each test begins without one, and tests that need a wrong or
// damaged key write it themselves.
class ConfTokenTest : public ConfTest {
protected:
    void SetUp() override {
        ConfTest::SetUp();
        keyPath_ = confTokenKeyPath();
        // The key file lies under the test root and not at a path derived from path_, so one left
        // by an earlier test has to be removed here.
        std::filesystem::remove(keyPath_);
    }
    // A new process's view of the same files.
    int restart() {
        // Unlike start(), this leaves the configuration file as it is. Without the reset, the
        // values and the key already in memory could hide what the files really hold.
        conftest::resetStore();
        return confInit(path_, false, false);
    }
    std::string keyPath_;
};

TEST_F(ConfTokenTest, RoundTripsThroughTheFileAndNeverStandsInClear) {
    ASSERT_EQ(start(""), 0);
    EXPECT_EQ(keyPath_, tvxtest::testRoot() + "/config/tvx/conf.key");
    confSetString("tvx.token", kToken);
    confSetString("tvx.instance.A.refresh_token", kRefresh);
    ASSERT_EQ(confCommit(), 0);

    std::string text = fileText();
    EXPECT_THAT(text, Not(HasSubstr(kToken)));
    EXPECT_THAT(text, Not(HasSubstr(kRefresh)));
    EXPECT_THAT(text, HasSubstr("tvx.token=\"enc1:"));
    EXPECT_THAT(text, HasSubstr("tvx.instance.A.refresh_token=\"enc1:"));
    // Nothing was set for this key, so it is written as "" without the enc1: prefix.
    EXPECT_THAT(text, HasSubstr(line("tvx.refresh_token", ""))) << "an empty token stays empty";

    struct stat st {};
    ASSERT_EQ(stat(keyPath_.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    ASSERT_EQ(stat(std::filesystem::path(keyPath_).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(confGetString("tvx.token"), kToken);
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    EXPECT_EQ(confGetInstanceString("refresh_token"), kRefresh);
    // A commit of something else keeps the tokens readable.
    confSetString("tvx.locale", "en");
    // After the restart the store holds what it loaded from the file, so this commit has to
    // protect the token again or carry it over.
    ASSERT_EQ(confCommit(), 0);
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(confGetString("tvx.token"), kToken);

    EXPECT_THAT(logText(), Not(HasSubstr(kToken)));
    EXPECT_THAT(logText(), Not(HasSubstr(kRefresh)));
}

TEST_F(ConfTokenTest, ValueThatCannotBeUnprotectedLoadsEmpty) {
    ASSERT_EQ(start(""), 0);
    confSetString("tvx.token", kToken);
    ASSERT_EQ(confCommit(), 0);
    const std::string sealed = fileText();
    const std::string realKey = tvxtest::readFile(keyPath_);

    std::string tampered = sealed;
    // "enc1:" takes five characters, so an offset of 12 lands on the eighth character of the
    // protected text. The reference changes it in place, and the swap between 'A' and 'B'
    // guarantees a different character.
    char& c = tampered[tampered.find("enc1:") + 12];
    c = c == 'A' ? 'B' : 'A';
    // Four ways to be unreadable: altered protected text, clear text without the prefix, junk
    // after the prefix, and the prefix alone.
    for (const std::string& content : {tampered, line("tvx.token", "plain-secret-in-file"),
                                       line("tvx.token", "enc1:!!!"), line("tvx.token", "enc1:")}) {
        SCOPED_TRACE(content.substr(0, 40));
        tvxtest::writeFile(path_, content);
        ASSERT_EQ(restart(), 0);
        EXPECT_EQ(confGetString("tvx.token"), "");
    }
    EXPECT_THAT(logText(), HasSubstr("tvx.token: the stored value cannot be read; it loads empty"));
    // Clear text found in the file is neither accepted as a token nor repeated in the message
    // about it.
    EXPECT_THAT(logText(), Not(HasSubstr("plain-secret-in-file")));

    // Another user's key (or a lost one) cannot open the value; the right one can.
    tvxtest::writeFile(path_, sealed);
    tvxtest::writeFile(keyPath_, std::string(32, 'k'));
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(confGetString("tvx.token"), "");
    tvxtest::writeFile(keyPath_, realKey);
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(confGetString("tvx.token"), kToken);
}

TEST_F(ConfTokenTest, UnreadableTokenSurvivesCommitsOfOtherKeys) {
    ASSERT_EQ(start(""), 0);
    confSetString("tvx.token", kToken);
    confSetString("tvx.instance.A.refresh_token", kRefresh);
    ASSERT_EQ(confCommit(), 0);
    const std::string sealedLines = fileText();
    auto storedLine = [&](const std::string& key) {
        // Including the '=' makes this match the whole key and not just its beginning. The file is
        // read anew at each call, and a missing key gives an empty string.
        for (const std::string& l : fileLines())
            if (l.starts_with(key + "=")) return l;
        return std::string();
    };
    const std::string tokenLine = storedLine("tvx.token");
    const std::string refreshLine = storedLine("tvx.instance.A.refresh_token");
    // Without this, two missing lines would compare equal below and the test would pass on
    // nothing.
    ASSERT_THAT(tokenLine, HasSubstr("enc1:"));
    const std::string realKey = tvxtest::readFile(keyPath_);

    // Another process whose key cannot open them: missing, then another user's.
    for (bool keyMissing : {true, false}) {
        SCOPED_TRACE(keyMissing ? "no key file" : "another key");
        tvxtest::writeFile(path_, sealedLines);
        if (keyMissing)
            std::filesystem::remove(keyPath_);
        else
            tvxtest::writeFile(keyPath_, std::string(32, 'k'));
        // Emptied for each round, since the message is counted below and the first round's would
        // otherwise be found again.
        tvxtest::writeFile(log_, "");
        ASSERT_EQ(restart(), 0);
        EXPECT_EQ(confGetString("tvx.token"), "");
        // Several commits, because each one reads the file again and could lose the line or log
        // the message once more.
        for (const char* locale : {"en", "de", "fr"}) {
            confSetString("tvx.locale", locale);
            ASSERT_EQ(confCommit(), 0);
        }
        // The whole line must be identical: the process cannot open the value, so it has to carry
        // the stored text along unchanged.
        EXPECT_EQ(storedLine("tvx.token"), tokenLine);
        EXPECT_EQ(storedLine("tvx.instance.A.refresh_token"), refreshLine);
        const std::string log = logText();
        size_t first = log.find("tvx.token: the stored value cannot be read");
        ASSERT_NE(first, std::string::npos);
        // Searching on from just past the first hit finds a second message if there is one.
        EXPECT_EQ(log.find("tvx.token: the stored value cannot be read", first + 1), std::string::npos)
            << "logged once, not at every commit's re-read";
    }

    // The owner's key still opens them.
    tvxtest::writeFile(keyPath_, realKey);
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(confGetString("tvx.token"), kToken);
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    EXPECT_EQ(confGetInstanceString("refresh_token"), kRefresh);

    // A process that sets a token of its own replaces the one it could not read.
    tvxtest::writeFile(keyPath_, std::string(32, 'k'));
    ASSERT_EQ(restart(), 0);
    confSetString("tvx.token", "fresh-token");
    ASSERT_EQ(confCommit(), 0);
    EXPECT_NE(storedLine("tvx.token"), tokenLine);
    // The refresh token was not set by this process, so its unreadable line stays while the other
    // is replaced.
    EXPECT_EQ(storedLine("tvx.instance.A.refresh_token"), refreshLine);
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(confGetString("tvx.token"), "fresh-token");
}

TEST_F(ConfTokenTest, LogsMaskTokenValues) {
    ASSERT_EQ(start(""), 0);
    // The marker comes first, so a message that cut the value short would still show it to the
    // search below.
    const std::string longSecret = "S3CR3T" + std::string(4100, 'z');
    EXPECT_EQ(confSetString("tvx.token", longSecret), XERR_2BIG);
    EXPECT_THAT(logText(), HasSubstr("invalid conf entry tvx.token=\"xxxxx\", prop len = "));
    // A refused value leaves nothing waiting for a commit.
    EXPECT_FALSE(confIsModified());

    // Malformed lines of token keys as they meet the load.
    for (const std::string& bad : {"tvx.token=\"S3CR3T" + std::string(4100, 'z') + "\"\n",
                                   "tvx.instance.A.token=\"S3CR3T" + std::string(4100, 'z') + "\"\n"}) {
        tvxtest::writeFile(path_, bad);
        EXPECT_EQ(confReload(), -1);
    }
    EXPECT_THAT(logText(), HasSubstr("conf file not in correct format, tvx.token=xxxxx"));
    EXPECT_THAT(logText(), HasSubstr("conf file not in correct format, tvx.instance.A.token=xxxxx"));
    EXPECT_THAT(logText(), Not(HasSubstr("S3CR3T")));
}

// The setter refuses a token whose protected form would not fit on its line.
TEST_F(ConfTokenTest, SetterMeasuresTheProtectedForm) {
    ASSERT_EQ(start(""), 0);
    const std::string key = "tvx.instance.A.token";
    // Finds the longest token that still fits by trying one character more at each step. The 4
    // stands for the '=', the two quotes and the line feed; with this key of 20 characters, 24 are
    // taken before the protected text.
    size_t longest = 0;
    while (key.size() + confProtectedLen(longest + 1) + 4 <= kConfMaxLine) ++longest;
    // Guards against a loop that stopped early and left the checks below with a trivial length.
    ASSERT_GT(longest, 2900u);
    EXPECT_EQ(confSetString(key, std::string(longest + 1, 't')), XERR_2BIG);
    ASSERT_EQ(confSetString(key, std::string(longest, 't')), 0);
    ASSERT_EQ(confCommit(), 0);
    for (const std::string& l : fileLines()) {
        if (l.starts_with(key + "=")) {
            // fileLines() drops the line feed, so one is added back before comparing with the
            // formula.
            EXPECT_EQ(l.size() + 1, key.size() + confProtectedLen(longest) + 4)
                << "the prediction is the written length";
        }
    }
    ASSERT_EQ(restart(), 0);
    ASSERT_EQ(confSetCurrentInstance("A"), 0);
    EXPECT_EQ(confGetInstanceString("token"), std::string(longest, 't'));
}

TEST_F(ConfTokenTest, UnusableKeyFileFailsTheCommitInsteadOfWritingClearText) {
    ASSERT_EQ(start(""), 0);
    // The key is written by hand here, before any commit has had a reason to create its directory.
    std::filesystem::create_directories(std::filesystem::path(keyPath_).parent_path());
    // Five bytes instead of 32.
    tvxtest::writeFile(keyPath_, "short");
    confSetString("tvx.token", kToken);
    EXPECT_NE(confCommit(), 0);
    EXPECT_THAT(fileText(), Not(HasSubstr(kToken)));
    // The failed commit keeps the change pending, so the token is not silently dropped.
    EXPECT_TRUE(confIsModified());
    EXPECT_THAT(logText(), HasSubstr("is not usable"));
    EXPECT_THAT(logText(), Not(HasSubstr(kToken)));
}

}  // namespace
