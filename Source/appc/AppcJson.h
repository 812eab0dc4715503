// The cache's own reader of its two texts: AppCache.json (an array of flat
// records) and the guest's list ({"filename", "apps"}). It reads the texts
// the cache and the guest write, straight into views of their members, and
// declines anything else (nested values, fractions, duplicate members, Qt's
// laxer forms), which the caller then reads through QJsonDocument. On every
// text it accepts, it gives what Qt's reading gives, member by member.
#pragma once

#include <QJsonValue>
#include <QStringView>

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The members a record is read from, in the order they are read (so a record
// with several faults logs the first of them).
enum AppcMember {
    kPackage,
    kActivity,
    kAppLabel,
    kVersionCode,
    kVersionName,
    kIsHomeApp,
    kIsSystemApp,
    kInstallDate,
    kOrientation,
    kIsFullScreen,
    kCategory,
    kIsFirstLaunch,
    kMemberCount
};
inline constexpr std::string_view kAppcMemberNames[kMemberCount] = {
    "package",     "activity",    "appLabel",    "versionCode",  "versionName", "isHomeApp",
    "isSystemApp", "installDate", "orientation", "isFullScreen", "category",    "isFirstLaunch"};

namespace appc_detail {
constexpr uint32_t unitOf(QChar c) { return c.unicode(); }
constexpr uint32_t unitOf(char c) { return static_cast<unsigned char>(c); }
inline bool equalsName(QStringView key, std::string_view name) {
    return key == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
}
constexpr bool equalsName(std::string_view key, std::string_view name) { return key == name; }

// Length, first unit and the fourth from the end tell the names apart, so
// at most one full comparison is made.
template <class View>
constexpr uint32_t signatureOf(View key) {
    return key.size() < 4 ? 0
                          : static_cast<uint32_t>(key.size()) << 16 ^ unitOf(key[0]) << 8 ^ unitOf(key[key.size() - 4]);
}

constexpr std::array<uint32_t, kMemberCount> kSignatures = [] {
    std::array<uint32_t, kMemberCount> out{};
    for (int m = 0; m < kMemberCount; ++m) out[m] = signatureOf(kAppcMemberNames[m]);
    return out;
}();
// A new member whose signature repeats another's would be read as absent.
static_assert(
    [] {
        for (int a = 0; a < kMemberCount; ++a)
            for (int b = a + 1; b < kMemberCount; ++b)
                if (kSignatures[a] == kSignatures[b] || kSignatures[a] == 0) return false;
        return kSignatures[kMemberCount - 1] != 0;
    }(),
    "member signatures must differ");

// Eight bytes at a time (the texts are mostly indentation and short strings).
constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
inline uint64_t wordAt(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
constexpr uint64_t zeroBytes(uint64_t w) { return (w - kOnes) & ~w & kHighs; }
// Whether a byte of the word is not plain: below 0x20, above 0x7f, a quote or
// a backslash.
constexpr bool anyNotPlain(uint64_t w) {
    return (((w - kOnes * 0x20) & ~w) | zeroBytes(w ^ (kOnes * '"')) | zeroBytes(w ^ (kOnes * '\\')) | w) & kHighs;
}
static_assert(!anyNotPlain(0x2020202020202020u) && anyNotPlain(0x2020202020202220u) &&
              anyNotPlain(0x201f202020202020u) && anyNotPlain(0x8020202020202020u) &&
              anyNotPlain(0x2020202020205c20u) && !anyNotPlain(0x7f7e7d7c7b7a7978u));
}  // namespace appc_detail

// Whether Qt's writer writes the text as it is between the quotes: printable
// ASCII without the quote and the backslash.
inline bool appcJsonPlain(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    for (; end - p >= 8; p += 8) {
        const uint64_t w = appc_detail::wordAt(p);
        if (appc_detail::anyNotPlain(w) || appc_detail::zeroBytes(w ^ (appc_detail::kOnes * 0x7f))) return false;
    }
    for (; p != end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

// The record member a key names, or -1.
template <class View>
int appcMemberOf(View key) {
    const uint32_t signature = appc_detail::signatureOf(key);
    for (int m = 0; m < kMemberCount; ++m)
        if (appc_detail::kSignatures[m] == signature) return appc_detail::equalsName(key, kAppcMemberNames[m]) ? m : -1;
    return -1;
}

// One member as the text gives it, typed as Qt would type it: Null when it is
// absent or null. Numbers are integers in the int32 range (the reader declines
// others).
struct AppcJsonField {
    std::string_view text;  // a String's UTF-8
    int32_t number = 0;     // a Double's value
    QJsonValue::Type type = QJsonValue::Null;
    bool flag = false;  // a Bool's value
};
using AppcJsonRecord = std::array<AppcJsonField, kMemberCount>;

// The records of an array. Texts point into the text read, or, when it held
// escapes, into `unescaped` (a deque: its strings never move).
struct AppcJsonList {
    std::vector<AppcJsonRecord> records;
    std::deque<std::string> unescaped;
};

// The guest's list text: "filename" as a field, "apps" as its type and, for
// an array, its records.
struct AppcJsonSync {
    AppcJsonField filename;
    QJsonValue::Type appsType = QJsonValue::Undefined;
    AppcJsonList apps;
};

// False when the text is left to Qt; `out` is then in no useful state.
bool appcJsonReadList(std::string_view text, AppcJsonList* out);
bool appcJsonReadSync(std::string_view text, AppcJsonSync* out);
