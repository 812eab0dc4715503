// One 720p frame presented by the renderer stand-in (one full-screen textured
// quad rasterised, then copied out into the window's image) beside its
// floor, a memcpy of the frame.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "guest/GuestRender.h"
#include "render/RenderCore.h"

namespace {

constexpr int kW = 1280, kH = 720;
constexpr size_t kBytes = static_cast<size_t>(kW) * kH * 4;

void feed(rdr::Stream& s, const std::vector<uint8_t>& bytes) {
    if (!s.executeAll(bytes.data(), bytes.size())) std::abort();
}

struct Scene {
    std::vector<uint32_t> window = std::vector<uint32_t>(static_cast<size_t>(kW) * kH);
    rdr::Device device{kW, kH, nullptr, nullptr};
    rdr::Stream stream{device};
    std::vector<uint8_t> frame;  // the commands of one frame

    explicit Scene(uint8_t alpha) {
        // What the window presenter does with a frame: copy it into the window's image.
        device.setPresenter([this](const uint32_t* pixels, int w, int h) {
            std::memcpy(window.data(), pixels, static_cast<size_t>(w) * h * 4);
        });
        std::vector<uint8_t> image(kBytes);
        for (size_t i = 0; i < image.size(); i += 4) {
            image[i] = static_cast<uint8_t>(i * 7);
            image[i + 1] = static_cast<uint8_t>(i >> 9);
            image[i + 2] = static_cast<uint8_t>(i >> 13);
            image[i + 3] = alpha;
        }
        GuestRenderCapture setup;
        {
            GuestRender g(setup, 1 << 30);
            // The first frame makes the context, texture and quad.
            g.showImage(image.data(), kW, kH);
        }
        feed(stream, setup.bytes);
        GuestRenderCapture one;
        GuestRender g(one, 1 << 30);
        g.drawArrays(5, 0, 4);
        g.frameEnd();
        g.flush();
        frame = one.bytes;
    }
};

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<uint8_t> src(kBytes, 1), dst(kBytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kBytes);
        benchmark::ClobberMemory();
    }
}

void BM_FramePresented(benchmark::State& state) {
    auto scene = std::make_unique<Scene>(255);
    for (auto _ : state) {
        feed(scene->stream, scene->frame);
        benchmark::ClobberMemory();
    }
}

void BM_FramePresentedBlended(benchmark::State& state) {
    auto scene = std::make_unique<Scene>(128);
    for (auto _ : state) {
        feed(scene->stream, scene->frame);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FrameMemcpy);
BENCHMARK(BM_FramePresented);
BENCHMARK(BM_FramePresentedBlended);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_FramePresented", "BM_FrameMemcpy", 4.0);
    reporter.printRatio("BM_FramePresentedBlended", "BM_FrameMemcpy", 0);
    for (const char* name : {"BM_FramePresented", "BM_FramePresentedBlended"})
        if (double ns = reporter.timeOf(name); ns > 0) std::printf("fps %s = %.0f\n", name, 1e9 / ns);
    return 0;
}
