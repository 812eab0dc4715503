/*
 * Replaces the player functions that the streaming code calls and supplies the steps shared by its
 * cases. Each replacement appends one line of text to a list under a mutex, so a case can compare
 * calls and their order as strings. A stream starts against canned connect and disconnect replies,
 * and the listeners are attached once it runs. Because the store and the GUI thread both carry
 * work, cases settle before they read results.
 */
#include "LsgFixture.h"

#include "lsg/LsgHost.h"
#include "xpl/Xlog.h"

namespace {

std::mutex g_hostMutex;
std::condition_variable g_hostChanged;
std::vector<std::string> g_host;

void recordHost(const std::string& line) {
    {
        std::lock_guard lock(g_hostMutex);
        g_host.push_back(line);
    }
    // Notified after the lock is released, so a woken waiter can take the mutex at once.
    g_hostChanged.notify_all();
}

}  // namespace

void plrLsgSetChannelConfig(const std::string& channelId, const std::string& rtcAppId,
                            const std::string& appCertificate, const std::string& rtcToken,
                            const std::string& shareUrl) {
    recordHost("setChannelConfig " + channelId + "," + rtcAppId + "," + appCertificate + "," + rtcToken + "," +
               shareUrl);
}
void plrLsgLeaveStreamingChannel() { recordHost("leaveStreamingChannel"); }
void plrLsgStopLiveLsg() { recordHost("stopLiveLsg"); }
void plrGameRoomChatPublish(const QString& sender, const QString& type, const QString& value) {
    recordHost("chat " + sender.toStdString() + "," + type.toStdString() + "," + value.toStdString());
}
void plrGameRoomViewerPublish(const std::string& kind, const std::string& name) {
    recordHost("viewer " + kind + "," + name);
}

namespace lsgtest {

std::vector<std::string> hostCalls() {
    std::lock_guard lock(g_hostMutex);
    return g_host;
}

void clearHostCalls() {
    std::lock_guard lock(g_hostMutex);
    g_host.clear();
}

// Looks at lines already recorded before it sleeps, so a call made before the wait still counts.
bool waitHostCall(const std::string& prefix, std::chrono::milliseconds timeout) {
    std::unique_lock lock(g_hostMutex);
    return g_hostChanged.wait_for(lock, timeout, [&] {
        for (const std::string& l : g_host)
            if (l.starts_with(prefix)) return true;
        return false;
    });
}

boost::json::object connectReply() {
    return boost::json::parse(R"({"success": true, "data": {
        "api_key": "AIza-secret", "app_id": "1:2:web:3", "project_id": "tvx-live",
        "events_path": "streams/s1/events", "text_chat_path": "streams/s1/chat",
        "live_stream_status_path": "streams/s1/status/live", "viewers_path": "streams/s1/viewers",
        "live_stream_share_url": "https://watch.example/s1",
        "agora_connection_config": {"channel_id": "ch-1", "app_id": "rtc-app", "app_certificate": "cert-9",
                                    "rtc_token": "tok-7"}}})")
        .as_object();
}

QByteArray body(const boost::json::value& v) { return QByteArray::fromStdString(boost::json::serialize(v)); }

std::function<void(bool)> Completion::callback() {
    // Captures `this`, so the Completion must outlive the callback.
    return [this](bool ok) {
        {
            std::lock_guard lock(mutex);
            results.push_back(ok);
        }
        changed.notify_all();
    };
}

bool Completion::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return !results.empty(); });
}

std::vector<bool> Completion::seen() {
    std::lock_guard lock(mutex);
    return results;
}

void lsgSetUpCase() {
    tvxtest::qtApp();
    // Ends a stream left by an earlier case before the store is reset. The list is cleared last
    // because stopping may itself record calls.
    stopAndWait();
    firebase::sim::reset();
    cldtest::setRule("/lsg/v1/connect", {200, body(connectReply())});
    cldtest::setRule("/lsg/v1/disconnect", {200, "{}"});
    clearHostCalls();
}

void lsgTearDownCase() {
    stopAndWait();
    settle();
    firebase::sim::reset();
}

void stopAndWait() {
    // Set again so that stopping gets a good reply whatever rule the case left behind.
    cldtest::setRule("/lsg/v1/disconnect", {200, "{}"});
    lsgStopStreaming();
    tvxtest::pumpUntil([] { return !lsgIsStreaming(); });
    // Releases queued by the keys of the case.
    tvxtest::pumpUntil([] {
        std::lock_guard lock(g_lsg->tableMutex);
        return g_lsg->pendingReleases.empty();
    });
}

bool startStream(const std::string& user, const std::string& package) {
    auto done = std::make_shared<Completion>();
    // The callback shares ownership, so a reply that comes after the wait has timed out still
    // finds a live object.
    lsgStartStreaming(user, package, [done](bool ok) { done->callback()(ok); });
    if (!done->wait()) return false;
    return done->seen() == std::vector<bool>{true} && lsgIsStreaming();
}

void startListening() {
    // A failed ASSERT returns from this function alone; the calling case carries on.
    ASSERT_TRUE(startStream());
    lsgAttachEventListener();
    settle();
}

// Two rounds, because handling a GUI event may write to the store and that write may queue another
// event. Longer chains need a pump on a condition.
void settle() {
    firebase::sim::waitIdle();
    QCoreApplication::processEvents();
    firebase::sim::waitIdle();
    QCoreApplication::processEvents();
}

}  // namespace lsgtest
