// The cloud-gaming service's replies: guest authentication, user info, balance, the
// video portal's list and a video's info, each answered with the input, and the
// token refresh that a 401 starts, answered with it too. The first byte picks the
// call (by 5) and the way the reply comes (by 3): at once; after a 401 whose
// refresh the input answers; or a refreshed retry refused again. Whatever comes,
// each call's callback runs at most once, a refused retry starts no second
// refresh, and no request is left unanswered.
#include <QCoreApplication>

#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "FuzzCloud.h"
#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "plr/PlrLumioCommunication.h"

namespace {

LumioCommunication* g_client = nullptr;
int g_calls = 0;

using tvxfuzz::check;

// The requests made so far, waiting up to `ms` for the first (a retry comes from a thread of its own).
std::vector<tvxfuzz::CloudRequest> requests(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        std::vector<tvxfuzz::CloudRequest> r = tvxfuzz::takeCloudRequests();
        if (!r.empty() || std::chrono::steady_clock::now() >= until) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void call(int op) {
    switch (op) {
        case 0: g_client->getGuestAccountAuth([] { g_calls++; }); break;
        case 1:
            g_client->getUserInfo("moments", [](const std::string&, const std::string&, const std::string&,
                                                const std::string&) { g_calls++; });
            break;
        case 2: g_client->getPebcoinBalance([](int) { g_calls++; }); break;
        case 3:
            g_client->getVideoList("", [](const boost::json::value* videos, const std::string&) {
                if (videos && videos->is_array()) (void)videos->get_array().size();
                g_calls++;
            });
            break;
        default: g_client->getVideoInfo("v1", [](const std::string&) { g_calls++; }); break;
    }
}

std::string accessEntry(int op) { return LumioTokenStore::accessEntry(op == 2 ? "pebcoin" : "moments"); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dir = tvxfuzz::startUp("lumio-replies");
    tvxfuzz::startPlayer(dir, argc, argv);
    g_client = new LumioCommunication(nullptr, "client", "secret", "https://sso.test", "https://sso.test/login?x=1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int op = data[0] % 5, mode = (data[0] / 5) % 3;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    LumioTokenStore::set(
        {{accessEntry(op), "old"}, {LumioTokenStore::refreshEntry(op == 2 ? "pebcoin" : "moments"), "refresh"}});
    g_calls = 0;
    call(op);
    std::vector<tvxfuzz::CloudRequest> r = requests(0);
    check(r.size() == 1, "not one request");
    if (mode == 0 || op == 0) {
        tvxfuzz::answer(r.front(), body);
    } else {
        tvxfuzz::fail(r.front(), 401);
        r = requests(0);
        check(r.size() == 1, "a 401 started no single refresh");
        tvxfuzz::answer(r.front(), body);
        // A refresh that stored its token retries from a thread of its own.
        const bool refreshed = LumioTokenStore::get(accessEntry(op)) != "old";
        r = requests(refreshed ? 5000 : 0);
        check(r.size() == (refreshed ? 1u : 0u), "the retry does not follow the refresh");
        if (refreshed) {
            if (mode == 1) {
                tvxfuzz::answer(r.front(), body);
            } else {
                tvxfuzz::fail(r.front(), 401);
                check(requests(20).empty(), "a refused retry started another refresh");
            }
        }
    }
    check(requests(0).empty(), "a request is left over");
    check(g_calls <= 1, "a callback ran more than once");
    QCoreApplication::processEvents();
    return 0;
}
