// Until the cloud update, the overlay and the editor exist: nothing is fetched
// and nothing is shown.
#include "kmm/Kmm.h"
#include "xpl/Xpending.h"

#include <atomic>

XPL_PENDING int kmmFetchCfgForPackage(const std::string&, bool, int64_t) { return 0; }
XPL_PENDING void kmmOverlayInit(QWindow*, std::function<void()>) {}
XPL_PENDING void kmmEditorInit(QWindow*) {}
XPL_PENDING void kmmSetClipboardText(const std::string&) {}
XPL_PENDING void kmmRegisterBackend() {}
XPL_PENDING bool kmmGetPanToggleKeyText(std::string&) { return false; }
XPL_PENDING void kmmOverlaySetEnabled(bool, bool) {}
XPL_PENDING void kmmOverlayShow(bool) {}

// The input path: no editor window takes keys or pointer events and no
// combination is captured; the gamepad connection is only kept.
namespace {
std::atomic<bool> g_gamepadConnected{false};
}
XPL_PENDING bool kmmRecordComboKey(int, int, uint16_t) { return false; }
XPL_PENDING bool kmmEditorOnKeyEvent(uintptr_t, int, int, uint16_t) { return false; }
XPL_PENDING void kmmEditorOnMouseEvent(int, const UiMouseEvent&, double, const int[4], double) {}
XPL_PENDING void kmmEditorOnFocusChanged(bool) {}
XPL_PENDING bool kmmEditorIsCapturingGamepadKey() { return false; }
XPL_PENDING void kmmSetGamepadConnectedState(bool connected) { g_gamepadConnected = connected; }
XPL_PENDING bool kmmIsGamepadConnected() { return g_gamepadConnected; }
XPL_PENDING void kmmEditorClose() {}
XPL_PENDING QQuickWindow* kmmOverlayGetWindow() { return nullptr; }

// Until the editor exists there is no window whose Save an edit enables.
XPL_PENDING void kmmOnControlEdited() {}

// The numbering rule of the scheme names, ahead of the editor's clone command
// that shares it.
XPL_PENDING QString kmmMakeUniqueSchemeName(const QStringList& names, const QString& name) {
    bool taken = false;
    qint64 largest = 0;
    for (const QString& existing : names) {
        if (!existing.startsWith(name, Qt::CaseInsensitive)) continue;
        taken = true;
        // name, " (", a decimal number, ")": the positions after the name are exact.
        if (existing.size() <= name.size() + 3 || existing[name.size()] != u' ' || existing[name.size() + 1] != u'(' ||
            !existing.endsWith(u')'))
            continue;
        bool ok = false;
        qint64 n = existing.mid(name.size() + 2, existing.size() - name.size() - 3).toLongLong(&ok);
        if (ok && n > largest) largest = n;
    }
    return taken ? QStringLiteral("%1 (%2)").arg(name).arg(largest + 1) : name;
}
