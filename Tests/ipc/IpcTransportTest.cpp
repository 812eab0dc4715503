#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "ipc/Ipc.h"
#include "xpl/Xpl.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
constexpr auto kBound = 10s;  // a failure is a hang, not a slow pass

constexpr uint32_t kReplyOpcode = 7;  // the one opcode of the test endpoint with a reply

Bytes packet(uint32_t opcode, const Bytes& args, uint32_t outLen = 0) {
    Bytes p(IPC_HEADER_LEN);
    ipcPutU32(p.data(), opcode);
    ipcPutU32(p.data() + 4, uint32_t(IPC_HEADER_LEN + args.size()));
    ipcPutU32(p.data() + 8, outLen);
    p.insert(p.end(), args.begin(), args.end());
    return p;
}

Bytes header(uint32_t opcode, uint32_t packetLen, uint32_t outLen) {
    Bytes p(IPC_HEADER_LEN);
    ipcPutU32(p.data(), opcode);
    ipcPutU32(p.data() + 4, packetLen);
    ipcPutU32(p.data() + 8, outLen);
    return p;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the test endpoint decoded: every whole packet and the connection it came on.
struct Received {
    const void* connection;
    Bytes bytes;
};

struct Recorder {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Received> packets;
    uint8_t fill = 0;   // non-zero: the decoder fills the reply with it
    bool echo = false;  // the decoder answers with the packet's first argument, twice
};
Recorder g_rec;

bool recordPacket(IpcConnectionInfo* connection, const uint8_t* data, uint32_t len, uint8_t* reply, uint32_t replyLen) {
    std::lock_guard lock(g_rec.mutex);
    g_rec.packets.push_back({connection, Bytes(data, data + len)});
    if (reply != nullptr && g_rec.fill != 0) std::memset(reply, g_rec.fill, replyLen);
    if (reply != nullptr && g_rec.echo && len >= IPC_HEADER_LEN + 4 && replyLen == 8) {
        std::memcpy(reply, data + IPC_HEADER_LEN, 4);
        std::memcpy(reply + 4, data + IPC_HEADER_LEN, 4);
    }
    g_rec.arrived.notify_all();
    return true;
}

uint32_t testReplyLen(uint32_t opcode) { return opcode == kReplyOpcode ? 8 : 0; }

std::vector<Received> waitPackets(size_t count, std::chrono::milliseconds timeout = kBound) {
    std::unique_lock lock(g_rec.mutex);
    g_rec.arrived.wait_for(lock, timeout, [&] { return g_rec.packets.size() >= count; });
    return g_rec.packets;
}

size_t packetCount() {
    std::lock_guard lock(g_rec.mutex);
    return g_rec.packets.size();
}

sockaddr_un unixAddress(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    return addr;
}

// A peer that speaks to the endpoint's socket file directly, byte by byte if need be.
class RawPeer {
public:
    explicit RawPeer(const std::string& path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr = unixAddress(path);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawPeer() { close(fd_); }
    bool connected() const { return connected_; }
    // Fails (without SIGPIPE) once the server has closed the connection.
    bool send(const Bytes& b) { return ::send(fd_, b.data(), b.size(), MSG_NOSIGNAL) == ssize_t(b.size()); }
    // Writes one byte at a time, letting the server see each on its own.
    bool sendEachByte(const Bytes& b) {
        for (uint8_t c : b) {
            if (write(fd_, &c, 1) != 1) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Reads `n` bytes, or fewer when the server closes or the bound passes.
    Bytes receive(size_t n) {
        Bytes out;
        auto until = std::chrono::steady_clock::now() + kBound;
        while (out.size() < n) {
            int left =
                int(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                        .count());
            pollfd p{fd_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) break;
            uint8_t buf[4096];
            ssize_t got = read(fd_, buf, std::min(sizeof buf, n - out.size()));
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }
    // True when the server closed the connection within the bound.
    bool closedByServer() {
        auto until = std::chrono::steady_clock::now() + kBound;
        for (;;) {
            int left =
                int(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
                        .count());
            pollfd p{fd_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) return false;
            char c;
            ssize_t n = read(fd_, &c, 1);
            if (n <= 0) return true;
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

std::string endpointPath(const std::string& name) {
    std::string path;
    EXPECT_EQ(xplObjectPath(name, ".sock", &path), 0);
    return path;
}

// What a crashed owner leaves: its socket file, bound and never removed.
void leaveStaleSocket(const std::string& name) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr = unixAddress(endpointPath(name));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
}

class IpcTest : public testing::Test {
protected:
    void SetUp() override {
        tvxtest::qtApp();
        {
            std::lock_guard lock(g_rec.mutex);
            g_rec.packets.clear();
            g_rec.fill = 0;
            g_rec.echo = false;
        }
        path_ = endpointPath(name_);
        ASSERT_EQ(ipcServerInit(&server_, name_, recordPacket, testReplyLen), 0);
        ASSERT_EQ(client_.ipcClientInit(name_), 0);
    }
    void TearDown() override {
        ipcServerFini(server_);
        ipcSetPeerUidFunction(nullptr);
    }

    const std::string name_ = "tvx_test_endpoint_vrd";
    std::string path_;
    IpcServerThread* server_ = nullptr;
    IpcClient client_;
};

TEST_F(IpcTest, PacketsAreDecodedWholeWhateverPiecesTheyArriveIn) {
    const Bytes a = packet(2008, {4, 0, 0, 0, 'a', 'b', 'c', 0});
    const Bytes b = packet(2017, {});
    // Sends `p` in two writes split at `at`; nothing more is decoded between them.
    auto inTwo = [this](const Bytes& p, long at, size_t decodedBefore) {
        RawPeer peer(path_);
        ASSERT_TRUE(peer.send(Bytes(p.begin(), p.begin() + at)));
        std::this_thread::sleep_for(30ms);
        EXPECT_EQ(packetCount(), decodedBefore);
        ASSERT_TRUE(peer.send(Bytes(p.begin() + at, p.end())));
        ASSERT_EQ(waitPackets(decodedBefore + 1).size(), decodedBefore + 1);
    };
    {
        RawPeer peer(path_);
        ASSERT_TRUE(peer.connected());
        ASSERT_TRUE(peer.sendEachByte(a));
        ASSERT_EQ(waitPackets(1).size(), 1u);
    }
    inTwo(a, 12, 1);  // header in one read, arguments in a later one
    {
        // Two packets in one write, and a call without arguments complete with its header.
        RawPeer peer(path_);
        ASSERT_TRUE(peer.send(b + a));
        ASSERT_EQ(waitPackets(4).size(), 4u);
    }
    inTwo(b, 11, 4);  // eleven bytes are not a header yet
    std::vector<Received> got = waitPackets(5);
    const std::vector<Bytes> expected = {a, a, b, a, b};
    ASSERT_EQ(got.size(), expected.size());
    for (size_t n = 0; n < got.size(); ++n) EXPECT_EQ(got[n].bytes, expected[n]) << n;
    EXPECT_EQ(got[2].connection, got[3].connection);  // the coalesced pair shares its connection
}

TEST_F(IpcTest, CutShortIdleAndStreamingPeersLeaveTheOthersServed) {
    const Bytes a = packet(2008, {4, 0, 0, 0, 'a', 'b', 'c', 0});
    {
        // The sender closes in the middle of a packet, and in the middle of a header.
        RawPeer cut(path_);
        ASSERT_TRUE(cut.send(Bytes(a.begin(), a.begin() + 15)));
        RawPeer cutHeader(path_);
        ASSERT_TRUE(cutHeader.send(Bytes(a.begin(), a.begin() + 5)));
    }
    RawPeer idle(path_);  // never sends
    ASSERT_TRUE(idle.connected());
    RawPeer half(path_);  // sends half a packet and waits
    ASSERT_TRUE(half.send(Bytes(a.begin(), a.begin() + 14)));

    // A stream of the largest packets, far more than one turn of reads takes.
    const Bytes big = packet(2030, Bytes(IPC_MAX_PACKET_LEN - IPC_HEADER_LEN, 0x5a));
    constexpr size_t kBig = 40;
    std::thread streamer([&] {
        RawPeer stream(path_);
        Bytes all;
        for (size_t n = 0; n < kBig; ++n) all.insert(all.end(), big.begin(), big.end());
        EXPECT_TRUE(stream.send(all));
    });
    EXPECT_EQ(client_.ipcSendToServer(a.data(), int(a.size()), true), 0);
    streamer.join();
    std::vector<Received> got = waitPackets(kBig + 1);
    ASSERT_EQ(got.size(), kBig + 1);
    size_t bigs = 0;
    for (const Received& r : got) bigs += r.bytes == big ? 1 : 0;
    EXPECT_EQ(bigs, kBig);

    // The waiting sender's packet completes after all that.
    ASSERT_TRUE(half.send(Bytes(a.begin() + 14, a.end())));
    got = waitPackets(kBig + 2);
    ASSERT_EQ(got.size(), kBig + 2);
    EXPECT_EQ(got.back().bytes, a);
}

TEST_F(IpcTest, RepliesToAPeerThatDoesNotReadThemWaitAndKeepTheirOrder) {
    {
        std::lock_guard lock(g_rec.mutex);
        g_rec.echo = true;
    }
    // Far more replies than the socket holds: the server has to wait for room
    // with packets of this peer still unanswered.
    constexpr uint32_t kCount = 20000;
    RawPeer peer(path_);
    ASSERT_TRUE(peer.connected());
    std::thread sender([&] {
        Bytes all;
        for (uint32_t n = 0; n < kCount; ++n) {
            Bytes p = packet(kReplyOpcode, {uint8_t(n), uint8_t(n >> 8), 0, 0}, 8);
            all.insert(all.end(), p.begin(), p.end());
        }
        EXPECT_TRUE(peer.send(all));
    });
    std::this_thread::sleep_for(100ms);  // the replies pile up meanwhile
    Bytes replies = peer.receive(size_t(kCount) * 8);
    sender.join();
    ASSERT_EQ(replies.size(), size_t(kCount) * 8);
    for (uint32_t n = 0; n < kCount; ++n) {
        ASSERT_EQ(ipcGetU32(&replies[n * 8]), n & 0xffff) << n;
        ASSERT_EQ(ipcGetU32(&replies[n * 8 + 4]), n & 0xffff) << n;
    }
    EXPECT_EQ(packetCount(), size_t(kCount));
}

TEST_F(IpcTest, BadHeadersCloseTheirConnectionAndTheServerGoesOn) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"length 0", header(2017, 0, 0)},
        {"length below the header", header(2017, 11, 0)},
        {"length over the limit", header(2008, IPC_MAX_PACKET_LEN + 1, 0)},
        {"length 0xffffffff", header(2008, 0xffffffff, 0)},
        {"reply for an opcode without one", header(2017, 12, 8)},
        {"reply of another length", header(kReplyOpcode, 12, 4)},
    };
    for (const Case& c : cases) {
        tvxtest::LogCapture log;
        RawPeer peer(path_);
        ASSERT_TRUE(peer.connected()) << c.what;
        ASSERT_TRUE(peer.send(c.bytes + Bytes(64, 0))) << c.what;
        EXPECT_TRUE(peer.closedByServer()) << c.what;
        EXPECT_TRUE(log.contains(XLOG_MODULE_IPC, "closing the connection")) << c.what;
    }
    EXPECT_EQ(packetCount(), 0u);

    // The largest packet allowed still goes through.
    Bytes big = packet(2030, Bytes(IPC_MAX_PACKET_LEN - IPC_HEADER_LEN, 0x5a));
    EXPECT_EQ(client_.ipcSendToServer(big.data(), int(big.size()), true), 0);
    std::vector<Received> got = waitPackets(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, big);
}

TEST_F(IpcTest, ReplyIsWrittenWhetherOrNotTheDecoderFillsIt) {
    for (uint8_t fill : {uint8_t(0), uint8_t(0xab)}) {
        {
            std::lock_guard lock(g_rec.mutex);
            g_rec.fill = fill;
        }
        Bytes p = packet(kReplyOpcode, {}, 8);
        ASSERT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), false), 0);
        uint8_t reply[8];
        std::memset(reply, 0x11, sizeof reply);
        ASSERT_EQ(client_.ipcReadFromServer(reply, sizeof reply), 0);
        EXPECT_EQ(Bytes(reply, reply + 8), Bytes(8, fill));
    }
}

TEST_F(IpcTest, AnOpenConnectionIsReusedByTheNextSend) {
    Bytes p = packet(2017, {});
    EXPECT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), false), 0);
    EXPECT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), false), 0);
    EXPECT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), true), 0);
    std::vector<Received> got = waitPackets(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].connection, got[1].connection);
    EXPECT_EQ(got[1].connection, got[2].connection);
}

TEST_F(IpcTest, AConnectionTheServerClosedIsNotReused) {
    tvxtest::LogCapture log;
    // A header the server refuses, sent on a connection kept open.
    Bytes refused = header(2017, 12, 8);
    EXPECT_EQ(client_.ipcSendToServer(refused.data(), int(refused.size()), false), 0);
    auto until = std::chrono::steady_clock::now() + kBound;
    while (!log.contains(XLOG_MODULE_IPC, "AboutToClose cleaning info") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(log.contains(XLOG_MODULE_IPC, "closing the connection"));
    Bytes p = packet(2017, {});
    EXPECT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), true), 0);
    std::vector<Received> got = waitPackets(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, p);
}

TEST_F(IpcTest, SendsAndReadsThatCannotWorkFail) {
    tvxtest::LogCapture log;
    Bytes p = packet(2017, {});
    EXPECT_EQ(client_.ipcSendToServer(p.data(), 0, true), -1);
    uint8_t out[8];
    EXPECT_EQ(client_.ipcReadFromServer(out, 0), -1);
    EXPECT_EQ(client_.ipcReadFromServer(out, 8), -1);  // nothing was sent on an open connection
    EXPECT_EQ(packetCount(), 0u);

    // An endpoint nobody serves, and a socket file nobody accepts on.
    const std::string stale = "tvx_test_stale_vrd";
    leaveStaleSocket(stale);
    for (const char* name : {"tvx_test_absent_vrd", stale.c_str()}) {
        IpcClient absent;
        ASSERT_EQ(absent.ipcClientInit(name), 0);
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(absent.ipcSendToServer(p.data(), int(p.size()), true), -1) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(IPC_TIMEOUT_MS + 500)) << name;
    }
    EXPECT_TRUE(log.contains(XLOG_MODULE_IPC, "Socket in unconnected state, server: tvx_test_absent_vrd"));
}

TEST_F(IpcTest, EightThreadsSendAtOnce) {
    constexpr int kThreads = 8, kEach = 40;
    IpcClient shared;
    ASSERT_EQ(shared.ipcClientInit(name_), 0);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            IpcClient own;
            if (own.ipcClientInit(name_) != 0) ++failures;
            for (int n = 0; n < kEach; ++n) {
                Bytes p = packet(2011, {uint8_t(t), 0, 0, 0, uint8_t(n), 0, 0, 0});
                IpcClient& c = n % 2 == 0 ? own : shared;
                if (c.ipcSendToServer(p.data(), int(p.size()), true) != 0) ++failures;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    std::vector<Received> got = waitPackets(kThreads * kEach);
    ASSERT_EQ(got.size(), size_t(kThreads * kEach));
    std::set<std::pair<int, int>> seen;
    for (const Received& r : got) {
        ASSERT_EQ(r.bytes.size(), 20u);
        seen.insert({r.bytes[12], r.bytes[16]});
    }
    EXPECT_EQ(seen.size(), size_t(kThreads * kEach));
}

// Calls made while the client thread waits for a late reply queue behind it
// and all run once it is in, their callers asleep meanwhile.
TEST_F(IpcTest, CallsWaitWhileTheClientThreadIsBusyAndAllRunAfter) {
    const std::string slowName = "tvx_test_slow_vrd";
    int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr = unixAddress(endpointPath(slowName));
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 4), 0);

    IpcClient slow;
    ASSERT_EQ(slow.ipcClientInit(slowName), 0);
    Bytes ask = packet(kReplyOpcode, {}, 8);
    ASSERT_EQ(slow.ipcSendToServer(ask.data(), int(ask.size()), false), 0);
    std::atomic<int> readRc{1};
    uint8_t reply[8] = {};
    std::thread reader([&] { readRc = slow.ipcReadFromServer(reply, sizeof reply); });
    std::this_thread::sleep_for(50ms);  // the read is under way on the client thread

    constexpr int kCallers = 4;
    std::atomic<int> done{0}, failures{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < kCallers; ++t) {
        callers.emplace_back([&, t] {
            Bytes p = packet(2011, {uint8_t(t), 0, 0, 0});
            if (client_.ipcSendToServer(p.data(), int(p.size()), true) != 0) ++failures;
            ++done;
        });
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(done.load(), 0);
    EXPECT_EQ(packetCount(), 0u);
    EXPECT_EQ(readRc.load(), 1);

    int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(peer, 0);
    Bytes got(ask.size());
    ASSERT_EQ(recv(peer, got.data(), got.size(), MSG_WAITALL), ssize_t(got.size()));
    EXPECT_EQ(got, ask);
    const uint8_t answer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(send(peer, answer, sizeof answer, MSG_NOSIGNAL), ssize_t(sizeof answer));
    reader.join();
    for (auto& t : callers) t.join();
    EXPECT_EQ(readRc.load(), 0);
    EXPECT_EQ(Bytes(reply, reply + 8), Bytes(answer, answer + 8));
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(waitPackets(kCallers).size(), size_t(kCallers));
    close(peer);
    close(listener);
    unlink(endpointPath(slowName).c_str());
}

// Connections that queue while the server is busy are all served, however
// many the server takes in one turn.
TEST_F(IpcTest, ConnectionsQueuedWhileTheServerIsBusyAreAllServed) {
    constexpr int kQueued = 40;
    Bytes first = packet(2017, {});
    std::vector<std::unique_ptr<RawPeer>> peers;
    {
        // The decoder of the first packet waits for this lock, so the others queue up.
        std::unique_lock hold(g_rec.mutex);
        RawPeer starter(path_);
        ASSERT_TRUE(starter.connected());
        ASSERT_TRUE(starter.send(first));
        std::this_thread::sleep_for(50ms);
        for (int n = 0; n < kQueued; ++n) {
            peers.push_back(std::make_unique<RawPeer>(path_));
            ASSERT_TRUE(peers.back()->connected()) << n;
            ASSERT_TRUE(peers.back()->send(packet(2011, {uint8_t(n), 0, 0, 0}))) << n;
        }
    }
    peers.clear();  // each sender closes after its packet
    std::vector<Received> got = waitPackets(kQueued + 1);
    ASSERT_EQ(got.size(), size_t(kQueued + 1));
    std::set<int> seen;
    for (size_t n = 1; n < got.size(); ++n) seen.insert(got[n].bytes[12]);
    EXPECT_EQ(seen.size(), size_t(kQueued));
}

TEST_F(IpcTest, AfterFiniTheEndpointIsGone) {
    ipcServerFini(server_);
    server_ = nullptr;
    EXPECT_FALSE(std::filesystem::exists(path_));
    Bytes p = packet(2017, {});
    EXPECT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), true), -1);
}

bool otherUid(int, uint32_t* uid) {
    *uid = uint32_t(geteuid()) + 1;
    return true;
}
bool unknownUid(int, uint32_t*) { return false; }

TEST_F(IpcTest, APeerOfAnotherUserIsRefused) {
    Bytes p = packet(2017, {});
    for (IpcPeerUidFunction fn : {otherUid, unknownUid}) {
        tvxtest::LogCapture log;
        ipcSetPeerUidFunction(fn);
        RawPeer peer(path_);
        peer.send(p);  // the server may have closed the connection already
        EXPECT_TRUE(peer.closedByServer());
        EXPECT_TRUE(log.contains(XLOG_MODULE_IPC, "refusing a peer of uid"));
    }
    EXPECT_EQ(packetCount(), 0u);
    ipcSetPeerUidFunction(nullptr);
    EXPECT_EQ(client_.ipcSendToServer(p.data(), int(p.size()), true), 0);
    EXPECT_EQ(waitPackets(1).size(), 1u);
}

// Runs `body` in a child that has become the unprivileged user; its exit code.
template <typename Body>
int asNobody(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int connectAndSend(const std::string& path, const Bytes& p) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr = unixAddress(path);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return errno == EACCES ? 13 : 1;
    // The server may close the connection before the packet is out: that is the outcome wanted.
    if (send(fd, p.data(), p.size(), MSG_NOSIGNAL) != ssize_t(p.size()))
        return errno == EPIPE || errno == ECONNRESET ? 0 : 2;
    char c;
    pollfd pf{fd, POLLIN, 0};
    if (poll(&pf, 1, 10000) <= 0) return 3;  // the server must close the connection
    return read(fd, &c, 1) <= 0 ? 0 : 4;
}

TEST_F(IpcTest, AnotherUserCannotReachTheEndpointNorIsServedThroughIt) {
    std::string dir;
    ASSERT_EQ(xplObjectDir(&dir), 0);
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    if (geteuid() != 0) GTEST_SKIP() << "switching to another user needs root";

    Bytes p = packet(2017, {});
    EXPECT_EQ(asNobody([&] { return connectAndSend(path_, p); }), 13);  // the folder stops it

    // With the folders opened up, the server's own check is what stops it.
    const std::string root = tvxtest::testRoot();
    tvxtest::LogCapture log;
    ASSERT_EQ(chmod(root.c_str(), 0711), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0711), 0);
    ASSERT_EQ(chmod(path_.c_str(), 0666), 0);
    int rc = asNobody([&] { return connectAndSend(path_, p); });
    chmod(path_.c_str(), 0600);
    chmod(dir.c_str(), 0700);
    chmod(root.c_str(), 0700);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(log.contains(XLOG_MODULE_IPC, "refusing a peer of uid 65534"));
    EXPECT_EQ(packetCount(), 0u);
}

TEST(IpcServerStart, AStaleSocketOfACrashedOwnerIsReplaced) {
    tvxtest::qtApp();
    const std::string name = "tvx_plr_crashed_vrd";
    leaveStaleSocket(name);
    // The new owner holds the instance's lifetime lock before it serves.
    XmutexNamed lifetime;
    ASSERT_EQ(lifetime.init("Global\\" + name), 0);
    lifetime.lock();
    tvxtest::LogCapture log;
    IpcServerThread* server = nullptr;
    ASSERT_EQ(ipcServerInit(&server, name, recordPacket), 0);
    EXPECT_TRUE(log.contains(XLOG_MODULE_IPC, "removing the stale endpoint"));
    IpcClient client;
    ASSERT_EQ(client.ipcClientInit(name), 0);
    Bytes p = packet(2017, {});
    EXPECT_EQ(client.ipcSendToServer(p.data(), int(p.size()), true), 0);
    ipcServerFini(server);
    lifetime.unlock();
}

TEST(IpcServerStartDeathTest, AServedEndpointIsNeverTakenOver) {
    EXPECT_DEATH(
        {
            tvxtest::qtApp();
            IpcServerThread* first = nullptr;
            IpcServerThread* second = nullptr;
            ipcServerInit(&first, "tvx_test_taken_vrd", recordPacket);
            ipcServerInit(&second, "tvx_test_taken_vrd", recordPacket);
        },
        "");
}

}  // namespace
