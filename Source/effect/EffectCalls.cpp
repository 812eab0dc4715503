// The calls that modules above this one install at start-up. Kept apart from
// the module's code, so that a program faking the effect module can still
// install them.
#include <mutex>

#include "effect/EffectPrivate.h"

namespace {

std::mutex g_callsMutex;
EffectConditionCalls g_conditionCalls;
int (*g_upgradeCall)(const std::string&) = nullptr;

}  // namespace

void effectSetConditionCalls(const EffectConditionCalls& calls) {
    std::lock_guard lock(g_callsMutex);
    g_conditionCalls = calls;
}

void effectSetUpgradeCall(int (*onUpgradeEffect)(const std::string&)) {
    std::lock_guard lock(g_callsMutex);
    g_upgradeCall = onUpgradeEffect;
}

EffectConditionCalls effectConditionCalls() {
    std::lock_guard lock(g_callsMutex);
    return g_conditionCalls;
}

int (*effectUpgradeCall())(const std::string&) {
    std::lock_guard lock(g_callsMutex);
    return g_upgradeCall;
}
