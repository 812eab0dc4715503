// Until the cloud update, the overlay and the editor exist: nothing is fetched
// and nothing is shown.
#include "kmm/Kmm.h"

__attribute__((weak)) int kmmFetchCfgForPackage(const std::string&, bool, int64_t) { return 0; }
__attribute__((weak)) void kmmOverlayInit(QWindow*, std::function<void()>) {}
__attribute__((weak)) void kmmEditorInit(QWindow*) {}
