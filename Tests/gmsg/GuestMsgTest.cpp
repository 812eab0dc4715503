/*
 * Checks the byte format shared by guest and host calls, and the tables that describe each call's
 * arguments. Messages are made with encode and read back through decode, which runs the generic
 * reader and, for host calls, also the reader compiled for that row, and compares the two. Most of
 * the care goes to input the guest controls: cut-off messages, lengths past the end, texts without
 * a NUL, and an area that changes after it was read. The helpers hold no state; several tests pass
 * one record through many reads on purpose, to show that nothing remains from the read before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gmsg/GcallCalls.h"
#include "gmsg/GuestMsg.h"
#include "gmsg/HcallCalls.h"

namespace {

// The guest's request area on "hcal".
constexpr size_t kHcalArea = 0x4000;
using Bytes = std::vector<uint8_t>;

// One message in both forms, the arguments and the exact bytes they stand for, so the same entry
// checks writing and reading.
struct Golden {
    const char* what;
    uint32_t id;
    std::vector<GmsgArg> args;
    Bytes bytes;
};

// Guest calls are numbered from GCALL_FIRST upwards and host calls below it. The lookups return
// null for an unknown id and the result is used unchecked, so callers must pass ids that have a
// row.
const GmsgCall& rowOf(uint32_t id) { return id >= GCALL_FIRST ? *gcallRow(id) : hcallRow(id)->call; }

std::vector<Golden> goldens() {
    // Every number is little-endian, and the second word is the total length with the 8-byte
    // header. GoogleAccountListUpdated has 8 + 4 for the text's length + 3 for "ab" and its NUL +
    // 4 for the integer = 19, or 0x13. An out argument sends only its size, so GetTimeInfo has 8 +
    // 3 * 4 = 20, or 0x14.
    return {
        {"OnOrientationChanged(1)",
         HCALL_OnOrientationChanged,
         {gmsgInt(1)},
         {0x07, 0, 0, 0, /*len*/ 0x0c, 0, 0, 0, /*orientation*/ 1, 0, 0, 0}},
        {"OnAppUninstalled(abc)",
         HCALL_OnAppUninstalled,
         {gmsgStr("abc")},
         {0x0e, 0, 0, 0, 0x10, 0, 0, 0, /*L*/ 4, 0, 0, 0, 'a', 'b', 'c', 0}},
        {"GetTimeInfo(out 8, out 64, 64)",
         HCALL_GetTimeInfo,
         {gmsgOut(8), gmsgOut(64), gmsgInt(64)},
         {0x05, 0, 0, 0, 0x14, 0, 0, 0, 8, 0, 0, 0, 0x40, 0, 0, 0, 0x40, 0, 0, 0}},
        {"StartExportFiles()", HCALL_StartExportFiles, {}, {0x11, 0, 0, 0, 8, 0, 0, 0}},
        // An odd-length string puts the following integer off alignment.
        {"GoogleAccountListUpdated(ab, -2)",
         HCALL_GoogleAccountListUpdated,
         {gmsgStr("ab"), gmsgInt(-2)},
         {0x17, 0, 0, 0, 0x13, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0, 0xfe, 0xff, 0xff, 0xff}},
        {"SetVolume(false, 7)",
         GCALL_SetVolume,
         {gmsgBool(false), gmsgInt(7)},
         {0xff, 0x03, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}},
        {"SynchronizeTime()", GCALL_SynchronizeTime, {}, {0xfe, 0x03, 0, 0, 8, 0, 0, 0}},
        {"EnableInputDebugging(true, false)",
         GCALL_EnableInputDebugging,
         {gmsgBool(true), gmsgBool(false)},
         {0xec, 0x03, 0, 0, 0x10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"CommonCommand(2, \"\", \"\")",
         GCALL_CommonCommand,
         {gmsgInt(2), gmsgStr(""), gmsgStr("")},
         {0x11, 0x04, 0, 0, 0x16, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"OnUnzipFileCompleted(-2, \"\", a, b, c)",
         GCALL_OnUnzipFileCompleted,
         {gmsgInt(-2), gmsgStr(""), gmsgStr("a"), gmsgStr("b"), gmsgStr("c")},
         {0x12, 0x04, 0, 0,   0x23, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 1, 0, 0, 0,   0, 2,
          0,    0,    0, 'a', 0,    2, 0, 0, 0,    'b',  0,    2,    0, 0, 0, 'c', 0}},
    };
}

// Reads with the generic reader and, for a host call, also with the reader
// compiled for its row: both must give the same result, field by field.
size_t decode(const GmsgCall& row, const uint8_t* bytes, size_t n, GmsgDecoded* d) {
    // The count of bytes consumed, with 0 for a message that cannot be read. The caller's record
    // is filled by this reader and is the one the tests go on to check.
    const size_t got = gmsgDecode(row, bytes, n, d);
    const GmsgDecodeFn compiled = row.id < GCALL_FIRST ? hcallReader(row.id) : nullptr;
    if (compiled == nullptr) return got;
    // A new record on each call, while d may have been used before. Comparing them therefore also
    // shows that a reused record gives the same result as a fresh one.
    GmsgDecoded c;
    EXPECT_EQ(compiled(bytes, n, &c), got) << row.name << " over " << n << " bytes";
    // Both readers refused, and after a refusal the fields are not compared.
    if (got == 0) return got;
    EXPECT_EQ(c.id, d->id);
    EXPECT_EQ(c.argc, d->argc);
    EXPECT_EQ(c.outTotal, d->outTotal);
    // Tells whether a text points into the message or at a copy. The two readers must agree on
    // this as well as on the text.
    auto inArea = [&](const char* s) {
        return s >= reinterpret_cast<const char*>(bytes) && s < reinterpret_cast<const char*>(bytes + n);
    };
    for (int k = 0; k < d->argc; ++k) {
        const GmsgValue& a = d->args[k];
        const GmsgValue& b = c.args[k];
        EXPECT_EQ(a.kind, b.kind) << row.name << " " << k;
        EXPECT_EQ(a.i, b.i) << row.name << " " << k;
        EXPECT_EQ(a.size, b.size) << row.name << " " << k;
        EXPECT_EQ(a.offset, b.offset) << row.name << " " << k;
        // Null must match null. The text comparison below runs only when both are set, so without
        // this line a text missing on one side would pass.
        EXPECT_EQ(a.s == nullptr, b.s == nullptr) << row.name << " " << k;
        if (a.s && b.s) {
            EXPECT_STREQ(a.s, b.s) << row.name << " " << k;
            EXPECT_EQ(inArea(a.s), inArea(b.s)) << row.name << " " << k;
        }
    }
    return got;
}

Bytes encode(uint32_t id, const std::vector<GmsgArg>& args) {
    const std::string s = gmsgEncodeToString(id, args);
    // Built from the iterators and not from c_str(), because the message contains zero bytes.
    return Bytes(s.begin(), s.end());
}

TEST(GuestMsgTest, GoldenBytesBothWays) {
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(g.what);
        EXPECT_EQ(encode(g.id, g.args), g.bytes);
        const GmsgCall& row = rowOf(g.id);
        ASSERT_EQ(row.argc, g.args.size());
        GmsgDecoded d;
        // Consuming exactly the whole message shows that the reader and the encoder agree on where
        // the last argument ends.
        ASSERT_EQ(decode(row, g.bytes.data(), g.bytes.size(), &d), g.bytes.size());
        EXPECT_EQ(d.id, g.id);
        for (size_t k = 0; k < g.args.size(); ++k) {
            EXPECT_EQ(d.args[k].kind, g.args[k].kind) << k;
            if (g.args[k].kind == GMSG_STR)
                EXPECT_EQ(std::string(d.args[k].s), std::string(g.args[k].s)) << k;
            else if (g.args[k].kind == GMSG_OUT)
                EXPECT_EQ(d.args[k].size, static_cast<uint32_t>(g.args[k].i)) << k;
            else
                EXPECT_EQ(d.args[k].i, g.args[k].i) << k;
        }
    }
}

TEST(GuestMsgTest, EveryProperPrefixIsIncomplete) {
    for (const Golden& g : goldens()) {
        const GmsgCall& row = rowOf(g.id);
        // The bytes after n are still present in the vector, so the reader has to go by the count
        // it is given. Every length from 0 to one short of the full message must be refused.
        for (size_t n = 0; n < g.bytes.size(); ++n) {
            GmsgDecoded d;
            EXPECT_EQ(decode(row, g.bytes.data(), n, &d), 0u) << g.what << " prefix " << n;
        }
    }
}

TEST(GuestMsgTest, OutAreasLieBackToBack) {
    const Bytes b = encode(HCALL_GetTimeInfo, {gmsgOut(8), gmsgOut(64), gmsgInt(64)});
    GmsgDecoded d;
    ASSERT_GT(decode(hcallRow(HCALL_GetTimeInfo)->call, b.data(), b.size(), &d), 0u);
    EXPECT_EQ(d.args[0].offset, 0u);
    EXPECT_EQ(d.args[1].offset, 8u);
    EXPECT_EQ(d.outTotal, 72u);
    // Sizes near 2^32 are summed without wrapping.
    const Bytes big = encode(HCALL_GetTimeInfo, {gmsgOut(0xFFFFFFF0u), gmsgOut(0x20), gmsgInt(1)});
    ASSERT_GT(decode(hcallRow(HCALL_GetTimeInfo)->call, big.data(), big.size(), &d), 0u);
    EXPECT_EQ(d.outTotal, 0x100000010ull);
}

TEST(GuestMsgTest, ReaderEdgeCases) {
    const GmsgCall& accounts = hcallRow(HCALL_GoogleAccountListUpdated)->call;  // str, int
    const GmsgCall& vol = hcallRow(HCALL_OnVolumeChanged)->call;                // bool, int
    struct Case {
        const char* what;
        const GmsgCall* row;
        Bytes bytes;
        size_t consumed;
        std::string s;
        int32_t i0, i1;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"bool 01 with junk is true", &vol, {19, 0, 0, 0, 0, 0, 0, 0, 1, 0xaa, 0xbb, 0xcc, 5, 0, 0, 0}, 16, "", 1, 5},
        {"bool 00 ff ff ff is false", &vol, {19, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 5, 0, 0, 0}, 16, "", 0, 5},
        {"L = 0 is empty", &accounts, {23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}, 16, "", 0, 9},
        {"NUL inside ends the text", &accounts, {23, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 'a', 0, 'b', 0, 9, 0, 0, 0}, 20,
         "a", 0, 9},
        {"no NUL: all L bytes", &accounts, {23, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'x', 'y', 9, 0, 0, 0}, 18, "xy", 0, 9},
        {"length word ignored, tail ignored", &vol, {19, 0, 0, 0, 0xff, 0xff, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 7, 7}, 16,
         "", 1, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        GmsgDecoded d;
        ASSERT_EQ(decode(*c.row, c.bytes.data(), c.bytes.size(), &d), c.consumed) << c.what;
        // The rows have different argument types: accounts is a text and an integer, the other row
        // a bool and an integer. i0 is therefore used only for the bool.
        if (c.row == &accounts) {
            EXPECT_EQ(std::string(d.args[0].s), c.s) << c.what;
            EXPECT_EQ(d.args[1].i, c.i1) << c.what;
        } else {
            EXPECT_EQ(d.args[0].i, c.i0) << c.what;
            EXPECT_EQ(d.args[1].i, c.i1) << c.what;
        }
    }
    // A text without NUL is a terminated copy, never a pointer into the area.
    Bytes b = {23, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'x', 'y', 9, 0, 0, 0};
    GmsgDecoded d;
    ASSERT_GT(decode(accounts, b.data(), b.size(), &d), 0u);
    // The two letters are followed directly by the integer 9, so there is no room in the area for
    // a terminator and the text has to be copied.
    EXPECT_TRUE(d.args[0].s < reinterpret_cast<const char*>(b.data()) ||
                d.args[0].s >= reinterpret_cast<const char*>(b.data() + b.size()));
    // L past the end of the area.
    Bytes past = {23, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 'x'};
    EXPECT_EQ(decode(accounts, past.data(), past.size(), &d), 0u);
}

TEST(GuestMsgTest, EveryHostRowReadsAlikeBothWays) {
    for (uint32_t id = 1; id <= HCALL_COUNT; ++id) {
        const GmsgCall& row = hcallRow(id)->call;
        std::vector<GmsgArg> args;
        // Sized once and never grown, and each text is set before an argument refers to it, so the
        // arguments stay valid until encode has run.
        std::vector<std::string> texts(row.argc);  // the strings' storage
        for (int k = 0; k < row.argc; ++k) {
            // The values depend on the position, so two arguments read in the wrong order do not
            // match. Position 3, for example, gives -10 for an integer, "ddd" for a text and 11
            // for an out size; a text at position 0 is empty.
            switch (row.kinds[k]) {
                case GMSG_INT: args.push_back(gmsgInt(-7 - k)); break;
                case GMSG_BOOL: args.push_back(gmsgBool(k % 2 == 0)); break;
                case GMSG_STR:
                    texts[k].assign(static_cast<size_t>(k), static_cast<char>('a' + k));
                    args.push_back(gmsgStr(texts[k]));
                    break;
                case GMSG_OUT: args.push_back(gmsgOut(8u + k)); break;
            }
        }
        const Bytes b = encode(id, args);
        GmsgDecoded d;
        ASSERT_EQ(decode(row, b.data(), b.size(), &d), b.size()) << row.name;
        // Also repeats the prefix check for every host row, where EveryProperPrefixIsIncomplete
        // covers only the golden messages.
        for (size_t n = 0; n < b.size(); ++n) EXPECT_EQ(decode(row, b.data(), n, &d), 0u) << row.name << " " << n;
    }
}

// Short strings are copied in whole 16-byte blocks only where the area and the
// copies have room for them: lengths at the block edges, areas that end right
// after the message or a few bytes later, and copies that fill the record's own
// room part-way through a request, read into one record again and again.
TEST(GuestMsgTest, StringsAtTheEdgesOfTheBlockCopy) {
    GmsgDecoded reused;
    const size_t lengths[] = {0, 1, 15, 16, 17, 63, 126, 127, 128, 129, 200};
    for (size_t length : lengths) {
        const std::string middle(length, 'm');
        const std::vector<GmsgArg> args = {gmsgStr("pkg"), gmsgStr(middle), gmsgStr("last")};
        // Goes through 0 to 24 one by one, then 32 to 128 in steps of 8, then one by one to 160.
        // The single steps cover areas that end just after the message, where a whole block would
        // reach past the end.
        for (size_t tail = 0; tail <= 160; tail += tail < 24 || tail > 120 ? 1 : 8) {
            Bytes area = encode(HCALL_OnActivityDisplayed, args);
            const size_t n = area.size();
            // Filled with a letter and not with zeros, so a text read too far shows extra
            // characters and does not end by luck at a zero byte.
            area.resize(n + tail, 'x');  // no NUL past the message
            // The expected count is n, the message without its tail: bytes after the last argument
            // are not consumed.
            ASSERT_EQ(decode(hcallRow(HCALL_OnActivityDisplayed)->call, area.data(), area.size(), &reused), n)
                << length << " " << tail;
            EXPECT_EQ(std::string(reused.args[0].s), "pkg");
            EXPECT_EQ(std::string(reused.args[1].s), middle) << length << " " << tail;
            // The size counts the NUL, so it is one more than the length of the text.
            EXPECT_EQ(reused.args[1].size, length + 1);
            EXPECT_EQ(std::string(reused.args[2].s), "last") << length << " " << tail;
        }
    }
    // Seven strings of one length: the copies outgrow the record at the n-th.
    for (size_t length : {60, 70, 71, 72, 73, 100, 140}) {
        const std::string t(length, 't');
        const std::vector<GmsgArg> args = {gmsgStr(t), gmsgStr(t), gmsgStr(t),     gmsgInt(-3),     gmsgStr(t),
                                           gmsgStr(t), gmsgStr(t), gmsgBool(true), gmsgBool(false), gmsgStr(t)};
        Bytes area = encode(HCALL_OnAppInstalled, args);
        area.resize(kHcalArea, 0);
        ASSERT_GT(decode(hcallRow(HCALL_OnAppInstalled)->call, area.data(), area.size(), &reused), 0u) << length;
        // Overwrites the source after the read. A text that still pointed into the area would now
        // show 0xFF bytes in place of its letters.
        std::fill(area.begin(), area.end(), 0xFF);
        for (size_t k = 0; k < args.size(); ++k) {
            if (args[k].kind == GMSG_STR)
                EXPECT_EQ(std::string(reused.args[k].s), t) << length << " " << k;
            else
                EXPECT_EQ(reused.args[k].i, args[k].i) << length << " " << k;
        }
    }
}

TEST(GuestMsgTest, HostStringsStopAtTheirFirstNul) {
    // The explicit length keeps the inner NUL and the two letters after it in the string. The
    // encoder stops at the NUL: L is 3 for "ab" and its terminator, and the message is 8 + 4 + 3 =
    // 15 bytes, or 0x0f.
    const std::string text("ab\0cd", 5);
    EXPECT_EQ(encode(HCALL_OnAppUninstalled, {gmsgStr(text)}),
              (Bytes{0x0e, 0, 0, 0, 0x0f, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0}));
}

TEST(GuestMsgTest, TablesAreComplete) {
    for (uint32_t id = 1; id <= HCALL_COUNT; ++id) {
        ASSERT_NE(hcallRow(id), nullptr) << id;
        // A row must carry the id it is found under; a row out of place would be returned for the
        // wrong call.
        EXPECT_EQ(hcallRow(id)->call.id, id);
    }
    EXPECT_EQ(hcallRow(0), nullptr);
    // 65 here and 999 and 1043 below are written as plain numbers, so they do not move with the
    // counts. Adding a call with one of these ids means changing them too.
    EXPECT_EQ(hcallRow(65), nullptr);
    for (uint32_t op = GCALL_FIRST; op < GCALL_FIRST + GCALL_COUNT; ++op) {
        ASSERT_NE(gcallRow(op), nullptr) << op;
        EXPECT_EQ(gcallRow(op)->id, op);
    }
    EXPECT_EQ(gcallRow(999), nullptr);
    EXPECT_EQ(gcallRow(1043), nullptr);
}

// The guest may rewrite its area while the host works on a request: every
// value is read from the area once, and what the decoder hands on is its own.
TEST(GuestMsgTest, ValuesAreCopiesThatTheAreaCannotChange) {
    const std::string big(600, 'b');  // past the record's own room for copies
    struct Case {
        const char* what;
        uint32_t id;
        std::vector<GmsgArg> args;
    };
    const std::vector<Case> cases = {
        {"short strings", HCALL_OnActivityDisplayed, {gmsgStr("pkg"), gmsgStr("act"), gmsgStr("")}},
        {"copies that outgrow the record", HCALL_OnActivityDisplayed, {gmsgStr("pkg"), gmsgStr(big), gmsgStr("x")}},
        {"ten arguments",
         HCALL_OnAppInstalled,
         {gmsgStr("p"), gmsgStr(big), gmsgStr("l"), gmsgInt(7), gmsgStr("v"), gmsgStr(big), gmsgStr("s"),
          gmsgBool(true), gmsgBool(false), gmsgStr("id")}},
    };
    GmsgDecoded reused;  // a record read into before keeps its larger room
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Bytes area = encode(c.id, c.args);
            area.resize(kHcalArea, 0);
            GmsgDecoded fresh;
            // Round 0 reads each case into a fresh record. Round 1 takes one record through all
            // three, so the ten arguments are read into a record that already had to make room for
            // the 600-letter text.
            GmsgDecoded& d = round ? reused : fresh;
            ASSERT_GT(decode(hcallRow(c.id)->call, area.data(), area.size(), &d), 0u);
            std::fill(area.begin(), area.end(), 0xFF);  // no NUL anywhere any more
            for (size_t k = 0; k < c.args.size(); ++k) {
                if (c.args[k].kind != GMSG_STR) continue;
                EXPECT_EQ(std::string(d.args[k].s), std::string(c.args[k].s)) << k;
                EXPECT_EQ(d.args[k].size, c.args[k].s.size() + 1) << k;
            }
        }
    }
}

}  // namespace
