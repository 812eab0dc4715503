/*
 * Checks the player's IPC protocol from both ends without a real connection: encoders write into a
 * recording client, and the decoder runs handlers that only note their call as text. A table pairs
 * encoder calls with their packet bytes and handler text, so one row tests both directions and the
 * malformed-packet test derives its broken inputs from the same bytes. The record of handler calls
 * is shared, so it is cleared before the decodes whose calls are checked. Further tests cover the
 * call that has a reply, opcodes outside the protocol, log traces and the size limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "IpcTestSupport.h"
#include "LogCapture.h"
#include "RecordingClbk.h"
#include "plr/PlrIpc.h"
#include "plr/client/PlrClient.h"

namespace {

using tvxtest::blk;
using tvxtest::Bytes;
using tvxtest::cat;
using tvxtest::f64;
using tvxtest::hex;
using tvxtest::pkt;
using tvxtest::RecordingClient;
using tvxtest::str;
using tvxtest::toHex;
using tvxtest::u32;

// A touch record is four 32-bit little-endian fields: id, action, x and y, with the coordinates as
// floats. 00 00 20 41 is 0x41200000, which is 10.0. Two records make the 32 bytes that the handler
// text and the trace show.
const Bytes kTouchPoints = cat({u32(1), u32(0), hex("00 00 20 41"), hex("00 00 a0 41"),    // id 1 down at (10, 20)
                                u32(2), u32(1), hex("00 00 48 42"), hex("00 00 c8 42")});  // id 2 move at (50, 100)
// Also 16 bytes, but laid out differently from a touch record: the coordinates are the second and
// third fields and the action comes last.
const Bytes kTabletPoint = cat({u32(0), hex("00 00 80 3f"), hex("00 00 00 40"), u32(2)});  // (1, 2) up

// One row drives both directions: encode must produce bytes, and decoding bytes must produce
// handled. The decoder is fed the expected bytes, not the encoder's output, so a matching mistake
// on both sides can't cancel out.
struct Golden {
    std::function<void(IpcClient*)> encode;
    Bytes bytes;
    std::string handled;  // the handler call the bytes decode to
};

// Every call of the protocol: what its encoder writes and what its handler gets.
const std::vector<Golden>& goldens() {
    // A packet is a 12-byte header of opcode, total length and reply length, then the arguments,
    // all little-endian. The resize row has length 1c, 28 bytes: 12 for the header and four 4-byte
    // integers, with -20 as ec ff ff ff. A string carries its length including the NUL, so "abc"
    // is 4 and then 61 62 63 00. Bools take four bytes and doubles eight. With 239 characters the
    // URL packet is 12 + 4 + 240 = 256 bytes; one more character goes past that.
    static const std::vector<Golden> table = {
        {[](IpcClient* c) { plrRequestShutdownRpc(c, true); },
         hex("d0 07 00 00  10 00 00 00  00 00 00 00  01 00 00 00"), "plrRequestShutdownClbk(true)"},
        {[](IpcClient* c) { plrEnableEcoModeRpc(c, false); }, hex("d2 07 00 00  10 00 00 00  00 00 00 00  00 00 00 00"),
         "plrEnableEcoModeClbk(false)"},
        {[](IpcClient* c) { plrMuteMediaRpc(c, true); }, hex("d3 07 00 00  10 00 00 00  00 00 00 00  01 00 00 00"),
         "plrMuteMediaClbk(true)"},
        {[](IpcClient* c) { plrResizeWindowRpc(c, -20, 50, 920, 450); },
         hex("d4 07 00 00  1c 00 00 00  00 00 00 00  ec ff ff ff  32 00 00 00  98 03 00 00  c2 01 00 00"),
         "plrResizeWindowClbk(-20, 50, 920, 450)"},
        {[](IpcClient* c) { plrLaunchAppStoreRpc(c, "gp", "com.a", "", "desk"); },
         pkt(2005, {str("gp"), str("com.a"), str(""), str("desk")}),
         "plrLaunchAppStoreClbk(\"gp\", \"com.a\", \"\", \"desk\")"},
        {[](IpcClient* c) { plrLaunchAppStoreSearchRpc(c, "gp", "q w"); }, pkt(2006, {str("gp"), str("q w")}),
         "plrLaunchAppStoreSearchClbk(\"gp\", \"q w\")"},
        {[](IpcClient* c) { plrLaunchAppRpc(c, "com.a", "desk"); }, pkt(2007, {str("com.a"), str("desk")}),
         "plrLaunchAppClbk(\"com.a\", \"desk\")"},
        {[](IpcClient* c) { plrLaunchUrlRpc(c, "abc"); },
         hex("d8 07 00 00  14 00 00 00  00 00 00 00  04 00 00 00  61 62 63 00"), "plrLaunchUrlClbk(\"abc\")"},
        // The largest packet built without an allocation, and the smallest built with one.
        {[](IpcClient* c) { plrLaunchUrlRpc(c, std::string(239, 'u').c_str()); },
         pkt(2008, {str(std::string(239, 'u'))}), "plrLaunchUrlClbk(\"" + std::string(239, 'u') + "\")"},
        {[](IpcClient* c) { plrLaunchUrlRpc(c, std::string(240, 'v').c_str()); },
         pkt(2008, {str(std::string(240, 'v'))}), "plrLaunchUrlClbk(\"" + std::string(240, 'v') + "\")"},
        {[](IpcClient* c) { plrUninstallAppRpc(c, "com.a"); }, pkt(2009, {str("com.a")}),
         "plrUninstallAppClbk(\"com.a\")"},
        {[](IpcClient* c) { plrInstallApkRpc(c, "/t/a.apk", true, "id1", "bridge", "com.a", ""); },
         pkt(2010, {str("/t/a.apk"), u32(1), str("id1"), str("bridge"), str("com.a"), str("")}),
         "plrInstallApkClbk(\"/t/a.apk\", true, \"id1\", \"bridge\", \"com.a\", \"\")"},
        {[](IpcClient* c) { plrMnsSyncKeyEventRpc(c, 29, true); },
         hex("db 07 00 00  14 00 00 00  00 00 00 00  1d 00 00 00  01 00 00 00"), "plrMnsSyncKeyEventClbk(29, true)"},
        {[](IpcClient* c) { plrMnsSyncMouseEventRpc(c, 1, 0.5, -2.25, 3); },
         hex("dc 07 00 00  24 00 00 00  00 00 00 00  01 00 00 00  00 00 00 00 00 00 e0 3f"
             "  00 00 00 00 00 00 02 c0  03 00 00 00"),
         "plrMnsSyncMouseEventClbk(1, 0.5, -2.25, 3)"},
        {[](IpcClient* c) { plrMnsSyncImeEventRpc(c, "h\xc3\xa9llo"); }, pkt(2013, {str("h\xc3\xa9llo")}),
         "plrMnsSyncImeEventClbk(\"h\xc3\xa9llo\")"},
        {[](IpcClient* c) { plrMnsSyncUiEventRpc(c, 5); }, hex("de 07 00 00  10 00 00 00  00 00 00 00  05 00 00 00"),
         "plrMnsSyncUiEventClbk(5)"},
        {[](IpcClient* c) { plrMnsSyncStartRpc(c, "Pie64", "Pie64_1 Pie64_2"); },
         pkt(2015, {str("Pie64"), str("Pie64_1 Pie64_2")}), "plrMnsSyncStartClbk(\"Pie64\", \"Pie64_1 Pie64_2\")"},
        {[](IpcClient* c) { plrMnsSyncStopRpc(c, "Pie64"); }, pkt(2016, {str("Pie64")}),
         "plrMnsSyncStopClbk(\"Pie64\")"},
        {[](IpcClient* c) { plrOnConfChangedRpc(c); }, hex("e1 07 00 00  0c 00 00 00  00 00 00 00"),
         "plrOnConfChangedClbk()"},
        {[](IpcClient* c) { plrMnsOnAnyMacroChangedRpc(c); }, pkt(2018, {}), "plrMnsOnAnyMacroChangedClbk()"},
        {[](IpcClient* c) { plrMnsSyncPauseResumeRpc(c); }, pkt(2019, {}), "plrMnsSyncPauseResumeClbk()"},
        {[](IpcClient* c) { plrMnsSyncUiVolumeEventRpc(c, true, 7, 15); },
         hex("e4 07 00 00  18 00 00 00  00 00 00 00  01 00 00 00  07 00 00 00  0f 00 00 00"),
         "plrMnsSyncUiVolumeEventClbk(true, 7, 15)"},
        {[](IpcClient* c) { plrMnsOnMacroLogsChangedRpc(c); }, pkt(2021, {}), "plrMnsOnMacroLogsChangedClbk()"},
        {[](IpcClient* c) { plrLocaleChangedRpc(c, "de-DE"); }, pkt(2022, {str("de-DE")}),
         "plrLocaleChangedClbk(\"de-DE\")"},
        {[](IpcClient* c) { plrUpdateEffectRpc(c, "u1", "tok"); }, pkt(2023, {str("u1"), str("tok")}),
         "plrUpdateEffectClbk(\"u1\", \"tok\")"},
        {[](IpcClient* c) { plrAffiliateTrackingForPackageRpc(c, "com.a", "web", "a7"); },
         pkt(2024, {str("com.a"), str("web"), str("a7")}),
         "plrAffiliateTrackingForPackageClbk(\"com.a\", \"web\", \"a7\")"},
        {[](IpcClient* c) { plrRefreshJupRpc(c); }, pkt(2025, {}), "plrRefreshJupClbk()"},
        {[](IpcClient* c) { plrEffectGetShareDataRpc(c, "c1", "com.a"); }, pkt(2026, {str("c1"), str("com.a")}),
         "plrEffectGetShareDataClbk(\"c1\", \"com.a\")"},
        {[](IpcClient* c) { plrEnableKelvaneRpc(c, true); }, hex("eb 07 00 00  10 00 00 00  00 00 00 00  01 00 00 00"),
         "plrEnableKelvaneClbk(true)"},
        {[](IpcClient* c) { plrOnboardingOnDataChangedRpc(c); }, pkt(2028, {}), "plrOnboardingOnDataChangedClbk()"},
        {[](IpcClient* c) { plrUpdateListOnShutdownRpc(c, "Pie64_1,Pie64_2"); }, pkt(2029, {str("Pie64_1,Pie64_2")}),
         "plrUpdateListOnShutdownClbk(\"Pie64_1,Pie64_2\")"},
        {[](IpcClient* c) { plrMnsSyncTouchEventRpc(c, kTouchPoints.data(), uint32_t(kTouchPoints.size())); },
         pkt(2030, {blk(kTouchPoints)}),
         "plrMnsSyncTouchEventClbk(32:0100000000000000000020410000a041020000000100000000004842 0000c842)"},
        {[](IpcClient* c) { plrMnsSyncTouchEventRpc(c, nullptr, 0); }, pkt(2030, {blk({})}),
         "plrMnsSyncTouchEventClbk(0:)"},
        {[](IpcClient* c) { plrMnsSyncTabletEventRpc(c, kTabletPoint.data(), uint32_t(kTabletPoint.size())); },
         pkt(2031, {blk(kTabletPoint)}), "plrMnsSyncTabletEventClbk(16:000000000000803f0000004002000000)"},
        {[](IpcClient* c) { plrOnLumioAccountSignedOutRpc(c); }, pkt(2032, {}), "plrOnLumioAccountSignedOutClbk()"},
    };
    return table;
}

// Lets long hex in the table be split with spaces. Both sides of the comparison go through it, so
// blanks inside string arguments don't count either.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Decodes with the recording handlers; the calls that it made.
std::vector<std::string> decoded(const Bytes& p, bool* result = nullptr) {
    // Without this, calls from an earlier decode would be returned as if this packet had made
    // them.
    tvxtest::handlerCalls().clear();
    // No reply buffer is given, which suits the table's calls because their headers ask for no
    // reply.
    bool ok = plrDecode(nullptr, p.data(), uint32_t(p.size()), nullptr, 0);
    if (result != nullptr) *result = ok;
    return tvxtest::handlerCalls();
}

// Rows are checked one at a time with a fresh client, so packets[0] and closedAfter[0] belong to
// the row named in the failure message.
TEST(PlrIpc, EveryCallEncodesToItsBytesAndDecodesToItsHandler) {
    std::set<uint32_t> opcodes;
    for (const Golden& g : goldens()) {
        RecordingClient client;
        g.encode(&client);
        ASSERT_EQ(client.packets.size(), 1u) << g.handled;
        EXPECT_EQ(toHex(client.packets[0]), toHex(g.bytes)) << g.handled;
        // A call without a reply closes the connection once its packet is sent, unlike
        // plrBringToFrontRpc.
        EXPECT_TRUE(client.closedAfter[0]) << g.handled;
        bool ok = false;
        std::vector<std::string> calls = decoded(g.bytes, &ok);
        EXPECT_TRUE(ok) << g.handled;
        ASSERT_EQ(calls.size(), 1u) << g.handled;
        EXPECT_EQ(withoutBlanks(calls[0]), withoutBlanks(g.handled));
        // The opcode is the packet's first four bytes. The set drops repeats, such as the three
        // URL rows and the two touch rows.
        opcodes.insert(ipcGetU32(g.bytes.data()));
    }
    opcodes.insert(PLR_IPC_BRING_TO_FRONT);  // below, with its reply
    // Opcodes 2000 to 2032 are 33 values. The table covers all but 2001, so a new call without a
    // row isn't noticed here until this count is updated with it.
    EXPECT_EQ(opcodes.size(), 33u);
}

TEST(PlrIpc, BringToFrontAsksForTheHandleAndReadsIt) {
    // The third header field is 8, the number of reply bytes the caller expects. There are no
    // arguments, so the length is the bare header, 12.
    const Bytes request = hex("d1 07 00 00  0c 00 00 00  08 00 00 00");
    {
        RecordingClient client;
        client.reply = hex("88 77 66 55 44 33 22 11");
        // The reply is a little-endian 64-bit value, so its first byte, 88, becomes the lowest
        // byte of the handle.
        EXPECT_EQ(plrBringToFrontRpc(&client), 0x1122334455667788ull);
        ASSERT_EQ(client.packets.size(), 1u);
        EXPECT_EQ(client.packets[0], request);
        EXPECT_FALSE(client.closedAfter[0]);  // the reply comes back on the same connection
        EXPECT_EQ(client.reads, 1);
    }
    {
        tvxtest::LogCapture log;
        RecordingClient client;
        // A failed send returns 0 at once and must not try to read, since no reply would be
        // coming. With the send working again, the failed read below also gives 0, and each
        // failure logs its own message.
        client.sendResult = -1;
        EXPECT_EQ(plrBringToFrontRpc(&client), 0u);
        EXPECT_EQ(client.reads, 0);
        client.sendResult = 0;
        client.readResult = -1;
        EXPECT_EQ(plrBringToFrontRpc(&client), 0u);
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrBringToFrontRpc: ipcSendToServer command failed, opcode = 2001"));
        EXPECT_TRUE(
            log.contains(XLOG_MODULE_PLR, "plrBringToFrontRpc: ipcReadFromServer command failed, opcode = 2001"));
    }
    // The decoder's side of the same call: the handler returns this handle and the decoder writes
    // it lowest byte first, so the reply starts with 08.
    tvxtest::g_windowHandle = 0x0102030405060708ull;
    uint8_t reply[8] = {};
    tvxtest::handlerCalls().clear();
    EXPECT_TRUE(plrDecode(nullptr, request.data(), uint32_t(request.size()), reply, sizeof reply));
    EXPECT_EQ(Bytes(reply, reply + 8), hex("08 07 06 05 04 03 02 01"));
    // Without room for the reply nothing is written, but the handler still runs.
    EXPECT_TRUE(plrDecode(nullptr, request.data(), uint32_t(request.size()), reply, 4));
    // The list was cleared before the first decode, so the two entries are one for each decode,
    // including the one with only 4 bytes of room.
    EXPECT_EQ(tvxtest::handlerCalls().size(), 2u);
    EXPECT_EQ(plrReplyLength(PLR_IPC_BRING_TO_FRONT), 8u);
    EXPECT_EQ(plrReplyLength(PLR_IPC_LAUNCH_URL), 0u);
    // An opcode outside the protocol has no reply length either, so it gives 0 like a call without
    // a reply.
    EXPECT_EQ(plrReplyLength(4000), 0u);
}

// Shortened, lengthened or corrupted packets never reach a handler, whether or
// not their header's length was made to match.
TEST(PlrIpc, MalformedPacketsReachNoHandler) {
    tvxtest::LogCapture log;
    for (const Golden& g : goldens()) {
        // Tries every shorter length, from the empty packet to one byte missing. The plain cut
        // disagrees with the length in its own header.
        for (size_t len = 0; len < g.bytes.size(); ++len) {
            Bytes cut(g.bytes.begin(), g.bytes.begin() + long(len));
            EXPECT_TRUE(decoded(cut).empty()) << g.handled << " cut to " << len;
            if (len >= 12) {
                // Bytes 4 to 7 hold the total length. Once they match the cut, the header is
                // consistent and only the checks on the arguments can refuse the packet. Cuts
                // below 12 bytes have no full header to patch.
                ipcPutU32(cut.data() + 4, uint32_t(len));
                EXPECT_TRUE(decoded(cut).empty()) << g.handled << " cut to " << len << ", length matched";
            }
        }
        Bytes longer = g.bytes;
        longer.push_back(0);
        // The length agrees with the extra byte, so the packet must be refused because its
        // arguments end before the packet does. A call without arguments becomes 13 bytes.
        ipcPutU32(longer.data() + 4, uint32_t(longer.size()));
        EXPECT_TRUE(decoded(longer).empty()) << g.handled << " with a byte more";
    }
    // Each packet has a correct header and one bad argument. An empty string still has length 1
    // for its NUL, so 0 is invalid. For 0xfffffff0, a 32-bit sum of the 16 bytes before the text
    // and the length would wrap to 0 and look as if it fitted, so the bound must be checked
    // without that overflow. The 8-byte tablet block is half a record.
    const std::vector<std::pair<const char*, Bytes>> bad = {
        {"string without its NUL", pkt(2008, {hex("04 00 00 00  61 62 63 64")})},
        {"string of length 0", pkt(2008, {u32(0)})},
        {"string longer than the packet", pkt(2008, {u32(0xfffffff0), hex("61 62 63 00")})},
        {"block longer than the packet", pkt(2030, {u32(0x80000000)})},
        {"tablet point shorter than a record", pkt(2031, {blk(Bytes(8, 0))})},
    };
    for (const auto& [what, p] : bad) {
        // Starts as true so that the check below proves the decoder reported failure.
        bool ok = true;
        EXPECT_TRUE(decoded(p, &ok).empty()) << what;
        EXPECT_FALSE(ok) << what;
    }
    // Comes from the cuts to 11 bytes, one short of a header.
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrDecode: invalid bufferLen: 11"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrDecode: malformed packet, opcode = 2008"));

    // A touch block over a whole number of records still goes through.
    EXPECT_EQ(decoded(pkt(2030, {blk(Bytes(20, 0))})).size(), 1u);
    // A bool is its first byte alone.
    EXPECT_EQ(decoded(pkt(2003, {hex("01 ff ff ff")})), std::vector<std::string>{"plrMuteMediaClbk(true)"});
}

// plrDecodeAll offers an opcode outside the player's own range to the instance-state decoder, and
// fails with both messages when that refuses it too.
TEST(PlrIpc, OtherOpcodesGoToTheInstanceStateDecoderThenFail) {
    // 1999 and 2033 lie just outside the range 2000 to 2032. 4000 is an opcode the other decoder
    // can take, but here it comes without arguments and is refused.
    for (uint32_t opcode : {1999u, 2033u, 4000u}) {
        tvxtest::LogCapture log;
        Bytes p = pkt(opcode, {});
        tvxtest::handlerCalls().clear();
        EXPECT_FALSE(plrDecodeAll(nullptr, p.data(), uint32_t(p.size()), nullptr, 0));
        // The number is the packet length: the other decoder gets the whole packet, header
        // included.
        EXPECT_EQ(tvxtest::handlerCalls(), std::vector<std::string>{"csmDecode(12)"});
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrDecode: invalid opcode: " + std::to_string(opcode)));
        EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrDecodeAll: invalid opcode : " + std::to_string(opcode)));
    }
    Bytes p = pkt(2017, {});
    tvxtest::handlerCalls().clear();
    EXPECT_TRUE(plrDecodeAll(nullptr, p.data(), uint32_t(p.size()), nullptr, 0));
    // An opcode of the player's own goes straight to its handler, and the instance-state decoder
    // isn't called.
    EXPECT_EQ(tvxtest::handlerCalls(), std::vector<std::string>{"plrOnConfChangedClbk()"});
    // A peer's state call that the instance-state decoder takes leaves no error behind.
    tvxtest::LogCapture log;
    // The same opcode as in the loop, now with its arguments: 12 for the header, 12 for each
    // string and 4 for the integer make 40 bytes.
    p = pkt(4000, {str("Pie64_2"), u32(2), str("Stopped")});
    tvxtest::handlerCalls().clear();
    EXPECT_TRUE(plrDecodeAll(nullptr, p.data(), uint32_t(p.size()), nullptr, 0));
    EXPECT_EQ(tvxtest::handlerCalls(), std::vector<std::string>{"csmDecode(" + std::to_string(p.size()) + ")"});
    EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "invalid opcode"));
}

TEST(PlrIpc, TracesShowTheArgumentsButNeverTheToken) {
    tvxtest::LogCapture log;
    RecordingClient client;
    plrInstallApkRpc(&client, "/t/a.apk", true, "id1", "bridge", "com.a", "");
    plrMnsSyncMouseEventRpc(&client, 1, 0.5, -2.25, 3);
    plrUpdateEffectRpc(&client, "u1", "s3cret");
    plrMnsSyncTouchEventRpc(&client, kTouchPoints.data(), uint32_t(kTouchPoints.size()));
    // Only the URL call fails. The client still records its packet, so it is decoded below with
    // the others.
    client.sendResult = -1;
    plrLaunchUrlRpc(&client, "abc");
    // Decoding within the same log capture adds the handler side's traces, so the token check
    // covers both ends.
    for (const Bytes& p : client.packets) decoded(p);
    // Bools are traced as 1, doubles with six decimals, the token as xxxxx, and a touch block by
    // its size alone on the sending side.
    std::vector<std::string> expected = {
        "plrInstallApkRpc(/t/a.apk, 1, id1, bridge, com.a, )\n",
        "returning from plrInstallApkRpc(/t/a.apk, 1, id1, bridge, com.a, )\n",
        "plrMnsSyncMouseEventRpc(1, 0.500000, -2.250000, 3)\n",
        "plrUpdateEffectRpc(u1, xxxxx)\n",
        "plrMnsSyncTouchEventRpc(32)\n",
        "plrLaunchUrlRpc: ipcSendToServer command failed, opcode = 2008",
        "plrMnsSyncMouseEvent (1, 0.500000, -2.250000, 3)\n",
        "plrMnsSyncMouseEvent returning\n",
        "plrLaunchUrl returning\n",
    };
    for (const std::string& line : expected) EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, line)) << line;
    EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "s3cret"));
    // The decoder's touch trace starts with a pointer, which differs from run to run, so only its
    // prefix is compared.
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrMnsSyncTouchEvent (0x"));
}

TEST(PlrIpc, APacketOverTheLimitIsNotSent) {
    tvxtest::LogCapture log;
    RecordingClient client;
    // The URL alone has as many characters as a whole packet may have bytes, so the header, string
    // length and NUL push it over the limit.
    std::string url(IPC_MAX_PACKET_LEN, 'u');
    plrLaunchUrlRpc(&client, url.c_str());
    EXPECT_TRUE(client.packets.empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrLaunchUrlRpc: packet over 65536 bytes, opcode = 2008"));
    plrLaunchUrlRpc(nullptr, "abc");  // no client: logged, nothing to send through
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "plrLaunchUrlRpc: no client, opcode = 2008"));
}

}  // namespace
