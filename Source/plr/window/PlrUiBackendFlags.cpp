// The UI backend's two flags that every key press reads. A unit of their own, so
// that the shortcut dispatch brings no audio or camera code into a program.
#include "plr/PlrWindow.h"
#include "ui/Ui.h"

bool plrIsEditingTextField() {
    return g_plr->uiBackend != nullptr && g_plr->uiBackend->property("pIsEditingTextfield").toBool();
}

bool plrAreShortcutsEnabled() { return g_plr->uiBackend != nullptr && g_plr->uiBackend->isShortcutsEnabled(); }
