// Until the live-stream backend lands there is no RTC channel: the channel
// settings go nowhere, and the end of a stream only ends the viewer connection.
#include <thread>

#include "lsg/Lsg.h"
#include "lsg/LsgHost.h"
#include "xpl/Xlog.h"
#include "xpl/Xpending.h"

XPL_PENDING void plrLsgSetChannelConfig(const std::string&, const std::string&, const std::string&, const std::string&,
                                        const std::string&) {
    xplPendingNotice(XLOG_MODULE_PLR, "plr", __func__);
}

XPL_PENDING void plrLsgLeaveStreamingChannel() {}

// Called on a Firestore thread: the stop runs on a thread of its own.
XPL_PENDING void plrLsgStopLiveLsg() { std::thread(lsgStopStreaming).detach(); }
