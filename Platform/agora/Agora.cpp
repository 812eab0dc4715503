// The RTC engine stand-in: one engine per process, its calls recorded, its
// events on a thread of its own. Nothing is captured or sent.
#include <xcb/xcb.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "agora/AgoraRtc.h"
#include "agora/AgoraSim.h"

namespace agora::rtc {
namespace {

// A null pointer is written as the word null, because building a std::string from one is
// undefined.
std::string text(const char* s) { return s ? std::string(s) : std::string("null"); }
std::string flag(bool b) { return b ? "1" : "0"; }
// An unset option is written as "-", so a test can tell it from one set to false, which gives "0".
// Enums go through int: CLIENT_ROLE_AUDIENCE gives "2".
template <typename T>
std::string opt(const std::optional<T>& v) {
    return v ? std::to_string(int(*v)) : std::string("-");
}
std::string rect(const Rectangle& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

// Every window of the display, depth first; none without a display. Over xcb:
// a window that goes away meanwhile is an error reply, not the end of the process.
std::vector<view_t> displayWindows() {
    std::vector<view_t> out;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect reports failure through the connection's error state, and even a failed
    // connection has to be disconnected to free it.
    if (!c || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        return out;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    // A std::function rather than a plain lambda, since the walk calls itself by name.
    std::function<void(xcb_window_t, int)> walk = [&](xcb_window_t w, int depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        // A window destroyed since its parent was queried gives no reply; just its own subtree is
        // skipped.
        if (!tree) return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        // The children live inside the reply, so it is freed after the loop. The limit is tested
        // against the shared result, so it bounds the whole walk and not one level.
        for (int i = 0; i < count && out.size() < 4096; ++i) {
            out.push_back(children[i]);
            // The root is walked at depth 0 and is not listed itself. Its children are level 1,
            // and the walk at depth 4 adds level 5 without going further down.
            if (depth < 4) walk(children[i], depth + 1);
        }
        free(tree);
    };
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it))
        walk(it.data->root, 0);
    xcb_disconnect(c);
    return out;
}

// A fixed snapshot of window ids. The object is on the heap and deletes itself in release(), which
// is the caller's one way to end it, since the interface's destructor is protected.
class SourceList final : public IScreenCaptureSourceList {
public:
    explicit SourceList(std::vector<view_t> ids) : ids_(std::move(ids)) {}
    unsigned int getCount() override { return static_cast<unsigned int>(ids_.size()); }
    ScreenCaptureSourceInfo getSourceInfo(unsigned int index) override {
        ScreenCaptureSourceInfo info;
        if (index < ids_.size()) info.sourceId = ids_[index];
        return info;
    }
    void release() override { delete this; }

private:
    std::vector<view_t> ids_;
};

class MediaEngine;

// What the tests script and what the engine records, shared by the engine and the agora::sim
// functions. The mutex guards every field and is separate from the engine's queue mutex.
struct SimState {
    std::mutex mutex;
    std::vector<std::string> calls;
    bool factoryGivesNone = false;
    std::map<std::string, int> results;
    bool sourcesSet = false;
    std::vector<view_t> sources;
    bool noSourceList = false;
    bool noMediaEngine = false;
    int mediaEnginesReleased = 0;
};

// Allocated once and not freed, so a thread still running at process exit does not meet a
// destroyed mutex.
SimState& simState() {
    static SimState* s = new SimState;
    return *s;
}

// Takes the state mutex itself, which is not recursive: a caller must not hold it.
void record(const std::string& line) {
    std::lock_guard lock(simState().mutex);
    simState().calls.push_back(line);
}

// The code scripted for this call name, or 0. After setResult("joinChannel", -2), joinChannel
// returns -2 and queues no event.
int result(const std::string& call) {
    std::lock_guard lock(simState().mutex);
    auto it = simState().results.find(call);
    return it == simState().results.end() ? 0 : it->second;
}

// Counts its own release before deleting itself, so a test can compare the interfaces handed out
// with those given back.
class MediaEngine final : public IMediaEngine {
public:
    void release() override {
        {
            std::lock_guard lock(simState().mutex);
            ++simState().mediaEnginesReleased;
        }
        delete this;
    }
};

// Calls run on the caller's thread and add a line to the record; handler events go through post()
// to the engine's own thread, in the order they were queued.
class Engine final : public IRtcEngine {
public:
    Engine() : thread_([this] { run(); }) {}
    // The flag is set under the queue mutex so that the event thread cannot test it, miss the
    // change and then sleep. The join means an engine must not be deleted from its own event
    // thread.
    ~Engine() override {
        {
            std::lock_guard lock(queueMutex_);
            stop_ = true;
        }
        queueChanged_.notify_all();
        thread_.join();
    }

    int initialize(const RtcEngineContext& c) override {
        record("initialize handler=" + flag(c.eventHandler != nullptr) + " appId=" + text(c.appId) +
               " context=" + flag(c.context != nullptr) + " profile=" + std::to_string(c.channelProfile) +
               " license=" + text(c.license) + " scenario=" + std::to_string(c.audioScenario) +
               " area=" + std::to_string(c.areaCode) + " log=" + text(c.logConfig.filePath) + "," +
               std::to_string(c.logConfig.fileSizeInKB) + "," + std::to_string(c.logConfig.level) +
               " priority=" + opt(c.threadPriority) + " egl=" + flag(c.useExternalEglContext) +
               " domainLimit=" + flag(c.domainLimit) + " extensions=" + flag(c.autoRegisterAgoraExtensions));
        const int rc = result("initialize");
        // The handler is kept only on success. Until then post() drops events, so a failed first
        // initialize leaves the engine silent.
        if (rc == 0) {
            std::lock_guard lock(queueMutex_);
            handler_ = c.eventHandler;
        }
        return rc;
    }
    int setChannelProfile(CHANNEL_PROFILE_TYPE p) override {
        record("setChannelProfile " + std::to_string(p));
        return 0;
    }
    int setClientRole(CLIENT_ROLE_TYPE r) override {
        record("setClientRole " + std::to_string(r));
        return 0;
    }
    // The returned code and the interface are scripted apart: with noMediaEngine set and no code
    // scripted, the call returns 0 and still stores null.
    int queryInterface(INTERFACE_ID_TYPE iid, void** inter) override {
        record("queryInterface " + std::to_string(iid));
        const int rc = result("queryInterface");
        bool none = false;
        {
            std::lock_guard lock(simState().mutex);
            none = simState().noMediaEngine;
        }
        if (inter) *inter = (rc == 0 && !none && iid == AGORA_IID_MEDIA_ENGINE) ? new MediaEngine : nullptr;
        return rc;
    }
    int enableLocalAudio(bool on) override {
        record("enableLocalAudio " + flag(on));
        return 0;
    }
    int enableLoopbackRecording(bool on, const char* device) override {
        record("enableLoopbackRecording " + flag(on) + " device=" + text(device));
        return 0;
    }
    int enableLocalVideo(bool on) override {
        record("enableLocalVideo " + flag(on));
        return 0;
    }
    int joinChannel(const char* token, const char* channelId, const char* info, uid_t uid) override {
        record("joinChannel token=" + text(token) + " channel=" + text(channelId) + " info=" + text(info) +
               " uid=" + std::to_string(uid));
        const int rc = result("joinChannel");
        if (rc == 0) {
            // The name is copied because the event runs later on another thread, when the caller's
            // pointer may no longer be valid.
            const std::string channel = text(channelId);
            post([channel, uid](IRtcEngineEventHandler* h) { h->onJoinChannelSuccess(channel.c_str(), uid, 0); });
        }
        return rc;
    }
    IScreenCaptureSourceList* getScreenCaptureSources(const SIZE& thumb, const SIZE& icon,
                                                      bool includeScreen) override {
        record("getScreenCaptureSources thumb=" + std::to_string(thumb.width) + "x" + std::to_string(thumb.height) +
               " icon=" + std::to_string(icon.width) + "x" + std::to_string(icon.height) +
               " screens=" + flag(includeScreen));
        std::vector<view_t> ids;
        {
            std::lock_guard lock(simState().mutex);
            // This switch comes first, so it also hides sources that were set. Every list returned
            // otherwise is owned by the caller, who ends it with release().
            if (simState().noSourceList) return nullptr;
            if (simState().sourcesSet) ids = simState().sources;
        }
        // Listing the display means round trips to the X server, so it is done after the state
        // mutex is dropped.
        if (ids.empty()) ids = displayWindows();
        return new SourceList(std::move(ids));
    }
    int startScreenCaptureByWindowId(view_t id, const Rectangle& r, const ScreenCaptureParameters& p) override {
        record("startScreenCaptureByWindowId window=" + std::to_string(id) + " region=" + rect(r) +
               " size=" + std::to_string(p.dimensions.width) + "x" + std::to_string(p.dimensions.height) +
               " fps=" + std::to_string(p.frameRate) + " bitrate=" + std::to_string(p.bitrate) +
               " cursor=" + flag(p.captureMouseCursor) + " focus=" + flag(p.windowFocus) +
               " excluded=" + std::to_string(p.excludeWindowCount) + " highlight=" + std::to_string(p.highLightWidth) +
               "," + std::to_string(p.highLightColor) + "," + flag(p.enableHighLight));
        return result("startScreenCaptureByWindowId");
    }
    int updateChannelMediaOptions(const ChannelMediaOptions& o) override {
        record("updateChannelMediaOptions camera=" + opt(o.publishCameraTrack) +
               " microphone=" + opt(o.publishMicrophoneTrack) + " screen=" + opt(o.publishScreenTrack) +
               " subAudio=" + opt(o.autoSubscribeAudio) + " subVideo=" + opt(o.autoSubscribeVideo) +
               " role=" + opt(o.clientRoleType) + " profile=" + opt(o.channelProfile));
        return 0;
    }
    int setScreenCaptureScenario(SCREEN_SCENARIO_TYPE s) override {
        record("setScreenCaptureScenario " + std::to_string(s));
        return 0;
    }
    int updateScreenCaptureRegion(const Rectangle& r) override {
        record("updateScreenCaptureRegion " + rect(r));
        return result("updateScreenCaptureRegion");
    }
    int stopScreenCapture() override {
        record("stopScreenCapture");
        return 0;
    }

    // Without a handler the event is dropped, not kept for a later initialize. The thread is woken
    // after the mutex is released so that it can take it at once.
    void post(std::function<void(IRtcEngineEventHandler*)> event) {
        {
            std::lock_guard lock(queueMutex_);
            if (!handler_) return;
            queue_.push_back(std::move(event));
        }
        queueChanged_.notify_all();
    }
    // An empty queue is not enough: run() removes an event before calling it, so running_ covers
    // the one in progress. Called from an event this would wait for itself.
    void waitIdle() {
        std::unique_lock lock(queueMutex_);
        idle_.wait(lock, [&] { return queue_.empty() && !running_; });
    }

private:
    void run() {
        std::unique_lock lock(queueMutex_);
        for (;;) {
            queueChanged_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            // Stopping wins over queued events, which are then dropped; whoever wants them
            // delivered has to wait for idle first.
            if (stop_) return;
            auto event = std::move(queue_.front());
            queue_.pop_front();
            IRtcEngineEventHandler* handler = handler_;
            // Set before the mutex is released, so that waitIdle() cannot find the queue empty
            // while the event just taken has yet to run.
            running_ = true;
            // The event runs without the mutex, so a handler can call back into the engine;
            // joinChannel, for one, posts and needs this mutex.
            lock.unlock();
            if (handler) event(handler);
            lock.lock();
            running_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex queueMutex_;
    std::condition_variable queueChanged_, idle_;
    std::deque<std::function<void(IRtcEngineEventHandler*)>> queue_;
    IRtcEngineEventHandler* handler_ = nullptr;
    bool running_ = false;
    bool stop_ = false;
    // Declared last so that it is constructed last: the thread starts in run() at once and uses
    // the mutex, the queue and the flags above.
    std::thread thread_;
};

// Guards the pointer below, which is null while the process has no engine.
std::mutex g_engineMutex;
Engine* g_engine = nullptr;

}  // namespace

// The pointer is taken out under the mutex and the rest is done without it. A second release
// meanwhile finds null and returns, and the leave event can use functions that need the mutex.
// `sync` is just recorded.
void IRtcEngine::release(bool sync) {
    record("release sync=" + flag(sync));
    Engine* engine = nullptr;
    {
        std::lock_guard lock(g_engineMutex);
        engine = g_engine;
        g_engine = nullptr;
    }
    if (!engine) return;
    // The channel is left; the handler hears it before the engine ends.
    engine->post([](IRtcEngineEventHandler* h) { h->onLeaveChannel(RtcStats{}); });
    // Needed before the delete, because the destructor does not wait for queued events.
    engine->waitIdle();
    delete engine;
}

}  // namespace agora::rtc

agora::rtc::IRtcEngine* createAgoraRtcEngine() {
    using namespace agora::rtc;
    record("createAgoraRtcEngine");
    {
        std::lock_guard lock(simState().mutex);
        // Null is returned even when an engine exists; that engine stays as it is.
        if (simState().factoryGivesNone) return nullptr;
    }
    std::lock_guard lock(g_engineMutex);
    // Later calls get the same pointer until a release; the call after that makes a new engine,
    // which has no handler until it is initialised.
    if (!g_engine) g_engine = new Engine;
    return g_engine;
}

namespace agora::sim {
using namespace agora::rtc;

std::vector<std::string> calls() {
    std::lock_guard lock(simState().mutex);
    return simState().calls;
}
void clearCalls() {
    std::lock_guard lock(simState().mutex);
    simState().calls.clear();
}
void setFactoryGivesNone(bool none) {
    std::lock_guard lock(simState().mutex);
    simState().factoryGivesNone = none;
}
// The code holds for every later call of that name until it is set again or reset() clears it.
void setResult(const std::string& call, int code) {
    std::lock_guard lock(simState().mutex);
    simState().results[call] = code;
}
void setSources(const std::vector<view_t>& ids) {
    std::lock_guard lock(simState().mutex);
    simState().sourcesSet = true;
    simState().sources = ids;
}
void setNoSourceList(bool noList) {
    std::lock_guard lock(simState().mutex);
    simState().noSourceList = noList;
}
void setNoMediaEngine(bool none) {
    std::lock_guard lock(simState().mutex);
    simState().noMediaEngine = none;
}
// The engine mutex is held while posting so that a release cannot delete the engine in between.
// The event itself runs later on the event thread, with fixed arguments: user 7 for the two user
// events.
void fire(Event event) {
    std::lock_guard lock(g_engineMutex);
    if (!g_engine) return;
    switch (event) {
        case Event::JoinChannelSuccess:
            g_engine->post([](IRtcEngineEventHandler* h) { h->onJoinChannelSuccess("", 1, 0); });
            break;
        case Event::LeaveChannel:
            g_engine->post([](IRtcEngineEventHandler* h) { h->onLeaveChannel(RtcStats{}); });
            break;
        case Event::UserJoined: g_engine->post([](IRtcEngineEventHandler* h) { h->onUserJoined(7, 0); }); break;
        case Event::UserOffline: g_engine->post([](IRtcEngineEventHandler* h) { h->onUserOffline(7, 0); }); break;
    }
}
// The mutex is kept for the whole wait so that the engine cannot be deleted under it. An event
// that runs meanwhile must therefore not call functions that take this mutex, such as fire().
void waitIdle() {
    std::lock_guard lock(g_engineMutex);
    if (g_engine) g_engine->waitIdle();
}
int mediaEnginesReleased() {
    std::lock_guard lock(simState().mutex);
    return simState().mediaEnginesReleased;
}
bool engineExists() {
    std::lock_guard lock(g_engineMutex);
    return g_engine != nullptr;
}
void reset() {
    // Done before the state is locked, since it records a line and takes the same mutex. That line
    // is then cleared with the others, and a handler still gets its leave event.
    IRtcEngine::release(false);
    std::lock_guard lock(simState().mutex);
    SimState& s = simState();
    s.calls.clear();
    s.factoryGivesNone = false;
    s.results.clear();
    s.sourcesSet = false;
    s.sources.clear();
    s.noSourceList = false;
    s.noMediaEngine = false;
    s.mediaEnginesReleased = 0;
}

}  // namespace agora::sim
