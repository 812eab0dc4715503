// Until the launch semaphores land no count is taken.
#include "plr/PlrLaunch.h"

__attribute__((weak)) void plrAcquirePackageSemaphore(const std::string&) {}
__attribute__((weak)) void plrReleasePackageSemaphore() {}
