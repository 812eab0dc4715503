// Parts of the runtime that are not built yet: the host's mouse input. Each
// gives its least behaviour.
#include "imap/Imap.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"
#include "xpl/Xpending.h"

XPL_PENDING void imapSendHostMouseInput(uint32_t, uint32_t) {}
