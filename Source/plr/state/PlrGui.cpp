#include "plr/PlrGui.h"

#include <QMetaObject>

#include <cassert>

#include "xpl/Xhandoff.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

bool plrPostToGui(std::function<void()> work, Qt::ConnectionType type) {
    // A blocking connection from a thread holding a lock could deadlock the GUI thread.
    assert(type == Qt::AutoConnection || type == Qt::QueuedConnection);
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    QMetaObject::invokeMethod(app, xplHandedOff(std::move(work)), type);
    return true;
}

void plrLogGuiTimeout(const char* what, int timeoutMs) {
    XLOGW(kLogModule, "%s: the GUI thread did not answer within %d ms", what, timeoutMs);
}
