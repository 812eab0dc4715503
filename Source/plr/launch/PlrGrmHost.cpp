// The player side of the game-rule actions (grm/GrmHost.h).
#include <QUrl>

#include "grm/GrmHost.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrStreamHost.h"
#include "plr/PlrWindow.h"

void grmHostRestartPlayer() { plrRequestRestart(); }

void grmHostNotifyInstanceConfigurationChanged() {
    // Without a player object there is nobody to tell, so neither the window side nor the stream
    // side is called.
    if (!g_plr) return;
    plrNotifyInstanceConfigurationChanged();
    plrStreamConfigurationChanged();
}

bool grmHostLaunchQlo(const std::string& argument) { return plrLaunchQlo(argument); }

// QString::fromStdString reads the bytes as UTF-8, so the address must be passed in that encoding.
bool grmHostOpenUrl(const std::string& url) { return plrOpenUrl(QUrl(QString::fromStdString(url))); }
