// The holder's reader, a unit of its own: test programs that bring their own
// cache define appcGetInstance and so never link this one.
#include <atomic>

#include "appc/Appc.h"

extern std::atomic<AppcInstance*> g_appcInstance;

AppcInstance* appcGetInstance() { return g_appcInstance.load(); }
