// The player of an animated GIF texture: the file's records read with giflib
// at once, each frame's pixels decoded when it is first drawn, frames composed
// on a canvas by their disposal methods, the play position moved by the time
// between frame ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct GifFileType;

// A 32-bit RGBA image, rows from the top; each pixel read as bytes is R, G, B, A.
class TmapBitmap {
public:
    TmapBitmap() = default;
    virtual ~TmapBitmap();
    TmapBitmap(const TmapBitmap&) = delete;
    TmapBitmap& operator=(const TmapBitmap&) = delete;

    uint32_t width = 0;
    uint32_t height = 0;
    std::unique_ptr<uint32_t[]> pixels;

    // Allocates width x height pixels when there are none (contents undefined).
    void allocate();
    // Every pixel = colour; a colour that is not opaque is premultiplied first.
    void fill(uint32_t rgba);
    uint32_t* pixelAt(uint32_t x, uint32_t y) { return &pixels[static_cast<size_t>(y) * width + x]; }
    size_t pixelCount() const { return static_cast<size_t>(width) * height; }
    bool isValid() const { return width != 0 && height != 0 && pixels != nullptr; }
    void swap(TmapBitmap& other);
};

// Screens larger than this on either side are refused before decoding.
inline constexpr int kTmapGifMaxSide = 8192;

class TmapGif {
public:
    TmapGif() = default;
    ~TmapGif();
    TmapGif(const TmapGif&) = delete;
    TmapGif& operator=(const TmapGif&) = delete;

    // Reads the whole file's records; false after an error line. Frames are
    // decoded when first drawn.
    bool init(const std::string& path);
    // Moves the play position by `elapsedUs` (as unsigned 32-bit); true when the
    // frame changed. More than a second does not advance.
    bool advance(uint32_t elapsedUs);
    // The composed canvas of the current frame, or null when nothing composes.
    TmapBitmap* currentBitmap();

    // Position in ms, wrapped into the total; true when the frame changed.
    bool seek(uint32_t pos);
    bool seekBy(int32_t deltaMs) { return seek(position_ + static_cast<uint32_t>(deltaMs)); }
    // As seek without the wrap-around.
    bool seekTime(uint32_t ms);
    // Shows frame `index`: its delay and the index, or -1 for both when there is
    // no such frame.
    void seekFrame(int index, int* delayMs, int* frame);

    int totalDuration();
    int canvasWidth();
    int canvasHeight();
    uint32_t position() const { return position_; }
    bool isTransparent(int frame) const;
    int disposalMethod(int frame) const;
    int frameDuration(int frame) const;
    int targetFrame() const { return targetFrame_; }
    int composedFrame() const { return composedFrame_; }
    // The decoded file (tests alter it to reach damaged records).
    GifFileType* file() { return gifFile_; }

    static constexpr uint32_t kUnset = 0xFFFFFFFFu;

    // The file's bytes as giflib reads them, from `at`.
    struct MemoryReader {
        const uint8_t* data;
        size_t size;
        size_t at;
    };

private:
    struct FrameRecord {
        size_t descriptorAt;  // offset of the image descriptor in the file
        bool failed;          // its pixels did not decode (logged once)
    };
    bool readRecords(GifFileType* file, MemoryReader& reader);
    bool decodeFrame(int frame);

    void computeTotals();
    bool locate(uint32_t pos);
    bool render();
    void dispose(int previous, int current, uint32_t background);
    void drawFrame(int frame);

    GifFileType* gifFile_ = nullptr;
    std::string path_;
    std::vector<uint8_t> bytes_;
    std::vector<FrameRecord> frames_;
    int totalDuration_ = -1;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    uint32_t position_ = kUnset;
    int targetFrame_ = -1;
    int composedFrame_ = -1;
    bool dirty_ = true;
    TmapBitmap canvas_;
    TmapBitmap savedCanvas_;
};

// The background colour every player shares, (0, 0, 0, 0) at start.
uint32_t tmapGifBackground();
void tmapGifSetBackground(uint32_t rgba);
