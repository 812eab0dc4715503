// Guest notifications: the quest bar, and desktop notifications through a
// recording notification service of the test's own on a private session bus
// (run as plr_files_notifications_dbus under dbus-run-session).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "FilesFakes.h"
#include "conf/Conf.h"
#include "hcall/HcallHost.h"
#include "plr/PlrFiles.h"
#include "plr/PlrWindow.h"

using filesfake::callsOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Feeds notification JSON to the player's guest call and checks two outlets: the quest bar call
// recorded by the fakes, and the desktop notification that reaches a D-Bus server. The server is
// kept for the whole process, so SetUp clears its records but leaves its id counter running.
// receive() makes the call on a worker while the test thread runs the event loop, and send() plays
// the desktop's part in the other direction. Where a test must show that nothing happened, it
// sends one more notification as a barrier and relies on bus messages keeping their order.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

// The desktop's notification service as far as the player uses it: it records
// each call and sends the signals a click and a close send.
class RecordingNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The replaced id, the icon and the hints of a Notify call are not kept, so a test cannot
    // check them through this record.
    struct Shown {
        QString app, summary, body;
        QStringList actions;
        int timeout = 0;
    };
    // Guards the three fields below: the slots write them on the server's thread while the tests
    // read them on their own.
    std::mutex mutex;
    std::vector<Shown> shown;
    std::vector<uint> closed;
    uint lastId = 40;  // ids never repeat within the process, as a real service's

public slots:
    // The record and the id change under one lock, so a reader that sees the new entry also sees
    // its id. The counter rises before it is returned: the first notification of the process gets
    // 41.
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int timeout) {
        std::lock_guard lock(mutex);
        shown.push_back({app, summary, body, actions, timeout});
        return ++lastId;
    }
    // Records the request and sends no NotificationClosed back; a test that needs that signal
    // sends it through ServerHost::send().
    void CloseNotification(uint id) {
        std::lock_guard lock(mutex);
        closed.push_back(id);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

namespace {

// One server for the process, on a connection and a thread of its own, so the
// player's calls really cross the bus.
struct ServerHost {
    QThread thread;
    RecordingNotificationServer server;
    QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tvx-test-notifications");
    // The server moves to its thread before it is registered, so its slots run there even while
    // the test thread sleeps. The object is registered before the service name, so a caller that
    // finds the name also finds the object.
    ServerHost() {
        server.moveToThread(&thread);
        thread.start();
        connection.registerObject(kPath, &server, QDBusConnection::ExportAllSlots);
        connection.registerService(kService);
    }
    // The interface name equals the service name, so kService serves for both. The type held by
    // `second` decides the D-Bus signature: a string for ActionInvoked, an unsigned int for
    // NotificationClosed.
    void send(const char* signal, uint id, const QVariant& second) {
        QDBusMessage message = QDBusMessage::createSignal(kPath, kService, QString::fromLatin1(signal));
        message << id << second;
        connection.send(message);
    }
    size_t shownCount() {
        std::lock_guard lock(server.mutex);
        return server.shown.size();
    }
    uint lastId() {
        std::lock_guard lock(server.mutex);
        return server.lastId;
    }
};

class PlrNotificationTest : public FilesFixture {
protected:
    // Skips before the base SetUp when the variable is unset; host_ then stays null and the test
    // body does not run.
    void SetUp() override {
        if (!std::getenv("TVX_TEST_SESSION_BUS")) GTEST_SKIP() << "runs on its own session bus (dbus-run-session)";
        FilesFixture::SetUp();
        // Made once and not deleted: destroying the host would destroy a QThread that is still
        // running, which Qt treats as fatal.
        static ServerHost* made = new ServerHost;
        host_ = made;
        {
            std::lock_guard lock(host_->server.mutex);
            host_->server.shown.clear();
            host_->server.closed.clear();
        }
        confSetInstanceBool("enable_notifications", true);
        confSetInstanceBool("autohide_notifications", true);
    }
    // On a worker, as the guest-call worker runs it, while this thread serves the GUI.
    void receive(const std::string& json) {
        // Tells the loop below when the call has returned. Joining at once would leave this thread
        // unable to serve events the call may be waiting for.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            plrOnAppNotificationReceivedHcall(json);
            done = true;
        });
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        worker.join();
        // Runs what the worker queued here between the last pass of the loop and its end.
        QCoreApplication::processEvents();
    }
    // Cuts out the event name: "nstats(" is 7 characters long, so for
    // "nstats(notification_received_windows,com.game" the comma is at 36 and 29 characters are
    // taken.
    std::vector<std::string> statEvents() const {
        std::vector<std::string> events;
        for (const std::string& s : callsOf("nstats(")) events.push_back(s.substr(7, s.find(',') - 7));
        return events;
    }
    // Waits about 20 seconds at most (2000 rounds of 10 ms) for at least `count` closes; callers
    // check the exact ids themselves. The lock is released before the sleep so that the server can
    // record meanwhile.
    bool waitClosed(size_t count) {
        for (int i = 0; i < 2000; ++i) {
            {
                std::lock_guard lock(host_->server.mutex);
                if (host_->server.closed.size() >= count) return true;
            }
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    ServerHost* host_ = nullptr;
};

TEST_F(PlrNotificationTest, NotificationTagsRouteToTheBarAndTheDesktop) {
    struct Case {
        const char* tag;  // the "tag" member, or null for none
        bool bar, desktop;
    };
    // A missing tag and an empty list differ: without a tag the notification goes to the desktop,
    // with "[]" it goes nowhere, though its arrival is still counted.
    const Case cases[] = {
        {R"(["notification_bar","desktop"])", true, true},
        {R"(["notification_bar"])", true, false},
        {"[]", false, false},
        {nullptr, false, true},
    };
    for (const Case& c : cases) {
        filesfake::clear();
        const size_t before = host_->shownCount();
        // The tag goes in as raw JSON without spaces, because the statistics and the bar call are
        // compared with this exact text below.
        const std::string json = std::string(R"({"packageName":"com.game","promotionId":"p7","contentTitle":"Hi",)") +
                                 R"("contentText":"Claim it","clickActionTitle":"Go")" +
                                 (c.tag ? std::string(R"(,"tag":)") + c.tag : std::string()) + "}";
        receive(json);
        std::vector<std::string> expected{"notification_received_windows"};
        if (c.bar) expected.push_back("notification_bar_impression");
        if (c.desktop) expected.push_back("notification_desktop_impression");
        const std::string label = c.tag ? c.tag : "no tag";
        EXPECT_EQ(statEvents(), expected) << label;
        // Read without waiting, so Notify must have reached the server by the time receive()
        // returns.
        EXPECT_EQ(host_->shownCount() - before, c.desktop ? 1u : 0u) << label;
        if (c.bar) {
            EXPECT_TRUE(filesfake::waitFor("fShowQuestNotificationWindow")) << label;
            EXPECT_THAT(callsOf("fShowQuestNotificationWindow"),
                        ElementsAre("fShowQuestNotificationWindow(" + json + "|Hi|Claim it|Go|nodot)"));
            EXPECT_FALSE(g_plr->homeOnboardingAllowed);
        } else {
            EXPECT_THAT(callsOf("fShowQuestNotificationWindow"), IsEmpty()) << label;
        }
        // The statistics name the sender, the promotion and the tags; never the title or the text.
        for (const std::string& s : callsOf("nstats(")) EXPECT_EQ(s.find("Claim it"), std::string::npos) << s;
        // The arrival is the first statistic. Its fourth field is empty here, and the tag list
        // follows as the last one.
        EXPECT_EQ(callsOf("nstats(").front(),
                  "nstats(notification_received_windows,com.game,p7,," + std::string(c.tag ? c.tag : "") + ")");
    }
    // The last case has no tag and goes to the desktop, so back() is its notification.
    std::lock_guard lock(host_->server.mutex);
    const RecordingNotificationServer::Shown& shown = host_->server.shown.back();
    EXPECT_EQ(shown.app, "Tarvix");
    EXPECT_EQ(shown.summary, "Hi");
    EXPECT_EQ(shown.body, "Claim it");
    EXPECT_TRUE(shown.actions.contains("default"));
    EXPECT_EQ(shown.timeout, -1) << "auto-hide: the service's own timeout";
}

TEST_F(PlrNotificationTest, NotificationsSwitchedOffStillOpenTheBar) {
    confSetInstanceBool("enable_notifications", false);
    receive(R"({"packageName":"com.game","tag":["notification_bar","desktop"],"showReddotOnRewardCenter":true})");
    EXPECT_EQ(host_->shownCount(), 0u);
    EXPECT_TRUE(filesfake::waitFor("fShowQuestNotificationWindow"));
    // The leading bar matters: "|dot)" does not match the "|nodot)" of a call without the flag.
    EXPECT_NE(callsOf("fShowQuestNotificationWindow").front().find("|dot)"), std::string::npos);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Desktop app notifications disabled from tarvix settings"));

    confSetInstanceBool("enable_notifications", true);
    confSetInstanceBool("autohide_notifications", false);
    receive(R"({"packageName":"com.game"})");
    std::lock_guard lock(host_->server.mutex);
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(host_->server.shown.size(), 1u);
    EXPECT_EQ(host_->server.shown[0].timeout, 0) << "stays until the user closes it";
}

TEST_F(PlrNotificationTest, NotificationMalformedIsDropped) {
    // In order: no JSON, no object, no package, a package of the wrong type, a tag that is no
    // list, a list with a non-string, and a flag that is no boolean.
    for (const char* json : {"not json", "[1]", R"({"promotionId":"p"})", R"({"packageName":7})",
                             R"({"packageName":"com.a","tag":"desktop"})", R"({"packageName":"com.a","tag":[1]})",
                             R"({"packageName":"com.a","showReddotOnRewardCenter":"yes"})"}) {
        receive(json);
        // Not even the arrival is counted. The calls are not cleared between payloads, so one that
        // gets through also fails those after it.
        EXPECT_THAT(filesfake::calls(), IsEmpty()) << json;
    }
    EXPECT_EQ(host_->shownCount(), 0u);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "malformed notification dropped"));
}

// A click on the desktop notification brings the player back, performs the
// action and counts the click; a host-browser link only for the product's own
// services and only on the web.
TEST_F(PlrNotificationTest, NotificationClickRestoresAndPerforms) {
    struct Case {
        const char* json;
        bool performs;
    };
    const Case cases[] = {
        {R"({"packageName":"com.game","promotionId":"p1","clickGenericAction":"InstallPlay"})", true},
        {R"({"packageName":"com.tarvix.quest","clickGenericAction":"UserBrowser","clickActionValue":"https://x.example/a"})",
         true},
        {R"({"packageName":"com.game","clickGenericAction":"UserBrowser","clickActionValue":"https://x.example/a"})",
         false},
        {R"({"packageName":"com.tarvix.quest","clickGenericAction":"UserBrowser","clickActionValue":"file:///etc/passwd"})",
         false},
    };
    uint id = 0;
    for (const Case& c : cases) {
        filesfake::clear();
        // Exactly one new id must appear, since the signal below has to carry the id the player
        // was given.
        const uint before = host_->lastId();
        receive(c.json);
        id = host_->lastId();
        ASSERT_EQ(id, before + 1) << c.json;
        host_->send("ActionInvoked", id, QStringLiteral("default"));
        // The checks below do not wait, so the restore and the action must be recorded by the time
        // the click is counted.
        ASSERT_TRUE(filesfake::waitFor("nstats(notification_desktop_clicked")) << c.json;
        EXPECT_THAT(callsOf("plrShowPlayer"), ElementsAre("plrShowPlayer(false)")) << c.json;
        EXPECT_EQ(callsOf("perform").size(), c.performs ? 1u : 0u) << c.json;
    }
    EXPECT_EQ(callsOf("nstats(notification_desktop_clicked").front(),
              "nstats(notification_desktop_clicked,com.tarvix.quest,,,)");

    // A second click, another program's notification and a closed one do nothing.
    filesfake::clear();
    host_->send("ActionInvoked", id, QStringLiteral("default"));
    // 999 lies far above the ids handed out here, which count up from 41.
    host_->send("ActionInvoked", 999, QStringLiteral("default"));
    receive(R"({"packageName":"com.game"})");
    id = host_->lastId();
    host_->send("NotificationClosed", id, 1u);
    host_->send("ActionInvoked", id, QStringLiteral("default"));
    // The service hears the next call after these signals went out; their clicks would have run by then.
    receive(R"({"packageName":"com.barrier"})");
    // An absence has no event to wait for, so the loop runs for a fixed half second.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(callsOf("plrShowPlayer"), IsEmpty());
}

TEST_F(PlrNotificationTest, NotificationsClearedAtStop) {
    // What earlier cases left: the service hears of them first (one connection keeps the order).
    plrClearDesktopNotifications();
    receive(R"({"packageName":"com.barrier"})");
    {
        std::lock_guard lock(host_->server.mutex);
        host_->server.closed.clear();
    }
    // Only the barrier is still open, so one close is expected; after it the record starts from a
    // known state.
    plrClearDesktopNotifications();
    ASSERT_TRUE(waitClosed(1));
    {
        std::lock_guard lock(host_->server.mutex);
        host_->server.closed.clear();
    }
    receive(R"({"packageName":"com.game"})");
    const uint first = host_->lastId();
    receive(R"({"packageName":"com.other"})");
    plrClearDesktopNotifications();
    EXPECT_TRUE(waitClosed(2));
    std::lock_guard lock(host_->server.mutex);
    // Both are closed in the order they were shown, and the barrier closed earlier is not closed
    // again.
    EXPECT_THAT(host_->server.closed, ElementsAre(first, first + 1));
}

}  // namespace

#include "PlrNotificationTest.moc"
