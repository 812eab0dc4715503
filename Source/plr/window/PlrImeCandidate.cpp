// Placing the input method's candidate list. Its own unit, so that a test may bring its own.
#include <QCoreApplication>
#include <QQuickWindow>

#include <QGuiApplication>
#include <QInputMethod>
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ui/UiNative.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

void plrImeMoveCandidateWindow(PlrWindowHandle window, int x, int y) {
    if (!g_plr || !g_plr->imeComposing) return;
    // The guest's cursor report names the main window; the input window holds the input context.
    if (window != 0 && window == g_plr->mainWindowHandle) window = g_plr->inputWindowHandle;
    if (!plrImeHasContext(window)) {
        XLOGE(kLogModule, "Failed to get Imm context");
        return;
    }
    const UiWindowRect r = uiGetWindowRect(window);
    const int w = r.right - r.left, h = r.bottom - r.top;
    QPoint point;
    if (x < 0 || y < 0) {
        point = QPoint(static_cast<int>(w * g_plr->imeAnchorX), static_cast<int>(h * g_plr->imeAnchorY));
    } else {
        int gw = g_plr->guestFrameWidth, gh = g_plr->guestFrameHeight;
        if (gw <= 0 || gh <= 0 || w <= 0 || h <= 0) return;
        // Shown rotated: the guest's width runs along the window's height.
        if (std::fabs(g_plr->displayAspect - float(gw) / float(gh)) > 0.1f) std::swap(gw, gh);
        // The guest's cursor is scaled in 64 bits and kept inside the window, whatever it says.
        const int64_t px = std::clamp<int64_t>((int64_t{x} + 40) * w / gw, 0, w);
        const int64_t py = std::clamp<int64_t>(int64_t{y} * h / gh, 0, h);
        point = QPoint(static_cast<int>(px), static_cast<int>(py));
        g_plr->imeAnchorX = double(point.x()) / w;
        g_plr->imeAnchorY = double(point.y()) / h;
    }
    plrImeSetCandidatePoint(point);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}
