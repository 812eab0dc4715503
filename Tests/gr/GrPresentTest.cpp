// Frames presented into an X11 window (run on a virtual display: gr_present_xvfb).
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "RecordingHooks.h"
#include "RenderTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"

// Last: the X headers define macros that clash with the test framework's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Lets the renderer draw a scripted guest's frames into a real X11 window, then reads the window
// back from the X server and compares it with the image that was sent. One window and one stream
// carry four frames: exact at full size and then redrawn at half size, changed in part, whole at
// full size again, and changed in part once more. Each step starts from the frame and window size
// left by the one before, so the steps can't be reordered. The counts given to waitFrames run over
// the whole stream.
constexpr int kW = 320, kH = 240;

GrHostTable g_host = grtest::makeHostTable();
GrTexHooks g_tex = grtest::makeTexHooks();

// A home screen of sorts: a gradient with a band of squares.
std::vector<uint8_t> homeImage() {
    std::vector<uint8_t> img(static_cast<size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &img[(static_cast<size_t>(y) * kW + x) * 4];
            // Squares and gaps take turns every 40 columns: x 0 to 39 is a square, x 40 to 79
            // shows the gradient.
            const bool square = y >= 100 && y < 140 && (x / 40) % 2 == 0;
            p[0] = square ? 250 : static_cast<uint8_t>(x * 255 / kW);
            p[1] = square ? 200 : static_cast<uint8_t>(y * 255 / kH);
            p[2] = square ? 40 : 160;
            p[3] = 255;
        }
    return img;
}

TEST(GrPresent, FramesReachTheWindow) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (the Xvfb run covers this)";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kW, kH, 0, 0, 0);
    // Exposure events are selected before the window is mapped; the other way round, the first
    // Expose could be missed and the loop below would wait for ever.
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    XEvent event;
    do XNextEvent(display, &event);
    while (event.type != Expose);

    tvxtest::TempDir dir;
    tvxtest::writeFile(dir.file("tarvix.conf"), "tvx.instance.Pie64.graphics_engine=\"aga\"\n");
    ASSERT_EQ(confInit(dir.file("tarvix.conf"), false, false), 0);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    grtest::RenderLib lib(grtest::kAgaPath);
    ASSERT_EQ(grLibInit(reinterpret_cast<void*>(window), 0, 0, kW, kH, "Pie64", "plus", &g_host, &g_tex), 0);
    EXPECT_TRUE(lib.state().presenting);

    const std::vector<uint8_t> image = homeImage();
    grtest::FakeSocket socket;
    GuestRender guest(socket);
    ASSERT_EQ(grGetApi()->acceptStreamSocket(socket.host()), 0);
    ASSERT_EQ(guest.showImage(image.data(), kW, kH), 0);
    ASSERT_TRUE(lib.waitFrames(1, 10000));

    XImage* shot = XGetImage(display, window, 0, 0, kW, kH, AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    std::vector<uint8_t> seen(image.size());
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The shifts rely on a visual that keeps red in bits 16 to 23, green in 8 to 15 and
            // blue in 0 to 7.
            const unsigned long p = XGetPixel(shot, x, y);
            uint8_t* s = &seen[(static_cast<size_t>(y) * kW + x) * 4];
            s[0] = static_cast<uint8_t>(p >> 16);
            s[1] = static_cast<uint8_t>(p >> 8);
            s[2] = static_cast<uint8_t>(p);
            s[3] = 255;
            wrong += std::memcmp(s, &image[(static_cast<size_t>(y) * kW + x) * 4], 4) != 0;
        }
    XDestroyImage(shot);
    EXPECT_EQ(wrong, 0);
    std::filesystem::create_directories(TVX_SCREENSHOT_DIR);
    const std::string png = std::string(TVX_SCREENSHOT_DIR) + "/gr_present.png";
    EXPECT_NE(stbi_write_png(png.c_str(), kW, kH, 4, seen.data(), kW * 4), 0);

    // The window shrinks to half: with no new frame, the last one is drawn again
    // scaled into it (the band of squares lands at rows 50..70, 20 pixels a square).
    XResizeWindow(display, window, kW / 2, kH / 2);
    // This only makes sure the server has handled the resize. The redraw follows in its own time,
    // which is why the window is polled below.
    XSync(display, False);
    // A failed read gives 0, which is black and near none of the colours looked for, so it counts
    // as not drawn yet.
    auto pixel = [&](int x, int y) {
        XImage* one = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long p = one != nullptr ? XGetPixel(one, 0, 0) : 0;
        if (one != nullptr) XDestroyImage(one);
        return p;
    };
    auto near = [](unsigned long p, int r, int g, int b) {
        return std::abs(int((p >> 16) & 255) - r) <= 24 && std::abs(int((p >> 8) & 255) - g) <= 24 &&
               std::abs(int(p & 255) - b) <= 24;
    };
    bool scaled = false;
    for (int i = 0; i < 100 && !scaled; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Half-window pixel (10, 60) shows frame pixel (20, 120), inside the first square;
        // unscaled it would be row 60, above the band. Pixel (30, 60) shows (60, 120), a gap.
        // Pixel (150, 110) shows (300, 220), where the gradient gives red 239 and green 233.
        scaled = near(pixel(10, 60), 250, 200, 40) && !near(pixel(30, 60), 250, 200, 40) &&
                 near(pixel(150, 110), 150 * 2 * 255 / kW, 110 * 2 * 255 / kH, 160);
    }
    EXPECT_TRUE(scaled) << "the last frame fills the smaller window";
    XImage* half = XGetImage(display, window, 0, 0, kW / 2, kH / 2, AllPlanes, ZPixmap);
    ASSERT_NE(half, nullptr);
    std::vector<uint8_t> halfSeen(static_cast<size_t>(kW / 2) * (kH / 2) * 4);
    for (int y = 0; y < kH / 2; ++y)
        for (int x = 0; x < kW / 2; ++x) {
            const unsigned long p = XGetPixel(half, x, y);
            uint8_t* d = &halfSeen[(static_cast<size_t>(y) * (kW / 2) + x) * 4];
            d[0] = uint8_t(p >> 16), d[1] = uint8_t(p >> 8), d[2] = uint8_t(p), d[3] = 255;
        }
    XDestroyImage(half);
    EXPECT_NE(stbi_write_png((std::string(TVX_SCREENSHOT_DIR) + "/gr_present_half.png").c_str(), kW / 2, kH / 2, 4,
                             halfSeen.data(), kW * 2),
              0);

    // A frame that differs in a few rows only (a touch's dot): those rows are
    // decoded and put again, scaled into the half window; the rest stays.
    std::vector<uint8_t> dotted = image;
    // The dot covers columns 200 to 219 and rows 180 to 199, which is 100 to 109 and 90 to 99 in
    // the half window; pixel (105, 95) is its middle.
    for (int y = 180; y < 200; ++y)
        for (int x = 200; x < 220; ++x) {
            uint8_t* p = &dotted[(static_cast<size_t>(y) * kW + x) * 4];
            p[0] = 255, p[1] = 20, p[2] = 20;
        }
    ASSERT_EQ(guest.showImage(dotted.data(), kW, kH), 0);
    ASSERT_TRUE(lib.waitFrames(2, 10000));
    bool dot = false;
    for (int i = 0; i < 100 && !dot; ++i) {
        dot = near(pixel(105, 95), 255, 20, 20);
        if (!dot) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(dot) << "the changed rows reach the window";
    // Frame pixel (120, 190): in the dot's rows but left of its columns, so it must still show the
    // gradient, red 95 and green 201.
    EXPECT_TRUE(near(pixel(60, 95), 60 * 2 * 255 / kW, 95 * 2 * 255 / kH, 160)) << "beside the dot, its rows kept";
    EXPECT_TRUE(near(pixel(10, 60), 250, 200, 40) && near(pixel(150, 110), 150 * 2 * 255 / kW, 110 * 2 * 255 / kH, 160))
        << "the rows above it kept";

    // Back at the frame's size the window's image holds the frame alone: a frame
    // without the dot puts it all, the dotted one after it only its changed rows.
    XResizeWindow(display, window, kW, kH);
    XSync(display, False);
    ASSERT_EQ(guest.showImage(image.data(), kW, kH), 0);
    ASSERT_TRUE(lib.waitFrames(3, 10000));
    bool undotted = false;
    for (int i = 0; i < 100 && !undotted; ++i) {
        undotted = near(pixel(210, 190), 210 * 255 / kW, 190 * 255 / kH, 160) && near(pixel(10, 120), 250, 200, 40);
        if (!undotted) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(undotted) << "the whole frame at the window's size";
    ASSERT_EQ(guest.showImage(dotted.data(), kW, kH), 0);
    ASSERT_TRUE(lib.waitFrames(4, 10000));
    // Still true from the half-size check; without the reset the loop would be skipped and the
    // check below would pass on the old result.
    dot = false;
    for (int i = 0; i < 100 && !dot; ++i) {
        dot = near(pixel(210, 190), 255, 20, 20);
        if (!dot) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(dot) << "the changed rows reach the unscaled window";
    EXPECT_TRUE(near(pixel(100, 190), 100 * 255 / kW, 190 * 255 / kH, 160) && near(pixel(10, 120), 250, 200, 40))
        << "the rest of the frame kept";

    // The stream is ended and its socket given up before the renderer stops, and the window goes
    // last, so that nothing is still drawing into it when it is destroyed.
    socket.close();
    ASSERT_TRUE(socket.waitFreed());
    lib.stop();
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

}  // namespace
