// The live-stream module's state and the handlers of its listeners; tests and
// the fuzz target read it white-box, nothing else includes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <boost/json.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "firebase/Firebase.h"

// The context of the listeners' queued calls: made on the GUI thread and never
// moved, so what is queued on it runs there. Its own loop receives nothing.
class LsgThread : public QThread {
    Q_OBJECT

protected:
    void run() override { exec(); }
};

// One held viewer key, until its release has run.
struct LsgKeyRelease {
    int keyCode = 0;
    uint16_t modifierFlags = 0;  // Ctrl 0x2, Alt 0x4, Shift 0x8, Win 0x10
    int modifierMask = 0;        // the flags shifted right by one
    bool mouse = false;
    int64_t deadlineMs = 0;  // UTC milliseconds
    bool posted = false;     // its release is queued
};

struct LsgGlobal {
    std::mutex mutex;
    // Guarded by the mutex.
    std::string instanceName;
    std::string userName;
    std::string appPackage;
    bool streaming = false;
    std::string connectId;
    std::string eventsPath;
    std::string liveStatusPath;
    std::string textChatPath;
    std::string viewersPath;
    std::string shareUrl;
    std::string channelId;
    std::string rtcAppId;
    std::string appCertificate;  // credential
    std::string rtcToken;        // credential
    firebase::App* app = nullptr;
    firebase::firestore::Firestore* firestore = nullptr;
    firebase::Future<void> startResult;
    firebase::firestore::ListenerRegistration eventsListener;
    firebase::firestore::ListenerRegistration chatListener;
    firebase::firestore::ListenerRegistration viewersListener;
    firebase::firestore::ListenerRegistration liveStatusListener;
    // Quit threads, kept until exit: a queued call or a release may still name one.
    std::vector<LsgThread*> retiredThreads;

    // Read without the mutex.
    std::atomic<int64_t> listenStart{-1};
    std::atomic<LsgThread*> thread{nullptr};

    // The held keys, by (key code, modifier mask), and the one timer that
    // releases them.
    std::mutex tableMutex;
    std::condition_variable tableChanged;
    std::map<std::pair<int, int>, LsgKeyRelease> pendingReleases;
    std::thread releaseTimer;
    bool releaseTimerStop = false;

    // GUI thread only: the times of the latest viewer presses.
    std::deque<int64_t> recentPresses;
    // GUI thread only: the streamer's chat document, kept between messages so
    // that each sets its four fields in place rather than allocating them.
    firebase::firestore::MapFieldValue chatDocument;
};

// Built before main and never freed.
extern LsgGlobal* const g_lsg;

inline constexpr int LSG_MAX_HOLD_MS = 10'000;
inline constexpr size_t LSG_MAX_PRESSES_PER_SECOND = 20;

// The reply of a start's connect; `connectId` is the start's copy.
void lsgOnConnectReply(const std::string& connectId, const std::function<void(bool)>& completion, int error,
                       const QByteArray& body);

// A key string ("Ctrl + A") as key code and modifier flags; code 0 or 1 when
// it names no usable key.
struct LsgKeyAction {
    int key = 0;
    uint16_t flags = 0;
};
LsgKeyAction lsgParseKeyString(const std::string& keys);

// The document's fields as JSON, allocated from `storage` (the default heap
// when none is given).
boost::json::object getJsonFromDocumentSnapshot(const firebase::firestore::DocumentSnapshot& document,
                                                boost::json::storage_ptr storage = {});
// Whether the document's time field is present, a decimal number and not
// earlier than listen start.
bool lsgTimeAllowed(const boost::json::object& document, const char* field);

void lsgHandleViewerEvents(const firebase::firestore::QuerySnapshot& snapshot);
// The chat window's lines of a snapshot's changed documents, those the time
// filter lets through (any thread), and their publishing (GUI thread).
struct LsgChatLine {
    QString sender;
    QString type;
    QString value;
};
std::vector<LsgChatLine> lsgReadChatLines(const firebase::firestore::QuerySnapshot& snapshot);
void lsgPublishChatLines(const std::vector<LsgChatLine>& lines);
// The two in one, on the GUI thread.
void lsgHandleChatMessages(const firebase::firestore::QuerySnapshot& snapshot);
void lsgHandleViewerChanges(const firebase::firestore::QuerySnapshot& snapshot);
void lsgHandleLiveStatus(const firebase::firestore::DocumentSnapshot& snapshot, firebase::firestore::Error error,
                         const std::string& message);

int64_t lsgNowMs();
