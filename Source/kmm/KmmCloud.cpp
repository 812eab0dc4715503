// Key-map updates from the cloud: the request, the reply, and the merge of a
// download into the user's copy (built-in schemes replaced, the user's kept).
#include <QMetaObject>
#include <QVariant>
#include <QWindow>

#include <boost/json/parse.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "cld/Cld.h"
#include "kmm/Kmm.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

using Lock = XplLock<XplRecursiveMutex>;

// Scheme names count as the same when they differ in letter case alone, so "Default" and "DEFAULT"
// clash in the merge below.
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool listed(const std::vector<QString>& names, const QString& name) {
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return sameName(n, name); });
}

// The error_code overload answers false for a missing or unreadable path, where the plain one
// could throw.
bool isFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An empty or unparsable time is earlier than every valid one; two such are equal.
bool atOrAfter(const QString& a, const QString& b) {
    int64_t ta = 0, tb = 0;
    bool va = kmmParseCloudTime(a, &ta), vb = kmmParseCloudTime(b, &tb);
    // Tested first: without a valid b, a counts as at or after it whatever it is, so two empty
    // times give true. Only then does an empty a lose to a valid b.
    if (!vb) return true;
    return va && ta >= tb;
}

// An empty or non-numeric text is 0.
int versionOf(const QString& text) {
    bool ok = false;
    int v = text.toInt(&ok);
    // toInt also fails on a number beyond the int range, so "99999999999" comes out as 0 just as
    // "abc" does.
    return ok ? v : 0;
}

// The search before the append keeps each package in the list once, however often it is answered.
void markFetched(const std::string& package) {
    Lock lock(g_kmm->lock);
    auto& list = g_kmm->fetchedPackages;
    if (std::find(list.begin(), list.end(), package) == list.end()) list.push_back(package);
}

// Widening a float to double is exact, so equal floats end up as equal numbers in the signature
// text.
json::array doubles(const std::vector<float>& values) {
    json::array out;
    for (float v : values) out.emplace_back(static_cast<double>(v));
    return out;
}

// Whether the download replaces what the module has for the package.
bool takenOver(const KmmCfg& download, bool engineExists) {
    // A download without a time cannot show that it is newer, so it is taken only where no engine
    // file exists yet.
    if (engineExists && download.metaData.cloudUpdateTimeUtc.isEmpty()) return false;
    Lock lock(g_kmm->lock);
    const QString& activeTime = g_kmm->activeCfg.metaData.cloudUpdateTimeUtc;
    // Only an active key map of the same package that has a time can hold the download back. Equal
    // times count as not newer, and a download time that cannot be parsed loses too, since
    // atOrAfter is then true.
    if (g_kmm->activeCfg.package == download.package && !activeTime.isEmpty() &&
        atOrAfter(activeTime, download.metaData.cloudUpdateTimeUtc))
        return false;
    return true;
}

void showUpdateNotice(const KmmCfg& download, bool quiet) {
    int version = versionOf(download.metaData.updateVersion);
    QWindow* window;
    {
        Lock lock(g_kmm->lock);
        // The version must be above 1 and above the active one: "3" over an active "2" shows the
        // notice, while "1" shows none even if the active key map has no version.
        if (download.metaData.updateVersion.isEmpty() || version <= 1 ||
            version <= versionOf(g_kmm->activeCfg.metaData.updateVersion) || !g_kmm->recentDisplay || quiet)
            return;
        // Copied out so that the call below runs after this lock is released. On the window's own
        // thread the call is direct, and the handler would otherwise run inside the lock.
        window = g_kmm->mainWindow;
    }
    if (window == nullptr) return;
    // Automatic: queued to the window's (the GUI) thread.
    if (!QMetaObject::invokeMethod(window, "fShowGameControlsUpdatedInfo",
                                   Q_ARG(QVariant, QVariant(download.metaData.updateArticleKey))))
        XLOGFW(kLogModule, "{}: the main window has no fShowGameControlsUpdatedInfo", "kmmOnCfgFetched");
}

}  // namespace

KmmHooks& kmmHooks() {
    // One shared set, made at the first call and returned by reference, so a hook set by one
    // caller is seen by the others.
    static KmmHooks hooks;
    return hooks;
}

int kmmFetchCfgForPackage(const std::string& package, bool quiet, int64_t knownUpdateTime) {
    // The name later becomes part of file paths, so a refused one ends here, before a request is
    // made.
    if (!kmmIsSafePackageName(package)) {
        XLOGFE(kLogModule, "{}: refusing the package name \"{}\"", __func__, package);
        return -1;
    }
    // A hook that is set stands in for the cloud call and gets the same arguments.
    auto request = kmmHooks().getPackageCfg != nullptr ? kmmHooks().getPackageCfg : cldGetPackageCfgAsync;
    return request(
        kKmmCloudParserVersion, package, knownUpdateTime,
        [package, quiet](int error, const QByteArray& body) { kmmOnCfgFetched(package, quiet, error, body); });
}

void kmmOnCfgFetched(const std::string& package, bool quiet, int error, const QByteArray& body) {
    // Not marked: the next foreground switch asks again.
    if (error != 0) {
        XLOGFD(kLogModule, "{}: {}: no answer ({})", __func__, package, error);
        return;
    }
    // Checked here as well, since this function can be called without kmmFetchCfgForPackage and
    // builds file paths from the name.
    if (!kmmIsSafePackageName(package)) {
        XLOGFE(kLogModule, "{}: refusing the package name \"{}\"", __func__, package);
        return;
    }
    // An empty body is an answer with nothing to store: the package is marked and its files and
    // the active key map stay as they are.
    if (body.isEmpty()) {
        markFetched(package);
        return;
    }
    std::unique_ptr<KmmCfg> download;
    try {
        // Both the parser and the KmmCfg constructor can throw, so both stand inside the try. The
        // view spares a copy of the body.
        download = std::make_unique<KmmCfg>(package, json::parse(std::string_view(body.constData(), body.size())));
    } catch (const std::exception& e) {
        // Counted as answered and dropped: nothing stored is replaced.
        XLOGFE(kLogModule, "{} : failed to parse cfg data fetched from cloud : package {}, data {}, error {}", __func__,
               package, body.toStdString(), e.what());
        markFetched(package);
        return;
    }
    const bool engineExists = isFile(kmmEngineCfgPath(package));
    const bool userExists = isFile(kmmUserCfgPath(package));
    // Marked before the decision below, so a download that is then turned down still counts as
    // answered.
    markFetched(package);
    if (!takenOver(*download, engineExists)) {
        XLOGFI(kLogModule, "{}: {}: the download is not newer than the key map in use", __func__, package);
        return;
    }
    // The version test inside compares with the active key map, so it has to come before the steps
    // that activate a new one.
    showUpdateNotice(*download, quiet);
    if (userExists) {
        // The closure must own the download, since this function returns before the posted step
        // needs it. A shared_ptr also keeps the closure copyable, which a unique_ptr would not.
        std::shared_ptr<KmmCfg> shared(std::move(download));
        std::string name = package;
        kmmPostToGui("kmmMergeAndSetActiveCfg",
                     [shared, name] { kmmMergeAndSetActiveCfg(*shared, name, /*dropClashingUserSchemes=*/false); });
        return;
    }
    // The save and the activation under one hold of the lock, as in a merge.
    Lock lock(g_kmm->lock);
    // Activated only after a save that returned 0; on failure the active key map stays as it is.
    if (kmmCfgSaveToFile(*download, kmmEngineCfgPath(package), false) == 0) kmmSetActiveCfg(*download, false);
}

// Works on its two arguments alone and changes only base. With base [A built-in and selected, U of
// the user] and download [A, B], the result is [B, A, U] with A selected and selectedIndex 1.
void kmmMergeCfg(KmmCfg& base, const KmmCfg& download, bool dropClashing) {
    base.metaData.cloudUpdateTimeUtc = download.metaData.cloudUpdateTimeUtc;

    // The old built-in schemes by image list, and the name selected before.
    QString previouslySelected;
    // Filled before the erase below, which removes the old built-in schemes along with their
    // images. If two of them share an image list, the later name wins.
    std::map<std::string, QString> builtInBySignature;
    for (const KmmScheme& s : base.schemes) {
        if (s.selected) previouslySelected = s.name;
        if (s.builtIn && !s.images.empty()) builtInBySignature[kmmImagesSignature(s.images)] = s.name;
    }
    // Names from both sides, so a user scheme also clashes with an old built-in one that the
    // download no longer has.
    std::vector<QString> builtInNames;
    for (const KmmScheme& s : download.schemes)
        if (s.builtIn && !listed(builtInNames, s.name)) builtInNames.push_back(s.name);
    for (const KmmScheme& s : base.schemes)
        if (s.builtIn && !listed(builtInNames, s.name)) builtInNames.push_back(s.name);

    bool removedSelected = false;
    // Built-in schemes go in any case, user schemes only on a name clash when the caller asks for
    // it. If the selected scheme survives, removedSelected stays false and no download scheme
    // takes over the selection.
    std::erase_if(base.schemes, [&](const KmmScheme& s) {
        bool drop = s.builtIn || (dropClashing && listed(builtInNames, s.name));
        if (drop && s.selected) removedSelected = true;
        return drop;
    });

    // A user scheme copied from a built-in one follows that scheme's image updates.
    for (KmmScheme& s : base.schemes) {
        if (s.images.empty()) continue;
        // Only an image list equal in each field still matches, so a user scheme whose images were
        // edited keeps its own.
        auto mapped = builtInBySignature.find(kmmImagesSignature(s.images));
        if (mapped == builtInBySignature.end()) continue;
        auto source = std::find_if(download.schemes.begin(), download.schemes.end(),
                                   [&](const KmmScheme& d) { return sameName(d.name, mapped->second); });
        // When the download has no scheme of that name, the user's copy keeps the old images.
        if (source != download.schemes.end()) s.images = source->images;
    }

    // Each download scheme goes to the front: they end up first, the last one first.
    std::vector<KmmScheme> merged;
    merged.reserve(download.schemes.size() + base.schemes.size());
    for (auto it = download.schemes.rbegin(); it != download.schemes.rend(); ++it) {
        merged.push_back(*it);
        // Overwrites the flag that came with the download: a scheme is selected here only if it
        // replaces the removed selection under the same name.
        merged.back().selected = removedSelected && sameName(it->name, previouslySelected);
    }
    for (KmmScheme& s : base.schemes) merged.push_back(std::move(s));
    base.schemes = std::move(merged);

    // The old index is void after the reordering, so it is worked out again from the flags.
    base.selectedIndex = -1;
    for (size_t i = 0; i < base.schemes.size(); ++i) {
        KmmScheme& s = base.schemes[i];
        // One flag only: the reader takes the last one set, the index here the first.
        if (base.selectedIndex >= 0)
            s.selected = false;
        else if (s.selected)
            base.selectedIndex = static_cast<int>(i);
    }
    // Reached, for example, when the selected built-in scheme is gone from the download. An empty
    // list keeps the index at -1.
    if (base.selectedIndex < 0 && !base.schemes.empty()) {
        base.schemes[0].selected = true;
        base.selectedIndex = 0;
    }
}

int kmmMergeAndSetActiveCfg(KmmCfg& download, const std::string& package, bool dropClashing) {
    if (!kmmIsSafePackageName(package)) {
        XLOGFE(kLogModule, "{}: refusing the package name \"{}\"", __func__, package);
        return -1;
    }
    // Held from reading the active key map to setting the new one, so that no change made under
    // the lock in between is lost.
    Lock lock(g_kmm->lock);
    // The merge works on a copy, so the active key map stays whole until kmmSetActiveCfg is
    // called.
    KmmCfg base = g_kmm->activeCfg.package == package ? g_kmm->activeCfg : kmmCfgLoadForPackage(package);
    kmmMergeCfg(base, download, dropClashing);

    const std::filesystem::path engine = kmmEngineCfgPath(package);
    // The engine file gets the download itself, not the merge result, which carries the user's
    // schemes. A failed save is logged and the activation still follows.
    if (int rc = kmmCfgSaveToFile(download, engine, false); rc != 0)
        XLOGFE(kLogModule, "{} error in saving cfg file {} : {}", "kmmMergeAndSetActiveCfg", engine.string(), rc);

    // Looked up now, because the posted call runs later than the check in kmmOnCfgFetched. Without
    // a user file there is nothing of the user's to keep, and the plain download becomes active.
    if (isFile(kmmUserCfgPath(package))) return kmmSetActiveCfg(std::move(base), true);
    return kmmSetActiveCfg(download, false);
}

// The text serves as a map key: the keys are added in a fixed order, so two lists give the same
// text when they have the same images in the same order. Any new image field that should tell
// lists apart has to be added here.
std::string kmmImagesSignature(const std::vector<KmmSchemeImage>& images) {
    json::array list;
    list.reserve(images.size());
    for (const KmmSchemeImage& i : images) {
        json::object o;
        o["ImageId"] = i.imageId;
        o["ImageType"] = i.imageType;
        o["TextureCRC"] = i.textureCrcText;
        o["TextureIndex"] = i.textureIndex;
        o["VertexIndex"] = i.vertexIndex;
        o["TextureCoord"] = doubles(i.textureCoord);
        o["VertexRect"] = doubles(i.vertexRect);
        list.emplace_back(std::move(o));
    }
    std::ostringstream text;
    xjsonWritePretty(list, text);
    return text.str();
}
