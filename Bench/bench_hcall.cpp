// Reading a 10-argument guest call (OnAppInstalled) beside two floors: a memcpy
// of the same request bytes, and the structural floor, the least that any reader
// of this length-prefixed format does (walk the chain of lengths, copy each
// string's bytes once, write the ten values), with no bounds checks at all.
#include <algorithm>
#include <cstring>
#include <iterator>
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

// The row's kinds, spelled out so the loop below unrolls to straight code.
constexpr GmsgKind kKinds[] = {GMSG_STR, GMSG_STR, GMSG_STR,  GMSG_INT,  GMSG_STR,
                               GMSG_STR, GMSG_STR, GMSG_BOOL, GMSG_BOOL, GMSG_STR};
static_assert(std::size(kKinds) == 10);

void BM_StructuralFloor(benchmark::State& state) {
    const std::string bytes = request();
    const GmsgCall& row = hcallRow(HCALL_OnAppInstalled)->call;
    if (row.argc != std::size(kKinds) || !std::equal(std::begin(kKinds), std::end(kKinds), row.kinds))
        state.SkipWithError("the floor's kinds are not the row's");
    GmsgValue values[GMSG_MAX_ARGS];
    char text[GMSG_INLINE_TEXT + 16];
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        const auto* at = reinterpret_cast<const uint8_t*>(bytes.data()) + GMSG_HEADER_SIZE;
        char* to = text;
        for (size_t k = 0; k < std::size(kKinds); ++k) {
            const uint32_t w = gmsgGetU32(at);
            at += 4;
            if (kKinds[k] == GMSG_STR) {
                // Whole 16-byte moves, the fastest copy of short strings; the
                // area and the buffer have room for the bytes past w.
                for (uint32_t b = 0; b < w; b += 16) std::memcpy(to + b, at + b, 16);
                values[k] = {GMSG_STR, 0, w, 0, to};
                to += w;
                at += w;
            } else {
                values[k] = {kKinds[k], static_cast<int32_t>(w), 0, 0, nullptr};
            }
        }
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(text);
        benchmark::ClobberMemory();
    }
}

// The host's reader of the call into one record, reused, as hcallDecode reads.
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

// The same with a new record per request.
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
BENCHMARK(BM_StructuralFloor);
BENCHMARK(BM_Decode10);
BENCHMARK(BM_Decode10Fresh);
BENCHMARK(BM_Decode10Generic);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    // The target is on the structural floor: the format's own walk and copies
    // alone take several memcpys of the message.
    reporter.printRatio("BM_StructuralFloor", "BM_CopyFloor", 0);
    reporter.printRatio("BM_Decode10", "BM_StructuralFloor", 1.15);
    reporter.printRatio("BM_Decode10", "BM_CopyFloor", 0);
    reporter.printRatio("BM_Decode10Fresh", "BM_StructuralFloor", 0);
    reporter.printRatio("BM_Decode10Fresh", "BM_CopyFloor", 0);
    reporter.printRatio("BM_Decode10Generic", "BM_CopyFloor", 0);
    return 0;
}
