// Until the input-map runtime exists, applied schemes reach no runtime: nothing
// is kept and no tag is ever active.
#include "imap/Imap.h"

__attribute__((weak)) void imapSetSkillData(const std::unordered_map<std::string, std::vector<double>>&) {}
__attribute__((weak)) void imapSetControls(const std::vector<ImapControl*>&, const std::string&) {}
__attribute__((weak)) bool imapIsImageDetectionEnabled() { return true; }
__attribute__((weak)) bool imapIsPositionExprTag(const std::string&) { return false; }
__attribute__((weak)) void imapRegisterImageId(const ImgdTrackedImageInfo&) {}
__attribute__((weak)) void imapSetTags(const std::unordered_set<std::string>&, const std::string&) {}
