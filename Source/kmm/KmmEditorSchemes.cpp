// The editor's scheme operations (select, clone, rename, delete), the skill
// radius choices, scheme export and import, the key-map update from the cloud
// and the user-files folder.
#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <boost/json/parse.hpp>
#include <boost/json/parse_options.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "cld/Cld.h"
#include "kmm/Kmm.h"
#include "kmm/KmmEditor.h"
#include "kmm/KmmHost.h"
#include "kmm/KmmImportSchemesViewModel.h"
#include "kmm/KmmOverlay.h"
#include "ui/Ui.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

KmmEditorGlobal& e() { return *g_kmmEditor; }

// Not named tr: lupdate takes a free tr() for one without a context and skips its text, so callers
// mark theirs with QT_TRANSLATE_NOOP.
QString editorText(const char* text) { return QCoreApplication::translate("KmmEditor", text); }

// Holds the source text only. editorText translates it at each use, so the message follows the
// language in force at that moment.
constexpr const char* kUpdateFailed =
    QT_TRANSLATE_NOOP("KmmEditor", "An unexpected error has occurred while updating controls.");

// Tells a user scheme from a built-in one of the same name. kmmExportSchemes finds the chosen
// schemes by the text kmmGetExportSchemes made with this suffix, so both must use the same one.
const QString kEdited = QStringLiteral(" (Edited)");

void toast(const QString& text) {
    if (e().editorWindow != nullptr)
        QMetaObject::invokeMethod(e().editorWindow, "fShowErrorMessageToast", Q_ARG(QVariant, text));
}

// Only lets the window offer saving; nothing is written to disk here.
void setSave() {
    if (e().editorWindow != nullptr) e().editorWindow->setProperty("pEnableSave", true);
}

// Keeps the order of the schemes and repeats shared names. kmmExportSchemes counts those repeats
// to see whether a name is used twice.
QStringList allNames(const KmmCfg& cfg) {
    QStringList names;
    for (const KmmScheme& s : cfg.schemes) names << s.name;
    return names;
}

// A URL that is not a local file gives an empty path, since toLocalFile returns an empty string
// for it.
std::filesystem::path localPath(const QUrl& url) {
    return std::filesystem::path(QDir::cleanPath(url.toLocalFile()).toStdString());
}

// The version is stored as text. Text that is not a decimal number counts as 0, which the minimum
// in kmmLoadImportSchemes then refuses.
int parserVersionOf(const KmmCfg& cfg) {
    bool ok = false;
    const int v = cfg.metaData.parserVersion.toInt(&ok, 10);
    return ok ? v : 0;
}

}  // namespace

// --- Schemes

QVariantList kmmEditorGetSchemes() { return kmmSchemeListOf(e().cfg); }

// The selection moves before kmmEditorLoadScheme, so that the scheme loaded is the new one. An
// empty name is ignored.
void kmmEditorSchemeChanged(const QString& name) {
    XPL_ASSERT_GUI_THREAD();
    if (name.isEmpty()) return;
    e().cfg.selectScheme(name);
    kmmEditorMarkEdited();
    kmmEditorLoadScheme();
}

// Appends a copy of the named scheme, selects it and returns the new scheme list. A user scheme is
// preferred to a built-in one of the same name, because it is the user's edited form of it. If
// neither exists, an empty scheme based on the name Custom is added.
QVariantList kmmEditorCloneScheme(const QString& name) {
    XPL_ASSERT_GUI_THREAD();
    KmmCfg& cfg = e().cfg;
    const KmmScheme* source = nullptr;
    for (const KmmScheme& s : cfg.schemes)
        if (!s.builtIn && s.name == name) {
            source = &s;
            break;
        }
    if (source == nullptr)
        for (const KmmScheme& s : cfg.schemes)
            if (s.builtIn && s.name == name) source = &s;
    KmmScheme scheme;
    scheme.name = QStringLiteral("Default");
    QString requested = name;
    // The copy has to be made before push_back below: source points into cfg.schemes, and growing
    // the vector may move its elements and leave the pointer dangling.
    if (source != nullptr)
        scheme = *source;
    else
        requested = editorText(QT_TRANSLATE_NOOP("KmmEditor", "Custom"));
    scheme.name = kmmMakeUniqueSchemeName(allNames(cfg), requested);
    // The copy belongs to the user even when its source was built in, so that
    // kmmEditorDeleteScheme can remove it later. It also does not inherit the bookmark.
    scheme.builtIn = false;
    scheme.selected = true;
    scheme.isBookMarked = false;
    // The copy is not in the list yet, so this loop clears the other schemes without touching its
    // selected flag. Afterwards exactly one scheme is selected, the last, and selectedIndex is set
    // to match.
    for (KmmScheme& s : cfg.schemes) s.selected = false;
    cfg.schemes.push_back(std::move(scheme));
    cfg.selectedIndex = static_cast<int>(cfg.schemes.size()) - 1;
    kmmEditorLoadScheme();
    setSave();
    kmmEditorUpdateResetMark();
    return kmmSchemeListOf(cfg);
}

// Looks for the scheme in three steps: the selected one if it has the name, then a user scheme,
// then whichever has it. An unknown name renames nothing, and the list is still returned.
QVariantList kmmEditorRenameScheme(const QString& name, const QString& newName) {
    XPL_ASSERT_GUI_THREAD();
    KmmCfg& cfg = e().cfg;
    // The panel renames the scheme it shows, the selected one. A user scheme shadowing a built-in
    // one shares its name and sorts after it: renaming the first of the name renamed the built-in
    // scheme and left the user's as it was.
    KmmScheme* target = nullptr;
    if (cfg.hasSelectedScheme() && cfg.selectedScheme().name == name) target = &cfg.selectedScheme();
    // The null check inside the loop makes the first match stick, and it skips the search when the
    // selected scheme was already taken.
    for (KmmScheme& s : cfg.schemes)
        if (target == nullptr && s.name == name && !s.builtIn) target = &s;
    for (KmmScheme& s : cfg.schemes)
        if (target == nullptr && s.name == name) target = &s;
    if (target != nullptr) target->name = newName;
    setSave();
    kmmEditorUpdateResetMark();
    return kmmSchemeListOf(cfg);
}

// Deletes user schemes only; a built-in scheme of the same name stays. If the selected scheme
// goes, another is chosen and loaded, otherwise only the index is brought up to date.
void kmmEditorDeleteScheme(const QString& name) {
    XPL_ASSERT_GUI_THREAD();
    KmmCfg& cfg = e().cfg;
    const auto it = std::find_if(cfg.schemes.begin(), cfg.schemes.end(),
                                 [&](const KmmScheme& s) { return !s.builtIn && s.name == name; });
    if (it == cfg.schemes.end()) return;
    // Read before the erase, after which the iterator may no longer be used.
    const bool wasSelected = it->selected;
    // The controls' items go first: they point at controls about to be freed.
    if (wasSelected) kmmEditorClearVisualItems();
    cfg.schemes.erase(it);
    if (wasSelected && !cfg.schemes.empty()) {
        // The first scheme is the fallback. If it is built in and the user has an edited one of
        // the same name, that one is taken instead. With Default (built-in), Shooter (built-in)
        // and Default (user), the choice is index 2.
        size_t chosen = 0;
        if (cfg.schemes.front().builtIn) {
            const QString first = cfg.schemes.front().name;
            for (size_t i = 0; i < cfg.schemes.size(); ++i)
                if (!cfg.schemes[i].builtIn && cfg.schemes[i].name == first) {
                    chosen = i;
                    break;
                }
        }
        for (KmmScheme& s : cfg.schemes) s.selected = false;
        cfg.schemes[chosen].selected = true;
        cfg.selectedIndex = static_cast<int>(chosen);
        kmmEditorLoadScheme();
    } else if (wasSelected) {
        // No scheme is left, so the index says that nothing is selected. The load still runs, to
        // bring the editor in line with the empty list.
        cfg.selectedIndex = -1;
        kmmEditorLoadScheme();
    } else {
        // The selected scheme is still there but may have moved down: if it was at index 3 and
        // index 1 was deleted, it is now at 2. Its flag is used to find it again.
        for (size_t i = 0; i < cfg.schemes.size(); ++i)
            if (cfg.schemes[i].selected) {
                cfg.selectedIndex = static_cast<int>(i);
                break;
            }
    }
    setSave();
    kmmEditorUpdateResetMark();
}

// Each entry pairs the stored name, which is the value to keep, with a translated text for
// display. A name without a translation is shown as it is.
QVariantList kmmGetSkillRadiusTypes() {
    QVariantList list;
    for (const auto& [name, values] : e().cfg.skillData) {
        const QString value = QString::fromStdString(name);
        list << QVariantMap{{QStringLiteral("value"), value},
                            {QStringLiteral("displayText"), QCoreApplication::translate("KmmEditor", name.c_str())}};
    }
    // Default is added only beside other choices. Without skill data the list stays empty.
    if (!list.isEmpty())
        list << QVariantMap{{QStringLiteral("value"), QStringLiteral("Default")},
                            {QStringLiteral("displayText"), editorText(QT_TRANSLATE_NOOP("KmmEditor", "Default"))}};
    return list;
}

// --- Export and import

QVariantList kmmGetExportSchemes() {
    // Gives each scheme the name under which it is offered for export. When a name comes up twice,
    // the built-in scheme keeps it plain and the user's gets the suffix, whichever comes first. A
    // user Default followed by a built-in Default gives "Default (Edited)" and "Default".
    QStringList names;
    for (const KmmScheme& s : e().cfg.schemes) {
        const int earlier = static_cast<int>(names.indexOf(s.name));
        if (earlier < 0) {
            names << s.name;
        } else if (s.builtIn) {
            names[earlier] = s.name + kEdited;
            names << s.name;
        } else {
            names << s.name + kEdited;
        }
    }
    // Two entries are returned: the list of names as one value, then the package name.
    return {names, QString::fromStdString(e().cfg.package)};
}

// Writes the schemes whose offered names are in chosen to the file. Metadata, strings and skill
// data go along whole; only the schemes are filtered.
void kmmExportSchemes(const QUrl& file, const QVariantList& chosen) {
    XPL_ASSERT_GUI_THREAD();
    const std::filesystem::path path = localPath(file);
    const KmmCfg copy = e().cfg;
    KmmCfg out;
    out.package = copy.package;
    out.metaData = copy.metaData;
    out.strings = copy.strings;
    out.skillData = copy.skillData;
    const QStringList names = allNames(copy);
    QStringList wanted;
    for (const QVariant& v : chosen) wanted << v.toString();
    for (const KmmScheme& s : copy.schemes) {
        QString name = s.name;
        // Has to build the same names as kmmGetExportSchemes, or a chosen scheme would not be
        // found. If Default exists twice, the user's is compared as "Default (Edited)" and the
        // built-in one as "Default".
        if (names.count(s.name) > 1 && !s.builtIn) name += kEdited;
        if (!wanted.contains(name)) continue;
        KmmScheme scheme(s);
        scheme.name = name;
        // In the exported file the schemes are user schemes, under the names they were offered
        // with.
        scheme.builtIn = false;
        out.schemes.push_back(std::move(scheme));
    }
    const int rc = kmmCfgSaveToFile(out, path, true);
    if (rc == 0)
        toast(editorText(QT_TRANSLATE_NOOP("KmmEditor", "Schemes exported successfully")));
    else
        XLOGE(kLogModule, "Failed to copy schemes to %s. Err = %d", path.string().c_str(), rc);
}

// Reads a file and offers its schemes in a new model; the working configuration is not changed
// until kmmImportSchemes runs. On false, an earlier offer stays as it was, because importCfg and
// the model are replaced only after the checks.
bool kmmLoadImportSchemes(const QUrl& file) {
    XPL_ASSERT_GUI_THREAD();
    const std::filesystem::path path = localPath(file);
    KmmCfg imported;
    try {
        // The file is read for the package being edited. Errors in reading or building the
        // configuration arrive as exceptions and end in a false result.
        imported = KmmCfg(e().cfg.package, xjsonReadFromFile(path));
    } catch (const std::exception& ex) {
        XLOGFE(kLogModule, "{}: {} cannot be imported: {}", __func__, path.string(), ex.what());
        return false;
    }
    // Files below parser version 16 are refused, and with them those whose version is not a
    // number, which counts as 0.
    if (!imported.valid || parserVersionOf(imported) < 16) {
        XLOGFW(kLogModule, "{}: {} is of parser version {}: not imported", __func__, path.string(),
               imported.metaData.parserVersion.toStdString());
        return false;
    }
    auto* model = new KmmImportSchemesViewModel(uiGetQmlEngine());
    // Kept beyond this call because the model's rows hold only names and flags. kmmImportSchemes
    // fetches the schemes themselves from here.
    e().importCfg = std::move(imported);
    model->loadSchemes(e().importCfg, e().cfg);
    // The previous offer's model is no longer shown.
    if (e().importModel != nullptr) e().importModel->deleteLater();
    e().importModel = model;
    // The old model still exists at this point, since deleteLater waits for the event loop, so QML
    // gets the new one before the old one is freed.
    uiSetContextProperty(QStringLiteral("kmmImportSchemesModel"), model);
    return true;
}

// Works in two passes: all chosen names are checked first, and schemes are added only if none
// failed. One refused row therefore leaves the configuration unchanged, and the user can correct
// it and try again.
bool kmmImportSchemes(const QVariantList& rows) {
    XPL_ASSERT_GUI_THREAD();
    KmmImportSchemesViewModel* model = e().importModel;
    if (model == nullptr || !e().importCfg.valid) return false;
    // Starts with the working names and grows with each accepted row, so two rows cannot take the
    // same name either. The comparison ignores case: "default" is refused if "Default" exists.
    QStringList taken = allNames(e().cfg);
    struct Chosen {
        KmmImportSchemeRow row;
        QString target;
    };
    std::vector<Chosen> chosen;
    bool failed = false;
    for (const QVariant& v : rows) {
        const int row = v.toInt();
        const KmmImportSchemeRow r = model->getScheme(row);
        const QString target = r.isRenameRequired ? r.updatedName : r.displayName;
        if (!r.isUpdatedNameValid || taken.contains(target, Qt::CaseInsensitive)) {
            // Marks the row in the list for the user. It stays refused on the next try until
            // IsUpdatedNameValid is set to true again.
            model->setData(model->index(row), false, KmmImportSchemesViewModel::IsUpdatedNameValid);
            failed = true;
            continue;
        }
        taken << target;
        chosen.push_back({r, target});
    }
    if (failed) return false;
    KmmCfg& cfg = e().cfg;
    for (const Chosen& c : chosen) {
        // Searches by the name in the file, not the one displayed, which may carry the suffix. The
        // built-in flag is compared too, because a user scheme and a built-in one can share a
        // name.
        const auto it =
            std::find_if(e().importCfg.schemes.begin(), e().importCfg.schemes.end(),
                         [&](const KmmScheme& s) { return s.name == c.row.name && s.builtIn == c.row.isBuiltIn; });
        if (it == e().importCfg.schemes.end()) continue;
        KmmScheme scheme(*it);
        scheme.name = c.target;
        // Imported schemes become user schemes and come in unselected, so the current selection
        // stays.
        scheme.builtIn = false;
        scheme.selected = false;
        scheme.isBookMarked = false;
        cfg.schemes.push_back(std::move(scheme));
    }
    // Covers a configuration that had no selected scheme, such as an empty one: the first scheme
    // is then selected, with flag and index set together.
    if (!cfg.schemes.empty() &&
        std::none_of(cfg.schemes.begin(), cfg.schemes.end(), [](const KmmScheme& s) { return s.selected; })) {
        cfg.schemes.front().selected = true;
        cfg.selectedIndex = 0;
    }
    // The skill data is replaced as a whole, not merged; a file without any keeps the current
    // data.
    if (!e().importCfg.skillData.empty()) cfg.skillData = e().importCfg.skillData;
    // Uses up the offer: a second call returns false until another file is loaded.
    e().importCfg.valid = false;
    kmmEditorCommit();
    kmmEditorStart(false);
    toast(editorText(QT_TRANSLATE_NOOP("KmmEditor", "Schemes imported successfully")));
    // Built after the editor has started again, so the window gets the names and index the editor
    // now holds.
    const QVariantList list = kmmSchemeListOf(e().cfg);
    if (e().editorWindow != nullptr)
        QMetaObject::invokeMethod(e().editorWindow, "fSetModelAndIndex", Q_ARG(QVariant, list[1]),
                                  Q_ARG(QVariant, list[0]), Q_ARG(QVariant, list[2]));
    return true;
}

// --- Cloud update

void kmmOnUpdateCfgClicked() {
    XPL_ASSERT_GUI_THREAD();
    // Copied by value into the reply, which can come after the editor has moved on to another
    // configuration.
    const std::string package = e().cfg.package;
    // A hook, when set, takes the place of the cloud request and gets the same arguments.
    auto request = kmmHooks().getPackageCfg != nullptr ? kmmHooks().getPackageCfg : cldGetPackageCfgAsync;
    // Does no work of its own: it passes the result to the application object's thread through a
    // queued call, as kmmUpdateUiOnCfgUpdate must run on the GUI thread. A result of -1 is shown
    // as a failure. Other nonzero results become empty data, which is reported as no schemes being
    // available.
    auto reply = [package](int result, const QByteArray& body) {
        QCoreApplication* app = QCoreApplication::instance();
        // Without an application object there is no event loop to queue to, so the reply is
        // dropped.
        if (app == nullptr) return;
        if (result == -1) {
            QMetaObject::invokeMethod(
                app, [] { toast(editorText(kUpdateFailed)); }, Qt::QueuedConnection);
            return;
        }
        const QByteArray data = result != 0 ? QByteArray() : body;
        QMetaObject::invokeMethod(
            app, [data, package] { kmmUpdateUiOnCfgUpdate(data, package); }, Qt::QueuedConnection);
    };
    // A request that is not made (no cloud address, the client stopped) never replies: the window's
    // busy mark ends with the failure now.
    if (request(kKmmCloudParserVersion, package, 0, reply) != 0) {
        XLOGFW(kLogModule, "{}: the key map of {} was not requested", __func__, package);
        toast(editorText(kUpdateFailed));
    }
}

// Turns the downloaded JSON into a configuration, merges it and shows one message for the outcome.
// Each path sets the message, so the toast at the end always has a text.
void kmmUpdateUiOnCfgUpdate(const QByteArray& data, const std::string& package) {
    XPL_ASSERT_GUI_THREAD();
    QString message;
    if (data.isEmpty()) {
        message = editorText(
            QT_TRANSLATE_NOOP("KmmEditor", "There are currently no control schemes available for this app."));
    } else {
        std::unique_ptr<KmmCfg> download;
        try {
            boost::json::parse_options options;
            // JSON nested deeper than 32 levels makes parse throw, and it is then handled like
            // other malformed data.
            options.max_depth = 32;
            download = std::make_unique<KmmCfg>(
                package,
                boost::json::parse(std::string_view(data.constData(), static_cast<size_t>(data.size())), {}, options));
        } catch (const std::exception& ex) {
            XLOGFE(kLogModule, "{}: failed to parse cloud cfg data: data {}, exc {}", "kmmUpdateUiOnCfgUpdate",
                   data.toStdString(), ex.what());
            message = editorText(kUpdateFailed);
        }
        // Still null if parsing threw; the merge is skipped then and the failure message stands.
        if (download != nullptr) {
            KmmCfg copy(*download);
            if (kmmMergeAndSetActiveCfg(copy, package, true) != 0) {
                message = editorText(kUpdateFailed);
            } else {
                message = editorText(QT_TRANSLATE_NOOP("KmmEditor", "CFG has been updated"));
                // The editor's working configuration is now older than the merged one, so it is
                // marked not valid before the editor starts again. Without an open window it is
                // only marked.
                e().cfg.valid = false;
                if (e().editorWindow != nullptr) {
                    kmmEditorStart(false);
                    QMetaObject::invokeMethod(e().editorWindow, "fReinitWindow");
                }
            }
        }
    }
    toast(message);
}

void kmmOpenUserFilesFolder() {
    const std::filesystem::path folder = kmmCfgDir() / "UserFiles";
    std::error_code ec;
    // If exists() itself fails, ec is set and no folder is made, so that first error is the one
    // logged. create_directory makes only the last level, so the folder returned by kmmCfgDir has
    // to exist already.
    if (!std::filesystem::exists(folder, ec) && !ec) std::filesystem::create_directory(folder, ec);
    if (ec) {
        // Shown all the same: the file manager says what is wrong with it.
        XLOGFW(kLogModule, "{}: {}: {}", __func__, folder.string(), ec.message());
    }
    plrShowFolderKmm(
        QDir::toNativeSeparators(QDir::cleanPath(QString::fromStdString(utlPathToUtf8(folder)))).toStdString());
}
