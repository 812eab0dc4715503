// The colour filter: its file, which file is chosen, and share data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gfilter/Gfilter.h"
#include "jup/Jup.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

const std::string kPkg = "com.tarvix.game";
// A valid file with the filter on. Several values differ from the defaults, so a loaded table
// cannot be mistaken for a reset one.
const std::string kOn = "1 0.5 0.25 1 1 -0.125 2 1 0.75\n";

void initProcess() {
    // A static local, so the body runs once per process however many suites call in. The registry
    // value and the configuration are set before gfilterInit, which prepares the folders the tests
    // read.
    static const bool done = [] {
        const std::string root = tvxtest::testRoot();
        fs::create_directories(root + "/datadir");
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", root + "/datadir");
        tvxtest::writeFile(root + "/tarvix.conf", "tvx.feature.kelvane=\"1\"\n");
        EXPECT_EQ(confInit(root + "/tarvix.conf", false, false), 0);
        gfilterInit();
        return true;
    }();
    (void)done;
}

fs::path base() { return g_gfilter.baseFolder; }
fs::path defaultFile(const std::string& p = kPkg) { return base() / "Gfilter" / (p + ".filter"); }
fs::path userFile(const std::string& p = kPkg) {
    // The user's tree is named by the hash of the current user's id, asked for on each call and
    // not stored.
    return base() / "KlUsers" / jupUserGetIdHash() / "Gfilter" / (p + ".filter");
}
fs::path shareFile(const std::string& klid, const std::string& p = kPkg) {
    return base() / "Share" / klid / "Gfilter" / (p + ".filter");
}
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends and odd bytes exactly as given. The stream is a temporary and
    // closes at the end of the statement, so the text is in the file before the next call reads
    // it.
    std::ofstream(path, std::ios::binary) << text;
}

int enable() {
    // The state is shared under this mutex, so the helpers lock it for the length of one read and
    // return a copy.
    std::lock_guard lock(g_gfilter.mutex);
    return g_gfilter.enable;
}
float param(const char* name) {
    std::lock_guard lock(g_gfilter.mutex);
    // at() throws for a name that is not in the table, so a misspelt parameter fails the test and
    // does not add an entry.
    return g_gfilter.params.at(name);
}
bool hasDefaults() {
    std::lock_guard lock(g_gfilter.mutex);
    const std::map<std::string, float> defaults{{"hueAdjustment", 0}, {"red", 1},      {"green", 1},      {"blue", 1},
                                                {"brightness", 0},    {"contrast", 1}, {"saturation", 1}, {"tint", 0}};
    // Compares whole maps, so an extra or missing parameter fails as well as a wrong value. The
    // defaults are 0 and 1, which floats hold exactly.
    return g_gfilter.params == defaults;
}

class Gfilter : public testing::Test {
protected:
    static void SetUpTestSuite() { initProcess(); }
    void SetUp() override {
        // Brings the process-wide state back to a fresh start, since gfilterInit ran only once.
        // gfilterResetParams is called with the mutex already held.
        std::lock_guard lock(g_gfilter.mutex);
        g_gfilter.package.clear();
        g_gfilter.klid.clear();
        g_gfilter.sharePackage.clear();
        g_gfilter.enable = 0;
        gfilterResetParams();
        for (const char* tree : {"Gfilter", "Share", "KlUsers"}) fs::remove_all(base() / tree);
        // FeatureOffClearsEnableAndReadsNothing turns this off for the whole process, so it is
        // turned on again before each test.
        confSetBool("tvx.feature.kelvane", true);
    }
};

TEST_F(Gfilter, InitSetsFoldersUnderTheSharedFolder) {
    EXPECT_EQ(base().filename(), "SharedFolder");
    EXPECT_EQ(g_gfilter.defaultFolder, base() / "Gfilter");
    EXPECT_TRUE(hasDefaults());
}

TEST(GfilterParse, ItemsAsScanfReadsThem) {
    struct Case {
        const char* text;
        bool ok;
        int enable;
        float first, last;
    };
    // A valid text has nine items, the integer flag and eight floats, parted by white space of any
    // kind. The flag 1.5 is refused as a whole and not split into 1 and .5, although that would
    // also make nine items. The out-of-range flag, 99999999999, is above the largest 32-bit int,
    // 2147483647.
    const Case cases[] = {
        {"1 0 1 1 1 0 1 1 0", true, 1, 0, 0},
        {"1 0 1 1 1\n0 1 1 0", true, 1, 0, 0},  // split over two lines
        {"\r\n\t 7\t2.5 1 1 1 0 1 1 -3e2 trailing text", true, 7, 2.5f, -300},
        {"-4 +1 1 1 1 0 1 1 +.5", true, -4, 1, 0.5f},  // signs as scanf takes them
        {"1 0 1 1 1 0 1 1 0garbage", true, 1, 0, 0},   // text after the ninth item
        {"1 0 1 1 1 0 1 1", false, 0, 0, 0},           // eight items
        {"", false, 0, 0, 0},
        {"garbage", false, 0, 0, 0},
        {"1.5 0 1 1 1 0 1 1 0", false, 0, 0, 0},  // the flag is an integer
        {"1 0,1 1 1 0 1 1 0", false, 0, 0, 0},
        {"99999999999 0 1 1 1 0 1 1 0", false, 0, 0, 0},  // flag out of range
        {"1 0 1 1 1 0 1 1 x", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A value that no case contains, so a flag written before the parse failed would be
        // noticed.
        int e = -99;
        float v[8] = {};
        ASSERT_EQ(gfilterParse(c.text, &e, v), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(e, -99) << "a failed parse changes nothing: " << c.text;
            continue;
        }
        EXPECT_EQ(e, c.enable) << c.text;
        EXPECT_FLOAT_EQ(v[0], c.first) << c.text;
        EXPECT_FLOAT_EQ(v[7], c.last) << c.text;
    }
}

// The file's golden layout: the flag, then the eight values in this order.
TEST_F(Gfilter, LoadsEachItemIntoItsParameter) {
    write(defaultFile(), kOn);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 1);
    EXPECT_FLOAT_EQ(param("hueAdjustment"), 0.5f);
    EXPECT_FLOAT_EQ(param("red"), 0.25f);
    EXPECT_FLOAT_EQ(param("green"), 1);
    EXPECT_FLOAT_EQ(param("blue"), 1);
    EXPECT_FLOAT_EQ(param("brightness"), -0.125f);
    EXPECT_FLOAT_EQ(param("contrast"), 2);
    EXPECT_FLOAT_EQ(param("saturation"), 1);
    EXPECT_FLOAT_EQ(param("tint"), 0.75f);
}

TEST_F(Gfilter, BadFilesLogAndLeaveTheDefaults) {
    struct Case {
        std::string text;
        std::string log;
    };
    // The last text starts with a valid filter and exceeds 10 MiB by the 31 bytes of kOn, so size
    // is the only reason left to refuse it.
    const Case cases[] = {
        {"1 0 1 1 1 0 1 1\n", "sscanf_s failed for "},
        {"\x01\xff garbage", "sscanf_s failed for "},
        {"1.5 0 1 1 1 0 1 1 0", "sscanf_s failed for "},
        {kOn + std::string(10 * 1024 * 1024, ' '), "is too large"},
    };
    for (const Case& c : cases) {
        // A good file is loaded first, so the defaults checked below come from the failed load
        // resetting the table and not from SetUp.
        write(defaultFile(), kOn);
        gfilterOnActivityDisplayed(kPkg);
        ASSERT_EQ(enable(), 1);
        write(defaultFile(), c.text);
        tvxtest::LogCapture log;
        gfilterOnActivityDisplayed(kPkg);
        EXPECT_EQ(enable(), 0) << c.log;
        EXPECT_TRUE(hasDefaults()) << c.log;
        EXPECT_TRUE(log.contains(XLOG_MODULE_GFILTER, c.log)) << c.log;
    }
}

TEST_F(Gfilter, UserFilterBeforeDefaultAndNothingLoggedWhenBothMissing) {
    // The two files differ in flag and first value, 1 and 9 against 2 and 8, so the numbers show
    // which one was read.
    write(defaultFile(), "1 9 1 1 1 0 1 1 0");
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_FLOAT_EQ(param("hueAdjustment"), 9);
    write(userFile(), "2 8 1 1 1 0 1 1 0");
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 2);
    EXPECT_FLOAT_EQ(param("hueAdjustment"), 8);

    tvxtest::LogCapture log;
    gfilterOnActivityDisplayed("com.other");
    EXPECT_EQ(enable(), 0);
    EXPECT_TRUE(hasDefaults());
    // Having no filter is normal, so nothing may be logged at error level; lines of other levels
    // are allowed.
    for (const auto& l : log.lines(XLOG_MODULE_GFILTER)) EXPECT_NE(l.level, XLOG_LEVEL_E) << l.text;
}

TEST_F(Gfilter, SharedFilterIsTheOnlyCandidateForTheSharePackage) {
    write(defaultFile(), "1 9 1 1 1 0 1 1 0");
    write(userFile(), "2 8 1 1 1 0 1 1 0");
    // From here the package is looked up only under Share/K7. The default and user files written
    // above are there to show that neither is used as a fallback.
    gfilterOnGetShareData("K7", kPkg);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 0) << "missing shared file: no filter, not the user's";
    write(shareFile("K7"), "3 7 1 1 1 0 1 1 0");
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 3);
    EXPECT_FLOAT_EQ(param("hueAdjustment"), 7);
    // Byte for byte: another letter case is not the share package.
    write(userFile("COM.tarvix.game"), "4 6 1 1 1 0 1 1 0");
    gfilterOnActivityDisplayed("COM.tarvix.game");
    EXPECT_EQ(enable(), 4);
}

TEST_F(Gfilter, KlidZeroSwitchesThePackageOffAtOnceAndKeepsItOff) {
    // Both packages have a user filter. If klid 0 merely dropped the shared file, the first
    // package would fall back to its own and be on again.
    write(userFile(), kOn);
    write(userFile("com.other"), kOn);
    gfilterOnGetShareData("5", kPkg);
    // Written after the share data was announced and still found, because the file is read when
    // the activity is displayed.
    write(shareFile("5"), kOn);
    gfilterOnActivityDisplayed(kPkg);
    ASSERT_EQ(enable(), 1);
    // Takes effect without a new activity being displayed. The repeated call below shows that 0
    // sets the state and does not toggle it.
    gfilterOnGetShareData("0", kPkg);
    EXPECT_EQ(enable(), 0);
    gfilterOnGetShareData("0", kPkg);
    EXPECT_EQ(enable(), 0);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 0);
    gfilterOnActivityDisplayed("com.other");
    EXPECT_EQ(enable(), 1);
    // Any other klid opens it again, from that creator's tree.
    gfilterOnGetShareData("5", kPkg);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 1);
}

TEST_F(Gfilter, FeatureOffClearsEnableAndReadsNothing) {
    write(defaultFile(), kOn);
    gfilterOnActivityDisplayed(kPkg);
    ASSERT_EQ(enable(), 1);
    confSetBool("tvx.feature.kelvane", false);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 0);
    // Unlike a missing or bad file, which resets the parameters to their defaults, the disabled
    // feature clears the flag alone.
    EXPECT_FLOAT_EQ(param("hueAdjustment"), 0.5f) << "the table is left as it was";
}

TEST_F(Gfilter, NamesThatLeaveTheirFolderAreRefused) {
    // Exactly where "../evil" would lead from the Gfilter folder, so without the name check a
    // valid filter would be loaded.
    write(base() / "evil.filter", kOn);
    write(base() / "Share" / "evil.filter", kOn);
    tvxtest::LogCapture log;
    gfilterOnActivityDisplayed("../evil");
    EXPECT_EQ(enable(), 0);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GFILTER, "is not a plain name"));
    write(defaultFile(), kOn);
    // Share/../Gfilter is the default folder, where a valid file has just been written. Both this
    // klid and "a/../.." lead there, so only refusing the klid keeps the filter off.
    gfilterOnGetShareData("..", kPkg);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 0);
    gfilterOnGetShareData("a/../..", kPkg);
    gfilterOnActivityDisplayed(kPkg);
    EXPECT_EQ(enable(), 0);
}

TEST_F(Gfilter, EmptyPackageIsLogged) {
    // An empty package name would make the file name ".filter". With a valid file there, enable
    // stays 0 only if the empty name is refused.
    write(base() / "Gfilter" / ".filter", kOn);
    tvxtest::LogCapture log;
    gfilterOnActivityDisplayed("");
    EXPECT_EQ(enable(), 0);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GFILTER, "g_gfilter.package is empty"));
}

}  // namespace
