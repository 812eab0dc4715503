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
XPL_PENDING bool kmmToggleKeyMapping() { return true; }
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
