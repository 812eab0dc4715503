// Texture-based image detection: the images it looks for in the guest's draws,
// registered in groups by the sources that own them.
#pragma once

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

// Called with a group's found image ids and its package.
using ImgdFoundCallback = std::function<void(const std::unordered_set<std::string>& found, const std::string& package)>;

// Registers (or replaces) the group `key`: the pointers are kept, not the records.
void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>& images, const std::string& package,
                                ImgdFoundCallback callback, int key);

// Hands a screen point (percent of the render window) to texture-based image
// detection and blocks until the renderer's draw hooks took it (not built yet).
void imgdUpdateScreenPoint(float* xPercent, float* yPercent);
