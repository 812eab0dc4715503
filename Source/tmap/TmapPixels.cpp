// Scaling, mirroring and channel changes of replacement images: the module's
// one unit that compiles CImg (display off, no OpenMP, no file formats).
//
// Along an axis that shrinks, CImg's linear resize takes its moving average,
// on a float copy of the whole image for each axis and each size: for a still
// image and its further levels that was three times the decoding. Shrinking is
// done here in integers with CImg's bytes: each of its sums is an integer below
// 255 x 8192, which its float arithmetic holds exactly, and its truncated float
// quotient of such a sum is the integer quotient (never within a float's
// rounding of the next integer). Every size is made in one pass over the rows,
// and a size whose ratio is a multiple of another's adds up that one's sums.
// A size that grows either axis is CImg's own conversion.
#include <CImg.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "tmap/TmapPrivate.h"
#include "xpl/Xlog.h"

namespace {

using Image = cimg_library::CImg<uint8_t>;

constexpr int kLinear = 3;  // CImg's linear interpolation

// floor(n / d) by a multiplication, exact for every n below 2^22.
class Divider {
public:
    explicit Divider(uint32_t d) {
        int bits = 0;
        while ((1u << bits) < d) ++bits;
        shift_ = 22 + bits;
        mul_ = static_cast<uint32_t>(((uint64_t{1} << shift_) + d - 1) / d);  // below 2^23
    }
    uint32_t operator()(uint32_t n) const { return static_cast<uint32_t>((uint64_t{n} * mul_) >> shift_); }

private:
    uint32_t mul_;
    int shift_;
};

// The moving average's taps along one axis as CImg lays them out: output t
// covers [t * from, (t + 1) * from) and source sample s covers [s * to,
// (s + 1) * to); a tap is a source sample with its overlap. The taps come in
// the order of both their outputs and their sources.
struct Tap {
    uint32_t source, weight, target;
    bool last;  // its output's last tap
};
std::vector<Tap> movingAverageTaps(uint32_t from, uint32_t to) {
    std::vector<Tap> taps;
    taps.reserve(from + to);
    uint32_t outLeft = from, sourceLeft = to, s = 0, t = 0;
    for (uint64_t left = uint64_t{from} * to; left != 0;) {
        const uint32_t d = std::min(outLeft, sourceLeft);
        left -= d;
        outLeft -= d;
        sourceLeft -= d;
        taps.push_back({s, d, t, outLeft == 0});
        if (outLeft == 0) {
            ++t;
            outLeft = from;
        }
        if (sourceLeft == 0) {
            ++s;
            sourceLeft = to;
        }
    }
    return taps;
}

// One size being made: its row of the current source row, then the rows it
// adds up into (two: a source row overlaps at most two outputs).
struct Job {
    uint32_t width, height;
    uint32_t ratio;          // the whole ratio of the width, 0 when none
    std::vector<Tap> xTaps;  // when the width shrinks by no whole ratio
    std::vector<Tap> yTaps;  // when the height shrinks
    size_t yNext = 0;
    Divider xDiv, yDiv;
    std::vector<uint32_t> row, sums[2];
    std::vector<uint8_t> out;
    Job(uint32_t fromW, uint32_t fromH, uint32_t w, uint32_t h, uint32_t channels)
        : width(w),
          height(h),
          ratio(fromW % w == 0 ? fromW / w : 0),
          xDiv(ratio != 0 ? ratio : fromW),
          yDiv(fromH),
          row(size_t{w} * channels),
          out(size_t{w} * h * channels) {
        if (ratio == 0) xTaps = movingAverageTaps(fromW, w);
        if (h != fromH) {
            yTaps = movingAverageTaps(fromH, h);
            for (auto& s : sums) s.assign(row.size(), 0);
        }
    }
};

// out[i] = the sum of the k pixels from pixel i * k of `in`, per channel.
template <uint32_t CH, typename T>
void addUp(const T* __restrict in, uint32_t* __restrict out, uint32_t pixels, uint32_t k, uint32_t ch) {
    if (CH != 0) ch = CH;
    if (k == 2) {
        for (uint32_t i = 0; i < pixels; ++i)
            for (uint32_t c = 0; c < ch; ++c) out[i * ch + c] = in[2 * i * ch + c] + in[(2 * i + 1) * ch + c];
        return;
    }
    for (uint32_t i = 0; i < pixels; ++i)
        for (uint32_t c = 0; c < ch; ++c) {
            uint32_t sum = 0;
            for (uint32_t s = 0; s < k; ++s) sum += in[(i * k + s) * ch + c];
            out[i * ch + c] = sum;
        }
}

// Makes every job from the rows of the image; CH is the channel count, or 0
// when it is only known at run time. `sums` and `spare` hold a row each.
template <uint32_t CH>
void shrinkRows(const uint8_t* pixels, uint32_t fromW, uint32_t fromH, std::vector<Job>& jobs,
                std::vector<uint32_t>& sums, std::vector<uint32_t>& spare) {
    const uint32_t ch = CH != 0 ? CH : static_cast<uint32_t>(jobs.front().row.size() / jobs.front().width);
    const size_t rowLength = size_t{fromW} * ch;
    for (uint32_t y = 0; y < fromH; ++y) {
        const uint8_t* src = pixels + y * rowLength;
        uint32_t sumsRatio = 0;  // what `sums` holds for this row
        for (Job& j : jobs) {
            const uint32_t n = j.width * ch;
            uint32_t* row = j.row.data();
            if (j.ratio == 1) {
                std::copy(src, src + rowLength, row);
            } else if (j.ratio != 0) {
                if (sumsRatio != 0 && j.ratio % sumsRatio == 0) {
                    addUp<CH>(sums.data(), spare.data(), j.width, j.ratio / sumsRatio, ch);
                    sums.swap(spare);
                } else {
                    addUp<CH>(src, sums.data(), j.width, j.ratio, ch);
                }
                sumsRatio = j.ratio;
                const Divider div = j.xDiv;
                const uint32_t* sum = sums.data();
                for (uint32_t i = 0; i < n; ++i) row[i] = div(sum[i]);
            } else {
                uint32_t acc[4] = {};
                uint32_t* dst = row;
                for (const Tap& tap : j.xTaps) {
                    const uint8_t* p = src + size_t{tap.source} * ch;
                    for (uint32_t c = 0; c < ch; ++c) acc[c] += p[c] * tap.weight;
                    if (tap.last) {
                        for (uint32_t c = 0; c < ch; ++c) dst[c] = j.xDiv(acc[c]);
                        std::fill(std::begin(acc), std::end(acc), 0);
                        dst += ch;
                    }
                }
            }
            if (j.yTaps.empty()) {
                std::copy(row, row + n, j.out.begin() + size_t{y} * n);
                continue;
            }
            for (; j.yNext < j.yTaps.size() && j.yTaps[j.yNext].source == y; ++j.yNext) {
                const Tap& tap = j.yTaps[j.yNext];
                uint32_t* acc = j.sums[tap.target & 1].data();
                const uint32_t weight = tap.weight;
                for (uint32_t i = 0; i < n; ++i) acc[i] += row[i] * weight;
                if (tap.last) {
                    uint8_t* dst = j.out.data() + size_t{tap.target} * n;
                    const Divider div = j.yDiv;
                    for (uint32_t i = 0; i < n; ++i) dst[i] = static_cast<uint8_t>(div(acc[i]));
                    std::fill(acc, acc + n, 0);
                }
            }
        }
    }
}

}  // namespace

TmapConverter::TmapConverter(const uint8_t* pixels, int width, int height, int channels)
    : pixels_(pixels), width_(width), height_(height), channels_(channels) {}

TmapConverter::~TmapConverter() = default;

void TmapConverter::prepare(const std::vector<std::pair<int, int>>& sizes) {
    if (width_ <= 0 || height_ <= 0 || channels_ <= 0 || channels_ > 4 || width_ > kTmapMaxSide ||
        height_ > kTmapMaxSide)
        return;
    const auto fromW = static_cast<uint32_t>(width_), fromH = static_cast<uint32_t>(height_);
    const auto ch = static_cast<uint32_t>(channels_);
    std::vector<Job> jobs;
    try {
        for (const auto& size : sizes) {
            const int w = size.first, h = size.second;
            if (w <= 0 || h <= 0 || w > width_ || h > height_) continue;
            const bool known = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
                return j.width == static_cast<uint32_t>(w) && j.height == static_cast<uint32_t>(h);
            });
            if (known || std::any_of(shrunk_.begin(), shrunk_.end(),
                                     [&](const Shrunk& s) { return s.width == w && s.height == h; }))
                continue;
            jobs.emplace_back(fromW, fromH, static_cast<uint32_t>(w), static_cast<uint32_t>(h), ch);
        }
        if (jobs.empty()) return;
        // Whole ratios in rising order, so that each can add up the sums of the one before.
        std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
            return (a.ratio == 0 ? UINT32_MAX : a.ratio) < (b.ratio == 0 ? UINT32_MAX : b.ratio);
        });
        std::vector<uint32_t> sums(size_t{fromW} * ch), spare(sums.size());
        if (ch == 3)
            shrinkRows<3>(pixels_, fromW, fromH, jobs, sums, spare);
        else if (ch == 4)
            shrinkRows<4>(pixels_, fromW, fromH, jobs, sums, spare);
        else
            shrinkRows<0>(pixels_, fromW, fromH, jobs, sums, spare);
        for (Job& j : jobs)
            shrunk_.push_back({static_cast<int>(j.width), static_cast<int>(j.height), std::move(j.out)});
    } catch (const std::bad_alloc&) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: no memory to shrink a {}x{} image", __func__, width_, height_);
    }
}

std::vector<uint8_t> TmapConverter::convert(int toWidth, int toHeight, int toChannels, bool flip) {
    if (toWidth <= 0 || toHeight <= 0 || width_ <= 0 || height_ <= 0 || channels_ <= 0 || width_ > kTmapMaxSide ||
        height_ > kTmapMaxSide)
        return {};
    if (toWidth > width_ || toHeight > height_ || channels_ > 4)
        return tmapConvertCImg(pixels_, width_, height_, channels_, toWidth, toHeight, toChannels, flip);
    auto found = std::find_if(shrunk_.begin(), shrunk_.end(),
                              [&](const Shrunk& s) { return s.width == toWidth && s.height == toHeight; });
    if (found == shrunk_.end()) {
        prepare({{toWidth, toHeight}});
        found = std::find_if(shrunk_.begin(), shrunk_.end(),
                             [&](const Shrunk& s) { return s.width == toWidth && s.height == toHeight; });
        if (found == shrunk_.end()) return {};
    }
    // Taken: each size is written once.
    std::vector<uint8_t> image = std::move(found->pixels);
    shrunk_.erase(found);
    if (!flip && toChannels == channels_) return image;
    try {
        const auto w = static_cast<size_t>(toWidth), ch = static_cast<size_t>(channels_),
                   toCh = static_cast<size_t>(toChannels);
        std::vector<uint8_t> out(w * toHeight * toCh, 255);
        const size_t copy = std::min(ch, toCh);
        for (int y = 0; y < toHeight; ++y) {
            const uint8_t* src = image.data() + static_cast<size_t>(flip ? toHeight - 1 - y : y) * w * ch;
            uint8_t* dst = out.data() + static_cast<size_t>(y) * w * toCh;
            if (ch == toCh)
                std::memcpy(dst, src, w * ch);
            else
                for (size_t x = 0; x < w; ++x) std::memcpy(dst + x * toCh, src + x * ch, copy);
        }
        return out;
    } catch (const std::bad_alloc&) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: no memory for a {}x{} image", __func__, toWidth, toHeight);
        return {};
    }
}

std::vector<uint8_t> tmapConvertCImg(const uint8_t* pixels, int width, int height, int channels, int toWidth,
                                     int toHeight, int toChannels, bool flip) {
    try {
        // The interleaved buffer read as channels x width x height.
        const Image interleaved(pixels, static_cast<unsigned>(channels), static_cast<unsigned>(width),
                                static_cast<unsigned>(height), 1, true);
        Image img = interleaved.get_permute_axes("yzcx");
        if (toWidth != width || toHeight != height) img.resize(toWidth, toHeight, 1, channels, kLinear);
        if (flip) img.mirror('y');
        if (toChannels == 4 && channels == 3) {
            Image opaque(static_cast<unsigned>(toWidth), static_cast<unsigned>(toHeight), 1, 4, 255);
            opaque.draw_image(0, 0, 0, 0, img);
            img.swap(opaque);
        } else if (toChannels == 3 && channels == 4) {
            img.channels(0, 2);
        }
        img.permute_axes("cxyz");
        return std::vector<uint8_t>(img.data(), img.data() + img.size());
    } catch (const cimg_library::CImgException& e) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: {}x{} into {}x{}: {}", __func__, width, height, toWidth, toHeight, e.what());
    } catch (const std::bad_alloc&) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: no memory for {}x{} into {}x{}", __func__, width, height, toWidth, toHeight);
    }
    return {};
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
