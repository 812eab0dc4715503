// The cursor change, posted to the GUI thread. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

void plrSetCursorByName(const std::string& name) {
    plrPostToGui([name] { plrApplyCursor(name); });
}
