// Tests set and read the player record's guarded fields through these, under
// the lock the product takes (the clang build refuses a bare access).
#pragma once

#include <map>
#include <string>
#include <utility>

#include "plr/PlrGlobal.h"

namespace plrtest {

// Sets the package in front without the app-change handling.
inline void setForegroundPackage(std::string package) {
    XplLock lock(g_plr->stateMutex);
    g_plr->foregroundPackage = std::move(package);
}
// Sets the state without the log tag and the bridge report plrSetState sends.
inline void setState(PlrState state) {
    XplLock lock(g_plr->stateMutex);
    g_plr->state = state;
}
inline void setStateReason(std::string reason) {
    XplLock lock(g_plr->stateMutex);
    g_plr->stateReason = std::move(reason);
}
inline std::string stateReason() {
    XplLock lock(g_plr->stateMutex);
    return g_plr->stateReason;
}
// A copy of the launches the command line asked for.
inline std::map<std::string, std::pair<std::string, bool>> cmdLaunchPackages() {
    XplLock lock(g_plr->cmdLaunchPackagesMutex);
    return g_plr->cmdLaunchPackages;
}
inline void setCmdLaunchPackages(std::map<std::string, std::pair<std::string, bool>> packages) {
    XplLock lock(g_plr->cmdLaunchPackagesMutex);
    g_plr->cmdLaunchPackages = std::move(packages);
}

}  // namespace plrtest
