/*
 * Tests registry-style values that live in a JSON store file: typed and raw reads, writes,
 * deletes, damaged stores and writers in several processes. The fixture points TVX_REGISTRY_FILE
 * into a temporary folder, and since children inherit the variable, parent and children meet in
 * one store. Tests store values through winRegSetValue() or xregSetString(), or write the JSON
 * themselves, then read them back and often look at the file on disk as well. The test of the
 * store path does without the fixture, because it sets that variable itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "LogFile.h"
#include "TestSupport.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"

namespace {

using tvxtest::readFile;
using tvxtest::writeFile;

constexpr const char* kKey = "SOFTWARE\\TvxTest";

// Each test gets its own store file; children started by the test inherit it.
class XregTest : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TVX_REGISTRY_FILE");
        // A variable that was unset is put back as an empty one; the store path test below expects
        // an empty value to count as not set.
        saved_ = old != nullptr ? old : "";
        store_ = dir_.file("cfg/registry.json");
        setenv("TVX_REGISTRY_FILE", store_.c_str(), 1);
    }
    void TearDown() override { setenv("TVX_REGISTRY_FILE", saved_.c_str(), 1); }

    // An ASSERT returns only from the function it stands in, so after a failed write put() stops
    // and the calling test goes on.
    void put(const std::string& name, const WinRegValue& v, WinHkey hive = WIN_HKEY_LOCAL_MACHINE) {
        ASSERT_EQ(winRegSetValue(hive, kKey, name, v), 0);
    }

    LogFile log_;
    tvxtest::TempDir dir_;
    std::string store_;
    std::string saved_;
};

TEST_F(XregTest, ReadersTakeOnlyTheirOwnType) {
    put("sz", WinRegValue::string("text"));
    put("expand", WinRegValue::string("%HOME%", WIN_REG_EXPAND_SZ));
    // The top bit is set, so read as a signed 32-bit number this is -2, which the table below
    // expects.
    put("dword", WinRegValue::dword(0xFFFFFFFEu));
    put("qword", WinRegValue::qword(7));
    put("binary", WinRegValue::binary({1, 2}));
    // Each value is read as text and as a number, and a reader that meets another type gives its
    // default. Neither "dflt" nor -7 is stored anywhere, so seeing one of them proves that the
    // default came back.
    struct Case {
        const char* name;
        const char* text;  // xregGetString with default "dflt"
        int number;        // xregGetDword with default -7
    } cases[] = {
        {"sz", "text", -7},    {"expand", "dflt", -7}, {"dword", "dflt", -2},
        {"qword", "dflt", -7}, {"binary", "dflt", -7}, {"missing", "dflt", -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xregGetString(WIN_HKEY_LOCAL_MACHINE, kKey, c.name, "dflt"), c.text);
        EXPECT_EQ(xregGetDword(WIN_HKEY_LOCAL_MACHINE, kKey, c.name, -7), c.number);
    }
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, kKey, "sz", "dflt"), "dflt") << "hives are apart";
    EXPECT_EQ(xregGetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", "sz", "dflt"), "dflt");
    EXPECT_EQ(log_.text(), "") << "a missing value is not an error";
}

TEST_F(XregTest, GetValueGivesRawBytesAndFailsWithTwo) {
    put("sz", WinRegValue::string("hé"));
    put("dword", WinRegValue::dword(0x01020304));
    put("qword", WinRegValue::qword(0x0102030405060708ull));
    put("binary", WinRegValue::binary({0xde, 0xad, 0x00, 0xbe}));
    // Text comes out as UTF-16 with the low byte first and a closing zero unit: "hé" is two units
    // and the zero, 6 bytes. Numbers also start with the low byte, so 0x01020304 gives 04 03 02
    // 01.
    struct Case {
        const char* name;
        std::string raw;
    } cases[] = {
        {"sz", std::string("h\0\xe9\0\0\0", 6)},
        {"dword", std::string("\x04\x03\x02\x01", 4)},
        {"qword", std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8)},
        {"binary", std::string("\xde\xad\x00\xbe", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[16];
        size_t size = sizeof buffer;
        // size goes in as the room in the buffer and comes back as the number of bytes the value
        // took.
        ASSERT_EQ(xregGetValue(WIN_HKEY_LOCAL_MACHINE, kKey, c.name, buffer, &size), 0);
        EXPECT_EQ(std::string(buffer, size), c.raw);

        // Exactly big enough works; one byte short fails and leaves everything alone.
        size = c.raw.size();
        EXPECT_EQ(xregGetValue(WIN_HKEY_LOCAL_MACHINE, kKey, c.name, buffer, &size), 0);
        // The x's make a partial write visible. The string has 16 bytes and the longest value 8,
        // so even a call that ignored size would stay inside it.
        std::string untouched(16, 'x');
        size = c.raw.size() - 1;
        EXPECT_EQ(xregGetValue(WIN_HKEY_LOCAL_MACHINE, kKey, c.name, untouched.data(), &size), XERR_NOENT);
        EXPECT_EQ(size, c.raw.size() - 1);
        EXPECT_EQ(untouched, std::string(16, 'x'));
    }
    char buffer[16];
    size_t size = sizeof buffer;
    // A missing value, a missing key, a null buffer and the short buffer above all give
    // XERR_NOENT, so a caller cannot tell them apart by the code.
    EXPECT_EQ(xregGetValue(WIN_HKEY_LOCAL_MACHINE, kKey, "missing", buffer, &size), XERR_NOENT);
    EXPECT_EQ(xregGetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing", "sz", buffer, &size), XERR_NOENT);
    EXPECT_EQ(xregGetValue(WIN_HKEY_LOCAL_MACHINE, kKey, "sz", nullptr, &size), XERR_NOENT);
}

TEST_F(XregTest, SetStringCreatesTheKeyAndDeleteRemovesTheValue) {
    EXPECT_EQ(std::filesystem::exists(store_), false);
    // Neither the store file nor the key exists yet; this one write has to make both.
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora\\Deep", "guid", "{abc}"));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora\\Deep", "guid", ""), "{abc}");
    // Key paths and value names ignore ASCII case and doubled separators, as the platform's do.
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, "software\\\\QELMORA\\deep\\", "GUID", ""), "{abc}");
    // Written under another spelling and read under the first one: the write must replace the
    // existing value and not add a second beside it.
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\QELMORA\\Deep", "GUID", "{def}"));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora\\Deep", "guid", ""), "{def}");

    // The text is stored as the platform's UTF-16 form would keep it.
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, kKey, "cut", std::string("before\0after", 12)));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, kKey, "cut", ""), "before");
    // The literal is split because the b would otherwise be read as one more hex digit of \xff.
    // That byte is not valid UTF-8 and comes back as the replacement character U+FFFD, the bytes
    // ef bf bd.
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, kKey, "bad",
                              "a\xff"
                              "b"));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, kKey, "bad", ""),
              "a\xef\xbf\xbd"
              "b");
    // An empty name is allowed and stands for the key's default value.
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, kKey, "", "default value"));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, kKey, "", "x"), "default value");

    // The first delete finds the value under yet another spelling. The next two return false, for
    // a value already gone and for a key that does not exist, and neither counts as an error in
    // the log.
    EXPECT_TRUE(xregDeleteValue(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora\\Deep", "Guid"));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora\\Deep", "guid", "gone"), "gone");
    EXPECT_FALSE(xregDeleteValue(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora\\Deep", "guid"));
    EXPECT_FALSE(xregDeleteValue(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Nowhere", "guid"));
    EXPECT_EQ(log_.text(), "");

    // What is on disk: a private JSON file, and no temporary left beside it.
    struct stat st;
    ASSERT_EQ(stat(store_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(store_ + ".tmp"));
    std::string text = readFile(store_);
    // These patterns are compared as plain text, so a change in the writer's spacing or field
    // order would fail here too. The doubled backslashes are JSON's escape for one.
    EXPECT_NE(text.find(R"("cut": {"type": "REG_SZ", "data": "before"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("HKEY_CURRENT_USER\\SOFTWARE\\Qelmora\\Deep": {})"), std::string::npos)
        << "the key stays after its last value";
}

TEST_F(XregTest, StoreFileReadsBackEveryType) {
    // The store as an installer script would write it.
    writeFile(store_, R"({
  "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvix_vrd": {
    "InstallDir": {"type": "REG_SZ", "data": "/opt/tarvix"},
    "Count": {"type": "REG_DWORD", "data": 4294967295},
    "Big": {"type": "REG_QWORD", "data": 18446744073709551615},
    "Blob": {"type": "REG_BINARY", "data": "00FF10"}
  },
  "hkey_local_machine\\SOFTWARE\\Tarvix_vrd\\": {"Extra": {"type": "REG_EXPAND_SZ", "data": "%X%"}}
})");
    EXPECT_EQ(xregGetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", ""), "/opt/tarvix");
    // 4294967295 is 0xFFFFFFFF, which a signed 32-bit number shows as -1.
    EXPECT_EQ(xregGetDword(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "Count", 0), -1);
    WinRegValue v;
    ASSERT_EQ(winRegGetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "Big", &v), 0);
    // This is 2^64 - 1, which a double cannot hold exactly; a reader that took JSON numbers
    // through doubles would change it.
    EXPECT_EQ(v.number, 18446744073709551615ull);
    ASSERT_EQ(winRegGetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "Blob", &v), 0);
    EXPECT_EQ(v.bytes, (std::vector<uint8_t>{0x00, 0xff, 0x10}));
    // The file names this key twice, the second time with the hive in lower case and a closing
    // backslash. Extra is found beside the other values only if both entries count as one key.
    ASSERT_EQ(winRegGetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "Extra", &v), 0);
    EXPECT_EQ(v.type, WIN_REG_EXPAND_SZ);

    // A write keeps every other value as it was.
    ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", "/data"));
    ASSERT_EQ(winRegGetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "Big", &v), 0);
    EXPECT_EQ(v.number, 18446744073709551615ull);
    ASSERT_EQ(winRegGetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "Blob", &v), 0);
    EXPECT_EQ(v.bytes, (std::vector<uint8_t>{0x00, 0xff, 0x10}));
    EXPECT_EQ(xregGetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", ""), "/opt/tarvix");
    // A dword has 32 bits, so 2^32 is one too large; it must be refused and not cut down to 0.
    EXPECT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, kKey, "big", WinRegValue{WIN_REG_DWORD, "", 1ull << 32, {}}),
              EINVAL);
}

TEST_F(XregTest, UnreadableStoreReadsAsEmptyAndIsNeverOverwritten) {
    // Each text breaks the format in its own way: a missing closing brace, no JSON, a list at the
    // top, an unknown hive, a type the store does not take, text where a number belongs, a dword
    // of 2^32, an odd number of hex digits, and an extra field.
    const char* stores[] = {
        R"({"HKEY_CURRENT_USER\\SOFTWARE\\TvxTest": {"v": {"type": "REG_SZ", "data": "kept"}})",  // cut
        "not json at all",
        "[1, 2]",
        R"({"HKEY_NOWHERE\\x": {}})",
        R"({"HKEY_CURRENT_USER\\SOFTWARE\\TvxTest": {"v": {"type": "REG_MULTI_SZ", "data": "a"}}})",
        R"({"HKEY_CURRENT_USER\\SOFTWARE\\TvxTest": {"v": {"type": "REG_DWORD", "data": "12"}}})",
        R"({"HKEY_CURRENT_USER\\SOFTWARE\\TvxTest": {"v": {"type": "REG_DWORD", "data": 4294967296}}})",
        R"({"HKEY_CURRENT_USER\\SOFTWARE\\TvxTest": {"v": {"type": "REG_BINARY", "data": "abc"}}})",
        R"({"HKEY_CURRENT_USER\\SOFTWARE\\TvxTest": {"v": {"type": "REG_SZ", "data": "a", "note": "x"}}})",
    };
    for (const char* text : stores) {
        SCOPED_TRACE(text);
        writeFile(store_, text);
        // The log keeps the errors of earlier rounds, so this round is measured from here: one for
        // the read, then one each for the refused write and delete, 3 in all.
        int errorsBefore = log_.count(" E: ");
        EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, kKey, "v", "dflt"), "dflt");
        EXPECT_EQ(log_.count(" E: "), errorsBefore + 1);
        // A write replaces the whole file, so going ahead after a failed read would wipe out
        // everything that could not be read.
        EXPECT_FALSE(xregSetString(WIN_HKEY_CURRENT_USER, kKey, "other", "x"));
        EXPECT_FALSE(xregDeleteValue(WIN_HKEY_CURRENT_USER, kKey, "v"));
        EXPECT_EQ(log_.count(" E: "), errorsBefore + 3);
        EXPECT_EQ(readFile(store_), text) << "nothing stored may be lost";
    }
    EXPECT_GE(log_.count("registry store unreadable, value v of SOFTWARE\\TvxTest reads as missing: " + store_), 1);
    EXPECT_GE(log_.count("xregSetString: value other of SOFTWARE\\TvxTest not written: " + store_), 1);

    // An empty file holds nothing and may be written.
    writeFile(store_, "");
    EXPECT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, kKey, "v", "x"));
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, kKey, "v", ""), "x");
}

// Four children write 40 values each under their own keys while this process writes 40 more, 200
// in one file. Reading, changing and replacing the store has to be one step across processes;
// otherwise a writer would put back an older state and drop what others had just added.
TEST_F(XregTest, ConcurrentWritersInOtherProcessesLoseNothing) {
    constexpr int kChildren = 4;
    constexpr int kValues = 40;
    std::vector<XprocHandle> children(kChildren);
    for (int i = 0; i < kChildren; ++i) {
        std::string subkey = "SOFTWARE\\TvxTest\\c" + std::to_string(i);
        ASSERT_EQ(xprocCreate(&children[i], {TVX_XPL_CHILD, "regwrite", subkey, std::to_string(kValues)}), 0);
    }
    for (int i = 0; i < kValues; ++i)
        ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TvxTest\\parent", "v" + std::to_string(i), "p"));
    // The children are waited for before anything is read, so the checks below see the finished
    // store.
    for (XprocHandle& h : children) {
        unsigned code = 99;
        ASSERT_EQ(xprocWait(&h, &code, 60000), 0);
        EXPECT_EQ(code, 0u) << "a child failed to write";
    }
    for (int c = 0; c < kChildren; ++c) {
        std::string subkey = "SOFTWARE\\TvxTest\\c" + std::to_string(c);
        for (int i = 0; i < kValues; ++i) {
            std::string name = "v" + std::to_string(i);
            // The child's value is its subkey, a dash and the value's name, for example
            // "SOFTWARE\TvxTest\c2-v7", so a value that ended up under the wrong key is noticed as
            // well as a lost one.
            ASSERT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, subkey, name, "lost"), subkey + "-" + name);
        }
    }
    for (int i = 0; i < kValues; ++i)
        EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TvxTest\\parent", "v" + std::to_string(i), ""), "p");
}

// The store goes through the program's one crash-safe replace: a commit that
// fails keeps the old store whole.
TEST_F(XregTest, WritesGoThroughTheCrashSafeReplace) {
    put("kept", WinRegValue::string("old"));
    const std::string before = readFile(store_);
    // The hook below captures nothing, so it can reach the path only through a static. The path is
    // assigned on its own line because a static's initializer runs just once, and a repeated run
    // has a new store.
    static std::string target;
    target = store_;
    // Only a replace of this store fails, with EIO; for other paths the hook gives 0 and lets the
    // replace go on.
    xfileSetReplaceFaultHook([](const std::string& path) { return path == target ? int(EIO) : 0; });
    std::string detail;
    EXPECT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, kKey, "kept", WinRegValue::string("new"), &detail), EIO);
    // The hook stays in force until it is reset, and the second put() below needs it gone.
    xfileSetReplaceFaultHook(nullptr);
    EXPECT_EQ(readFile(store_), before);
    EXPECT_FALSE(std::filesystem::exists(store_ + ".tmp")) << "the temporary file is gone";
    put("kept", WinRegValue::string("new"));
    WinRegValue v;
    ASSERT_EQ(winRegGetValue(WIN_HKEY_LOCAL_MACHINE, kKey, "kept", &v), 0);
    EXPECT_EQ(v.text, "new");
    struct stat st {};
    ASSERT_EQ(::stat(store_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the store stays the user's own";
}

TEST_F(XregTest, PlatformProvidesTheSharedAppDataFolder) {
    const char* key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", dir_.file("share").c_str(), 1);
    // Nothing is stored under this name yet: the answer comes from XDG_DATA_HOME, and after the
    // read the folder exists. Once a value is stored, as below, it takes precedence over the
    // variable.
    EXPECT_EQ(xregGetString(WIN_HKEY_LOCAL_MACHINE, key, "Common AppData", ""), dir_.file("share"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("share")));
    ASSERT_TRUE(xregSetString(WIN_HKEY_LOCAL_MACHINE, key, "Common AppData", "/srv/shared"));
    EXPECT_EQ(xregGetString(WIN_HKEY_LOCAL_MACHINE, key, "Common AppData", ""), "/srv/shared") << "the store wins";
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(XregStorePath, FollowsTheEnvironment) {
    // An explicit file wins, then a folder in XDG_CONFIG_HOME, and last .config below HOME. The
    // value "relative" is passed over because it is not an absolute path.
    struct Case {
        const char* file;
        const char* config;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/reg.json", "/cfg", "/home/u", "/x/reg.json"},
        {"", "/cfg", "/home/u", "/cfg/tvx/registry.json"},
        {"", "relative", "/home/u", "/home/u/.config/tvx/registry.json"},
        {"", "", "/home/u", "/home/u/.config/tvx/registry.json"},
    };
    const char* names[] = {"TVX_REGISTRY_FILE", "XDG_CONFIG_HOME", "HOME"};
    std::string saved[3];
    for (int i = 0; i < 3; ++i) saved[i] = std::getenv(names[i]) != nullptr ? std::getenv(names[i]) : "";
    for (const Case& c : cases) {
        setenv(names[0], c.file, 1);
        setenv(names[1], c.config, 1);
        setenv(names[2], c.home, 1);
        // EXPECT and not ASSERT: after a mismatch the loop goes on, so the variables are still put
        // back below.
        EXPECT_EQ(winRegStorePath(), c.expected);
    }
    for (int i = 0; i < 3; ++i) setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
