// Until the input-map runtime exists, applied schemes reach no runtime: nothing
// is kept and no tag is ever active.
#include "xpl/Xpending.h"
#include "imap/Imap.h"

XPL_PENDING void imapSetSkillData(const std::unordered_map<std::string, std::vector<double>>&) {}
XPL_PENDING void imapSetControls(const std::vector<ImapControl*>&, const std::string&) {}
XPL_PENDING bool imapIsImageDetectionEnabled() { return true; }
XPL_PENDING bool imapIsPositionExprTag(const std::string&) { return false; }
XPL_PENDING void imapRegisterImageId(const ImgdTrackedImageInfo&) {}
XPL_PENDING void imapSetTags(const std::unordered_set<std::string>&, const std::string&) {}
