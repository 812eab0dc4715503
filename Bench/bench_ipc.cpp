// One player-protocol packet sent through the shared client thread and decoded
// on the server thread, beside a raw local-socket connect, write and read of
// the same bytes (made on the calling thread, and handed to a worker thread as
// the client thread is); how many 16-byte packets a second the server takes
// from senders that do not wait, beside a raw server; and the encoder and
// decoder of a touch packet with ten points beside copying its bytes.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "plr/PlrIpc.h"
#include "plr/client/PlrClient.h"
#include "xpl/Xpl.h"

namespace {

std::string g_dir;
constexpr const char* kBenchInstance = "Pie64_29";

// Counts the packets a server has handled and lets the sender wait for the next.
class Handled {
public:
    void add() {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        cv_.notify_one();
    }
    void waitFor(uint64_t n) {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return count_ >= n; });
    }
    uint64_t count() {
        std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    uint64_t count_ = 0;
};

Handled g_handled;

// For the throughput runs: counted without a lock, the sender woken only when it waits.
class Throughput {
public:
    void add() {
        count_.fetch_add(1);
        if (waiters_.load() > 0) {
            std::lock_guard lock(mutex_);
            cv_.notify_all();
        }
    }
    uint64_t count() const { return count_.load(); }
    void waitFor(uint64_t n) {
        if (count_.load() >= n) return;
        waiters_.fetch_add(1);
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] { return count_.load() >= n; });
        }
        waiters_.fetch_sub(1);
    }

private:
    std::atomic<uint64_t> count_{0};
    std::atomic<int> waiters_{0};
    std::mutex mutex_;
    std::condition_variable cv_;
};

Throughput g_taken;

bool countOnly(IpcConnectionInfo*, const uint8_t*, uint32_t, uint8_t*, uint32_t) {
    g_taken.add();
    return true;
}

bool decodeAndCount(IpcConnectionInfo* connection, const uint8_t* p, uint32_t len, uint8_t* reply, uint32_t replyLen) {
    bool ok = plrDecode(connection, p, len, reply, replyLen);
    g_handled.add();
    return ok;
}

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    return addr;
}

bool readAll(int fd, uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t got = read(fd, p, n);
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

// The floor's server: accepts, reads one whole packet by its header, decodes it, closes.
class RawServer {
public:
    explicit RawServer(const std::string& path, IpcDecodeFunction decode = decodeAndCount)
        : path_(path), decode_(decode) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr = addressOf(path);
        unlink(path.c_str());
        if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 64) != 0) std::abort();
        thread_ = std::thread([this] { run(); });
    }
    ~RawServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
        unlink(path_.c_str());
    }

private:
    void run() {
        std::vector<uint8_t> packet;
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            packet.resize(IPC_HEADER_LEN);
            if (readAll(c, packet.data(), IPC_HEADER_LEN)) {
                uint32_t len = ipcGetU32(packet.data() + 4);
                packet.resize(len);
                if (readAll(c, packet.data() + IPC_HEADER_LEN, len - IPC_HEADER_LEN))
                    decode_(nullptr, packet.data(), len, nullptr, 0);
            }
            close(c);
        }
    }

    std::string path_;
    IpcDecodeFunction decode_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::vector<uint8_t> encoded(const IpcCall& call, std::initializer_list<IpcArg> args) {
    std::vector<uint8_t> p(ipcEncodedLen(call, args.begin()));
    ipcEncode(call, args.begin(), 0, p.data());
    return p;
}

// The round trip's packet: a one-point touch, the traffic whose latency counts.
// Its handler only hands the point to the input mapping, which needs no
// instance, window or settings, so it is cheap and safe in this bare process.
const uint8_t kOneTouch[PLR_IPC_POINT_RECORD_LEN] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x80, 0x3f, 0, 0, 0, 0x40};

const std::vector<uint8_t>& touchPacket() {
    static const std::vector<uint8_t> p =
        encoded(*plrFindIpcCall(PLR_IPC_MNS_SYNC_TOUCH_EVENT), {IpcArg::ofBlock(kOneTouch, sizeof kOneTouch)});
    return p;
}

struct RawSend {
    sockaddr_un addr;
    const std::vector<uint8_t>* packet;
    bool ok;
};

void rawSend(void* arg) {
    auto* s = static_cast<RawSend*>(arg);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    s->ok = connect(fd, reinterpret_cast<sockaddr*>(&s->addr), sizeof s->addr) == 0 &&
            write(fd, s->packet->data(), s->packet->size()) == ssize_t(s->packet->size());
    close(fd);
}

// Each iteration one raw send of the touch packet to `path`, made by `send` on
// the calling thread or handed to another, until the server has handled it.
template <typename Send>
void rawRoundTrips(benchmark::State& state, const std::string& path, Send send) {
    RawSend packet{addressOf(path), &touchPacket(), false};
    uint64_t n = g_handled.count();
    for (auto _ : state) {
        send(&packet);
        if (!packet.ok) {
            state.SkipWithError("raw send failed");
            break;
        }
        g_handled.waitFor(++n);
    }
}

void BM_RawLocalSocketPacket(benchmark::State& state) {
    std::string path = g_dir + "/raw.sock";
    RawServer server(path);
    rawRoundTrips(state, path, rawSend);
}

// Runs each call on one worker thread while the caller waits, as the shared
// client thread does, without Qt.
class HandOff {
public:
    HandOff() : thread_([this] { run(); }) {}
    ~HandOff() {
        post(nullptr);
        thread_.join();
    }
    void call(void (*work)(void*), void* arg) {
        std::unique_lock lock(mutex_);
        work_ = work;
        arg_ = arg;
        pending_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !pending_; });
    }

private:
    void post(void (*work)(void*)) { call(work, nullptr); }
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return pending_; });
            if (work_ == nullptr) {
                pending_ = false;
                cv_.notify_all();
                return;
            }
            work_(arg_);
            pending_ = false;
            cv_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    void (*work_)(void*) = nullptr;
    void* arg_ = nullptr;
    bool pending_ = false;
    std::thread thread_;
};

// The raw operation with the same thread hand-off as ours: what the transport adds beyond it.
void BM_RawLocalSocketPacketHandedOff(benchmark::State& state) {
    std::string path = g_dir + "/raw2.sock";
    RawServer server(path);
    HandOff worker;
    rawRoundTrips(state, path, [&worker](RawSend* send) { worker.call(rawSend, send); });
}

// The raw client (on the calling thread) against our server: what the server's
// side of the transport adds to the floor.
void BM_RawPacketToIpcServer(benchmark::State& state) {
    IpcServerThread* server = nullptr;
    if (ipcServerInit(&server, "tvx_plr_rawbench_vrd", decodeAndCount, plrReplyLength) != 0) {
        state.SkipWithError("the server does not listen");
        return;
    }
    std::string path;
    xplObjectPath("tvx_plr_rawbench_vrd", ".sock", &path);
    rawRoundTrips(state, path, rawSend);
    ipcServerFini(server);
}

void BM_PlrPacketThroughClientThread(benchmark::State& state) {
    IpcServerThread* server = nullptr;
    if (ipcServerInit(&server, "tvx_plr_bench_vrd", decodeAndCount, plrReplyLength) != 0) {
        state.SkipWithError("the server does not listen");
        return;
    }
    IpcClient client;
    if (client.ipcClientInit("tvx_plr_bench_vrd") != 0) {
        state.SkipWithError("the client cannot start");
        ipcServerFini(server);
        return;
    }
    uint64_t n = g_handled.count();
    for (auto _ : state) {
        plrMnsSyncTouchEventRpc(&client, kOneTouch, sizeof kOneTouch);
        g_handled.waitFor(++n);
    }
    ipcServerFini(server);
}

// A 16-byte packet (one int argument), as the mute and eco-mode calls are.
const std::vector<uint8_t>& sixteenBytePacket() {
    static const std::vector<uint8_t> p = encoded(*plrFindIpcCall(PLR_IPC_MUTE_MEDIA), {IpcArg::ofBool(true)});
    return p;
}

// Senders that connect, write one 16-byte packet and close, without waiting
// for the server beyond a window of packets in flight: what one iteration
// costs is the server's time per packet.
void serverThroughput(benchmark::State& state, const std::string& path) {
    constexpr uint64_t kWindow = 32;  // below the listen backlog, so connects never wait for room
    RawSend packet{addressOf(path), &sixteenBytePacket(), false};
    uint64_t sent = g_taken.count();
    for (auto _ : state) {
        rawSend(&packet);
        if (!packet.ok) {
            state.SkipWithError("raw send failed");
            break;
        }
        ++sent;
        if (sent - g_taken.count() > kWindow) g_taken.waitFor(sent - kWindow / 2);
    }
    g_taken.waitFor(sent);
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_RawServerThroughput16(benchmark::State& state) {
    std::string path = g_dir + "/raw3.sock";
    RawServer server(path, countOnly);
    serverThroughput(state, path);
}

void BM_IpcServerThroughput16(benchmark::State& state) {
    IpcServerThread* server = nullptr;
    if (ipcServerInit(&server, "tvx_plr_tputbench_vrd", countOnly, plrReplyLength) != 0) {
        state.SkipWithError("the server does not listen");
        return;
    }
    std::string path;
    xplObjectPath("tvx_plr_tputbench_vrd", ".sock", &path);
    serverThroughput(state, path);
    ipcServerFini(server);
}

class NullClient : public IpcClient {
public:
    int ipcSendToServer(const void* data, int len, bool) override {
        benchmark::DoNotOptimize(data);
        benchmark::DoNotOptimize(len);
        return 0;
    }
};

std::vector<uint8_t> touchPoints() {
    std::vector<uint8_t> points(10 * PLR_IPC_POINT_RECORD_LEN);
    for (size_t n = 0; n < points.size(); ++n) points[n] = uint8_t(n * 7);
    return points;
}

void BM_CopyTouchPacket(benchmark::State& state) {
    std::vector<uint8_t> points = touchPoints();
    std::vector<uint8_t> packet(IPC_HEADER_LEN + 4 + points.size());
    for (auto _ : state) {
        std::memcpy(packet.data() + IPC_HEADER_LEN + 4, points.data(), points.size());
        benchmark::DoNotOptimize(packet.data());
        benchmark::ClobberMemory();
    }
}

void BM_EncodeTouchPacket(benchmark::State& state) {
    std::vector<uint8_t> points = touchPoints();
    NullClient client;
    for (auto _ : state) plrMnsSyncTouchEventRpc(&client, points.data(), uint32_t(points.size()));
}

std::vector<uint8_t> touchPointsPacket() {
    std::vector<uint8_t> points = touchPoints();
    return encoded(*plrFindIpcCall(PLR_IPC_MNS_SYNC_TOUCH_EVENT),
                   {IpcArg::ofBlock(points.data(), uint32_t(points.size()))});
}

// The player's decoder of the touch packet to its handler, which takes the
// points of the sync's leader (main makes this thread the leader's sender)
// into the input mapping.
void BM_DecodeTouchPacket(benchmark::State& state) {
    const std::vector<uint8_t> packet = touchPointsPacket();
    for (auto _ : state)
        benchmark::DoNotOptimize(plrDecode(nullptr, packet.data(), uint32_t(packet.size()), nullptr, 0));
}

// Its floor: the same bytes parsed by hand (the header's opcode and length, the
// block's length, each bound checked once) and the same handler called.
void BM_DecodeTouchPacketByHand(benchmark::State& state) {
    const std::vector<uint8_t> packet = touchPointsPacket();
    const uint8_t* p = packet.data();
    const uint32_t size = uint32_t(packet.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        if (size < IPC_HEADER_LEN + 4 || ipcGetU32(p) != PLR_IPC_MNS_SYNC_TOUCH_EVENT || ipcGetU32(p + 4) != size)
            continue;
        const uint32_t n = ipcGetU32(p + IPC_HEADER_LEN);
        if (n > size - IPC_HEADER_LEN - 4) continue;
        plrMnsSyncTouchEventClbk(p + IPC_HEADER_LEN + 4, n);
    }
}

BENCHMARK(BM_RawLocalSocketPacket)->UseRealTime();
BENCHMARK(BM_RawLocalSocketPacketHandedOff)->UseRealTime();
BENCHMARK(BM_RawPacketToIpcServer)->UseRealTime();
BENCHMARK(BM_PlrPacketThroughClientThread)->UseRealTime();
BENCHMARK(BM_RawServerThroughput16)->UseRealTime();
BENCHMARK(BM_IpcServerThroughput16)->UseRealTime();
BENCHMARK(BM_CopyTouchPacket);
BENCHMARK(BM_EncodeTouchPacket);
BENCHMARK(BM_DecodeTouchPacket);
BENCHMARK(BM_DecodeTouchPacketByHand);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    g_dir = env.dir();
    QCoreApplication app(argc, argv);
    // This process follows a sync led by "this thread" (a sender of pid 0, as
    // calls made outside the server threads are): the touch handler then takes
    // the decoded points, as a follower's does, instead of refusing them with
    // an error line per packet.
    // The macro module keeps its files in the data folder: one of the bench's own.
    std::filesystem::create_directories(env.file("data"));
    std::ofstream(env.file("config/registry.json"))
        << "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tarvix_vrd\": {\"UserDefinedDir\": {\"type\": \"REG_SZ\", "
           "\"data\": \""
        << env.file("data") << "\"}}}\n";
    std::ofstream(env.file("data/tarvix.conf"))
        << "tvx.instance." << kBenchInstance << ".display_name=\"" << kBenchInstance << "\"\n";
    if (confInit(env.file("data/tarvix.conf"), false, false) != 0 || confSetCurrentInstance(kBenchInstance) != 0) {
        std::fprintf(stderr, "ERROR OCCURRED: the configuration did not load\n");
        return 1;
    }
    mnsInit(kBenchInstance, nullptr);
    const std::vector<uint8_t> start = encoded(*plrFindIpcCall(PLR_IPC_MNS_SYNC_START),
                                               {IpcArg::ofString("leader"), IpcArg::ofString(kBenchInstance)});
    plrDecode(nullptr, start.data(), uint32_t(start.size()), nullptr, 0);
    tvxbench::RatioReporter& reporter = env.run();
    // Every send runs on the process's one client thread while its caller waits, so a hand-off to a
    // thread and back is part of the path: against the raw send with the same hand-off the path adds
    // nothing (the ratio after the next). On a loaded machine the woken thread waits for a CPU that a
    // busy process holds, a wait the raw send on the caller's thread never has. (Timed in alternating
    // samples beside the raw send the ratio is worse, not fairer: between two sends the client and
    // server threads fall asleep, and each send pays both wake-ups.)
    reporter.printRatio("BM_PlrPacketThroughClientThread/real_time", "BM_RawLocalSocketPacket/real_time", 1.4);
    reporter.printRatio("BM_PlrPacketThroughClientThread/real_time", "BM_RawLocalSocketPacketHandedOff/real_time", 0);
    reporter.printRatio("BM_RawPacketToIpcServer/real_time", "BM_RawLocalSocketPacket/real_time", 0);
    reporter.printRatio("BM_PlrPacketThroughClientThread/real_time", "BM_RawPacketToIpcServer/real_time", 0);
    reporter.printRatio("BM_IpcServerThroughput16/real_time", "BM_RawServerThroughput16/real_time", 0);
    // 40,000 packets a second or more.
    reporter.printTime("BM_IpcServerThroughput16/real_time", 25000, "BM_RawServerThroughput16/real_time");
    reporter.printRatio("BM_EncodeTouchPacket", "BM_CopyTouchPacket", 0);
    reporter.printRatio("BM_DecodeTouchPacket", "BM_CopyTouchPacket", 0);
    reporter.printRatio("BM_DecodeTouchPacket", "BM_DecodeTouchPacketByHand", 3.0);
    reporter.printTime("BM_EncodeTouchPacket", 300, "BM_CopyTouchPacket");
    reporter.printTime("BM_DecodeTouchPacket", 300, "BM_CopyTouchPacket");
    return 0;
}
