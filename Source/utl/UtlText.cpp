/*
 * Independent helpers for copying folders, encoding and formatting text, parsing bit lists and
 * making ids and digests. They share no state, and the text helpers work on bytes without regard
 * to the locale or, for times, the local time zone. Errors are reported in different ways: the
 * copy logs and returns a code, while the bit list parser throws.
 */
#include "utl/UtlText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UTL;
}  // namespace

int utlCopyRecursive(const std::string& source, const std::string& target) {
    const QString src = QString::fromStdString(source);
    const QString dst = QString::fromStdString(target);
    QDir srcDir(src);
    // A missing source counts as nothing to copy, not as a failure.
    if (!srcDir.exists()) {
        XLOGW(kLogModule, "%s: source dir %s doesn't exist", "utlCopyRecursive", source.c_str());
        return 0;
    }
    // Links are never followed: one in the source is not copied, and one in the
    // target is removed or refused itself, so nothing outside either tree changes.
    for (const QString& name :
         srcDir.entryList(QDir::System | QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // This pass only logs; the two loops below leave links out themselves through NoSymLinks.
        if (QFileInfo(srcDir, name).isSymLink())
            XLOGW(kLogModule, "%s: link %s is not copied", "utlCopyRecursive", name.toStdString().c_str());
    }
    const QChar sep = QDir::separator();
    for (const QString& name : srcDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted)) {
        const QString sub = dst + sep + name;
        const std::filesystem::path subPath = sub.toStdString();
        std::error_code ec;
        // symlink_status looks at the entry itself; status would follow a link, and a linked
        // folder would then pass for a real one.
        auto st = std::filesystem::symlink_status(subPath, ec);
        if (std::filesystem::is_symlink(st))
            std::filesystem::remove(subPath, ec);
        else if (std::filesystem::is_directory(st))
            std::filesystem::remove_all(subPath, ec);  // removes links inside, never what they name
        // Also creates the target itself when it is missing. A source without subfolders never
        // gets here, so its target must already exist for the file copies to succeed.
        QDir().mkpath(sub);
        // The result is dropped on purpose of the contract: a failure further down is logged there
        // but doesn't change the code returned here.
        utlCopyRecursive((src + "/" + name).toStdString(), sub.toStdString());
    }
    int rc = 0;
    for (const QString& name : srcDir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted)) {
        std::error_code ec;
        // A link there, even a dangling one, is an existing target file: not written through.
        bool taken = std::filesystem::is_symlink(std::filesystem::symlink_status((dst + sep + name).toStdString(), ec));
        // QFile::copy refuses an existing target, which is what keeps files already there. Such a
        // refusal counts as a failure, but the remaining files are still tried.
        if (taken || !QFile::copy(src + sep + name, dst + sep + name)) {
            XLOGW(kLogModule, "%s: Failed to copy file = %s", "utlCopyRecursive", name.toStdString().c_str());
            rc = -1;
        }
    }
    return rc;
}

std::vector<std::string> utlGetReservedFileNames() {
    return {"AUX",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "CON",
            "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "PRN",  "NUL"};
}

std::string utlUrlEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15 after the shift. UTF-8
    // text is encoded byte by byte: "é" becomes "%C3%A9".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string utlFormatIsoTime(int64_t msSinceEpoch) {
    // Floor division keeps times before 1970 a valid date with 0..999 ms.
    int64_t seconds = msSinceEpoch / 1000;
    int64_t ms = msSinceEpoch % 1000;
    // C++ division rounds towards zero, so -1 first gives 0 s and -1 ms; this turns it into -1 s
    // and 999 ms, printed as 1969-12-31T23:59:59.999Z.
    if (ms < 0) {
        ms += 1000;
        seconds -= 1;
    }
    time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    gmtime_r(&t, &parts);
    char date[64];
    size_t n = strftime(date, sizeof date, "%FT%T", &parts);
    char out[96];
    // The precision n bounds the read: strftime returns 0 and leaves the buffer undefined if the
    // text doesn't fit.
    std::snprintf(out, sizeof out, "%.*s.%03dZ", static_cast<int>(n), date, static_cast<int>(ms));
    return out;
}

uint64_t utlParseBitList(const std::string& text) {
    uint64_t mask = 0;
    size_t start = 0;
    // Runs at least once, so an empty text throws like any empty part; "1,3," throws as well, for
    // the part after its last comma.
    while (true) {
        size_t comma = text.find(',', start);
        size_t end = comma == std::string::npos ? text.size() : comma;
        // from_chars skips no white space, so leading blanks are passed over here. Trailing ones
        // need no care, as reading stops at them.
        size_t first = start;
        while (first < end && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
        // Base 36: the file is shared with programs that write bit numbers that way.
        uint64_t value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + first, text.data() + end, value, 36);
        if (ec == std::errc::invalid_argument) throw std::invalid_argument("invalid stoull argument");
        if (ec == std::errc::result_out_of_range) throw std::out_of_range("stoull argument out of range");
        // The modulo keeps the shift below 64, beyond which it is undefined: "1s" is 64 and sets
        // bit 0. A repeated bit stays set.
        mask |= uint64_t{1} << (value % 64);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return mask;
}

std::string utlGenerateRandomHexId() {
    std::random_device device;
    std::mt19937_64 generator(device());
    char out[24];
    // 64 bits need at most 16 digits and a terminator; without padding the length varies, so
    // callers can't rely on 16.
    std::snprintf(out, sizeof out, "%" PRIx64, static_cast<uint64_t>(generator()));
    return out;
}

bool utlIsInRange(int32_t value, int32_t low, int32_t high, bool inclusive) {
    // The upper bound is excluded either way, so low equal to high gives an empty range.
    return (inclusive ? low <= value : low < value) && value < high;
}

std::string utlMd5Hex(const std::string& bytes) {
    // The view carries the length and copies nothing, so zero bytes inside the input are hashed
    // too.
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}
