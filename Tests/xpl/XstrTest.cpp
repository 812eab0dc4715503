/*
 * Pins down the edge behaviour of the string helpers: splitting, trimming, case-blind search,
 * UTF-8/UTF-16 conversion, bounded printing, formatting and copying. The tests share no state, so
 * they can run in any order. Splitting and bounded printing walk tables of inputs with expected
 * results, and print the failing input. Where a helper writes into a caller's buffer, the buffer
 * is first filled with '#', so a byte written past the limit shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "xpl/Xpl.h"

namespace {

using Items = std::vector<std::string>;

TEST(Xstr, Split) {
    struct Case {
        const char* text;
        const char* delims;
        // Items are trimmed, and a run of delimiters separates once: "x::" gives "x" and one empty
        // item, not two. In "a,  ,b" the commas are not adjacent, so the two spaces between them
        // form an item that trims to empty. Leading delimiters add no item, a trailing one does,
        // and empty text still gives one empty item.
        Items expected;
    } cases[] = {
        {"*:I XMEM:D", " ", {"*:I", "XMEM:D"}},
        {"*:I", ":", {"*", "I"}},
        {"a  b", " ", {"a", "b"}},
        {"a b ", " ", {"a", "b", ""}},
        {" a", " ", {"a"}},
        {"", " ", {""}},
        {"a,  ,b", ",", {"a", "", "b"}},
        {"a:b;c", ":;", {"a", "b", "c"}},
        {"  padded  ", "", {"padded"}},
        {"x::", ":", {"x", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(xstrSplit(c.text, c.delims), c.expected) << '"' << c.text << '"';
}

TEST(Xstr, TrimAndCase) {
    EXPECT_EQ(xstrTrim("   \t "), "");
    EXPECT_EQ(xstrTrim("\n a b \r\n"), "a b");
    EXPECT_EQ(xstrToLower("AbC-\xC3\x84"), "abc-\xC3\x84");  // bytes of multi-byte characters stay
    EXPECT_EQ(xstrToUpper("abc"), "ABC");
}

TEST(Xstr, SearchAndCompare) {
    EXPECT_TRUE(xstrContains("hello", ""));
    EXPECT_TRUE(xstrFindNoCase("Hello World", "wORLD"));
    EXPECT_FALSE(xstrFindNoCase("ab", "abc"));
    EXPECT_TRUE(xstrFindNoCase("ab", ""));
    EXPECT_TRUE(xstrStartsWith("abc", ""));
    EXPECT_FALSE(xstrStartsWith("ab", "abc"));
    EXPECT_TRUE(xstrStartsWithNoCase("ABC", "ab"));
    // The suffix is longer than the text, so a length subtraction without a check would wrap
    // around.
    EXPECT_FALSE(xstrEndsWith("c", "abc"));
    EXPECT_TRUE(xstrEndsWith("abc", ""));
    EXPECT_TRUE(xstrEndsWithNoCase("file.CFG", ".cfg"));
    EXPECT_TRUE(xstrEqualNoCase("Ctrl", "CTRL"));
    EXPECT_FALSE(xstrEqualNoCase("Ctrl", "Ctr"));
    // The result is the difference of the lowercased characters, here -1, not merely a sign.
    EXPECT_EQ(xstrCaseCmp("abc", "ABD"), 'c' - 'd');
    EXPECT_EQ(xstrNCaseCmp("abcX", "ABCy", 3), 0);
    EXPECT_GT(xstrCaseCmp("b", "A"), 0);
}

TEST(Xstr, Utf8Utf16) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8; the last needs a surrogate pair, so
    // the result has five UTF-16 units.
    EXPECT_EQ(xstrUtf8ToUtf16("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), u"A\u00e9\u20ac\U0001F600");
    EXPECT_EQ(xstrUtf16ToUtf8(u"A\u00e9\u20ac\U0001F600"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(xstrUtf8ToUtf16Cstr(nullptr), u"(nullptr)");
    EXPECT_EQ(xstrUtf16ToUtf8Cstr(nullptr), "(nullptr)");
    // Invalid input becomes U+FFFD: a stray continuation byte, a truncated
    // sequence, an overlong form and an encoded surrogate.
    EXPECT_EQ(xstrUtf8ToUtf16("a\x80"
                              "b"),
              u"a\uFFFDb");
    // The cut-off sequence is a valid beginning, so its two bytes become one U+FFFD. In the next
    // two cases no byte can belong to a valid sequence, and each gets its own.
    EXPECT_EQ(xstrUtf8ToUtf16("a\xE2\x82"), u"a\uFFFD");
    EXPECT_EQ(xstrUtf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(xstrUtf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    // A string literal may not name a lone surrogate, so the unit is built from its number.
    EXPECT_EQ(xstrUtf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    // Input ends at its first zero.
    EXPECT_EQ(xstrUtf8ToUtf16(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(xstrCharUtf16ToUtf8(u'\u20ac'), "\xE2\x82\xAC");
    EXPECT_EQ(xstrCharUtf16ToUtf8(u'z'), "z");
}

TEST(Xstr, BoundedPrintfTruncation) {
    struct Case {
        const char* text;
        size_t size;
        int expected;
        const char* content;  // the bytes the buffer holds afterwards
        // Counts the terminating zero where one is written, so memcmp also checks whether it is
        // there.
        size_t contentLen;
    } cases[] = {
        {"abc", 4, 3, "abc\0", 4},
        {"abcd", 4, 4, "abcd", 4},    // exactly size: no terminating zero
        {"abcde", 4, -1, "abcd", 4},  // longer: first size bytes, no zero
        {"", 1, 0, "\0", 1},
    };
    for (const Case& c : cases) {
        char buf[8];
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(xstrPrintf(buf, c.size, "%s", c.text), c.expected) << c.text;
        EXPECT_EQ(std::memcmp(buf, c.content, c.contentLen), 0) << c.text;
        // With size 4 this is buf[4], the first byte the call must leave alone; buf has room for
        // it because no case uses a size above 7.
        EXPECT_EQ(buf[c.size], '#') << "wrote past the buffer for " << c.text;
    }
}

TEST(Xstr, FormatAndScan) {
    EXPECT_EQ(xstrFormat("%s-%03d", "x", 7), "x-007");
    EXPECT_EQ(xstrFormat("%s", std::string(10000, 'y').c_str()).size(), 10000u);
    int a = 0, b = 0;
    EXPECT_EQ(xstrScanf("12x34", "%dx%d", &a, &b), 2);
    // Checks both scanned numbers at once: 12 * 100 + 34.
    EXPECT_EQ(a * 100 + b, 1234);
    // Input that ends before the first conversion gives -1, not 0.
    EXPECT_EQ(xstrScanf("", "%d", &a), -1);
    EXPECT_EQ(xstrFmt("{} [{}] {{}}", "inst", 3), "inst [3] {}");
    // A placeholder with no argument left becomes empty text, and the space before it stays.
    EXPECT_EQ(xstrFmt("{} {}", 1), "1 ");
    // Each kind of argument as a stream writes it.
    const char* none = nullptr;
    EXPECT_EQ(xstrFmt("{} {} {} {} {}", INT64_MIN, UINT64_MAX, -7, static_cast<short>(-3), 0u),
              "-9223372036854775808 18446744073709551615 -7 -3 0");
    EXPECT_EQ(xstrFmt("{}|{}|{}|{}|{}", true, 'c', none, std::string_view("v"), std::string("s")), "1|c||v|s");
    EXPECT_EQ(xstrFmt("{} {}", 2.5, std::filesystem::path("/a b")), "2.5 /a b");
}

TEST(Xstr, CopyAndDup) {
    char dst[6];
    std::memset(dst, '#', sizeof dst);
    xstrNCopy(dst, "ab", 5);
    // Short text is padded with zeros up to the count: two letters, three zeros, then the
    // untouched sixth byte.
    EXPECT_EQ(std::memcmp(dst, "ab\0\0\0#", 6), 0);
    xstrNCopy(dst, "abcdefgh", 5);
    // Text that fills the count gets no terminating zero, so dst must not be read as a C string
    // here.
    EXPECT_EQ(std::memcmp(dst, "abcde#", 6), 0);
    char* d = xstrDup("text");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d, "text");
    // The caller owns the copy and releases it with xmemFree.
    xmemFree(d);
}

}  // namespace
