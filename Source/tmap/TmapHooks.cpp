// The texture hooks: which 2D textures each tracked guest context holds and
// with what checksum, which were bound during the frame, and at its end the
// replacement images written into them (the game's pixels saved first so that
// a reload can put them back). Everything runs on the renderer thread that
// called the hook, with the module mutex held.
#include <stb_image.h>
#include <zlib.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "conf/Conf.h"
#include "gr/Gr.h"
#include "imgd/ImgdUtils.h"
#include "tmap/TmapPrivate.h"
#include "xpl/Xlog.h"
#include "xpl/Xtime.h"

namespace fs = std::filesystem;

namespace {

// Copied by onRendererInit before the renderer runs a stream; the flag
// publishes the copy to the rendering threads.
GrGlFuncs g_gl{};
std::atomic<bool> g_glReady{false};

std::map<void*, std::unique_ptr<TmapContext>> g_contexts;  // guarded by g_tmap.mutex
// Atomic because tmapSetClock replaces it without taking the module mutex, while the hooks may be
// reading it.
std::atomic<int64_t (*)()> g_clock{xtimeMonotonicUs};

// Image files larger than this are not read: no usable sprite comes near it.
constexpr uintmax_t kMaxImageFileBytes = 256u << 20;

// Asks the renderer which 2D texture is bound. Gives 0 when the renderer offers no such query,
// which is also the name GL uses for no texture.
int boundTexture(void* context) {
    int name = 0;
    GrApi* api = grGetApi();
    if (api->getBoundTexture2D != nullptr) api->getBoundTexture2D(context, &name);
    return name;
}

// Hands out the copied table only when the three calls each write depends on are present;
// getTexLevelParameteriv is optional and takeSavedCopy tests it by itself. The acquire load pairs
// with the release store in onRendererInit, so a thread that sees the flag also sees the whole
// copy.
const GrGlFuncs* gl(const char* operation) {
    if (g_glReady.load(std::memory_order_acquire) && g_gl.bindTexture != nullptr && g_gl.texSubImage2D != nullptr &&
        g_gl.getTexImage != nullptr)
        return &g_gl;
    XLOGFE(XLOG_MODULE_TMAP, "{}: the renderer's GL entry points are not set", operation);
    return nullptr;
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    const bool found = fs::exists(path, ec);
    // A missing sprite is the ordinary case and gets no line. Another failure, such as a folder
    // that may not be entered, is logged and then counts as absent.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        XLOGFE(XLOG_MODULE_TMAP, "{}: cannot test {}: {}", "onFrameEnd", path, ec.message());
    return found && !ec;
}

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(fs::u8path(path), ec);
    // The cap of 256 MiB, 268435456 bytes, is below the largest int, so tmapLoadBitmap can pass
    // the size to stb_image as an int. An empty file is refused like an unreadable one.
    if (ec || size == 0 || size > kMaxImageFileBytes) return false;
    std::ifstream in(fs::u8path(path), std::ios::binary);
    out.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size)));
}

// Whether a rectangle is non-empty and lies within width x height, touching the edge allowed: x 4
// and w 4 fit a width of 8, x 5 does not. The 64-bit parameters keep the sums from overflowing
// when the callers pass ints.
bool inside(int64_t x, int64_t y, int64_t w, int64_t h, int64_t width, int64_t height) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height;
}

// Reads the base level back before the first write: the whole level as the
// renderer holds it (its rows padded to the pack alignment of 4), which may be
// larger than the upload that identified the texture. False when no copy can
// be taken; then nothing may be written either.
bool takeSavedCopy(const GrGlFuncs* g, TmapTex* t) {
    // One copy lasts for as long as the content does. Once a replacement is written the level no
    // longer holds the game's pixels, so reading it a second time would save the replacement in
    // their place.
    if (t->saved) return true;
    int w = 0, h = 0;
    if (g->getTexLevelParameteriv != nullptr) {
        g->getTexLevelParameteriv(t->target, t->level, 0x1000, &w);  // GL_TEXTURE_WIDTH
        g->getTexLevelParameteriv(t->target, t->level, 0x1001, &h);  // GL_TEXTURE_HEIGHT
    }
    // Without the size query, or when it gives nothing, the size of the upload that identified the
    // texture stands in for the level's size.
    if (w <= 0 || h <= 0) {
        w = t->width;
        h = t->height;
    }
    // A pixel size of 0 belongs to a record whose storage was allocated but never identified by an
    // upload, or to a format and type that are not known.
    if (t->pixelSize <= 0 || w <= 0 || h <= 0 || w > kTmapMaxSide || h > kTmapMaxSide) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: no copy of a {}x{} level of pixel size {}", __func__, w, h, t->pixelSize);
        return false;
    }
    // Rounds each row up to a multiple of 4 bytes: 5 pixels of 3 bytes are 15 bytes, (15 + 3) / 4
    // * 4 = 16. A buffer sized without the padding would be overrun by getTexImage. The 64-bit
    // arithmetic keeps the product from overflowing.
    const uint64_t row = (static_cast<uint64_t>(w) * static_cast<uint64_t>(t->pixelSize) + 3) / 4 * 4;
    try {
        t->saved.emplace(static_cast<size_t>(row * static_cast<uint64_t>(h)));
    } catch (const std::bad_alloc&) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: no memory for the copy of a {}x{} level", __func__, w, h);
        t->saved.reset();
        return false;
    }
    // Reads whichever texture is bound to the target, so the caller must have bound this one
    // first; both loaders do so just before the call.
    g->getTexImage(t->target, t->level, t->format, t->type, t->saved->data());
    t->savedWidth = w;
    t->savedHeight = h;
    t->savedFormat = t->format;
    t->savedType = t->type;
    t->restore = false;
    return true;
}

// The source's rectangle within the texture's real level.
bool rectangleFits(const TmapTex* t, const TmapImageSource* s, const char* operation) {
    // savedWidth and savedHeight are set by takeSavedCopy, so that has to succeed before this test
    // means anything; the loaders chain the two calls in that order.
    if (inside(s->x, s->y, s->w, s->h, t->savedWidth, t->savedHeight)) return true;
    XLOGFE(XLOG_MODULE_TMAP, "[{}] rectangle {},{} {}x{} outside the texture's {}x{}", operation, s->x, s->y, s->w,
           s->h, t->savedWidth, t->savedHeight);
    return false;
}

// Whether an image of `channels` can be written into a texture of `pixelSize`;
// the error line when not.
bool channelsFit(int channels, int pixelSize, const char* operation) {
    if ((channels == 3 || channels == 4) && (pixelSize == 3 || pixelSize == 4)) return true;
    XLOGFE(XLOG_MODULE_TMAP, "[{}] error: channels = {} tmapTex->pixelSize = {}", operation, channels, pixelSize);
    return false;
}

// Where a further level gets the image: the level's size and the source's
// rectangle scaled to it, truncated. False when the level is skipped.
struct MipRect {
    int levelWidth, levelHeight, x, y, w, h;
};
bool mipRect(const TmapTex* t, const TmapImageSource* s, int level, MipRect& out) {
    // Each level halves the sides of the one before. With a base level 0 of 256x128 and level 2, f
    // is 0.25: the level is 64x32 and a source rectangle 10,6 50x30 becomes 2,1 12x7. A level
    // below the base gives f above 1 and enlarges instead.
    const double f = std::pow(2.0, static_cast<double>(t->level) - level);
    const double lw = std::trunc(t->savedWidth * f), lh = std::trunc(t->savedHeight * f);
    if (lw <= 0 || lh <= 0 || lw > kTmapMaxSide || lh > kTmapMaxSide) return false;
    out = {static_cast<int>(lw),       static_cast<int>(lh),       static_cast<int>(s->x * f),
           static_cast<int>(s->y * f), static_cast<int>(s->w * f), static_cast<int>(s->h * f)};
    // Truncation can bring a narrow rectangle to nothing: 3 pixels wide at f 0.25 is 0, which
    // inside refuses, so that level is skipped.
    return inside(out.x, out.y, out.w, out.h, out.levelWidth, out.levelHeight);
}

// ---- the hooks ----

void onRendererInit(GrGlFuncs* table) {
    if (table == nullptr) return;
    // The copy must be finished before the flag is set, since gl() reads the table as soon as it
    // sees the flag.
    g_gl = *table;
    g_glReady.store(true, std::memory_order_release);
}

void tmapOnEglCreateContext(void* context) {
    std::lock_guard lock(g_tmap.mutex);
    // A handle that is already tracked keeps its record, with its textures and saved copies.
    if (g_contexts.count(context) != 0) {
        XLOGE(XLOG_MODULE_TMAP, ":::::::::: Creating same GL context again %p", context);
        return;
    }
    std::string package;
    GrApi* api = grGetApi();
    if (context != nullptr && api->getContextPackage != nullptr)
        if (const char* p = api->getContextPackage(context)) package = p;
    // Decides once, at creation, whether the context is tracked at all. For a context left out
    // here tmapFindContext gives null, and the texture and frame hooks return without doing
    // anything.
    if (!confGetBool("tvx.feature.kelvane") || !tmapHasUserFiles(package)) return;
    auto c = std::make_unique<TmapContext>();
    c->contextHandle = context;
    // Starting from the present makes the first frame interval count from the creation of the
    // context instead of from zero.
    c->lastFrameTime = g_clock.load()();
    g_contexts.emplace(context, std::move(c));
}

void onEglDestroyContext(void* context) {
    std::lock_guard lock(g_tmap.mutex);
    // Frees the records and their saved copies without any GL call; nothing is put back into the
    // textures.
    g_contexts.erase(context);
}

// Uploads above the size cap are not tracked: a record that had the name goes.
bool refuseLarge(TmapContext* c, int name, int width, int height, const char* operation) {
    if (width <= kTmapMaxSide && height <= kTmapMaxSide) return false;
    XLOGFE(XLOG_MODULE_TMAP, "{}: texture {} of {}x{} is above {} a side: not tracked", operation, name, width, height,
           kTmapMaxSide);
    auto it = c->textures.find(name);
    if (it != c->textures.end()) {
        // Needs the checksum held in the record, so it comes before the erase.
        tmapRearmSources(it->second->crc);
        c->textures.erase(it);
    }
    return true;
}

// The checksum by which a texture is matched with its replacement sources, over width x height x
// pixelSize bytes with no row padding counted: 256x256 at 4 bytes is 262144 bytes. It is 0 when
// there are no pixels, and also for a pixel size of 0, and onTexSubImage2D reads 0 as not
// identified yet.
uint32_t crcOf(const void* pixels, int width, int height, int pixelSize) {
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;
    const uint64_t bytes =
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * static_cast<uint64_t>(pixelSize);
    return static_cast<uint32_t>(crc32_z(0, static_cast<const Bytef*>(pixels), static_cast<z_size_t>(bytes)));
}

// The upload that identifies a texture gives all of its record.
void identify(TmapTex* t, uint32_t crc, unsigned target, int level, int width, int height, unsigned format,
              unsigned type, int pixelSize) {
    t->crc = crc;
    t->target = target;
    t->level = level;
    t->width = width;
    t->height = height;
    t->format = format;
    t->type = type;
    t->pixelSize = pixelSize;
}

// The tracked context (null when untracked), the texture bound in it and that
// texture's record, or null. The caller holds the mutex.
TmapTex* boundRecord(void* context, TmapContext*& c, int& name) {
    // The context is looked up before the renderer is asked for the binding, so an untracked
    // context costs only the lookup. Callers must test c before using the result, because null
    // alone also means a tracked context whose bound texture has no record.
    c = tmapFindContext(context);
    name = 0;
    if (c == nullptr) return nullptr;
    name = boundTexture(context);
    auto it = c->textures.find(name);
    return it == c->textures.end() ? nullptr : it->second.get();
}

void onTexImage2D(void* context, unsigned target, int level, int, int width, int height, int, unsigned format,
                  unsigned type, const void* pixels) {
    if (target != kTmapTexture2D) return;
    std::lock_guard lock(g_tmap.mutex);
    TmapContext* c;
    int name;
    TmapTex* found = boundRecord(context, c, name);
    if (c == nullptr) return;
    // A level other than the one that identified the texture is only noted. Its pixels are not
    // checksummed; the noted levels are what tmapLoadMipmap and tmapRestoreTexture go through
    // later.
    if (found != nullptr && level != found->level) {
        found->levels.insert(level);
        return;
    }
    if (refuseLarge(c, name, width, height, __func__)) return;
    const int pixelSize = tmapComputePixelSize(format, type);
    const uint32_t crc = crcOf(pixels, width, height, pixelSize);
    TmapTex* t = found;
    if (t != nullptr) {
        // The same content uploaded again keeps the record as it is, including the saved copy and
        // the noted levels.
        if (crc == t->crc) return;
        // Called with the old checksum, so it must come before identify overwrites it.
        tmapRearmSources(t->crc);
        // New content: the saved copy no longer holds the game's pixels, and
        // putting it back would overwrite them.
        t->saved.reset();
        t->restore = false;
    } else {
        t = c->textures.emplace(name, std::make_unique<TmapTex>()).first->second.get();
    }
    identify(t, crc, target, level, width, height, format, type, pixelSize);
    // The levels noted so far belonged to the earlier content; those of the new one are noted
    // again as they are uploaded.
    t->levels.clear();
}

// Storage comes without pixels, so the new record gets checksum 0, pixel size 0 and no format. The
// first onTexSubImage2D with pixels fills these in. For a texture that already has a record only
// the level is noted.
void onTexStorage2D(void* context, unsigned target, int level, unsigned, int width, int height) {
    if (target != kTmapTexture2D) return;
    std::lock_guard lock(g_tmap.mutex);
    TmapContext* c;
    int name;
    TmapTex* found = boundRecord(context, c, name);
    if (c == nullptr) return;
    if (found != nullptr) {
        if (level != found->level) found->levels.insert(level);
        return;
    }
    if (refuseLarge(c, name, width, height, __func__)) return;
    auto t = std::make_unique<TmapTex>();
    identify(t.get(), 0, target, level, width, height, 0, 0, 0);
    c->textures.emplace(name, std::move(t));
}

void onTexSubImage2D(void* context, unsigned target, int level, int, int, int width, int height, unsigned format,
                     unsigned type, const void* pixels) {
    if (target != kTmapTexture2D) return;
    std::lock_guard lock(g_tmap.mutex);
    TmapContext* c;
    int name;
    TmapTex* found = boundRecord(context, c, name);
    if (c == nullptr) return;
    // Only a record still waiting for its content is identified here. Once the checksum is not 0,
    // later partial updates leave the record unchanged, so a small patch does not alter which
    // sources match the texture.
    if (found == nullptr || found->crc != 0) return;
    if (refuseLarge(c, name, width, height, __func__)) return;
    const int pixelSize = tmapComputePixelSize(format, type);
    // The width and height are those of this upload, which may cover only part of the storage.
    // That is why takeSavedCopy asks the renderer for the real size of the level.
    identify(found, crcOf(pixels, width, height, pixelSize), target, level, width, height, format, type, pixelSize);
}

void onReserved(void*) {}

void onBindTexture(void* context, unsigned target, unsigned texture) {
    if (target != kTmapTexture2D) return;
    std::lock_guard lock(g_tmap.mutex);
    // Collects the names bound since the last frame end. Tracked or not, a name is kept, and
    // onFrameEnd compares the set with the records.
    if (TmapContext* c = tmapFindContext(context)) c->boundTextures.insert(static_cast<int>(texture));
}

void onDeleteTexture(void* context, unsigned texture) {
    std::lock_guard lock(g_tmap.mutex);
    TmapContext* c = tmapFindContext(context);
    if (c == nullptr) return;
    const int name = static_cast<int>(texture);
    auto it = c->textures.find(name);
    if (it == c->textures.end()) return;
    tmapRearmSources(it->second->crc);
    c->textures.erase(it);
    // GL may hand the same name out again, and a new texture should not count as bound in this
    // frame because of the deleted one.
    c->boundTextures.erase(name);
}

// Ends a frame for one context: first puts back the game's pixels where a restore is flagged, then
// writes the pending replacements, then measures the frame. The GIF player therefore moves by the
// interval measured at the end of the frame before.
void onFrameEnd(void* context) {
    std::lock_guard lock(g_tmap.mutex);
    TmapContext* c = tmapFindContext(context);
    // Leaving here does not touch lastFrameTime, so after frames that bound nothing the next
    // interval covers them as well.
    if (c == nullptr || c->boundTextures.empty()) return;
    // Restoring has to come before the writes below, or the saved pixels would overwrite a
    // replacement written in the same frame.
    for (auto& [name, t] : c->textures)
        if (c->boundTextures.count(name) != 0) tmapRestoreTexture(name, t.get(), c);

    // Plain pointers are enough: the mutex is held until the end of the hook, and no step between
    // collecting and writing adds or removes a texture record.
    struct Write {
        TmapImageSource* source;
        TmapTex* texture;
        int name;
    };
    std::vector<Write> writes;
    for (const auto& slot : g_tmap.images) {
        if (slot->original || slot->sources.empty() || slot->sprite.empty()) continue;
        // Each pending source is considered for the first texture that shows its
        // checksum, when that texture was bound in this frame.
        writes.clear();
        for (const auto& source : slot->sources) {
            // A still image clears pending once it is written and is then passed over. A GIF
            // source stays pending while it can be written, which is what brings it back here at
            // each frame end to show its next frame.
            if (!source->valid || !source->pending) continue;
            for (auto& [name, t] : c->textures) {
                if (t->crc != source->crcSW) continue;
                if (c->boundTextures.count(name) != 0) writes.push_back({source.get(), t.get(), name});
                // The search ends at the first texture with the checksum, bound or not. If
                // textures 5 and 9 share it, 5 comes first and only 9 was bound, the source waits.
                break;
            }
        }
        // The file is looked for only when there is something to write.
        if (writes.empty()) continue;
        const fs::path path = g_tmap.tmapFolder / "Resources" / fs::u8path(slot->sprite) / "sprite";
        if (!fileExists(path)) continue;
        for (const Write& w : writes) {
            if (slot->isGif)
                tmapLoadGif(c, w.texture, slot.get(), w.source, w.name, path.string());
            else
                tmapLoadBitmap(c, w.texture, slot.get(), w.source, w.name, path.string());
        }
    }

    // Begins the set for the next frame; without this a texture bound once would count as bound in
    // each later frame.
    c->boundTextures.clear();
    const int64_t now = g_clock.load()();
    // Subtracts the low 32 bits without sign, so the result stays right when they wrap: from
    // 0xFFFFFFF0 to 0x100000010 gives 0x10 - 0xFFFFFFF0 = 0x20, that is 32 microseconds.
    c->frameInterval = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(c->lastFrameTime));
    c->lastFrameTime = now;
}

}  // namespace

// Fills the table through which the renderer calls this module. The two reserved entries get a
// function that does nothing, so they are not left null.
void tmapFillHooks(GrTexHooks* hooks) {
    if (hooks == nullptr) return;
    hooks->onRendererInit = onRendererInit;
    hooks->onEglCreateContext = tmapOnEglCreateContext;
    hooks->onTexImage2D = onTexImage2D;
    hooks->onTexStorage2D = onTexStorage2D;
    hooks->onTexSubImage2D = onTexSubImage2D;
    hooks->reserved5 = onReserved;
    hooks->reserved6 = onReserved;
    hooks->onBindTexture = onBindTexture;
    hooks->onDeleteTexture = onDeleteTexture;
    hooks->onFrameEnd = onFrameEnd;
    hooks->onEglDestroyContext = onEglDestroyContext;
}

TmapContext* tmapFindContext(void* context) {
    // Hooks call this while they already hold the mutex, so the mutex has to be one that the same
    // thread can lock again. The pointer returned stays valid only while the record is in
    // g_contexts, so a caller that goes on using it should hold the mutex itself.
    std::lock_guard lock(g_tmap.mutex);
    auto it = g_contexts.find(context);
    return it == g_contexts.end() ? nullptr : it->second.get();
}

void tmapResetHooks() {
    std::lock_guard lock(g_tmap.mutex);
    // Drops the records of all contexts with their saved copies; textures already replaced keep
    // the pixels they have.
    g_contexts.clear();
}

// Null puts the monotonic clock back.
void tmapSetClock(int64_t (*now)()) { g_clock.store(now != nullptr ? now : xtimeMonotonicUs); }

// Only sets flags and makes no GL call, so it does not depend on a current context. The pixels go
// back at the next frame end in which the texture was bound. Textures without a saved copy were
// never written to and are passed over.
void tmapFlagRestoreAll() {
    std::lock_guard lock(g_tmap.mutex);
    for (auto& [handle, c] : g_contexts)
        for (auto& [name, t] : c->textures)
            if (t->saved) t->restore = true;
}

// Gives 0, after an error line, for a format and type that are not known; takeSavedCopy and
// channelsFit both refuse that size.
int tmapComputePixelSize(unsigned format, unsigned type) {
    const int size = imgdComputePixelSize(format, type);
    if (size == 0) XLOGE(XLOG_MODULE_TMAP, "unknown format/type 0x%x 0x%x", format, type);
    return size;
}

uint32_t tmapTextureCrc(const void* pixels, int width, int height, unsigned format, unsigned type) {
    // Tested here as well as in crcOf so that a call without pixels does not log an unknown
    // format.
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;
    return crcOf(pixels, width, height, tmapComputePixelSize(format, type));
}

void tmapRestoreTexture(int name, TmapTex* t, TmapContext* context) {
    if (!t->restore || !t->saved) return;
    // The copy itself is kept, so a later replacement finds it in takeSavedCopy and need not read
    // the level again.
    t->restore = false;
    const GrGlFuncs* g = gl(__func__);
    if (g == nullptr) return;
    // The game's own binding is noted and set again at the end, because the renderer's state must
    // look untouched to the game.
    const int previous = boundTexture(context->contextHandle);
    g->bindTexture(t->target, static_cast<unsigned>(name));
    g->texSubImage2D(t->target, t->level, 0, 0, t->savedWidth, t->savedHeight, t->savedFormat, t->savedType,
                     t->saved->data());
    for (int level : t->levels) {
        // Levels above the base one hold fewer pixels than the copy; a level
        // below it would need more than the copy has.
        if (level <= t->level) continue;
        const double f = std::pow(2.0, t->level - level);
        const int w = static_cast<int>(t->savedWidth * f), h = static_cast<int>(t->savedHeight * f);
        if (w > 0 && h > 0)
            g->texSubImage2D(t->target, level, 0, 0, w, h, t->savedFormat, t->savedType, t->saved->data());
    }
    g->bindTexture(t->target, static_cast<unsigned>(previous));
}

// Writes a still image into the source's rectangle of the texture and its further levels. False
// means that nothing was attempted on the texture; the source stays pending and is tried again at
// a later frame end.
bool tmapLoadBitmap(TmapContext* context, TmapTex* t, TmapImage* slot, TmapImageSource* s, int name,
                    const std::string& path) {
    // The sides are read from the header first: the file is the guest's or a
    // creator's, and its header decides how much memory decoding takes.
    std::vector<uint8_t> file;
    int w = 0, h = 0, channels = 0;
    if (!readFile(path, file) ||
        stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels) == 0) {
        XLOGFE(XLOG_MODULE_TMAP, "[{}] stbi_load [{}] failed", __func__, path);
        return false;
    }
    if (w <= 0 || h <= 0 || w > kTmapMaxSide || h > kTmapMaxSide) {
        XLOGFE(XLOG_MODULE_TMAP, "[{}] stbi_load [{}] failed: {}x{} is above {} a side", __func__, path, w, h,
               kTmapMaxSide);
        return false;
    }
    // The last argument 0 keeps the number of channels the file has, so grey images arrive with 1
    // or 2 and are refused below. The deleter returns the memory to stb_image on each way out.
    std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 0), stbi_image_free);
    if (pixels == nullptr) {
        XLOGFE(XLOG_MODULE_TMAP, "[{}] stbi_load [{}] failed", __func__, path);
        return false;
    }
    if (channels != 3 && channels != 4) {
        XLOGFE(XLOG_MODULE_TMAP, "[{}] channels != 3 && channels != 4", __func__);
        return false;
    }
    // Flipped in place before the converter is built on these pixels, so the direct upload and the
    // resized ones all come out flipped.
    if (slot->flip) tmapFlipRows(pixels.get(), w, h, channels);
    const GrGlFuncs* g = gl(__func__);
    if (g == nullptr) return false;
    const unsigned upload = t->pixelSize == 3 ? kTmapRgb : kTmapRgba;
    const int previous = boundTexture(context->contextHandle);
    g->bindTexture(t->target, static_cast<unsigned>(name));
    // The copy comes first for two reasons: it must hold the game's pixels from before the write,
    // and it sets the size that rectangleFits compares with.
    if (takeSavedCopy(g, t) && rectangleFits(t, s, __func__)) {
        TmapConverter image(pixels.get(), w, h, channels);
        // Every size this write needs, shrunk in one pass over the image (nothing
        // is written into a texture of another pixel size).
        std::vector<std::pair<int, int>> sizes;
        if (w != s->w || h != s->h) sizes.emplace_back(s->w, s->h);
        for (int level : t->levels) {
            MipRect r;
            if (mipRect(t, s, level, r)) sizes.emplace_back(r.w, r.h);
        }
        if (t->pixelSize == 3 || t->pixelSize == 4) image.prepare(sizes);
        // An image that already has the size and channels of its target goes up as decoded.
        // Otherwise it is converted: a 200x100 image of 4 channels for a 100x50 rectangle in a
        // texture of pixel size 3 becomes 100x50 with 3 channels.
        if (w == s->w && h == s->h && channels == t->pixelSize) {
            g->texSubImage2D(t->target, t->level, s->x, s->y, w, h, upload, kTmapUnsignedByte, pixels.get());
        } else if (channelsFit(channels, t->pixelSize, __func__)) {
            const std::vector<uint8_t> out = image.convert(s->w, s->h, t->pixelSize);
            if (!out.empty())
                g->texSubImage2D(t->target, t->level, s->x, s->y, s->w, s->h, upload, kTmapUnsignedByte, out.data());
        }
        tmapLoadMipmap(t, s, image, w, h, channels, upload, kTmapUnsignedByte);
    }
    g->bindTexture(t->target, static_cast<unsigned>(previous));
    // Cleared even when the copy or the rectangle was refused above, so that the same file is not
    // decoded again at each frame end.
    s->pending = false;
    return true;
}

// Writes the image into the noted levels, each resized from the full image. It binds nothing: the
// caller must have the texture bound and its saved copy taken, since mipRect works from the saved
// size.
void tmapLoadMipmap(TmapTex* t, TmapImageSource* s, TmapConverter& image, int, int, int channels, unsigned format,
                    unsigned type) {
    const GrGlFuncs* g = gl(__func__);
    if (g == nullptr) return;
    for (int level : t->levels) {
        MipRect r;
        if (!mipRect(t, s, level, r)) continue;
        XLOGFI(XLOG_MODULE_TMAP, "{}: level:{}, crc:{}, w:{}, h:{}", __func__, level, t->crc, r.levelWidth,
               r.levelHeight);
        if (!channelsFit(channels, t->pixelSize, __func__)) continue;
        const std::vector<uint8_t> out = image.convert(r.w, r.h, t->pixelSize);
        if (!out.empty()) g->texSubImage2D(t->target, level, r.x, r.y, r.w, r.h, format, type, out.data());
    }
}

// Shows the slot's animation in one texture. The player belongs to the slot and is made at first
// use, so the file is read once it is needed and the play position lasts from frame to frame.
bool tmapLoadGif(TmapContext* context, TmapTex* t, TmapImage* slot, TmapImageSource* s, int name,
                 const std::string& path) {
    if (slot->gifState == 0) {
        if (slot->gif == nullptr) {
            try {
                slot->gif = std::make_unique<TmapGif>();
            } catch (const std::bad_alloc&) {
                return false;
            }
        }
        if (slot->gif->init(path)) slot->gifState = 1;
    }
    if (slot->gifState != 1) return true;
    // Most frame ends stop here: unless the player reports a changed frame, the texture already
    // shows the right one and nothing is converted or uploaded.
    if (!slot->gif->advance(static_cast<uint32_t>(context->frameInterval))) return true;
    TmapBitmap* frame = slot->gif->currentBitmap();
    if (frame == nullptr || !frame->isValid()) return true;
    const GrGlFuncs* g = gl(__func__);
    if (g == nullptr) return true;
    const unsigned upload = t->pixelSize == 3 ? kTmapRgb : kTmapRgba;
    const int previous = boundTexture(context->contextHandle);
    g->bindTexture(t->target, static_cast<unsigned>(name));
    if (!takeSavedCopy(g, t) || !rectangleFits(t, s, __func__)) {
        // Nothing can be written into this texture until it changes.
        s->pending = false;
    } else if (static_cast<uint32_t>(s->w) == frame->width && static_cast<uint32_t>(s->h) == frame->height &&
               t->pixelSize == 4 && !slot->flip) {
        // The canvas stores its pixels as R, G, B, A bytes, which is the layout of this upload, so
        // they go up without a conversion.
        g->texSubImage2D(t->target, t->level, s->x, s->y, s->w, s->h, kTmapRgba, kTmapUnsignedByte,
                         frame->pixels.get());
    } else {
        TmapConverter image(reinterpret_cast<const uint8_t*>(frame->pixels.get()), static_cast<int>(frame->width),
                            static_cast<int>(frame->height), 4);
        // The flip is left to the converter because these pixels are the player's canvas. Turning
        // it over in place, as tmapLoadBitmap does with its own pixels, would spoil the frames
        // composed on it afterwards.
        const std::vector<uint8_t> data = image.convert(s->w, s->h, t->pixelSize == 3 ? 3 : 4, slot->flip);
        if (!data.empty())
            g->texSubImage2D(t->target, t->level, s->x, s->y, s->w, s->h, upload, kTmapUnsignedByte, data.data());
    }
    g->bindTexture(t->target, static_cast<unsigned>(previous));
    return true;
}
