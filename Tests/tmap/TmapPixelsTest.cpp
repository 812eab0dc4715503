// The conversion of replacement images: sizes, channels and mirroring, with
// the bytes worked out by hand from CImg's linear interpolation (linear along a
// growing axis with the end samples on the ends, the moving average along a
// shrinking one, x before y, each pass truncated).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tmap/TmapPrivate.h"

namespace {

// Width, height and channels.
struct Shape {
    int w, h, channels;
};
struct Case {
    const char* what;
    Shape from;
    std::vector<uint8_t> pixels;
    Shape to;
    bool flip;
    std::vector<uint8_t> expected;
};

// Three-channel pixels whose channels differ, so that a mixed-up channel shows.
std::vector<uint8_t> rgb(std::initializer_list<uint8_t> reds) {
    std::vector<uint8_t> out;
    for (uint8_t r : reds) out.insert(out.end(), {r, static_cast<uint8_t>(r + 1), static_cast<uint8_t>(255 - r)});
    return out;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // 2 into 5: positions 0, 1/4, 1/2, 3/4, 1; 12.5, 17.5, 213.75... truncated.
        {"enlarging is linear with the ends kept",
         {2, 1, 3},
         {0, 10, 200, 100, 20, 255},
         {5, 1, 3},
         false,
         {0, 10, 200, 25, 12, 213, 50, 15, 227, 75, 17, 241, 100, 20, 255}},
        // Pairs averaged, not every second sample taken.
        {"halving averages pairs", {4, 1, 3}, rgb({0, 100, 200, 40}), {2, 1, 3}, false, rgb({50, 120})},
        // 3 into 2: thirds of the source per output, (2a + b) / 3 and (b + 2c) / 3.
        {"shrinking by another ratio weighs the overlap",
         {3, 1, 3},
         {30, 0, 9, 31, 100, 10, 255, 200, 11},
         {2, 1, 3},
         false,
         {30, 33, 9, 180, 166, 10}},
        // 5 into 2: weights 2, 2, 1 and 1, 2, 2 of five.
        {"shrinking five into two", {5, 1, 3}, rgb({10, 20, 30, 40, 50}), {2, 1, 3}, false, rgb({18, 42})},
        // Red rows {0, 1} and {1, 2} into three columns give {0, 0, 1} and
        // {1, 1, 2} (0.5 and 1.5 truncated); their means give {0, 0, 1}. Without
        // the truncation between the passes the middle would be 1.
        {"x is scaled and truncated before y",
         {2, 2, 3},
         rgb({0, 1, 1, 2}),
         {3, 1, 3},
         false,
         {0, 1, 254, 0, 1, 253, 1, 2, 253}},
        {"growing along y, shrinking along x",
         {2, 2, 3},
         rgb({0, 100, 200, 100}),
         {1, 3, 3},
         false,
         rgb({50, 100, 150})},
        {"one column grows by repeating it",
         {1, 1, 3},
         {7, 8, 9},
         {2, 2, 3},
         false,
         {7, 8, 9, 7, 8, 9, 7, 8, 9, 7, 8, 9}},
        {"RGB into RGBA gets an opaque alpha",
         {2, 1, 3},
         {1, 2, 3, 4, 5, 6},
         {2, 1, 4},
         false,
         {1, 2, 3, 255, 4, 5, 6, 255}},
        {"RGBA into RGB loses its alpha", {2, 1, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {2, 1, 3}, false, {1, 2, 3, 5, 6, 7}},
        // Rows 10 and 20 into 10, 15, 20, mirrored.
        {"scaled and mirrored",
         {1, 2, 4},
         {10, 11, 12, 13, 20, 21, 22, 23},
         {1, 3, 4},
         true,
         {20, 21, 22, 23, 15, 16, 17, 18, 10, 11, 12, 13}},
        {"mirroring alone", {1, 2, 3}, {1, 2, 3, 4, 5, 6}, {1, 2, 4}, true, {4, 5, 6, 255, 1, 2, 3, 255}},
    };
    return table;
}

TEST(TmapPixels, ConversionsGiveCImgsBytes) {
    for (const Case& k : cases()) {
        TmapConverter image(k.pixels.data(), k.from.w, k.from.h, k.from.channels);
        EXPECT_EQ(image.convert(k.to.w, k.to.h, k.to.channels, k.flip), k.expected) << k.what;
        // CImg's own steps agree.
        EXPECT_EQ(tmapConvertCImg(k.pixels.data(), k.from.w, k.from.h, k.from.channels, k.to.w, k.to.h, k.to.channels,
                                  k.flip),
                  k.expected)
            << k.what;
    }
}

TEST(TmapPixels, OneImageConvertsForEverySize) {
    // Each level comes from the decoded image, not from the level before it:
    // 4 into 1 is the mean of all four (1), while 4 into 2 (1, 0) into 1 would be 0.
    const std::vector<uint8_t> pixels = {1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1};
    TmapConverter image(pixels.data(), 4, 1, 3);
    image.prepare({{2, 1}, {1, 1}});
    EXPECT_EQ(image.convert(2, 1, 3), (std::vector<uint8_t>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(image.convert(1, 1, 3), (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(image.convert(4, 1, 4), (std::vector<uint8_t>{1, 1, 1, 255, 2, 2, 2, 255, 0, 0, 0, 255, 1, 1, 1, 255}));
    // A size taken is made again when asked for again.
    EXPECT_EQ(image.convert(2, 1, 3), (std::vector<uint8_t>{1, 1, 1, 0, 0, 0}));
}

// Pixels from a fixed sequence, the extremes included.
std::vector<uint8_t> noise(size_t n, uint32_t seed) {
    std::vector<uint8_t> out(n);
    for (uint8_t& v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = (seed >> 24) < 16 ? 255 : (seed >> 24) < 32 ? 0 : static_cast<uint8_t>(seed >> 16);
    }
    return out;
}

TEST(TmapPixels, ShrinkingGivesWhatCImgGives) {
    // Whole and broken ratios, chains of levels whose ratios divide one another
    // or do not, a side kept, and the largest sums (8192 samples of 255 into one).
    struct Chain {
        int w, h;
        std::vector<std::pair<int, int>> sizes;
    };
    const std::vector<Chain> chains = {
        {64, 64, {{32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
        {60, 45, {{30, 22}, {15, 11}, {7, 5}, {3, 2}, {1, 1}}},
        {97, 13, {{50, 13}, {97, 7}, {12, 12}, {5, 1}, {96, 13}}},
        {48, 48, {{24, 16}, {16, 24}, {8, 8}, {6, 6}, {48, 1}, {1, 48}}},
        {8192, 2, {{1, 1}, {3, 2}, {4096, 1}}},
        {1, 300, {{1, 299}, {1, 7}}},
    };
    int n = 0;
    for (const Chain& chain : chains)
        for (int channels : {3, 4})
            for (bool flip : {false, true}) {
                std::vector<uint8_t> pixels =
                    noise(static_cast<size_t>(chain.w) * chain.h * channels, static_cast<uint32_t>(++n));
                if (chain.w == 8192) std::fill(pixels.begin(), pixels.begin() + 8192 * channels, 255);
                const int toChannels = 7 - channels;
                TmapConverter image(pixels.data(), chain.w, chain.h, channels);
                image.prepare(chain.sizes);
                for (const auto& [w, h] : chain.sizes)
                    ASSERT_EQ(image.convert(w, h, toChannels, flip),
                              tmapConvertCImg(pixels.data(), chain.w, chain.h, channels, w, h, toChannels, flip))
                        << chain.w << "x" << chain.h << " into " << w << "x" << h << ", " << channels << " channels";
                // Without preparing, and in the image's own channels.
                TmapConverter alone(pixels.data(), chain.w, chain.h, channels);
                const auto [w, h] = chain.sizes.back();
                EXPECT_EQ(alone.convert(w, h, channels, flip),
                          tmapConvertCImg(pixels.data(), chain.w, chain.h, channels, w, h, channels, flip));
            }
}

TEST(TmapPixels, GrowingIsCImgsOwn) {
    const std::vector<uint8_t> pixels = noise(5 * 3 * 4, 9);
    TmapConverter image(pixels.data(), 5, 3, 4);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{11, 3}, {5, 8}, {9, 2}, {2, 9}, {40, 40}})
        EXPECT_EQ(image.convert(w, h, 3, true), tmapConvertCImg(pixels.data(), 5, 3, 4, w, h, 3, true))
            << w << "x" << h;
}

}  // namespace
