#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHost.h"
#include "ntp/Ntp.h"

using namespace std::chrono_literals;

namespace {

// What the recording handlers saw, in order.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> calls;
    bool holdPosted = false;  // the worker's orientation task waits while set
    std::string lastEmail;

    void add(std::string what) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(what));
        changed.notify_all();
    }
    // Here n is the total since the last reset, not the number of new calls: after one synchronous
    // and two posted calls a test waits for 3. Returns false if that many have not arrived within
    // ten seconds.
    bool waitFor(size_t n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return calls.size() >= n; });
    }
    // Does not wait for the worker. A test that posts recorded calls has to wait for them before
    // it ends, or a late one lands in the next test's record.
    void reset() {
        std::lock_guard lock(mutex);
        calls.clear();
        holdPosted = false;
    }
};
Record g_rec;

}  // namespace

// Recording stand-ins for the player-side handlers and the time source.
void plrOnOrientationChangedHcall(int orientation) {
    std::unique_lock lock(g_rec.mutex);
    // Blocks the worker itself, so tasks queued behind this one are held up too. The time limit
    // keeps a failed test from hanging it for good.
    g_rec.changed.wait_for(lock, 10s, [] { return !g_rec.holdPosted; });
    // Released first because add locks the same mutex, which is not recursive; calling it with the
    // lock held would deadlock.
    lock.unlock();
    g_rec.add("orientation " + std::to_string(orientation));
}
void plrOnAppUninstalledHcall(const std::string& package) { g_rec.add("uninstalled " + package); }
void plrOnCursorLocationChangedHcall(int x, int y) {
    g_rec.add("cursor " + std::to_string(x) + "," + std::to_string(y));
}
bool plrIsAppLaunchAllowedHcall(const std::string& package, bool) { return package != "blocked"; }
void plrOnGoogleLoginCompletedHcall(const std::string& emailId) { g_rec.add("login " + emailId); }
void plrSetClipboardTextHcall(const std::string&) { throw std::runtime_error("clipboard gone"); }
int plrGetPropsHcall(uint8_t* props, int len, uint8_t* count) {
    if (len == 5) {  // decodes a request of its own before it answers
        // The inner request has its own area and reply buffer, so only state kept inside the
        // decoder could disturb the outer one. The return value becomes the outer result: 5 if the
        // inner request was accepted, -5 if not.
        std::vector<uint8_t> area(HCALL_AREA_SIZE, 0), reply(HCALL_AREA_SIZE, 0);
        const std::string inner = gmsgEncodeToString(HCALL_OnAppUninstalled, std::vector{gmsgStr("inner")});
        std::memcpy(area.data(), inner.data(), inner.size());
        return hcallDecode(area.data(), area.size(), reply.data()) ? 5 : -5;
    }
    static const char kText[] = "ro.a=1";
    // Counts the terminating zero: six characters and the zero make 7.
    const int need = sizeof kText;
    // Written before the length check, so a caller whose area is too small still learns the size
    // it needs.
    std::memcpy(count, &need, 4);
    if (len < need) return 27;
    std::memcpy(props, kText, sizeof kText);
    return 0;
}
void ntpGetTime(uint8_t* time, char* timeZone, int tzlen) {
    // Eight different bytes, so a swapped or shifted copy shows. On a little-endian machine they
    // lie in memory as 8, 7, 6 down to 1.
    const uint64_t ms = 0x0102030405060708ull;
    std::memcpy(time, &ms, 8);
    // Zeroes the whole area, then copies at most tzlen - 1 characters, so the text stays
    // terminated. This needs tzlen to be at least 1; the decoder turns away 0 and negative values
    // before this is reached.
    std::memset(timeZone, 0, static_cast<size_t>(tzlen));
    std::strncpy(timeZone, "Europe/Berlin", static_cast<size_t>(tzlen) - 1);
}

namespace {

// Not zero, so that a written 0 can be told from a byte nobody wrote.
constexpr uint8_t kFill = 0xAA;

class HcallTest : public testing::Test {
protected:
    void SetUp() override {
        g_rec.reset();
        response.fill(kFill);
    }
    // The request as the guest leaves it in its request area.
    bool call(uint32_t id, std::vector<GmsgArg> args) {
        // A full-size area with zeros after the request. The malformed cases do not use this
        // helper, as they need areas that end early.
        std::vector<uint8_t> area(HCALL_AREA_SIZE, 0);
        const std::string bytes = gmsgEncodeToString(id, args);
        std::memcpy(area.data(), bytes.data(), bytes.size());
        return hcallDecode(area.data(), area.size(), response.data());
    }
    bool untouched() const {
        for (uint8_t b : response)
            if (b != kFill) return false;
        return true;
    }
    // Takes a byte offset into the response and copies, so the offset need not be aligned.
    int32_t i32At(size_t at) const {
        int32_t v;
        std::memcpy(&v, response.data() + at, 4);
        return v;
    }
    std::array<uint8_t, HCALL_AREA_SIZE> response{};
};

TEST_F(HcallTest, MalformedRequestsAreRefusedUntouched) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // from offset 0; the area is exactly this long
    };
    // Spells out a 32-bit word with the low byte first: 65 becomes 65, 0, 0, 0.
    auto le = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    auto cat = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Each request starts with the id and a length word that counts the header too, such as 12 for
    // one integer. In the string case the text claims 5 bytes where 4 follow. The first out-area
    // case adds up to 0x3FFD, and the four-byte result behind the areas would end at 0x4001. In
    // the wrapping case 0xFFFFFFF8 + 0x10 is 8 in 32 bits, so a sum of that width would look small
    // enough.
    const std::vector<Case> cases = {
        {"short header", {7, 0, 0, 0}},
        {"id 0", cat({le(0), le(8)})},
        {"id 65", cat({le(65), le(8)})},
        {"integer straddles the end", cat({le(HCALL_OnOrientationChanged), le(12), {1, 0}})},
        {"string past the end", cat({le(HCALL_OnAppUninstalled), le(16), le(5), {'a', 'b', 'c', 0}})},
        {"string length word cut", cat({le(HCALL_OnAppUninstalled), le(16), {4, 0}})},
        {"out-areas over the response", cat({le(HCALL_GetTimeInfo), le(20), le(0x3000), le(0xFFD), le(1)})},
        {"out-areas wrap 32 bits", cat({le(HCALL_GetTimeInfo), le(20), le(0xFFFFFFF8u), le(0x10), le(1)})},
        {"props len over its area", cat({le(HCALL_GetProps), le(20), le(16), le(17), le(4)})},
        {"props count under 4", cat({le(HCALL_GetProps), le(20), le(16), le(16), le(3)})},
        {"time area under 8", cat({le(HCALL_GetTimeInfo), le(20), le(4), le(64), le(64)})},
        {"tzlen over its area", cat({le(HCALL_GetTimeInfo), le(20), le(8), le(64), le(65)})},
        {"tzlen 0", cat({le(HCALL_GetTimeInfo), le(20), le(8), le(64), le(0)})},
        {"tzlen negative", cat({le(HCALL_GetTimeInfo), le(20), le(8), le(64), le(0xFFFFFFFFu)})},
    };
    for (const Case& c : cases) {
        response.fill(kFill);
        EXPECT_FALSE(hcallDecode(c.bytes.data(), c.bytes.size(), response.data())) << c.what;
        EXPECT_TRUE(untouched()) << c.what;
    }
    // Queued behind anything a refused request might have posted. If "flush" is the only entry
    // once it has run, no recording handler was reached.
    hcallPost([] { g_rec.add("flush"); });
    ASSERT_TRUE(g_rec.waitFor(1));
    EXPECT_EQ(g_rec.calls, std::vector<std::string>{"flush"});
}

TEST_F(HcallTest, BadIdAndShortRequestLogTheirLines) {
    tvxtest::LogCapture log;
    const uint8_t zero[8] = {0, 0, 0, 0, 8, 0, 0, 0};
    EXPECT_FALSE(hcallDecode(zero, sizeof zero, response.data()));
    // The same bytes cut to 5, less than the eight-byte header. The length is judged before the
    // id, so the log gets the length line and not a second one about id 0.
    EXPECT_FALSE(hcallDecode(zero, 5, response.data()));
    EXPECT_EQ(log.texts(XLOG_MODULE_HCALL),
              (std::vector<std::string>{"hcallDecode: invalid opcode: 0", "hcallDecode: invalid bufferLen: 5"}));
}

TEST_F(HcallTest, RepliesOfTheSpecialLayouts) {
    // GetTimeInfo: time, zone padded with zeros, result after both.
    ASSERT_TRUE(call(HCALL_GetTimeInfo, {gmsgOut(8), gmsgOut(64), gmsgInt(64)}));
    const uint8_t time[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(std::memcmp(response.data(), time, 8), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(response.data() + 8)), "Europe/Berlin");
    // The time takes 8 bytes and the zone name 13, so the padding runs from 21 up to 72, where the
    // 64-byte zone area ends and the result begins.
    for (size_t k = 8 + 13; k < 72; ++k) EXPECT_EQ(response[k], 0) << k;
    EXPECT_EQ(i32At(72), 0);
    // The reply ends with the result at 72 to 75; the byte after it must not be written.
    EXPECT_EQ(response[76], kFill);

    // GetProps: the text and its size, or 27 with the size needed and props untouched.
    response.fill(kFill);
    ASSERT_TRUE(call(HCALL_GetProps, {gmsgOut(32), gmsgInt(32), gmsgOut(4)}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(response.data())), "ro.a=1");
    // The count area follows the 32 bytes of props directly, and the result follows its 4 bytes,
    // at 36.
    EXPECT_EQ(i32At(32), 7);
    EXPECT_EQ(i32At(36), 0);
    response.fill(kFill);
    ASSERT_TRUE(call(HCALL_GetProps, {gmsgOut(4), gmsgInt(4), gmsgOut(4)}));
    EXPECT_EQ(response[0], kFill);
    // With a 4-byte props area the count moves to offset 4 and the result to 8. The handler's 27
    // is passed on as the result, while the request itself still counts as accepted.
    EXPECT_EQ(i32At(4), 7);
    EXPECT_EQ(i32At(8), 27);

    // IsAppLaunchAllowed: one byte; bytes 1 to 3 keep what they held.
    response.fill(kFill);
    ASSERT_TRUE(call(HCALL_IsAppLaunchAllowed, {gmsgStr("blocked"), gmsgBool(false)}));
    EXPECT_EQ(response[0], 0);
    EXPECT_EQ(response[1], kFill);
    // The response is not refilled in between, so the check of byte 3 covers both calls.
    ASSERT_TRUE(call(HCALL_IsAppLaunchAllowed, {gmsgStr("game"), gmsgBool(true)}));
    EXPECT_EQ(response[0], 1);
    EXPECT_EQ(response[3], kFill);

    // Any other call: an i32 at offset 0.
    response.fill(kFill);
    ASSERT_TRUE(call(HCALL_OnOrientationChanged, {gmsgInt(1)}));
    EXPECT_EQ(i32At(0), 0);
    EXPECT_EQ(response[4], kFill);
    // The orientation task was only posted; waiting for it keeps it out of the next test's record.
    ASSERT_TRUE(g_rec.waitFor(1));
}

// Each request is read into the same record again: a short one after one that
// outgrew the record's own room, and a request decoded inside a handler, which
// must leave the outer request's values (its reply's place) as they were.
TEST_F(HcallTest, EveryRequestIsReadAfresh) {
    const std::string big(3000, 'p');
    ASSERT_TRUE(call(HCALL_OnAppUninstalled, {gmsgStr(big)}));
    ASSERT_TRUE(call(HCALL_OnAppUninstalled, {gmsgStr("abc")}));
    // An empty text must come through as empty, with nothing of "abc" left behind it.
    ASSERT_TRUE(call(HCALL_OnAppUninstalled, {gmsgStr("")}));
    ASSERT_TRUE(call(HCALL_GetProps, {gmsgOut(16), gmsgInt(5), gmsgOut(4)}));
    EXPECT_EQ(i32At(20), 5);  // after the out-areas of GetProps, not the inner call's
    // Three requests sent from here plus the one posted from inside the GetProps handler, which
    // comes last in the queue.
    ASSERT_TRUE(g_rec.waitFor(4));
    EXPECT_EQ(g_rec.calls,
              (std::vector<std::string>{"uninstalled " + big, "uninstalled abc", "uninstalled ", "uninstalled inner"}));
}

TEST_F(HcallTest, SyncCallsOvertakePostedOnesWhichRunInOrder) {
    {
        std::lock_guard lock(g_rec.mutex);
        // Set before the first request, as the worker may pick up the orientation task as soon as
        // it is posted.
        g_rec.holdPosted = true;
    }
    ASSERT_TRUE(call(HCALL_OnOrientationChanged, {gmsgInt(1)}));
    ASSERT_TRUE(call(HCALL_OnAppUninstalled, {gmsgStr("abc")}));
    // The posted call answered at once; the synchronous one works right here.
    ASSERT_TRUE(call(HCALL_OnCursorLocationChanged, {gmsgInt(3), gmsgInt(4)}));
    {
        std::lock_guard lock(g_rec.mutex);
        // The cursor call was sent last but is the only one recorded: the orientation task is
        // held, and the uninstall waits behind it.
        EXPECT_EQ(g_rec.calls, std::vector<std::string>{"cursor 3,4"});
        g_rec.holdPosted = false;
        // The held task sleeps on this condition variable, so clearing the flag alone would leave
        // it asleep until something else wakes it or its time runs out.
        g_rec.changed.notify_all();
    }
    ASSERT_TRUE(g_rec.waitFor(3));
    EXPECT_EQ(g_rec.calls, (std::vector<std::string>{"cursor 3,4", "orientation 1", "uninstalled abc"}));
}

TEST_F(HcallTest, PrivateTextIsNeverLogged) {
    tvxtest::LogCapture log;
    ASSERT_TRUE(call(HCALL_OnGoogleLoginCompleted, {gmsgStr("me@mail.example")}));
    ASSERT_TRUE(call(HCALL_SetClipboardText, {gmsgStr("secret clip")}));  // its handler throws
    ASSERT_TRUE(call(HCALL_GoogleAccountListUpdated, {gmsgStr("me@mail.example"), gmsgInt(1)}));
    ASSERT_TRUE(call(HCALL_AvailableLumioAccounts, {gmsgInt(0), gmsgStr("[\"me@mail.example\"]")}));
    ASSERT_TRUE(call(HCALL_OnLumioAccountAdded, {gmsgStr("token-me")}));
    ASSERT_TRUE(call(HCALL_OnLumioAccountRemoved, {gmsgStr("me@mail.example")}));
    ASSERT_TRUE(call(HCALL_HandleCustomIAP, {gmsgStr("buy"), gmsgStr("receipt-me")}));
    ASSERT_TRUE(call(HCALL_OnIAPCompleted, {gmsgStr("store"), gmsgStr("receipt-me")}));
    // The worker survives the throwing task and still runs the login handler.
    ASSERT_TRUE(g_rec.waitFor(1));
    EXPECT_EQ(g_rec.calls[0], "login me@mail.example");
    // Searches for fragments rather than whole arguments, so a text that is logged only in part,
    // or inside a longer line, is found as well.
    for (const std::string& t : log.texts(XLOG_MODULE_HCALL)) {
        EXPECT_EQ(t.find("me@mail"), std::string::npos) << t;
        EXPECT_EQ(t.find("secret"), std::string::npos) << t;
        EXPECT_EQ(t.find("receipt"), std::string::npos) << t;
        EXPECT_EQ(t.find("token"), std::string::npos) << t;
    }
    // These lines must be there, which also shows that the capture was working and the searches
    // above did not pass on an empty log. The address is replaced by a fixed run of x, so not even
    // its length shows.
    EXPECT_TRUE(log.contains(XLOG_MODULE_HCALL, "hcallOnGoogleLoginCompletedClbk : emailId = xxxxx"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_HCALL, "hcallOnGoogleLoginCompleted (0x"));
}

TEST_F(HcallTest, QuestRulesThatAreNotJsonAreStillAnswered) {
    // The request is well formed even though its text is not JSON, so it is accepted and gets the
    // usual result of 0.
    EXPECT_TRUE(call(HCALL_UpdateQuestRules, {gmsgStr("{not json")}));
    EXPECT_EQ(i32At(0), 0);
}

// The player's teardown ends the worker for good, so in a child of its own:
// the task still running and the one queued behind it finish before
// hcallFini returns, and posts from then on (from a task or after) are dropped.
TEST(HcallFiniDeathTest, TeardownWaitsForTheWorkersTasksThenTakesNoMore) {
    // The child exits with 0 only if step was 2 when hcallFini returned and still is 200 ms later;
    // otherwise the code is 10 plus the value seen at that moment. Because the suite name ends in
    // DeathTest, gtest runs it ahead of the other suites. That matters where the child is forked,
    // since it inherits only the calling thread and not a worker started earlier.
    EXPECT_EXIT(
        {
            static std::atomic<int> step{0};
            hcallPost([] {
                // Much longer than the 50 ms the main thread waits, so hcallFini is called while
                // this task is still running.
                std::this_thread::sleep_for(300ms);
                step = 1;
            });
            hcallPost([] {
                // Gives 2 only if the first task has finished; 50 would mean that the two
                // overlapped or ran out of order.
                step = step == 1 ? 2 : 50;
                // Keeps this task busy after step is 2, so the post below is made while hcallFini
                // is waiting.
                std::this_thread::sleep_for(100ms);
                // Must be dropped: if it ran, step would become 60 and the child would exit with
                // an error code.
                hcallPost([] { step = 60; });
            });
            std::this_thread::sleep_for(50ms);  // the first task is running
            hcallFini();
            const int atFini = step;
            hcallPost([] { step = 70; });
            hcallFini();
            std::this_thread::sleep_for(200ms);
            std::_Exit(atFini == 2 && step == 2 ? 0 : 10 + atFini);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
