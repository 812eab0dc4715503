// Until the overlay and the editor exist: nothing is shown.
#include "kmm/Kmm.h"
#include "xpl/Xpending.h"

XPL_PENDING void kmmOverlayInit(QWindow*, std::function<void()>) {}
XPL_PENDING void kmmEditorInit(QWindow*) {}
XPL_PENDING void kmmOverlaySetEnabled(bool, bool) {}
XPL_PENDING void kmmOverlayShow(bool) {}
XPL_PENDING void kmmOverlayRebuild(KmmCfg&) {}
XPL_PENDING void kmmOverlayShowCrosshair(bool) {}
XPL_PENDING void kmmOverlayShowSmartScrollPopup(const std::vector<int>&, int) {}
XPL_PENDING void kmmEditorRelayout(bool, bool) {}
XPL_PENDING void kmmEditorAssignGamepadKey(const QString&) {}

// The input path: no editor window takes keys or pointer events.
XPL_PENDING bool kmmEditorOnKeyEvent(uintptr_t, int, int, uint16_t) { return false; }
XPL_PENDING void kmmEditorOnMouseEvent(int, const UiMouseEvent&, double, const int[4], double) {}
XPL_PENDING void kmmEditorOnFocusChanged(bool) {}
XPL_PENDING bool kmmEditorIsCapturingGamepadKey() { return false; }
XPL_PENDING void kmmEditorClose() {}
XPL_PENDING QQuickWindow* kmmOverlayGetWindow() { return nullptr; }

// Until the editor exists there is no window whose Save an edit enables.
XPL_PENDING void kmmEditorOnSchemeModified() {}
