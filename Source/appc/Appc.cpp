// The installed-app cache: its file, its records and the per-app settings.
#include "appc/Appc.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "appc/AppcInt.h"
#include "appc/AppcJson.h"
#include "utl/UtlDirs.h"
#include "xpl/XfileName.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
constexpr int kLogModule = XLOG_MODULE_APPC;
constexpr const char* kCacheFile = "AppCache.json";
constexpr const char* kReader = "AppcInstance::readFromJsonObj";

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

// Local calendar date as day.month.year: -1 on 1 March 2024 gives "29.02.2024".
std::string localDate(int daysFromToday) {
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

// Qt's text as UTF-8; ASCII, the usual case, is narrowed without the
// intermediate byte array of toStdString.
std::string utf8Of(const QString& text) {
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = begin + text.size();
    char16_t all = 0;
    // Collects the bits of all units, so one test after the loop tells whether any is 0x80 or
    // above; a single "é" (0xE9) sends the whole text through Qt.
    for (const char16_t* p = begin; p != end; ++p) all |= *p;
    if (all >= 0x80) return text.toStdString();
    return std::string(begin, end);  // each unit narrowed
}

// The type each member must have; the first five are required.
constexpr QJsonValue::Type kMemberTypes[kMemberCount] = {QJsonValue::String, QJsonValue::String, QJsonValue::String,
                                                         QJsonValue::Double, QJsonValue::String, QJsonValue::Bool,
                                                         QJsonValue::Bool,   QJsonValue::String, QJsonValue::String,
                                                         QJsonValue::Bool,   QJsonValue::String, QJsonValue::Bool};
// Relies on the order of the enumerators: kVersionName must stay the last required member, and
// kMemberTypes must list the types in the same order.
constexpr int kRequiredMembers = kVersionName + 1;

// The version code a JSON number gives, or false when it is out of range.
bool versionCodeOf(double value, int32_t* out) {
    // 41.5 becomes 42 and -2.5 becomes -3.
    const double rounded = std::round(value);  // halves away from zero
    // Written as a negated range, so that NaN, which fails both comparisons, is refused too.
    // Without the test the cast below would be undefined for large values.
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        return false;
    *out = static_cast<int32_t>(rounded);
    return true;
}

// Whether the text's UTF-8 form is `utf8`; ASCII is compared in place.
bool sameText(const QString& text, const std::string& utf8) {
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const size_t size = static_cast<size_t>(text.size());
    if (size == utf8.size()) {
        size_t i = 0;
        while (i < size && units[i] < 0x80 && units[i] == static_cast<unsigned char>(utf8[i])) ++i;
        if (i == size) return true;
        // Everything before i is equal ASCII, so two different ASCII characters here settle it. If
        // either side is not ASCII, the full conversion decides.
        if (units[i] < 0x80 && static_cast<unsigned char>(utf8[i]) < 0x80) return false;
    }
    // Also reached when the sizes differ, as they do for equal texts outside ASCII: "é" is one
    // UTF-16 unit but two bytes.
    return text.toStdString() == utf8;
}

// A record's members as Qt read them (absent is Null). The object is walked
// once: Qt's lookups by name cost more than the walk. Not movable: the
// iterators point at the object.
class QtFields {
public:
    QtFields(const QJsonArray& apps, qsizetype i) : object_(apps.at(i).toObject()) {
        for (auto it = object_.constBegin(), end = object_.constEnd(); it != end; ++it)
            if (const int m = appcMemberOf(QStringView(it.key())); m >= 0) {
                // Keys that appcMemberOf does not know give a negative index and are skipped, so
                // extra members in a record do no harm.
                at_[m] = it;
                present_ |= 1u << m;
            }
    }
    QtFields(const QtFields&) = delete;
    QtFields& operator=(const QtFields&) = delete;
    static bool isObject(const QJsonArray& apps, qsizetype i) { return apps.at(i).isObject(); }

    // The getters below read at_[m] without looking at present_, so type() has to be asked first
    // for a member that may be absent.
    QJsonValue::Type type(AppcMember m) const {
        return present_ & (1u << m) ? at_[m].value().type() : QJsonValue::Null;
    }
    std::string utf8(AppcMember m) const { return utf8Of(at_[m].value().toString()); }
    bool equals(AppcMember m, const std::string& utf8) const { return sameText(at_[m].value().toString(), utf8); }
    bool flag(AppcMember m) const { return at_[m].value().toBool(); }
    double number(AppcMember m) const { return at_[m].value().toDouble(); }

private:
    const QJsonObject object_;  // shared, so the iterators stay valid
    QJsonObject::const_iterator at_[kMemberCount];
    unsigned present_ = 0;  // a bit per member found
};

// A record's members as the cache's own reader read them.
class JsonFields {
public:
    // Holds a reference into the list, which must outlive this object; i must be below
    // countOf(apps).
    JsonFields(const AppcJsonList& apps, qsizetype i) : r_(apps.records[static_cast<size_t>(i)]) {}
    static bool isObject(const AppcJsonList&, qsizetype) { return true; }

    QJsonValue::Type type(AppcMember m) const { return r_[m].type; }
    std::string utf8(AppcMember m) const { return std::string(r_[m].text); }
    bool equals(AppcMember m, const std::string& utf8) const { return r_[m].text == utf8; }
    bool flag(AppcMember m) const { return r_[m].flag; }
    double number(AppcMember m) const { return r_[m].number; }

private:
    const AppcJsonRecord& r_;
};

qsizetype countOf(const QJsonArray& apps) { return apps.size(); }
qsizetype countOf(const AppcJsonList& apps) { return static_cast<qsizetype>(apps.records.size()); }

// Gives the templates below the field reader that fits the list, so both sources go through the
// same rules.
template <class List>
using FieldsOf = std::conditional_t<std::is_same_v<List, QJsonArray>, QtFields, JsonFields>;

// One record's members, read by the file's rules: absent or null is
// "missing", another type than asked a logged error. After the first error
// every read is skipped.
template <class Fields>
class RecordReader {
public:
    // Keeps a reference and a pointer, so the fields and the function name must outlive the
    // reader; the name is used in log lines.
    RecordReader(const Fields& fields, const char* function) : f_(fields), function_(function) {}
    bool failed() const { return failed_; }

    // Gives an empty text on an error. The caller may read on and look at failed() once after the
    // last member.
    std::string requiredString(AppcMember m) {
        return required(m, QJsonValue::String, "String") ? f_.utf8(m) : std::string();
    }
    // Leaves *out alone when the member is missing, so the caller puts the default there
    // beforehand.
    void optionalString(AppcMember m, std::string* out) {
        if (optional(m, QJsonValue::String, "String")) *out = f_.utf8(m);
    }
    void optionalBool(AppcMember m, bool* out) {
        if (optional(m, QJsonValue::Bool, "Bool")) *out = f_.flag(m);
    }
    // A record may itself hold -1, so the returned value does not prove an error; failed() does.
    int32_t requiredVersionCode() {
        int32_t code = -1;
        if (!required(kVersionCode, QJsonValue::Double, "Double")) return -1;
        if (!versionCodeOf(f_.number(kVersionCode), &code)) {
            XLOGE(kLogModule, "%s: %d: json value %s: out of range", function_, __LINE__, "versionCode");
            failed_ = true;
            return -1;
        }
        return code;
    }

    bool flag(AppcMember m) const { return f_.type(m) == QJsonValue::Bool && f_.flag(m); }
    // Without logging: whether reading the record would fail on a member.
    bool readable() const {
        for (int m = 0; m < kMemberCount; ++m) {
            const QJsonValue::Type type = f_.type(AppcMember(m));
            // Null passes for the optional members alone; anything else must have exactly the type
            // in the table.
            if (type == QJsonValue::Null ? m < kRequiredMembers : type != kMemberTypes[m]) return false;
        }
        int32_t code;
        // Asked after the loop, when the version code is known to be present and a number.
        return versionCodeOf(f_.number(kVersionCode), &code);
    }
    // For a readable record: whether a required string member is `current`;
    // whether an optional member, read over `current`, leaves it as it is (a
    // missing one leaves `whenMissing`).
    std::string text(AppcMember m) const { return f_.utf8(m); }
    bool equals(AppcMember m, const std::string& current) const { return f_.equals(m, current); }
    bool same(AppcMember m, const std::string& current) const {
        // A missing member would leave the current value as it is, which counts as no change.
        return f_.type(m) == QJsonValue::Null || f_.equals(m, current);
    }
    bool same(AppcMember m, bool current, bool whenMissing) const {
        return f_.type(m) == QJsonValue::Null ? whenMissing == current : f_.flag(m) == current;
    }
    bool sameVersionCode(int32_t current) const {
        int32_t code = -1;
        return versionCodeOf(f_.number(kVersionCode), &code) && code == current;
    }

private:
    // True when the member has the type asked.
    bool required(AppcMember m, QJsonValue::Type type, const char* typeName) {
        if (failed_) return false;
        if (f_.type(m) == QJsonValue::Null) {
            // The name goes to a %s, so the entries of kAppcMemberNames must be null-terminated.
            XLOGE(kLogModule, "%s: %d: json value %s: Not defined", function_, __LINE__, kAppcMemberNames[m].data());
            failed_ = true;
            return false;
        }
        return typed(m, type, typeName);
    }
    bool optional(AppcMember m, QJsonValue::Type type, const char* typeName) {
        if (failed_ || f_.type(m) == QJsonValue::Null) return false;
        return typed(m, type, typeName);
    }
    bool typed(AppcMember m, QJsonValue::Type type, const char* typeName) {
        const QJsonValue::Type found = f_.type(m);
        if (found == type) return true;
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function_, __LINE__,
              kAppcMemberNames[m].data(), static_cast<int>(found), typeName);
        failed_ = true;
        return false;
    }

    const Fields& f_;
    const char* function_;
    bool failed_ = false;
};

// A growing text in one buffer.
class TextOut {
public:
    explicit TextOut(size_t capacity) : data_(new char[capacity]), capacity_(capacity) {}
    void put(std::string_view s) {
        // size_ never exceeds capacity_, so the subtraction cannot wrap.
        if (capacity_ - size_ < s.size()) grow(s.size());
        std::memcpy(data_.get() + size_, s.data(), s.size());
        size_ += s.size();
    }
    void put(char c) { put(std::string_view(&c, 1)); }
    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }

private:
    void grow(size_t n) {
        // Doubles, or takes just what is needed when that is more: with 90 of 100 bytes used, 150
        // more bytes give max(200, 240) = 240.
        capacity_ = std::max(capacity_ * 2, size_ + n);
        std::unique_ptr<char[]> grown(new char[capacity_]);
        std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
    }

    std::unique_ptr<char[]> data_;
    size_t capacity_;
    size_t size_ = 0;
};

// Puts the JSON string Qt's writer makes of the text: printable ASCII as it
// is, anything else through Qt itself, so the bytes are Qt's in every case.
void putJsonString(TextOut& out, std::string_view text) {
    if (appcJsonPlain(text)) {
        out.put('"');
        out.put(text);
        out.put('"');
        return;
    }
    // Qt writes no bare string, so the text is wrapped in a one-element array: a"b comes out as
    // ["a\"b"], 8 bytes, and the middle 6 are kept.
    const QByteArray one =
        QJsonDocument(QJsonArray{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))})
            .toJson(QJsonDocument::Compact);
    out.put(std::string_view(one.constData() + 1, static_cast<size_t>(one.size() - 2)));  // without the brackets
}

// The last component of the path, as filename() gives it, without a copy.
std::string_view fileNameOf(const fs::path& path) {
    // The view points into the path's own text, so the path must outlive the result. "/x/a.png"
    // gives "a.png", and a name without a slash is returned whole.
    const std::string_view native = path.native();
    const size_t slash = native.rfind('/');
    return slash == std::string_view::npos ? native : native.substr(slash + 1);
}

// The file's text: what QJsonDocument::toJson(Indented) writes for the records
// as objects (members in key order), written directly; building the objects
// and writing them through Qt costs some twenty times more.
TextOut cacheText(const std::map<std::string, AppcAppInfo>& apps) {
    // The names, the layout and a version code take less than 360 bytes a
    // record; plain texts as long as their own.
    size_t size = 8;
    // An estimate that usually avoids a second allocation; if escaped characters make a text
    // longer, TextOut grows.
    for (const auto& [package, app] : apps)
        size += 360 + app.activity.size() + app.appLabel.size() + app.category.size() + app.iconPath.native().size() +
                app.installDate.size() + app.orientation.size() + app.package.size() + app.versionName.size();
    TextOut out(size);
    out.put("[\n");
    bool first = true;
    for (const auto& [package, app] : apps) {
        const std::string_view iconFileName = fileNameOf(app.iconPath);
        // The comma goes before each record but the first, so the last one is not followed by one.
        out.put(first ? std::string_view("    {\n") : std::string_view(",\n    {\n"));
        first = false;
        const auto text = [&](std::string_view key, std::string_view value, bool last = false) {
            out.put(key);
            putJsonString(out, value);
            out.put(last ? std::string_view("\n") : std::string_view(",\n"));
        };
        const auto flag = [&](std::string_view key, bool value) {
            out.put(key);
            out.put(value ? std::string_view("true,\n") : std::string_view("false,\n"));
        };
        // The keys stand in alphabetical order, as Qt sorts them. A new member belongs at its
        // sorted place, and if it comes after versionName, the `last` mark moves to it.
        text("        \"activity\": ", app.activity);
        text("        \"appLabel\": ", app.appLabel);
        text("        \"category\": ", app.category);
        text("        \"iconFileName\": ", iconFileName);
        text("        \"installDate\": ", app.installDate);
        flag("        \"isFirstLaunch\": ", app.isFirstLaunch);
        flag("        \"isFullScreen\": ", app.isFullScreen);
        flag("        \"isHomeApp\": ", app.isHomeApp);
        text("        \"orientation\": ", app.orientation);
        text("        \"package\": ", app.package);
        out.put("        \"versionCode\": ");
        // The longest 32-bit value, -2147483648, has 11 characters, so to_chars cannot run out of
        // room here.
        char digits[16];
        out.put(std::string_view(
            digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, app.versionCode).ptr - digits)));
        out.put(",\n");
        text("        \"versionName\": ", app.versionName, true);
        out.put("    }");
    }
    // An empty map gives "[" and "]" on two lines, as Qt writes an empty array.
    out.put(first ? std::string_view("]\n") : std::string_view("\n]\n"));
    return out;
}

// Moves the guest's icon into the cache, replacing the old one; across
// volumes it is copied and the original removed.
std::error_code moveIcon(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    // Returns here on success too, with an empty code; only a move across file systems goes on to
    // the copy.
    if (ec != std::errc::cross_device_link) return ec;
    ec.clear();
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return ec;
    // A failure to remove the original is not reported, since the icon is in its place by then.
    fs::remove(from, ec);
    return {};
}

}  // namespace

void appcRemoveLogged(const fs::path& path) {
    std::error_code ec;
    // remove() also returns false, with code 0, when there was no such file, so that case is
    // logged as well.
    if (!fs::remove(path, ec)) XLOGFW(kLogModule, "File {} not removed, Error code {}", path.string(), ec.value());
}

fs::path appcSharedFolder() { return utlDataDir() / "Engine" / "UserData" / "SharedFolder"; }

// Accepts ASCII letters, digits and underscores, separated by single dots: "com.example.app"
// passes, while ".a", "a..b" and "a/b" do not. The name becomes part of file names in the cache
// folder, so a slash must not get through.
bool appcIsPackageName(const std::string& package) {
    if (package.empty() || package.size() > 255 || package.front() == '.' || package.back() == '.') return false;
    char previous = 0;
    for (char c : package) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word && (c != '.' || previous == '.')) return false;
        previous = c;
    }
    return true;
}

// Loads the cache file if there is one. A file that cannot be opened, parsed or read as records is
// logged and removed, and the object stays usable; the constructor reports no failure to its
// caller.
AppcInstance::AppcInstance(const std::string& instanceName)
    : instanceName_(instanceName), cacheDir_(utlDataDir() / "Engine" / instanceName / "AppCache") {
    namedReady_ = namedMutex_.init(utlGetGlobalObjectName("appc_" + instanceName)) == 0;
    const fs::path file = cacheDir_ / kCacheFile;
    std::error_code ec;
    if (!fs::exists(file, ec) || ec) {
        // exists() gives no error for a file that is simply missing, so a code is set for the log
        // line.
        if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
        XLOGFW(kLogModule, "File {} not present, Error code {}", file.string(), ec.value());
        return;
    }
    // Held to the end of the constructor, so reading the file and removing a bad one happen under
    // one lock.
    AppcFolderLock lock(namedMutex_, namedReady_);
    QFile in(qpath(file));
    if (!in.open(QIODevice::ReadOnly)) {
        XLOGFE(kLogModule, "Could not open {}, error: {}, deleting the file", file.string(),
               in.errorString().toStdString());
        appcRemoveLogged(file);
        return;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    AppcJsonList records;
    QJsonArray array;
    // Points at `array` before it is filled; the assignment further down is seen through the
    // pointer. A non-null json member takes precedence.
    AppcRecordList list{&array, nullptr};
    // The cache's own reader goes first; a text it does not take is parsed again by Qt, which
    // decides whether the file is bad.
    if (appcJsonReadList(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), &records)) {
        list.json = &records;
    } else {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        if (!doc.isArray()) {
            XLOGFE(kLogModule, "Could not create JsonDocument from {} deleting the files", file.string());
            appcRemoveLogged(file);
            return;
        }
        array = doc.array();
    }
    // Without merging, the records' own settings count, and a missing one gets the default of a
    // new app.
    if (replaceMaps(list, false, nullptr) != 0) {
        XLOGE(kLogModule, "Error in reading json object");
        appcRemoveLogged(file);
    }
}

AppcInstance::~AppcInstance() = default;

// Builds the user and system maps for replaceMaps, which must hold mutex_, as the present maps are
// read here. The members themselves are not changed, so a failed sync can be dropped. Returns 0,
// or -1 at the first bad record.
template <class List>
int AppcInstance::readRecords(const List& apps, bool merge, AppMap& user, AppMap& system, const char* function) {
    using Fields = FieldsOf<List>;
    const std::string yesterday = localDate(-1);
    // Joining an empty name adds the trailing separator, so an icon path is made below by
    // appending the file name.
    const std::string folder = (cacheDir_ / "").string();
    auto next = userApps_.begin();
    for (qsizetype i = 0, count = countOf(apps); i < count; ++i) {
        if (!Fields::isObject(apps, i)) return -1;
        const Fields fields(apps, i);
        RecordReader r(fields, function);
        AppcAppInfo app;
        app.package = r.requiredString(kPackage);
        app.activity = r.requiredString(kActivity);
        app.appLabel = r.requiredString(kAppLabel);
        app.versionCode = r.requiredVersionCode();
        app.versionName = r.requiredString(kVersionName);
        bool isSystemApp = false;
        r.optionalBool(kIsHomeApp, &app.isHomeApp);
        r.optionalBool(kIsSystemApp, &isSystemApp);
        // The player's own settings: the cache's for a known app, else the reading's defaults.
        const AppcAppInfo* known = nullptr;
        if (merge && !r.failed()) {
            // The guest lists in package order, like the map: try the next entry before a search.
            if (next == userApps_.end() || next->first != app.package) next = userApps_.find(app.package);
            // Steps past the match, so the next record in package order is found without a search.
            // After a miss the cursor is at the end, and the following record searches again.
            if (next != userApps_.end()) known = &(next++)->second;
        }
        if (known) {
            // The name, version and activity come from the list, but what the player chose is
            // carried over, or each sync would reset it.
            app.installDate = known->installDate;
            app.orientation = known->orientation;
            app.isFullScreen = known->isFullScreen;
            app.category = known->category;
            app.isFirstLaunch = known->isFirstLaunch;
        } else {
            app.installDate = yesterday;
            app.isFirstLaunch = true;
        }
        // Read after the defaults are in place, so a setting that the list does contain overrides
        // both the known and the default value.
        r.optionalString(kInstallDate, &app.installDate);
        r.optionalString(kOrientation, &app.orientation);
        r.optionalBool(kIsFullScreen, &app.isFullScreen);
        r.optionalString(kCategory, &app.category);
        r.optionalBool(kIsFirstLaunch, &app.isFirstLaunch);
        // Checked before the name is used to build the icon's file name.
        if (!r.failed() && !appcIsPackageName(app.package)) {
            XLOGE(kLogModule, "%s: %d: json value %s: not a package name", function, __LINE__, "package");
            user.clear();
            return -1;
        }
        if (r.failed()) {
            user.clear();
            return -1;
        }
        // A system app that is already known keeps its present record, even if the list gives
        // another version.
        if (isSystemApp && systemApps_.count(app.package) != 0) continue;
        if (known) {
            app.iconFileName = known->iconFileName;
            app.iconPath = known->iconPath;  // a copy costs less than making the path anew
        } else {
            app.iconFileName = app.package + ".png";
            app.iconPath = folder + app.iconFileName;
        }
        AppMap& target = isSystemApp ? system : user;
        // The end is the right hint when the list is sorted by package. A package listed twice
        // keeps its first record, as emplace does not overwrite. The key is copied before `app` is
        // moved from, because a pair builds its first member first.
        target.emplace_hint(target.end(), app.package, std::move(app));
    }
    return 0;
}

// Walks the list and the user map side by side, without building records. A list in another order
// gives false though its content may be equal; it is then read in full, which costs time but gives
// the right result. Needs mutex_ held.
template <class List>
bool AppcInstance::listMatchesMaps(const List& apps) const {
    using Fields = FieldsOf<List>;
    auto next = userApps_.begin();
    for (qsizetype i = 0, count = countOf(apps); i < count; ++i) {
        if (!Fields::isObject(apps, i)) return false;
        const Fields fields(apps, i);
        const RecordReader r(fields, kReader);
        if (!r.readable()) return false;
        if (r.flag(kIsSystemApp)) {
            // A system app changes nothing only when it is known; the reading checks the rest.
            const std::string package = r.text(kPackage);
            if (!appcIsPackageName(package) || systemApps_.count(package) == 0) return false;
            continue;
        }
        if (next == userApps_.end()) return false;
        const AppcAppInfo& known = next->second;
        // A missing isHomeApp is read as false, so false is what it is compared with. The other
        // two flags keep their known value when missing, so they are given that value as their
        // default.
        if (!r.equals(kPackage, known.package) || !r.equals(kActivity, known.activity) ||
            !r.equals(kAppLabel, known.appLabel) || !r.sameVersionCode(known.versionCode) ||
            !r.equals(kVersionName, known.versionName) || !r.same(kIsHomeApp, known.isHomeApp, false) ||
            !r.same(kInstallDate, known.installDate) || !r.same(kOrientation, known.orientation) ||
            !r.same(kIsFullScreen, known.isFullScreen, known.isFullScreen) || !r.same(kCategory, known.category) ||
            !r.same(kIsFirstLaunch, known.isFirstLaunch, known.isFirstLaunch))
            return false;
        ++next;
    }
    // User apps left over were not in the list, so the maps would lose them and have to be
    // replaced.
    return next == userApps_.end();
}

int AppcInstance::readFromJsonObj(const QJsonArray& apps, bool merge) {
    return replaceMaps(AppcRecordList{&apps, nullptr}, merge, nullptr);
}

// Takes over a list of records, from the file or from a sync. When fileCurrent is given, it
// receives whether the cache file still holds exactly the user apps, in which case writing it
// again would change nothing.
int AppcInstance::replaceMaps(const AppcRecordList& apps, bool merge, bool* fileCurrent) {
    std::lock_guard lock(mutex_);
    // The usual sync lists what the cache holds: checked in place, without a new map.
    if (merge && (apps.json ? listMatchesMaps(*apps.json) : listMatchesMaps(*apps.qt))) {
        // The flag covers changes in memory, and the stamp covers a file that was replaced or
        // edited since the last save.
        if (fileCurrent) *fileCurrent = fileHoldsUserApps_ && stampOf(cacheDir_ / kCacheFile) == fileStamp_;
        return 0;
    }
    AppMap user, system;
    const int rc = apps.json ? readRecords(*apps.json, merge, user, system, kReader)
                             : readRecords(*apps.qt, merge, user, system, kReader);
    // A sync's list replaces the cache only once it was read whole.
    if (rc != 0 && merge) return rc;
    // Must come before the swap, while userApps_ still holds what the file was written from. Once
    // false, the flag stays so until the next successful save.
    if (fileHoldsUserApps_ && (rc != 0 || user != userApps_)) fileHoldsUserApps_ = false;
    if (fileCurrent) *fileCurrent = fileHoldsUserApps_ && stampOf(cacheDir_ / kCacheFile) == fileStamp_;
    userApps_.swap(user);
    // Adds the packages not yet known and keeps the existing records; a system app missing from
    // the list is not removed.
    systemApps_.merge(system);
    return rc;
}

// Device, inode, size and both times identify one written state of the file; a replacement by
// rename brings a new inode. The times are joined into nanoseconds: 1700000000 s and 5 ns give
// 1700000000000000005. A failed stat gives the default stamp.
AppcInstance::FileStamp AppcInstance::stampOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
            st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

// Writes the user apps to the cache file. Methods that already hold mutex_ and the folder lock
// call this and it takes both again, so both must let one thread lock them more than once.
int AppcInstance::saveToFile() {
    std::lock_guard lock(mutex_);
    // Cleared first, so that each early return leaves the file marked as not current.
    fileHoldsUserApps_ = false;
    const TextOut text = cacheText(userApps_);
    std::error_code ec;
    if (cacheDir_.empty() || (!fs::is_directory(cacheDir_, ec) && !fs::create_directories(cacheDir_, ec)) || ec) {
        // Gives the log line a code when there is no folder although no call reported an error, as
        // with an empty cacheDir_.
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        XLOGFE(kLogModule, "Failed to create dir {}, err: {}", cacheDir_.string(), ec.value());
        return -1;
    }
    const fs::path file = cacheDir_ / kCacheFile;
    // QSaveFile writes to a temporary file and replaces the real one in commit(), so a failure on
    // the way leaves the old cache intact. A failed write makes commit() fail, which is why the
    // result of write() is not looked at.
    QSaveFile out(qpath(file));
    if (!out.open(QIODevice::WriteOnly)) {
        XLOGFE(kLogModule, "Cannot open AppCache file {} for writing", file.string());
        return -1;
    }
    out.write(text.data(), static_cast<qsizetype>(text.size()));
    bool committed = false;
    {
        AppcFolderLock folder(namedMutex_, namedReady_);
        // QSaveFile syncs the file; the rename becomes durable with the folder's sync.
        committed = out.commit() && xfileSyncDir(cacheDir_.string()) == 0;
        // Taken under the folder lock, right after the rename, so that it describes the file just
        // written and not a later one.
        if (committed) fileStamp_ = stampOf(file);
    }
    if (!committed) {
        XLOGFE(kLogModule, "Error in writing to AppCache file {} failed", file.string());
        return -1;
    }
    // A failed stat leaves a negative size; the save still succeeds, but the file does not count
    // as current.
    fileHoldsUserApps_ = fileStamp_.size >= 0;
    return 0;
}

int AppcInstance::getUserApp(const std::string& package, AppcAppInfo& out) {
    std::lock_guard lock(mutex_);
    auto it = userApps_.find(package);
    if (it == userApps_.end()) return -1;
    out = it->second;
    return 0;
}

int AppcInstance::getApp(const std::string& package, AppcAppInfo& out) {
    std::lock_guard lock(mutex_);
    auto it = userApps_.find(package);
    // User apps come first, so a package in both maps is answered from the user map.
    if (it == userApps_.end()) {
        it = systemApps_.find(package);
        if (it == systemApps_.end()) return -1;
    }
    out = it->second;
    return 0;
}

// Returns a copy, so the caller can go through it without the lock while other threads change the
// map.
std::map<std::string, AppcAppInfo> AppcInstance::getUserApps() {
    std::lock_guard lock(mutex_);
    return userApps_;
}

fs::path AppcInstance::getCacheDir() { return cacheDir_; }

// Records an installed or updated package, moves its icon from the shared folder into the cache
// and saves. The result is that of the save, or -1 for a bad package name; a missing icon is
// merely logged.
int AppcInstance::addPackage(const std::string& package, const std::string& activity, const std::string& appLabel,
                             int versionCode, const std::string& versionName, const std::string& iconFileName,
                             bool isHomeApp, bool isUpdate) {
    if (!appcIsPackageName(package)) {
        XLOGFE(kLogModule, "{}: refused: {} is not a package name", __func__, package);
        return -1;
    }
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    AppcAppInfo app;
    app.package = package;
    app.activity = activity;
    app.appLabel = appLabel;
    app.versionCode = versionCode;
    app.versionName = versionName;
    app.iconFileName = package + ".png";
    app.iconPath = cacheDir_ / app.iconFileName;
    app.isHomeApp = isHomeApp;
    app.isFirstLaunch = true;
    auto old = userApps_.find(package);
    // An update keeps the install date and the player's settings, but isFirstLaunch is set again.
    // An update of a package that is not known is treated as a new install.
    if (isUpdate && old != userApps_.end()) {
        app.installDate = old->second.installDate;
        app.orientation = old->second.orientation;
        app.isFullScreen = old->second.isFullScreen;
        app.category = old->second.category;
    } else {
        // Today, where a sync that discovers an unknown app enters yesterday.
        app.installDate = localDate(0);
    }
    userApps_[package] = app;
    // Stays set when the icon name is refused: nothing is moved, the warning is logged, and the
    // package is still saved.
    std::error_code ec = std::make_error_code(std::errc::invalid_argument);
    if (xfileIsPlainName(iconFileName)) {
        std::error_code made;
        // The result is not looked at, because without the folder moveIcon fails and its code is
        // the one logged.
        fs::create_directories(cacheDir_, made);
        ec = moveIcon(appcSharedFolder() / iconFileName, app.iconPath);
    }
    if (ec) XLOGFW(kLogModule, "Error during addPackage {}, Error code {}", app.iconPath.string(), ec.value());
    return saveToFile();
}

int AppcInstance::removePackage(const std::string& package) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    auto it = userApps_.find(package);
    // An unknown package is no error, and the file is not written.
    if (it == userApps_.end()) return 0;
    appcRemoveLogged(it->second.iconPath);
    const fs::path ico = cacheDir_ / (package + ".ico");
    std::error_code ec;
    // Not each package has this second icon, so it is looked for first; otherwise its absence
    // would be logged as a failed removal.
    if (fs::exists(ico, ec)) appcRemoveLogged(ico);
    userApps_.erase(it);
    return saveToFile();
}

// Common path of the single-setting methods: change one user app under both locks, then save. For
// an unknown package nothing changes, but the file is still written and the save's result
// returned.
template <class Change>
int AppcInstance::changeAndSave(const std::string& package, Change change) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    if (auto it = userApps_.find(package); it != userApps_.end()) {
        // The change is made on a copy and moved in afterwards, so an exception from `change`
        // leaves the entry as it was.
        AppcAppInfo copy = it->second;
        change(copy);
        it->second = std::move(copy);
    }
    return saveToFile();
}

int AppcInstance::setCategory(const std::string& package, const std::string& category) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.category = category; });
}

int AppcInstance::setOrientation(const std::string& package, const std::string& orientation) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.orientation = orientation; });
}

int AppcInstance::setFullScreen(const std::string& package, bool isFullScreen) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.isFullScreen = isFullScreen; });
}

int AppcInstance::setFirstLaunch(const std::string& package, bool isFirstLaunch) {
    return changeAndSave(package, [&](AppcAppInfo& app) { app.isFirstLaunch = isFirstLaunch; });
}

// Sets the flags in one pass with a single save at the end, where calling setFullScreen for each
// app would write the file each time. Packages that are not in the user map are skipped.
int AppcInstance::setFullScreenForAll(const std::unordered_map<std::string, bool>& flags) {
    AppcFolderLock folder(namedMutex_, namedReady_);
    std::lock_guard lock(mutex_);
    for (const auto& [package, flag] : flags)
        if (auto it = userApps_.find(package); it != userApps_.end()) it->second.isFullScreen = flag;
    return saveToFile();
}
