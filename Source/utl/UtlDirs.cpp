/*
 * Answers where the product keeps its data, program and user files, and how its shared objects are
 * named. The directories come from the registry and are kept in one process-wide record, where
 * each cache has its own once flag; path and text forms are read and cached separately. The log,
 * asset and shared-folder texts build on the data text, so their first call may be what reads it.
 * Known folders are looked up anew at each call, and object names are plain concatenation.
 */
#include "utl/UtlDirs.h"

#include <mutex>

#include "win/WinRegistry.h"
#include "win/WinShell.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;

constexpr const char* kBrand = "Tarvix";
// Part of the registry key, the object names and the application id alike, so a change here moves
// all three together and cuts the program off from values stored under the old key.
constexpr const char* kEdition = "vrd";
constexpr const char* kObjectPrefix = "tvx_";
constexpr const char* kGlobalPrefix = "Global\\";
constexpr const char* kShellFoldersKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Every cache is filled once, by the first call of its function, and only read after.
struct UtlGlobal {
    std::once_flag dataDirOnce, installDirOnce, sharedDocumentsOnce;
    std::filesystem::path dataDir, installDir, sharedDocuments;
    std::once_flag dataTextOnce, installTextOnce, logsOnce, clientAssetsOnce, sharedFolderOnce;
    std::string dataText, installText, logsText, clientAssetsText, sharedFolderText;
};

// Built on first use: other units' static initialisers ask for the data directory.
UtlGlobal& utl() {
    // Never deleted, so a static destructor that asks for a directory still finds the record.
    static UtlGlobal* g = new UtlGlobal;
    return *g;
}

std::string objectSuffix() { return std::string("_") + kEdition; }

// The derived texts: the data text and a fixed suffix.
const std::string& derivedText(std::once_flag& once, std::string& text, const char* suffix) {
    // The first call may enter utlGetDataDir's own call_once from inside this one; that works
    // because the two use different flags. The suffix counts only on that first call.
    std::call_once(once, [&] { text = utlGetDataDir() + suffix; });
    return text;
}

// Returns 0 on success, which is what the callers test; a value other than UTL_FOLDER_PICTURES
// means the documents folder.
int shellFolder(UtlKnownFolder folder, bool create, std::string* path) {
    WinKnownFolder id = folder == UTL_FOLDER_PICTURES ? WIN_FOLDER_PICTURES : WIN_FOLDER_DOCUMENTS;
    return winShellGetKnownFolderPath(id, create, path);
}

const std::string& productKey() {
    // A local static, so that it is ready even when another unit's static initialiser asks for a
    // directory before this file's own objects are built.
    static const std::string key = std::string("SOFTWARE\\") + kBrand + "_" + kEdition;
    return key;
}

std::string productValue(const char* name) { return xregGetString(WIN_HKEY_LOCAL_MACHINE, productKey(), name, ""); }
std::string readDataDir() { return productValue("UserDefinedDir"); }
std::string readInstallDir() { return productValue("InstallDir"); }
std::string readSharedDocuments() {
    return xregGetString(WIN_HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common AppData", "");
}

// A path form: read once, then tested on every call, so that no call ever
// returns an unusable path.
const std::filesystem::path& rootedPath(std::once_flag& once, std::filesystem::path& path, std::string (*read)(),
                                        const char* function, bool logUnusable) {
    std::call_once(once, [&] { path = read(); });
    // An empty or relative value such as "data" has no root directory, while "/srv/data" passes.
    // The test stands outside call_once because the cached value stays unusable for later callers
    // too.
    if (!path.has_root_directory()) {
        // The text speaks of installDir, and only utlInstallDir asks for it.
        if (logUnusable) XLOGFE(kLogModule, "{}: Failed to initialize installDir properly: Got {}", function, path);
        xplFatalBreak(kLogModule, __FILE__, __LINE__, function, function);
    }
    return path;
}

// A text form: read once; only an empty value is refused.
const std::string& productText(std::once_flag& once, std::string& text, const char* value, const char* what,
                               const char* suffix, const char* function) {
    // The test for an empty value runs only with the first read, unlike the one in rootedPath;
    // later calls return the kept text directly.
    std::call_once(once, [&] {
        std::string stored = productValue(value);
        if (stored.empty()) {
            XLOGE(kLogModule, "%s: Failed to get %s dir properly", function, what);
            xplFatalBreak(kLogModule, __FILE__, __LINE__, function, function);
        }
        text = stored + suffix;
    });
    return text;
}

}  // namespace

// The path as stored, with no "/" added; callers join further parts with the path operator.
std::filesystem::path utlDataDir() {
    UtlGlobal& g = utl();
    return rootedPath(g.dataDirOnce, g.dataDir, readDataDir, "utlDataDir", false);
}

std::string utlMissingInstallation() {
    std::string missing;
    for (const char* value : {"InstallDir", "UserDefinedDir"}) {
        // Reads the registry directly instead of through the caches, so the check neither triggers
        // the fatal break nor fixes a value for later calls. The condition is the one rootedPath
        // applies.
        if (std::filesystem::path(productValue(value)).has_root_directory()) continue;
        // With both values unusable the list reads "InstallDir" and "UserDefinedDir", each in its
        // quotes.
        missing += missing.empty() ? "" : " and ";
        missing += std::string("\"") + value + "\"";
    }
    if (missing.empty()) return {};
    return "no installation found: the registry store " + winRegStorePath() + " has no " + missing +
           " under HKEY_LOCAL_MACHINE\\" + productKey() +
           ". Install with scripts/installer <product folder> <data folder> <registry file> [instance] "
           "(TVX_REGISTRY_FILE names the registry file), or start the player with scripts/run.";
}

std::string utlGetDataDir() {
    UtlGlobal& g = utl();
    // A stored "/srv/data" becomes "/srv/data/", so callers append relative names without a
    // leading slash.
    return productText(g.dataTextOnce, g.dataText, "UserDefinedDir", "data", "/", "utlGetDataDir");
}

std::filesystem::path utlInstallDir() {
    UtlGlobal& g = utl();
    return rootedPath(g.installDirOnce, g.installDir, readInstallDir, "utlInstallDir", true);
}

std::string utlGetInstallDir() {
    UtlGlobal& g = utl();
    // No separator is added here, so a caller that appends a name must bring its own.
    return productText(g.installTextOnce, g.installText, "InstallDir", "install", "", "utlGetInstallDir");
}

std::filesystem::path utlGetWinSharedDocumentsFolder() {
    UtlGlobal& g = utl();
    return rootedPath(g.sharedDocumentsOnce, g.sharedDocuments, readSharedDocuments, "utlGetWinSharedDocumentsFolder",
                      false);
}

// Which known folder is looked up depends on `folder` alone; `fallbackName` serves the log lines
// and the last resort, so the two must be chosen to match.
std::filesystem::path utlKnownFolderPath(UtlKnownFolder folder, const std::string& fallbackName) {
    std::string path;
    if (shellFolder(folder, false, &path) == 0) return path;
    XLOGW(kLogModule, "Failed to get %s path, trying to create it", fallbackName.c_str());
    if (shellFolder(folder, true, &path) == 0) return path;
    XLOGW(kLogModule, "Failed to create %s directory, trying to create it under UserData", fallbackName.c_str());
    std::string fallback = utlGetDataDir() + "Engine/UserData/" + fallbackName;
    xfileCreateDirs(fallback);  // the folder is returned even when it cannot be made
    return fallback;
}

std::filesystem::path utlGetDocumentsFolder() { return utlKnownFolderPath(UTL_FOLDER_DOCUMENTS, "Documents"); }

std::filesystem::path utlGetPicturesFolder() { return utlKnownFolderPath(UTL_FOLDER_PICTURES, "Pictures"); }

std::string utlGetMyDocumentsDir() {
    std::string path;
    // Asks without creating and keeps nothing, so a later call can give a different answer.
    return shellFolder(UTL_FOLDER_DOCUMENTS, false, &path) == 0 ? path : std::string();
}

std::string utlGetMyPicturesDir() {
    std::string path;
    return shellFolder(UTL_FOLDER_PICTURES, false, &path) == 0 ? path : std::string();
}

std::string utlGetLogsDir() {
    UtlGlobal& g = utl();
    return derivedText(g.logsOnce, g.logsText, "Logs/");
}

std::string utlGetPlayerLogPath() {
    UtlGlobal& g = utl();
    // Shares its flag and text with utlGetLogsDir, and whichever runs first fills them, so both
    // must pass the same suffix. The file name is added to a copy, not to the cached text.
    return derivedText(g.logsOnce, g.logsText, "Logs/") + "Player.log";
}

std::string utlGetClientAssetsDir() {
    UtlGlobal& g = utl();
    return derivedText(g.clientAssetsOnce, g.clientAssetsText, "Client/Assets/");
}

std::string utlGetSharedFolderDir() {
    UtlGlobal& g = utl();
    // The suffix's leading '/' doubles the data text's own; every caller takes the
    // text as it is, and the path means the same.
    return derivedText(g.sharedFolderOnce, g.sharedFolderText, "/Engine/UserData/SharedFolder/");
}

// For the name "Player" this gives "Global\tvx_Player_vrd". Processes meet at an object only when
// they build the same text, so prefix and suffix must agree among them.
std::string utlGetGlobalObjectName(const std::string& name) { return kGlobalPrefix + utlGetObjectName(name); }

std::string utlGetObjectName(const std::string& name) { return kObjectPrefix + name + objectSuffix(); }

std::string utlGetAppUserModelId() { return kBrand + objectSuffix(); }
