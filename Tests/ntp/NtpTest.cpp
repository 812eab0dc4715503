// Guest time: the SNTP packets, the exchange against a scripted server on
// loopback (what counts as a reply, the 3-second limit, the time-zone area),
// a real NTP server, and the guest's GetTimeInfo holding the messaging device.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gmsg/HcallCalls.h"
#include "guest/Guest.h"
#include "ntp/Ntp.h"
#include "ntp/NtpClient.h"

// The C library defines environ, but POSIX leaves its declaration to the program. Chronyd passes
// it to posix_spawn, so the daemon runs with the test's own environment.
extern char** environ;

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int kNtp = XLOG_MODULE_NTP;
// Receive timestamps at bytes 32 to 39: 1970-01-01 00:00:00.500 and 00:00:01.000 UTC.
const Bytes kHalfSecond = {0x83, 0xaa, 0x7e, 0x80, 0x80, 0x00, 0x00, 0x00};
// The first four bytes count seconds from 1900: 0x83aa7e80 is 2208988800, the Unix epoch. The
// other four are a fraction of 2^32, so 0x80000000 above is half a second. The two constants
// decode to 500 and 1000 ms, which tells the tests which datagram was taken.
const Bytes kOneSecond = {0x83, 0xaa, 0x7e, 0x81, 0x00, 0x00, 0x00, 0x00};

// Measured on the steady clock, so a change of the system time during a test does not bend the
// limits checked. Part milliseconds are cut off.
int64_t sinceMs(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

// Opens a UDP socket on loopback and reports its address through `bound`, which may be null. The
// caller owns the descriptor and closes it.
int udpSocket(sockaddr_in* bound) {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The port was left 0 for bind, so the kernel chose a free one; only getsockname tells which.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    if (bound) *bound = a;
    return fd;
}

// A time server on 127.0.0.1 that answers each request with a script of
// datagrams: their length and receive timestamp, and whether they come from
// the server's own port or from a stranger's.
class ScriptedServer {
public:
    // One scripted reply. `length` is what goes on the wire and may cut the packet short; a
    // stranger's datagram leaves from a second socket and so has another source port.
    struct Datagram {
        size_t length;
        Bytes receiveTimestamp;
        bool fromStranger = false;
    };

    // Both sockets are bound before the thread starts. port() is therefore valid once the
    // constructor returns, and a request that arrives before the first poll waits in the socket's
    // queue.
    explicit ScriptedServer(std::vector<Datagram> script) : script_(std::move(script)) {
        fd_ = udpSocket(&address_);
        stranger_ = udpSocket(nullptr);
        thread_ = std::thread([this] { run(); });
    }
    // The thread sees the flag after at most one 20 ms poll. It must be joined before the sockets
    // are closed, or run() could use a descriptor that is gone or already reused.
    ~ScriptedServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
        ::close(stranger_);
    }
    uint16_t port() const { return ntohs(address_.sin_port); }
    // Returns a copy made under the lock, because the server thread may append while a test looks
    // at the list.
    std::vector<Bytes> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The timeout bounds how long the destructor waits for the thread; a timeout and an
            // error both lead back to the stop flag.
            if (::poll(&p, 1, 20) <= 0) continue;
            uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0) continue;
            {
                // The request is recorded before the replies go out, so a test that already has
                // its answer finds the request in the list. With an empty script the request is
                // still recorded and nothing is sent.
                std::lock_guard lock(mutex_);
                requests_.emplace_back(buffer, buffer + n);
            }
            for (const Datagram& d : script_) {
                // Built with at least 40 bytes, so that the timestamp at 32 to 39 fits whatever
                // the script says, and cut to the scripted length afterwards. A length of 20 would
                // be filled in at 40 bytes and sent as 20.
                Bytes reply(std::max<size_t>(d.length, 40), 0);
                reply[0] = 0x24;  // leap 0, version 4, mode 4 (server)
                std::copy(d.receiveTimestamp.begin(), d.receiveTimestamp.end(), reply.begin() + 32);
                reply.resize(d.length);
                ::sendto(d.fromStranger ? stranger_ : fd_, reply.data(), reply.size(), 0,
                         reinterpret_cast<sockaddr*>(&from), len);
            }
        }
    }

    std::vector<Datagram> script_;
    sockaddr_in address_{};
    int fd_ = -1;
    int stranger_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Bytes> requests_;
};

// Holds one configuration for the whole suite and starts the NTP thread before each test. ntpInit
// therefore has to return 0 on repeated calls too. Tests that redirect the server port put
// NTP_SERVER_PORT back at their end.
class NtpTest : public testing::Test {
protected:
    // Runs once for each suite built on this fixture, so NtpStartTest gets a folder and a confInit
    // of its own before NtpTest gets another. The suites run one after the other, which lets them
    // share dir_.
    static void SetUpTestSuite() {
        tvxtest::qtApp();
        dir_ = new tvxtest::TempDir;
        const std::string path = dir_->file("tarvix.conf");
        tvxtest::writeFile(path, "");
        ASSERT_EQ(confInit(path, false, false), 0);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // The server name is set again for each test because some tests replace it.
    void SetUp() override {
        ASSERT_EQ(ntpInit(), 0);
        confSetString("tvx.feature.ntp_server", "127.0.0.1");
    }

    struct Answer {
        // A start value no test expects, so a call that writes 0 can be told from one that leaves
        // the time alone.
        uint64_t ms = 0xDEAD;
        std::array<char, 80> zone{};
        int64_t tookMs = 0;
    };
    // ntpGetTime with a zone area of `tzlen` bytes inside a larger one filled with 'x'.
    static Answer ask(int tzlen) {
        // The area is 80 bytes, so `tzlen` may be at most 80. Every byte starts as 'x', which
        // shows both where the padding ends and whether anything was written behind it. Zero and
        // negative lengths are passed on as they are.
        Answer a;
        a.zone.fill('x');
        const auto start = std::chrono::steady_clock::now();
        ntpGetTime(&a.ms, a.zone.data(), tzlen);
        a.tookMs = sinceMs(start);
        return a;
    }
    // The search for the NUL stops at 80 bytes, since a refused request leaves the area full of
    // 'x' with no terminator.
    static std::string zoneText(const Answer& a) { return std::string(a.zone.data(), ::strnlen(a.zone.data(), 80)); }

    static tvxtest::TempDir* dir_;
};
tvxtest::TempDir* NtpTest::dir_ = nullptr;

// First in the file: nothing has started the NTP thread yet.
TEST(NtpBeforeInit, EndsByTheTimeLimitWithTimeZero) {
    tvxtest::LogCapture log;
    uint64_t ms = 7;
    char zone[16];
    std::memset(zone, 'x', sizeof zone);
    const auto start = std::chrono::steady_clock::now();
    // Only 14 of the 16 bytes are offered, so the last two have to keep their 'x'.
    ntpGetTime(&ms, zone, 14);
    // The limit is 3 seconds; the check allows 100 ms less.
    EXPECT_GE(sinceMs(start), 2900);
    EXPECT_EQ(ms, 0u);
    EXPECT_EQ(std::string(zone, 16), std::string(14, '\0') + "xx");
    EXPECT_TRUE(log.contains(kNtp, "set zero time due to NTP timeout"));
}

// A request made before the thread starts waits for the start, within the
// same limit, and then asks: the guest's boot asks before main is done.
class NtpStartTest : public NtpTest {
protected:
    // Leaves out the ntpInit of the base fixture, so the test itself decides when the thread
    // starts. This suite has to run before NtpTest, whose SetUp would have started the thread
    // already.
    void SetUp() override { confSetString("tvx.feature.ntp_server", "127.0.0.1"); }
};

TEST_F(NtpStartTest, ARequestBeforeTheStartWaitsForItAndAsks) {
    ScriptedServer server({{48, kHalfSecond}});
    ntpSetServerPort(server.port());
    Answer a;
    std::thread asker([&a] { a = ask(64); });
    // Gives the asker time to enter ntpGetTime while there is no thread yet, and leaves about 2.7
    // of the 3 seconds for the start and the exchange.
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(ntpInit(), 0);
    // `a` belongs to the asker thread until this join; it is read only afterwards.
    asker.join();
    ntpSetServerPort(NTP_SERVER_PORT);
    EXPECT_EQ(a.ms, 500u) << "the request went out once the thread ran";
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(NtpPacket, RequestAndReplyTimestamps) {
    // 250 ms is a quarter of a second, so the fraction in the transmit timestamp is a quarter of
    // 2^32, 0x40000000. The first byte 0x23 is leap 0, version 4, mode 3 (client), and every other
    // byte must be 0.
    auto req = ntpEncodeRequest(250);
    Bytes expect(48, 0);
    expect[0] = 0x23;
    const Bytes ts = {0x83, 0xaa, 0x7e, 0x80, 0x40, 0x00, 0x00, 0x00};
    std::copy(ts.begin(), ts.end(), expect.begin() + 40);
    EXPECT_EQ(Bytes(req.begin(), req.end()), expect);

    // The third case lies just before 1970: second -1 with a fraction that truncates to 999 ms
    // gives -1000 + 999 = -1. In the last one 0x1999999a is just over a tenth of 2^32, so it
    // decodes to 100 ms and not 99.
    struct Case {
        Bytes receive;
        int64_t ms;
    } cases[] = {
        {kHalfSecond, 500},
        {{0x83, 0xaa, 0x7e, 0x80, 0x00, 0x00, 0x00, 0x00}, 0},
        {{0x83, 0xaa, 0x7e, 0x7f, 0xff, 0xff, 0xff, 0xff}, -1},  // the fraction truncates
        {{0xee, 0xcb, 0x6b, 0xc0, 0x19, 0x99, 0x99, 0x9a}, 1797320000100},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, NTP_READ_SIZE> packet{};
        std::fill(packet.begin() + 40, packet.begin() + 48, 0xFF);  // the transmit timestamp is not read
        std::copy(c.receive.begin(), c.receive.end(), packet.begin() + 32);
        EXPECT_EQ(ntpDecodeReply(packet.data()), c.ms) << c.ms;
    }
    // Round trip of a present-day request: the seconds and the millisecond survive.
    auto now = ntpEncodeRequest(1797320000123);
    std::array<uint8_t, NTP_READ_SIZE> back{};
    // A request carries its time at bytes 40 to 47, while the decoder reads 32 to 39, so the bytes
    // are moved before decoding.
    std::copy(now.begin() + 40, now.begin() + 48, back.begin() + 32);
    // 0.123 of 2^32 is 528280977.4 and is stored as 528280977. That is 122.9999 ms on the way
    // back, which is cut to 122.
    EXPECT_EQ(ntpDecodeReply(back.data()), 1797320000122) << "the fraction rounds down twice";
}

TEST_F(NtpTest, WhatCountsAsTheReply) {
    // The stranger's datagram carries 1000 ms and the server's own 500, so the answer shows which
    // was taken. The same holds for the second of two replies.
    struct Case {
        const char* what;
        std::vector<ScriptedServer::Datagram> script;
        uint64_t ms;  // 0: no reply taken
    };
    const std::vector<Case> cases = {
        {"48 bytes", {{48, kHalfSecond}}, 500},
        {"longer, cut at 68", {{90, kHalfSecond}}, 500},
        {"47 bytes", {{47, kHalfSecond}}, 0},
        {"two replies: the first answers", {{48, kHalfSecond}, {48, kOneSecond}}, 500},
        {"a stranger first", {{48, kOneSecond, true}, {48, kHalfSecond}}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a server on a new port, so a late datagram of one case cannot answer the
        // next.
        ScriptedServer server(c.script);
        ntpSetServerPort(server.port());
        tvxtest::LogCapture log;
        Answer a = ask(64);
        EXPECT_EQ(a.ms, c.ms);
        if (c.ms == 0) {
            // A datagram that is too short does not end the wait: the request runs to its limit as
            // if nothing had come.
            EXPECT_GE(a.tookMs, 2900);
            EXPECT_EQ(zoneText(a), "");
            EXPECT_TRUE(log.contains(kNtp, "status for future: 1"));
            EXPECT_TRUE(log.contains(kNtp, "set zero time due to NTP timeout"));
        } else {
            EXPECT_LT(a.tookMs, 2500);
            EXPECT_EQ(zoneText(a), QTimeZone::systemTimeZoneId().toStdString());
            EXPECT_TRUE(log.contains(kNtp, "status for future: 0"));
        }
        EXPECT_EQ(std::string(a.zone.data() + 64, 16), std::string(16, 'x')) << "nothing past tzlen";
        const auto requests = server.requests();
        // Exactly one request goes out, also in the case that waits the full limit, so nothing is
        // sent again.
        ASSERT_EQ(requests.size(), 1u);
        const Bytes& r = requests[0];
        ASSERT_EQ(r.size(), 48u);
        EXPECT_EQ(r[0], 0x23);
        EXPECT_EQ(Bytes(r.begin() + 1, r.begin() + 40), Bytes(39, 0));
        std::array<uint8_t, NTP_READ_SIZE> sent{};
        // Moved from the transmit place to the receive place, where ntpDecodeReply looks. The
        // comparison is made after the answer, up to 3 seconds later in the timed-out case, and
        // the 5000 ms tolerance covers that.
        std::copy(r.begin() + 40, r.end(), sent.begin() + 32);
        EXPECT_NEAR(ntpDecodeReply(sent.data()), QDateTime::currentMSecsSinceEpoch(), 5000) << "sent at the UTC now";
    }
    ntpSetServerPort(NTP_SERVER_PORT);
}

// A zone name needs its length plus one byte for the NUL. When it does not fit, the default is
// tried, and that has to fit as well. One server is enough for all cases, since it replies to each
// request.
TEST_F(NtpTest, TimeZoneArea) {
    ScriptedServer server({{48, kHalfSecond}});
    ntpSetServerPort(server.port());
    // "America/Argentina/Buenos_Aires" has 30 characters and needs 31 bytes; the default
    // "Asia/Calcutta" has 13 and needs 14. In 14 bytes the long name therefore gives way to the
    // default.
    struct Case {
        const char* tz;
        int tzlen;
        std::string zone;
        bool warned;
    } cases[] = {
        {":Europe/Berlin", 14, "Europe/Berlin", false},  // exactly fits with its NUL
        {":Europe/Berlin", 13, "", true},                // one short, and too short for the default
        {":America/Argentina/Buenos_Aires", 14, "Asia/Calcutta", true},
        {":America/Argentina/Buenos_Aires", 31, "America/Argentina/Buenos_Aires", false},
        {":America/Argentina/Buenos_Aires", 5, "", true},  // the default does not fit either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tz << " in " << c.tzlen);
        // The zone is looked up for each request, so a new TZ takes effect without restarting the
        // NTP thread.
        setenv("TZ", c.tz, 1);
        tvxtest::LogCapture log;
        Answer a = ask(c.tzlen);
        EXPECT_EQ(a.ms, 500u);
        EXPECT_EQ(zoneText(a), c.zone);
        EXPECT_EQ(std::string(a.zone.data() + c.tzlen, 80 - c.tzlen), std::string(80 - c.tzlen, 'x'));
        // From the end of the name up to tzlen the area must be zeros. "Europe/Berlin" in 14 bytes
        // leaves one.
        EXPECT_EQ(std::string(a.zone.data() + c.zone.size(), c.tzlen - c.zone.size()),
                  std::string(c.tzlen - c.zone.size(), '\0'))
            << "zero-padded";
        EXPECT_EQ(log.contains(kNtp, "returning  default timeZoneID"), c.warned);
    }
    // Later tests compare with the system's zone, so TZ must not stay set.
    unsetenv("TZ");
    ntpSetServerPort(NTP_SERVER_PORT);
}

TEST_F(NtpTest, RefusedLengthsWriteNothing) {
    tvxtest::LogCapture log;
    for (int tzlen : {0, -1, -64}) {
        // The time is still set to 0, replacing 0xDEAD; it is the zone area that stays untouched.
        // No server runs here, so an exchange would have lasted up to the limit.
        Answer a = ask(tzlen);
        EXPECT_EQ(a.ms, 0u) << tzlen;
        EXPECT_EQ(std::string(a.zone.data(), 80), std::string(80, 'x')) << tzlen;
        EXPECT_LT(a.tookMs, 1000) << "refused without an exchange";
    }
    EXPECT_TRUE(log.contains(kNtp, "time-zone length -1 refused"));
}

TEST_F(NtpTest, AServerThatCannotBeResolvedEndsByTheTimeLimit) {
    confSetString("tvx.feature.ntp_server", "");
    tvxtest::LogCapture log;
    Answer a = ask(64);
    // The lookup's failure is logged, but a request that made its own exchange still waits out the
    // limit. A failed start-up exchange behaves differently, see
    // AFailedStartUpExchangeAnswersZeroAtOnce.
    EXPECT_GE(a.tookMs, 2900);
    EXPECT_EQ(a.ms, 0u);
    EXPECT_EQ(zoneText(a), "");
    EXPECT_TRUE(log.contains(kNtp, "get callback from ntp -1"));
}

// The exchange begun with the process serves the guest's first request; the
// next request asks anew.
TEST_F(NtpTest, TheFirstRequestTakesTheStartUpAnswer) {
    ScriptedServer server({{48, kHalfSecond}});
    ntpSetServerPort(server.port());
    ntpStartEarly();
    // Waits up to 200 times 10 ms, 2 seconds, for the early request to reach the server.
    for (int i = 0; i < 200 && server.requests().empty(); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server.requests().size(), 1u);
    // Lets time pass after the reply, so that an answer handed on unchanged (500) can be told from
    // one moved on by the time since.
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    Answer first = ask(64);
    const int64_t since = sinceMs(start) + 300;
    EXPECT_EQ(server.requests().size(), 1u) << "no second exchange for the first request";
    // The server's time moved on by what passed since its answer, which reaches
    // the player a little after the server saw the request (100 ms allowed).
    EXPECT_GE(first.ms, 700u);
    // With an immediate answer `since` is 300 and the bound is 500 + 300 + 3000 = 3800; the 3000
    // is slack for a slow machine.
    EXPECT_LE(first.ms, 500u + static_cast<uint64_t>(since) + 3000u);
    EXPECT_EQ(zoneText(first), QTimeZone::systemTimeZoneId().toStdString());
    // The early answer is used up by now. This request makes its own exchange and gets the
    // scripted 500 with nothing added.
    Answer second = ask(64);
    EXPECT_EQ(second.ms, 500u);
    EXPECT_EQ(server.requests().size(), 2u);
    ntpSetServerPort(NTP_SERVER_PORT);
}

// No server to be had: the guest's first request learns it at once instead of
// waiting out a limit of its own.
TEST_F(NtpTest, AFailedStartUpExchangeAnswersZeroAtOnce) {
    confSetString("tvx.feature.ntp_server", "");
    tvxtest::LogCapture log;
    ntpStartEarly();
    // The failure has to be known before the guest asks; otherwise the request below could still
    // find the exchange under way.
    for (int i = 0; i < 200 && !log.contains(kNtp, "get callback from ntp -1"); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(log.contains(kNtp, "get callback from ntp -1"));
    Answer a = ask(64);
    EXPECT_LT(a.tookMs, 1000);
    EXPECT_EQ(a.ms, 0u);
    EXPECT_EQ(zoneText(a), "");
    EXPECT_TRUE(log.contains(kNtp, "set zero time due to NTP timeout"));
}

// chronyd serving its own clock on a free loopback port, in a folder of its own.
class Chronyd {
public:
    explicit Chronyd(const std::string& dir) {
        sockaddr_in a{};
        // The probe socket only finds a free port; it is closed again so that chronyd can bind
        // that port.
        int probe = udpSocket(&a);
        port_ = ntohs(a.sin_port);
        ::close(probe);
        ::chmod(dir.c_str(), 0700);
        const std::string conf = dir + "/chrony.conf";
        // "local" lets chronyd serve its own clock without an upstream source, and "allow" admits
        // the test as a client. The pid file and the command socket lie in the test's folder,
        // apart from those of a system chronyd.
        tvxtest::writeFile(conf, "port " + std::to_string(port_) + "\nbindaddress 127.0.0.1\ncmdport 0\n" + "pidfile " +
                                     dir + "/chronyd.pid\nbindcmdaddress " + dir + "/chronyd.sock\n" +
                                     "local stratum 8\nallow 127.0.0.1\n");
        const std::string log = dir + "/chronyd.log";
        // -x keeps chronyd from adjusting the system clock. -d keeps it in the foreground, so pid_
        // is the daemon itself and its messages reach the log file. As root, -u root makes it stay
        // root.
        std::vector<std::string> args = {"/usr/sbin/chronyd", "-x", "-d", "-u", "root", "-f", conf};
        if (::geteuid() != 0) args = {"/usr/sbin/chronyd", "-x", "-d", "-f", conf};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must not change between here and the
        // spawn.
        for (std::string& s : args) argv.push_back(s.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Must follow the open of descriptor 1: standard error becomes a copy of it, and both end
        // up in the log that the skip message prints.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (::access(argv[0], X_OK) != 0 || posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    // Without a child it must return first, since kill with -1 would signal every process this
    // user may signal. Waiting for the end means that chronyd is gone before its folder is
    // deleted.
    ~Chronyd() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // True once it answers a request.
    bool answering() {
        if (pid_ <= 0) return false;
        int fd = udpSocket(nullptr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port_);
        auto request = ntpEncodeRequest(QDateTime::currentMSecsSinceEpoch());
        bool ok = false;
        // Up to 50 rounds of 100 ms, about 5 seconds. The request is sent again in each round, as
        // one sent before chronyd has bound its port is lost.
        for (int i = 0; i < 50 && !ok; ++i) {
            ::sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            pollfd p{fd, POLLIN, 0};
            uint8_t buffer[128];
            ok = ::poll(&p, 1, 100) > 0 && ::recv(fd, buffer, sizeof buffer, 0) >= 48;
            // A chronyd that has ended is reaped here. pid_ is then cleared so that the destructor
            // does not signal a process that was given the same number.
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
        }
        ::close(fd);
        return ok;
    }
    uint16_t port() const { return port_; }

private:
    pid_t pid_ = -1;
    uint16_t port_ = 0;
};

TEST_F(NtpTest, RealServerOnLoopback) {
    tvxtest::TempDir dir;
    Chronyd chronyd(dir.path());
    // A machine without a usable chronyd skips the test instead of failing it.
    if (!chronyd.answering()) GTEST_SKIP() << "chronyd could not start: " << tvxtest::readFile(dir.file("chronyd.log"));
    ntpSetServerPort(chronyd.port());
    confSetString("tvx.feature.ntp_server", "localhost");
    Answer a = ask(64);
    ntpSetServerPort(NTP_SERVER_PORT);
    EXPECT_LT(a.tookMs, 2500);
    EXPECT_NEAR(static_cast<double>(a.ms), static_cast<double>(QDateTime::currentMSecsSinceEpoch()), 5000.0)
        << "the server serves this machine's clock";
    EXPECT_EQ(zoneText(a), QTimeZone::systemTimeZoneId().toStdString());
}

// GetTimeInfo from the guest is answered inside its request: while NTP keeps
// it waiting, a request on the other "hcal" connection waits too.
TEST_F(NtpTest, GetTimeInfoHoldsTheOtherConnection) {
    GuestCallMachine calls;
    ASSERT_EQ(calls.start(TVX_DEVSVC_PATH), 0);
    GuestHcall timeClient, other;
    ASSERT_EQ(timeClient.connect(calls.driver), 0);
    ASSERT_EQ(other.connect(calls.driver), 0);
    // The reply holds 8 bytes of time and 64 of zone, followed by a 4-byte result: the 76 bytes
    // compared below. The last argument tells the host the size of the zone area.
    const std::vector<GmsgArg> timeArgs = {gmsgOut(8), gmsgOut(64), gmsgInt(64)};

    {
        // An empty script makes a server that receives and stays silent, so the time request is
        // held for the whole limit.
        ScriptedServer silent({});
        ntpSetServerPort(silent.port());
        const auto start = std::chrono::steady_clock::now();
        std::atomic<int64_t> timeDone{0};
        std::thread asker([&] {
            uint32_t status = 9;
            EXPECT_EQ(timeClient.call(HCALL_GetTimeInfo, timeArgs, &status), 0);
            EXPECT_EQ(status, 0u);
            timeDone = sinceMs(start);
        });
        // Gives the time request a head start, so that GetProps arrives while it is being held.
        std::this_thread::sleep_for(300ms);
        uint32_t status = 9;
        const std::vector<GmsgArg> propsArgs = {gmsgOut(64), gmsgInt(64), gmsgOut(4)};
        EXPECT_EQ(other.call(HCALL_GetProps, propsArgs, &status), 0);
        // Taken before the join, so it measures the GetProps call alone and not the wait for the
        // asker.
        const int64_t otherDone = sinceMs(start);
        asker.join();
        EXPECT_GE(timeDone.load(), 2900);
        EXPECT_GE(otherDone, 2900) << "the other connection waited for the time request";
        const auto r = timeClient.response();
        EXPECT_EQ(Bytes(r.begin(), r.begin() + 76), Bytes(76, 0)) << "time 0, empty zone, result 0";
    }
    {
        ScriptedServer server({{48, kHalfSecond}});
        ntpSetServerPort(server.port());
        setenv("TZ", ":Europe/Berlin", 1);
        uint32_t status = 9;
        ASSERT_EQ(timeClient.call(HCALL_GetTimeInfo, timeArgs, &status), 0);
        unsetenv("TZ");
        const auto r = timeClient.response();
        Bytes expect = {0xf4, 0x01, 0, 0, 0, 0, 0, 0};  // 500 as a little-endian u64
        const std::string zone = "Europe/Berlin";
        expect.insert(expect.end(), zone.begin(), zone.end());
        expect.resize(8 + 64 + 4, 0);  // zone padded with zeros, then result 0
        EXPECT_EQ(Bytes(r.begin(), r.begin() + 76), expect);
    }
    ntpSetServerPort(NTP_SERVER_PORT);
    calls.stop();
}

}  // namespace
