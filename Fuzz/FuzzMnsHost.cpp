// The macro module's host for the fuzz programs, which read and write files
// and play nothing.
#include "mns/MnsHost.h"

void plrInjectUiEventMns(int) {}
void plrSetGuestVolumeMns(bool, int, int) {}
void plrRestartPlayerMns() {}
void plrShowFolderMns(const std::string&) {}
void plrGetCurrentPackageMns(std::string* package) {
    if (package) package->clear();
}
bool plrIsEditingTextFieldMns() { return false; }
bool plrAreShortcutsEnabledMns() { return false; }

bool plrIsInstanceInShutdownListMns(const std::string&) { return false; }
