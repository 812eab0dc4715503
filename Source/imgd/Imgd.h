// Texture-based image detection: the images it looks for in the guest's draws,
// registered in groups by the sources that own them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

struct GrHostTable;

// Fills the 15 image-detection hook slots of the renderer's host table (start-up).
void imgdInitHooks(GrHostTable* table);

// One image to detect. The source that fills it owns it; detection reads it
// and writes the found position back, so a registered record must stay alive
// and in place until its group is registered again.
struct ImgdTrackedImageInfo {
    std::string imageId;              // what results report
    std::string imageType;            // kind text; not used by detection
    bool detectColor = false;         // match by vertex colour, not texture coordinates
    uint32_t matchColor = 0;          // 0xRRGGBBAA, with detectColor
    uint32_t textureCrc = 0;          // CRC-32 of the texture that carries the image
    int textureIndex = -1;            // vertex attribute of the texture coordinates
    int vertexIndex = -1;             // vertex attribute of the positions
    std::vector<float> textureCoord;  // u, v of the identifying point
    std::vector<float> vertexRect;    // left, top, right, bottom in percent; ignored unless four
    double positionX = 50.0;          // found position in percent of the screen
    double positionY = 50.0;
    bool locate = false;  // work out the position even without a vertexRect
};

// The found position of a registered record: detection writes it on the
// renderer's thread, so other threads read it only through this (a leaf lock).
struct ImgdPosition {
    double x = 0;
    double y = 0;
};
ImgdPosition imgdImagePosition(const ImgdTrackedImageInfo& image);

// Called with a group's found image ids and its package.
using ImgdFoundCallback = std::function<void(const std::unordered_set<std::string>& found, const std::string& package)>;

// Registers (or replaces) the group `key`: the pointers are kept, not the records.
void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>& images, const std::string& package,
                                ImgdFoundCallback callback, int key);

// The image picker: takes a point in percent of the render window and gives
// back the texture coordinates of what the next detection frames draw there
// (the texture is dumped and its CRC logged). Blocks until a frame answers, at
// most about 2 s; then the values stay as they were.
void imgdUpdateScreenPoint(float* xPercent, float* yPercent);

// The packages whose contexts get detection whatever their effect folders say.
void imgdSetForcedPackages(const std::unordered_set<std::string>& packages);
// Whether the package has effect folders in the folder shared with the guest.
bool imgdIfPkgSupportImageDetect(const std::string& package);

// The renderer's uniform queries on a program of the context current on the
// calling thread (the hooks' thread); -1 when the program has no such uniform.
int imgdGetUniformLocation(unsigned program, const char* name);
void imgdGetUniformfv(unsigned program, int location, float* values);

// Standard CRC-32; 0 for a null buffer.
uint32_t imgdCrc32(const void* data, size_t bytes);
// The CRC of an uncompressed upload (width x pixel size x height bytes) and of a
// compressed one; 0 when the context hashes nothing or there is nothing to hash.
uint32_t imgdUpdateTextureCRC(void* context, unsigned target, int width, int height, unsigned format, unsigned type,
                              const void* pixels);
uint32_t imgdUpdateCompressedTextureCRC(void* context, int imageSize, const void* data);
// Writes "CRC_0x<crc>_<w>X<h>.png" into the dump folder (rows top first,
// tightly packed, `pixelSize` 8-bit components).
void imgdSaveTextureAsPNG(int width, int height, int pixelSize, const uint8_t* data, uint32_t crc);

// The monotonic microsecond clock of detection frames (tests); null restores it.
void imgdSetClock(int64_t (*now)());
