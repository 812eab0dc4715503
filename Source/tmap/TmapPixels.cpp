// Scaling, mirroring and channel changes of replacement images, through CImg on
// planar copies of the interleaved pixels.
#include <cstring>
#include <new>

#include "tmap/TmapPrivate.h"

// No display (and so no X11) and no messages on the console: failures are
// exceptions, which stay in this file.
#define cimg_display 0
#define cimg_verbosity 0
#include <CImg.h>

using Image = cimg_library::CImg<uint8_t>;

std::vector<uint8_t> tmapConvertImage(const uint8_t* pixels, int width, int height, int channels, int toWidth,
                                      int toHeight, int toChannels, bool flip) {
    if (width <= 0 || height <= 0 || toWidth <= 0 || toHeight <= 0 || (channels != 3 && channels != 4) ||
        (toChannels != 3 && toChannels != 4))
        return {};
    try {
        // The buffer read as channels x width x height, made planar.
        const Image interleaved(pixels, static_cast<unsigned>(channels), static_cast<unsigned>(width),
                                static_cast<unsigned>(height), 1, true);
        Image planar = interleaved.get_permute_axes("yzcx");
        if (toWidth != width || toHeight != height) planar.resize(toWidth, toHeight, 1, channels, 3);
        if (flip) planar.mirror('y');
        if (channels == 3 && toChannels == 4) {
            Image opaque(static_cast<unsigned>(toWidth), static_cast<unsigned>(toHeight), 1, 4, 255);
            opaque.draw_image(0, 0, 0, 0, planar);
            planar.swap(opaque);
        } else if (channels == 4 && toChannels == 3) {
            planar.channels(0, 2);
        }
        const Image out = planar.get_permute_axes("cxyz");
        return std::vector<uint8_t>(out.data(), out.data() + out.size());
    } catch (const cimg_library::CImgException&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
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
