// Texture-based image detection on the renderer's hooks: every level-0 upload
// of a context is identified by its CRC, and during one frame in every 200 ms
// the draws that sample a tracked texture are searched for the images' points.
// Also the image picker and the texture dumps.
#include "imgd/Imgd.h"

#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "conf/Conf.h"
#include "gr/Gr.h"
#include "imgd/ImgdContext.h"
#include "imgd/ImgdPngWrite.h"
#include "imgd/ImgdUtils.h"
#include "imgd/ImgdVertexDataHelpers.h"
#include "utl/UtlDirs.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/Xtime.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogModule = XLOG_MODULE_IMGD;

constexpr unsigned kTexture2D = 0x0DE1;
constexpr unsigned kTexture0 = 0x84C0;
constexpr unsigned kActiveTexture = 0x84E0;
constexpr unsigned kTextureBinding2D = 0x8069;
constexpr unsigned kCurrentProgram = 0x8B8D;
constexpr unsigned kMaxTextureSize = 0x0D33;
constexpr unsigned kPackAlignment = 0x0D05;
constexpr unsigned kTextureWidth = 0x1000;
constexpr unsigned kTextureHeight = 0x1001;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr int64_t kArmIntervalUs = 200000;
constexpr int kPickWaitMs = 2000;
// The group whose first image tells the picker which vertex attributes hold position and texture
// coordinates.
constexpr int kKeyMapGroup = 0;
constexpr size_t kMaxPackage = 255;
constexpr const char* kBrawlStars = "com.supercell.brawlstars";

// One registration's images and where to report them. The image pointers are borrowed: the records
// must live until the same key is registered again. The found set holds image ids, gathered over
// the draws of a searched frame and handed to the callback at its end.
struct ImgdGroup {
    std::vector<ImgdTrackedImageInfo*> images;
    std::string package;
    int key = 0;
    ImgdFoundCallback callback;
    std::unordered_set<std::string> found;
};

// An auto-reset event counted by its signals, so a waiter knows whether a
// signal came after it started.
struct ImgdEvent {
    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the event's mutex. A waiter notes the value first and then waits for it to
    // differ, so a signal raised between the two steps is not lost.
    uint64_t signals = 0;
};

// The single outstanding pick, guarded by the global mutex. x and y point at the waiting caller's
// variables: draws read them as screen percentages, and the frame end overwrites them with texture
// coordinates. A request is first pending, then armed at the end of one searched frame, and
// answered at the end of the next.
struct ImgdPickRequest {
    float* x = nullptr;
    float* y = nullptr;
    bool pending = false;
    bool armed = false;
    // Shared, because a waiter keeps its own reference while onRendererInit may put a new event
    // here.
    std::shared_ptr<ImgdEvent> event = std::make_shared<ImgdEvent>();
    float pickedU = 0;
    float pickedV = 0;
};

struct ImgdGlobal {
    // Recursive because hooks call functions that lock again, such as imgdUpdateTextureCRC from
    // onTexImage2D, and because found-image callbacks run under it and may register groups.
    std::recursive_mutex mutex;
    // The records' found positions, which the input map reads on its own threads;
    // nothing is locked under it.
    std::mutex positionMutex;
    std::map<void*, std::unique_ptr<ImgdContext>> contexts;
    fs::path dumpDir;
    // CRCs the picker has already dealt with during the current request; emptied when a new
    // request starts.
    std::map<uint32_t, bool> dumped;
    int minDumpSize = 64;
    GrGlFuncs gl{};
    std::unordered_map<std::string, std::string> samplers;
    std::unordered_set<std::string> forced;
    std::map<int, std::unique_ptr<ImgdGroup>> groups;
    ImgdPickRequest pick;
    int64_t (*now)() = xtimeMonotonicUs;
};

ImgdGlobal* g_imgd = new ImgdGlobal;  // never freed: renderer threads may outlive statics

using Lock = std::lock_guard<std::recursive_mutex>;

int64_t nowUs() { return g_imgd->now(); }

// A name that becomes one component of a path: not empty, no separator, no
// dot names, nothing below a space.
bool plainComponent(const std::string& name) {
    if (name.empty() || name.size() > kMaxPackage || name == "." || name == "..") return false;
    // Read as unsigned, so the bytes of a UTF-8 name above 0x7F do not count as control
    // characters.
    for (unsigned char ch : name)
        if (ch < 0x20 || ch == '/' || ch == '\\' || ch == 0x7F) return false;
    return true;
}

fs::path sharedFolder() { return utlDataDir() / "Engine" / "UserData" / "SharedFolder"; }

ImgdContext* findContext(void* handle) {
    auto it = g_imgd->contexts.find(handle);
    return it == g_imgd->contexts.end() ? nullptr : it->second.get();
}

ImgdContext* findDetecting(void* handle) {
    ImgdContext* c = findContext(handle);
    return c != nullptr && c->detector != nullptr ? c : nullptr;
}

int integer(ImgdContext* c, unsigned pname, int fallback = 0) {
    int v = fallback;
    // A renderer without this getter leaves the fallback in v.
    if (GrApi* api = grGetApi(); api->getIntegerv != nullptr) api->getIntegerv(c->handle, pname, &v);
    return v;
}

int unitTexture(ImgdContext* c, unsigned unit) {
    int v = 0;
    if (GrApi* api = grGetApi(); api->getTexUnitIntegerv != nullptr)
        api->getTexUnitIntegerv(c->handle, kTextureBinding2D, &v, unit);
    return v;
}

// The texture bound to GL_TEXTURE_2D on the active unit.
int currentTexture(ImgdContext* c) {
    // GL reports the active unit as GL_TEXTURE0 + n, so 0x84C3 means unit 3. The fallback makes it
    // unit 0.
    return unitTexture(c, static_cast<unsigned>(integer(c, kActiveTexture, static_cast<int>(kTexture0))) - kTexture0);
}

// The bound that sizes are checked against before they are multiplied into byte counts or used for
// allocation.
int64_t maxTextureSize(ImgdContext* c) {
    const int v = integer(c, kMaxTextureSize, 0);
    return v > 0 ? v : 16384;
}

// The texture unit of the package's sampler uniform; 0 without one.
unsigned samplerUnit(ImgdContext* c) {
    auto it = g_imgd->samplers.find(c->package);
    if (it == g_imgd->samplers.end()) return 0;
    const unsigned program = static_cast<unsigned>(integer(c, kCurrentProgram));
    // A negative location means the program in use has no such uniform. Packages with the Free
    // Fire prefix then get a second name to try, and after that unit 0 is assumed.
    int location = imgdGetUniformLocation(program, it->second.c_str());
    if (location < 0 && c->package.find("com.dts.freefire") != std::string::npos)
        location = imgdGetUniformLocation(program, "_NormalTex");
    if (location < 0 || g_imgd->gl.getUniformiv == nullptr) return 0;
    int unit = 0;
    g_imgd->gl.getUniformiv(program, location, &unit);
    return unit < 0 ? 0 : static_cast<unsigned>(unit);
}

// The texture a draw's detection looks at and its record.
ImgdTexInfo* detectionTexture(ImgdContext* c, int* name) {
    *name = unitTexture(c, samplerUnit(c));
    // Looked up with find so that a draw does not create a record. The name is set even when there
    // is none.
    auto it = c->textures.find(*name);
    return it == c->textures.end() ? nullptr : &it->second;
}

// ---- Dumps ----

bool dumpsPackage(const ImgdContext* c) {
    const std::string pkg = confGetString("tvx.image_dump_pkg");
    // The empty check matters because a context's package can be empty too, and an unset option
    // would otherwise match it.
    return !pkg.empty() && pkg == c->package;
}

// A PNG holds 8-bit components only.
bool pngable(unsigned type, int pixelSize) { return type == kUnsignedByte && pixelSize >= 1 && pixelSize <= 4; }

void savePng(int width, int height, int pixelSize, const uint8_t* data, int64_t rowBytes, uint32_t crc) {
    if (g_imgd->dumpDir.empty()) {
        XLOGE(kLogModule, "::::::::: pickedImagePath is empty");
        return;
    }
    // Skipped only when both sides are below the minimum: with 64, a 32 x 128 picture is written
    // and a 63 x 63 one is not.
    if (width < g_imgd->minDumpSize && height < g_imgd->minDumpSize) return;
    // rowBytes comes in as 64 bits and is narrowed to int for the writer below, so larger values
    // stop here.
    if (data == nullptr || width <= 0 || height <= 0 || pixelSize < 1 || pixelSize > 4 || rowBytes > INT_MAX) return;
    char name[PATH_MAX];
    // The name consists of CRC and size, so dumping the same texture again goes to the same file.
    const int n =
        std::snprintf(name, sizeof name, "%s/CRC_0x%X_%dX%d.png", g_imgd->dumpDir.string().c_str(), crc, width, height);
    // A path cut short would name another file, perhaps outside the folder.
    if (n < 0 || static_cast<size_t>(n) >= sizeof name) {
        XLOGE(kLogModule, "%s: the dump path does not fit", __func__);
        return;
    }
    imgdWritePng(name, width, height, pixelSize, data, static_cast<int>(rowBytes));
}

// Dumps one upload's pixels (tightly packed rows) when it is 8-bit.
void dumpUpload(int width, int height, unsigned format, unsigned type, const void* pixels, uint32_t crc) {
    const int ps = imgdComputePixelSize(format, type);
    if (!pngable(type, ps)) return;
    savePng(width, height, ps, static_cast<const uint8_t*>(pixels), static_cast<int64_t>(width) * ps, crc);
}

// Reads level 0 of the texture bound on the active unit back and dumps it.
void dumpBoundTexture(ImgdContext* c, const ImgdTexInfo& record) {
    const GrGlFuncs& gl = g_imgd->gl;
    if (gl.getTexImage == nullptr || gl.getTexLevelParameteriv == nullptr) return;
    const int ps = imgdComputePixelSize(record.format, record.type);
    int width = 0, height = 0;
    gl.getTexLevelParameteriv(kTexture2D, 0, kTextureWidth, &width);
    gl.getTexLevelParameteriv(kTexture2D, 0, kTextureHeight, &height);
    const int64_t maxSize = maxTextureSize(c);
    // Checked before the buffer size is computed, as width and height come from the renderer.
    if (ps <= 0 || width <= 0 || height <= 0 || width > maxSize || height > maxSize) return;
    // The renderer packs rows to its pack alignment.
    int64_t align = integer(c, kPackAlignment, 4);
    // An unexpected alignment is taken as 8, the largest GL allows, so that the buffer can only be
    // too large, not too small.
    if (align != 1 && align != 2 && align != 4 && align != 8) align = 8;
    // Rounds the row up to the alignment: 5 pixels of 3 bytes are 15, and with alignment 4 the
    // pitch is (15 + 3) / 4 * 4 = 16.
    const int64_t pitch = (static_cast<int64_t>(width) * ps + align - 1) / align * align;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(pitch * height)]);
    if (!buffer) return;
    gl.getTexImage(kTexture2D, 0, record.format, record.type, buffer.get());
    if (pngable(record.type, ps)) savePng(width, height, ps, buffer.get(), pitch, record.crc);
}

// ---- Hooks ----

void onRendererInit(GrGlFuncs* gl) {
    // A pick in flight is dropped here. Its waiter still holds the old event, which no frame
    // signals any more, so it returns on its timeout with its variables unchanged. Contexts,
    // groups and forced packages stay as they are.
    Lock lock(g_imgd->mutex);
    ImgdPickRequest& pick = g_imgd->pick;
    pick.x = pick.y = nullptr;
    pick.pending = pick.armed = false;
    pick.pickedU = pick.pickedV = 0;
    pick.event = std::make_shared<ImgdEvent>();
    std::error_code ec;
    fs::path dir = utlDataDir() / "Logs" / "image";
    // Creates the last folder only, so its parent must exist already. A folder that is already
    // there is no error.
    fs::create_directory(dir, ec);
    if (ec) {
        XLOGE(kLogModule, "%s: cannot create %s: %s", __func__, dir.string().c_str(), ec.message().c_str());
        // An empty path is what makes savePng refuse to write.
        dir.clear();
    }
    g_imgd->dumpDir = dir;
    g_imgd->dumped.clear();
    // The sampler uniform that holds the texture of interest, by package. A package that is not
    // listed is looked at on unit 0.
    g_imgd->samplers = {
        {"com.dts.freefireth", "_AlphaTex"},
        {"com.dts.freefiremax", "_AlphaTex"},
        {"com.activision.callofduty.shooter", "_MainTex"},
        {"com.tencent.tmgp.kr.codm", "_MainTex"},
        {"com.garena.game.codm", "_MainTex"},
        {"com.vng.codmvn", "_MainTex"},
        {"com.pixonic.wwr", "_MainTex"},
        {"com.tencent.ig", "ps0"},
        {"com.pubg.imobile", "ps0"},
        {kBrawlStars, "s_texture"},
        {"jp.pokemon.pokemonunite", "_MainTex"},
    };
    g_imgd->minDumpSize = confGetI32("tvx.imgd_min_tex_size");
    // A copy, so the caller's table need not stay alive. Without a table the pointers are null,
    // which is why each use tests its pointer first.
    g_imgd->gl = gl != nullptr ? *gl : GrGlFuncs{};
}

bool isCompressedTexCrcEnabled() { return confGetBool("tvx.imgd_compressed_tex"); }

void onEglCreateContext(void* context, int mode) {
    Lock lock(g_imgd->mutex);
    if (findContext(context) != nullptr) {
        XLOGE(kLogModule, ":::::::::: Creating same GL context again %p", context);
        return;
    }
    std::string package;
    if (GrApi* api = grGetApi(); api->getContextPackage != nullptr)
        if (const char* p = api->getContextPackage(context); p != nullptr) package = p;
    // The name goes into a path in imgdIfPkgSupportImageDetect, so anything that is not a plain
    // component is dropped before that.
    if (!package.empty() && !plainComponent(package)) {
        XLOGE(kLogModule, "%s: context %p: not a package name: %.64s", __func__, context, package.c_str());
        package.clear();
    }
    // Mode 0 takes only packages with an effects folder or on the forced list, mode 1 takes every
    // package, and other modes take none. A refused context gets no entry, so findDetecting
    // returns null and the later hooks pass over it.
    if (mode == 0) {
        if (!imgdIfPkgSupportImageDetect(package) && g_imgd->forced.count(package) == 0) return;
    } else if (mode != 1) {
        return;
    }
    auto c = std::make_unique<ImgdContext>();
    c->package = package;
    c->handle = context;
    // Non-indexed draws are searched for this package only.
    c->detectArrays = xstrEqualNoCase(package, kBrawlStars);
    XLOGI(kLogModule, ":::::::::: Enabling Image Detection for pkg = %s", package.c_str());
    auto d = std::make_unique<ImgdDetector>();
    // The interval counts from creation; a zero here would arm the search at the very first frame
    // end.
    d->lastArmUs = nowUs();
    d->package = package;
    d->position = imgdFindPositionFn(package.c_str());
    c->detector = std::move(d);
    g_imgd->contexts.emplace(context, std::move(c));
}

void onEglDestroyContext(void* context) {
    Lock lock(g_imgd->mutex);
    g_imgd->contexts.erase(context);
}

void onTexImage2D(void* context, unsigned target, int level, int, int width, int height, int, unsigned format,
                  unsigned type, const void* pixels) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    if (c == nullptr || target != kTexture2D) return;
    ImgdTexInfo& r = c->textures[currentTexture(c)];
    // Null pixels only reserve storage. The CRC is then 0, and detection ignores the texture until
    // a sub-image brings one.
    if (level == 0) r.crc = imgdUpdateTextureCRC(context, target, width, height, format, type, pixels);
    r.pixelSize = imgdComputePixelSize(format, type);
    r.format = format;
    r.type = type;
    r.width = width;
    r.height = height;
    r.byteSize = static_cast<int64_t>(width) * r.pixelSize * height;
    r.shadowFill = 0;
    r.shadow.reset();
    if (!dumpsPackage(c)) return;
    if (c->package.find(kBrawlStars) != std::string::npos && pixels == nullptr) {
        const int64_t limit = maxTextureSize(c);
        // Storage was reserved without pixels, so a shadow buffer collects the sub-images that
        // follow and the whole picture can be dumped at once. If the allocation fails, shadow
        // stays null and the sub-images are dumped one by one.
        if (width > 0 && height > 0 && width <= limit && height <= limit && r.byteSize > 0)
            r.shadow.reset(new (std::nothrow) uint8_t[static_cast<size_t>(r.byteSize)]);
    } else if (r.crc != 0 && pixels != nullptr) {
        dumpUpload(width, height, format, type, pixels, r.crc);
    }
}

// The dump-only upload hooks: the record is not changed.
void dumpOnly(void* context, unsigned target, int width, int height, unsigned format, unsigned type,
              const void* pixels) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    if (c == nullptr || target != kTexture2D || pixels == nullptr || !dumpsPackage(c)) return;
    auto it = c->textures.find(currentTexture(c));
    // The file is named after the CRC in the record, so a texture without one is not dumped.
    if (it != c->textures.end() && it->second.crc != 0) dumpUpload(width, height, format, type, pixels, it->second.crc);
}

void onTexImage2DDump(void* context, unsigned target, int, int, int width, int height, int, unsigned format,
                      unsigned type, const void* pixels) {
    dumpOnly(context, target, width, height, format, type, pixels);
}

void onTexSubImage2DDump(void* context, unsigned target, int, int, int, int width, int height, unsigned format,
                         unsigned type, const void* pixels) {
    dumpOnly(context, target, width, height, format, type, pixels);
}

void onTexSubImage2D(void* context, unsigned target, int level, int, int, int width, int height, unsigned format,
                     unsigned type, const void* pixels) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    if (c == nullptr || target != kTexture2D) return;
    auto it = c->textures.find(currentTexture(c));
    if (it == c->textures.end()) return;
    ImgdTexInfo& r = it->second;
    if (level == 0) {
        // The CRC covers this piece alone and replaces the earlier one: a texture filled in parts
        // is known by its last level-0 part.
        r.crc = imgdUpdateTextureCRC(context, target, width, height, format, type, pixels);
        r.pixelSize = imgdComputePixelSize(format, type);
        r.format = format;
        r.type = type;
    }
    if (!dumpsPackage(c)) return;
    if (c->package.find(kBrawlStars) != std::string::npos && r.shadow) {
        const int ps = imgdComputePixelSize(format, type);
        const int64_t bytes = width > 0 && height > 0 ? static_cast<int64_t>(width) * r.pixelSize * height : 0;
        // The sub-image holds its own pixel size: a record of another size would be read past it.
        if (pixels == nullptr || bytes <= 0 || ps != r.pixelSize) return;
        // Pieces are appended in the order they arrive, without regard to their offsets, so they
        // have to come as full rows in sequence. A 256 x 256 RGBA texture takes 262144 bytes,
        // which four pieces of 256 x 64 fill exactly.
        if (r.shadowFill + bytes > r.byteSize) {
            XLOGE(kLogModule, "%s: sub-image of %lld bytes past the texture's %lld", __func__,
                  static_cast<long long>(bytes), static_cast<long long>(r.byteSize - r.shadowFill));
            // Without a shadow, later pieces take the branch below and are dumped singly. The fill
            // count goes back to 0 with it, since it is an offset into that buffer.
            r.shadow.reset();
            r.shadowFill = 0;
            return;
        }
        std::memcpy(r.shadow.get() + r.shadowFill, pixels, static_cast<size_t>(bytes));
        r.shadowFill += bytes;
        if (r.shadowFill == r.byteSize) {
            // The whole texture in this call's pixel size must fit what was collected.
            if (r.crc != 0 && pngable(type, ps) && static_cast<int64_t>(r.width) * ps * r.height <= r.byteSize)
                savePng(r.width, r.height, ps, r.shadow.get(), static_cast<int64_t>(r.width) * ps, r.crc);
            r.shadow.reset();
            r.shadowFill = 0;
        }
    } else if (r.crc != 0 && pixels != nullptr) {
        dumpUpload(width, height, format, type, pixels, r.crc);
    }
}

void compressedRecord(ImgdTexInfo& r, int level, void* context, int imageSize, const void* data) {
    if (level != 0) return;
    r.crc = imgdUpdateCompressedTextureCRC(context, imageSize, data);
    // Compressed data has no pixel layout of its own. With RGBA bytes recorded here, a read-back
    // in dumpBoundTexture asks GL for decoded pixels.
    r.format = kRgba;
    r.type = kUnsignedByte;
}

void onCompressedTexImage2D(void* context, unsigned target, int level, unsigned, int, int, int, int imageSize,
                            const void* data) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    if (c == nullptr || target != kTexture2D) return;
    compressedRecord(c->textures[currentTexture(c)], level, context, imageSize, data);
}

void onCompressedTexSubImage2D(void* context, unsigned target, int level, int, int, int, int, unsigned, int imageSize,
                               const void* data) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    if (c == nullptr || target != kTexture2D) return;
    auto it = c->textures.find(currentTexture(c));
    // A sub-image only updates a known texture, while a whole upload creates the record.
    if (it != c->textures.end()) compressedRecord(it->second, level, context, imageSize, data);
}

void onBindTexture(void* context, unsigned target) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findContext(context);
    if (c == nullptr || target != kTexture2D) return;
    // The name is read back from the renderer, so the binding must already have taken effect. A
    // record that exists is kept with its CRC.
    c->textures.try_emplace(currentTexture(c));
}

// ---- Detection ----

struct DrawArgs {
    // True for a non-indexed draw, which uses first; an indexed draw uses indexType, indices and
    // baseVertex instead.
    bool arrays;
    unsigned mode;
    int count;
    unsigned indexType;
    const void* indices;
    int first;
    int baseVertex;
};

void setPosition(ImgdTrackedImageInfo& image, double x, double y) {
    // Covers both coordinates, so a reader cannot get the x of one match with the y of another.
    std::lock_guard lock(g_imgd->positionMutex);
    image.positionX = x;
    image.positionY = y;
}

// Searches one image in the draw; true when it is found.
bool detectImage(ImgdDetector& d, ImgdContext* c, const DrawArgs& a, ImgdTrackedImageInfo& image, int i, int texture) {
    ImgdDrawData draw(c, a.arrays, a.indexType, a.indices, a.first, a.count, a.baseVertex);
    // A position is needed for a rectangle test or when the image asks for it. Without a position
    // function neither is done, and the first matching triangle counts as found.
    const bool locate = (image.vertexRect.size() == 4 || image.locate) && d.position != nullptr;
    // Reset before the search, so an image that this draw does not contain is left at (0, 0) and
    // not at an older place.
    if (locate) setPosition(image, 0, 0);
    // Lives outside the loop because it carries the texture-coordinate search forward: after a
    // triangle outside the rectangle, the next call goes on from there.
    int counter = 0;
    for (;;) {
        uint16_t tri[3];
        if (image.detectColor) {
            if (!draw.getAttrib(3)->findTriangleByColour(static_cast<int>(a.mode), tri, 3, image.matchColor))
                return false;
        } else {
            if (!draw.getAttrib(image.textureIndex)
                     ->findTriangle(nullptr, static_cast<int>(a.mode), image.textureCoord.data(), tri, 3, &counter,
                                    a.baseVertex))
                return false;
            XLOGD(kLogModule, "Found Image %d (%s) in texId %d\n", i, image.imageId.c_str(), texture);
        }
        if (!locate) return true;
        ImgdVec4 centre, clip;
        draw.getAttrib(image.vertexIndex)->average(&centre, tri, 3, a.baseVertex);
        d.position(&clip, c, &centre);
        // Clip coordinates run from -1 to 1 with y upwards, percentages from 0 to 100 with y
        // downwards: clip (0.5, 0.5) becomes (75, 25).
        const float fx = (0.5f + 0.5f * clip.x) * 100.0f;
        const float fy = (0.5f - 0.5f * clip.y) * 100.0f;
        const double x = fx, y = fy;
        XLOGD(kLogModule, "shader return value control's percentage position (%.4f, %.4f)", clip.x, clip.y);
        const std::vector<float>& r = image.vertexRect;
        // The same picture may be drawn in several places, so a match outside the rectangle moves
        // on to the next triangle and does not end the search.
        if (r.size() == 4 && !imgdPointInRect(r[0], r[1], r[2], r[3], fx, fy)) continue;
        XLOGD(kLogModule, "matched imageId = %s percentage position (%.4f%%, %.4f%%) ", image.imageId.c_str(), x, y);
        setPosition(image, x, y);
        return true;
    }
}

void imageDetect(ImgdDetector& d, ImgdContext* c, const DrawArgs& a) {
    bool looked = false;
    ImgdTexInfo* record = nullptr;
    int texture = 0;
    for (auto& [key, group] : g_imgd->groups) {
        if (group->images.empty()) continue;
        if (group->found.size() >= group->images.size()) return;
        // Finding the texture takes several renderer queries, so it is done once per draw, and
        // only when a group has images to look for.
        if (!looked) {
            record = detectionTexture(c, &texture);
            looked = true;
        }
        if (record == nullptr || record->crc == 0) return;
        // The limit is raised to at least 0 before the cast, as a negative value would turn into a
        // huge size_t.
        const size_t limit = std::min(group->images.size(), static_cast<size_t>(std::max(d.imageLimit, 0)));
        for (size_t i = 0; i < limit; ++i) {
            ImgdTrackedImageInfo& image = *group->images[i];
            // The CRC test first: it is the cheap one, and both only skip.
            if (image.textureCrc != record->crc && !(image.detectColor && record->pixelSize == 1)) continue;
            if (!group->found.empty() && group->found.count(image.imageId) != 0) continue;
            XLOGD(kLogModule, "matched texCRC = %x\n", record->crc);
            // findTriangle gets a bare pointer to these values and no length, so exactly two must
            // be there.
            if (image.textureCoord.size() != 2) {
                XLOGE(kLogModule, "Error: Bad cfg. TextureCoordLen = %d. Image '%s' won't be detected\n",
                      static_cast<int>(image.textureCoord.size()), image.imageId.c_str());
                continue;
            }
            if (!detectImage(d, c, a, image, static_cast<int>(i), texture)) continue;
            // Later draws of the same frame skip this id, until sendFoundImages empties the set.
            group->found.insert(image.imageId);
            XLOGD(kLogModule, "Matched Image %d (%s) in texId %d\n", static_cast<int>(i), image.imageId.c_str(),
                  texture);
        }
    }
}

// The picker's step in a draw of an armed frame.
void getTexCoordAndCRC(ImgdDetector& d, ImgdContext* c, const DrawArgs& a) {
    ImgdPickRequest& pick = g_imgd->pick;
    if (!pick.armed || pick.x == nullptr || pick.y == nullptr || d.position == nullptr) return;
    int texture = 0;
    ImgdTexInfo* record = detectionTexture(c, &texture);
    if (record == nullptr || record->crc == 0) return;
    // GL modes 4 and 5 are triangle lists and triangle strips; other draws are not searched.
    if (a.mode != 4 && a.mode != 5) return;
    // The reverse of the conversion in detectImage: 75 % and 25 % become clip (0.5, 0.5).
    const float point[2] = {(*pick.x / 100.0f - 0.5f) * 2.0f, (0.5f - *pick.y / 100.0f) * 2.0f};
    if (std::fabs(point[0]) < 0.00001f && std::fabs(point[1]) < 0.00001f) return;
    // The attribute indexes come from the first image of the key-map group; 2 and 0 serve when it
    // has none.
    int texIndex = 2, posIndex = 0;
    auto g0 = g_imgd->groups.find(kKeyMapGroup);
    if (g0 != g_imgd->groups.end() && !g0->second->images.empty()) {
        texIndex = g0->second->images[0]->textureIndex;
        posIndex = g0->second->images[0]->vertexIndex;
    } else {
        XLOGE(kLogModule, "::::::::::Please Add at least one image info for vertex/texture index");
    }
    const uint32_t crc = record->crc;
    ImgdDrawData draw(c, a.arrays, a.indexType, a.indices, a.first, a.count, a.baseVertex);
    int counter = 0;
    uint16_t tri[3];
    // Every triangle under the point overwrites the picked coordinates, in this draw and in later
    // ones, so the answer comes from the one drawn last, which without depth testing is the one on
    // top.
    while (draw.getAttrib(posIndex)->findTriangle(c, static_cast<int>(a.mode), point, tri, 3, &counter, a.baseVertex)) {
        ImgdVec4 uv;
        draw.getAttrib(texIndex)->average(&uv, tri, 3, a.baseVertex);
        pick.pickedU = uv.x;
        pick.pickedV = uv.y;
        const unsigned active =
            static_cast<unsigned>(integer(c, kActiveTexture, static_cast<int>(kTexture0))) - kTexture0;
        const unsigned sampler = samplerUnit(c);
        const GrGlFuncs& gl = g_imgd->gl;
        // The size queries and the read-back act on the active unit, so the sampler's unit is made
        // active for them. The application's own unit is restored below; otherwise its next
        // texture call would hit the wrong one.
        if (active != sampler && gl.activeTexture != nullptr) gl.activeTexture(kTexture0 + sampler);
        // One dump per CRC and request. Unlike the upload hooks, this does not depend on the dump
        // package option.
        if (g_imgd->dumped.count(crc) == 0) {
            auto it = c->textures.find(unitTexture(c, sampler));
            if (it != c->textures.end())
                dumpBoundTexture(c, it->second);
            else
                XLOGE(kLogModule, "::::::::: imgdTex is NULL %s", "imgdDumpTexture");
            // Set even if nothing was written, so a failure is not retried for every triangle.
            g_imgd->dumped[crc] = true;
        }
        int width = 0, height = 0;
        if (gl.getTexLevelParameteriv != nullptr) {
            gl.getTexLevelParameteriv(kTexture2D, 0, kTextureWidth, &width);
            gl.getTexLevelParameteriv(kTexture2D, 0, kTextureHeight, &height);
        }
        if (active != sampler && gl.activeTexture != nullptr) gl.activeTexture(kTexture0 + active);
        // v counts from the bottom and pixelY from the top: with height 256, v = 0.25 gives pixelY
        // 192.
        XLOGI(kLogModule, "Picked Image x = %f, y = %f, pixelX = %d pixelY = %d texCRC = 0X%X\n", uv.x, uv.y,
              static_cast<int>(static_cast<float>(width) * uv.x),
              static_cast<int>((1.0f - uv.y) * static_cast<float>(height)), crc);
        // With 6 vertices the search goes on while counter is 8 or less.
        if (!(counter - 3 < a.count)) break;
    }
}

void perDraw(void* context, const DrawArgs& a, bool indexed) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    // Outside searched frames a draw costs no more than the lock and one map lookup.
    if (c == nullptr || !c->detector->frameArmed) return;
    if (indexed ? !c->detectElements : !c->detectArrays) return;
    imageDetect(*c->detector, c, a);
    getTexCoordAndCRC(*c->detector, c, a);
}

void onDrawElements(void* context, unsigned mode, int count, unsigned type, const void* indices) {
    perDraw(context, {false, mode, count, type, indices, 0, 0}, true);
}

void onDrawElementsBaseVertex(void* context, unsigned mode, int count, unsigned type, const void* indices,
                              int baseVertex) {
    perDraw(context, {false, mode, count, type, indices, 0, baseVertex}, true);
}

void onDrawArrays(void* context, unsigned mode, int first, int count) {
    perDraw(context, {true, mode, count, 0, nullptr, first, 0}, false);
}

// The picker's step at the end of an armed frame.
void pickAtFrameEnd() {
    ImgdPickRequest& pick = g_imgd->pick;
    if (!pick.pending) return;
    // The request may have come in the middle of this frame, after some of its draws. This frame
    // end therefore only arms it, and the next searched frame is covered from its first draw.
    if (!pick.armed) {
        pick.armed = true;
        return;
    }
    *pick.x = pick.pickedU;
    *pick.y = pick.pickedV;
    XLOGI(kLogModule, ":::::::: returning to windows texture co-ordinate is x = %f  y = %f", pick.pickedU,
          pick.pickedV);
    // The results are stored and the request closed before the signal, so the woken caller finds
    // its variables filled and a new request can be accepted.
    pick.x = pick.y = nullptr;
    pick.pending = pick.armed = false;
    ImgdEvent& e = *pick.event;
    // Taken while the global mutex is held. imgdUpdateScreenPoint nests the two in the same order,
    // and the reverse order could deadlock.
    std::lock_guard lock(e.mutex);
    ++e.signals;
    e.changed.notify_all();
}

void sendFoundImages(ImgdDetector& d) {
    // The keys are copied because a callback may register groups, changing the map while it is
    // being walked.
    std::vector<int> keys;
    for (auto& [key, group] : g_imgd->groups) keys.push_back(key);
    for (int key : keys) {
        auto it = g_imgd->groups.find(key);
        if (it == g_imgd->groups.end()) continue;
        ImgdGroup& group = *it->second;
        // Nothing is sent before this context's first find. From then on empty sets go out as
        // well, which tells the receiver that its images are no longer on screen.
        if (!d.anyFound) {
            if (group.found.empty()) continue;
            d.anyFound = true;
        }
        // The callback may register a group again, which frees this one.
        const std::unordered_set<std::string> found = std::move(group.found);
        // A moved-from set has no guaranteed content, so it is emptied explicitly for the next
        // searched frame.
        group.found.clear();
        // Callback and package are copied for the same reason as the set: the group may be gone
        // before the call returns.
        const ImgdFoundCallback callback = group.callback;
        const std::string package = group.package;
        if (!callback) continue;
        XLOGD(kLogModule, "sharing %d images to %d", static_cast<int>(found.size()), key);
        try {
            // Runs on the thread that ended the frame, with the global mutex held, so it must not
            // wait for a thread that needs that mutex. An exception is caught here so that the
            // remaining groups and the picker still get their turn.
            callback(found, package);
        } catch (const std::exception& e) {
            XLOGE(kLogModule, "%s: the callback of group %d threw: %s", __func__, key, e.what());
        }
    }
    pickAtFrameEnd();
}

void onFrameEnd(void* context) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findDetecting(context);
    if (c == nullptr) return;
    ImgdDetector& d = *c->detector;
    // The flag set at one frame end covers the draws up to the next, where the results go out.
    // With 16 ms frames and arming at 0, the search ends at 16 ms, and the frame end at 208 ms,
    // the first past 200, arms the next one.
    if (d.frameArmed) {
        sendFoundImages(d);
        d.frameArmed = false;
    }
    const int64_t now = nowUs();
    // A clock that went back re-arms at once rather than waiting for it to catch up.
    if (now - d.lastArmUs > kArmIntervalUs || now < d.lastArmUs) {
        d.lastArmUs = now;
        d.frameArmed = true;
    }
}

}  // namespace

// ---- Interfaces ----

ImgdPosition imgdImagePosition(const ImgdTrackedImageInfo& image) {
    // Takes only the position mutex, so a reader does not wait for a hook or callback that holds
    // the global one. (0, 0) is also what an unsuccessful search leaves.
    std::lock_guard lock(g_imgd->positionMutex);
    return {image.positionX, image.positionY};
}

void imgdInitHooks(GrHostTable* table) {
    if (table == nullptr) return;
    // The hooks share their state through g_imgd. Uploads, binds and draws have an effect only for
    // a context that onEglCreateContext has accepted.
    table->onRendererInit = onRendererInit;
    table->isCompressedTexCrcEnabled = isCompressedTexCrcEnabled;
    table->onEglCreateContext = onEglCreateContext;
    table->onTexImage2D = onTexImage2D;
    table->onTexImage2DDump = onTexImage2DDump;
    table->onBindTexture = onBindTexture;
    table->onTexSubImage2DDump = onTexSubImage2DDump;
    table->onTexSubImage2D = onTexSubImage2D;
    table->onCompressedTexImage2D = onCompressedTexImage2D;
    table->onCompressedTexSubImage2D = onCompressedTexSubImage2D;
    table->onDrawElements = onDrawElements;
    table->onDrawElementsBaseVertex = onDrawElementsBaseVertex;
    table->onDrawArrays = onDrawArrays;
    table->onFrameEnd = onFrameEnd;
    table->onEglDestroyContext = onEglDestroyContext;
}

void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>& images, const std::string& package,
                                ImgdFoundCallback callback, int key) {
    XLOGI(kLogModule, "xxxxxxxxxxxxxx number of images to track from %d = %d for pkgName = %s ", key,
          static_cast<int>(images.size()), package.c_str());
    // Built before the lock is taken, so renderer threads wait only for the swap.
    auto group = std::make_unique<ImgdGroup>();
    for (ImgdTrackedImageInfo* i : images)
        if (i != nullptr) group->images.push_back(i);
    group->package = package;
    group->key = key;
    group->callback = std::move(callback);
    Lock lock(g_imgd->mutex);
    // Replaces and frees any earlier group of this key, along with its unsent finds. Once this
    // returns, the old image pointers are no longer used; an empty list is thus the way to release
    // them.
    g_imgd->groups[key] = std::move(group);
}

void imgdSetForcedPackages(const std::unordered_set<std::string>& packages) {
    Lock lock(g_imgd->mutex);
    // Read only when a context is created in mode 0, so contexts that already exist are not
    // affected.
    g_imgd->forced = packages;
}

bool imgdIfPkgSupportImageDetect(const std::string& package) {
    if (package.empty() || !plainComponent(package)) return false;
    const fs::path effects = sharedFolder() / "Effects";
    std::error_code ec;
    // Either folder is enough. A file system error counts as not found, since this form of exists
    // reports through ec and does not throw.
    if (!fs::exists(effects / fs::u8path(package), ec) && !fs::exists(effects / "UserFiles" / fs::u8path(package), ec))
        return false;
    XLOGFI(kLogModule, "{} Force enable ImageDetect for {}", __func__, package);
    return true;
}

int imgdGetUniformLocation(unsigned program, const char* name) {
    if (g_imgd->gl.getUniformLocation == nullptr || name == nullptr) return -1;
    return g_imgd->gl.getUniformLocation(program, name);
}

void imgdGetUniformfv(unsigned program, int location, float* values) {
    // Without the function the values are left as they were, so the caller should initialise them.
    if (g_imgd->gl.getUniformfv != nullptr) g_imgd->gl.getUniformfv(program, location, values);
}

uint32_t imgdCrc32(const void* data, size_t bytes) {
    // 0 stands for "no CRC" throughout, and detection skips such textures.
    if (data == nullptr) return 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    const Bytef* p = static_cast<const Bytef*>(data);
    while (bytes > 0) {
        // zlib takes a 32-bit length, so large data goes in pieces of at most 1 GiB: 2.5 GiB takes
        // three calls. Feeding the running value back in gives the same CRC as a single pass.
        const uInt n = static_cast<uInt>(std::min<size_t>(bytes, 1u << 30));
        crc = crc32(crc, p, n);
        p += n;
        bytes -= n;
    }
    return static_cast<uint32_t>(crc);
}

uint32_t imgdUpdateTextureCRC(void* context, unsigned, int width, int height, unsigned format, unsigned type,
                              const void* pixels) {
    Lock lock(g_imgd->mutex);
    ImgdContext* c = findContext(context);
    if (c == nullptr || !c->crcEnabled || pixels == nullptr || width <= 0 || height <= 0) return 0;
    const int64_t limit = maxTextureSize(c);
    // The size decides how many bytes are read from the caller's pointer, so implausible values
    // are refused before anything is read.
    if (width > limit || height > limit) {
        XLOGE(kLogModule, "%s: %d X %d is beyond the texture size %lld", __func__, width, height,
              static_cast<long long>(limit));
        return 0;
    }
    // Counts rows without padding, so a 64 x 64 RGBA upload is 16384 bytes. A tracked image's CRC
    // must have been taken over the same bytes to match.
    const int64_t bytes = static_cast<int64_t>(width) * imgdComputePixelSize(format, type) * height;
    const uint32_t crc = imgdCrc32(pixels, static_cast<size_t>(bytes));
    XLOGD(kLogModule, "PKK %d X %d crc = 0x%x\n", width, height, crc);
    return crc;
}

uint32_t imgdUpdateCompressedTextureCRC(void*, int imageSize, const void* data) {
    if (data == nullptr || imageSize <= 0) return 0;
    const uint32_t crc = imgdCrc32(data, static_cast<size_t>(imageSize));
    XLOGD(kLogModule, "compressed texture size = %d and crc = 0x%x\n", imageSize, crc);
    return crc;
}

void imgdSaveTextureAsPNG(int width, int height, int pixelSize, const uint8_t* data, uint32_t crc) {
    Lock lock(g_imgd->mutex);
    // There is no stride parameter, so the rows must be tightly packed.
    savePng(width, height, pixelSize, data, static_cast<int64_t>(width) * pixelSize, crc);
}

void imgdUpdateScreenPoint(float* x, float* y) {
    if (x == nullptr || y == nullptr) {
        XLOGE(kLogModule, "::::::::: x or y is NULL");
        return;
    }
    // The variables hold screen percentages on entry and texture coordinates after an answer;
    // otherwise they keep their values. The call blocks for up to kPickWaitMs, so it must not run
    // on the thread that ends the frames, nor with the global mutex held, because either would
    // keep the answer from coming.
    std::shared_ptr<ImgdEvent> event;
    uint64_t signals = 0;
    {
        Lock lock(g_imgd->mutex);
        ImgdPickRequest& pick = g_imgd->pick;
        // There is room for one request only, so a second caller is turned away without waiting.
        if (pick.pending) {
            XLOGE(kLogModule, ":::::::::: getting points more times");
            return;
        }
        pick.x = x;
        pick.y = y;
        pick.pending = true;
        pick.armed = false;
        g_imgd->dumped.clear();
        event = pick.event;
        // The count is read while the global mutex still blocks the frame end, so the answer to
        // this request cannot come before it.
        std::lock_guard elock(event->mutex);
        signals = event->signals;
    }
    XLOGI(kLogModule, "::::::: found percentage point from windows : x = %f  y = %f thread_id = %d", *x, *y,
          static_cast<int>(syscall(SYS_gettid)));
    {
        // Only the event's mutex is held while waiting, and it is released before the global one
        // is taken again. The count test also covers spurious wake-ups and a signal that came
        // before the wait.
        std::unique_lock elock(event->mutex);
        event->changed.wait_for(elock, std::chrono::milliseconds(kPickWaitMs),
                                [&] { return event->signals != signals; });
    }
    // Unanswered: withdraw the request so no later frame writes to the caller's variables.
    Lock lock(g_imgd->mutex);
    ImgdPickRequest& pick = g_imgd->pick;
    // After an answer another thread may already have placed its own request; comparing the
    // pointers keeps this caller from withdrawing it.
    if (pick.pending && pick.x == x && pick.y == y) {
        XLOGW(kLogModule, "%s: no frame answered within %d ms", __func__, kPickWaitMs);
        pick.x = pick.y = nullptr;
        pick.pending = pick.armed = false;
    }
}

void imgdSetClock(int64_t (*now)()) {
    Lock lock(g_imgd->mutex);
    // Null brings back the monotonic clock. If the new clock is behind the old one, the next frame
    // end arms a search at once.
    g_imgd->now = now != nullptr ? now : xtimeMonotonicUs;
}
