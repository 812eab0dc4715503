/*
 * Checks the launcher bridge's client calls from both sides: the packet each one sends, byte for
 * byte, and what it writes to the log. A table pairs each call with its expected packet, and the
 * first test runs it against a client that stores packets instead of sending them, then decodes
 * the same bytes with the call's own description. The second test reads the trace lines and tries
 * a client with no server behind it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "IpcTestSupport.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "bridge/client/BridgeClient.h"

namespace {

using tvxtest::Bytes;
using tvxtest::f64;
using tvxtest::hex;
using tvxtest::pkt;
using tvxtest::RecordingClient;
using tvxtest::str;
using tvxtest::toHex;
using tvxtest::u32;

// encode makes one bridge call on the client it is given, and bytes is the whole packet expected
// from it, header included.
struct Golden {
    std::function<void(IpcClient*)> encode;
    Bytes bytes;
};

// The entries must stay in the order of g_bridgeIpcCalls, because the test pairs the two by index.
// The packets written out in hex show the layout: opcode, total size and a zero word, 12 bytes in
// all, then the arguments. For 3006 the size is 0x16 = 22: the header, a length of 6 that counts
// the closing zero, and "Pie64" with that zero. An empty string therefore has length 1, and -1
// travels as 0xffffffff.
const std::vector<Golden>& goldens() {
    // clang-format off
    static const std::vector<Golden> table = {
        {[](IpcClient* c) { bridgeOnAppInstalledRpc(c, "Pie64", "com.a", "com.a.Main", "A", 12, "1.2", "a.png", true); },
         pkt(3000, {str("Pie64"), str("com.a"), str("com.a.Main"), str("A"), u32(12), str("1.2"), str("a.png"), u32(1)})},
        {[](IpcClient* c) { bridgeOnAppUninstalledRpc(c, "Pie64", "com.a"); }, pkt(3001, {str("Pie64"), str("com.a")})},
        {[](IpcClient* c) { bridgeOnApkInstallCompletedRpc(c, "Pie64", -1, "/t/a.apk", "low_disk_space", ""); },
         pkt(3002, {str("Pie64"), u32(0xffffffff), str("/t/a.apk"), str("low_disk_space"), hex("01 00 00 00 00")})},
        {[](IpcClient* c) { bridgeOnInstanceListUpdatedRpc(c); }, hex("bb 0b 00 00  0c 00 00 00  00 00 00 00")},
        {[](IpcClient* c) { bridgeInstallImageProgressRpc(c, "Pie64", 3, 0.75); },
         pkt(3004, {str("Pie64"), u32(3), f64(0.75)})},
        {[](IpcClient* c) { bridgeOnCreateInstanceCompletedRpc(c, 0, "Pie64_1"); }, pkt(3005, {u32(0), str("Pie64_1")})},
        {[](IpcClient* c) { bridgeOnInstanceConfigurationChangedRpc(c, "Pie64"); },
         hex("be 0b 00 00  16 00 00 00  00 00 00 00  06 00 00 00  50 69 65 36 34 00")},
        {[](IpcClient* c) { bridgeOnAppDisplayedRpc(c, "Pie64", "com.a"); }, pkt(3007, {str("Pie64"), str("com.a")})},
        {[](IpcClient* c) { bridgeOnAccountListUpdatedRpc(c, "Pie64", "me@example.com", 1); },
         pkt(3008, {str("Pie64"), str("me@example.com"), u32(1)})},
        {[](IpcClient* c) { bridgeOnAffiliateTrackingCompletedRpc(c, "Pie64", "{\"a\":1}"); },
         pkt(3009, {str("Pie64"), str("{\"a\":1}")})},
        {[](IpcClient* c) { bridgeOnLumioAccountsUpdatedRpc(c); }, hex("c2 0b 00 00  0c 00 00 00  00 00 00 00")},
        {[](IpcClient* c) { bridgeOnInstanceStateUpdatedRpc(c, "Pie64", 3, "Close_by_MIM"); },
         pkt(3011, {str("Pie64"), u32(3), str("Close_by_MIM")})},
    };
    // clang-format on
    return table;
}

TEST(BridgeClient, EveryCallEncodesToItsBytesAndReadsBackWhole) {
    // A call added without a table entry stops the test here, and the loop below cannot index past
    // g_bridgeIpcCalls.
    ASSERT_EQ(goldens().size(), g_bridgeIpcCallCount);
    for (size_t n = 0; n < goldens().size(); ++n) {
        const Golden& g = goldens()[n];
        RecordingClient client;
        g.encode(&client);
        // Exactly one packet per call. This has to be an assert because the next lines read
        // element 0.
        ASSERT_EQ(client.packets.size(), 1u) << n;
        EXPECT_EQ(toHex(client.packets[0]), toHex(g.bytes)) << n;
        EXPECT_TRUE(client.closedAfter[0]) << n;
        const IpcCall& call = g_bridgeIpcCalls[n];
        EXPECT_EQ(ipcGetU32(g.bytes.data()), call.opcode) << n;
        // Eight is the most arguments any call in the table has, in the app-installed one, so a
        // longer call needs a larger array.
        IpcArg args[8];
        const char* why = "";
        EXPECT_TRUE(ipcDecode(g.bytes.data(), g.bytes.size(), call, args, &why)) << n << ": " << why;
    }
}

TEST(BridgeClient, TracesMaskTheAccountAndAnAbsentBridgeIsLoggedOnce) {
    tvxtest::qtApp();
    tvxtest::LogCapture log;
    RecordingClient recording;
    bridgeOnAccountListUpdatedRpc(&recording, "Pie64", "me@example.com", 0);
    bridgeInstallImageProgressRpc(&recording, "Pie64", 3, 0.75);
    EXPECT_TRUE(log.contains(XLOG_MODULE_BRIDGE, "bridgeOnAccountListUpdatedRpc(Pie64, xxxxx, 0)\n"));
    // The double is traced with six decimals, so 0.75 reads 0.750000.
    EXPECT_TRUE(log.contains(XLOG_MODULE_BRIDGE, "returning from bridgeInstallImageProgressRpc(Pie64, 3, 0.750000)\n"));
    // Covers every captured bridge line, so the address must not slip out through another message
    // either.
    EXPECT_FALSE(log.contains(XLOG_MODULE_BRIDGE, "me@example.com"));

    IpcClient absent;
    // Init succeeds although no server has this name, so the failure only shows when a call is
    // sent.
    ASSERT_EQ(absent.ipcClientInit("tvx_launcher_bridge_vrd"), 0);
    bridgeOnInstanceStateUpdatedRpc(&absent, "Pie64", 3, "");
    int failures = 0;
    // Lines are counted, not just searched for, so a send that logged its failure twice would fail
    // the test.
    for (const std::string& line : log.texts(XLOG_MODULE_BRIDGE))
        if (line.find("ipcSendToServer command failed, opcode = 3011") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 1);
}

}  // namespace
