// Until the launcher's accounts are read, every caller sees the default user.
#include "jup/Jup.h"
#include "xpl/Xpending.h"

// MD5 of the default user id "JUP_DEF_P31R9AT7".
XPL_PENDING std::string jupUserGetIdHash() { return "97B655B9BB528C79C152AB8BCA40CC6B"; }
