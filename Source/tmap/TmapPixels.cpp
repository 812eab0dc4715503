// Scaling and channel changes of replacement images.
#include <algorithm>
#include <cstring>

#include "tmap/TmapPrivate.h"

namespace {

// Sample positions along one axis: whole step and fraction per output sample.
// Enlarging spreads the ends over the ends; shrinking steps by the ratio from
// the first sample.
void axisSteps(int from, int to, std::vector<size_t>& step, std::vector<double>& frac) {
    step.assign(static_cast<size_t>(to), 0);
    frac.assign(static_cast<size_t>(to), 0.0);
    const double f = to > from ? (to > 1 ? (from - 1.0) / (to - 1) : 0.0) : static_cast<double>(from) / to;
    double curr = 0, old = 0;
    for (int k = 0; k < to; ++k) {
        step[k] = static_cast<size_t>(curr) - static_cast<size_t>(old);
        frac[k] = curr - static_cast<double>(static_cast<size_t>(curr));
        old = curr;
        curr = std::min(from - 1.0, curr + f);
    }
}

// Resizes along one axis: `lines` lines of `from` samples, `stride` bytes apart
// between samples of a line and `lineStride` between lines, into `out`, laid out
// the same way with `to` samples.
void resizeAxis(const uint8_t* in, uint8_t* out, int from, int to, size_t lines, size_t inSample, size_t outSample,
                size_t inLine, size_t outLine, int channels) {
    std::vector<size_t> step;
    std::vector<double> frac;
    axisSteps(from, to, step, frac);
    for (size_t l = 0; l < lines; ++l)
        for (int c = 0; c < channels; ++c) {
            const uint8_t* s = in + l * inLine + c;
            const uint8_t* last = s + (from - 1) * inSample;
            uint8_t* d = out + l * outLine + c;
            for (int k = 0; k < to; ++k) {
                s += step[k] * inSample;
                const double a = frac[k];
                const double v1 = *s, v2 = s < last ? s[inSample] : v1;
                d[k * outSample] = static_cast<uint8_t>((1 - a) * v1 + a * v2);
            }
        }
}

}  // namespace

std::vector<uint8_t> tmapResize(const uint8_t* pixels, int width, int height, int channels, int toWidth, int toHeight) {
    const size_t ch = static_cast<size_t>(channels);
    std::vector<uint8_t> wide(static_cast<size_t>(toWidth) * height * ch);
    if (toWidth == width)
        std::memcpy(wide.data(), pixels, wide.size());
    else
        resizeAxis(pixels, wide.data(), width, toWidth, static_cast<size_t>(height), ch, ch, width * ch, toWidth * ch,
                   channels);
    if (toHeight == height) return wide;
    std::vector<uint8_t> out(static_cast<size_t>(toWidth) * toHeight * ch);
    // Columns are the lines now: samples one row apart, lines one pixel apart.
    resizeAxis(wide.data(), out.data(), height, toHeight, static_cast<size_t>(toWidth), toWidth * ch, toWidth * ch, ch,
               ch, channels);
    return out;
}

std::vector<uint8_t> tmapConvertChannels(const uint8_t* pixels, size_t count, int channels, int toChannels) {
    std::vector<uint8_t> out(count * static_cast<size_t>(toChannels), 255);
    const int copy = std::min(channels, toChannels);
    for (size_t i = 0; i < count; ++i)
        std::memcpy(&out[i * toChannels], &pixels[i * channels], static_cast<size_t>(copy));
    return out;
}

void tmapFlipRows(uint8_t* pixels, int width, int height, int channels) {
    const size_t row = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels + y * row;
        uint8_t* b = pixels + (height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}
