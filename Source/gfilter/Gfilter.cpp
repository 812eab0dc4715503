// Chooses, reads and keeps the colour filter of the app in the foreground.
#include "gfilter/Gfilter.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "conf/Conf.h"
#include "jup/Jup.h"
#include "utl/UtlDirs.h"
#include "xpl/Xfile.h"
#include "xpl/XfileName.h"
#include "xpl/Xlog.h"

namespace fs = std::filesystem;

GfilterGlobal g_gfilter;

namespace {

constexpr const char* kFeatureKey = "tvx.feature.kelvane";

// A filter is a line of nine numbers; anything this large is not one, and
// reading it whole on the guest-call worker would stall foreground switches.
constexpr int64_t kMaxFileSize = 64 * 1024;

// The file's parameters, in the order the file gives them, with their defaults.
struct Param {
    const char* name;
    float value;
};
constexpr Param kParams[8] = {{"hueAdjustment", 0.0f}, {"red", 1.0f},      {"green", 1.0f},      {"blue", 1.0f},
                              {"brightness", 0.0f},    {"contrast", 1.0f}, {"saturation", 1.0f}, {"tint", 0.0f}};

// Names from share data and from the guest become path components; one that
// holds a separator or is a dot name would reach outside its folder.
bool isPlainName(const std::string& name) { return xfileIsPlainName(name); }

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && !ec;
}

const char* skipSpace(const char* p, const char* end) {
    while (p != end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// from_chars takes no leading "+", which scanf does.
const char* skipPlus(const char* p, const char* end) {
    return (p != end && *p == '+' && p + 1 != end && *(p + 1) != '-') ? p + 1 : p;
}

// The file to load for the package, or an empty path when there is none.
fs::path chooseFile(const std::string& package) {
    const fs::path name = fs::u8path(package + ".filter");
    if (!g_gfilter.klid.empty() && package == g_gfilter.sharePackage) {
        if (!isPlainName(g_gfilter.klid)) {
            XLOGFE(XLOG_MODULE_GFILTER, "klid \"{}\" is not a plain name", g_gfilter.klid);
            return {};
        }
        const fs::path shared = g_gfilter.baseFolder / "Share" / fs::u8path(g_gfilter.klid) / "Gfilter" / name;
        return isFile(shared) ? shared : fs::path();
    }
    const std::string hash = jupUserGetIdHash();
    if (isPlainName(hash)) {
        const fs::path user = g_gfilter.baseFolder / "KlUsers" / fs::u8path(hash) / "Gfilter" / name;
        if (isFile(user)) return user;
    }
    return g_gfilter.defaultFolder / name;
}

}  // namespace

bool gfilterParse(const std::string& text, int* enable, float values[8]) {
    const char* p = text.data();
    const char* const end = p + text.size();
    p = skipPlus(skipSpace(p, end), end);
    int flag = 0;
    auto [next, ec] = std::from_chars(p, end, flag);
    if (ec != std::errc() || next == p) return false;
    float read[8];
    for (int i = 0; i < 8; ++i) {
        // Items are separated by white space: "1.5" is not the flag 1 and a
        // first value .5, as a bare scanf would take it.
        if (next == end || !std::isspace(static_cast<unsigned char>(*next))) return false;
        p = skipPlus(skipSpace(next, end), end);
        auto [after, fec] = std::from_chars(p, end, read[i]);
        if (fec != std::errc() || after == p) return false;
        next = after;
    }
    *enable = flag;
    for (int i = 0; i < 8; ++i) values[i] = read[i];
    return true;
}

void gfilterResetParams() {
    std::lock_guard lock(g_gfilter.mutex);
    g_gfilter.params.clear();
    for (const Param& p : kParams) g_gfilter.params.emplace(p.name, p.value);
}

int gfilterLoadCfg(const std::string& package) {
    std::lock_guard lock(g_gfilter.mutex);
    if (g_gfilter.package.empty()) {
        XLOGE(XLOG_MODULE_GFILTER, "g_gfilter.package is empty");
        return -1;
    }
    if (!isPlainName(package)) {
        XLOGFE(XLOG_MODULE_GFILTER, "package \"{}\" is not a plain name", package);
        return -1;
    }
    const fs::path path = chooseFile(package);
    if (path.empty()) return -1;
    const std::string utf8 = path.string();  // UTF-8 on this platform
    XfileHandle file = XFILE_INVALID;
    if (xfileOpen(&file, utf8, XFILE_MODE_READ) != 0) return -1;
    int64_t size = 0;
    std::string text;
    int rc = xfileGetHandleSize(&file, &size);
    if (rc == 0 && size > kMaxFileSize) {
        XLOGFE(XLOG_MODULE_GFILTER, "{} is too large ({} bytes)", utf8, size);
        xfileClose(&file);
        return -1;
    }
    if (rc == 0) {
        text.resize(static_cast<size_t>(size));
        rc = xfileReadAll(&file, text.data(), text.size());
    }
    xfileClose(&file);
    if (rc != 0) {
        XLOGFE(XLOG_MODULE_GFILTER, "read failed for {}", utf8);
        return -1;
    }
    int enable = 0;
    float values[8];
    if (!gfilterParse(text, &enable, values)) {
        XLOGFE(XLOG_MODULE_GFILTER, "sscanf_s failed for {}", utf8);
        return -1;
    }
    g_gfilter.enable = enable;
    for (int i = 0; i < 8; ++i) g_gfilter.params[kParams[i].name] = values[i];
    return 0;
}

void gfilterInit() {
    std::lock_guard lock(g_gfilter.mutex);
    // utl's text of the folder ends in "/".
    g_gfilter.baseFolder = fs::u8path(utlGetSharedFolderDir()).lexically_normal();
    if (!g_gfilter.baseFolder.has_filename()) g_gfilter.baseFolder = g_gfilter.baseFolder.parent_path();
    g_gfilter.defaultFolder = g_gfilter.baseFolder / "Gfilter";
    g_gfilter.enable = 0;
    gfilterResetParams();
}

void gfilterOnActivityDisplayed(const std::string& package) {
    XLOGFI(XLOG_MODULE_GFILTER, "{}: package {}", __func__, package);
    std::lock_guard lock(g_gfilter.mutex);
    g_gfilter.package = package;
    g_gfilter.enable = 0;
    if (!confGetBool(kFeatureKey)) return;
    if (g_gfilter.klid == "0" && package == g_gfilter.sharePackage) return;
    gfilterResetParams();
    gfilterLoadCfg(package);
}

void gfilterOnGetShareData(const std::string& klid, const std::string& package) {
    XLOGFI(XLOG_MODULE_GFILTER, "[{}] klid:{}, pkg:{}", __func__, klid, package);
    std::lock_guard lock(g_gfilter.mutex);
    const bool switchOff = klid == "0" && g_gfilter.klid != "0";
    g_gfilter.klid = klid;
    g_gfilter.sharePackage = package;
    if (switchOff) gfilterOnActivityDisplayed(package);
}
