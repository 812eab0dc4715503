// Reply decoding: the codings, their order, and every way a body can fail.
#include <QStringList>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "xpl/Xlog.h"

namespace {

using namespace cldtest;

const QByteArray kText = "The quick brown fox jumps over the lazy dog. 0123456789 +&=%";

// gzip of "hello\n" as the gzip tool writes it (name-less, mtime 0).
const unsigned char kGzipHello[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb, 0x48, 0xcd,
                                    0xc9, 0xc9, 0xe7, 0x02, 0x00, 0x20, 0x30, 0x3a, 0x36, 0x06, 0x00, 0x00, 0x00};
// Brotli of "hello\n" (quality 11), as the brotli tool writes it.
const unsigned char kBrotliHello[] = {0x8b, 0x02, 0x80, 0x68, 0x65, 0x6c, 0x6c, 0x6f, 0x0a, 0x03};

// Fixed bytes check the decoders against the real formats, independently of the compressing
// helpers that the other tests use for their input.
TEST(CldDecode, GoldenVectorsOfEachFormat) {
    const QByteArray gz(reinterpret_cast<const char*>(kGzipHello), sizeof kGzipHello);
    const QByteArray br(reinterpret_cast<const char*>(kBrotliHello), sizeof kBrotliHello);
    bool ok = false;
    EXPECT_EQ(cldGzipDecompress(gz, &ok), "hello\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(cldBrotliDecompress(br, &ok), "hello\n");
    EXPECT_TRUE(ok);
}

// Besides the order, the cases fix how the header is read: spaces around a name are dropped, empty
// names between commas are skipped, and names are case-sensitive. An unknown name such as "GZIP"
// or "identity" leaves the body as it came and still counts as success.
TEST(CldDecode, CodingsUndoneLastFirst) {
    struct Case {
        const char* encoding;
        QByteArray body;
        QByteArray expected;
    } cases[] = {
        {"gzip", gzip(kText), kText},
        {"deflate", zlibWrap(kText), kText},
        {"br", brotli(kText), kText},
        // gzip applied first, then br: br is undone first.
        {"gzip, br", brotli(gzip(kText)), kText},
        {"br,gzip", gzip(brotli(kText)), kText},
        {" gzip ", gzip(kText), kText},
        {"GZIP", gzip(kText), gzip(kText)},
        {"identity", kText, kText},
        {"", kText, kText},
        {",gzip,", gzip(kText), kText},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so a decoder that never sets the flag is
        // noticed.
        bool ok = false;
        EXPECT_EQ(cldDecodeBody(c.body, QString::fromLatin1(c.encoding), &ok), c.expected) << c.encoding;
        EXPECT_TRUE(ok) << c.encoding;
    }
}

TEST(CldDecode, TrailingBytesAfterTheStreamAreIgnored) {
    bool ok = false;
    EXPECT_EQ(cldGzipDecompress(gzip(kText) + "garbage", &ok), kText);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cldBrotliDecompress(brotli(kText) + "garbage", &ok), kText);
    EXPECT_TRUE(ok);
}

// An empty body would be a cut-off stream to a decompressor, but here it is a valid empty result
// that logs nothing.
TEST(CldDecode, EmptyBodyIsEmptyWithoutMessage) {
    tvxtest::LogCapture log;
    for (const char* encoding : {"gzip", "deflate", "br"}) {
        bool ok = false;
        EXPECT_TRUE(cldDecodeBody({}, QString::fromLatin1(encoding), &ok).isEmpty());
        EXPECT_TRUE(ok) << encoding;
    }
    EXPECT_TRUE(log.lines(XLOG_MODULE_CLD).empty());
}

// Whatever goes wrong, the caller gets an empty body and a false flag, never the part decoded so
// far.
TEST(CldDecode, CorruptOrCutShortBodyFailsWhole) {
    const QByteArray big = QByteArray(200000, 'x') + kText;
    QByteArray corruptGzip = gzip(big);
    // Byte 20 lies behind the fixed 10-byte gzip header, so the header is still accepted and the
    // damage is met in what follows.
    corruptGzip[20] = static_cast<char>(corruptGzip[20] ^ 0xff);
    QByteArray corruptBr = brotli(big);
    corruptBr[corruptBr.size() / 2] = static_cast<char>(corruptBr[corruptBr.size() / 2] ^ 0x5a);
    QByteArray badHeader = gzip(kText);
    badHeader[0] = 0;
    // The codes are zlib's: -3 is a data error and -5 means that input ran out. Cutting 6 bytes
    // from the gzip body hits just its 8-byte trailer, so even fully present data fails without
    // it. In the last case br is undone properly and the gzip step then meets plain text.
    struct Case {
        const char* name;
        const char* encoding;
        QByteArray body;
        const char* message;
    } cases[] = {
        {"corrupt gzip", "gzip", corruptGzip, "Error in gzip decoding: "},
        {"not gzip", "gzip", badHeader, "Error in gzip decoding: -3"},
        {"cut gzip", "gzip", gzip(big).left(gzip(big).size() - 6), "Error in gzip decoding: -5"},
        {"cut deflate", "deflate", zlibWrap(big).left(40), "Error in gzip decoding: -5"},
        {"corrupt br", "br", corruptBr, "Error in brotli decoding: "},
        {"cut br", "br", brotli(big).left(brotli(big).size() / 2), "No input available for brotli decoding"},
        {"outer coding fails", "gzip, br", brotli(QByteArray("not gzip at all")), "Error in gzip decoding: "},
    };
    for (const Case& c : cases) {
        tvxtest::LogCapture log;
        bool ok = true;
        EXPECT_TRUE(cldDecodeBody(c.body, QString::fromLatin1(c.encoding), &ok).isEmpty()) << c.name;
        EXPECT_FALSE(ok) << c.name;
        EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, c.message)) << c.name;
    }
}

// The gzip trailer's size only sizes the result: room grows past it, and zlib's own length check
// fails a trailer that lies, whichever way.
TEST(CldDecode, ResultRoomFollowsTheOutputNotTheTrailer) {
    // About 3 MB of changing numbers, so that the output is large and not one long run of the same
    // byte.
    QByteArray big;
    for (int i = 0; big.size() < 3'000'000; ++i) big += QByteArray::number(qint64(i) * 7919) + ' ';
    // Overwrites the last four bytes, the gzip length field, lowest byte first: 10 becomes 0a 00
    // 00 00. The array is taken by value, so the source stays intact.
    const auto withSize = [](QByteArray gz, uint32_t size) {
        for (int i = 0; i < 4; ++i) gz[gz.size() - 4 + i] = static_cast<char>(size >> (8 * i));
        return gz;
    };
    // A zlib stream has no length field, so its result has to grow without a hint. The last case
    // claims one byte more than the cap while the real output is far below it; it must end as
    // zlib's data error -3 like the other false lengths.
    struct Case {
        const char* name;
        const char* encoding;
        QByteArray body;
        bool ok;
    } cases[] = {
        {"gzip", "gzip", gzip(big), true},
        {"deflate, no size to go by", "deflate", zlibWrap(big), true},
        {"trailer too small", "gzip", withSize(gzip(big), 10), false},
        {"trailer too large", "gzip", withSize(gzip(big), uint32_t(big.size()) + 100), false},
        {"trailer past the cap", "gzip", withSize(gzip(big), uint32_t(CLD_DECODED_BODY_MAX) + 1), false},
    };
    for (const Case& c : cases) {
        tvxtest::LogCapture log;
        bool ok = !c.ok;
        const QByteArray out = cldDecodeBody(c.body, QString::fromLatin1(c.encoding), &ok);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(out, c.ok ? big : QByteArray()) << c.name;
        if (!c.ok) {
            EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Error in gzip decoding: -3")) << c.name;
        }
    }
}

// The cap itself is still allowed: 67108864 bytes pass and one more fails, for gzip and brotli
// alike.
TEST(CldDecode, OutputPastTheCapFails) {
    const QByteArray atCap(CLD_DECODED_BODY_MAX, '\0');
    const QByteArray pastCap = atCap + "!";
    bool ok = false;
    EXPECT_EQ(cldGzipDecompress(gzip(atCap), &ok).size(), CLD_DECODED_BODY_MAX);
    EXPECT_TRUE(ok);
    tvxtest::LogCapture log;
    EXPECT_TRUE(cldGzipDecompress(gzip(pastCap), &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Set back to true, because the gzip failure left it false and the brotli check would
    // otherwise prove nothing.
    ok = true;
    EXPECT_TRUE(cldBrotliDecompress(brotli(pastCap), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Decoded body exceeds 67108864 bytes"));
}

}  // namespace
