/*
 * Drives calls from the host to a simulated guest and checks the bytes that arrive, the log, and
 * how long a sender is held. A message travels in a read the guest has posted: one read carries
 * one message, and a sender that finds none waits. Tests about content start reader_, which keeps
 * posting reads, while tests about timing connect by hand and post single reads. Senders expected
 * to block run through std::async, and wait_for on the future tells blocked from finished. One
 * test goes the other way and issues host calls from the guest.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LogCapture.h"
#include "gcall/Gcall.h"
#include "guest/Guest.h"
#include "hcall/Hcall.h"
#include "vmsg/Vmsg.h"

using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<uint8_t>;
// The limit for things that must happen. A passing wait ends as soon as its event does, so the
// length is paid only when the event stays away.
constexpr auto kLong = 10s;
// How long a call has to stay unfinished to count as blocked. Every such check spends this time in
// full, so it is kept short.
constexpr auto kBlocked = 100ms;

// A messaging device with both call services on the device-service stand-in,
// and the simulated guest's driver.
class GcallTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(calls_.start(TVX_DEVSVC_PATH), 0); }
    void TearDown() override {
        calls_.stop();
        // The flag belongs to the process, not to the fixture. Left set, it would make the senders
        // of the next test give up where that test expects them to wait.
        gcallSetStopping(false);
    }
    // The guest's agent without a reader thread: a read posted with postRead
    // is the host's buffer once it returns.
    int connectGcal() {
        GuestVmsgConnection info;
        // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
        // that returns void.
        EXPECT_EQ(driver_.connect("gcal", &info), 0);
        return info.cid;
    }
    void postRead(int cid) {
        uint32_t status = 0;
        // The zero timeout makes the call return at once with the read left posted, which shows as
        // 110. A sender already waiting can fill the buffer before the call looks, and then the
        // result is 0 with status 0, so both outcomes pass.
        const int rc = driver_.request(cid, {}, 0, &status, 0ms);
        // Pending, or already answered by a sender that was waiting for it.
        ASSERT_TRUE(rc == 110 || (rc == 0 && status == 0)) << rc;
    }
    // Counts log lines holding the text, not occurrences within a line. It serves the checks where
    // a second copy of a line would be an error, which LogCapture::contains cannot tell.
    size_t logged(const tvxtest::LogCapture& log, const std::string& part) {
        size_t n = 0;
        for (const std::string& t : log.texts(XLOG_MODULE_GCALL)) n += t.find(part) != std::string::npos;
        return n;
    }
    // Has to stay ahead of the two references below: members are initialised in declaration order,
    // and the references bind to parts of this object.
    GuestCallMachine calls_;
    GuestVmsg& driver_ = calls_.driver;
    GuestGcall& reader_ = calls_.reader;
};

TEST_F(GcallTest, EncodersWriteTheirGoldenBytes) {
    struct Case {
        const char* what;
        std::function<void()> send;
        Bytes bytes;
    };
    // Each message starts with a little-endian id and its total length, header included. For
    // OnUnzipFileCompleted that is 8 + 4 for the integer + 5 for the empty text + 3 * 6 for the
    // one-letter texts = 35, or 0x23. Texts carry a length that counts their NUL, and nothing is
    // padded.
    const std::vector<Case> cases = {
        {"SynchronizeTime", [] { gcallSynchronizeTimeRpc(); }, {0xfe, 0x03, 0, 0, 8, 0, 0, 0}},
        {"EnableInputDebugging",
         [] { gcallEnableInputDebuggingRpc(true, false); },
         {0xec, 0x03, 0, 0, 0x10, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"CommonCommand", [] { gcallCommonCommandRpc(2, "", ""); }, {0x11, 0x04, 0, 0, 0x16, 0, 0, 0, 2, 0, 0,
                                                                     0,    1,    0, 0, 0,    0, 1, 0, 0, 0, 0}},
        {"SetVolume", [] { gcallSetVolumeRpc(false, 7); }, {0xff, 0x03, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}},
        {"OnUnzipFileCompleted",
         [] { gcallOnUnzipFileCompletedRpc(-2, "", "i", "s", "p"); },
         {0x12, 0x04, 0, 0,   0x23, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 1, 0, 0, 0,   0, 2,
          0,    0,    0, 'i', 0,    2, 0, 0, 0,    's',  0,    2,    0, 0, 0, 'p', 0}},
    };
    ASSERT_EQ(reader_.start(driver_), 0);
    // All calls come from this one thread, so they arrive in table order and got[k] can be
    // compared with cases[k].
    for (const Case& c : cases) c.send();
    ASSERT_TRUE(reader_.waitMessages(cases.size(), kLong));
    const auto got = reader_.messages();
    for (size_t k = 0; k < cases.size(); ++k) {
        EXPECT_EQ(got[k].bytes, cases[k].bytes) << cases[k].what;
        EXPECT_TRUE(got[k].known) << cases[k].what;
    }
    EXPECT_EQ(got[4].args[0].i, -2);
    // The index counts arguments, not texts: the integer -2 is 0, the empty text is 1, and "i" is
    // 2.
    EXPECT_EQ(got[4].texts[2], "i");
}

TEST_F(GcallTest, ACallBeforeTheGuestIsReadyWaitsAndGoesFirst) {
    auto sent = std::async(std::launch::async, [] { gcallLaunchUrlRpc("https://x.example/"); });
    // No reader has been started, so there is no posted read and the sender has to be waiting
    // still.
    EXPECT_EQ(sent.wait_for(kBlocked), std::future_status::timeout);
    ASSERT_EQ(reader_.start(driver_), 0);
    ASSERT_EQ(sent.wait_for(kLong), std::future_status::ready);
    ASSERT_TRUE(reader_.waitMessages(1, kLong));
    EXPECT_EQ(reader_.messages()[0].opcode, GCALL_LaunchUrl);
    EXPECT_EQ(reader_.messages()[0].texts[0], "https://x.example/");
}

TEST_F(GcallTest, OnePostedReadCarriesOneMessage) {
    // The guest reads one message and then posts nothing until released.
    ASSERT_EQ(reader_.start(driver_, [this](const GuestGcallMessage&) { reader_.hold(); }), 0);
    auto a = std::async(std::launch::async, [] { gcallSetLocaleRpc("de-DE"); });
    auto b = std::async(std::launch::async, [] { gcallSetLocaleRpc("fr-FR"); });
    ASSERT_TRUE(reader_.waitMessages(1, kLong));
    // Either thread may win the single read, so the test finds out which did and requires the
    // other to be blocked. If b won, the wait on a runs out its full 10 s before b is looked at.
    const bool aFirst =
        a.wait_for(kLong) == std::future_status::ready && b.wait_for(kBlocked) != std::future_status::ready;
    const bool bFirst = !aFirst && b.wait_for(kLong) == std::future_status::ready;
    ASSERT_TRUE(aFirst || bFirst);
    EXPECT_EQ(reader_.messages().size(), 1u);
    reader_.release();
    ASSERT_EQ(a.wait_for(kLong), std::future_status::ready);
    ASSERT_EQ(b.wait_for(kLong), std::future_status::ready);
    ASSERT_TRUE(reader_.waitMessages(2, kLong));
    const auto got = reader_.messages();
    // Two different texts, each from the known pair, mean that both messages came through once and
    // neither was repeated or lost.
    EXPECT_NE(got[0].texts[0], got[1].texts[0]);
    for (const auto& m : got) EXPECT_TRUE(m.texts[0] == "de-DE" || m.texts[0] == "fr-FR") << m.texts[0];
}

TEST_F(GcallTest, MessagesOver4096BytesAreRefused) {
    tvxtest::LogCapture log;
    ASSERT_EQ(reader_.start(driver_), 0);
    // The size is 8 for the header, 4 for the text's length, 4084 characters and the NUL, 4097 in
    // total. One character less gives 4096, the largest size accepted.
    gcallLaunchUrlRpc(std::string(4084, 'u'));  // 4097 bytes: refused, nothing taken
    gcallLaunchUrlRpc(std::string(4083, 'u'));  // exactly 4096: sent
    ASSERT_TRUE(reader_.waitMessages(1, kLong));
    EXPECT_EQ(reader_.messages().size(), 1u);
    EXPECT_EQ(reader_.messages()[0].bytes.size(), 4096u);
    EXPECT_EQ(gcallGetEncBuffer(4097), nullptr);
    EXPECT_TRUE(log.contains(XLOG_MODULE_GCALL, "4097 bytes is over 4096"));
}

TEST_F(GcallTest, PrivateTextIsNeverLogged) {
    tvxtest::LogCapture log;
    ASSERT_EQ(reader_.start(driver_), 0);
    // The first four calls carry the word "secret" in their text, each in a different kind of
    // private argument. The fifth has nothing private and shows what an ordinary logged call looks
    // like.
    gcallSetClipboardTextRpc("clip-secret");
    gcallAddLumioAccountRpc("{\"refreshToken\":\"tok-secret\"}");
    gcallRemoveLumioAccountRpc("me-secret@mail.example");
    gcallKelvaneEffectControlRpc(10, "user", "token-secret");
    gcallCommonCommandRpc(2, "", "");
    ASSERT_TRUE(reader_.waitMessages(5, kLong));
    for (const std::string& t : log.texts(XLOG_MODULE_GCALL)) EXPECT_EQ(t.find("secret"), std::string::npos) << t;
    // These two lines also prove that the calls were logged at all; with an empty log the loop
    // above would pass without checking anything.
    EXPECT_TRUE(log.contains(XLOG_MODULE_GCALL, "gcallAddLumioAccountRpc(xxxxx)"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_GCALL, "gcallCommonCommandRpc(GCALL_CC_EnableAds(2), , )"));
    // Masking is for the log alone: the guest still receives the full text.
    EXPECT_EQ(reader_.messages()[0].texts[0], "clip-secret");
}

TEST_F(GcallTest, TheGuestIssuesHostCallsAndReadsTheirReplies) {
    GuestHcall hcall;
    ASSERT_EQ(hcall.connect(driver_), 0);
    // Starts at a value the call is not expected to give, so the 0 below must have been written by
    // the call.
    uint32_t status = 9;
    const GmsgArg orientation[] = {gmsgInt(1)};
    ASSERT_EQ(hcall.call(HCALL_OnOrientationChanged, orientation, &status), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(hcall.result(HCALL_OnOrientationChanged, orientation), 0);
    // GetTimeInfo with the pending time source: time 0, zone zero-filled, result after both.
    std::fill(hcall.response().begin(), hcall.response().begin() + 80, 0xEE);
    const GmsgArg time[] = {gmsgOut(8), gmsgOut(64), gmsgInt(64)};
    ASSERT_EQ(hcall.call(HCALL_GetTimeInfo, time, &status), 0);
    EXPECT_EQ(status, 0u);
    for (int k = 0; k < 72; ++k) EXPECT_EQ(hcall.response()[k], 0) << k;
    EXPECT_EQ(hcall.result(HCALL_GetTimeInfo, time), 0);
    EXPECT_EQ(hcall.response()[76], 0xEE);
    const Bytes bad = {0x41, 0, 0, 0, 8, 0, 0, 0};  // id 65
    // The transport succeeds and returns 0 even for an id without a call; the refusal is reported
    // in the status.
    ASSERT_EQ(hcall.callRaw(bad, &status), 0);
    EXPECT_EQ(status, 2u);
}

TEST_F(GcallTest, TheStopEndsEveryWaitAndLeavesAPostedBufferUsable) {
    tvxtest::LogCapture log;
    auto waiting = std::async(std::launch::async, [] { gcallLaunchUrlRpc("a"); });
    EXPECT_EQ(waiting.wait_for(kBlocked), std::future_status::timeout);
    gcallSetStopping(true);
    ASSERT_EQ(waiting.wait_for(kLong), std::future_status::ready);
    // 14 bytes are the 8-byte header, the 4-byte length, "a" and its NUL.
    EXPECT_EQ(logged(log, "the player is stopping; a message of 14 bytes is not sent"), 1u);
    const GmsgArg url[] = {gmsgStr("b")};
    EXPECT_EQ(gcallSend(GCALL_LaunchUrl, url), -1) << "no buffer: not sent, not waited for";
    // A buffer the guest has posted still carries a message while stopping.
    const int cid = connectGcal();
    postRead(cid);
    EXPECT_EQ(gcallSend(GCALL_LaunchUrl, url), 0);
    EXPECT_EQ(guestGcallDecode(driver_.responseBuffer(cid)).texts, std::vector<std::string>{"b"});
    // Without the stop, senders wait for the guest again.
    gcallSetStopping(false);
    auto next = std::async(std::launch::async, [] { gcallLaunchUrlRpc("c"); });
    // The message "b" used up the only posted read, so this sender has nothing to write into until
    // the next postRead.
    EXPECT_EQ(next.wait_for(kBlocked), std::future_status::timeout);
    postRead(cid);
    ASSERT_EQ(next.wait_for(kLong), std::future_status::ready);
}

// A thread with a bound gives up on a guest that stopped reading once, then at
// once until the guest posts again; then it waits again. Other threads keep waiting.
TEST_F(GcallTest, ABoundedThreadWaitsForAStalledGuestOnce) {
    using Clock = std::chrono::steady_clock;
    tvxtest::LogCapture log;
    std::promise<void> posted;
    struct Seen {
        std::vector<int> rcs;
        Clock::duration first, rest, last;
    };
    auto bounded = std::async(std::launch::async, [ready = posted.get_future()]() mutable {
        const GmsgArg url[] = {gmsgStr("a")};
        // The bound belongs to the calling thread, so it is set inside the thread that sends. The
        // sender of "b" below sets none and has to go on waiting.
        gcallSetThreadWaitBound(200);
        Seen seen;
        auto t = Clock::now();
        seen.rcs.push_back(gcallSend(GCALL_LaunchUrl, url));
        seen.first = Clock::now() - t;
        t = Clock::now();
        // Twenty sends during the same stall. Together they must take less than one bound, so none
        // of them may wait again.
        for (int k = 0; k < 20; ++k) seen.rcs.push_back(gcallSend(GCALL_LaunchUrl, url));
        seen.rest = Clock::now() - t;
        ready.wait();
        seen.rcs.push_back(gcallSend(GCALL_LaunchUrl, url));
        t = Clock::now();
        seen.rcs.push_back(gcallSend(GCALL_LaunchUrl, url));
        seen.last = Clock::now() - t;
        return seen;
    });
    auto unbounded = std::async(std::launch::async, [] { gcallLaunchUrlRpc("b"); });
    // 500 ms is well past the other thread's 200 ms bound, so a bound that leaked between threads
    // would show here as a finished call.
    EXPECT_EQ(unbounded.wait_for(kBlocked * 5), std::future_status::timeout) << "a thread without a bound waits";
    const int cid = connectGcal();
    postRead(cid);
    // The first read has to be used up by "b" before the second is posted; the second is then left
    // for the bounded thread.
    ASSERT_EQ(unbounded.wait_for(kLong), std::future_status::ready);
    postRead(cid);
    // Signalled only after the read is posted, so the bounded thread's next send finds a buffer
    // and returns 0.
    posted.set_value();
    ASSERT_EQ(bounded.wait_for(kLong), std::future_status::ready);
    const Seen seen = bounded.get();
    // One send that waits and twenty that fail at once give 21 times -1. Then one send succeeds
    // with the posted read, and the last finds none and fails after a new wait.
    std::vector<int> expected(21, -1);
    expected.push_back(0);
    expected.push_back(-1);
    EXPECT_EQ(seen.rcs, expected);
    EXPECT_GE(seen.first, 200ms);
    EXPECT_LT(seen.rest, 200ms) << "no second wait for the same stall";
    EXPECT_GE(seen.last, 200ms) << "after a buffer came, a wait again";
    // Only the first and the last send waited out the bound; the twenty in between do not repeat
    // the line.
    EXPECT_EQ(logged(log, "the guest posted no buffer within 200 ms; a message of 14 bytes is not sent"), 2u);
}

// Power-off releases the device and unmaps its area: a buffer posted before
// is gone with it, and so is every send after.
TEST_F(GcallTest, AfterTheDeviceIsReleasedSendsFailAndWriteNothing) {
    tvxtest::LogCapture log;
    postRead(connectGcal());
    // The guest's side closes before the machine stops, with the posted read still unused. That
    // read must not make the sends below succeed.
    driver_.close();
    calls_.machine->stop();
    const GmsgArg url[] = {gmsgStr("https://x.example/")};
    EXPECT_EQ(gcallSend(GCALL_LaunchUrl, url), -1);
    gcallSetVolumeRpc(false, 3);
    EXPECT_EQ(logged(log, "the messaging device is gone"), 2u);
}

TEST_F(GcallTest, AReleaseEndsWaitingSendersAndWaitsForOneWriting) {
    auto waiting = std::async(std::launch::async, [] { gcallLaunchUrlRpc("a"); });
    EXPECT_EQ(waiting.wait_for(kBlocked), std::future_status::timeout);
    const int cid = connectGcal();
    postRead(cid);
    ASSERT_EQ(waiting.wait_for(kLong), std::future_status::ready);  // it took that read
    postRead(cid);
    // Takes the second posted read and keeps it, which makes this thread the writer that the
    // release has to wait for.
    uint8_t* buffer = gcallGetEncBuffer(16);
    ASSERT_NE(buffer, nullptr);
    auto late = std::async(std::launch::async, [] { gcallLaunchUrlRpc("c"); });
    EXPECT_EQ(late.wait_for(kBlocked), std::future_status::timeout);
    driver_.close();
    // Runs in its own thread because the stop cannot return until this thread hands its buffer
    // back below; called directly, it would block the test for good.
    auto released = std::async(std::launch::async, [this] { calls_.machine->stop(); });
    ASSERT_EQ(late.wait_for(kLong), std::future_status::ready) << "the release ends the wait";
    EXPECT_EQ(released.wait_for(kBlocked), std::future_status::timeout) << "but waits for the writer";
    std::memset(buffer, 0, 16);  // still mapped
    // Handing the buffer back is what lets the release finish, even though the device is already
    // going away.
    gcallSendEncBuffer(buffer, 16);
    ASSERT_EQ(released.wait_for(kLong), std::future_status::ready);
}

}  // namespace
