// The module state, the two map files and how a package's maps are loaded.
#include "tmap/Tmap.h"

#include <boost/json.hpp>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "conf/Conf.h"
#include "jup/Jup.h"
#include "tmap/TmapPrivate.h"
#include "utl/UtlDirs.h"
#include "xpl/XfileName.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;

// The functions below lock this mutex and then call each other, so the same thread must be able to
// lock it again.
TmapGlobal g_tmap;

namespace {

constexpr const char* kFeatureKey = "tvx.feature.kelvane";

// An existence test that cannot answer (access denied and the like) counts as
// absent after an error line: these folders are written by the guest and by
// creators, and a load must not end in an exception.
bool exists(const fs::path& path, const char* operation) {
    // The error_code overload reports through ec where the plain one would throw. A path that is
    // simply missing gives false without a log line.
    std::error_code ec;
    const bool found = fs::exists(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        XLOGFE(XLOG_MODULE_TMAP, "{}: cannot test {}: {}", operation, path, ec.message());
    return found && !ec;
}

// Reads the file; null when it is JSON null or has no "images".
const boost::json::array* imagesOf(const boost::json::value& root) {
    // The result points into `root`, which must outlive it. A wrong shape throws, and both loaders
    // turn that into a log line and false.
    if (root.is_null()) return nullptr;
    if (!root.is_object()) throw std::invalid_argument("not an object");
    const boost::json::value* images = root.as_object().if_contains("images");
    if (images == nullptr) return nullptr;
    if (!images->is_array()) throw std::invalid_argument("\"images\" is not an array");
    return &images->as_array();
}

std::unique_ptr<TmapImageSource> readSource(const boost::json::value& v) {
    auto s = std::make_unique<TmapImageSource>();
    // A missing checksum reads as "-1", which tmapParseCrc turns into 0, the value that
    // tmapRearmSources ignores.
    s->crcSW = tmapParseCrc(xjsonGetString(v, "textureCrcSW", "-1"));
    s->crcHW = tmapParseCrc(xjsonGetString(v, "textureCrcHW", "-1"));
    s->width = static_cast<int32_t>(xjsonGetInt64(v, "width", 0));
    s->height = static_cast<int32_t>(xjsonGetInt64(v, "height", 0));
    s->x = static_cast<int32_t>(xjsonGetInt64(v, "x", 0));
    s->y = static_cast<int32_t>(xjsonGetInt64(v, "y", 0));
    s->w = static_cast<int32_t>(xjsonGetInt64(v, "w", 0));
    s->h = static_cast<int32_t>(xjsonGetInt64(v, "h", 0));
    // 64-bit sums: the file's numbers are the creator's, and x + w may pass 2^31.
    s->valid = !(s->x < 0 || s->y < 0 || s->w <= 0 || s->h <= 0 || s->width <= 0 || s->height <= 0 ||
                 int64_t{s->x} + s->w > s->width || int64_t{s->y} + s->h > s->height);
    // Each source starts pending; tmapRearmSources brings it back to this state later.
    s->pending = true;
    return s;
}

std::unique_ptr<TmapImage> readImage(const boost::json::value& v) {
    auto image = std::make_unique<TmapImage>();
    image->imageId = xjsonGetString(v, "imageId");
    // A slot without "sources" is kept with an empty list; one whose "sources" has the wrong type
    // ends the whole load.
    if (const boost::json::value* sources = v.as_object().if_contains("sources")) {
        if (!sources->is_array()) throw std::invalid_argument("\"sources\" is not an array");
        for (const boost::json::value& s : sources->as_array()) image->sources.push_back(readSource(s));
    }
    image->flip = xjsonGetBool(v, "flip", false);
    return image;
}

}  // namespace

// Needs the 0x prefix: "0x1A2B" gives 0x1A2B, while "1A2B" and "-1" give 0, which stands for no
// checksum.
uint32_t tmapParseCrc(const std::string& text) {
    unsigned value = 0;
    if (std::sscanf(text.c_str(), "0x%X", &value) != 1) return 0;
    return value;
}

bool tmapIsPlainName(const std::string& name) { return xfileIsPlainName(name); }

bool tmapHasUserFiles(const std::string& package) {
    if (!tmapIsPlainName(package)) return false;
    std::lock_guard lock(g_tmap.mutex);
    return exists(g_tmap.tmapFolder / "UserFiles" / fs::u8path(package), __func__);
}

// Makes the usable sources with this software checksum pending again. Zero is turned away first,
// because it would match every source whose checksum was missing or unreadable.
void tmapRearmSources(uint32_t checksum) {
    if (checksum == 0) return;
    std::lock_guard lock(g_tmap.mutex);
    for (const auto& image : g_tmap.images) {
        // An image without a sprite has nothing to put in the texture's place, so its sources are
        // left alone.
        if (image->sources.empty() || image->sprite.empty()) continue;
        for (const auto& s : image->sources)
            if (s->valid && !s->pending && s->crcSW == checksum) s->pending = true;
    }
}

bool tmapLoadTextureMapCfg(const std::string& package) {
    std::lock_guard lock(g_tmap.mutex);
    // Runs while the old images are still in the list. Both steps come before any check, so a load
    // that fails leaves no image of the previous package behind.
    tmapFlagRestoreAll();
    g_tmap.images.clear();
    // Package names come from the guest: one folder name, never a path.
    if (!tmapIsPlainName(package)) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: package \"{}\" is not a plain name", __func__, package);
        return false;
    }
    const fs::path path = g_tmap.tmapFolder / "UserFiles" / fs::u8path(package) / "texturemap.cfg";
    if (!exists(path, __func__)) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: texturemap cfg file {} not exist", __func__, path);
        return false;
    }
    try {
        const boost::json::value root = xjsonReadFromFile(path);
        const boost::json::array* images = imagesOf(root);
        // A file without images is not an error: nothing is logged, but false still tells the
        // caller to skip the sprite map.
        if (images == nullptr) return false;
        for (const boost::json::value& v : *images) g_tmap.images.push_back(readImage(v));
        return true;
    } catch (const std::exception& e) {
        XLOGFE(XLOG_MODULE_TMAP, "{} : failed to parse json cfg: package {}, error {}", __func__, package, e.what());
        return false;
    }
}

// Writes `out` only when it returns true. The package name must already have passed
// tmapIsPlainName; tmapOnActivityDisplayed sees to that by loading the texture map first.
bool tmapFindSpriteMapCfgPath(const std::string& package, fs::path& out) {
    std::lock_guard lock(g_tmap.mutex);
    const fs::path& s = g_tmap.sharedFolder;
    // Share data counts only for the package it came with. Once this branch is taken, a missing
    // file ends the search: the user's own map below is not tried instead.
    if (!g_tmap.klid.empty() && package == g_tmap.sharePackage) {
        if (!tmapIsPlainName(g_tmap.klid)) {
            XLOGFE(XLOG_MODULE_TMAP, "{}: klid \"{}\" is not a plain name", __func__, g_tmap.klid);
            return false;
        }
        const fs::path path = s / "Share" / fs::u8path(g_tmap.klid) / "Tmap" / fs::u8path(package) / "spritemap.cfg";
        XLOGFI(XLOG_MODULE_TMAP, "{}: share spritemapCfgFile = {}", __func__, path);
        if (!exists(path, __func__)) return false;
        out = path;
        return true;
    }
    const std::string hash = jupUserGetIdHash();
    const fs::path path = s / "KlUsers" / fs::u8path(hash) / "Tmap" / fs::u8path(package) / "spritemap.cfg";
    XLOGFI(XLOG_MODULE_TMAP, "{}: kl user spritemapCfgFile = {}", __func__, path);
    if (!exists(path, __func__)) {
        XLOGFE(XLOG_MODULE_TMAP, "{}: spritemap cfg file not exist: g_tmap.klid = {}, jupUserGetHash = {}", __func__,
               g_tmap.klid, hash);
        return false;
    }
    out = path;
    return true;
}

// Fills in the images that tmapLoadTextureMapCfg has put in the list, so it must run after it; an
// entry whose imageId is not in that list sets no sprite.
bool tmapLoadSpriteMapCfg(const std::string& package) {
    std::lock_guard lock(g_tmap.mutex);
    fs::path path;
    if (!tmapFindSpriteMapCfgPath(package, path)) return false;
    try {
        const boost::json::value root = xjsonReadFromFile(path);
        const boost::json::array* entries = imagesOf(root);
        if (entries == nullptr) return false;
        for (const boost::json::value& v : *entries) {
            const std::string imageId = xjsonGetString(v, "imageId");
            const std::string sprite = xjsonGetString(v, "sprite");
            const bool original = xjsonGetBool(v, "original", false);
            const bool isGif = xjsonGetBool(v, "isGif", false);
            // The sprite names a folder under Resources; a path in its place
            // would reach files outside it.
            const bool plain = tmapIsPlainName(sprite);
            if (!plain)
                XLOGFE(XLOG_MODULE_TMAP, "{}: imageId {}: sprite \"{}\" is not a plain name, entry ignored", __func__,
                       imageId, sprite);
            // Each entry goes through the whole list, since several images may share an imageId.
            // If two entries name the same one, the later wins. An entry with a refused sprite
            // name leaves the image's sprite as it was, yet the GIF players are still dropped.
            for (const auto& image : g_tmap.images) {
                image->gif.reset();
                image->gifState = 0;
                if (plain && image->imageId == imageId) {
                    image->isGif = isGif;
                    image->original = original;
                    image->sprite = sprite;
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        XLOGFE(XLOG_MODULE_TMAP, "{} : failed to parse json cfg: package {}, error {}", __func__, package, e.what());
        return false;
    }
}

void tmapInit(GrTexHooks* hooks) {
    {
        std::lock_guard lock(g_tmap.mutex);
        // The folder the guest shares (utl's text of it ends in "/").
        g_tmap.sharedFolder = fs::path(utlGetSharedFolderDir()).lexically_normal();
        // A path that ends in a separator has no file name, and its parent is the same folder
        // without the separator: "/a/b/" becomes "/a/b".
        if (!g_tmap.sharedFolder.has_filename()) g_tmap.sharedFolder = g_tmap.sharedFolder.parent_path();
        g_tmap.tmapFolder = g_tmap.sharedFolder / "Tmap";
    }
    // Called after the block above has released the mutex.
    tmapFillHooks(hooks);
}

void tmapOnActivityDisplayed(const std::string& package, bool force) {
    // While the setting is off the package is not recorded either, so the first display after it
    // is turned on loads the maps.
    if (!confGetBool(kFeatureKey)) return;
    XLOGFI(XLOG_MODULE_TMAP, "[{}] package:{}, force:{}", __func__, package, force);
    std::lock_guard lock(g_tmap.mutex);
    if (package == g_tmap.package && !force) return;
    // Recorded before the load, so a package whose maps are missing or broken is not read again on
    // each display, only after another package or with `force`.
    g_tmap.package = package;
    if (tmapLoadTextureMapCfg(package)) tmapLoadSpriteMapCfg(package);
}

void tmapOnGetShareData(const std::string& klid, const std::string& package) {
    XLOGFI(XLOG_MODULE_TMAP, "[{}] klid:{}, pkg:{}", __func__, klid, package);
    std::lock_guard lock(g_tmap.mutex);
    // Worked out before klid is overwritten, because only the change to "0" reloads; a repeated
    // "0" does nothing more. Any other klid is just kept for the next load.
    const bool switchOff = klid == "0" && g_tmap.klid != "0";
    g_tmap.klid = klid;
    g_tmap.sharePackage = package;
    // Comes after both fields are stored, since the reload reads them to choose the sprite map's
    // path.
    if (switchOff) tmapOnActivityDisplayed(package, true);
}
