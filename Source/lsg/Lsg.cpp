// The live stream's viewer connection: connect, switch and stop through the
// cloud, the stream's Firestore and its listeners, the streamer's chat, and
// what the viewers' documents do (keys, chat, viewers, live status).
#include <QCoreApplication>
#include <QMetaObject>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "cld/Cld.h"
#include "imap/Imap.h"
#include "lsg/Lsg.h"
#include "lsg/LsgHost.h"
#include "lsg/LsgInt.h"
#include "ui/UiKeyNames.h"
#include "xpl/XguiThread.h"
#include "xpl/Xhandoff.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;
namespace fs = firebase::firestore;

// Shared by the GUI thread, the cloud and Firestore callbacks and the release timer. It is never
// deleted, so a late callback still finds its mutexes. g_lsg->mutex covers the connection's state,
// tableMutex the table of held keys.
LsgGlobal* const g_lsg = new LsgGlobal;

namespace {

constexpr int kLogModule = XLOG_MODULE_LSG;
constexpr char kStreamType[] = "agora";

using Lock = std::lock_guard<std::mutex>;

// Wall-clock seconds since the epoch, the unit in which a document's time is compared with
// listenStart.
int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Text that does not parse gives a JSON null instead of a parse exception, so callers meet the
// problem when they look for "success".
json::value parseBody(const QByteArray& body) {
    boost::system::error_code ec;
    json::value v = json::parse(std::string_view(body.constData(), static_cast<size_t>(body.size())), ec);
    return ec ? json::value() : v;
}

// The local side is taken down whatever the cloud answered; an error is only logged. Until this
// reply runs, streaming stays true and the listeners stay attached.
void onDisconnectReply(int error) {
    Lock lock(g_lsg->mutex);
    LsgGlobal& g = *g_lsg;
    if (error != 0)
        XLOGFE(kLogModule, "Error in disconnecting firestore for live streaming events - {}, userName: {}", error,
               g.userName);
    // Taking the pointer out first makes later snapshots find no context and drop their work. The
    // thread is told to quit but not waited for here; retiredThreads keeps it until lsgFini waits
    // for it and deletes it.
    if (LsgThread* t = g.thread.exchange(nullptr)) {
        t->quit();
        g.retiredThreads.push_back(t);
    }
    g.eventsListener.Remove();
    g.chatListener.Remove();
    g.liveStatusListener.Remove();
    g.viewersListener.Remove();
    g.streaming = false;
    g.listenStart = -1;
}

// The Firestore start's completion, with the connect id of its start.
void onFirestoreReady(const firebase::Future<void>& result, const std::string& connectId,
                      const std::function<void(bool)>& completion) {
    std::string user;
    std::string channel;
    {
        Lock lock(g_lsg->mutex);
        LsgGlobal& g = *g_lsg;
        // The id tells whether this start is still the wanted one. The completion is called with
        // the mutex held and before streaming changes, so it must not call straight into a
        // function here that takes the mutex, such as lsgIsStreaming; such work has to be queued.
        if (g.connectId == connectId) {
            const int error = result.error();
            if (error == 0) {
                XLOGFI(kLogModule, "Connection to firestore for live streaming events established - userName: {}",
                       g.userName);
                if (completion) completion(true);
                g.streaming = true;
            } else {
                XLOGFI(kLogModule,
                       "Error in connecting to firestore for live streaming events - error: {}, userName: {}", error,
                       g.userName);
                if (completion) completion(false);
                g.streaming = false;
            }
            return;
        }
        user = g.userName;
        channel = g.channelId;
    }
    // A stop or a newer start came while Firestore started: the cloud's stream
    // of this start is ended, and nothing of it is kept.
    XLOGW(kLogModule, "Firestore start for live streaming events is no longer current; disconnecting");
    cldLsgDisconnect(user, kStreamType, channel, [](int error, const QByteArray&) {
        if (error != 0) XLOGFE(kLogModule, "Error in disconnecting a cancelled live stream - {}", error);
    });
}

// Called by the module initializer, possibly inside Initialize itself. It takes the mutex, so the
// caller of Initialize must not hold it. The result goes back to the initializer and ends up in
// the future that onFirestoreReady reads.
firebase::InitResult initFirestore(firebase::App* app, void*) {
    firebase::InitResult result = firebase::kInitResultSuccess;
    fs::Firestore* firestore = fs::Firestore::GetInstance(app, &result);
    Lock lock(g_lsg->mutex);
    if (firestore != nullptr) g_lsg->firestore = firestore;
    return result;
}

}  // namespace

// Wall-clock milliseconds, the common clock of the key deadlines, the press limit and the chat
// times.
int64_t lsgNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void lsgSetInstanceName(const std::string& name) {
    Lock lock(g_lsg->mutex);
    g_lsg->instanceName = name;
}

// Begins a start that finishes in later callbacks: the cloud's reply goes to lsgOnConnectReply,
// then Firestore's start to onFirestoreReady. Each start gets a new id, stored before the cloud is
// asked so that the reply can be matched. A later start or a stop changes the stored id, which
// cancels this one.
void lsgStartStreaming(const std::string& userName, const std::string& appPackage,
                       std::function<void(bool)> completion) {
    XLOGFI(kLogModule, "{} - userName: {}, appPackage: {}", "lsgStartStreaming", userName, appPackage);
    std::string connectId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    {
        Lock lock(g_lsg->mutex);
        g_lsg->userName = userName;
        g_lsg->appPackage = appPackage;
        g_lsg->connectId = connectId;
    }
    cldLsgConnect(userName, appPackage, kStreamType, "", true,
                  [connectId, completion = std::move(completion)](int error, const QByteArray& body) {
                      lsgOnConnectReply(connectId, completion, error, body);
                  });
}

// Second step of a start: checks the cloud's reply, stores the paths and channel data, and starts
// Firestore. Failures here report false through completion; success is reported only by
// onFirestoreReady.
void lsgOnConnectReply(const std::string& connectId, const std::function<void(bool)>& completion, int error,
                       const QByteArray& body) {
    const auto fail = [&completion] {
        if (completion) completion(false);
    };
    std::string user;
    std::string package;
    {
        Lock lock(g_lsg->mutex);
        // A cancelled start ends without calling its completion, so the caller hears nothing more
        // of a start that a stop or newer start replaced.
        if (g_lsg->connectId != connectId) {
            XLOGW(kLogModule, "Connection to firestore for live streaming events is cancelled");
            return;
        }
        user = g_lsg->userName;
        package = g_lsg->appPackage;
    }
    if (error != 0) {
        XLOGFE(kLogModule, "Error in connecting firestore for live streaming events - {}, userName: {}, appPackage: {}",
               error, user, package);
        fail();
        return;
    }
    // at() throws on a missing member and as_object() on a wrong kind, so a malformed reply ends
    // in the catch below and is reported as a failed start.
    try {
        const json::value reply = parseBody(body);
        if (!xjsonGetBool(reply, "success", false) || !reply.as_object().contains("data")) {
            XLOGFE(kLogModule, "Error in cloud response for connecting firestore - userName: {}, appPackage: {}", user,
                   package);
            fail();
            return;
        }
        const json::value& data = reply.as_object().at("data");
        firebase::AppOptions options;
        options.set_api_key(xjsonGetString(data, "api_key").c_str());
        options.set_app_id(xjsonGetString(data, "app_id").c_str());
        options.set_project_id(xjsonGetString(data, "project_id").c_str());
        firebase::App* app = firebase::App::Create(options, "FirebaseApp");
        {
            // Stored at once, so that lsgFini can delete the app even when the rest of the reply
            // turns out unusable.
            Lock lock(g_lsg->mutex);
            g_lsg->app = app;
        }
        std::string events = xjsonGetString(data, "events_path");
        std::string chat = xjsonGetString(data, "text_chat_path");
        std::string status = xjsonGetString(data, "live_stream_status_path");
        std::string viewers = xjsonGetString(data, "viewers_path");
        std::string shareUrl = xjsonGetString(data, "live_stream_share_url");
        const json::value& rtc = data.as_object().at("agora_connection_config");
        // at() proves only that the member exists; this turns away one of another kind before its
        // fields are read.
        if (!rtc.is_object()) throw std::invalid_argument("agora_connection_config is not an object");
        std::string channel = xjsonGetString(rtc, "channel_id");
        std::string rtcAppId = xjsonGetString(rtc, "app_id");
        std::string certificate = xjsonGetString(rtc, "app_certificate");
        std::string token = xjsonGetString(rtc, "rtc_token");
        {
            Lock lock(g_lsg->mutex);
            LsgGlobal& g = *g_lsg;
            // The paths are moved, as nothing below needs them. The channel values and the share
            // URL are copied, because the player is given them after the lock is released.
            g.eventsPath = std::move(events);
            g.textChatPath = std::move(chat);
            g.liveStatusPath = std::move(status);
            g.viewersPath = std::move(viewers);
            g.shareUrl = shareUrl;
            g.channelId = channel;
            g.rtcAppId = rtcAppId;
            g.appCertificate = certificate;
            g.rtcToken = token;
        }
        plrLsgSetChannelConfig(channel, rtcAppId, certificate, token, shareUrl);
        // The start may complete inside Initialize, on this thread: no lock
        // is held while it runs or while the callback is registered.
        firebase::ModuleInitializer initializer;
        firebase::Future<void> started = initializer.Initialize(app, nullptr, initFirestore);
        {
            Lock lock(g_lsg->mutex);
            // The kept handle is released in lsgFini, before Firestore and the app are deleted.
            g_lsg->startResult = started;
        }
        // The id travels with the callback, so a stop made while Firestore is still starting is
        // noticed there.
        started.OnCompletion([connectId, completion](const firebase::Future<void>& result) {
            onFirestoreReady(result, connectId, completion);
        });
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "Error in firebase firestore init - exception: {}", e.what());
        fail();
    }
}

// Opens a new listening period on a started stream. The old listeners and thread go first, then
// the new thread and start time are set, and only then are the four listeners added, since a
// snapshot can arrive as soon as one is registered.
void lsgAttachEventListener() {
    XPL_ASSERT_GUI_THREAD();
    XLOGFI(kLogModule, "{}", "lsgAttachEventListener");
    LsgGlobal& g = *g_lsg;
    fs::Firestore* firestore = nullptr;
    std::string eventsPath, chatPath, viewersPath, statusPath;
    std::vector<fs::ListenerRegistration> old;
    {
        Lock lock(g.mutex);
        if (g.firestore == nullptr || !g.streaming) {
            XLOGE(kLogModule, "%s: no started stream to listen to", __func__);
            return;
        }
        firestore = g.firestore;
        eventsPath = g.eventsPath, chatPath = g.textChatPath, viewersPath = g.viewersPath;
        statusPath = g.liveStatusPath;
        old = {g.eventsListener, g.chatListener, g.viewersListener, g.liveStatusListener};
        // The members are emptied under the lock while copies are kept, so the Remove calls can
        // run after it is released.
        g.eventsListener = g.chatListener = g.viewersListener = g.liveStatusListener = {};
        if (LsgThread* t = g.thread.exchange(nullptr)) {
            t->quit();
            g.retiredThreads.push_back(t);
        }
    }
    // A second attach replaces the first one's listeners.
    for (fs::ListenerRegistration& r : old) r.Remove();

    // The QThread object belongs to the thread that creates it, here the GUI thread. Calls queued
    // to the object therefore run on the GUI thread, not on the thread it manages, which is what
    // the handlers' assertions expect.
    auto* thread = new LsgThread;
    thread->setObjectName("LsgThread");
    thread->start(QThread::InheritPriority);
    // Needs no lock, because pressAllowed too is reached only on the GUI thread. A new listening
    // period begins with the full allowance.
    g.recentPresses.clear();
    g.thread = thread;
    // Firestore's first snapshot lists the documents already there, and this time filters them
    // out. With a start of 1000, a document timed 999 is ignored and one timed 1000 is handled.
    g.listenStart = nowSeconds();

    // A listener that hands each snapshot, with the thread the GUI-side work is queued to, to `onSnapshot`.
    const auto snapshotListener = [](auto onSnapshot) {
        return [onSnapshot](const fs::QuerySnapshot& snapshot, fs::Error error, const std::string& message) {
            if (error != fs::kErrorOk) {
                XLOGFE(kLogModule, "Error in event received for firestore - error_code: {}, error _message: {}",
                       static_cast<int>(error), message);
                return;
            }
            // Loaded for each snapshot rather than captured, so one that arrives after the stream
            // was disconnected finds null and is dropped.
            LsgThread* context = g_lsg->thread.load();
            if (context != nullptr) onSnapshot(context, snapshot);
        };
    };
    const auto collectionListener = [&snapshotListener](void (*handler)(const fs::QuerySnapshot&)) {
        return snapshotListener([handler](LsgThread* context, const fs::QuerySnapshot& snapshot) {
            // The snapshot is captured by value, because the callback's reference need not outlive
            // the callback while the queued call runs later.
            QMetaObject::invokeMethod(context, xplHandedOff([handler, snapshot] { handler(snapshot); }),
                                      Qt::QueuedConnection);
        });
    };
    fs::ListenerRegistration events =
        firestore->Collection(eventsPath).AddSnapshotListener(collectionListener(lsgHandleViewerEvents));
    // The chat's documents are read where they arrive, so the GUI thread is
    // handed only the lines and makes only the window's calls.
    const auto chatListener = snapshotListener([](LsgThread* context, const fs::QuerySnapshot& snapshot) {
        std::vector<LsgChatLine> lines = lsgReadChatLines(snapshot);
        if (lines.empty()) return;
        QMetaObject::invokeMethod(context, xplHandedOff([lines = std::move(lines)] { lsgPublishChatLines(lines); }),
                                  Qt::QueuedConnection);
    });
    fs::ListenerRegistration chat = firestore->Collection(chatPath).AddSnapshotListener(chatListener);
    fs::ListenerRegistration viewers =
        firestore->Collection(viewersPath).AddSnapshotListener(collectionListener(lsgHandleViewerChanges));
    // A single document's listener gets a DocumentSnapshot, so it does not go through
    // snapshotListener. lsgHandleLiveStatus therefore runs where Firestore calls it and checks the
    // error itself.
    fs::ListenerRegistration status = firestore->Document(statusPath).AddSnapshotListener(lsgHandleLiveStatus);
    Lock lock(g.mutex);
    g.eventsListener = events;
    g.chatListener = chat;
    g.viewersListener = viewers;
    g.liveStatusListener = status;
}

// Adds the streamer's message to the chat collection. The write finishes later, and its outcome is
// only logged: the caller does not learn of a failure.
void lsgAddToDocument(std::string message) {
    XPL_ASSERT_GUI_THREAD();
    fs::Firestore* firestore = nullptr;
    std::string path, user;
    {
        Lock lock(g_lsg->mutex);
        // A stream that is not started is turned into a null pointer, so one test below covers
        // both reasons to refuse.
        firestore = g_lsg->streaming ? g_lsg->firestore : nullptr;
        path = g_lsg->textChatPath;
        user = g_lsg->userName;
    }
    if (firestore == nullptr) {
        XLOGE(kLogModule, "%s: no started stream to chat in", __func__);
        return;
    }
    const int64_t ms = lsgNowMs();
    // A Firestore timestamp wants whole seconds and the rest in nanoseconds: 1700000000123 ms
    // becomes 1700000000 s and 123000000 ns.
    const int64_t seconds = ms / 1000;
    const auto nanos = static_cast<int32_t>((ms % 1000) * 1'000'000);
    // Built in place: a braced list would copy every field value once more.
    // The event is new with every message, as the store keeps it shared.
    fs::MapFieldValue event(2);
    event.emplace("type", fs::FieldValue::String("chat_msg"));
    event.emplace("value", fs::FieldValue::String(std::move(message)));
    // The same map serves message after message, which spares building its four keys again. It is
    // used without the lock, so this function has to stay on the GUI thread.
    fs::MapFieldValue& doc = g_lsg->chatDocument;
    doc["event"] = fs::FieldValue::Map(std::move(event));
    doc["sender_name"] = fs::FieldValue::String(std::move(user));
    doc["time"] = fs::FieldValue::Timestamp(fs::Timestamp(seconds, nanos));
    // One day, 86400 seconds, after the message's own time.
    doc["expires_at"] = fs::FieldValue::Timestamp(fs::Timestamp(seconds + 86400, nanos));
    firestore->Collection(path).Add(doc).OnCompletion([](const firebase::Future<fs::DocumentReference>& added) {
        if (added.error() != 0)
            XLOGFE(kLogModule, "LSG::: Failed to add document:: {}", added.error_message());
        else
            XLOGD(kLogModule, "LSG::: Added document successfully");
    });
}

// Tells the cloud of another app package on the running stream. It passes the existing channel and
// false, where a new start passes an empty channel and true. Firestore and its listeners are left
// as they are.
void lsgSwitchStreamingPackage(const std::string& package) {
    std::string user, channel;
    {
        Lock lock(g_lsg->mutex);
        if (!g_lsg->streaming) return;
        user = g_lsg->userName;
        channel = g_lsg->channelId;
    }
    XLOGFI(kLogModule, "{} - appPackage: {}", "lsgSwitchStreamingPackage", package);
    cldLsgConnect(user, package, kStreamType, channel, false, [package](int error, const QByteArray& body) {
        std::string name, current;
        {
            Lock lock(g_lsg->mutex);
            name = g_lsg->userName;
            current = g_lsg->appPackage;
        }
        if (error != 0) {
            XLOGFE(kLogModule,
                   "Error in switching live streaming package - {}, userName: {}, currentAppPackage: {}, "
                   "newAppPackage: {}",
                   error, name, current, package);
            return;
        }
        try {
            if (!xjsonGetBool(parseBody(body), "success", false)) {
                XLOGFE(kLogModule,
                       "Error in cloud response for switching live streaming package - userName: {}, "
                       "currentAppPackage: {}, newAppPackage: {}",
                       name, current, package);
                return;
            }
            Lock lock(g_lsg->mutex);
            // Changed only after the cloud agreed, so a refused switch leaves the earlier package
            // in place.
            g_lsg->appPackage = package;
        } catch (const std::exception& e) {
            XLOGFE(kLogModule, "Error in switching live streaming package - exception: {}", e.what());
        }
    });
}

void lsgStopStreaming() {
    XLOGFI(kLogModule, "{}", "lsgStopStreaming");
    std::string user, channel;
    {
        Lock lock(g_lsg->mutex);
        // Done even when nothing is streaming yet: a start still under way then finds its id no
        // longer stored and gives up.
        g_lsg->connectId.clear();
        if (!g_lsg->streaming) return;
        user = g_lsg->userName;
        channel = g_lsg->channelId;
    }
    // The listeners and streaming are left to the reply, so lsgIsStreaming can still be true right
    // after a stop.
    cldLsgDisconnect(user, kStreamType, channel, [](int error, const QByteArray&) { onDisconnectReply(error); });
}

// True from Firestore's successful start until the disconnect reply, not merely between the start
// and stop calls.
bool lsgIsStreaming() {
    Lock lock(g_lsg->mutex);
    return g_lsg->streaming;
}

QString lsgGetUserName() {
    Lock lock(g_lsg->mutex);
    return QString::fromStdString(g_lsg->userName);
}

QString lsgGetChannelId() {
    Lock lock(g_lsg->mutex);
    return QString::fromStdString(g_lsg->channelId);
}

// Ends the module in dependency order: the stream, the release timer, the listeners, the listener
// threads, then Firestore and the app. It waits for the timer and the threads, so it can block.
void lsgFini() {
    lsgStopStreaming();
    plrLsgLeaveStreamingChannel();
    LsgGlobal& g = *g_lsg;
    {
        // Set under the table's mutex, so releaseLoop cannot test the flag, miss the change and
        // then sleep through the notification. The join comes after the lock is released, because
        // the loop needs that mutex to wake and leave.
        std::lock_guard lock(g.tableMutex);
        g.releaseTimerStop = true;
    }
    g.tableChanged.notify_all();
    if (g.releaseTimer.joinable()) g.releaseTimer.join();
    std::vector<LsgThread*> threads;
    fs::Firestore* firestore = nullptr;
    firebase::App* app = nullptr;
    {
        Lock lock(g.mutex);
        // The current thread joins the retired ones, so the loop below ends them all alike; a
        // second quit on a thread that has finished does no harm.
        if (LsgThread* t = g.thread.exchange(nullptr)) g.retiredThreads.push_back(t);
        threads.swap(g.retiredThreads);
        // The disconnect reply may never come once the cloud client stopped.
        for (fs::ListenerRegistration* r :
             {&g.eventsListener, &g.chatListener, &g.liveStatusListener, &g.viewersListener})
            r->Remove();
        // The pointers are taken out under the lock and deleted outside it. A later
        // lsgAddToDocument or lsgAttachEventListener finds no Firestore and returns.
        std::swap(firestore, g.firestore);
        std::swap(app, g.app);
        g.startResult.Release();
    }
    for (LsgThread* t : threads) {
        t->quit();
        t->wait();
        delete t;
    }
    // Firestore was obtained from the app, so it has to go before the app does.
    delete firestore;
    delete app;
}

// --- Viewer documents

namespace {

// nullopt means that the kind has no place in the JSON form and the field is left out. A timestamp
// becomes text holding its whole seconds, so 1700000000.5 s gives "1700000000" and can be checked
// like a time that was sent as text.
std::optional<json::value> scalarJson(const fs::FieldValue& v, const json::storage_ptr& storage) {
    switch (v.type()) {
        case fs::FieldValue::Type::kString: return json::value(v.string_value(), storage);
        case fs::FieldValue::Type::kInteger: return json::value(v.integer_value(), storage);
        case fs::FieldValue::Type::kBoolean: return json::value(v.boolean_value(), storage);
        case fs::FieldValue::Type::kTimestamp: {
            // Room enough for any 64-bit number, which takes at most 20 characters with its sign,
            // so the conversion cannot fail. No terminator is needed, as the length is passed on.
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, v.timestamp_value().seconds()).ptr;
            return json::value(json::string_view(digits, size_t(end - digits)), storage);
        }
        default: return std::nullopt;
    }
}

// A handler's document as JSON in a buffer on its stack: a chat line or a key
// press makes no heap allocation for it (a larger document spills to the heap).
class DocumentJson {
public:
    explicit DocumentJson(const fs::DocumentSnapshot& document)
        : arena_(buffer_, sizeof buffer_), value_(getJsonFromDocumentSnapshot(document, &arena_)) {}
    // A copied or moved object would hold a value whose memory belongs to another object's arena.
    DocumentJson(const DocumentJson&) = delete;
    DocumentJson& operator=(const DocumentJson&) = delete;
    // A value, which the getters read in place.
    const json::value& value() const { return value_; }
    // get_object does not check the kind; it relies on the value having been built from an object
    // in the constructor.
    const json::object& object() const { return value_.get_object(); }

private:
    // The order of the three members matters. The arena is built on the buffer and the value in
    // the arena, and destruction runs backwards, so the value is gone before its memory is.
    unsigned char buffer_[1024];
    json::monotonic_resource arena_;
    json::value value_;
};

// The member as a value that the getters read in place (passing them an
// object would copy it into a value on every call).
const json::value* memberObject(const json::object& o, const char* key) {
    // An absent member gives null, which callers take as nothing to do. One of the wrong kind
    // throws, and eachChangedDocument then logs and skips that document.
    const json::value* member = o.if_contains(key);
    if (member == nullptr) return nullptr;
    if (!member->is_object()) throw std::invalid_argument(std::string(key) + " is not a map");
    return member;
}

// Pressing and releasing go to the runtime from the GUI thread.
void pressKey(int key, uint16_t flags, bool mouse) {
    // A mouse press happens where the last mouse event was, as the viewer sends no position; key
    // and flags are not used for it.
    if (mouse) {
        const ImapMouseEvent at = imapGetLastMouseEvent();
        imapProcessMouseEvent(4, &at, 0);
    } else {
        imapHandleEventKey(UI_KEY_EVENT_PRESS, key, flags);
    }
}

void releaseKey(int key, uint16_t flags, bool mouse) {
    if (mouse) {
        const ImapMouseEvent at = imapGetLastMouseEvent();
        imapProcessMouseEvent(5, &at, 0);
    } else {
        imapHandleEventKey(UI_KEY_EVENT_RELEASE, key, flags);
    }
}

// Queued where the listeners' calls go; with no listening period any more,
// on the application, so that a key held past the stream's end is let go.
void postRelease(const LsgKeyRelease& r) {
    // The entry leaves the table only after the key is let go. Both happen in one call, so a press
    // handled later on the GUI thread starts with a new entry.
    const auto release = [r] {
        releaseKey(r.keyCode, r.modifierFlags, r.mouse);
        std::lock_guard lock(g_lsg->tableMutex);
        g_lsg->pendingReleases.erase({r.keyCode, r.modifierMask});
    };
    QObject* context = g_lsg->thread.load();
    if (context == nullptr) context = QCoreApplication::instance();
    if (context != nullptr)
        QMetaObject::invokeMethod(context, xplHandedOff(release), Qt::QueuedConnection);
    else
        release();
}

// The one thread that waits for the earliest deadline of the held keys.
void releaseLoop() {
    // Looks through the whole table on each round. With nothing to release it sleeps until
    // notified; with a future deadline it sleeps until then or until the table changes; with a due
    // one it posts the release. Every wake-up leads to a new search, so spurious ones and changed
    // deadlines need no special care.
    LsgGlobal& g = *g_lsg;
    std::unique_lock lock(g.tableMutex);
    while (!g.releaseTimerStop) {
        const LsgKeyRelease* next = nullptr;
        for (const auto& [key, r] : g.pendingReleases)
            if (!r.posted && (next == nullptr || r.deadlineMs < next->deadlineMs)) next = &r;
        if (next == nullptr) {
            g.tableChanged.wait(lock);
            continue;
        }
        const int64_t wait = next->deadlineMs - lsgNowMs();
        if (wait > 0) {
            g.tableChanged.wait_for(lock, std::chrono::milliseconds(wait));
            continue;
        }
        // Copied because next points into the table, whose entry may be erased once the lock is
        // dropped. Marking it posted before that keeps the next round from choosing it again.
        LsgKeyRelease due = *next;
        g.pendingReleases[{due.keyCode, due.modifierMask}].posted = true;
        // postRelease can run the release directly when there is no application object, and that
        // release takes tableMutex itself.
        lock.unlock();
        postRelease(due);
        lock.lock();
    }
}

// False when no timer can release the key (it was not held).
bool holdKey(int key, uint16_t flags, bool mouse, int downMs) {
    LsgGlobal& g = *g_lsg;
    // Moves the four modifier bits down to 0..15: Ctrl and Shift, 0x2 | 0x8 = 0xA, give 5.
    // Together with the key code this names the entry, so A and Ctrl+A are held separately.
    const int mask = (flags >> 1) & 0xF;
    {
        std::lock_guard lock(g.tableMutex);
        // The timer thread starts with the first held key, and not at all once lsgFini has set the
        // stop flag. On failure nothing is entered in the table, and the caller lets the key go at
        // once.
        if (!g.releaseTimer.joinable()) {
            try {
                if (!g.releaseTimerStop) g.releaseTimer = std::thread(releaseLoop);
            } catch (const std::system_error& e) {
                XLOGFE(kLogModule, "No release timer for viewer keys: {}", e.what());
            }
            if (!g.releaseTimer.joinable()) return false;
        }
        const int64_t deadline = lsgNowMs() + downMs;
        // A key that is already held keeps its single entry and gets the new deadline. Pressed at
        // 0 ms and again at 300 ms for 500 ms each time, it is released once, at 800 ms.
        auto [it, inserted] = g.pendingReleases.try_emplace({key, mask});
        if (inserted)
            it->second = {key, flags, mask, mouse, deadline, false};
        else
            it->second.deadlineMs = deadline;
    }
    // The new deadline may be earlier than the one the loop is sleeping towards, so it has to
    // search again.
    g.tableChanged.notify_all();
    return true;
}

// At most LSG_MAX_PRESSES_PER_SECOND viewer presses in any second.
bool pressAllowed() {
    // A sliding window with the oldest press in front: one made at 5000 ms stops counting at 6000
    // ms. Refused presses are not recorded, so a viewer who keeps trying does not lengthen the
    // wait.
    std::deque<int64_t>& recent = g_lsg->recentPresses;
    const int64_t now = lsgNowMs();
    while (!recent.empty() && now - recent.front() >= 1000) recent.pop_front();
    if (recent.size() >= LSG_MAX_PRESSES_PER_SECOND) return false;
    recent.push_back(now);
    return true;
}

// Turns one viewer document into a key or mouse press. The checks run from the time filter through
// the document's shape and the key map to the press limit, and the release comes either at once or
// from the timer.
void handleEvent(const fs::DocumentSnapshot& document) {
    const DocumentJson converted(document);
    const json::object& doc = converted.object();
    if (!lsgTimeAllowed(doc, "time")) return;
    // The event map must be present, though nothing in it is read here; the key comes from the
    // action map.
    if (memberObject(doc, "event") == nullptr) return;
    const json::value* action = memberObject(doc, "tarvixAction");
    if (action == nullptr) return;
    // The user's own binding wins, and the default serves only when there is none.
    std::string keys = xjsonGetString(*action, "userDefined", "");
    if (keys.empty()) keys = xjsonGetString(*action, "default", "");
    LsgKeyAction parsed = lsgParseKeyString(keys);
    if (parsed.key == UI_KEY_NONE || parsed.key == UI_KEY_UNDEFINED) return;
    const auto downTime = static_cast<int32_t>(xjsonGetInt64(*action, "keyDownTimeMsecs", 0));
    const int down = std::clamp(downTime, 0, LSG_MAX_HOLD_MS);
    // Only this exact text counts as the mouse button; with a modifier or a space added it is
    // treated as a key name and has to be bound.
    const bool mouse = keys == "MouseLButton";
    if (mouse) parsed.key = UI_KEY_MOUSE_LBUTTON;
    // Viewers reach only what the key map binds, never the guest's keyboard.
    if (!mouse && !imapIsKeyComboBound(parsed.key, parsed.flags)) {
        XLOGFI(kLogModule, "Viewer key {} is not bound by the key map; ignored", keys);
        return;
    }
    // Asked last, because a granted request is recorded: documents refused above do not use up the
    // allowance.
    if (!pressAllowed()) {
        XLOGFW(kLogModule, "Viewer key {} ignored: more than {} presses a second", keys, LSG_MAX_PRESSES_PER_SECOND);
        return;
    }
    XLOGFD(kLogModule, "Performing imap down->up action for key: {} with downtime: {}", keys, down);
    pressKey(parsed.key, parsed.flags, mouse);
    // Without a hold time, or when no timer can be had, the key is released right here, so that it
    // is not left pressed.
    if (down == 0 || !holdKey(parsed.key, parsed.flags, mouse, down)) releaseKey(parsed.key, parsed.flags, mouse);
}

// The text of a time field against listen start.
bool timeTextAllowed(const char* field, std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The number has to fill the whole text: "1700000000" passes, while "1700000000s", "
    // 1700000000" and a value too large for 64 bits are logged and refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        XLOGFW(kLogModule, "Live-stream document skipped: {} \"{}\" is not a decimal time", field, std::string(text));
        return false;
    }
    // Both sides are whole seconds, so a document from the very second in which listening began is
    // let through.
    return value >= g_lsg->listenStart.load();
}

// A chat document is read from its fields as the getters would read its JSON
// form, without building it. That form keeps strings, integers, booleans,
// times (their seconds' digits) and a map one level deep, and leaves any other
// kind out.
bool scalarInJson(const fs::FieldValue& v) {
    // Has to name the same kinds as scalarJson; otherwise chat documents would be judged
    // differently from the ones read through JSON.
    switch (v.type()) {
        case fs::FieldValue::Type::kString:
        case fs::FieldValue::Type::kInteger:
        case fs::FieldValue::Type::kBoolean:
        case fs::FieldValue::Type::kTimestamp: return true;
        default: return false;
    }
}

// "" when absent or left out (`nested`: inside the one map level, where a map
// is left out); throws when kept but not text.
QString chatText(const fs::MapFieldValue& fields, const char* key, bool nested) {
    const auto it = fields.find(key);
    if (it == fields.end()) return {};
    const fs::FieldValue& v = it->second;
    if (v.is_string()) return QString::fromStdString(v.string_value());
    // The JSON form holds a time as its digits in text, so a time is accepted here as text too.
    if (v.is_timestamp()) return QString::number(v.timestamp_value().seconds());
    if (scalarInJson(v) || (!nested && v.is_map())) throw std::invalid_argument(std::string(key) + " is not a string");
    return {};
}

bool chatTimeAllowed(const fs::MapFieldValue& data) {
    // Gives the answer lsgTimeAllowed would give on the JSON form; a timestamp is compared
    // directly, without passing through digits.
    const auto it = data.find("time");
    if (it == data.end()) return false;
    const fs::FieldValue& v = it->second;
    if (v.is_timestamp()) return v.timestamp_value().seconds() >= g_lsg->listenStart.load();
    if (v.is_string()) return timeTextAllowed("time", v.string_value());
    if (scalarInJson(v) || v.is_map()) XLOGFW(kLogModule, "Live-stream document skipped: {} is not a time", "time");
    return false;
}

// Any thread: reads only the document and the listen start.
void readChatLine(const fs::DocumentSnapshot& document, std::vector<LsgChatLine>& into) {
    // The JSON form is built only for its debug trace.
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_D)) (void)getJsonFromDocumentSnapshot(document);
    const fs::MapFieldValue data = document.GetData();
    if (!chatTimeAllowed(data)) return;
    const auto event = data.find("event");
    if (event == data.end()) return;
    if (!event->second.is_map()) {
        // A number or text here throws and is logged with the document's id. A kind that the JSON
        // form leaves out counts as an absent event and is passed over quietly.
        if (scalarInJson(event->second)) throw std::invalid_argument("event is not a map");
        return;
    }
    const fs::MapFieldValue& fields = event->second.map_value();
    // The sender stands at the top level of the document, type and value inside the event map,
    // hence the different last arguments.
    LsgChatLine line{chatText(data, "sender_name", false), chatText(fields, "type", true),
                     chatText(fields, "value", true)};
    // Reached only when all three texts were read, so a document that throws leaves no partial
    // line behind.
    into.push_back(std::move(line));
}

// Announces joins and departures; a modified document announces nothing. The filter is on
// join_time for removals too, so a viewer who joined before listening began is not announced as
// leaving.
void handleViewer(const fs::DocumentChange& change) {
    const DocumentJson doc(change.document());
    if (!lsgTimeAllowed(doc.object(), "join_time") || !doc.object().contains("name")) return;
    if (change.type() == fs::DocumentChange::Type::kRemoved)
        plrGameRoomViewerPublish("removed", xjsonGetString(doc.value(), "name", ""));
    else if (change.type() == fs::DocumentChange::Type::kAdded)
        plrGameRoomViewerPublish("added", xjsonGetString(doc.value(), "name", ""));
}

// Runs `handle` on each changed document, whatever the change's kind: the time
// filter alone decides what is new, so a document modified after the listeners
// were attached is handled again. One that does not follow the format is skipped alone.
template <typename F>
void eachChangedDocument(const fs::QuerySnapshot& snapshot, F handle) {
    for (const fs::DocumentChange& change : snapshot.DocumentChanges()) {
        const fs::DocumentSnapshot document = change.document();
        try {
            handle(document);
        } catch (const std::exception& e) {
            XLOGFW(kLogModule, "Live-stream document {} skipped: {}", document.id(), e.what());
        }
    }
}

}  // namespace

// Reads names joined by '+' from the left, collecting modifiers until the first name that is not
// one. "Ctrl+Shift+A" gives the key A with flags 0x2 | 0x8 = 0xA. "A+Ctrl" stops at A and ignores
// the rest, and "Shift" alone gives Shift as the key with its own flag 0x8 set.
LsgKeyAction lsgParseKeyString(const std::string& keys) {
    LsgKeyAction out;
    size_t begin = 0;
    for (;;) {
        const size_t plus = keys.find('+', begin);
        const size_t end = plus == std::string::npos ? keys.size() : plus;
        // Blanks around a name are dropped, so "Ctrl + A" reads like "Ctrl+A".
        size_t a = begin, b = end;
        while (a < b && std::isspace(static_cast<unsigned char>(keys[a]))) ++a;
        while (b > a && std::isspace(static_cast<unsigned char>(keys[b - 1]))) --b;
        const int code = uiKeyCodeFromName(keys.substr(a, b - a));
        uint16_t bit = 0;
        switch (code) {
            case UI_KEY_CTRL: bit = 0x2; break;
            case UI_KEY_ALT: bit = 0x4; break;
            case UI_KEY_SHIFT: bit = 0x8; break;
            case UI_KEY_WINCMD: bit = 0x10; break;
            default: break;
        }
        out.key = code;
        if (bit == 0) return out;
        out.flags |= bit;
        if (plus == std::string::npos) return out;  // all modifiers: the last one is the key
        begin = plus + 1;
    }
}

// Converts a document's fields and the maps directly inside it. Everything is allocated from the
// given storage, which must outlive the returned object.
json::object getJsonFromDocumentSnapshot(const fs::DocumentSnapshot& document, json::storage_ptr storage) {
    const fs::MapFieldValue data = document.GetData();
    // Sized in advance, since an arena does not reuse the blocks that a growing object leaves
    // behind.
    json::object out(data.size(), storage);
    for (const auto& [name, value] : data) {
        if (std::optional<json::value> v = scalarJson(value, storage)) {
            out.emplace(name, std::move(*v));
        } else if (value.is_map()) {
            // The inner fields are offered only to scalarJson, so a map within this map, or a
            // list, is left out.
            const fs::MapFieldValue& fields = value.map_value();
            json::object inner(fields.size(), storage);
            for (const auto& [innerName, innerValue] : fields)
                if (std::optional<json::value> iv = scalarJson(innerValue, storage))
                    inner.emplace(innerName, std::move(*iv));
            out.emplace(name, std::move(inner));
        }
    }
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_D)) {
        std::ostringstream text;
        xjsonWriteCompact(out, text);
        XLOGFD(kLogModule, "Test: Document change received: {}", text.str());
    }
    return out;
}

// True when the field holds a time no earlier than the start of listening. An absent field is
// refused silently, while one of the wrong kind is logged.
bool lsgTimeAllowed(const json::object& document, const char* field) {
    auto it = document.find(field);
    if (it == document.end()) return false;
    // Timestamps have become text by now, so a time stored as a plain integer, such as 1700000000,
    // is refused.
    if (!it->value().is_string()) {
        XLOGFW(kLogModule, "Live-stream document skipped: {} is not a time", field);
        return false;
    }
    const json::string& text = it->value().get_string();
    return timeTextAllowed(field, std::string_view(text.data(), text.size()));
}

void lsgHandleViewerEvents(const fs::QuerySnapshot& snapshot) {
    XPL_ASSERT_GUI_THREAD();
    eachChangedDocument(snapshot, handleEvent);
}

// The lines keep the order of the snapshot's changes, and the result is empty when no document
// passes the filters.
std::vector<LsgChatLine> lsgReadChatLines(const fs::QuerySnapshot& snapshot) {
    std::vector<LsgChatLine> lines;
    eachChangedDocument(snapshot, [&lines](const fs::DocumentSnapshot& document) { readChatLine(document, lines); });
    return lines;
}

void lsgPublishChatLines(const std::vector<LsgChatLine>& lines) {
    XPL_ASSERT_GUI_THREAD();
    for (const LsgChatLine& line : lines) plrGameRoomChatPublish(line.sender, line.type, line.value);
}

// Does both chat steps in one call on the GUI thread; the attached listener runs the same two, but
// reads where the snapshot arrives.
void lsgHandleChatMessages(const fs::QuerySnapshot& snapshot) {
    XPL_ASSERT_GUI_THREAD();
    lsgPublishChatLines(lsgReadChatLines(snapshot));
}

void lsgHandleViewerChanges(const fs::QuerySnapshot& snapshot) {
    XPL_ASSERT_GUI_THREAD();
    // Has a loop of its own because handleViewer needs the kind of each change, and
    // eachChangedDocument passes on only the document.
    for (const fs::DocumentChange& change : snapshot.DocumentChanges()) {
        try {
            handleViewer(change);
        } catch (const std::exception& e) {
            XLOGFW(kLogModule, "Live-stream viewer {} skipped: {}", change.document().id(), e.what());
        }
    }
}

// Ends the live stream on the player's side when the status document says it is over. It may run
// outside the GUI thread, and exceptions are caught here so that none passes into Firestore's
// callback.
void lsgHandleLiveStatus(const fs::DocumentSnapshot& snapshot, fs::Error error, const std::string& message) {
    if (error != fs::kErrorOk) {
        XLOGFE(kLogModule, "Error in live status received for firestore - error_code: {}, error _message: {}",
               static_cast<int>(error), message);
        return;
    }
    try {
        const DocumentJson doc(snapshot);
        // The first snapshot can carry the state of an earlier stream; its older modified_at keeps
        // a stale false from stopping the stream that has just begun.
        if (!lsgTimeAllowed(doc.object(), "modified_at")) return;
        // A recent document without is_live counts as not live and stops the stream as well.
        if (!xjsonGetBool(doc.value(), "is_live", false)) plrLsgStopLiveLsg();
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "Live status skipped: {}", e.what());
    }
}
