// Parts of the runtime that are not built yet: the gamepad paths, the host's
// mouse input. Each gives its least behaviour.
#include "imap/Imap.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"
#include "xpl/Xpending.h"

// No gamepad registry holds a pad object to take the state.
XPL_PENDING void imapInjectGamepadState(uint32_t, uint16_t, uint8_t, uint8_t, int16_t, int16_t, int16_t, int16_t) {}
XPL_PENDING bool imapGamepadKeyPath(int, int, uint16_t) { return true; }
XPL_PENDING void imapSendHostMouseInput(uint32_t, uint32_t) {}
