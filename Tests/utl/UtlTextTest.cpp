/*
 * Checks text helpers (URL encoding, ISO times, bit lists, reserved names, MD5, random ids,
 * ranges) and the recursive folder copy. The text tests are independent calls with fixed expected
 * values, apart from the random ids, which are checked for form and spread. The copy tests share a
 * fixture that only supplies a source and a target path, and each test builds the trees it needs.
 * They pin down what the copy replaces, what it leaves alone and which result it returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "LogCapture.h"
#include "TestSupport.h"
#include "utl/UtlText.h"

namespace {

using tvxtest::readFile;
using tvxtest::TempDir;
using tvxtest::writeFile;

// Encoding works byte by byte with upper-case hex, so a two-byte UTF-8 letter becomes two escapes.
// The explicit length 5 keeps the leading NUL in the input; without it the string would be empty.
TEST(UtlText, UrlEncode) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a b&c~", "a%20b%26c~"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {std::string("\0/+=?", 5), "%00%2F%2B%3D%3F"},
        {"\xFF\x7F", "%FF%7F"},
    };
    for (const Case& c : cases) EXPECT_EQ(utlUrlEncode(c.in), c.out) << c.out;
}

TEST(UtlText, IsoTime) {
    EXPECT_EQ(utlFormatIsoTime(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(utlFormatIsoTime(1005), "1970-01-01T00:00:01.005Z");
    EXPECT_EQ(utlFormatIsoTime(1700000000123), "2023-11-14T22:13:20.123Z");
    // This falls on the leap day of 2000, a century year that does have one.
    EXPECT_EQ(utlFormatIsoTime(951782400999), "2000-02-29T00:00:00.999Z");
    // Times before 1970 must round down: -1 ms is second -1 plus 999 ms. Plain truncating division
    // would give second 0 and a negative remainder.
    EXPECT_EQ(utlFormatIsoTime(-1), "1969-12-31T23:59:59.999Z");
}

// Bit numbers are base 36 ("0,63" therefore names bits 0 and 27, not 63).
TEST(UtlText, BitList) {
    // Each number is taken modulo 64 after the base 36 reading: "64" is 6*36+4 = 220, which leaves
    // bit 28, and "x1" is 33*36+1 = 1189, which leaves bit 37. Repeated bits are merged.
    struct Case {
        const char* text;
        uint64_t mask;
    } cases[] = {
        {"1,3", 0xA},
        {"a", 1ull << 10},
        {"A", 1ull << 10},
        {"10", 1ull << 36},
        {"1x", 1ull << 5},  // 1*36+33 = 69, modulo 64
        {"0,63", 1ull | 1ull << 27},
        {"1r", 1ull << 63},
        {"0", 1},
        {"64", 1ull << 28},
        {"3w5e11264sgsf", 1ull << 63},  // 2^64-1
        {"1!", 1ull << 1},              // reading stops at the first non-digit
        {" 2", 1ull << 2},
        {"2,2", 1ull << 2},
        {"x1", 1ull << 37},
    };
    for (const Case& c : cases) EXPECT_EQ(utlParseBitList(c.text), c.mask) << c.text;

    // Every item needs at least one leading digit, so an empty item between, before or after
    // commas is an error, as is a sign.
    for (const char* bad : {"", "1,,2", ",", "1,", "-", "-1", "+1", "!"})
        EXPECT_THROW(utlParseBitList(bad), std::invalid_argument) << bad;
    EXPECT_THROW(utlParseBitList("1,99999999999999999999"), std::out_of_range);
    // One above the largest accepted value: this is 2^64, while the text ending in "f" in the
    // table above is 2^64-1.
    EXPECT_THROW(utlParseBitList("3w5e11264sgsg"), std::out_of_range);
}

TEST(UtlText, ReservedNames) {
    std::vector<std::string> names = utlGetReservedFileNames();
    // 22 is AUX, COM1 to COM9, CON, LPT1 to LPT9, PRN and NUL. The order is checked as well, and
    // the assertion protects the indexing that follows.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names.front(), "AUX");
    EXPECT_EQ(names[10], "CON");
    EXPECT_EQ(names[20], "PRN");
    EXPECT_EQ(names.back(), "NUL");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 22u);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(names[i], "COM" + std::to_string(i));
        EXPECT_EQ(names[10 + i], "LPT" + std::to_string(i));
    }
}

TEST(UtlText, Md5HexOfRfc1321Vectors) {
    EXPECT_EQ(utlMd5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(utlMd5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(utlMd5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // The length 3 carries the NUL into the hash, so the digest must cover the whole string and
    // not stop at the first zero byte.
    EXPECT_EQ(utlMd5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

TEST(UtlText, RandomHexIdAndRange) {
    std::set<std::string> ids;
    for (int i = 0; i < 32; ++i) {
        std::string id = utlGenerateRandomHexId();
        EXPECT_FALSE(id.empty());
        EXPECT_LE(id.size(), 16u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // Ids are not padded: a leading zero is allowed only when the id is the single digit "0".
        // Code that stores ids must therefore not expect 16 characters.
        EXPECT_TRUE(id.size() == 1 || id[0] != '0') << id;
        ids.insert(id);
    }
    EXPECT_GT(ids.size(), 30u);

    // The flag decides only whether the lower bound counts as inside. The upper bound is outside
    // either way, as the two checks with 10 show.
    EXPECT_FALSE(utlIsInRange(5, 5, 10, false));
    EXPECT_TRUE(utlIsInRange(5, 5, 10, true));
    EXPECT_FALSE(utlIsInRange(10, 5, 10, true));
    EXPECT_FALSE(utlIsInRange(10, 5, 10, false));
    EXPECT_TRUE(utlIsInRange(9, 5, 10, false));
    EXPECT_FALSE(utlIsInRange(4, 5, 10, true));
}

// Neither src_ nor dst_ exists until a test creates it. dir_ has to stay declared first, because
// members are initialised in declaration order and both paths are made from it.
class UtlCopy : public testing::Test {
protected:
    TempDir dir_;
    std::string src_ = dir_.file("src");
    std::string dst_ = dir_.file("dst");
};

TEST_F(UtlCopy, CopiesTreeIntoMissingTarget) {
    writeFile(src_ + "/a.txt", "A");
    writeFile(src_ + "/sub/b.txt", "B");
    writeFile(src_ + "/sub/deeper/c.txt", "C");
    writeFile(src_ + "/.hidden", "H");
    std::filesystem::create_directories(src_ + "/empty");
    EXPECT_EQ(utlCopyRecursive(src_, dst_), 0);
    EXPECT_EQ(readFile(dst_ + "/a.txt"), "A");
    EXPECT_EQ(readFile(dst_ + "/sub/b.txt"), "B");
    EXPECT_EQ(readFile(dst_ + "/sub/deeper/c.txt"), "C");
    EXPECT_TRUE(std::filesystem::is_directory(dst_ + "/empty"));
    EXPECT_FALSE(std::filesystem::exists(dst_ + "/.hidden")) << "hidden entries are not listed";
}

TEST_F(UtlCopy, ReplacesSubfoldersButNeverTopLevelFiles) {
    writeFile(src_ + "/same.txt", "new");
    writeFile(src_ + "/other.txt", "other");
    writeFile(src_ + "/sub/x.txt", "x-new");
    writeFile(dst_ + "/same.txt", "old");
    writeFile(dst_ + "/sub/x.txt", "x-old");
    writeFile(dst_ + "/sub/stale.txt", "stale");
    tvxtest::LogCapture log;
    EXPECT_EQ(utlCopyRecursive(src_, dst_), -1);
    EXPECT_EQ(readFile(dst_ + "/same.txt"), "old");
    EXPECT_EQ(readFile(dst_ + "/other.txt"), "other") << "the copy goes on after a failed file";
    EXPECT_EQ(readFile(dst_ + "/sub/x.txt"), "x-new");
    EXPECT_FALSE(std::filesystem::exists(dst_ + "/sub/stale.txt")) << "an existing subfolder is replaced whole";
    EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "utlCopyRecursive: Failed to copy file = same.txt"));
}

// Links are never followed, in the target or in the source: nothing outside the two trees changes.
TEST_F(UtlCopy, NeverFollowsLinks) {
    namespace fs = std::filesystem;
    const std::string outside = dir_.file("outside");
    writeFile(outside + "/keep.txt", "keep");
    writeFile(outside + "/secret.txt", "secret");
    writeFile(src_ + "/sub/x.txt", "x");
    writeFile(src_ + "/dangling.txt", "d");
    writeFile(src_ + "/plain.txt", "p");
    fs::create_directories(dst_);
    fs::create_directory_symlink(outside, dst_ + "/sub");                  // a target subfolder that is a link
    fs::create_symlink(dir_.file("nowhere.txt"), dst_ + "/dangling.txt");  // a dangling link in the target
    fs::create_directory_symlink(outside, src_ + "/linkdir");              // links in the source
    fs::create_symlink(outside + "/secret.txt", src_ + "/link.txt");

    EXPECT_EQ(utlCopyRecursive(src_, dst_), -1) << "the dangling link counts as an existing file";
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");
    EXPECT_FALSE(fs::exists(outside + "/x.txt"));
    EXPECT_FALSE(fs::is_symlink(dst_ + "/sub"));
    // The link dst_/sub has been replaced by a real folder, so x.txt lands inside the target and
    // not in the folder the link named.
    EXPECT_EQ(readFile(dst_ + "/sub/x.txt"), "x");
    EXPECT_FALSE(fs::exists(dir_.file("nowhere.txt")));
    EXPECT_TRUE(fs::is_symlink(dst_ + "/dangling.txt"));
    EXPECT_EQ(readFile(dst_ + "/plain.txt"), "p");
    // symlink_status looks at the entry itself. A plain exists() follows links and would also
    // report false for a copied link whose target is missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dst_ + "/linkdir")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dst_ + "/link.txt")));

    // A link deeper in a replaced target subfolder goes with the folder; what it names stays.
    fs::remove_all(dst_ + "/sub");
    fs::create_directories(dst_ + "/sub");
    fs::create_directory_symlink(outside, dst_ + "/sub/inner");
    // Still -1: plain.txt was copied by the first run and now counts as an existing file, like the
    // dangling link.
    EXPECT_EQ(utlCopyRecursive(src_, dst_), -1);
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");
    EXPECT_EQ(readFile(outside + "/secret.txt"), "secret");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dst_ + "/sub/inner")));
}

TEST_F(UtlCopy, MissingSourceIsAWarning) {
    tvxtest::LogCapture log;
    // A missing source is logged but returns 0, and the target folder is not created. Callers
    // can't tell this case from a successful copy by the result.
    EXPECT_EQ(utlCopyRecursive(src_, dst_), 0);
    EXPECT_FALSE(std::filesystem::exists(dst_));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "utlCopyRecursive: source dir " + src_ + " doesn't exist"));
}

}  // namespace
