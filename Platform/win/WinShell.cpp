/*
 * Finds the user's folders from environment variables, the user-dirs.dirs file and the account
 * record. Each known folder takes its configured place first and a default below the home folder
 * otherwise. An empty string means "not found" between the helpers, and the last step turns it
 * into an errno value.
 */
#include "win/WinShell.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "win/WinInt.h"

namespace {

std::string absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // The XDG rules ignore relative folders.
    return value != nullptr && value[0] == '/' ? value : std::string();
}

// One entry of user-dirs.dirs: NAME="$HOME/rel" or NAME="/abs"; empty when the
// file or the entry is missing or malformed.
std::string userDir(const std::string& name, const std::string& home) {
    std::ifstream in(winConfigHome() + "/user-dirs.dirs");
    std::string found;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // The "=" is compared too, so a longer name that merely begins with this one does not
        // match.
        if (line.compare(start, name.size() + 1, name + "=") != 0) continue;
        std::string value = line.substr(start + name.size() + 1);
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // substr(5) drops "$HOME" and keeps the slash: "$HOME/Docs" with home /home/u gives
        // /home/u/Docs. A relative value changes nothing, so an earlier match stays.
        if (value == "$HOME")
            found = home;
        else if (value.rfind("$HOME/", 0) == 0)
            found = home + value.substr(5);
        else if (!value.empty() && value[0] == '/')
            found = value;
    }
    return found;  // the last entry wins, as when the file is sourced
}

}  // namespace

std::string winHomeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset and the account record is asked instead.
    if (home != nullptr && *home) return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found != nullptr && found->pw_dir)
        return found->pw_dir;
    return {};
}

std::string winConfigHome() {
    std::string config = absoluteEnv("XDG_CONFIG_HOME");
    if (!config.empty()) return config;
    std::string home = winHomeDir();
    // An empty home is passed on, since adding "/.config" to it would name a folder in the root.
    return home.empty() ? home : home + "/.config";
}

int winShellGetKnownFolderPath(WinKnownFolder folder, bool create, std::string* path) {
    std::string home = winHomeDir();
    std::string result;
    switch (folder) {
        case WIN_FOLDER_DOCUMENTS:
            result = userDir("XDG_DOCUMENTS_DIR", home);
            if (result.empty() && !home.empty()) result = home + "/Documents";
            break;
        case WIN_FOLDER_PICTURES:
            result = userDir("XDG_PICTURES_DIR", home);
            if (result.empty() && !home.empty()) result = home + "/Pictures";
            break;
        case WIN_FOLDER_PROGRAM_DATA:
            result = absoluteEnv("XDG_DATA_HOME");
            if (result.empty() && !home.empty()) result = home + "/.local/share";
            break;
    }
    if (result.empty()) return EINVAL;
    std::error_code ec;
    if (create) {
        std::filesystem::create_directories(result, ec);
        if (ec) return ec.value() != 0 ? ec.value() : EIO;
    }
    // Checked after creating as well; on failure `path` keeps its old value.
    if (!std::filesystem::is_directory(result, ec)) {
        return std::filesystem::exists(result, ec) ? ENOTDIR : ENOENT;
    }
    *path = result;
    return 0;
}
