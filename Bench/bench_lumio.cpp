// The account token store's read beside a stat() of its file (the check every
// read makes), and the login server's framing of 64 KiB dripped byte by byte
// beside appending the same bytes to a QByteArray.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QByteArray>

#include <string>

#include "BenchSupport.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/lumio/LumioInt.h"

namespace {

constexpr qsizetype kRequestBytes = 64 * 1024;

void BM_TokenReadFloor(benchmark::State& state) {
    const std::string path = LumioTokenStore::path();
    struct stat st;
    for (auto _ : state) benchmark::DoNotOptimize(::stat(path.c_str(), &st));
}

void BM_TokenRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LumioTokenStore::get("tvx.token"));
}

// A POST whose 64 KiB (headers and body) arrive one byte at a time.
QByteArray request() {
    const QByteArray body(kRequestBytes - 200, 'x');
    QByteArray head = "POST /moments/login_clbk?n=00 HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n";
    head += QByteArray(kRequestBytes - body.size() - head.size() - 2, 'h') + "\r\n";
    return head.left(head.size() - 4) + "\r\n\r\n" + body;
}

void BM_DripFloor(benchmark::State& state) {
    const QByteArray bytes = request();
    for (auto _ : state) {
        QByteArray buffer;
        for (qsizetype i = 0; i < bytes.size(); ++i) buffer.append(bytes.constData() + i, 1);
        benchmark::DoNotOptimize(buffer.size());
    }
}

void BM_Drip(benchmark::State& state) {
    const QByteArray bytes = request();
    for (auto _ : state) {
        LumioRequestFramer framer(kRequestBytes);
        LumioRequestFramer::Status status = LumioRequestFramer::More;
        for (qsizetype i = 0; i < bytes.size(); ++i) status = framer.feed(bytes.constData() + i, 1);
        if (status != LumioRequestFramer::Complete) state.SkipWithError("not framed");
        benchmark::DoNotOptimize(framer.request().size());
    }
}

BENCHMARK(BM_TokenReadFloor);
BENCHMARK(BM_TokenRead);
BENCHMARK(BM_DripFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Drip)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    if (LumioTokenStore::set({{"tvx.token", "bench-access"}, {"tvx.refresh_token", "bench-refresh"}}) != 0) return 1;
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_TokenRead", "BM_TokenReadFloor", 2.0);
    r.printRatio("BM_Drip", "BM_DripFloor", 3.0);
    return 0;
}
