/*
 * Asks a running player to stop over IPC, and searches the players' shared log text by process or
 * by order.
 */
#include "PlayerRun.h"

#include "QtTestSupport.h"
#include "ipc/Ipc.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"

namespace e2e {

bool requestStop(const std::string& instance) {
    tvxtest::qtApp();
    IpcClient client;
    if (client.ipcClientInit(utlGetObjectName("plr_" + instance)) != 0) return false;
    plrRequestShutdownRpc(&client, false);
    // The call's outcome is not looked at, so true does not mean the player has ended;
    // Player::waitExit tells that.
    return true;
}

size_t countBy(const Installation& install, int pid, const std::string& text) {
    const std::string log = install.log(), tag = " " + std::to_string(pid) + " ";
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        const size_t begin = log.rfind('\n', at);
        // Only the line's first 40 characters are searched for the pid, and the spaces in the tag
        // keep 12 from matching 123.
        n += log.substr(begin == std::string::npos ? 0 : begin + 1, 40).find(tag) != std::string::npos;
    }
    return n;
}

std::vector<std::string> inOrder(const std::string& log, const std::vector<std::string>& wanted) {
    std::vector<std::string> found;
    size_t at = 0;
    for (const std::string& w : wanted) {
        const size_t hit = log.find(w, at);
        // A missing text leaves `at` alone, so later ones can still be found.
        if (hit == std::string::npos) continue;
        found.push_back(w);
        // Searching on past the hit makes a text wanted twice need two occurrences.
        at = hit + w.size();
    }
    return found;
}

}  // namespace e2e
