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
    return true;
}

std::vector<std::string> inOrder(const std::string& log, const std::vector<std::string>& wanted) {
    std::vector<std::string> found;
    size_t at = 0;
    for (const std::string& w : wanted) {
        const size_t hit = log.find(w, at);
        if (hit == std::string::npos) continue;
        found.push_back(w);
        at = hit + w.size();
    }
    return found;
}

}  // namespace e2e
