// The portability layer: what every module needs of the operating system, in
// one form on every platform. It owns the log (Xlog.h), error codes (Xerr.h),
// files and crash-safe replace (Xfile.h), JSON readers (Xjson.h), libraries
// (Xlib.h), named cross-process objects and mutexes (Xobject.h, Xmutex.h),
// processes (Xproc.h), the registry (Xreg.h), strings (Xstr.h), the thread pool
// (XthrPool.h), time and timers, and the stand-in marker (Xpending.h). It uses
// POSIX and the C++ library, no Qt. Other modules include this header only
// (xpl/XguiThread.h, which needs Qt, stands apart).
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
