// The process-wide cache: made at UI start-up, never torn down.
#include <atomic>

#include "appc/Appc.h"

std::atomic<AppcInstance*> g_appcInstance{nullptr};

void appcInit(const std::string& instanceName) {
    AppcInstance* old = g_appcInstance.exchange(new AppcInstance(instanceName));
    delete old;
}
