// The texture-map module's state and internal operations, shared by its units
// and its tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tmap/TmapGif.h"

struct GrGlFuncs;
struct GrTexHooks;
class TmapConverter;

inline constexpr unsigned kTmapTexture2D = 0x0DE1;
inline constexpr unsigned kTmapRgb = 0x1907;
inline constexpr unsigned kTmapRgba = 0x1908;
inline constexpr unsigned kTmapUnsignedByte = 0x1401;
// Textures and images larger than this on either side are left alone: their
// checksums, saved copies and decoded pixels would take gigabytes.
inline constexpr int kTmapMaxSide = 8192;

// One texture a slot may replace.
struct TmapImageSource {
    uint32_t crcSW = 0;  // CRC-32 of the guest's upload: the match key
    uint32_t crcHW = 0;  // kept, never compared
    int32_t width = 0, height = 0;
    int32_t x = 0, y = 0, w = 0, h = 0;  // the rectangle the image fills
    bool valid = false;
    bool pending = true;
};

// One slot of the texture map.
struct TmapImage {
    std::string imageId;
    std::vector<std::unique_ptr<TmapImageSource>> sources;
    bool flip = false;
    std::string sprite;  // from the sprite map
    bool original = true;
    bool isGif = false;
    std::unique_ptr<TmapGif> gif;
    int gifState = 0;  // 0 not opened (or to be reopened), 1 opened
};

struct TmapGlobal {
    std::recursive_mutex mutex;
    std::string package;
    std::filesystem::path sharedFolder;
    std::filesystem::path tmapFolder;
    std::vector<std::unique_ptr<TmapImage>> images;
    std::string klid;
    std::string sharePackage;
};
extern TmapGlobal g_tmap;

// One tracked texture of a context.
struct TmapTex {
    uint32_t crc = 0;  // 0: no content recorded
    unsigned target = 0;
    int level = 0;
    int width = 0, height = 0;
    unsigned format = 0, type = 0;
    int pixelSize = 0;
    std::set<int> levels;  // other levels uploaded or allocated
    // The game's pixels of the base level, read back before the first
    // replacement, with the level's size and layout at that time.
    std::optional<std::vector<uint8_t>> saved;
    int savedWidth = 0, savedHeight = 0;
    unsigned savedFormat = 0, savedType = 0;
    bool restore = false;
};

struct TmapContext {
    std::map<int, std::unique_ptr<TmapTex>> textures;
    void* contextHandle = nullptr;
    int64_t lastFrameTime = 0;  // monotonic microseconds
    int32_t frameInterval = 0;
    std::set<int> boundTextures;
};

// ---- maps (Tmap.cpp); callers hold the mutex ----
bool tmapLoadTextureMapCfg(const std::string& package);
bool tmapLoadSpriteMapCfg(const std::string& package);
bool tmapFindSpriteMapCfgPath(const std::string& package, std::filesystem::path& out);
bool tmapHasUserFiles(const std::string& package);
void tmapRearmSources(uint32_t checksum);
// "0x%X" as scanf reads it; 0 for any other text.
uint32_t tmapParseCrc(const std::string& text);
// A sprite name from a map file names one folder under Resources: one plain
// file-name component.
bool tmapIsPlainName(const std::string& name);

// ---- hooks (TmapHooks.cpp) ----
void tmapFillHooks(GrTexHooks* hooks);
uint32_t tmapTextureCrc(const void* pixels, int width, int height, unsigned format, unsigned type);
int tmapComputePixelSize(unsigned format, unsigned type);
// Sets the restore flag of every texture that holds a saved copy.
void tmapFlagRestoreAll();
// The tracked context of a handle, or null (caller holds the mutex).
TmapContext* tmapFindContext(void* context);
// Forgets every tracked context (tests).
void tmapResetHooks();
// The clock of the frame intervals, monotonic microseconds by default (tests
// replace it; null restores the default).
void tmapSetClock(int64_t (*now)());

bool tmapLoadBitmap(TmapContext* context, TmapTex* texture, TmapImage* slot, TmapImageSource* source, int name,
                    const std::string& path);
void tmapLoadMipmap(TmapTex* texture, TmapImageSource* source, TmapConverter& image, int width, int height,
                    int channels, unsigned format, unsigned type);
void tmapRestoreTexture(int name, TmapTex* texture, TmapContext* context);
bool tmapLoadGif(TmapContext* context, TmapTex* texture, TmapImage* slot, TmapImageSource* source, int name,
                 const std::string& path);

// ---- pixels (TmapPixels.cpp) ----
// A decoded image (interleaved 8-bit, borrowed for the converter's life)
// converted for each size it is written at, with the bytes of CImg's linear
// interpolation: linear along an axis that grows, CImg's moving average along
// one that shrinks, x before y, each pass truncated.
class TmapConverter {
public:
    TmapConverter(const uint8_t* pixels, int width, int height, int channels);
    ~TmapConverter();
    TmapConverter(const TmapConverter&) = delete;
    TmapConverter& operator=(const TmapConverter&) = delete;

    // Shrinks the image to every one of `sizes` that is nowhere larger than it,
    // in one pass over its rows, for `convert` to take up.
    void prepare(const std::vector<std::pair<int, int>>& sizes);
    // Interleaved pixels of toWidth x toHeight (positive), mirrored top to
    // bottom when `flip`, in `toChannels` (3 into 4 adds an opaque alpha, 4
    // into 3 drops it). Empty after an error line when memory runs out, and
    // for an image above kTmapMaxSide a side.
    std::vector<uint8_t> convert(int toWidth, int toHeight, int toChannels, bool flip = false);

private:
    struct Shrunk {
        int width, height;
        std::vector<uint8_t> pixels;  // interleaved, the image's channels
    };
    const uint8_t* pixels_;
    int width_, height_, channels_;
    std::vector<Shrunk> shrunk_;
};
// CImg's own conversion, step by step: the planar image ("yzcx"), resized
// with linear interpolation when the size differs, mirrored, its channels
// changed, interleaved again ("cxyz"). What TmapConverter gives where it
// grows an axis; its tests compare the shrinking path with it. Empty after an
// error line when memory runs out.
std::vector<uint8_t> tmapConvertCImg(const uint8_t* pixels, int width, int height, int channels, int toWidth,
                                     int toHeight, int toChannels, bool flip);
// Mirrors the rows of interleaved pixels in place.
void tmapFlipRows(uint8_t* pixels, int width, int height, int channels);
