// Until the editor exists: nothing is shown.
#include "kmm/Kmm.h"
#include "xpl/Xpending.h"

XPL_PENDING void kmmEditorInit(QWindow*) {}
XPL_PENDING void kmmEditorRelayout(bool, bool) {}
XPL_PENDING void kmmEditorAssignGamepadKey(const QString&) {}

// The input path: no editor window takes keys or pointer events.
XPL_PENDING bool kmmEditorOnKeyEvent(uintptr_t, int, int, uint16_t) { return false; }
XPL_PENDING void kmmEditorOnMouseEvent(int, const UiMouseEvent&, double, const int[4], double) {}
XPL_PENDING void kmmEditorOnFocusChanged(bool) {}
XPL_PENDING bool kmmEditorIsCapturingGamepadKey() { return false; }
XPL_PENDING void kmmEditorClose() {}

// Until the editor exists there is no window whose Save an edit enables.
XPL_PENDING void kmmEditorOnSchemeModified() {}
