// Reading a 10-argument guest call (OnAppInstalled) beside its floor, a memcpy
// of the same request bytes. The reader copies every string out of the request,
// so it does at least the floor's work.
#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "gmsg/GuestMsg.h"
#include "gmsg/HcallCalls.h"

namespace {

// The request as the guest leaves it at the start of its request area, which
// the host reads whole (0x4000 bytes).
constexpr size_t kArea = 0x4000;

std::string message() {
    const GmsgArg args[] = {gmsgStr("com.example.game"),
                            gmsgStr("com.example.game.MainActivity"),
                            gmsgStr("Game"),
                            gmsgInt(1203),
                            gmsgStr("1.2.3"),
                            gmsgStr("icon.png"),
                            gmsgStr("store"),
                            gmsgBool(true),
                            gmsgBool(false),
                            gmsgStr("3f2a1c44-5b6d-4e7f-8091-a2b3c4d5e6f7")};
    return gmsgEncodeToString(HCALL_OnAppInstalled, args);
}

std::string request() {
    std::string area = message();
    area.resize(kArea, '\0');
    return area;
}

void BM_CopyFloor(benchmark::State& state) {
    const std::string bytes = message();
    std::vector<uint8_t> out(bytes.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
}

// The host's reader of the call, as the request callback runs it.
void BM_Decode10(benchmark::State& state) {
    const std::string bytes = request();
    const GmsgDecodeFn read = hcallReader(HCALL_OnAppInstalled);
    GmsgDecoded d;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &d));
        benchmark::ClobberMemory();
    }
}

// The same with a new record per request, as hcallDecode reads.
void BM_Decode10Fresh(benchmark::State& state) {
    const std::string bytes = request();
    const GmsgDecodeFn read = hcallReader(HCALL_OnAppInstalled);
    for (auto _ : state) {
        GmsgDecoded d;
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &d));
        benchmark::ClobberMemory();
    }
}

// The generic reader that walks the row at run time (the simulated guest's).
void BM_Decode10Generic(benchmark::State& state) {
    const std::string bytes = request();
    const GmsgCall& row = hcallRow(HCALL_OnAppInstalled)->call;
    GmsgDecoded d;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(gmsgDecode(row, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &d));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_CopyFloor);
BENCHMARK(BM_Decode10);
BENCHMARK(BM_Decode10Fresh);
BENCHMARK(BM_Decode10Generic);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_Decode10", "BM_CopyFloor", 3.0);
    reporter.printRatio("BM_Decode10Fresh", "BM_CopyFloor", 3.0);
    reporter.printRatio("BM_Decode10Generic", "BM_CopyFloor", 0);
    return 0;
}
