// The portability layer: the one header other modules include.
#pragma once

#include <string>

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xjson.h"
#include "xpl/Xlib.h"
#include "xpl/Xlog.h"
#include "xpl/Xmutex.h"
#include "xpl/Xobject.h"
#include "xpl/Xpending.h"
#include "xpl/Xproc.h"
#include "xpl/Xreg.h"
#include "xpl/Xstr.h"
#include "xpl/XthrPool.h"
#include "xpl/Xtime.h"
#include "xpl/Xtimer.h"

// Sets the UTF-8 locale, fills the error tables, opens the log (a null logger:
// our own, writing to `logPath`) and, when asked, starts the log rotation.
// Returns 0 or the first failure's code.
int xplInit(const XlogLogger* logger, const std::string& logPath, bool startRotation);
