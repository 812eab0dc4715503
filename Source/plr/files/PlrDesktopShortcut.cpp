// Desktop shortcuts of the instance's apps: desktop entries that start this
// player on this instance with the app, each with the app's icon as a PNG in
// the user's icon folder.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <sstream>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "hcall/HcallHost.h"
#include "plr/PlrGlobal.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Writes and deletes desktop entries that launch one app on the running instance. Creation settles
// the label and icon, from the app cache if the caller left either out, picks a file name that is
// not yet taken, converts the icon and passes the launch arguments to utlCreateShortcut. Removal
// keeps no record of what was made: it reads the arguments back from the entries on the desktop
// and looks for the instance name and the quoted package, so the argument format in the one must
// match the search in the other.
constexpr int kLogModule = XLOG_MODULE_PLR;
const QString kSuffix = QStringLiteral(".desktop");

// With letters, digits, '.' and '_' allowed, a name can hold neither a blank nor a quote, which
// keeps it one quoted word in the launch arguments. An empty name fails.
bool isAndroidPackageName(const std::string& package) {
    if (package.empty()) return false;
    for (unsigned char c : package)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

// Drops bytes instead of replacing them: "A/B: C" becomes "AB C". The set is plain ASCII, so
// multi-byte UTF-8 letters stay whole. The result can be empty.
std::string withoutForbidden(const std::string& text) {
    std::string out;
    for (char c : text)
        if (std::string_view("\\/|?*<>:\"\n").find(c) == std::string_view::npos) out += c;
    return out;
}

QString desktopFolder() { return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)); }

QString iconFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/icons"));
}

QStringList shortcutFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden);
}

// The icon file name must stay inside the app cache.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The cached icon again as PNG, written with a crash-safe replace.
void writeIcon(const QString& source, const QString& target) {
    QImage image;
    // The image is decoded and then encoded in memory, so a source that cannot be read leaves an
    // existing target as it was.
    if (!image.load(source)) return;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return;
    QDir().mkpath(QFileInfo(target).path());
    if (int rc = xfileReplace(target.toStdString(), png.constData(), static_cast<size_t>(png.size()), 0644); rc != 0)
        XLOGE(kLogModule, "%s: cannot write %s: %s", "plrCreateDesktopShortcut", target.toUtf8().constData(),
              xerrToString(rc).c_str());
}

}  // namespace

void plrCreateDesktopShortcut(const std::string& package, const std::string& appLabel,
                              const std::string& iconFileName) {
    if (!isAndroidPackageName(package)) return;
    std::string label = appLabel;
    std::string icon = iconFileName;
    // If either is missing, both are taken from the cache, replacing one the caller did give.
    if (label.empty() || icon.empty()) {
        AppcInstance* cache = appcGetInstance();
        AppcAppInfo info;
        if (!cache || cache->getUserApp(package, info) != 0) return;
        label = info.appLabel;
        icon = info.iconFileName;
    }

    std::string name = withoutForbidden(label);
    const std::vector<std::string> images = confGetList("tvx.installed_images");
    // The first installed image gets the bare label, others a suffix: "Chess" on an instance
    // displayed as "Work" becomes "Chess - Work".
    if (images.empty() || images.front() != g_plr->instanceName)
        name += " - " + withoutForbidden(confGetInstanceString("display_name"));
    if (name.empty() || name == "." || name == "..") {
        XLOGFE(kLogModule, "{}: refused shortcut name for app {}", __func__, package);
        return;
    }

    // A user without a desktop folder keeps none: the folder is not made for them.
    const QString folder = desktopFolder();
    if (!QFileInfo(folder).isDir()) {
        XLOGFI(kLogModule, "No desktop folder {}: no shortcut for app: {}", folder.toStdString(), appLabel);
        return;
    }
    const QStringList existing = shortcutFiles(folder);
    const QString base = QString::fromStdString(name);
    QString fileName = base + kSuffix;
    // With "Chess.desktop" on the desktop the next one is "Chess (1).desktop", then "Chess
    // (2).desktop", so the earlier entries stay.
    for (int counter = 1; existing.contains(fileName, Qt::CaseSensitive); ++counter)
        fileName = QStringLiteral("%1 (%2)").arg(base).arg(counter) + kSuffix;

    std::string iconTarget;
    if (isPlainFileName(icon)) {
        const fs::path cacheFolder = utlDataDir() / "Engine" / fs::u8path(g_plr->instanceName) / "AppCache";
        const QString source = QString::fromStdString((cacheFolder / fs::u8path(icon)).string());
        XLOGI(kLogModule, "Shortcut icon file path: %s", source.toUtf8().constData());
        const QFileInfo sourceInfo(source);
        // The instance name is part of the file name, so two instances keep separate icons: icon
        // "a.b.png" on instance "X" becomes "tvx_X_a.b.png".
        const QString target = iconFolder() + QStringLiteral("/tvx_") + QString::fromStdString(g_plr->instanceName) +
                               QLatin1Char('_') + sourceInfo.completeBaseName() + QStringLiteral(".png");
        if (sourceInfo.suffix() == QLatin1String("png")) writeIcon(source, target);
        iconTarget = target.toStdString();
    }

    const char* format = confGetBool("tvx.enable_qlo_app_shortcuts")
                             ? "--instance {} --cmd launchAppWithQlo --package \"{}\" --source desktop_shortcut"
                             : "--instance {} --cmd launchApp --package \"{}\" --source desktop_shortcut";
    std::string arguments = format;
    // Each find takes the first {} left, so the instance has to be filled in before the package.
    arguments.replace(arguments.find("{}"), 2, g_plr->instanceName);
    arguments.replace(arguments.find("{}"), 2, package);
    const std::string link = (folder + QLatin1Char('/') + fileName).toStdString();
    if (utlCreateShortcut((utlInstallDir() / "QV-Player").string(), link, arguments, iconTarget) == 0)
        XLOGFI(kLogModule, "Shortcut created for app: {}", appLabel);
    else
        XLOGFE(kLogModule, "Shortcut creation failed for app: {}", appLabel);
}

void plrRemoveDesktopShortcuts(const std::string& package) {
    const QString folder = desktopFolder();
    // The quotes are part of the word to find, as the arguments were written with them; a longer
    // package name that begins with this one does not match.
    const std::string quoted = "\"" + package + "\"";
    for (const QString& file : shortcutFiles(folder)) {
        const std::string path = (folder + QLatin1Char('/') + file).toStdString();
        std::istringstream parts(xstrUtf16ToUtf8(utlGetShortcutArguments(path)));
        bool instance = false, named = false;
        for (std::string part; parts >> part;) {
            // Words are compared whole and in any position; both must be there, so the same app's
            // entries for other instances stay.
            instance = instance || part == g_plr->instanceName;
            named = named || part == quoted;
        }
        if (instance && named) {
            std::error_code ec;
            fs::remove(fs::u8path(path), ec);
        }
    }
}
