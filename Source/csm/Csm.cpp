#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "conf/Conf.h"
#include "csm/Csm.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CSM;
constexpr auto kPollPeriod = std::chrono::seconds(1);

}  // namespace

// Another instance as tracked. Its client is shared with the sends still
// queued for it, so replacing the client never pulls it from under one.
struct CsmInstance {
    std::string name;
    int state = CSM_STATE_RUNNING;
    XmutexNamed statusMutex;  // held by the instance's player while it runs
    std::shared_ptr<IpcClient> client;
};

struct CsmGlobal {
    std::recursive_mutex mutex;  // guards every field below but the poll control
    std::vector<std::unique_ptr<CsmInstance>> instances;
    std::string ownName;
    int ownState = CSM_STATE_STARTING;
    std::string extraData = "Stopped";
    CsmStateCallback callback = nullptr;

    // Changes seen under `mutex`, told to the callback after it is released:
    // the callback takes the macro module's mutex, which is held around calls
    // into the tracker. `notifyMutex` keeps the calls in the order of the changes.
    std::vector<std::pair<std::string, std::pair<int, std::string>>> pending;
    std::mutex notifyMutex;

    std::mutex pollMutex;  // guards stopPolling, polling and sends
    std::condition_variable pollWake;
    bool stopPolling = false;
    bool polling = false;  // the poll thread takes sends
    // State calls from threads other than the GUI thread, sent in order by the
    // poll thread: a hop to a GUI thread busy with its window held a Ready call
    // back for most of a second when eight players started together.
    std::vector<std::function<void()>> sends;
    std::thread poll;
};

namespace {

CsmGlobal* const g_csm = new CsmGlobal;  // lives for the whole process

std::shared_ptr<IpcClient> newClient(const std::string& name) {
    auto client = std::make_shared<IpcClient>();
    client->ipcClientInit(utlGetObjectName("plr_" + name));
    return client;
}

// False when the instance's player holds its status mutex. Only looked at:
// taking it, even for a moment, could make a starting player's own take fail.
bool statusFree(const CsmInstance& inst) { return !inst.statusMutex.heldByAnyone(); }

std::unique_ptr<CsmInstance> newInstance(const std::string& name) {
    auto inst = std::make_unique<CsmInstance>();
    inst->name = name;
    inst->client = newClient(name);
    inst->statusMutex.init(utlGetGlobalObjectName("plr_" + name + "_status"));
    if (statusFree(*inst)) inst->state = CSM_STATE_NOT_RUNNING;
    return inst;
}

CsmInstance* findInstance(const std::string& name) {
    for (auto& inst : g_csm->instances)
        if (inst->name == name) return inst.get();
    return nullptr;
}

// Sends call 4000: at once on the GUI thread; from any other, queued to the
// poll thread (or, when it does not run, to the GUI thread). A negative state
// sends the own state as it is when the send runs.
void sendState(std::shared_ptr<IpcClient> client, int state) {
    auto work = [client = std::move(client), state] {
        std::string name, extra;
        int sent;
        {
            std::lock_guard lock(g_csm->mutex);
            name = g_csm->ownName;
            extra = g_csm->extraData;
            sent = state < 0 ? g_csm->ownState : state;
        }
        csmOnInstanceStateChangedRpc(client.get(), name.c_str(), sent, extra.c_str());
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        XLOGE(kLogModule, "%s: no application object, state %d not sent", "csmSendState", state);
        return;
    }
    if (QThread::currentThread() != app->thread()) {
        std::lock_guard lock(g_csm->pollMutex);
        if (g_csm->polling) {
            g_csm->sends.push_back(std::move(work));
            g_csm->pollWake.notify_one();
            return;
        }
    }
    QMetaObject::invokeMethod(app, std::move(work), Qt::AutoConnection);
}

// Under `mutex`: queues the change for deliverPending.
void notify(const CsmInstance& inst, const std::string& extra) {
    if (g_csm->callback != nullptr) g_csm->pending.push_back({inst.name, {inst.state, extra}});
}

// Without `mutex`: tells the callback every queued change, oldest first. The
// thread that queued a change delivers it, or finds it delivered already.
void deliverPending() {
    std::lock_guard order(g_csm->notifyMutex);
    for (;;) {
        std::pair<std::string, std::pair<int, std::string>> change;
        CsmStateCallback callback;
        {
            std::lock_guard lock(g_csm->mutex);
            if (g_csm->pending.empty()) return;
            change = std::move(g_csm->pending.front());
            g_csm->pending.erase(g_csm->pending.begin());
            callback = g_csm->callback;
        }
        if (callback != nullptr) callback(change.first, change.second.first, change.second.second);
    }
}

void pollInstances() {
    std::unique_lock lock(g_csm->mutex);
    for (auto& inst : g_csm->instances) {
        bool runs = !statusFree(*inst);
        if (runs && inst->state == CSM_STATE_NOT_RUNNING) {
            inst->state = CSM_STATE_RUNNING;
            inst->client = newClient(inst->name);
        } else if (!runs && inst->state != CSM_STATE_NOT_RUNNING) {
            inst->state = CSM_STATE_NOT_RUNNING;
        } else {
            continue;
        }
        XLOGI(kLogModule, "%s: instance = %s, state = %d", "csmPoll", inst->name.c_str(), inst->state);
        notify(*inst, g_csm->extraData);
    }
    lock.unlock();
    deliverPending();
}

void track(const char* instance, int state, const char* extraData);

void pollThread() {
    bool own;
    {
        std::lock_guard lock(g_csm->mutex);
        own = !g_csm->ownName.empty();
    }
    if (own) csmBroadcastState(CSM_STATE_STARTING, {});
    auto nextPoll = std::chrono::steady_clock::now() + kPollPeriod;
    for (;;) {
        std::vector<std::function<void()>> sends;
        bool stop;
        {
            std::unique_lock lock(g_csm->pollMutex);
            g_csm->pollWake.wait_until(lock, nextPoll, [] { return g_csm->stopPolling || !g_csm->sends.empty(); });
            sends.swap(g_csm->sends);
            stop = g_csm->stopPolling;
            // Later sends go to the GUI thread.
            if (stop) g_csm->polling = false;
        }
        for (auto& send : sends) send();
        if (stop) return;
        if (std::chrono::steady_clock::now() >= nextPoll) {
            pollInstances();
            nextPoll = std::chrono::steady_clock::now() + kPollPeriod;
        }
    }
}

}  // namespace

int csmInit(const std::string& ownInstance) {
    XLOGI(kLogModule, "%s: instance = %s", __func__, ownInstance.c_str());
    {
        std::lock_guard lock(g_csm->mutex);
        if (g_csm->poll.joinable()) {
            XLOGE(kLogModule, "%s: the tracker already runs", __func__);
            return -1;
        }
        g_csm->ownName = ownInstance;
        for (const std::string& name : confGetInstanceNames())
            if (name != ownInstance && findInstance(name) == nullptr) g_csm->instances.push_back(newInstance(name));
    }
    std::lock_guard lock(g_csm->pollMutex);
    g_csm->stopPolling = false;
    g_csm->polling = true;
    g_csm->poll = std::thread(pollThread);
    return 0;
}

void csmFini() {
    {
        std::lock_guard lock(g_csm->pollMutex);
        g_csm->stopPolling = true;
    }
    g_csm->pollWake.notify_all();
    if (g_csm->poll.joinable()) g_csm->poll.join();
    std::lock_guard lock(g_csm->mutex);
    g_csm->instances.clear();
    g_csm->ownName.clear();
    g_csm->ownState = CSM_STATE_STARTING;
    g_csm->extraData = "Stopped";
    g_csm->callback = nullptr;
    g_csm->pending.clear();
}

void csmBroadcastState(int state, const std::vector<std::string>& skip) {
    XLOGI(kLogModule, "%s: state = %d", __func__, state);
    std::lock_guard lock(g_csm->mutex);
    g_csm->ownState = state;
    for (auto& inst : g_csm->instances) {
        if (inst->state == CSM_STATE_NOT_RUNNING) continue;
        if (state == CSM_STATE_STOPPING && std::find(skip.begin(), skip.end(), inst->name) != skip.end()) continue;
        sendState(inst->client, state);
    }
}

void csmSetExtraData(const std::string& text) {
    std::lock_guard lock(g_csm->mutex);
    g_csm->extraData = text;
}

std::string csmGetExtraData() {
    std::lock_guard lock(g_csm->mutex);
    return g_csm->extraData;
}

void csmSetStateCallback(CsmStateCallback callback) {
    std::lock_guard lock(g_csm->mutex);
    g_csm->callback = callback;
}

std::vector<std::pair<std::string, int>> csmGetInstanceStates() {
    std::lock_guard lock(g_csm->mutex);
    std::vector<std::pair<std::string, int>> out;
    out.reserve(g_csm->instances.size());
    for (const auto& inst : g_csm->instances) out.emplace_back(inst->name, inst->state);
    return out;
}

void csmOnInstanceStateChangedClbk(const char* instance, int state, const char* extraData) {
    XLOGI(kLogModule, "%s: instance = %s, state = %d, extraData = %s", __func__, instance, state, extraData);
    {
        std::lock_guard lock(g_csm->mutex);
        track(instance, state, extraData);
    }
    deliverPending();
}

namespace {

void track(const char* instance, int state, const char* extraData) {
    CsmInstance* inst = findInstance(instance);
    if (inst == nullptr) {
        // Only a configured peer is tracked: anything else would grow the list,
        // the named objects and the clients on every packet a peer invents.
        bool ignore = !g_csm->ownName.empty() && g_csm->ownName == instance;
        if (!ignore) {
            confReload();
            ignore = confGetInstanceNames().count(instance) == 0;
        }
        if (ignore) {
            XLOGW(kLogModule, "%s: instance %s is not a configured peer, ignored", "csmOnInstanceStateChangedClbk",
                  instance);
            return;
        }
        g_csm->instances.push_back(newInstance(instance));
        inst = g_csm->instances.back().get();
    }
    // A peer this player had not heard from learns our state in return.
    if (!g_csm->ownName.empty() && (inst->state == CSM_STATE_RUNNING || inst->state == CSM_STATE_NOT_RUNNING))
        sendState(inst->client, -1);
    inst->state = state;
    notify(*inst, extraData);
}

}  // namespace
