// Parts of the runtime that are not built yet: tags and conditions, position
// expressions, pointer and gamepad paths, the Pan and Script runtimes and the
// host's mouse input. Each gives its least behaviour.
#include "imap/Imap.h"
#include "imap/ImapExpr.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapUtils.h"

__attribute__((weak)) bool imapIsPositionExprTag(const std::string&) { return false; }
__attribute__((weak)) void imapRegisterImageId(const ImgdTrackedImageInfo&) {}
__attribute__((weak)) void imapSetTags(const std::unordered_set<std::string>&, const std::string&) {}
__attribute__((weak)) void imapEvaluateConditions() {}
__attribute__((weak)) void imapExprInitOperators() {}
__attribute__((weak)) void imapParsePositionExpr(const std::string&, std::vector<ImapExprTerm>&) {}
__attribute__((weak)) void imapClearTouchEvents() {}
__attribute__((weak)) bool imapGamepadKeyPath(int, int, uint16_t) { return true; }
__attribute__((weak)) bool imapRtIsScript(const ImapRt*) { return false; }
__attribute__((weak)) ImapRtPan* ImapUtils::findActivePan() { return nullptr; }
__attribute__((weak)) void imapRtPanActivate(ImapRtPan*, bool) {}
__attribute__((weak)) void imapSendHostMouseInput(uint32_t, uint32_t) {}
