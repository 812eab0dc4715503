// The cloud client's hot paths beside their floors: reply decoding of a 1 MiB
// body against zlib's and Brotli's own one-shot decode of the same bytes
// (target <= 1.2x); a loopback HTTP round trip through the client's thread
// (p50 <= 2 ms, >= 500 requests/s on one connection) beside a blocking socket
// doing the same exchange; a statistics event's form build and dispatch with no
// server behind it (<= 30 us).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <brotli/decode.h>
#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "cld/Cld.h"
#include "cld/CldInt.h"
#include "conf/Conf.h"

namespace {

constexpr size_t kBodySize = 1024 * 1024;

// A JSON-shaped text that compresses about as well as the cloud's rule files.
const QByteArray& plainBody() {
    // Records are appended until the text reaches 1 MiB and the excess is cut off, so the size is
    // exactly kBodySize but the last record may be incomplete. For i = 13 the rule is 13 * 7919 %
    // 100003 = 2944 and enabled is false. The changing numbers keep the text from being one
    // repeated pattern.
    static const QByteArray body = [] {
        QByteArray b;
        for (int i = 0; b.size() < static_cast<qsizetype>(kBodySize); ++i)
            b += "{\"package\":\"com.game" + QByteArray::number(i % 977) +
                 "\",\"rule\":" + QByteArray::number(i * 7919 % 100003) +
                 ",\"enabled\":" + (i % 3 == 0 ? "true" : "false") + "},";
        b.truncate(static_cast<qsizetype>(kBodySize));
        return b;
    }();
    return body;
}

const QByteArray& gzipBody() {
    static const QByteArray gz = [] {
        const QByteArray& in = plainBody();
        z_stream zs{};
        // Window bits of 31 mean zlib's largest window, 15, plus 16 for a gzip header and trailer.
        // A plain 15 would give a zlib stream, which is not what the "gzip" encoding names.
        deflateInit2(&zs, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        // deflateBound gives the worst-case size, so the single deflate call with Z_FINISH can
        // complete the stream without a loop. The buffer is then cut to total_out, the length
        // really written.
        QByteArray out(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(in.size()))) + 32, '\0');
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        zs.avail_in = static_cast<uInt>(in.size());
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = static_cast<uInt>(out.size());
        deflate(&zs, Z_FINISH);
        out.resize(static_cast<qsizetype>(zs.total_out));
        deflateEnd(&zs);
        return out;
    }();
    return gz;
}

const QByteArray& brotliBody() {
    static const QByteArray br = [] {
        const QByteArray& in = plainBody();
        // size goes into the encoder as the capacity of the buffer and comes back as the
        // compressed length, which is why the resize below uses it.
        size_t size = BrotliEncoderMaxCompressedSize(static_cast<size_t>(in.size()));
        QByteArray out(static_cast<qsizetype>(size), '\0');
        BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, static_cast<size_t>(in.size()),
                              reinterpret_cast<const uint8_t*>(in.constData()), &size,
                              reinterpret_cast<uint8_t*>(out.data()));
        out.resize(static_cast<qsizetype>(size));
        return out;
    }();
    return br;
}

void BM_CldDecodeGzip(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray out = cldDecodeBody(gzipBody(), QStringLiteral("gzip"));
        // The exact length is the check: an empty or cut-short result would otherwise be timed as
        // a very fast decode.
        if (out.size() != static_cast<qsizetype>(kBodySize)) state.SkipWithError("gzip decode failed");
        benchmark::DoNotOptimize(out.data());
    }
}

// zlib's inflate of the same stream in one call into a buffer that fits it.
bool zlibInflate(std::vector<unsigned char>& out) {
    z_stream zs{};
    // 31 must match the value used in gzipBody, so that inflate expects the gzip wrapper. Setup
    // and teardown of the stream are repeated in each call and count towards the floor.
    inflateInit2(&zs, 31);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzipBody().constData()));
    zs.avail_in = static_cast<uInt>(gzipBody().size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    // Z_STREAM_END comes back only if the whole stream was consumed and its output fitted, so out
    // needs at least kBodySize bytes.
    const bool done = inflate(&zs, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&zs);
    benchmark::DoNotOptimize(out.data());
    return done;
}

void BM_ZlibInflate(benchmark::State& state) {
    // Allocated once before the loop, so the floor reuses its buffer, whereas cldDecodeBody hands
    // back a new byte array on each call.
    std::vector<unsigned char> out(kBodySize);
    for (auto _ : state)
        if (!zlibInflate(out)) state.SkipWithError("inflate failed");
}

// Both of the above in alternating samples.
void BM_CldDecodeGzipPaired(benchmark::State& state) {
    std::vector<unsigned char> out(kBodySize);
    tvxbench::runPaired(
        state, [] { benchmark::DoNotOptimize(cldDecodeBody(gzipBody(), QStringLiteral("gzip")).size()); },
        [&] { zlibInflate(out); });
}

void BM_CldDecodeBrotli(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray out = cldDecodeBody(brotliBody(), QStringLiteral("br"));
        if (out.size() != static_cast<qsizetype>(kBodySize)) state.SkipWithError("brotli decode failed");
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_BrotliDecode(benchmark::State& state) {
    std::vector<uint8_t> out(kBodySize);
    for (auto _ : state) {
        // The decoder overwrites size with the decoded length, so the capacity is set anew for
        // each call.
        size_t size = out.size();
        if (BrotliDecoderDecompress(static_cast<size_t>(brotliBody().size()),
                                    reinterpret_cast<const uint8_t*>(brotliBody().constData()), &size,
                                    out.data()) != BROTLI_DECODER_RESULT_SUCCESS)
            state.SkipWithError("brotli failed");
        benchmark::DoNotOptimize(out.data());
    }
}

// A keep-alive HTTP/1.1 server on 127.0.0.1 answering every request with "ok".
class LoopbackServer {
public:
    // The address is zeroed, so bind gets port 0 and the kernel picks a free one; getsockname
    // reads it back for port(). The accept thread is detached and uses listen_ through this, so
    // the object must live until the process ends, which the static in server() provides.
    LoopbackServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 16);
        socklen_t len = sizeof a;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        std::thread([this] {
            for (;;) {
                const int c = accept(listen_, nullptr, nullptr);
                if (c < 0) return;
                // A thread per connection lets the client's kept-alive connection and the raw
                // socket of the floor stay open side by side.
                std::thread([c] { serve(c); }).detach();
            }
        }).detach();
    }
    int port() const { return port_; }

private:
    static void serve(int c) {
        const int one = 1;
        // Sends the 40-byte answer at once. With Nagle's algorithm on, small writes can be held
        // back until earlier data is acknowledged, and the benchmark would measure that delay.
        setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        static const char kAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        std::string in;
        char buffer[8192];
        for (;;) {
            const ssize_t n = read(c, buffer, sizeof buffer);
            if (n <= 0) break;
            in.append(buffer, static_cast<size_t>(n));
            // TCP keeps no message borders: one read may bring part of a request or several. Bytes
            // gather in the string, and this loop answers each complete request found at its
            // front.
            for (size_t end; (end = in.find("\r\n\r\n")) != std::string::npos;) {
                size_t length = 0;
                const size_t cl = in.find("Content-Length: ");
                // Only a header ahead of the blank line belongs to this request; a match after it
                // would lie in the body or in the next request. The 16 skips the text
                // "Content-Length: " itself, and stoul stops at the line end.
                if (cl != std::string::npos && cl < end) length = std::stoul(in.substr(cl + 16));
                // The 4 is the blank line's "\r\n\r\n". With a length of 5 and only 3 body bytes
                // received, the loop stops here and the outer read fetches the rest.
                if (in.size() < end + 4 + length) break;
                in.erase(0, end + 4 + length);
                if (write(c, kAnswer, sizeof kAnswer - 1) < 0) break;
            }
        }
        close(c);
    }
    int listen_ = -1;
    int port_ = 0;
};

// Started on first use, so a run that selects neither round trip opens no listening socket.
LoopbackServer& server() {
    static LoopbackServer s;
    return s;
}

// One entry in microseconds per measured round trip, filled by BM_CldRoundTrip and sorted by main
// for the median.
std::vector<double>& latenciesUs() {
    static std::vector<double> v;
    return v;
}

void BM_CldRoundTrip(benchmark::State& state) {
    const std::string url = "http://127.0.0.1:" + std::to_string(server().port()) + "/loft_player/ping";
    std::mutex m;
    std::condition_variable cv;
    // The library may call this function several times while it looks for an iteration count, so
    // clearing keeps only the samples of the last call.
    latenciesUs().clear();
    for (auto _ : state) {
        bool done = false;
        int error = -1;
        const auto t0 = std::chrono::steady_clock::now();
        // The callback must run on another thread, as this one blocks below. It holds references
        // to locals of the iteration, which is sound because the iteration cannot end before done
        // is set.
        cldSendGetDirect(cldNewRequest(url), [&](int e, const QByteArray&) {
            std::lock_guard lock(m);
            error = e;
            done = true;
            cv.notify_one();
        });
        std::unique_lock lock(m);
        // The predicate covers an answer that arrives before the wait begins: done is then already
        // true and no wake-up is needed.
        cv.wait(lock, [&] { return done; });
        latenciesUs().push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        if (error != 0) state.SkipWithError("round trip failed");
    }
}

// The same exchange on a blocking socket: the floor of the loopback itself.
void BM_RawSocketRoundTrip(benchmark::State& state) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(server().port()));
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) state.SkipWithError("connect failed");
    const int one = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const std::string request = "GET /loft_player/ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    char buffer[256];
    for (auto _ : state) {
        if (write(s, request.data(), request.size()) < 0) state.SkipWithError("write failed");
        size_t got = 0;
        // 40 is the full length of the server's answer: 17 bytes of status line, 19 of
        // Content-Length line, 2 for the blank line and 2 for "ok". One read may return less, so
        // the loop adds up. A change to kAnswer has to be repeated here.
        while (got < 40) {
            const ssize_t n = read(s, buffer, sizeof buffer);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
    }
    close(s);
}

// Holds the client's thread in one queued call until released, so that only
// the caller's side of an event is measured and nothing else runs beside it.
class ThreadGate {
public:
    // The gate starts closed, and the destructor opens it so that the client's thread is not left
    // waiting.
    ThreadGate() { close(); }
    ~ThreadGate() { open(); }
    void close() {
        release_ = std::make_shared<std::promise<void>>();
        std::shared_future<void> opened = release_->get_future().share();
        // The queued call carries its own copy of the shared future, so it stays valid after
        // open() has dropped the promise.
        QMetaObject::invokeMethod(
            g_cld.networkManager.load(), [opened] { opened.wait(); }, Qt::QueuedConnection);
    }
    void open() {
        // Clearing the pointer makes a second open() do nothing. That happens in
        // BM_CldMiscStatsEvent, which opens the gate at its end before the destructor does;
        // setting a promise twice would throw.
        if (release_) release_->set_value();
        release_.reset();
    }

private:
    std::shared_ptr<std::promise<void>> release_;
};

// Polls every millisecond until no request is pending. The gate has to be open first, because the
// pending requests need the very thread that a closed gate holds.
void waitIdle() {
    for (;;) {
        {
            std::lock_guard lock(g_cld.pendingMutex);
            if (g_cld.pendingCount == 0) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// One statistics event: headers, the common form set, the fields, the queued dispatch.
void BM_CldMiscStatsEvent(benchmark::State& state) {
    ThreadGate gate;
    int64_t n = 0;
    for (auto _ : state) {
        cldSendMiscStats("com.game", "conf_stats", "key", "value", "", "", "", "", "", "");
        if (++n % 512 == 0) {
            // The queued events run outside the measurement, so that the queue stays short.
            state.PauseTiming();
            // The order is fixed: open lets the client's thread run the 512 queued events,
            // waitIdle sees them finished, and close blocks the thread again before timing
            // resumes.
            gate.open();
            waitIdle();
            gate.close();
            state.ResumeTiming();
        }
    }
    // Drains what is left since the last multiple of 512, for example 488 events after 1,000
    // iterations, so that they do not run into the next benchmark.
    gate.open();
    waitIdle();
}

BENCHMARK(BM_CldDecodeGzip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMicrosecond);
// Iterations(400) becomes part of the row's name, and main asks for it as
// BM_CldDecodeGzipPaired/iterations:400. The two numbers have to change together.
BENCHMARK(BM_CldDecodeGzipPaired)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CldDecodeBrotli)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrotliDecode)->Unit(benchmark::kMicrosecond);
// The work happens on other threads while the caller sleeps, so the caller's CPU time would miss
// most of it. Real time counts the wait, and adds /real_time to the row's name.
BENCHMARK(BM_CldRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawSocketRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CldMiscStatsEvent);

// The configuration and the started client; statistics go to a loopback port where nothing listens.
void startClient(const tvxbench::BenchEnv& env) {
    const std::string path = env.file("tarvix.conf");
    std::ofstream(path) << "tvx.instance.Pie64.android_id=\"a\"\n";
    confInit(path, false, false);
    confSetCurrentInstance("Pie64");
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    // The socket was bound only to learn a free port. It never listened and is closed here, so a
    // connection to that port is refused instead of reaching a server.
    close(s);
    confSetString("tvx.tarvix_cloud_url", "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)));
    confSetString("tvx.guid", "bench-guid");
    // Comes last, so that the cloud address, the guid and the current instance are already
    // configured when the client starts.
    cldInit("Pie64", false);
}

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    // Qt's network classes and event loops rely on an application object, so it is created before
    // startClient and outlives cldDeinit.
    QCoreApplication app(argc, argv);
    startClient(env);
    // The bodies are made before any measurement.
    gzipBody();
    brotliBody();
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_CldDecodeGzip", "BM_ZlibInflate", 1.2);
    r.printPairedRatio("BM_CldDecodeGzipPaired/iterations:400", 1.2);
    r.printRatio("BM_CldDecodeBrotli", "BM_BrotliDecode", 1.2);
    r.printRatio("BM_CldRoundTrip/real_time", "BM_RawSocketRoundTrip/real_time", 0);
    std::vector<double>& l = latenciesUs();
    // The list is empty when a filter left the round trip out, and there is then no median to
    // index. The median is the element at size / 2 after sorting: of four samples, the third
    // smallest.
    if (!l.empty()) {
        std::sort(l.begin(), l.end());
        const double p50 = l[l.size() / 2];
        std::printf("round trip p50 = %.1f us (target <= 2000 us) %s\n", p50, p50 <= 2000 ? "ok" : "OVER");
        // Dividing by 1000 turns nanoseconds into microseconds. One request is in flight at a
        // time, so the rate is the inverse of the mean: 250 us gives 4,000 per second, and the
        // target of 500 allows 2,000 us.
        const double meanUs = r.timeOf("BM_CldRoundTrip/real_time") / 1000;
        if (meanUs > 0) {
            const double rate = 1e6 / meanUs;
            std::printf("round trips on one connection = %.0f /s (target >= 500 /s) %s\n", rate,
                        rate >= 500 ? "ok" : "UNDER");
        }
    }
    // The limit is in nanoseconds, 30 us for the caller's side of one event.
    r.printTime("BM_CldMiscStatsEvent", 30000);
    cldDeinit();
    return 0;
}
