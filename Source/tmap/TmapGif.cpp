/*
 * Plays a GIF from a copy of its file in memory. Loading walks the records and notes where each
 * frame's descriptor lies; a frame's pixels are decoded only when it is first drawn. Seeking and
 * advancing just move the position and choose a target frame. Asking for the bitmap then composes
 * the frames from the last one drawn up to the target, with a second canvas holding the picture
 * that a frame's disposal may need back. A load must succeed before there is a picture, and the
 * caller must hold the texture-map mutex.
 */
#include "tmap/TmapGif.h"

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "xpl/Xlog.h"

namespace {

uint32_t g_background = 0;  // guarded by the texture-map mutex, like every player

// Shorter delays, and frames without one, are shown for this long.
constexpr int kMinFrameMs = 50;

// Red goes in the lowest byte: 0x11, 0x22, 0x33 with alpha 0xFF gives 0xFF332211.
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

// The graphics control extension that counts for disposal and transparency:
// the frame's last one of exactly four bytes.
const ExtensionBlock* controlBlock(const SavedImage& frame) {
    const ExtensionBlock* found = nullptr;
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        const ExtensionBlock& e = frame.ExtensionBlocks[i];
        if (e.Function == GRAPHICS_EXT_FUNC_CODE && e.ByteCount == 4 && e.Bytes != nullptr) found = &e;
    }
    return found;
}

// Whether C's rectangle covers P's.
bool covers(const GifImageDesc& c, const GifImageDesc& p) {
    // Equal edges count as covered. The sums are 64-bit because an offset plus a size could pass
    // the range of int.
    return c.Left <= p.Left && int64_t{p.Left} + p.Width <= int64_t{c.Left} + c.Width && c.Top <= p.Top &&
           int64_t{p.Top} + p.Height <= int64_t{c.Top} + c.Height;
}

// A colour map whose count matches its depth and has colours to read.
bool usableMap(const ColorMapObject* map) {
    return map != nullptr && map->Colors != nullptr && map->BitsPerPixel >= 1 && map->BitsPerPixel <= 8 &&
           map->ColorCount == (1 << map->BitsPerPixel);
}

// giflib's read callback. Near the end it returns fewer bytes than asked, which giflib takes as a
// read error, so a truncated file fails instead of reading past the buffer.
int readMemory(GifFileType* file, GifByteType* out, int length) {
    auto* reader = static_cast<TmapGif::MemoryReader*>(file->UserData);
    if (reader == nullptr || length <= 0 || reader->at >= reader->size) return 0;
    const size_t n = std::min(static_cast<size_t>(length), reader->size - reader->at);
    std::memcpy(out, reader->data + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

bool readWhole(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    // Opened at its end so that tellg gives the size; an empty file counts as a failure.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

}  // namespace

uint32_t tmapGifBackground() { return g_background; }
void tmapGifSetBackground(uint32_t colour) { g_background = colour; }

// ---- TmapBitmap ----

TmapBitmap::~TmapBitmap() = default;

void TmapBitmap::allocate() {
    // An existing buffer is kept whatever its size, so a caller that changes the dimensions must
    // drop the pixels first. A new buffer starts as zeros, fully transparent.
    if (pixels == nullptr && pixelCount() != 0) pixels = std::make_unique<uint32_t[]>(pixelCount());
}

void TmapBitmap::fill(uint32_t colour) {
    const uint32_t a = colour >> 24;
    // Colours that are not opaque are stored multiplied by their alpha: a channel of 255 at alpha
    // 128 becomes 255 * 128 / 256 = 127. Opaque ones skip this, as dividing by 256 would turn 255
    // into 254.
    if (a != 255) {
        const uint32_t r = (colour & 0xFF) * a / 256, g = (colour >> 8 & 0xFF) * a / 256,
                       b = (colour >> 16 & 0xFF) * a / 256;
        colour = r | g << 8 | b << 16 | a << 24;
    }
    if (pixels != nullptr) std::fill_n(pixels.get(), pixelCount(), colour);
}

void TmapBitmap::swap(TmapBitmap& other) {
    std::swap(width, other.width);
    std::swap(height, other.height);
    pixels.swap(other.pixels);
}

// ---- TmapGif ----

TmapGif::~TmapGif() {
    // Closing the file also frees its saved images, with the rasters that decodeFrame attached to
    // them.
    if (gifFile_ != nullptr) {
        int error = 0;
        DGifCloseFile(gifFile_, &error);
    }
}

bool TmapGif::init(const std::string& path) {
    if (gifFile_ != nullptr) {
        int error = 0;
        DGifCloseFile(gifFile_, &error);
        gifFile_ = nullptr;
    }
    // Makes computeTotals work out the duration and canvas size again for the new file.
    totalDuration_ = -1;
    frames_.clear();
    path_ = path;
    // The bytes stay in the object after loading, because decodeFrame reads from them again.
    if (!readWhole(path, bytes_)) {
        XLOGFE(XLOG_MODULE_TMAP, "{} DGifOpenFileName {} failed", __func__, path);
        return false;
    }
    MemoryReader reader{bytes_.data(), bytes_.size(), 0};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, readMemory, &error);
    if (file != nullptr && (file->SWidth > kTmapGifMaxSide || file->SHeight > kTmapGifMaxSide)) {
        // The screen descriptor is read first: the canvases are sized from it.
        XLOGFE(XLOG_MODULE_TMAP, "{}: {}: screen {}x{} above {}", __func__, path, file->SWidth, file->SHeight,
               kTmapGifMaxSide);
        DGifCloseFile(file, &error);
        return false;
    }
    if (file == nullptr || !readRecords(file, reader)) {
        XLOGFE(XLOG_MODULE_TMAP, "{} DGifOpenFileName {} failed", __func__, path);
        if (file != nullptr) DGifCloseFile(file, &error);
        frames_.clear();
        return false;
    }
    file->UserData = nullptr;  // the reader was this call's
    gifFile_ = file;
    return true;
}

// Every record of the file as giflib's slurp keeps it (descriptors, colour maps,
// extension blocks, in its checks and order), each frame's compressed pixels
// stepped over without decoding: a player shows one frame at a time, and the
// first shown should not wait for all of them.
bool TmapGif::readRecords(GifFileType* file, MemoryReader& reader) {
    file->ExtensionBlocks = nullptr;
    file->ExtensionBlockCount = 0;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(file, &type) == GIF_ERROR) return false;
        if (type == IMAGE_DESC_RECORD_TYPE) {
            // The record type byte has just been read, so this is where DGifGetImageDesc begins,
            // and where decodeFrame must place its own reader.
            const size_t descriptorAt = reader.at;
            if (DGifGetImageDesc(file) == GIF_ERROR) return false;
            SavedImage& image = file->SavedImages[file->ImageCount - 1];
            // Keeps width times height within int, since decodeFrame passes the product to giflib
            // as one. 40000 x 60000 is refused: 40000 is above INT_MAX / 60000 = 35791.
            if (image.ImageDesc.Width <= 0 || image.ImageDesc.Height <= 0 ||
                image.ImageDesc.Width > INT_MAX / image.ImageDesc.Height)
                return false;
            int codeSize = 0;
            GifByteType* block = nullptr;
            if (DGifGetCode(file, &codeSize, &block) == GIF_ERROR) return false;
            // giflib hands out a null block at the end of the frame's data; stopping earlier would
            // leave the next record type to be read from compressed pixels.
            while (block != nullptr)
                if (DGifGetCodeNext(file, &block) == GIF_ERROR) return false;
            // Extensions come before the image they belong to, so those gathered so far move to
            // this frame. Clearing the file's list passes on ownership and prevents a double free.
            if (file->ExtensionBlocks != nullptr) {
                image.ExtensionBlocks = file->ExtensionBlocks;
                image.ExtensionBlockCount = file->ExtensionBlockCount;
                file->ExtensionBlocks = nullptr;
                file->ExtensionBlockCount = 0;
            }
            frames_.push_back(FrameRecord{descriptorAt, false});
        } else if (type == EXTENSION_RECORD_TYPE) {
            int function = 0;
            GifByteType* data = nullptr;
            if (DGifGetExtension(file, &function, &data) == GIF_ERROR) return false;
            // giflib's blocks begin with their length: data[0] is the count and the bytes start at
            // data[1].
            if (data != nullptr && GifAddExtensionBlock(&file->ExtensionBlockCount, &file->ExtensionBlocks, function,
                                                        data[0], &data[1]) == GIF_ERROR)
                return false;
            for (;;) {
                if (DGifGetExtensionNext(file, &data) == GIF_ERROR) return false;
                if (data == nullptr) break;
                if (GifAddExtensionBlock(&file->ExtensionBlockCount, &file->ExtensionBlocks, CONTINUE_EXT_FUNC_CODE,
                                         data[0], &data[1]) == GIF_ERROR)
                    return false;
            }
        }
    } while (type != TERMINATE_RECORD_TYPE);
    return file->ImageCount > 0;
}

// Decodes a frame's pixels the first time it is drawn, on a second reader of the
// same bytes placed at its descriptor. A frame that does not decode draws nothing.
bool TmapGif::decodeFrame(int frame) {
    SavedImage& image = gifFile_->SavedImages[frame];
    if (image.RasterBits != nullptr) return true;
    if (frame >= static_cast<int>(frames_.size()) || frames_[frame].failed) return false;
    // Set in advance so that every failure below leaves it set, and a broken frame is not decoded
    // and logged again at each draw.
    frames_[frame].failed = true;  // until it has decoded
    MemoryReader reader{bytes_.data(), bytes_.size(), 0};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, readMemory, &error);
    // Must follow DGifOpen, which reads the header and screen descriptor from the start of the
    // bytes; only then can the reader jump to this frame.
    reader.at = frames_[frame].descriptorAt;
    const int width = image.ImageDesc.Width, height = image.ImageDesc.Height;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    // From malloc, because giflib will release it with free.
    auto* raster = file != nullptr ? static_cast<GifByteType*>(std::malloc(size)) : nullptr;
    // Reading the descriptor again also sets up giflib's decoder for this frame. The size must
    // match the one the buffer was allocated for.
    bool ok = raster != nullptr && DGifGetImageDesc(file) != GIF_ERROR && file->Image.Width == width &&
              file->Image.Height == height;
    if (ok && file->Image.Interlace) {
        // Interlaced rows arrive in four passes. For a height of 10 they are 0 and 8, then 4, then
        // 2 and 6, then 1, 3, 5, 7 and 9.
        static constexpr int kOffset[] = {0, 4, 2, 1}, kJump[] = {8, 8, 4, 2};
        for (int pass = 0; ok && pass < 4; ++pass)
            for (int y = kOffset[pass]; ok && y < height; y += kJump[pass])
                ok = DGifGetLine(file, raster + static_cast<size_t>(y) * width, width) != GIF_ERROR;
    } else if (ok) {
        ok = DGifGetLine(file, raster, static_cast<int>(size)) != GIF_ERROR;
    }
    if (file != nullptr) DGifCloseFile(file, &error);
    if (!ok) {
        std::free(raster);
        XLOGFE(XLOG_MODULE_TMAP, "{}: {}: frame {} does not decode", __func__, path_, frame);
        return false;
    }
    image.RasterBits = raster;  // giflib frees it with the file
    frames_[frame].failed = false;
    return true;
}

// Takes the first control extension, unlike controlBlock, which takes the last. The delay is a
// little-endian count of hundredths of a second: bytes 0x0A 0x00 give 100 ms, while a count of 2
// gives 20 ms and is raised to 50. An index out of range also gives 50.
int TmapGif::frameDuration(int frame) const {
    if (gifFile_ == nullptr || frame < 0 || frame >= gifFile_->ImageCount) return kMinFrameMs;
    const SavedImage& f = gifFile_->SavedImages[frame];
    int delay = 0;
    for (int i = 0; i < f.ExtensionBlockCount; ++i) {
        const ExtensionBlock& e = f.ExtensionBlocks[i];
        if (e.Function != GRAPHICS_EXT_FUNC_CODE) continue;
        if (e.ByteCount > 3 && e.Bytes != nullptr) delay = 10 * (e.Bytes[1] | e.Bytes[2] << 8);
        break;
    }
    return delay > kMinFrameMs ? delay : kMinFrameMs;
}

bool TmapGif::isTransparent(int frame) const {
    if (gifFile_ == nullptr || frame < 0 || frame >= gifFile_->ImageCount) return false;
    const ExtensionBlock* e = controlBlock(gifFile_->SavedImages[frame]);
    return e != nullptr && (e->Bytes[0] & 1) != 0;
}

int TmapGif::disposalMethod(int frame) const {
    if (gifFile_ == nullptr || frame < 0 || frame >= gifFile_->ImageCount) return 0;
    const ExtensionBlock* e = controlBlock(gifFile_->SavedImages[frame]);
    // The method is in bits 2 to 4 of the flags, next to the transparency flag in bit 0: 0x09
    // means method 2 with transparency.
    return e != nullptr ? e->Bytes[0] >> 2 & 7 : 0;
}

void TmapGif::computeTotals() {
    // The totals are computed once per file; -1 marks them as not yet known.
    if (totalDuration_ != -1) return;
    if (gifFile_ == nullptr) {
        totalDuration_ = canvasWidth_ = canvasHeight_ = 0;
        return;
    }
    int64_t total = 0;
    for (int i = 0; i < gifFile_->ImageCount; ++i) total += frameDuration(i);
    totalDuration_ = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
    canvasWidth_ = gifFile_->SWidth;
    canvasHeight_ = gifFile_->SHeight;
}

int TmapGif::totalDuration() {
    computeTotals();
    return totalDuration_;
}
int TmapGif::canvasWidth() {
    computeTotals();
    return canvasWidth_;
}
int TmapGif::canvasHeight() {
    computeTotals();
    return canvasHeight_;
}

// Finds the frame the position falls in.
bool TmapGif::locate(uint32_t pos) {
    const int count = gifFile_->ImageCount;
    uint64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<uint64_t>(frameDuration(i));
        if (sum >= pos) {
            targetFrame_ = i;
            const bool changed = i != composedFrame_;
            dirty_ = dirty_ || changed;
            return changed;
        }
    }
    // Past the end the last frame is held; seekTime gets here because it does not wrap.
    targetFrame_ = count - 1;
    dirty_ = true;
    return true;
}

bool TmapGif::seek(uint32_t pos) {
    computeTotals();
    if (totalDuration_ <= 0) {
        // Nothing to play (no file, or a file without frames): there is no
        // total to wrap into.
        position_ = 0;
        return false;
    }
    const uint32_t total = static_cast<uint32_t>(totalDuration_);
    // Wraps only beyond the total: of 300 ms, 650 becomes 50, but 300 stays and shows the last
    // frame.
    if (pos > total) pos %= total;
    if (pos == position_) return false;
    position_ = pos;
    if (gifFile_ == nullptr) return false;
    return locate(pos);
}

bool TmapGif::seekTime(uint32_t ms) {
    computeTotals();
    if (ms == position_) return false;
    position_ = ms;
    if (gifFile_ == nullptr) return false;
    return locate(ms);
}

// Draws the frame at once and leaves position_ alone, so a later advance goes on from the old
// time. An index out of range, or no file, leaves both outputs at -1.
void TmapGif::seekFrame(int index, int* delayMs, int* frame) {
    *delayMs = -1;
    *frame = -1;
    if (gifFile_ == nullptr || index < 0 || index >= gifFile_->ImageCount) return;
    targetFrame_ = index;
    if (render()) dirty_ = false;
    *delayMs = frameDuration(index);
    *frame = index;
}

bool TmapGif::advance(uint32_t elapsedUs) {
    const uint32_t ms = static_cast<uint32_t>(elapsedUs / 1000.0);
    // A step above one second is ignored, so after a long pause the animation goes on from where
    // it stood.
    if (ms > 1000) return false;
    return seek(position_ + ms);
}

// The result is the player's own canvas: the caller must not free it, and the next render changes
// it. Null when there is nothing to draw.
TmapBitmap* TmapGif::currentBitmap() {
    if (position_ == kUnset) seek(0);
    if (dirty_) {
        if (!render()) return nullptr;
        dirty_ = false;
    }
    return &canvas_;
}

bool TmapGif::render() {
    if (gifFile_ == nullptr || gifFile_->ImageCount <= 0 || gifFile_->SavedImages == nullptr) return false;
    if (gifFile_->SWidth <= 0 || gifFile_->SHeight <= 0) return false;
    const uint32_t sw = static_cast<uint32_t>(gifFile_->SWidth), sh = static_cast<uint32_t>(gifFile_->SHeight);
    if (canvas_.width != sw || canvas_.height != sh) {
        // allocate() would keep the old buffer, so it has to go before the size changes.
        canvas_.pixels.reset();
        canvas_.width = sw;
        canvas_.height = sh;
    }
    if (composedFrame_ >= 0 && composedFrame_ == targetFrame_) return true;

    int start = 0;
    if (composedFrame_ >= 0 && canvas_.isValid() && savedCanvas_.isValid()) {
        // Each frame builds on the one before. With frame 3 composed, target 5 adds 4 and 5, while
        // target 2 has to begin again at 0.
        start = composedFrame_ + 1;
        if (start > targetFrame_) start = 0;  // backwards: from the first frame again
    } else {
        savedCanvas_.pixels.reset();
        savedCanvas_.width = sw;
        savedCanvas_.height = sh;
        canvas_.allocate();
        savedCanvas_.allocate();
    }
    const int count = gifFile_->ImageCount;
    const int end = targetFrame_ < 0 ? 0 : std::min(targetFrame_, count - 1);

    const ColorMapObject* global = gifFile_->SColorMap;
    uint32_t candidate = 0;
    if (usableMap(global) && gifFile_->SBackGroundColor >= 0 && gifFile_->SBackGroundColor < global->ColorCount) {
        const GifColorType& c = global->Colors[gifFile_->SBackGroundColor];
        candidate = rgba(c.Red, c.Green, c.Blue, 255);
    }

    for (int i = start; i <= end; ++i) {
        if (i == 0) {
            // The background is shared by all players: an opaque first frame in a file with a
            // global map replaces it, and any other file starts on the colour last set.
            if (!isTransparent(0) && global != nullptr) g_background = candidate;
            canvas_.fill(g_background);
            savedCanvas_.fill(g_background);
        } else {
            // Has to run before frame i is drawn, as it clears away the previous frame and may
            // save the canvas for undoing this one.
            dispose(i - 1, i, g_background);
        }
        const int disposal = disposalMethod(i);
        if (i != end && (disposal == 2 || disposal == 3)) continue;  // disposed before the next one anyway
        drawFrame(i);
    }
    composedFrame_ = end;
    return true;
}

void TmapGif::dispose(int previous, int current, uint32_t background) {
    const int p = disposalMethod(previous);
    const int c = disposalMethod(current);
    const GifImageDesc& pd = gifFile_->SavedImages[previous].ImageDesc;
    const GifImageDesc& cd = gifFile_->SavedImages[current].ImageDesc;
    // Nothing is undone when the current frame is opaque and covers the previous one, since it
    // will overwrite that area itself.
    if ((p == 2 || p == 3) && (isTransparent(current) || !covers(cd, pd))) {
        if (p == 2) {
            // Clips the rectangle to the canvas: Left -5 and Width 20 on a canvas 10 wide clears
            // columns 0 to 9.
            const int64_t x0 = std::max<int64_t>(pd.Left, 0), y0 = std::max<int64_t>(pd.Top, 0);
            const int64_t x1 = std::min<int64_t>(int64_t{pd.Left} + pd.Width, canvas_.width);
            const int64_t y1 = std::min<int64_t>(int64_t{pd.Top} + pd.Height, canvas_.height);
            for (int64_t y = y0; y < y1; ++y)
                for (int64_t x = x0; x < x1; ++x)
                    *canvas_.pixelAt(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) = background;
        } else {
            // The saved picture becomes the canvas without a copy. What is left in savedCanvas_ is
            // stale until a later frame with method 3 saves again.
            canvas_.swap(savedCanvas_);
        }
    }
    // Method 3 means that the frame will be taken back later, so the picture is kept as it is
    // before drawing.
    if (c == 3) std::memcpy(savedCanvas_.pixels.get(), canvas_.pixels.get(), canvas_.pixelCount() * 4);
}

void TmapGif::drawFrame(int frame) {
    const SavedImage& f = gifFile_->SavedImages[frame];
    if (f.RasterBits == nullptr && !decodeFrame(frame)) return;
    const GifImageDesc& d = f.ImageDesc;
    const ExtensionBlock* control = controlBlock(f);
    // -1 matches no pixel index, so without the flag nothing is skipped.
    const int transparent = control != nullptr && (control->Bytes[0] & 1) != 0 ? control->Bytes[3] : -1;
    // A frame's own colour map goes before the file's global one.
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gifFile_->SColorMap;
    if (!usableMap(map) || f.RasterBits == nullptr || d.Width <= 0 || d.Height <= 0) return;
    // Cuts off what passes the bottom or right edge: Top 90 and Height 20 on a canvas 100 high
    // leaves 10 rows.
    const int64_t rows = std::min<int64_t>(d.Height, int64_t{canvas_.height} - d.Top);
    const int64_t cols = std::min<int64_t>(d.Width, int64_t{canvas_.width} - d.Left);
    if (d.Left < 0 || d.Top < 0) return;
    for (int64_t y = 0; y < rows; ++y) {
        // Steps by the frame's full width, not the clipped `cols`, or the rows would slant.
        const GifByteType* row = f.RasterBits + y * d.Width;
        uint32_t* out = canvas_.pixelAt(static_cast<uint32_t>(d.Left), static_cast<uint32_t>(d.Top + y));
        for (int64_t x = 0; x < cols; ++x) {
            const int index = row[x];
            // An index without a colour in the map leaves the canvas as it is.
            if (index == transparent || index >= map->ColorCount) continue;
            const GifColorType& c = map->Colors[index];
            out[x] = rgba(c.Red, c.Green, c.Blue, 255);
        }
    }
}
