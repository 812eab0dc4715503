/*
 * Checks app packages and moves files between host and guest folders. For a package, guestCheckApk
 * has guestZipMembers load the whole file, find the zip's end record and walk its directory,
 * collecting member names and the manifest's bytes. The package name then comes from the manifest
 * text or, failing that, from the file name. The other functions parse folder settings, vet names,
 * copy a folder and save pixels as PNG. No state is kept between calls, and failures come back as
 * return values or a status.
 */
#include "guest/GuestApps.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Zip signatures as u32 reads them, low byte first: the bytes 50 4b 05 06 give 0x06054b50.
constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr size_t kEndSize = 22;
// The comment length is a 16-bit field, so the end record starts at most this far before its own
// 22 bytes.
constexpr size_t kMaxComment = 0xFFFF;
constexpr size_t kMaxManifest = 16 << 20;
constexpr const char* kManifest = "AndroidManifest.xml";
constexpr const char* kGuestSharedRoot = "/mnt/shared/TvxSharedFolder/";

// A read past the end gives 0 instead of failing, so a bad offset shows up as a wrong signature.
// The uint8_t casts stop bytes above 0x7F from being sign-extended.
uint32_t u16(const std::string& b, size_t at) {
    return at + 2 <= b.size() ? uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 : 0;
}
uint32_t u32(const std::string& b, size_t at) { return at + 4 <= b.size() ? u16(b, at) | u16(b, at + 2) << 16 : 0; }

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A deflated member's bytes, or "" when they do not inflate.
std::string inflateRaw(const std::string& data, size_t size) {
    // The size is the file's own claim, so it is capped before memory is allocated for it.
    if (size > kMaxManifest) return {};
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate, since zip members carry no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

bool isPackageChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_'; }

// "Tvx-1712My App.apk" becomes "com.sideloaded.myapp". A name that is empty or starts with a digit
// gets "app" in front, as a package segment must start with a letter.
std::string packageFromName(const std::string& path) {
    std::string stem = fs::path(path).stem().string();
    // Stamped copies of the host ("Tvx-<ms><name>") keep their own name.
    if (stem.rfind("Tvx-", 0) == 0) {
        size_t at = 4;
        while (at < stem.size() && std::isdigit(static_cast<unsigned char>(stem[at])) != 0) ++at;
        stem = stem.substr(at);
    }
    std::string name;
    for (char c : stem)
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += static_cast<char>(std::tolower(c));
    return "com.sideloaded." +
           (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) != 0 ? "app" + name : name);
}

}  // namespace

// Each line splits at its first '=', so a value may contain more of them. Lines without one and
// unknown keys are skipped, and a repeated key keeps its last value.
GuestFolders guestParseFolders(const std::string& settings) {
    GuestFolders f;
    size_t at = 0;
    while (at < settings.size()) {
        size_t end = settings.find('\n', at);
        if (end == std::string::npos) end = settings.size();
        const std::string line = settings.substr(at, end - at);
        const size_t eq = line.find('=');
        if (eq != std::string::npos) {
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "TvxSharedFolder") f.shared = value;
            if (key == "storage") f.storage = value;
        }
        at = end + 1;
    }
    return f;
}

bool guestIsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// Names are appended as the walk goes, so a false return can leave some behind. Pass a null
// manifest when the names are enough.
bool guestZipMembers(const std::string& path, std::vector<std::string>* names, std::string* manifest) {
    const std::string b = readAll(path);
    if (b.size() < kEndSize) return false;
    // The end record, searched backwards over the longest comment.
    size_t end = std::string::npos;
    const size_t lowest = b.size() > kEndSize + kMaxComment ? b.size() - kEndSize - kMaxComment : 0;
    // Starting one too high and decrementing in the test covers both the last possible position
    // and lowest itself, with no unsigned wrap inside the body when lowest is 0.
    for (size_t at = b.size() - kEndSize + 1; at-- > lowest;)
        if (u32(b, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    if (end == std::string::npos) return false;
    const uint32_t count = u16(b, end + 10);
    size_t at = u32(b, end + 16);
    for (uint32_t i = 0; i < count; ++i) {
        if (u32(b, at) != kDirectoryEntry) return false;
        const uint32_t method = u16(b, at + 10), packed = u32(b, at + 20), size = u32(b, at + 24);
        const uint32_t nameLength = u16(b, at + 28), extra = u16(b, at + 30), comment = u16(b, at + 32);
        const uint32_t local = u32(b, at + 42);
        if (at + 46 + nameLength > b.size()) return false;
        const std::string name = b.substr(at + 46, nameLength);
        names->push_back(name);
        if (name == kManifest && manifest != nullptr && u32(b, local) == kLocalHeader) {
            // The data offset uses the local header's own name and extra lengths, because its
            // extra field can differ from the directory's.
            const size_t data = local + 30 + u16(b, local + 26) + u16(b, local + 28);
            if (data + packed <= b.size()) {
                const std::string bytes = b.substr(data, packed);
                *manifest = method == 0 ? bytes : method == 8 ? inflateRaw(bytes, size) : std::string();
            }
        }
        at += 46 + nameLength + extra + comment;
    }
    return true;
}

GuestApkCheck guestCheckApk(const std::string& path) {
    GuestApkCheck c;
    std::vector<std::string> names;
    std::string manifest;
    if (!guestZipMembers(path, &names, &manifest) || std::find(names.begin(), names.end(), kManifest) == names.end()) {
        c.status = kGuestInstallFailedInvalidApk;
        c.error = "INSTALL_FAILED_INVALID_APK";
        return c;
    }
    const size_t at = manifest.find("package=\"");
    // Skips the 9 characters of package=" and stops at the closing quote or another character
    // outside the package set.
    if (at != std::string::npos)
        for (size_t i = at + 9; i < manifest.size() && isPackageChar(manifest[i]); ++i) c.package += manifest[i];
    if (c.package.empty()) c.package = packageFromName(path);
    const size_t dot = c.package.rfind('.');
    // "com.foo.bar" gives the label "Bar".
    c.label = dot == std::string::npos ? c.package : c.package.substr(dot + 1);
    if (!c.label.empty()) c.label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c.label[0])));
    return c;
}

// Returns 0 when every attempted copy worked, 11 when just some did, and 1 when nothing was
// copied, which includes an empty folder. Subfolders are skipped.
int guestImportFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    int copied = 0, failed = 0;
    if (!fs::is_directory(from, ec) || to.empty()) return 1;
    fs::create_directories(to, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        // A separate error code per entry lets one failed copy be counted while the loop carries
        // on.
        std::error_code one;
        if (!e.is_regular_file(one)) continue;
        fs::copy_file(e.path(), fs::path(to) / e.path().filename(), fs::copy_options::overwrite_existing, one);
        one ? ++failed : ++copied;
    }
    if (copied == 0) return 1;
    return failed == 0 ? 0 : 11;
}

std::string guestSharedPath(const std::string& name) { return kGuestSharedRoot + name; }

bool guestWritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    // The cast makes the product size_t, so large dimensions do not overflow int; 1920 by 1080
    // needs 8294400 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    // QImage wraps the caller's pixels without copying, so rgba must outlive it; the conversion
    // below makes a separate image without alpha.
    const QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "PNG");
}
