// Compiled (never run) by the thread-safety checks in Tests/xpl/CMakeLists.txt:
// the locked case must compile, each other case must fail with the analysis's
// diagnostic, so the build keeps proving that guarded state cannot be reached
// without its lock.
#include <string>

#include "xpl/XheldMutex.h"

struct Record {
    XplMutex mutex;
    XplRecursiveMutex stateMutex;
    std::string package XPL_GUARDED_BY(mutex);
    int state XPL_GUARDED_BY(stateMutex) = 0;
};

Record g_record;

void setState(int value) XPL_REQUIRES(g_record.stateMutex) { g_record.state = value; }

std::string read() {
#if defined(TSA_LOCKED)
    XplLock lock(g_record.mutex);
    XplLock stateLock(g_record.stateMutex);
    setState(1);
    return g_record.package;
#elif defined(TSA_UNLOCKED_READ)
    return g_record.package;
#elif defined(TSA_READ_AFTER_UNLOCK)
    XplLock lock(g_record.mutex);
    lock.unlock();
    return g_record.package;
#elif defined(TSA_WRONG_MUTEX)
    XplLock lock(g_record.stateMutex);
    return g_record.package;
#elif defined(TSA_CALL_WITHOUT_LOCK)
    setState(1);
    return {};
#else
#error "no case chosen"
#endif
}
