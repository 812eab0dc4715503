// Scaling, mirroring and channel changes of replacement images with CImg: the
// module's one unit that compiles it (display off, no OpenMP, no file formats).
#include <CImg.h>

#include <cstring>
#include <new>

#include "tmap/TmapPrivate.h"
#include "xpl/Xlog.h"

namespace {

using Image = cimg_library::CImg<uint8_t>;

constexpr int kLinear = 3;  // CImg's linear interpolation

}  // namespace

TmapConverter::TmapConverter(const uint8_t* pixels, int width, int height, int channels)
    : pixels_(pixels), width_(width), height_(height), channels_(channels) {}

TmapConverter::~TmapConverter() = default;

std::vector<uint8_t> TmapConverter::convert(int toWidth, int toHeight, int toChannels, bool flip) {
    try {
        if (planar_.empty()) {
            // The interleaved buffer read as channels x width x height, made planar.
            const Image interleaved(pixels_, static_cast<unsigned>(channels_), static_cast<unsigned>(width_),
                                    static_cast<unsigned>(height_), 1, true);
            const Image planar = interleaved.get_permute_axes("yzcx");
            planar_.assign(planar.data(), planar.data() + planar.size());
        }
        Image img(planar_.data(), static_cast<unsigned>(width_), static_cast<unsigned>(height_), 1,
                  static_cast<unsigned>(channels_), true);
        Image work;
        if (toWidth != width_ || toHeight != height_)
            work = img.get_resize(toWidth, toHeight, 1, channels_, kLinear);
        else
            work = img;
        if (flip) work.mirror('y');
        if (toChannels == 4 && channels_ == 3) {
            Image opaque(static_cast<unsigned>(toWidth), static_cast<unsigned>(toHeight), 1, 4, 255);
            opaque.draw_image(0, 0, 0, 0, work);
            work.swap(opaque);
        } else if (toChannels == 3 && channels_ == 4) {
            work.channels(0, 2);
        }
        const Image out = work.get_permute_axes("cxyz");
        return std::vector<uint8_t>(out.data(), out.data() + out.size());
    } catch (const cimg_library::CImgException& e) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: {}x{} into {}x{}: {}", __func__, width_, height_, toWidth, toHeight, e.what());
    } catch (const std::bad_alloc&) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: no memory for {}x{} into {}x{}", __func__, width_, height_, toWidth, toHeight);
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
