#include "plr/PlrWindow.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}  // namespace

// There is no touch keyboard program on this platform (and no tablet mode): the calls log only.
void plrOpenOnScreenKeyboard() { XLOGD(kLogModule, "Launch on screen keyboard"); }
void plrCloseOnScreenKeyboard() {}
