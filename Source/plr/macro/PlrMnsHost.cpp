// The macro module's host functions: played UI and volume events go the way
// the player's own do; the rest are the player's own calls.
#include "mns/MnsHost.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrWindow.h"

void plrInjectUiEventMns(int code) { plrInjectUiEvent(code); }

void plrSetGuestVolumeMns(bool mute, int level, int maxLevel) { plrSetGuestVolume(mute, level, maxLevel); }

// The stop path lies above the window: the backend's restart hook reaches it.
void plrRestartPlayerMns() {
    plrPostToGui([] {
        if (g_plr && g_plr->plrBackend) g_plr->plrBackend->restartPlayer();
    });
}

void plrShowFolderMns(const std::string& path) { plrShowInFileManager(QString::fromStdString(path), false); }

void plrGetCurrentPackageMns(std::string* package) { *package = plrGetCurrentPackage(); }

bool plrIsEditingTextFieldMns() { return plrIsEditingTextField(); }

bool plrAreShortcutsEnabledMns() { return plrAreShortcutsEnabled(); }
