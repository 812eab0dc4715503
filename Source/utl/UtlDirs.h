// The product's directories, the Windows-style known folders and the names of
// the kernel objects and endpoints that the product's processes share.
#pragma once

#include <filesystem>
#include <string>

// The installer records both directories in the registry (HKEY_LOCAL_MACHINE
// "SOFTWARE\Tarvix_vrd", values "UserDefinedDir" and "InstallDir"). Each function
// reads its value once per process and keeps it. A value that is unusable is a
// broken installation and a fatal break: the path forms need an absolute path,
// the text forms only a non-empty one.
std::filesystem::path utlDataDir();
// Empty when the registry names both directories as absolute paths; otherwise
// a text for the user naming the store, the missing values and how to install.
// Never breaks: a program checks it before it needs either directory.
std::string utlMissingInstallation();
// The data directory's text with "/" appended.
std::string utlGetDataDir();
std::filesystem::path utlInstallDir();
// The installation directory's text as stored.
std::string utlGetInstallDir();
// The machine's shared application-data folder.
std::filesystem::path utlGetWinSharedDocumentsFolder();

enum UtlKnownFolder : int {
    UTL_FOLDER_DOCUMENTS = 0,
    UTL_FOLDER_PICTURES = 1,
};
// The known folder, created when missing; when even that fails, the folder
// "Engine/UserData/<fallbackName>" under the data directory. Never fails.
std::filesystem::path utlKnownFolderPath(UtlKnownFolder folder, const std::string& fallbackName);
std::filesystem::path utlGetDocumentsFolder();
std::filesystem::path utlGetPicturesFolder();
// The text of the folder as it is now, or empty when it does not exist.
std::string utlGetMyDocumentsDir();
std::string utlGetMyPicturesDir();

// Texts derived from utlGetDataDir, kept after their first call.
std::string utlGetLogsDir();          // "<data>/Logs/"
std::string utlGetPlayerLogPath();    // "<data>/Logs/Player.log"
std::string utlGetClientAssetsDir();  // "<data>/Client/Assets/"
std::string utlGetSharedFolderDir();  // "<data>//Engine/UserData/SharedFolder/"

// "Global\tvx_<name>_vrd": every named kernel object shared between processes.
std::string utlGetGlobalObjectName(const std::string& name);
// "tvx_<name>_vrd": local IPC endpoints.
std::string utlGetObjectName(const std::string& name);
// "Tarvix_vrd".
std::string utlGetAppUserModelId();

inline std::string utlPathToUtf8(const std::filesystem::path& path) { return path.string(); }
