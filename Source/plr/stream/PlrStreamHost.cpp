// The live-stream backend as the window and the boot-time data reach it.
#include "plr/PlrStreamHost.h"

#include <QJsonArray>

#include "plr/PlrBoot.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrLsgBackend.h"
#include "ui/Ui.h"
#include "xpl/XguiThread.h"

// Makes the stream backend known to QML and passes window moves, configuration changes and boot
// data on to it. This init has to come first: until it has made the backend, the other functions
// do nothing and their data is not kept. A repeated call reuses the same backend.
void plrStreamUiInit() {
    XPL_ASSERT_GUI_THREAD();
    if (!g_plr) return;
    if (!g_plr->lsgBackend) g_plr->lsgBackend = new PlrLsgBackend();
    uiSetContextProperty(QStringLiteral("lsgBackend"), g_plr->lsgBackend);
}

void plrStreamWindowRepositioned() {
    PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr;
    // Outside a running screen stream there is no capture region to follow the window.
    if (backend && backend->sidebarScreenStreamActive()) backend->updateScreenCaptureParams();
}

void plrStreamConfigurationChanged() {
    plrPostToGui(
        [] {
            // The backend is looked up when the posted call runs, not when it is posted.
            if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr) backend->onConfigurationChanged();
        },
        Qt::QueuedConnection);
}

void plrLsgSetSurveyUrl(const QString& url) {
    if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr) backend->setBootSurveyUrl(url);
}

void plrLsgUpdateStreamingSupportedPackages(const QStringList& packages) {
    if (PlrLsgBackend* backend = g_plr ? g_plr->lsgBackend : nullptr)
        backend->updateStreamingSupportedPackages(QJsonArray::fromStringList(packages));
}
