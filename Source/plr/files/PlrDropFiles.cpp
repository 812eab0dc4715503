// Files dropped on the guest view: APKs are installed, studio exports (an
// archive with "metadata.json" and an APK) are extracted and installed, and
// every other file is imported into the guest's media storage.
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include "cld/Cld.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/files/PlrFilesInt.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {
// Walks the files of a drop on the calling thread and sorts them by extension and content. An APK
// goes to the installer at once; an archive is listed, and if it is a studio export it is checked,
// extracted into a folder of its own and its APK installed from there. The rest is collected and
// imported in one call after the loop, once the free space has been checked. External tools are
// run and waited for in place, so a drop lasts as long as they do. The inspector's path is guarded
// by a mutex, and the extraction timeout is atomic.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr int kToolWaitMs = 30000;

std::mutex g_inspectorMutex;
std::string g_inspector;
std::atomic<int> g_extractTimeoutMs{10 * 60 * 1000};

std::string apkInspector() {
    std::lock_guard lock(g_inspectorMutex);
    return g_inspector.empty() ? (utlInstallDir() / "QV-Aapt").string() : g_inspector;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Runs the program; its whole output (local 8-bit code page) when it ended
// within `waitMs`, else nullopt (it is then killed).
std::optional<QString> runTool(const std::string& program, const QStringList& arguments, int waitMs) {
    QProcess process;
    process.start(QString::fromStdString(program), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        XLOGFE(kLogModule, "{}: {} could not be started", "plrGetDropFiles", program);
        // An empty output, unlike nullopt, lets the caller go on; it finds no table or package
        // line in it, so nothing is installed.
        return QString();
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The listing's table (between the "----" rules) names "metadata.json" and an APK.
bool isStudioListing(const QString& listing) {
    bool inTable = false, metadata = false, apk = false;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("----"))) {
            // The first rule line opens the table and the next closes it, so the archive's own
            // path in the header does not count as a member.
            inTable = !inTable;
        } else if (inTable) {
            if (line.contains(QLatin1String("metadata.json")))
                metadata = true;
            else if (line.contains(QLatin1String(".apk")) || line.contains(QLatin1String(".xapk")))
                apk = true;
        }
    }
    return metadata && apk;
}

void sendDropStats(const std::string& package, const std::string& extraData, const std::string& attemptId) {
    cldSendAppInstallStatsV2("apk_dragdrop", package, 0, "", "", "apk_dragdrop", extraData, attemptId, "success", "0",
                             "", "");
}

void removeOutFolder(const fs::path& out, bool partial) {
    std::error_code ec;
    // The status is taken without following links, so a dangling link at this path counts as
    // present; remove_all then deletes the link, not what it points to.
    if (!fs::exists(fs::symlink_status(out, ec))) return;
    fs::remove_all(out, ec);
    if (!ec) return;
    if (partial)
        XLOGFE(kLogModule, "Unable to delete partially extracted out folder at path {}, Exc: {}", out.string(),
               ec.message());
    else
        XLOGFE(kLogModule, "Unable to delete already existed out folder at path {}, Exc: {}", out.string(),
               ec.message());
}

// Extracts a studio export and installs the APK it holds. False when the
// archive is no studio export, so it is imported as a file.
bool installStudioExport(const std::string& path, uint64_t archiveSize) {
    XLOGI(kLogModule, "Checking for studio zip from drop file");
    const std::string tool = plrExtractTool();
    std::optional<QString> listing = runTool(tool, {"l", QString::fromStdString(path)}, kToolWaitMs);
    if (!listing || !isStudioListing(*listing)) return false;
    // From here on the archive counts as handled: each failure below returns true, so it is not
    // imported as a plain file as well.
    XLOGFI(kLogModule, "Installing studio zip from drop file {}", path);

    std::string refusal;
    uint64_t unpacked = 0;
    if (!plrArchiveMembersStayInside(tool, path, refusal, &unpacked)) {
        XLOGFE(kLogModule, "{}: archive {} refused: {}", "plrGetDropFiles", path, refusal);
        return true;
    }
    // Room is needed for 1.1 times the archive and for the listed sizes of its members: 100 MB
    // packed and 300 MB unpacked need 300 MB free. Free space that cannot be read counts as 0 and
    // refuses the archive.
    const uint64_t required = static_cast<uint64_t>(static_cast<double>(archiveSize) * 1.1);
    const uint64_t available = plrFreeSpace(plrSharedFolderDir()).value_or(0);
    if (available < required || available < unpacked) {
        XLOGFE(kLogModule, "Insufficient space available to extract zip file : {}", available);
        return true;
    }
    // "..zip" has the stem ".": the output folder must be a folder of its own.
    const std::string stem = fs::u8path(plrFileNameComponent(path)).stem().string();
    if (stem.empty() || stem == "." || stem == "..") {
        XLOGFE(kLogModule, "{}: refused archive name {}", "plrGetDropFiles", path);
        return true;
    }
    const fs::path out = plrSharedFolderDir() / fs::u8path(g_plr->instanceName) / "VododeRud" / fs::u8path(stem);
    // Leftovers of an earlier drop with the same name go first, or the search below could pick an
    // old APK.
    removeOutFolder(out, false);

    QProcess extract;
    extract.start(QString::fromStdString(tool),
                  {"x", QString::fromStdString(path), QString::fromStdString("-o" + out.string()), "-aoa"},
                  QIODevice::ReadWrite);
    bool normal = false;
    if (extract.waitForStarted(-1)) {
        extract.closeWriteChannel();
        if (!extract.waitForFinished(g_extractTimeoutMs)) {
            XLOGFE(kLogModule, "{}: the extraction of {} took too long", "plrGetDropFiles", path);
            // A killed process reports a crash exit, so normal becomes false and the partial
            // folder is removed below.
            extract.kill();
            extract.waitForFinished(-1);
        }
        normal = extract.exitStatus() == QProcess::NormalExit && extract.state() == QProcess::NotRunning;
    }
    // The links can be judged only now that they are on disk, and must be before a file in the
    // folder is used.
    if (!normal || !plrLinksStayInside(out)) {
        XLOGFE(kLogModule, "Failed to extract image zip file : {}", extract.exitCode());
        removeOutFolder(out, true);
        return true;
    }
    XLOGFI(kLogModule, "Zip file {}, successfully extracted to {}", path, out.string());

    std::string apk;
    std::error_code ec;
    // Looks at the top level alone and takes the first match in directory order; the suffix test
    // is case-sensitive, and a link named like an APK is passed over.
    for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().string();
        const bool isApk = name.ends_with(".apk") || name.ends_with(".xapk");
        if (isApk && it->symlink_status(ec).type() == fs::file_type::regular) {
            apk = name;
            break;
        }
    }
    if (apk.empty()) return true;
    XLOGFI(kLogModule, "Installing apk at path: {}", apk);
    std::optional<QString> badging =
        runTool(apkInspector(), {"dump", "badging", QString::fromStdString(apk)}, kToolWaitMs);
    if (!badging) return true;
    // The lazy group ends at the first quote: "package: name='com.a.b' versionCode='3'" gives
    // com.a.b.
    static const QRegularExpression packageLine(QStringLiteral("package:\\sname='(.+?)'"));
    const QRegularExpressionMatch match = packageLine.match(*badging);
    if (!match.hasMatch()) return true;
    const std::string package = match.captured(1).toStdString();
    XLOGFI(kLogModule, "Installing apk at path: {} for package: {}", apk, package);
    const std::string attemptId = utlUuidToString(utlGenerateUuid());
    sendDropStats(package, plrFileNameComponent(path), attemptId);
    // The installer gets the folder, not the APK found in it; a directly dropped APK is passed as
    // a file with the last argument false.
    plrFilesInstallApk(out.string(), false, attemptId, "apk_dragdrop", package, "", true);
    return true;
}

void showDropLowDiskDialog() {
    plrShowLowDiskDialog(QObject::tr("Your PC is out of disk space. Please free up disk space to continue using %1.")
                             .arg(QStringLiteral("Tarvix"), 0, QLatin1Char(' ')));
}

}  // namespace

// Named as the callers know it, for its log lines.
namespace files {
void plrGetDropFiles(uintptr_t* cell) {
    const WinHdrop drop = *cell;
    // Ended exactly once, whatever happens to the files.
    struct Finish {
        WinHdrop drop;
        ~Finish() { winDragFinish(drop); }
    } finish{drop};

    std::vector<std::string> imports;
    uint64_t importSize = 0;
    auto addImport = [&](const std::string& path) {
        std::error_code ec;
        const uint64_t size = fs::file_size(fs::u8path(path), ec);
        if (ec) {
            XLOGFE(kLogModule, "{}: cannot read the size of {}: {}", __func__, path, ec.message());
            return;
        }
        imports.push_back(path);
        // Stops at the largest value instead of wrapping, so a huge total cannot pass the space
        // check as a small one.
        importSize = size > UINT64_MAX - importSize ? UINT64_MAX : importSize + size;
    };

    const uint32_t count = winDragQueryFileCount(drop);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string path = winDragQueryFile(drop, i);
        const std::string ext = lower(plrDropExtension(path));
        std::error_code ec;
        // One folder ends the drop: files collected so far are discarded and later ones are not
        // looked at, but APKs met earlier have been passed to the installer.
        if (fs::is_directory(fs::u8path(path), ec)) {
            imports.clear();
            plrInvokeMainWindow("fShowImportFolderUnsupportedPopup");
            break;
        }
        if (ext == ".apk" || ext == ".xapk") {
            XLOGFI(kLogModule, "Installing apk from drop file {}", path);
            const std::string attemptId = utlUuidToString(utlGenerateUuid());
            sendDropStats("", plrFileNameComponent(path), attemptId);
            plrFilesInstallApk(path, false, attemptId, "apk_dragdrop", "", "", false);
        } else if (ext == ".zip" || ext == ".7z") {
            const uint64_t size = fs::file_size(fs::u8path(path), ec);
            if (ec || !installStudioExport(path, size)) addImport(path);
        } else {
            addImport(path);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    if (imports.empty()) return;
    const std::optional<uint64_t> available = plrFreeSpace(utlDataDir());
    if (!available) {
        XLOGFE(kLogModule, "{}: cannot read the free space of {}", __func__, utlDataDir().string());
        return;
    }
    // With 101 bytes free the half is 50: an import of 50 passes, one of 51 is refused.
    if (importSize > *available / 2) {  // below twice the import size, without overflow
        showDropLowDiskDialog();
        return;
    }
    plrImportFilesToGuest(imports);
}
}  // namespace files

// Standard exceptions stop here; the handle has been finished by then, since unwinding runs the
// destructor of finish. A null pointer is ignored.
void plrFilesGetDropFiles(uintptr_t* drop) {
    if (!drop) return;
    try {
        files::plrGetDropFiles(drop);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: the drop failed: {}", "plrGetDropFiles", e.what());
    }
}

// An empty path goes back to the program in the install folder.
void plrSetApkInspector(const std::string& program) {
    std::lock_guard lock(g_inspectorMutex);
    g_inspector = program;
}

void plrSetExtractTimeout(int milliseconds) { g_extractTimeoutMs = milliseconds; }

// Keeps the dot and the letter case: "a.APK" gives ".APK". Text from a colon on is cut first, so
// "a.apk:x" gives ".apk"; a name whose one dot is its first character, such as ".zip", gives an
// empty string.
std::string plrDropExtension(const std::string& path) {
    std::string name = plrFileNameComponent(path);
    if (size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
    if (name == "." || name == "..") return "";
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    return name.substr(dot);
}
