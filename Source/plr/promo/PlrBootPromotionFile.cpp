// The boot promotions on disk: Promotions.json and the image files in the instance's
// promotions folder, the downloads of a new bundle and the switch to it, the clearing, the
// 15-day cleanup and the launch app's banner.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "PlrPromoJson.h"
#include "cld/Cld.h"
#include "plr/PlrBootPromotions.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xpl.h"

namespace {
// Keeps the boot promotion bundle in step between memory and the folder g_dir, where
// Promotions.json describes the bundle and the image files lie beside it. A new bundle enters
// through plrPromotionsDownloadImagesAndSwitchBundle, which fetches the missing images; once they
// are complete, switchTo installs the bundle and saves it. On a later start
// plrLoadPromotionBundleFromFile reads the file back and prunes old display dates with their
// images. The folder path and the state are shared under g_plr->bootPromotionMutex, which some
// paths take again while holding it, so it must allow re-entry by the same thread.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kFileName = "Promotions.json";
constexpr const char* kLoadFunction = "plrLoadPromotionBundleFromFile";
constexpr qint64 kKeepDays = 15;

namespace fs = std::filesystem;

// Guarded by the boot-promotion mutex.
fs::path g_dir;

// Null once plrBootPromotionsFree has run, so a download handler that comes late has to test the
// result before use.
PlrBootPromotionState* state() XPL_REQUIRES(g_plr->bootPromotionMutex) { return g_plr->bootPromotionState; }

QString text(const std::string& s) { return QString::fromStdString(s); }
std::string utf8(const fs::path& p) { return p.string(); }
std::string nowText() { return plrBootPromotionsNow().toString(Qt::TextDate).toStdString(); }

// One of the texts below with its "%s" filled.
void logFailure(const char* text, const std::string& shown) {
    // The text is filled by plain replacement and then logged through a fixed "%s", so a percent
    // sign in `shown` is never read as a format.
    std::string line = text;
    if (const size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, shown);
    XLOGE(kLogModule, "%s", line.c_str());
}

// Replaces the file through a temporary one renamed into place: a cut write never leaves a
// half file under the name. Logs `openText` or `writeText` with `shown`.
bool writeWhole(const fs::path& path, const QByteArray& bytes, const char* openText, const char* writeText,
                const std::string& shown) {
    // The error is not looked at here: a folder that could not be made shows up as a failed open
    // below.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    QSaveFile file(QString::fromStdString(utf8(path)));
    if (!file.open(QIODevice::WriteOnly)) logFailure(openText, shown);
    // After a failed open the write is skipped and the call ends in the same branch as a short
    // write or a failed commit. commit() does the rename; without it QSaveFile discards the
    // temporary file and the old one stays.
    if (!file.isOpen() || file.write(bytes) != bytes.size() || !file.commit()) {
        logFailure(writeText, shown);
        return false;
    }
    return true;
}

void removeFile(const fs::path& path) {
    std::error_code ec;
    // remove() also returns false when the file was not there, but then `ec` is clear, so only a
    // real error is logged.
    if (!fs::remove(path, ec) && ec) XLOGFE(kLogModule, "Failed to remove boot promotion image, exc {}", ec.message());
}

// Used when promotionsText declines. The keys and their nesting have to match what promotionsText
// writes and what readImage reads back, with the click keys and "hash_tags" together inside
// "extra_payload".
QJsonObject imageJson(const PlrBootPromotionImage& image) {
    QJsonObject extra;
    image.action->toJson(extra);
    extra.insert(QStringLiteral("hash_tags"), text(image.hashTags));
    QJsonObject o;
    o.insert(QStringLiteral("id"), text(image.id));
    o.insert(QStringLiteral("button_text"), text(image.buttonText));
    o.insert(QStringLiteral("promo_button_click_status_text"), text(image.clickStatusText));
    o.insert(QStringLiteral("image_url"), text(image.imageUrl));
    o.insert(QStringLiteral("order"), text(image.order));
    o.insert(QStringLiteral("extra_payload"), extra);
    return o;
}

bool isAscii(std::string_view s) {
    // The cast matters where char is signed: the byte 0xC3 would be -61 there, below 0x80, and
    // pass as ASCII.
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// JSON text as QJsonDocument::toJson(Indented) writes it: four spaces a level, members in the order
// given (the caller gives them sorted, as Qt's objects keep them), strings escaped as Qt escapes them.
class IndentedJson {
public:
    IndentedJson() { text_.reserve(16 * 1024); }
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // Writes the separator, the indent and the name; the caller must follow it with exactly one
    // value or one begin/end pair.
    void key(std::string_view name) {
        next();
        string(name);
        text_ += ": ";
    }
    // An element of an array.
    void element() { next(); }
    void string(std::string_view s) {
        text_ += '"';
        // ASCII is valid UTF-8 already, so it skips the round trip through QString.
        if (isAscii(s))
            escape(s);
        else
            escapeAsQt(s);
        text_ += '"';
    }
    void integer(long long v) { text_ += std::to_string(v); }
    // Moves the text out, so it has to be the last call on the writer. The final newline is the
    // one Qt's indented form ends with.
    std::string take() { return std::move(text_) + "\n"; }

private:
    void open(char c) {
        text_ += c;
        ++depth_;
        // The first member of the new level gets a line break without a comma.
        first_ = true;
    }
    void close(char c) {
        --depth_;
        text_ += '\n';
        text_.append(static_cast<size_t>(4 * depth_), ' ');
        text_ += c;
        // Back in the parent, which now holds at least this value, so its next member needs a
        // comma. An empty array comes out as "[", a line break, the parent's indent and "]".
        first_ = false;
    }
    void next() {
        // For example, the second member at depth 2 is preceded by a comma, a line break and eight
        // spaces.
        text_ += first_ ? "\n" : ",\n";
        first_ = false;
        text_.append(static_cast<size_t>(4 * depth_), ' ');
    }
    // Qt holds texts as UTF-16: a byte that is not UTF-8 becomes U+FFFD on the way.
    void escapeAsQt(std::string_view s) {
        const QByteArray valid = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUtf8();
        escape(std::string_view(valid.constData(), static_cast<size_t>(valid.size())));
    }
    void escape(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        size_t plain = 0;  // the start of the run of bytes that need no escape
        for (size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            // Bytes from 0x80 up pass unchanged too, so multi-byte UTF-8 sequences stay whole.
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            // Copies the run before the special byte in one go. For a"b the quote is at i = 1: "a"
            // is copied, `plain` becomes 2, the escaped quote follows and the final append adds
            // "b".
            text_.append(s.substr(plain, i - plain));
            plain = i + 1;
            text_ += '\\';
            switch (c) {
                case '"': text_ += '"'; break;
                case '\\': text_ += '\\'; break;
                case '\b': text_ += 'b'; break;
                case '\f': text_ += 'f'; break;
                case '\n': text_ += 'n'; break;
                case '\r': text_ += 'r'; break;
                case '\t': text_ += 't'; break;
                default:
                    text_ += "u00";
                    text_ += kHex[c >> 4];
                    text_ += kHex[c & 15];
            }
        }
        text_.append(s.substr(plain));
    }

    std::string text_;
    int depth_ = 0;
    bool first_ = true;
};

// Promotions.json's text, written straight from the state: Qt's objects built and serialised for
// each mark cost as much as the save. False where the text could differ from Qt's document: a date's
// name that is not ASCII (Qt orders those by UTF-16 and merges names that differ only in bytes that
// are not UTF-8).
bool promotionsText(const PlrBootPromotionState& st, const PlrBootPromotionBundle& bundle, const std::string& now,
                    std::string* out) XPL_REQUIRES(g_plr->bootPromotionMutex) {
    for (const auto& [name, date] : st.displayDates)
        if (!isAscii(name)) return false;
    IndentedJson j;
    j.beginObject();
    // The keys here and below are in sorted order by hand. A new key must go in at its sorted
    // place and also into the Qt version in plrSavePromotionBundleToFile or imageJson, or the two
    // ways of saving give different files.
    j.key("boot_promotion_obj");
    j.beginObject();
    j.key("boot_promotion_display_time");
    j.integer(bundle.displayTimeMs);
    j.key("boot_promotion_id");
    j.string(bundle.id);
    j.key("boot_promotion_images");
    j.beginArray();
    for (const auto& image : bundle.images) {
        const PlrAction::JsonFields fields = image->action->jsonFields();
        j.element();
        j.beginObject();
        j.key("button_text");
        j.string(image->buttonText);
        j.key("extra_payload");
        j.beginObject();
        // A field the action does not have is left out altogether, not written as an empty string.
        if (fields.package) {
            j.key("click_action_packagename");
            j.string(*fields.package);
        }
        if (fields.value) {
            j.key("click_action_value");
            j.string(*fields.value);
        }
        j.key("click_generic_action");
        j.string(plrActionTypeWord(image->action->type()));
        j.key("hash_tags");
        j.string(image->hashTags);
        j.endObject();
        j.key("id");
        j.string(image->id);
        j.key("image_url");
        j.string(image->imageUrl);
        j.key("order");
        j.string(image->order);
        j.key("promo_button_click_status_text");
        j.string(image->clickStatusText);
        j.endObject();
    }
    j.endArray();
    j.key("last_modified_time");
    j.string(now);
    j.endObject();
    j.key("boot_promotion_orientation");
    j.string(plrBootPromotionOrientation());
    j.key("promotion_images_display_date");
    j.beginObject();
    // The dates come in the container's own order, which must be by name to agree with Qt. For
    // ASCII names, byte order and UTF-16 order are the same.
    for (const auto& [name, date] : st.displayDates) {
        j.key(name);
        j.string(date);
    }
    j.endObject();
    j.endObject();
    *out = j.take();
    return true;
}

// Under the mutex: the new bundle is the one on screen; the rotation starts when none was.
void switchTo(PlrBootPromotionState* st, const std::shared_ptr<PlrBootPromotionBundle>& bundle, bool stampDates) {
    // The keys are addresses of images in the outgoing bundle, so the counts must go before the
    // bundle may be freed below.
    st->showCounts.clear();
    // Has to be worked out before st->bundle is replaced.
    const bool wasShowing = st->bundle && !st->bundle->images.empty();
    st->bundle = bundle;
    st->currentImage = 0;
    if (stampDates) {
        const std::string now = nowText();
        // try_emplace keeps a date that is already there, so an image known from an earlier bundle
        // is not made younger. The keys are local file names, as onImage has replaced the URLs by
        // now.
        for (const auto& image : bundle->images) st->displayDates.try_emplace(image->imageUrl, now);
    }
    // A rotation already running needs no start: plrGetNextBootPromotion reads st->bundle anew on
    // each call and so moves on to the new images.
    if (!wasShowing) plrRotateBootPromotion();
    plrSavePromotionBundleToFile(bundle);
}

void onImage(const std::shared_ptr<PlrBootPromotionBundle>& bundle, PlrBootPromotionImage* image,
             const std::string& name, int networkError, const QByteArray& body) {
    // The lock covers the file write and the counting together, so two downloads that finish at
    // once cannot both miss or both make the switch.
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    if (!st) return;
    bool ok = networkError == 0;
    if (ok) {
        ok = writeWhole(g_dir / name, body, "Cannot open boot promotion image file %s for writing",
                        "Write to boot promotion image file %s failed", name);
        // Until the file is on disk imageUrl stays the remote address; from here on it is the name
        // inside g_dir.
        if (ok) image->imageUrl = name;
    }
    // A failed download counts as completed too.
    ++st->completedDownloads;
    if (!ok) st->downloadFailed = true;
    // The last handler makes the switch. With three downloads started and one failed, the third
    // brings the counts to 3 and 3, but downloadFailed holds the switch back and the old bundle
    // stays.
    if (st->completedDownloads == st->startedDownloads && !st->downloadFailed) switchTo(st, bundle, true);
}

// Under the mutex: the bundle on screen goes with its files, or, with none, every plain file.
void clearFolder(PlrBootPromotionState* st) {
    std::error_code ec;
    if (st->bundle) {
        // Touches just the files this bundle names; others in the folder, such as an app banner,
        // stay.
        for (const auto& image : st->bundle->images)
            if (plrIsPlainName(image->imageUrl)) removeFile(g_dir / image->imageUrl);
        removeFile(g_dir / kFileName);
        st->bundle.reset();
    } else if (fs::is_directory(g_dir, ec)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(g_dir, ec))
            if (!entry.is_directory(ec)) removeFile(entry.path());
    }
    // The counts point into the bundle let go above, so they are cleared before the lock is
    // released.
    st->showCounts.clear();
}
}  // namespace

void plrSetPromotionsDir(const std::filesystem::path& dir) {
    XplLock lock(g_plr->bootPromotionMutex);
    g_dir = dir;
}

// Returns a copy, so the caller can go on using the path without the lock, as the loader does
// while it reads the file.
std::filesystem::path plrPromotionsDir() {
    XplLock lock(g_plr->bootPromotionMutex);
    return g_dir;
}

std::string plrBootPromotionOrientation() {
    const int width = g_plr->guestFrameWidth, height = g_plr->guestFrameHeight;
    // The casts avoid integer division: 1920 by 1080 gives 1.78 and landscape, where integers
    // would give 1 and portrait. A square frame is portrait, and so is a height of 0, which is
    // tested before the division.
    return height > 0 && double(width) / double(height) > 1.0 ? "landscape" : "portrait";
}

std::string plrBootPromotionImageFileName(const PlrBootPromotionImage& image) {
    const std::string& url = image.imageUrl;
    std::string name = "BootPromotion_";
    // With a slash, the last part of the URL is taken: "promos/banner.png" gives
    // "BootPromotion_banner.png". Without one, the id and the URL's extension are used: id "42"
    // and "banner.png" give "BootPromotion_42.png".
    if (const size_t slash = url.rfind('/'); slash != std::string::npos) {
        name += url.substr(slash + 1);
    } else {
        name += image.id;
        if (const size_t dot = url.rfind('.'); dot != std::string::npos) name += url.substr(dot);
    }
    // One plain component inside the folder, whatever the cloud sent.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
    return name;
}

void plrSavePromotionBundleToFile(std::shared_ptr<PlrBootPromotionBundle> bundle) {
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    // A null bundle is allowed and writes nothing; plrBootPromotionMarkShown may pass one.
    if (!st || !bundle) return;
    std::string bytes;
    // The direct text comes first; the Qt objects are built only when a date's name is not ASCII.
    // Either way "last_modified_time" becomes the present time, so each save also restarts the age
    // limit that plrGetPromotionBundleFromJsonObj applies on loading.
    if (!promotionsText(*st, *bundle, nowText(), &bytes)) {
        QJsonArray images;
        for (const auto& image : bundle->images) images.append(imageJson(*image));
        QJsonObject o;
        o.insert(QStringLiteral("boot_promotion_id"), text(bundle->id));
        o.insert(QStringLiteral("boot_promotion_display_time"), bundle->displayTimeMs);
        o.insert(QStringLiteral("last_modified_time"), text(nowText()));
        o.insert(QStringLiteral("boot_promotion_images"), images);
        QJsonObject dates;
        for (const auto& [name, date] : st->displayDates) dates.insert(text(name), text(date));
        QJsonObject root;
        root.insert(QStringLiteral("boot_promotion_obj"), o);
        root.insert(QStringLiteral("promotion_images_display_date"), dates);
        root.insert(QStringLiteral("boot_promotion_orientation"), text(plrBootPromotionOrientation()));
        bytes = QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
    }
    const std::string path = utf8(g_dir / kFileName);
    writeWhole(g_dir / kFileName, QByteArray::fromStdString(bytes), "Cannot open promotions file %s for writing",
               "Write to promotions file %s failed", path);
}

std::shared_ptr<PlrBootPromotionBundle> plrLoadPromotionBundleFromFile() {
    // The file is read and parsed without the mutex; the lock is taken further down, where the
    // state's dates are changed.
    const fs::path dir = plrPromotionsDir();
    QFile file(QString::fromStdString(utf8(dir / kFileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        XLOGW(kLogModule, "Could not open Promotions.json");
        return nullptr;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (doc.isNull()) {
        XLOGE(kLogModule, "Could not read data from promotions.json");
        return nullptr;
    }
    const QJsonObject root = doc.object();
    std::string orientation;
    if (!plrpromo::readString(root, "boot_promotion_orientation", plrpromo::Need::Required,
                              PLR_PROMO_WHERE(kLoadFunction), &orientation) ||
        orientation != plrBootPromotionOrientation())
        return nullptr;
    // May also be null for a file that reads well but was last saved too long ago.
    std::shared_ptr<PlrBootPromotionBundle> bundle = plrGetPromotionBundleFromJsonObj(root);
    if (!bundle) return nullptr;
    // The file's names become paths: a name that is not one plain component drops its image.
    std::erase_if(bundle->images, [](const auto& image) {
        if (plrIsPlainName(image->imageUrl)) return false;
        XLOGFW(kLogModule, "{}: image file name refused: {}", kLoadFunction, image->imageUrl);
        return true;
    });
    // Collected after the refused images are gone, so a refused name cannot keep its date entry
    // below.
    std::set<std::string> names;
    for (const auto& image : bundle->images) names.insert(image->imageUrl);
    QJsonObject dates;
    if (!plrpromo::readObject(root, "promotion_images_display_date", plrpromo::Need::Optional,
                              PLR_PROMO_WHERE(kLoadFunction), &dates))
        return bundle;
    const QDateTime now = plrBootPromotionsNow();
    bool leftOut = false;
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    if (!st) return bundle;
    for (auto it = dates.begin(); it != dates.end(); ++it) {
        const std::string name = it.key().toStdString();
        const std::string date = it.value().toString().toStdString();
        // An image the bundle still uses keeps its date and its file, however old the date is.
        if (names.count(name)) {
            st->displayDates[name] = date;
            continue;
        }
        const QDateTime at = QDateTime::fromString(text(date), Qt::TextDate);
        const bool plain = plrIsPlainName(name);
        // A plain name is dropped when more than 15 days have passed: at 15 it stays, at 16 it
        // goes. A date that does not parse gives no age, so its entry is kept. A name that is not
        // plain is dropped whatever its date, and its path is never touched.
        if (!plain || (at.isValid() && at.daysTo(now) > kKeepDays)) {
            std::error_code ec;
            if (plain && fs::exists(g_dir / name, ec)) removeFile(g_dir / name);
            leftOut = true;
            continue;
        }
        st->displayDates[name] = date;
    }
    // One save after the loop takes the dropped entries out of the file as well.
    if (leftOut) plrSavePromotionBundleToFile(bundle);
    return bundle;
}

void plrPromotionsDownloadImagesAndSwitchBundle(std::shared_ptr<PlrBootPromotionBundle> bundle) {
    if (!bundle) return;
    // A display time of -1 counts as not given. A bundle that fails this test ends the current
    // promotions instead of being ignored.
    const bool usable = !bundle->images.empty() && !bundle->id.empty() && bundle->displayTimeMs != -1;
    if (!usable) {
        // The folder goes first: once the screen is cleared nothing of the bundle is left.
        {
            XplLock lock(g_plr->bootPromotionMutex);
            if (PlrBootPromotionState* st = state()) clearFolder(st);
        }
        plrClearBootPromotion();
        return;
    }
    // Held through the requests: every download is counted before a handler compares the counts.
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    if (!st) return;
    int started = 0;
    for (const auto& image : bundle->images) {
        // Must be worked out while imageUrl still holds the remote address, since the name is
        // derived from it.
        const std::string name = plrBootPromotionImageFileName(*image);
        std::error_code ec;
        // A file of that name is reused without a request; its content is not compared.
        if (fs::exists(g_dir / name, ec)) {
            image->imageUrl = name;
            continue;
        }
        ++st->startedDownloads;
        ++started;
        // A bare pointer into the bundle, valid in the handler because the lambda also holds the
        // shared_ptr.
        PlrBootPromotionImage* record = image.get();
        cldGetUrlAsync(image->imageUrl, [bundle, record, name](int error, const QByteArray& body) {
            onImage(bundle, record, name, error, body);
        });
    }
    // With the images already on disk no handler will run, so the switch is made here, and no
    // display dates are stamped.
    if (started == 0) switchTo(st, bundle, false);
}

void plrOnBootPromotionAppBanner(const std::string& package, const std::string& appName, const std::string& category,
                                 const std::string& developer, int networkError, const QByteArray& body) {
    // startAppBanner has checked that the package is an Android package name before it becomes
    // part of a file name here.
    const std::string name = "BootPromoApp_" + package;
    XplLock lock(g_plr->bootPromotionMutex);
    PlrBootPromotionState* st = state();
    if (!st) return;
    const fs::path path = g_dir / name;
    const bool ok =
        networkError == 0 && writeWhole(path, body, "Cannot open boot promotion app image file %s for writing",
                                        "Write to boot promotion app image file %s failed", name);
    if (!ok) {
        // The flag is shared with the images: onImage switches bundles only while it is false.
        st->downloadFailed = true;
        return;
    }
    // Promotion images take precedence over the app's banner; the file just written stays in the
    // folder.
    if (st->bundle && !st->bundle->images.empty()) return;
    // The path and texts are the function's own, so the banner call needs no lock.
    lock.unlock();
    plrSetDefaultAppSpecificBootBanner(utf8(path), appName, category + " | " + developer);
}
