// The cloud's connect reply of a live stream. Whatever the body, the start's
// completion runs exactly once (false unless the reply is whole and Firestore
// started), and the RTC channel settings reach the backend only with every
// field of the reply read.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "firebase/FirebaseSim.h"
#include "lsg/LsgHost.h"
#include "lsg/LsgInt.h"

namespace {
int g_configs = 0;
}

void plrLsgSetChannelConfig(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&) {
    g_configs++;
}
void plrLsgLeaveStreamingChannel() {}
void plrLsgStopLiveLsg() {}
void plrGameRoomChatPublish(const QString&, const QString&, const QString&) {}
void plrGameRoomViewerPublish(const std::string&, const std::string&) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        std::lock_guard lock(g_lsg->mutex);
        g_lsg->connectId = "fuzz";
        g_lsg->streaming = false;
    }
    int calls = 0;
    bool result = false;
    const int configsBefore = g_configs;
    lsgOnConnectReply(
        "fuzz", [&](bool ok) { calls++, result = ok; }, 0, body);
    if (calls != 1) std::abort();
    if (result && g_configs != configsBefore + 1) std::abort();
    if (g_configs > configsBefore + 1) std::abort();
    return 0;
}
