// Shell folders of this platform: the known folders the program asks for, mapped
// to the user's XDG folders.
#pragma once

#include <string>

enum WinKnownFolder : int {
    WIN_FOLDER_DOCUMENTS = 0,     // XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents
    WIN_FOLDER_PICTURES = 1,      // XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures
    WIN_FOLDER_PROGRAM_DATA = 2,  // the shared application data: $XDG_DATA_HOME, else ~/.local/share
};

// The folder's path. Without `create` the folder must exist (ENOENT, or ENOTDIR
// when something else is there); with it, the folder and its parents are created.
// Returns 0 or an errno value; EINVAL for an unknown folder or no home folder.
int winShellGetKnownFolderPath(WinKnownFolder folder, bool create, std::string* path);
