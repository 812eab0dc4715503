// What the backend's operations call of modules that are not built yet.
// Each does the least its callers can rely on: it keeps a value where g_plr or
// the backend has one, answers "no" or "none", and otherwise does nothing.
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xpl.h"

// ---- The other modules that the backend's neighbours call ----
