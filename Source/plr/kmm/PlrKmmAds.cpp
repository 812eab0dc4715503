// The ads backend hears that the key-map editor closed: a banner may show again.
#include "kmm/KmmHost.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"

void plrAdsOnEditorWindowClosed() {
    // By name: the backend lies above this library.
    if (g_plr && g_plr->adsBackend) g_plr->adsBackend->setProperty("editorWindowVisible", false);
}
