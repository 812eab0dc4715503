// Until the key-map module lands no key map is loaded.
#include "kmm/Kmm.h"

__attribute__((weak)) int kmmInit(QQuickWindow*, std::function<void()>) { return 0; }
__attribute__((weak)) void kmmOnActivityDisplayed(const std::string&) {}
__attribute__((weak)) bool kmmGetPanToggleKeyText(std::string&) { return false; }
__attribute__((weak)) int kmmFetchCfgForPackage(const std::string&, bool, int) { return 0; }
__attribute__((weak)) void kmmSwitchBuiltInScheme(const std::string&) {}
__attribute__((weak)) void kmmOverlaySetEnabled(bool, bool) {}
__attribute__((weak)) void kmmOverlayShow(bool) {}
