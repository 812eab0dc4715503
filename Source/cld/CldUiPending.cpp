// The support-links call of the UI backend until the cloud API calls land: no request goes out.
#include "cld/CldUi.h"
#include "xpl/Xpl.h"

XPL_PENDING void cldGetSupportLinks(CldResponseCallback) {}
