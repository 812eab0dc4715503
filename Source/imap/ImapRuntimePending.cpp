// Parts of the runtime that are not built yet: tags and conditions, position
// expressions, pointer and gamepad paths, the Pan and Script runtimes and the
// host's mouse input. Each gives its least behaviour.
#include "imap/Imap.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"
#include "xpl/Xpending.h"

XPL_PENDING bool imapIsPositionExprTag(const std::string&) { return false; }
XPL_PENDING void imapRegisterImageId(const ImgdTrackedImageInfo&) {}
XPL_PENDING void imapSetTags(const std::unordered_set<std::string>&, const std::string&) {}
XPL_PENDING void imapEvaluateConditions() {}
XPL_PENDING void imapExprInitOperators() {}
XPL_PENDING void imapParsePositionExpr(const std::string&, std::vector<ImapExprTerm>&) {}
XPL_PENDING void imapClearTouchEvents() {}
XPL_PENDING bool imapGamepadKeyPath(int, int, uint16_t) { return true; }
XPL_PENDING bool imapRtIsScript(const ImapRt*) { return false; }
XPL_PENDING ImapRtPan* ImapUtils::findActivePan() { return nullptr; }
XPL_PENDING void imapRtPanActivate(ImapRtPan*, bool) {}
XPL_PENDING void imapSendHostMouseInput(uint32_t, uint32_t) {}
