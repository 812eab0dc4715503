/*
 * Logs one warning per module name for the life of the process; the lock covers the set, not the
 * logging.
 */
#include "xpl/Xpending.h"

#include <mutex>
#include <set>
#include <string>

#include "xpl/Xlog.h"

void xplPendingNotice(int logModule, const char* module, const char* function) {
    static std::mutex mutex;
    static std::set<std::string> noticed;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!noticed.insert(module).second) return;
    }
    XLOGW(logModule, "%s: the %s module is not built", function, module);
}
