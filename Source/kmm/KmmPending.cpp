// Until the cloud update, the overlay and the editor exist: nothing is fetched
// and nothing is shown.
#include "xpl/Xpending.h"
#include "kmm/Kmm.h"

XPL_PENDING int kmmFetchCfgForPackage(const std::string&, bool, int64_t) { return 0; }
XPL_PENDING void kmmOverlayInit(QWindow*, std::function<void()>) {}
XPL_PENDING void kmmEditorInit(QWindow*) {}
XPL_PENDING bool kmmGetPanToggleKeyText(std::string&) { return false; }
XPL_PENDING void kmmOverlaySetEnabled(bool, bool) {}
XPL_PENDING void kmmOverlayShow(bool) {}
