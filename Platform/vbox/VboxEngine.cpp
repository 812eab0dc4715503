// The client API stand-in: the entry table over a simulated engine that keeps
// machines and media in its registry file, runs one machine per lock in this
// process and reports through events and progress objects.
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "vbox/VboxInt.h"
#include "vbox/VboxSim.h"

using namespace vboxsim;

namespace {

// One link of an error chain. Records are shared, so an error object handed out earlier keeps its
// record after the thread's pending error is replaced or cleared.
struct ErrorData {
    VboxRc code = VBOX_E_FAIL;
    QString component;
    QString text;
    std::shared_ptr<ErrorData> next;
};

// One posted event, shared by every queue it lands in, so it must not change after post builds it.
// Events without a state carry 0 there, and those without an id an empty string.
struct EventData {
    int32_t type = 0;
    int32_t state = 0;
    QString id;
};

// The part of a listener that the machine and the caller's handle share. post appends to the queue
// and eventSourceGetEvent takes from its front, both under the simulation's mutex, which keeps
// delivery in posting order.
struct ListenerData {
    std::set<int32_t> types;
    std::deque<std::shared_ptr<EventData>> queue;
    bool registered = false;
};

// One disk image known to the engine. Attachments refer to it by id rather than by pointer, so
// they are looked up with findMedium at each use.
struct MediumData {
    QString id;
    QString location;
};

// The real state of one machine, shared by the engine's list, the session that locks it and the
// handles made for it. It is read and changed under the simulation's mutex; handles keep it alive
// after it is unregistered.
struct MachineData {
    QString file;
    bool registered = false;
    bool accessible = false;
    QString accessError;
    Settings saved;          // as the file holds it
    Settings working;        // the locking session's, saved or not
    // Doubles as the right to edit: a handle whose owner differs from this value is refused by
    // needMutable, so handles of a closed session go stale by themselves.
    uint64_t lockOwner = 0;  // the session's serial, 0 when unlocked
    uint32_t lockType = 0;
    int32_t state = VBOX_STATE_POWERED_OFF;
    bool vdNoFlush = false;
    std::vector<std::shared_ptr<ListenerData>> listeners;
    // Both entries are set by consolePowerUp and taken out by endRun, which clears them before it
    // calls them.
    void (*releaseDevices)() = nullptr;  // the device service's, while running
    void (*stopAgent)() = nullptr;       // the guest agent's, while it runs

    // Readers see a locked machine's working copy, unsaved changes included, whichever session
    // holds the lock.
    const Settings& current() const { return lockOwner != 0 ? working : saved; }
    // Paused and starting count as running. Stopping does not, so a second power-down or a late
    // guest power-off is turned away while an orderly end is under way; needPoweredOff tests for
    // stopping by itself.
    bool running() const {
        return state == VBOX_STATE_RUNNING || state == VBOX_STATE_PAUSED || state == VBOX_STATE_STARTING;
    }
};

// The loaded registry. Its presence is what marks the client API as initialised: VBOX_NEED_ENGINE
// fails while there is none.
struct Engine {
    QString home;
    std::vector<std::shared_ptr<MachineData>> machines;  // registered
    std::vector<std::shared_ptr<MediumData>> media;
};

// A planned failure of one entry, matched by the entry's function name. The first `skip` matching
// calls pass, the next `times` fail, and a negative `times` never runs out.
struct Injection {
    std::string entry;
    VboxRc status = VBOX_E_FAIL;
    int skip = 0;
    int times = 1;
};

// A planned failure of a long operation: the entry itself succeeds, and its progress object
// reports this code with the texts as an error chain, the first text outermost.
struct ProgressFailure {
    VboxRc resultCode = VBOX_E_FAIL;
    std::vector<std::string> texts;
};

// The state of the whole simulation. The mutex guards the engine, its machines, listeners and
// planned failures; the three atomic counters are also changed in places that do not hold it.
struct SimGlobal {
    std::mutex mutex;
    // One condition serves every wait here, so each waiter tests its own predicate and each change
    // wakes all of them.
    std::condition_variable changed;
    std::shared_ptr<Engine> engine;
    std::vector<Injection> injections;
    std::map<std::string, ProgressFailure> progressFailures;
    // Starts at 1 because 0 means "unlocked" in a machine's lockOwner and "not mutable" in a
    // handle's owner.
    uint64_t nextSerial = 1;
    std::atomic<int> live{0};
    std::atomic<int> threadInits{0};
    std::atomic<int> creations{0};
};

// The state is allocated once and never destroyed, so a detached guestPowerOff thread or a handle
// released during process exit still finds a live mutex and live counters.
SimGlobal& sim() {
    static SimGlobal* g = new SimGlobal;
    return *g;
}

// The error is kept per thread, so a failure on one thread does not replace what another is about
// to read with getPendingError.
thread_local std::shared_ptr<ErrorData> t_pending;
// Counts nested initialisations of this thread; clientThreadUninitialize refuses to go below zero.
thread_local int t_threadInit = 0;

// ---- objects

struct ClientObj : VboxObject {};
struct EngineObj : VboxObject {};

// A client session. Its serial is unique within the process and becomes the machine's lockOwner
// while it holds a lock.
struct SessionObj : VboxObject {
    uint64_t serial = 0;
    std::shared_ptr<MachineData> machine;  // while it holds the lock
    ~SessionObj() override;
};

// A handle to a machine. Those from find, open and list calls have owner 0 and can only be read;
// sessionGetMachine gives one with the session's serial, which the setters ask for.
struct MachineObj : VboxObject {
    std::shared_ptr<MachineData> m;
    uint64_t owner = 0;  // the mutable machine's session serial
};

struct ConsoleObj : VboxObject {
    std::shared_ptr<MachineData> m;
    uint64_t owner = 0;
};

struct EventSourceObj : VboxObject {
    std::shared_ptr<MachineData> m;
};

// The handle shares its data with the machine's listener list, so releasing the handle does not
// unregister the listener; eventSourceUnregisterListener does that.
struct ListenerObj : VboxObject {
    std::shared_ptr<ListenerData> data = std::make_shared<ListenerData>();
};

struct EventObj : VboxObject {
    std::shared_ptr<EventData> data;
};

struct ErrorObj : VboxObject {
    std::shared_ptr<ErrorData> data;
};

// The outcome of an operation that is already over. A failing result code may come with no error,
// as when a planned failure has no texts.
struct ProgressObj : VboxObject {
    VboxRc resultCode = VBOX_OK;
    std::shared_ptr<ErrorData> error;
};

// Holds the machine handle's owner as it was when the adapter was fetched, so an adapter from a
// read-only machine cannot be edited even if a session locks the machine later.
struct AdapterObj : VboxObject {
    std::shared_ptr<MachineData> m;
    uint64_t owner = 0;
    uint32_t slot = 0;
};

// Inherits the adapter's machine, owner and slot, which also means that a cast to AdapterObj
// accepts a NAT engine; adapterGetNatEngine rules that out explicitly.
struct NatObj : AdapterObj {};

struct FolderObj : VboxObject {
    QString name;
};

struct MediumObj : VboxObject {
    std::shared_ptr<MediumData> data;
};

// Keeps the medium's id, not the medium, so attachmentGetMedium can still fail if the medium has
// left the engine's list since.
struct AttachmentObj : VboxObject {
    QString mediumId;
};

// A new object for the caller, holding `data`.
template <typename Obj, typename Data>
Obj* wrap(std::shared_ptr<Data> data) {
    auto* o = new Obj;
    o->data = std::move(data);
    return o;
}

// Hands out an error object, or null when there is no error.
VboxRc giveError(const std::shared_ptr<ErrorData>& data, VboxObject** out) {
    *out = data != nullptr ? wrap<ErrorObj>(data) : nullptr;
    return VBOX_OK;
}

// ---- helpers

VboxRc fail(VboxRc rc, const char* component, const QString& text) {
    // Each failure makes a new record and replaces the thread's pending one. Success does not
    // clear it, so a pending error belongs to a call only if that call returned a failure.
    auto e = std::make_shared<ErrorData>();
    e->code = rc;
    e->component = component;
    e->text = text;
    t_pending = e;
    return rc;
}

// Looks for the first planned failure of this entry that is not used up. Takes the mutex, so it
// must run before the calling entry locks it. With skip 2 and times 1, calls one and two pass, the
// third fails and the fourth passes.
VboxRc injected(const char* entry) {
    SimGlobal& g = sim();
    std::lock_guard lock(g.mutex);
    for (Injection& i : g.injections) {
        if (i.entry != entry || i.times == 0) continue;
        // A skipped call ends the search, so a later rule for the same entry does not see it and
        // cannot fail it.
        if (i.skip > 0) {
            --i.skip;
            return VBOX_OK;
        }
        // A negative count is left as it is, which makes the rule fail calls until vboxSimReset.
        if (i.times > 0) --i.times;
        return i.status;
    }
    return VBOX_OK;
}

// The macro takes the entry's name from __func__, so it has to stand directly in the entry: inside
// a helper or lambda it would look for another name. Place it ahead of any lock of the mutex,
// since injected locks that too.
#define VBOX_INJECT()                                                                                  \
    do {                                                                                               \
        if (VboxRc injectedRc = injected(__func__); injectedRc != VBOX_OK)                             \
            return fail(injectedRc, "Injected", QString("%1 failed as the test asked").arg(__func__)); \
    } while (0)

// Gives null for a null handle as well as for one of another kind, so the entries need a single
// test to refuse both.
template <typename T>
T* as(VboxObject* o) {
    return dynamic_cast<T*>(o);
}

// Copies into malloc memory because the caller gives it back through utf16Free, which calls free.
// The extra unit holds the terminator: a text of 3 units takes 4. Null when memory runs out.
char16_t* dupUtf16(const QString& s) {
    auto* out = static_cast<char16_t*>(std::malloc((static_cast<size_t>(s.size()) + 1) * sizeof(char16_t)));
    if (out == nullptr) return nullptr;
    std::memcpy(out, s.utf16(), static_cast<size_t>(s.size()) * sizeof(char16_t));
    out[s.size()] = 0;
    return out;
}

// A null pointer becomes an empty string, so optional text arguments need no test of their own.
QString fromUtf16(const char16_t* s) { return s == nullptr ? QString() : QString::fromUtf16(s); }

// The common way out for entries that return text; it also makes the null test of the out pointer,
// which callers therefore leave to it.
VboxRc giveString(const QString& s, char16_t** out) {
    if (out == nullptr) return fail(VBOX_E_POINTER, "Engine", "No out pointer");
    *out = dupUtf16(s);
    return *out != nullptr ? VBOX_OK : fail(VBOX_E_OUTOFMEMORY, "Engine", "Out of memory");
}

// Passes the handles to the caller in a malloc array for arrayFree. The array takes over the
// references in `objects`, which must not be released by the entry afterwards.
VboxRc giveArray(std::vector<VboxObject*>& objects, VboxObject*** out, uint32_t* count) {
    // Room for at least one pointer is requested, since malloc of 0 bytes may return null and an
    // empty list would then look like a lack of memory.
    auto** array = static_cast<VboxObject**>(std::malloc(std::max<size_t>(1, objects.size()) * sizeof(VboxObject*)));
    if (array == nullptr) {
        // The caller will never see these handles, so they are deleted here.
        for (VboxObject* o : objects) delete o;
        return fail(VBOX_E_OUTOFMEMORY, "Engine", "Out of memory");
    }
    std::copy(objects.begin(), objects.end(), array);
    *out = array;
    *count = static_cast<uint32_t>(objects.size());
    return VBOX_OK;
}

QString registryPath(const Engine& e) { return e.home + "/KvrtGlobal.xml"; }

// With the lock held. Writes the registry; a failure is the caller's status.
VboxRc saveRegistry(const Engine& e) {
    Registry r;
    // Uses the saved id, not the working one. For a machine whose file could not be read,
    // clientInitialize has put the registry's own id there, so the entry survives being written
    // back.
    for (const auto& m : e.machines) r.machines.emplace_back(m->saved.id, m->file);
    for (const auto& d : e.media) r.media.push_back({d->id, d->location});
    QString error;
    if (!writeRegistry(registryPath(e), r, &error)) return fail(VBOX_E_FILE, "Engine", error);
    return VBOX_OK;
}

// Matches either key, so callers can pass an id from an attachment or a path. Paths are compared
// as text and must have been made absolute and cleaned the way engineOpenMedium does it.
std::shared_ptr<MediumData> findMedium(const Engine& e, const QString& idOrLocation) {
    for (const auto& d : e.media)
        if (sameId(d->id, idOrLocation) || d->location == idOrLocation) return d;
    return nullptr;
}

// Adds the media a machine file lists to the engine's registry.
void learnMedia(Engine& e, const Settings& s) {
    // A medium is added only if neither its id nor its location is known, so the entry the engine
    // already has wins over what the machine file says. The change stays in memory until the next
    // saveRegistry.
    for (const MediumRef& r : s.media)
        if (findMedium(e, r.id) == nullptr && findMedium(e, r.location) == nullptr)
            e.media.push_back(std::make_shared<MediumData>(MediumData{r.id, r.location}));
}

// Builds the machine's data without registering it. An unreadable file still gives an object, with
// accessible false and the reason in accessError; the caller decides whether that is a failure.
std::shared_ptr<MachineData> loadMachine(Engine& e, const QString& file) {
    auto m = std::make_shared<MachineData>();
    // An absolute, cleaned path lets engineRegisterMachine recognise the same file by plain
    // comparison: "/vm/a/../b/m.xml" becomes "/vm/b/m.xml".
    m->file = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    m->accessible = readMachineFile(m->file, &m->saved, &m->accessError);
    if (m->accessible) learnMedia(e, m->saved);
    m->working = m->saved;
    return m;
}

// Queues an event for the machine's listeners that asked for its type; call it with the lock held.
// Listeners registered later do not get it. The wake-up goes out even if nobody was interested, as
// waiters recheck their own condition.
void post(MachineData& m, int32_t type, int32_t state, const QString& id) {
    auto ev = std::make_shared<EventData>(EventData{type, state, id});
    for (const auto& l : m.listeners)
        if (l->registered && l->types.count(type) != 0) l->queue.push_back(ev);
    sim().changed.notify_all();
}

// State changes go through here so that the stored state and the event cannot drift apart. Needs
// the lock.
void setState(MachineData& m, int32_t state) {
    m.state = state;
    post(m, VBOX_EVENT_STATE_CHANGED, state, {});
}

// Ends a run: the guest and then the devices go outside the lock, then the final state.
void endRun(std::unique_lock<std::mutex>& lock, MachineData& m, int32_t finalState, bool orderly) {
    // The entries are taken and cleared while the lock is held, so another end of the same run
    // that gets in while it is dropped finds nothing to call twice.
    void (*release)() = m.releaseDevices;
    void (*stopAgent)() = m.stopAgent;
    m.releaseDevices = nullptr;
    m.stopAgent = nullptr;
    // An orderly end is seen by listeners as Stopping (12) and then the final state; an abort
    // posts the final state alone.
    if (orderly) setState(m, VBOX_STATE_STOPPING);
    if (release != nullptr || stopAgent != nullptr) {
        // Service and agent code runs without the mutex because it may block or call back into
        // this API, which would deadlock on a non-recursive mutex. The caller must keep the
        // machine's data alive across this gap.
        lock.unlock();
        // The guest goes first, since it runs on the devices that the next call tears down.
        if (stopAgent != nullptr) stopAgent();
        if (release != nullptr) release();
        lock.lock();
    }
    setState(m, finalState);
}

// The guest's own power-off (after its shutdown): an orderly end, as when the
// guest's kernel turns the machine off. Runs on a thread of its own, since the
// guest asks from the thread that the end stops.
void guestPowerOff(void* context) {
    auto* weak = static_cast<std::weak_ptr<MachineData>*>(context);
    // The weak pointer is copied on the calling thread, so the new thread does not depend on the
    // context, and a machine that is gone by then is not kept alive.
    std::weak_ptr<MachineData> target = *weak;
    std::thread([target] {
        std::unique_lock lock(sim().mutex);
        std::shared_ptr<MachineData> m = target.lock();
        // The guest may report its power-off after the run was ended from outside; then there is
        // nothing left to do.
        if (m != nullptr && m->running()) endRun(lock, *m, VBOX_STATE_POWERED_OFF, true);
    }).detach();
}

// The simulated guest that a machine's extra data "TvxSim/GuestAgent" names (a
// library path) boots on the running devices; a machine without it has none.
void (*startAgent(const Settings& s, const std::shared_ptr<MachineData>& m))() {
    auto it = s.extraData.find("TvxSim/GuestAgent");
    if (it == s.extraData.end() || it->second.isEmpty()) return nullptr;
    // The library is not closed on any path, so the stop entry kept in the machine stays valid for
    // as long as it may be called.
    void* library = ::dlopen(QFile::encodeName(it->second).constData(), RTLD_NOW | RTLD_LOCAL);
    using StartFn = int (*)(const char* machine, const char* settings, void (*powerOff)(void*), void* context);
    auto start = library != nullptr ? reinterpret_cast<StartFn>(::dlsym(library, "guestAgentStart")) : nullptr;
    auto stop = library != nullptr ? reinterpret_cast<void (*)()>(::dlsym(library, "guestAgentStop")) : nullptr;
    if (start == nullptr || stop == nullptr) {
        std::fprintf(stderr, "VBoxCAPI: no guest agent in '%s': %s\n", QFile::encodeName(it->second).constData(),
                     ::dlerror());
        return nullptr;
    }
    // One context per machine, kept for the life of the process: the agent may
    // call back after this machine's run ended, or while static objects are
    // destroyed at exit, so neither the map nor its contexts are ever destroyed.
    static std::mutex contextsMutex;
    static auto& contexts = *new std::map<MachineData*, std::weak_ptr<MachineData>*>;
    std::weak_ptr<MachineData>* context;
    {
        std::lock_guard guard(contextsMutex);
        // The key is an address, which a new machine can get once an earlier one is freed. The
        // context is therefore pointed at the present machine on each start, not just when it is
        // made.
        auto& slot = contexts[m.get()];
        if (slot == nullptr) slot = new std::weak_ptr<MachineData>(m);
        *slot = m;
        context = slot;
    }
    // What the guest mounts: its shared folders, and its own storage beside the machine file.
    QString settings;
    // One "name=value" line per item: a folder "docs" at "/data/docs" gives "docs=/data/docs", and
    // a machine file "/vm/a/a.xml" gives "storage=/vm/a/GuestStorage".
    for (const SharedFolder& f : s.sharedFolders) settings += f.name + "=" + f.hostPath + "\n";
    settings += "storage=" + QFileInfo(m->file).absolutePath() + "/GuestStorage\n";
    // The text buffers live only until this call returns, so an agent that needs them later has to
    // copy them. A result other than 0 means that no guest runs, hence there is nothing to stop.
    return start(s.name.toUtf8().constData(), settings.toUtf8().constData(), guestPowerOff, context) == 0 ? stop
                                                                                                          : nullptr;
}

// With the lock held: a running machine ends Aborted when its lock goes.
void unlockMachine(std::unique_lock<std::mutex>& lock, MachineData& m) {
    // endRun may drop the lock for a while. The owner is cleared only after it, so no other
    // session can take the machine while its devices are still going down.
    if (m.running() && m.lockType == VBOX_LOCK_VM) endRun(lock, m, VBOX_STATE_ABORTED, false);
    m.lockOwner = 0;
    m.lockType = 0;
    // Changes that machineSaveSettings did not write are discarded here.
    m.working = m.saved;
}

// Releasing the last reference to a session gives up its lock, and aborts a machine that runs
// under it. The destructor takes the mutex, so a session must not be released by code that holds
// it.
SessionObj::~SessionObj() {
    if (machine == nullptr) return;
    std::unique_lock lock(sim().mutex);
    if (machine->lockOwner == serial) unlockMachine(lock, *machine);
}

// A mutable machine (or its adapter, console) whose session still holds the lock.
VboxRc needMutable(const MachineData& m, uint64_t owner) {
    // Two different refusals: a handle that was never mutable, and one whose session has since
    // unlocked the machine. Needs the lock, because lockOwner can change at any time without it.
    if (owner == 0) return fail(VBOX_E_BAD_STATE, "Machine", "The machine is not mutable: lock it first");
    if (m.lockOwner != owner) return fail(VBOX_E_BAD_STATE, "Machine", "The session no longer holds the machine");
    return VBOX_OK;
}

// Guards the settings that are fixed for a run. Stopping is refused too, as the devices may still
// be in the middle of their release. Aborted counts as powered off.
VboxRc needPoweredOff(const MachineData& m) {
    if (m.running() || m.state == VBOX_STATE_STOPPING)
        return fail(VBOX_E_BAD_STATE, "Machine", "The setting cannot change while the machine runs");
    return VBOX_OK;
}

// Makes the progress for an entry, successful unless a failure was planned under that name. Needs
// the lock for the plan's map. The entry must check resultCode before it does the real work.
ProgressObj* makeProgress(const char* entry) {
    auto* p = new ProgressObj;
    SimGlobal& g = sim();
    auto it = g.progressFailures.find(entry);
    if (it == g.progressFailures.end()) return p;
    p->resultCode = it->second.resultCode;
    // `tail` points at the place where the next record belongs, so texts "a", "b" become a record
    // "a" whose next is "b". With no texts the progress fails without an error object.
    std::shared_ptr<ErrorData>* tail = &p->error;
    for (const std::string& t : it->second.texts) {
        *tail = std::make_shared<ErrorData>(
            ErrorData{it->second.resultCode, "Console", QString::fromStdString(t), nullptr});
        tail = &(*tail)->next;
    }
    // A planned progress failure is used once; the entry's next call succeeds again.
    g.progressFailures.erase(it);
    return p;
}

// For failures found by the operation itself, which are reported through the progress just like
// planned ones, with a single error and no chain.
ProgressObj* failedProgress(VboxRc rc, const QString& text) {
    auto* p = new ProgressObj;
    p->resultCode = rc;
    p->error = std::make_shared<ErrorData>(ErrorData{rc, "Console", text, nullptr});
    return p;
}

#define VBOX_NEED(cond, rc, text)                         \
    do {                                                  \
        if (!(cond)) return fail((rc), "Engine", (text)); \
    } while (0)

// Declares a shared pointer in the entry, so the engine stays alive until the entry returns even
// if clientUninitialize drops it meanwhile.
#define VBOX_NEED_ENGINE(e)                   \
    std::shared_ptr<Engine> e = sim().engine; \
    VBOX_NEED(e != nullptr, VBOX_E_BAD_STATE, "The client API is not initialised")

// ---- process and thread

VboxRc clientInitialize(const char* iid, VboxObject** client) {
    VBOX_INJECT();
    VBOX_NEED(client != nullptr, VBOX_E_POINTER, "No out pointer");
    VBOX_NEED(iid == nullptr || *iid == 0, VBOX_E_NOINTERFACE, "Unknown client interface");
    *client = nullptr;
    // Asked for on every call, also when the engine is loaded already; only the first load uses
    // the folder, so a change of the variable takes effect after clientUninitialize.
    const char* home = std::getenv("KVRT_USER_HOME");
    VBOX_NEED(home != nullptr && *home != 0, VBOX_E_FAIL, "KVRT_USER_HOME names no engine folder");
    SimGlobal& g = sim();
    std::lock_guard lock(g.mutex);
    // The registry is read once and the engine is then shared by all clients. It is stored only
    // after everything has loaded, so a parse failure leaves the API uninitialised and a later
    // call tries again.
    if (g.engine == nullptr) {
        auto e = std::make_shared<Engine>();
        e->home = QDir::cleanPath(QString::fromLocal8Bit(home));
        Registry r;
        QString error;
        if (!readRegistry(registryPath(*e), &r, &error)) return fail(VBOX_E_PARSE, "Engine", error);
        for (const MediumRef& d : r.media)
            e->media.push_back(std::make_shared<MediumData>(MediumData{d.id, d.location}));
        for (const auto& [id, file] : r.machines) {
            auto m = loadMachine(*e, file);
            m->registered = true;
            // The id normally comes from the machine file. Without a readable file the registry's
            // id takes its place, so the machine can still be found, unregistered and written
            // back.
            if (!m->accessible) m->saved.id = m->working.id = id;
            e->machines.push_back(std::move(m));
        }
        g.engine = std::move(e);
    }
    // Counts clients handed out, not loads of the engine: two calls in a row give 2 with one load.
    ++g.creations;
    *client = new ClientObj;
    return VBOX_OK;
}

// Calls nest: each must be matched by a clientThreadUninitialize on the same thread. threadInits
// adds up all threads, so a balanced process ends at 0.
VboxRc clientThreadInitialize() {
    VBOX_INJECT();
    ++t_threadInit;
    ++sim().threadInits;
    return VBOX_OK;
}

VboxRc clientThreadUninitialize() {
    VBOX_INJECT();
    VBOX_NEED(t_threadInit > 0, VBOX_E_BAD_STATE, "The thread was not initialised");
    --t_threadInit;
    --sim().threadInits;
    return VBOX_OK;
}

// Drops the engine for every client at once. Open handles keep the data they share, but entries
// that need the engine fail until the next clientInitialize, which reads the registry afresh.
void clientUninitialize() {
    SimGlobal& g = sim();
    std::lock_guard lock(g.mutex);
    g.engine.reset();
}

// ---- strings, arrays, errors, objects

int utf16ToUtf8(const char16_t* text, char** out) {
    // The string conversions signal failure by -1 alone. Unlike the status entries they leave no
    // pending error, even for an injected failure.
    if (injected(__func__) != VBOX_OK || text == nullptr || out == nullptr) return -1;
    QByteArray u = QString::fromUtf16(text).toUtf8();
    *out = static_cast<char*>(std::malloc(static_cast<size_t>(u.size()) + 1));
    if (*out == nullptr) return -1;
    // QByteArray keeps a terminating zero behind its data, so copying size + 1 bytes brings the
    // terminator along.
    std::memcpy(*out, u.constData(), static_cast<size_t>(u.size()) + 1);
    return 0;
}

int utf8ToUtf16(const char* text, char16_t** out) {
    if (injected(__func__) != VBOX_OK || text == nullptr || out == nullptr) return -1;
    *out = dupUtf16(QString::fromUtf8(text));
    return *out != nullptr ? 0 : -1;
}

void utf8Free(char* text) { std::free(text); }
void utf16Free(char16_t* text) { std::free(text); }
void arrayFree(void* array) { std::free(array); }

// Reading does not clear the error: the thread gets a new handle to the same record until
// clearPendingError or another failure. Injection is left out here, as it would overwrite the very
// error being asked for.
VboxRc getPendingError(VboxObject** error) {
    VBOX_NEED(error != nullptr, VBOX_E_POINTER, "No out pointer");
    *error = nullptr;
    return giveError(t_pending, error);
}

void clearPendingError() { t_pending.reset(); }

// Returns the new count, and 0 for null.
uint32_t addRef(VboxObject* o) { return o == nullptr ? 0 : ++o->refs; }

// Deleting runs the handle's destructor, which for a session also unlocks its machine. Null is
// accepted and does nothing.
uint32_t release(VboxObject* o) {
    if (o == nullptr) return 0;
    uint32_t left = --o->refs;
    if (left == 0) delete o;
    return left;
}

// Decides by the handle's kind and, for events, by the event's type. On success the caller gets
// the same object with one more reference, so both pointers have to be released.
VboxRc queryInterface(VboxObject* o, uint32_t interfaceId, VboxObject** out) {
    VBOX_NEED(o != nullptr && out != nullptr, VBOX_E_POINTER, "No object");
    *out = nullptr;
    bool offers = false;
    if (interfaceId == VBOX_IF_ERROR_INFO) offers = as<ErrorObj>(o) != nullptr;
    if (auto* ev = as<EventObj>(o)) {
        if (interfaceId == VBOX_IF_STATE_CHANGED_EVENT) offers = ev->data->type == VBOX_EVENT_STATE_CHANGED;
        if (interfaceId == VBOX_IF_RUNTIME_ERROR_EVENT) offers = ev->data->type == VBOX_EVENT_RUNTIME_ERROR;
    }
    VBOX_INJECT();
    if (!offers) return fail(VBOX_E_NOINTERFACE, "Engine", "The object does not offer that interface");
    addRef(o);
    *out = o;
    return VBOX_OK;
}

// ---- client

VboxRc clientGetEngine(VboxObject* client, VboxObject** engine) {
    VBOX_INJECT();
    VBOX_NEED(as<ClientObj>(client) != nullptr && engine != nullptr, VBOX_E_INVALIDARG, "Not a client");
    // The engine handle holds no data of its own; this test only makes sure that there is an
    // engine. Later calls look the engine up again.
    VBOX_NEED_ENGINE(e);
    *engine = new EngineObj;
    return VBOX_OK;
}

VboxRc clientGetSession(VboxObject* client, VboxObject** session) {
    VBOX_INJECT();
    VBOX_NEED(as<ClientObj>(client) != nullptr && session != nullptr, VBOX_E_INVALIDARG, "Not a client");
    auto* s = new SessionObj;
    std::lock_guard lock(sim().mutex);
    // The serial is what sets this session apart from earlier ones, so a handle left over from a
    // closed session never matches a new lock.
    s->serial = sim().nextSerial++;
    *session = s;
    return VBOX_OK;
}

// ---- engine

VboxRc engineFindMachine(VboxObject* engine, const char16_t* nameOrId, VboxObject** machine) {
    VBOX_INJECT();
    VBOX_NEED(as<EngineObj>(engine) != nullptr && machine != nullptr, VBOX_E_INVALIDARG, "Not the engine");
    *machine = nullptr;
    QString key = fromUtf16(nameOrId);
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    for (const auto& m : e->machines) {
        // The name of an unreadable machine is unknown, so it can be found by id alone. The saved
        // name is compared: a rename that is not saved yet has no effect here.
        if ((m->accessible && m->saved.name == key) || sameId(m->saved.id, key)) {
            auto* o = new MachineObj;
            o->m = m;
            *machine = o;
            return VBOX_OK;
        }
    }
    return fail(VBOX_E_NOT_FOUND, "Engine", QString("Could not find a registered machine named '%1'").arg(key));
}

VboxRc engineOpenMachine(VboxObject* engine, const char16_t* settingsFile, VboxObject** machine) {
    VBOX_INJECT();
    VBOX_NEED(as<EngineObj>(engine) != nullptr && machine != nullptr, VBOX_E_INVALIDARG, "Not the engine");
    *machine = nullptr;
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    // The machine lives only in its handle until it is registered. Loading it has already added
    // the media in its file to the engine's list, though, even if it is never registered.
    auto m = loadMachine(*e, fromUtf16(settingsFile));
    if (!m->accessible) return fail(VBOX_E_FILE, "Engine", m->accessError);
    auto* o = new MachineObj;
    o->m = std::move(m);
    *machine = o;
    return VBOX_OK;
}

VboxRc engineRegisterMachine(VboxObject* engine, VboxObject* machine) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(as<EngineObj>(engine) != nullptr && mo != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    MachineData& m = *mo->m;
    // Tells a second registration through the same machine apart from a clash with another one,
    // which the loop below looks for by id, file and name.
    VBOX_NEED(!m.registered, VBOX_E_EXISTS, "The machine is registered already");
    for (const auto& other : e->machines) {
        if (sameId(other->saved.id, m.saved.id) || other->file == m.file ||
            (other->accessible && other->saved.name == m.saved.name))
            return fail(VBOX_E_EXISTS, "Engine",
                        QString("A machine '%1' with that identifier or name is registered already").arg(m.saved.name));
    }
    m.registered = true;
    e->machines.push_back(mo->m);
    // The registry is written from the engine's list, so the machine has to be in it first; if
    // writing fails, both changes are taken back and the call has no effect.
    if (VboxRc rc = saveRegistry(*e); rc != VBOX_OK) {
        e->machines.pop_back();
        m.registered = false;
        return rc;
    }
    return VBOX_OK;
}

VboxRc engineOpenMedium(VboxObject* engine, const char16_t* location, uint32_t deviceType, uint32_t accessMode,
                        int forceNewId, VboxObject** medium) {
    VBOX_INJECT();
    VBOX_NEED(as<EngineObj>(engine) != nullptr && medium != nullptr, VBOX_E_INVALIDARG, "Not the engine");
    VBOX_NEED(deviceType == VBOX_DEVICE_HARD_DISK, VBOX_E_INVALIDARG, "Only hard disks are offered");
    VBOX_NEED(accessMode == VBOX_ACCESS_READ_ONLY || accessMode == VBOX_ACCESS_READ_WRITE, VBOX_E_INVALIDARG,
              "Unknown access mode");
    *medium = nullptr;
    // The cleaned absolute path is what gets stored and compared, so different spellings of one
    // path lead to the same medium.
    QString path = QDir::cleanPath(QFileInfo(fromUtf16(location)).absoluteFilePath());
    QFileInfo info(path);
    // An empty file is refused as well as a missing one; the content is not looked at. This runs
    // before the lock, so file access does not hold up other threads.
    if (!info.isFile() || info.size() == 0)
        return fail(VBOX_E_FILE, "Medium", QString("Could not open the medium '%1': not a disk image").arg(path));
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    // A known location gives the existing record, so handles from repeated calls share it. A new
    // id is made for an unknown medium, or for a known one when the caller forces it.
    auto d = findMedium(*e, path);
    bool changed = false;
    if (d == nullptr) {
        d = std::make_shared<MediumData>(MediumData{newId(), path});
        e->media.push_back(d);
        changed = true;
    } else if (forceNewId != 0) {
        d->id = newId();
        changed = true;
    }
    if (changed)
        if (VboxRc rc = saveRegistry(*e); rc != VBOX_OK) return rc;
    *medium = wrap<MediumObj>(d);
    return VBOX_OK;
}

VboxRc engineGetMachines(VboxObject* engine, VboxObject*** machines, uint32_t* count) {
    VBOX_INJECT();
    VBOX_NEED(as<EngineObj>(engine) != nullptr && machines != nullptr && count != nullptr, VBOX_E_INVALIDARG,
              "Not the engine");
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    std::vector<VboxObject*> objects;
    for (const auto& m : e->machines) {
        auto* o = new MachineObj;
        // Unreadable machines are listed too; callers can ask machineGetAccessible before they ask
        // for a name, which fails for those.
        o->m = m;
        objects.push_back(o);
    }
    return giveArray(objects, machines, count);
}

// ---- machine

VboxRc machineLockMachine(VboxObject* machine, VboxObject* session, uint32_t lockType) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    auto* so = as<SessionObj>(session);
    VBOX_NEED(mo != nullptr && so != nullptr, VBOX_E_INVALIDARG, "Not a machine and a session");
    // The three lock types are consecutive, 1 to 3, so a range test covers them.
    VBOX_NEED(lockType >= VBOX_LOCK_SHARED && lockType <= VBOX_LOCK_VM, VBOX_E_INVALIDARG, "Unknown lock type");
    std::lock_guard lock(sim().mutex);
    MachineData& m = *mo->m;
    VBOX_NEED(m.registered && m.accessible, VBOX_E_BAD_STATE, "Only a registered, accessible machine can be locked");
    // A session holds one machine at a time. sessionUnlockMachine empties this pointer, after
    // which the session can be used for another lock.
    VBOX_NEED(so->machine == nullptr, VBOX_E_BAD_STATE, "The session holds a machine already");
    // One session at a time, whatever the type: a shared lock also shuts out a second shared one.
    VBOX_NEED(m.lockOwner == 0, VBOX_E_BAD_STATE,
              QString("The machine '%1' is locked by another session").arg(m.saved.name));
    m.lockOwner = so->serial;
    m.lockType = lockType;
    // Each lock starts from the saved settings, and all edits go to this copy until
    // machineSaveSettings.
    m.working = m.saved;
    so->machine = mo->m;
    return VBOX_OK;
}

VboxRc machineGetName(VboxObject* machine, char16_t** name) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    std::lock_guard lock(sim().mutex);
    VBOX_NEED(mo->m->accessible, VBOX_E_BAD_STATE, "The machine is not accessible");
    return giveString(mo->m->current().name, name);
}

VboxRc machineGetAccessible(VboxObject* machine, int* accessible) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr && accessible != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    std::lock_guard lock(sim().mutex);
    *accessible = mo->m->accessible ? 1 : 0;
    return VBOX_OK;
}

// The mutable machine's settings under the lock, or the failure.
#define VBOX_MUTABLE(mo, object)                                                                   \
    auto* mo = as<MachineObj>(object);                                                             \
    VBOX_NEED(mo != nullptr, VBOX_E_INVALIDARG, "Not a machine");                                  \
    std::unique_lock lock(sim().mutex);                                                            \
    if (VboxRc mutableRc = needMutable(*mo->m, mo->owner); mutableRc != VBOX_OK) return mutableRc; \
    Settings& s = mo->m->working

// Like the other setters, needs the machine handle from sessionGetMachine. `s` comes from
// VBOX_MUTABLE and is the working copy, so the file does not change here. 1 to 64 processors are
// accepted.
VboxRc machineSetCpuCount(VboxObject* machine, uint32_t count) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    if (VboxRc rc = needPoweredOff(*mo->m); rc != VBOX_OK) return rc;
    VBOX_NEED(count >= 1 && count <= 64, VBOX_E_INVALIDARG, QString("Invalid CPU count %1").arg(count));
    s.cpus = count;
    return VBOX_OK;
}

VboxRc machineSetMemorySize(VboxObject* machine, uint32_t megabytes) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    if (VboxRc rc = needPoweredOff(*mo->m); rc != VBOX_OK) return rc;
    // Accepts 4 MB up to 2097152 MB, which is 2 TB, both ends included.
    VBOX_NEED(megabytes >= 4 && megabytes <= 2097152, VBOX_E_INVALIDARG,
              QString("Invalid memory size %1 MB").arg(megabytes));
    s.memoryMb = megabytes;
    return VBOX_OK;
}

// Allowed while the machine runs, unlike the hardware settings. A null or empty value removes the
// key, and removing one that is not there succeeds.
VboxRc machineSetExtraData(VboxObject* machine, const char16_t* key, const char16_t* value) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    QString k = fromUtf16(key), v = fromUtf16(value);
    VBOX_NEED(!k.isEmpty(), VBOX_E_INVALIDARG, "Empty extra-data key");
    if (v.isEmpty())
        s.extraData.erase(k);
    else
        s.extraData[k] = v;
    return VBOX_OK;
}

VboxRc machineSetHwVirtExProperty(VboxObject* machine, uint32_t property, int value) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    if (VboxRc rc = needPoweredOff(*mo->m); rc != VBOX_OK) return rc;
    VBOX_NEED(property == VBOX_HWVIRT_ENABLED, VBOX_E_INVALIDARG, "Unknown hardware-virtualisation property");
    s.hwVirt = value != 0;
    return VBOX_OK;
}

VboxRc machineSetPageFusionEnabled(VboxObject* machine, int enabled) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    if (VboxRc rc = needPoweredOff(*mo->m); rc != VBOX_OK) return rc;
    s.pageFusion = enabled != 0;
    return VBOX_OK;
}

// Slots 0 to 3 exist for every machine, whether or not rules are stored for them. No lock is
// needed, because only fields fixed at the handle's creation are copied.
VboxRc machineGetNetworkAdapter(VboxObject* machine, uint32_t slot, VboxObject** adapter) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr && adapter != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    VBOX_NEED(slot < 4, VBOX_E_INVALIDARG, QString("No network adapter in slot %1").arg(slot));
    auto* a = new AdapterObj;
    a->m = mo->m;
    a->owner = mo->owner;
    a->slot = slot;
    *adapter = a;
    return VBOX_OK;
}

VboxRc machineCreateSharedFolder(VboxObject* machine, const char16_t* name, const char16_t* hostPath, int writable,
                                 int autoMount, const char16_t* autoMountPoint) {
    // Folders may be changed during a run, but the guest agent gets its list once, at power-up.
    // Names must be unique, as machineRemoveSharedFolder goes by name.
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    SharedFolder f{fromUtf16(name), fromUtf16(hostPath), writable != 0, autoMount != 0, fromUtf16(autoMountPoint)};
    VBOX_NEED(!f.name.isEmpty(), VBOX_E_INVALIDARG, "Empty shared-folder name");
    VBOX_NEED(QDir::isAbsolutePath(f.hostPath), VBOX_E_INVALIDARG,
              QString("Shared folder path '%1' is not absolute").arg(f.hostPath));
    for (const SharedFolder& other : s.sharedFolders)
        VBOX_NEED(other.name != f.name, VBOX_E_EXISTS,
                  QString("A shared folder named '%1' exists already").arg(f.name));
    s.sharedFolders.push_back(std::move(f));
    return VBOX_OK;
}

VboxRc machineGetSharedFolders(VboxObject* machine, VboxObject*** folders, uint32_t* count) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr && folders != nullptr && count != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    std::lock_guard lock(sim().mutex);
    std::vector<VboxObject*> objects;
    // The handles hold copies of the names, so they stay valid when a folder is removed
    // afterwards.
    for (const SharedFolder& f : mo->m->current().sharedFolders) {
        auto* o = new FolderObj;
        o->name = f.name;
        objects.push_back(o);
    }
    return giveArray(objects, folders, count);
}

VboxRc machineRemoveSharedFolder(VboxObject* machine, const char16_t* name) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    QString n = fromUtf16(name);
    auto it = std::find_if(s.sharedFolders.begin(), s.sharedFolders.end(),
                           [&n](const SharedFolder& f) { return f.name == n; });
    VBOX_NEED(it != s.sharedFolders.end(), VBOX_E_NOT_FOUND, QString("No shared folder named '%1'").arg(n));
    s.sharedFolders.erase(it);
    return VBOX_OK;
}

// Writes the working copy to the machine's file and makes it the saved one. The session keeps its
// lock and can go on editing.
VboxRc machineSaveSettings(VboxObject* machine) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    VBOX_NEED_ENGINE(e);
    // The file lists the media the machine uses.
    s.media.clear();
    // The media list is rebuilt from the attachments each time, so a detached disk leaves the
    // file. An attachment whose medium the engine does not know is kept but gets no entry.
    for (const Attachment& a : s.attachments)
        if (auto d = findMedium(*e, a.mediumId)) s.media.push_back({d->id, d->location});
    QString error;
    if (!writeMachineFile(mo->m->file, s, &error)) return fail(VBOX_E_FILE, "Machine", error);
    // Updated after the write succeeded, so a failed save leaves the saved settings matching the
    // file and the edits still in the working copy.
    mo->m->saved = s;
    return VBOX_OK;
}

VboxRc machineAttachDevice(VboxObject* machine, const char16_t* controller, int32_t port, int32_t device,
                           uint32_t deviceType, VboxObject* medium) {
    VBOX_INJECT();
    auto* md = as<MediumObj>(medium);
    VBOX_NEED(md != nullptr, VBOX_E_INVALIDARG, "Not a medium");
    VBOX_MUTABLE(mo, machine);
    if (VboxRc rc = needPoweredOff(*mo->m); rc != VBOX_OK) return rc;
    QString c = fromUtf16(controller);
    VBOX_NEED(deviceType == VBOX_DEVICE_HARD_DISK, VBOX_E_INVALIDARG, "Only hard disks are offered");
    // Controllers come from the machine file; none is created here, so an unknown name is an
    // error. A place is controller, port and device together and takes one attachment.
    VBOX_NEED(std::find(s.controllers.begin(), s.controllers.end(), c) != s.controllers.end(), VBOX_E_NOT_FOUND,
              QString("No storage controller named '%1'").arg(c));
    for (const Attachment& a : s.attachments)
        VBOX_NEED(!(a.controller == c && a.port == port && a.device == device), VBOX_E_EXISTS,
                  QString("Port %1 device %2 of '%3' is in use").arg(port).arg(device).arg(c));
    // Only the id is stored, so the caller may release the medium handle after this call.
    s.attachments.push_back({c, port, device, deviceType, md->data->id});
    return VBOX_OK;
}

VboxRc machineDetachDevice(VboxObject* machine, const char16_t* controller, int32_t port, int32_t device) {
    VBOX_INJECT();
    VBOX_MUTABLE(mo, machine);
    if (VboxRc rc = needPoweredOff(*mo->m); rc != VBOX_OK) return rc;
    QString c = fromUtf16(controller);
    // All three parts must match exactly. The medium stays in the engine's list and can be
    // attached again.
    auto it = std::find_if(s.attachments.begin(), s.attachments.end(), [&](const Attachment& a) {
        return a.controller == c && a.port == port && a.device == device;
    });
    VBOX_NEED(it != s.attachments.end(), VBOX_E_NOT_FOUND,
              QString("Nothing is attached at port %1 device %2 of '%3'").arg(port).arg(device).arg(c));
    s.attachments.erase(it);
    return VBOX_OK;
}

VboxRc machineGetMediumAttachment(VboxObject* machine, const char16_t* controller, int32_t port, int32_t device,
                                  VboxObject** attachment) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr && attachment != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    *attachment = nullptr;
    QString c = fromUtf16(controller);
    std::lock_guard lock(sim().mutex);
    // Looks in the working copy while a session holds the machine, so a disk that was attached but
    // not saved yet is found.
    for (const Attachment& a : mo->m->current().attachments) {
        if (a.controller == c && a.port == port && a.device == device) {
            auto* o = new AttachmentObj;
            o->mediumId = a.mediumId;
            *attachment = o;
            return VBOX_OK;
        }
    }
    return fail(VBOX_E_NOT_FOUND, "Machine",
                QString("Nothing is attached at port %1 device %2 of '%3'").arg(port).arg(device).arg(c));
}

VboxRc machineUnregister(VboxObject* machine, uint32_t cleanupMode, VboxObject*** media, uint32_t* count) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr && media != nullptr && count != nullptr, VBOX_E_INVALIDARG, "Not a machine");
    VBOX_NEED(cleanupMode == VBOX_CLEANUP_UNREGISTER_ONLY || cleanupMode == VBOX_CLEANUP_DETACH_HARD_DISKS,
              VBOX_E_INVALIDARG, "Unknown clean-up mode");
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    MachineData& m = *mo->m;
    VBOX_NEED(m.registered, VBOX_E_BAD_STATE, "The machine is not registered");
    // A lock by any session blocks this, which also means that a running machine cannot be
    // unregistered.
    VBOX_NEED(m.lockOwner == 0, VBOX_E_BAD_STATE, "The machine is locked by a session");
    std::vector<VboxObject*> handedBack;
    if (cleanupMode == VBOX_CLEANUP_DETACH_HARD_DISKS) {
        for (const Attachment& a : m.saved.attachments) {
            // The media are collected before the attachments are cleared. They stay in the
            // engine's list; the caller usually passes them on to machineDeleteConfig. An id
            // without a known medium is left out.
            if (auto d = findMedium(*e, a.mediumId)) {
                handedBack.push_back(wrap<MediumObj>(d));
            }
        }
        m.saved.attachments.clear();
        m.working = m.saved;
    }
    // The handle still shares the machine's data after it leaves the list, which is what lets
    // machineDeleteConfig work on it next.
    e->machines.erase(std::remove(e->machines.begin(), e->machines.end(), mo->m), e->machines.end());
    m.registered = false;
    if (VboxRc rc = saveRegistry(*e); rc != VBOX_OK) {
        for (VboxObject* o : handedBack) delete o;
        return rc;
    }
    // With the unregister-only mode the array is empty but is still handed out and has to be
    // freed.
    return giveArray(handedBack, media, count);
}

// Deletes the given disk images, the machine file and its "-prev" sibling. Comes after
// machineUnregister. The call returns OK even if the operation failed: the caller has to read the
// progress's result code.
VboxRc machineDeleteConfig(VboxObject* machine, VboxObject** media, uint32_t count, VboxObject** progress) {
    VBOX_INJECT();
    auto* mo = as<MachineObj>(machine);
    VBOX_NEED(mo != nullptr && progress != nullptr && (media != nullptr || count == 0), VBOX_E_INVALIDARG,
              "Not a machine");
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    MachineData& m = *mo->m;
    VBOX_NEED(!m.registered, VBOX_E_BAD_STATE, "A registered machine cannot be deleted");
    ProgressObj* p = makeProgress(__func__);
    // A planned failure leaves all files and the media list untouched.
    if (p->resultCode == VBOX_OK) {
        for (uint32_t i = 0; i < count; ++i) {
            auto* md = as<MediumObj>(media[i]);
            // Null entries and handles of another kind are passed over rather than failing the
            // whole call.
            if (md == nullptr) continue;
            QFile::remove(md->data->location);
            e->media.erase(std::remove(e->media.begin(), e->media.end(), md->data), e->media.end());
        }
        QFile::remove(m.file);
        QFile::remove(m.file + "-prev");
        if (VboxRc rc = saveRegistry(*e); rc != VBOX_OK) {
            p->resultCode = rc;
            // saveRegistry has just set this thread's pending error, so it is the record that
            // explains the result code.
            p->error = t_pending;
        }
    }
    *progress = p;
    return VBOX_OK;
}

// ---- session

// With the lock held: the session holds its machine's lock still.
VboxRc needHeld(const SessionObj& so) {
    // The session's pointer alone is not enough; the machine's lockOwner decides, so both must
    // agree.
    if (so.machine == nullptr || so.machine->lockOwner != so.serial)
        return fail(VBOX_E_BAD_STATE, "Session", "The session holds no machine");
    return VBOX_OK;
}

// The session's mutable machine or console.
template <typename Obj>
Obj* heldBy(const SessionObj& so) {
    auto* o = new Obj;
    o->m = so.machine;
    o->owner = so.serial;
    return o;
}

VboxRc sessionGetMachine(VboxObject* session, VboxObject** machine) {
    VBOX_INJECT();
    auto* so = as<SessionObj>(session);
    VBOX_NEED(so != nullptr && machine != nullptr, VBOX_E_INVALIDARG, "Not a session");
    std::lock_guard lock(sim().mutex);
    if (VboxRc rc = needHeld(*so); rc != VBOX_OK) return rc;
    *machine = heldBy<MachineObj>(*so);
    return VBOX_OK;
}

VboxRc sessionGetConsole(VboxObject* session, VboxObject** console) {
    VBOX_INJECT();
    auto* so = as<SessionObj>(session);
    VBOX_NEED(so != nullptr && console != nullptr, VBOX_E_INVALIDARG, "Not a session");
    std::lock_guard lock(sim().mutex);
    if (VboxRc rc = needHeld(*so); rc != VBOX_OK) return rc;
    // Power control needs the VM lock type; under a shared or write lock the session can edit
    // settings but has no console.
    VBOX_NEED(so->machine->lockType == VBOX_LOCK_VM, VBOX_E_BAD_STATE,
              "Only a machine locked to run here has a console");
    *console = heldBy<ConsoleObj>(*so);
    return VBOX_OK;
}

VboxRc sessionUnlockMachine(VboxObject* session) {
    VBOX_INJECT();
    auto* so = as<SessionObj>(session);
    VBOX_NEED(so != nullptr, VBOX_E_INVALIDARG, "Not a session");
    std::unique_lock lock(sim().mutex);
    if (VboxRc rc = needHeld(*so); rc != VBOX_OK) return rc;
    // Moving the pointer out frees the session for another lock and keeps its destructor from
    // unlocking again. The local pointer keeps the machine alive while unlockMachine drops the
    // mutex.
    auto m = std::move(so->machine);
    unlockMachine(lock, *m);
    return VBOX_OK;
}

// ---- console

#define VBOX_CONSOLE(co, object)                                                         \
    auto* co = as<ConsoleObj>(object);                                                   \
    VBOX_NEED(co != nullptr, VBOX_E_INVALIDARG, "Not a console");                        \
    std::unique_lock lock(sim().mutex);                                                  \
    VBOX_NEED(co->m->lockOwner == co->owner, VBOX_E_BAD_STATE, "The session is closed"); \
    MachineData& m = *co->m

// The device service's release entry, when the library is loaded.
void (*loadedRelease(const QString& path))() {
    // RTLD_NOLOAD finds the library only if the process has it already, so a clean-up does not
    // load a service just to release it.
    if (path.isEmpty()) return nullptr;
    void* library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    return library != nullptr ? reinterpret_cast<void (*)()>(::dlsym(library, "devsvcRelease")) : nullptr;
}

// Why the machine cannot power up, or empty; fills `release` with the device
// service's release entry.
QString powerUpFailure(const Engine& e, const Settings& s, void (**release)()) {
    // The disks are checked before the service is loaded; with a missing disk `release` therefore
    // stays null and consolePowerUp falls back on loadedRelease.
    for (const Attachment& a : s.attachments) {
        auto d = findMedium(e, a.mediumId);
        if (d == nullptr || !QFileInfo(d->location).isFile())
            return QString("Could not open the medium '%1' (VERR_FILE_NOT_FOUND)")
                .arg(d != nullptr ? d->location : a.mediumId);
    }
    if (s.deviceService.isEmpty()) return "The machine names no device service (VERR_PDM_DEVICE_NOT_FOUND)";
    void* library = ::dlopen(QFile::encodeName(s.deviceService).constData(), RTLD_NOW | RTLD_LOCAL);
    void* init = library != nullptr ? ::dlsym(library, "vmmgrVboxPdmInit") : nullptr;
    *release = library != nullptr ? reinterpret_cast<void (*)()>(::dlsym(library, "devsvcRelease")) : nullptr;
    // Both entries must be there. `release` may be set even though this fails, if just the init
    // entry is missing, and the caller then still calls it.
    if (init == nullptr || *release == nullptr)
        return QString("Could not load the device service '%1' (VERR_PDM_DEVICE_NOT_FOUND)").arg(s.deviceService);
    return {};
}

// Power-up runs the devices of the machine's device service; a power-up that
// fails tears them down again, as the machine's end would.
VboxRc consolePowerUp(VboxObject* console, VboxObject** progress) {
    VBOX_INJECT();
    VBOX_NEED(progress != nullptr, VBOX_E_POINTER, "No out pointer");
    VBOX_CONSOLE(co, console);
    // An aborted machine may start again; any other state, stopping included, is refused.
    VBOX_NEED(m.state == VBOX_STATE_POWERED_OFF || m.state == VBOX_STATE_ABORTED, VBOX_E_BAD_STATE,
              "The machine runs already");
    VBOX_NEED_ENGINE(e);
    ProgressObj* p = makeProgress(__func__);
    void (*releaseDevices)() = nullptr;
    // With a planned failure the checks are skipped, so releaseDevices is still null below.
    if (p->resultCode == VBOX_OK) {
        QString why = powerUpFailure(*e, m.working, &releaseDevices);
        if (!why.isEmpty()) {
            // The successful progress made above is given back before it is replaced, so it does
            // not stay in the live-object count.
            release(p);
            p = failedProgress(VBOX_E_FAIL, why);
        }
    }
    *progress = p;
    if (p->resultCode != VBOX_OK) {
        // The devices may have been set up before this call through a library loaded elsewhere, so
        // a failed start looks for an already loaded service and releases it too.
        if (releaseDevices == nullptr) releaseDevices = loadedRelease(m.working.deviceService);
        lock.unlock();
        if (releaseDevices != nullptr) releaseDevices();
        // The failure is in the progress, not in the status. The machine's state has not changed
        // and no event was posted.
        return VBOX_OK;
    }
    setState(m, VBOX_STATE_STARTING);
    // Set before Running is announced and before the lock is dropped, so whoever ends the run from
    // then on also releases the devices.
    m.releaseDevices = releaseDevices;
    setState(m, VBOX_STATE_RUNNING);
    // A copy, since the session may edit or unlock the machine while the agent starts without the
    // lock.
    const Settings settings = m.working;
    // Keeps the data behind `m` alive even if the console handle is released during the start.
    std::shared_ptr<MachineData> machine = co->m;
    lock.unlock();
    void (*stopAgent)() = startAgent(settings, machine);
    lock.lock();
    // The run may have ended while the agent was starting, for example by the guest's own
    // power-off. endRun then saw no stop entry, so the agent is stopped here instead of being
    // stored for a run that is over.
    if (m.running()) {
        m.stopAgent = stopAgent;
    } else if (stopAgent != nullptr) {
        lock.unlock();
        stopAgent();
    }
    return VBOX_OK;
}

VboxRc consolePowerDown(VboxObject* console, VboxObject** progress) {
    VBOX_INJECT();
    VBOX_NEED(progress != nullptr, VBOX_E_POINTER, "No out pointer");
    VBOX_CONSOLE(co, console);
    VBOX_NEED(m.running(), VBOX_E_BAD_STATE, QString("Invalid machine state %1 for power-down").arg(m.state));
    ProgressObj* p = makeProgress(__func__);
    *progress = p;
    // A planned failure leaves the machine running. Otherwise the end is complete, devices
    // released and final state posted, before the call returns with its progress.
    if (p->resultCode == VBOX_OK) endRun(lock, m, VBOX_STATE_POWERED_OFF, true);
    return VBOX_OK;
}

VboxRc consoleResume(VboxObject* console) {
    VBOX_INJECT();
    VBOX_CONSOLE(co, console);
    // A fatal runtime error or vboxSimPause brings a machine into this state. Resuming posts
    // Running again but does not touch the agent or the devices.
    VBOX_NEED(m.state == VBOX_STATE_PAUSED, VBOX_E_BAD_STATE,
              QString("Invalid machine state %1 for resume").arg(m.state));
    setState(m, VBOX_STATE_RUNNING);
    return VBOX_OK;
}

VboxRc consoleConfigVdNoFlush(VboxObject* console, int enable) {
    VBOX_INJECT();
    VBOX_CONSOLE(co, console);
    // The flag can be set only during a run. It is kept in the machine and reported by
    // vboxSimGetMachine.
    VBOX_NEED(m.running(), VBOX_E_BAD_STATE, "The machine does not run");
    m.vdNoFlush = enable != 0;
    return VBOX_OK;
}

VboxRc consoleGetEventSource(VboxObject* console, VboxObject** eventSource) {
    VBOX_INJECT();
    VBOX_NEED(eventSource != nullptr, VBOX_E_POINTER, "No out pointer");
    VBOX_CONSOLE(co, console);
    (void)m;
    auto* o = new EventSourceObj;
    // The source refers to the machine, not to the console or session, so it can still be used
    // after the session has unlocked.
    o->m = co->m;
    *eventSource = o;
    return VBOX_OK;
}

// ---- adapter, NAT, folder, attachment, medium

VboxRc adapterGetNatEngine(VboxObject* adapter, VboxObject** nat) {
    VBOX_INJECT();
    auto* a = as<AdapterObj>(adapter);
    // A NAT engine is an AdapterObj by inheritance, so it has to be excluded by its own type.
    VBOX_NEED(a != nullptr && as<NatObj>(adapter) == nullptr && nat != nullptr, VBOX_E_INVALIDARG, "Not an adapter");
    auto* o = new NatObj;
    o->m = a->m;
    o->owner = a->owner;
    o->slot = a->slot;
    *nat = o;
    return VBOX_OK;
}

VboxRc natAddRedirect(VboxObject* nat, const char16_t* name, uint32_t protocol, const char16_t* hostIp,
                      uint16_t hostPort, const char16_t* guestIp, uint16_t guestPort) {
    VBOX_INJECT();
    auto* n = as<NatObj>(nat);
    VBOX_NEED(n != nullptr, VBOX_E_INVALIDARG, "Not a NAT engine");
    VBOX_NEED(protocol == VBOX_NAT_UDP || protocol == VBOX_NAT_TCP, VBOX_E_INVALIDARG, "Unknown protocol");
    VBOX_NEED(hostPort != 0 && guestPort != 0, VBOX_E_INVALIDARG, "Port 0 cannot be forwarded");
    std::lock_guard lock(sim().mutex);
    // This is where an adapter from a read-only machine handle is refused: its owner is 0.
    if (VboxRc rc = needMutable(*n->m, n->owner); rc != VBOX_OK) return rc;
    // Creates the slot's empty rule list on first use. Rules can be added while the machine runs.
    auto& rules = n->m->working.redirects[n->slot];
    // A host port can be used once per protocol within the slot: TCP 8080 and UDP 8080 can exist
    // together, a second TCP 8080 cannot, whatever its host address or name.
    for (const Redirect& r : rules)
        VBOX_NEED(!(r.protocol == protocol && r.hostPort == hostPort), VBOX_E_EXISTS,
                  QString("Host port %1 is forwarded already").arg(hostPort));
    rules.push_back({fromUtf16(name), protocol, fromUtf16(hostIp), hostPort, fromUtf16(guestIp), guestPort});
    return VBOX_OK;
}

VboxRc sharedFolderGetName(VboxObject* folder, char16_t** name) {
    VBOX_INJECT();
    auto* f = as<FolderObj>(folder);
    VBOX_NEED(f != nullptr, VBOX_E_INVALIDARG, "Not a shared folder");
    return giveString(f->name, name);
}

VboxRc attachmentGetMedium(VboxObject* attachment, VboxObject** medium) {
    VBOX_INJECT();
    auto* a = as<AttachmentObj>(attachment);
    VBOX_NEED(a != nullptr && medium != nullptr, VBOX_E_INVALIDARG, "Not an attachment");
    *medium = nullptr;
    std::lock_guard lock(sim().mutex);
    VBOX_NEED_ENGINE(e);
    auto d = findMedium(*e, a->mediumId);
    VBOX_NEED(d != nullptr, VBOX_E_NOT_FOUND, QString("The attached medium %1 is unknown").arg(a->mediumId));
    *medium = wrap<MediumObj>(d);
    return VBOX_OK;
}

VboxRc mediumGetName(VboxObject* medium, char16_t** name) {
    VBOX_INJECT();
    auto* md = as<MediumObj>(medium);
    VBOX_NEED(md != nullptr, VBOX_E_INVALIDARG, "Not a medium");
    std::lock_guard lock(sim().mutex);
    // The name is the last part of the path: "/vm/a/disk.vdi" gives "disk.vdi".
    return giveString(QFileInfo(md->data->location).fileName(), name);
}

// ---- events

VboxRc eventSourceCreateListener(VboxObject* source, VboxObject** listener) {
    VBOX_INJECT();
    VBOX_NEED(as<EventSourceObj>(source) != nullptr && listener != nullptr, VBOX_E_INVALIDARG, "Not an event source");
    *listener = new ListenerObj;
    return VBOX_OK;
}

VboxRc eventSourceRegisterListener(VboxObject* source, VboxObject* listener, const int32_t* types, uint32_t count,
                                   int active) {
    VBOX_INJECT();
    auto* src = as<EventSourceObj>(source);
    auto* l = as<ListenerObj>(listener);
    VBOX_NEED(src != nullptr && l != nullptr && (types != nullptr || count == 0), VBOX_E_INVALIDARG,
              "Not an event source and a listener");
    // Passive means that events wait in the queue until eventSourceGetEvent fetches them; nothing
    // here calls into a listener.
    VBOX_NEED(active == 0, VBOX_E_INVALIDARG, "Only passive listeners are offered");
    std::lock_guard lock(sim().mutex);
    VBOX_NEED(!l->data->registered, VBOX_E_EXISTS, "The listener is registered already");
    // Duplicate types collapse in the set. An empty list is accepted and gives a listener that
    // receives nothing.
    l->data->types = std::set<int32_t>(types, types + count);
    l->data->registered = true;
    src->m->listeners.push_back(l->data);
    // Wakes vboxSimWaitListeners, which waits for the number of listeners to grow.
    sim().changed.notify_all();
    return VBOX_OK;
}

VboxRc eventSourceUnregisterListener(VboxObject* source, VboxObject* listener) {
    VBOX_INJECT();
    auto* src = as<EventSourceObj>(source);
    auto* l = as<ListenerObj>(listener);
    VBOX_NEED(src != nullptr && l != nullptr, VBOX_E_INVALIDARG, "Not an event source and a listener");
    std::lock_guard lock(sim().mutex);
    auto& ls = src->m->listeners;
    // Compares the shared data, so it finds only a listener registered with this very machine.
    auto it = std::find(ls.begin(), ls.end(), l->data);
    VBOX_NEED(it != ls.end(), VBOX_E_NOT_FOUND, "The listener is not registered here");
    ls.erase(it);
    l->data->registered = false;
    l->data->queue.clear();
    // Wakes a thread blocked in eventSourceGetEvent on this listener. Its condition accepts an
    // unregistered listener, and with the queue emptied it returns a null event.
    sim().changed.notify_all();
    return VBOX_OK;
}

VboxRc eventSourceGetEvent(VboxObject* source, VboxObject* listener, int32_t timeoutMs, VboxObject** event) {
    VBOX_INJECT();
    auto* src = as<EventSourceObj>(source);
    auto* l = as<ListenerObj>(listener);
    VBOX_NEED(src != nullptr && l != nullptr && event != nullptr, VBOX_E_INVALIDARG,
              "Not an event source and a listener");
    *event = nullptr;
    std::unique_lock lock(sim().mutex);
    ListenerData& d = *l->data;
    VBOX_NEED(d.registered, VBOX_E_BAD_STATE, "The listener is not registered");
    // Being unregistered also ends the wait; otherwise a thread waiting without limit would never
    // return.
    auto ready = [&d] { return !d.queue.empty() || !d.registered; };
    // Any negative timeout waits without limit, and 0 polls the queue once.
    if (timeoutMs < 0)
        sim().changed.wait(lock, ready);
    else
        sim().changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    // A timeout is not a failure: the status is OK and the event stays null, so callers must test
    // the pointer.
    if (d.queue.empty()) return VBOX_OK;
    *event = wrap<EventObj>(d.queue.front());
    d.queue.pop_front();
    return VBOX_OK;
}

VboxRc eventSourceEventProcessed(VboxObject* source, VboxObject* listener, VboxObject* event) {
    VBOX_INJECT();
    VBOX_NEED(
        as<EventSourceObj>(source) != nullptr && as<ListenerObj>(listener) != nullptr && as<EventObj>(event) != nullptr,
        VBOX_E_INVALIDARG, "Not an event source, a listener and an event");
    // Nothing to do for passive listeners, as the event left the queue when it was fetched. Only
    // the kinds of the handles are checked.
    return VBOX_OK;
}

VboxRc eventGetType(VboxObject* event, int32_t* type) {
    VBOX_INJECT();
    auto* ev = as<EventObj>(event);
    VBOX_NEED(ev != nullptr && type != nullptr, VBOX_E_INVALIDARG, "Not an event");
    *type = ev->data->type;
    return VBOX_OK;
}

VboxRc stateChangedEventGetState(VboxObject* event, int32_t* state) {
    VBOX_INJECT();
    auto* ev = as<EventObj>(event);
    // The type is checked as well as the kind, so a runtime-error event is refused instead of
    // giving its unused state of 0.
    VBOX_NEED(ev != nullptr && state != nullptr && ev->data->type == VBOX_EVENT_STATE_CHANGED, VBOX_E_INVALIDARG,
              "Not a state-change event");
    *state = ev->data->state;
    return VBOX_OK;
}

VboxRc runtimeErrorEventGetId(VboxObject* event, char16_t** id) {
    VBOX_INJECT();
    auto* ev = as<EventObj>(event);
    VBOX_NEED(ev != nullptr && ev->data->type == VBOX_EVENT_RUNTIME_ERROR, VBOX_E_INVALIDARG,
              "Not a runtime-error event");
    return giveString(ev->data->id, id);
}

// ---- progress and error information

VboxRc progressWaitForCompletion(VboxObject* progress, int32_t) {
    VBOX_INJECT();
    VBOX_NEED(as<ProgressObj>(progress) != nullptr, VBOX_E_INVALIDARG, "Not a progress");
    return VBOX_OK;  // operations complete before their progress is handed out
}

VboxRc progressGetCompleted(VboxObject* progress, int* completed) {
    VBOX_INJECT();
    VBOX_NEED(as<ProgressObj>(progress) != nullptr && completed != nullptr, VBOX_E_INVALIDARG, "Not a progress");
    *completed = 1;
    return VBOX_OK;
}

VboxRc progressGetResultCode(VboxObject* progress, int32_t* resultCode) {
    VBOX_INJECT();
    auto* p = as<ProgressObj>(progress);
    VBOX_NEED(p != nullptr && resultCode != nullptr, VBOX_E_INVALIDARG, "Not a progress");
    *resultCode = p->resultCode;
    return VBOX_OK;
}

VboxRc progressGetErrorInfo(VboxObject* progress, VboxObject** errorInfo) {
    VBOX_INJECT();
    auto* p = as<ProgressObj>(progress);
    VBOX_NEED(p != nullptr && errorInfo != nullptr, VBOX_E_INVALIDARG, "Not a progress");
    // Gives null with status OK when the operation left no error.
    return giveError(p->error, errorInfo);
}

VboxRc errorInfoGetResultCode(VboxObject* error, int32_t* resultCode) {
    VBOX_INJECT();
    auto* e = as<ErrorObj>(error);
    VBOX_NEED(e != nullptr && resultCode != nullptr, VBOX_E_INVALIDARG, "Not an error");
    *resultCode = e->data->code;
    return VBOX_OK;
}

VboxRc errorInfoGetComponent(VboxObject* error, char16_t** component) {
    VBOX_INJECT();
    auto* e = as<ErrorObj>(error);
    VBOX_NEED(e != nullptr, VBOX_E_INVALIDARG, "Not an error");
    return giveString(e->data->component, component);
}

VboxRc errorInfoGetText(VboxObject* error, char16_t** text) {
    VBOX_INJECT();
    auto* e = as<ErrorObj>(error);
    VBOX_NEED(e != nullptr, VBOX_E_INVALIDARG, "Not an error");
    return giveString(e->data->text, text);
}

VboxRc errorInfoGetNext(VboxObject* error, VboxObject** next) {
    VBOX_INJECT();
    auto* e = as<ErrorObj>(error);
    VBOX_NEED(e != nullptr && next != nullptr, VBOX_E_INVALIDARG, "Not an error");
    // The end of the chain is reported as null with status OK, so a loop over the chain ends on
    // the pointer and not on the status.
    return giveError(e->data->next, next);
}

// The initialisers are positional and must follow the field order of VboxCapi exactly. Entries
// with the same signature, such as consolePowerUp and consolePowerDown, could be swapped without a
// compile error.
constexpr VboxCapi kTable = {
    VBOXCAPI_VERSION,
    clientInitialize,
    clientThreadInitialize,
    clientThreadUninitialize,
    clientUninitialize,
    utf16ToUtf8,
    utf8ToUtf16,
    utf8Free,
    utf16Free,
    arrayFree,
    getPendingError,
    clearPendingError,
    addRef,
    release,
    queryInterface,
    clientGetEngine,
    clientGetSession,
    engineFindMachine,
    engineOpenMachine,
    engineRegisterMachine,
    engineOpenMedium,
    engineGetMachines,
    machineLockMachine,
    machineGetName,
    machineGetAccessible,
    machineSetCpuCount,
    machineSetMemorySize,
    machineSetExtraData,
    machineSetHwVirtExProperty,
    machineSetPageFusionEnabled,
    machineGetNetworkAdapter,
    machineCreateSharedFolder,
    machineGetSharedFolders,
    machineRemoveSharedFolder,
    machineSaveSettings,
    machineAttachDevice,
    machineDetachDevice,
    machineGetMediumAttachment,
    machineUnregister,
    machineDeleteConfig,
    sessionGetMachine,
    sessionGetConsole,
    sessionUnlockMachine,
    consolePowerUp,
    consolePowerDown,
    consoleResume,
    consoleConfigVdNoFlush,
    consoleGetEventSource,
    adapterGetNatEngine,
    natAddRedirect,
    sharedFolderGetName,
    attachmentGetMedium,
    mediumGetName,
    eventSourceCreateListener,
    eventSourceRegisterListener,
    eventSourceUnregisterListener,
    eventSourceGetEvent,
    eventSourceEventProcessed,
    eventGetType,
    stateChangedEventGetState,
    runtimeErrorEventGetId,
    progressWaitForCompletion,
    progressGetCompleted,
    progressGetResultCode,
    progressGetErrorInfo,
    errorInfoGetResultCode,
    errorInfoGetComponent,
    errorInfoGetText,
    errorInfoGetNext,
};

// A registered machine by name, with the lock held.
std::shared_ptr<MachineData> registered(const std::string& name) {
    // Null both when the API is not initialised and when no readable machine has this saved name.
    // Callers that get a machine can therefore rely on an engine being there.
    auto e = sim().engine;
    if (e == nullptr) return nullptr;
    QString n = QString::fromStdString(name);
    for (const auto& m : e->machines)
        if (m->accessible && m->saved.name == n) return m;
    return nullptr;
}

}  // namespace

// Counts every handle, whatever its kind, so a test can see whether its client gave all references
// back.
VboxObject::VboxObject() { ++sim().live; }
VboxObject::~VboxObject() { --sim().live; }

const VboxCapi* VBoxGetCAPIFunctions(uint32_t version) {
    // The table is version 4.1, so requests for 4.0 and 4.1 succeed, while 4.2, 3.1 and 5.0 get
    // null.
    if (VBOXCAPI_VERSION_MAJOR(version) != VBOXCAPI_VERSION_MAJOR(VBOXCAPI_VERSION) ||
        VBOXCAPI_VERSION_MINOR(version) > VBOXCAPI_VERSION_MINOR(VBOXCAPI_VERSION))
        return nullptr;
    return &kTable;
}

// ---- the simulation's own surface

void vboxSimFailCall(const std::string& entry, VboxRc status, int skip, int times) {
    std::lock_guard lock(sim().mutex);
    sim().injections.push_back({entry, status, skip, times});
}

// Has an effect for consolePowerUp, consolePowerDown and machineDeleteConfig, the entries that ask
// makeProgress. A second call for the same entry replaces the first.
void vboxSimFailProgress(const std::string& entry, VboxRc resultCode, const std::vector<std::string>& texts) {
    std::lock_guard lock(sim().mutex);
    sim().progressFailures[entry] = {resultCode, texts};
}

// Clears the planned failures only. The engine, its machines and the counters stay as they are.
void vboxSimReset() {
    std::lock_guard lock(sim().mutex);
    sim().injections.clear();
    sim().progressFailures.clear();
}

int vboxSimRaiseRuntimeError(const std::string& machine, const std::string& id, bool fatal) {
    std::lock_guard lock(sim().mutex);
    auto m = registered(machine);
    if (m == nullptr || !m->running()) return 19;
    // A fatal error pauses the machine first, so listeners see the state change to Paused (7)
    // before the runtime error (57). If it is paused already, there is no second state change.
    if (fatal && m->state != VBOX_STATE_PAUSED) setState(*m, VBOX_STATE_PAUSED);
    post(*m, VBOX_EVENT_RUNTIME_ERROR, 0, QString::fromStdString(id));
    return 0;
}

int vboxSimAbort(const std::string& machine) {
    std::unique_lock lock(sim().mutex);
    auto m = registered(machine);
    if (m == nullptr || !m->running()) return 19;
    // Ends the run without the Stopping state. The session keeps its lock, so it can power the
    // machine up again.
    endRun(lock, *m, VBOX_STATE_ABORTED, false);
    return 0;
}

int vboxSimPause(const std::string& machine) {
    std::lock_guard lock(sim().mutex);
    auto m = registered(machine);
    if (m == nullptr || m->state != VBOX_STATE_RUNNING) return 19;
    setState(*m, VBOX_STATE_PAUSED);
    return 0;
}

bool vboxSimGetMachine(const std::string& name, VboxSimMachine* out) {
    std::lock_guard lock(sim().mutex);
    auto m = registered(name);
    if (m == nullptr) return false;
    // For a locked machine this shows the working copy, so a test can see edits before they are
    // saved.
    const Settings& s = m->current();
    VboxSimMachine v;
    v.name = s.name.toStdString();
    v.id = s.id.toStdString();
    v.file = m->file.toStdString();
    v.registered = m->registered;
    v.accessible = m->accessible;
    v.locked = m->lockOwner != 0;
    v.state = m->state;
    v.cpus = s.cpus;
    v.memoryMb = s.memoryMb;
    v.hwVirt = s.hwVirt;
    v.pageFusion = s.pageFusion;
    v.vdNoFlush = m->vdNoFlush;
    for (const auto& [key, value] : s.extraData) v.extraData[key.toStdString()] = value.toStdString();
    // Reports the rules of adapter slot 0; rules in slots 1 to 3 are not part of the snapshot.
    if (auto it = s.redirects.find(0); it != s.redirects.end())
        for (const Redirect& r : it->second)
            v.redirects.push_back({r.name.toStdString(), r.protocol, r.hostIp.toStdString(), r.hostPort,
                                   r.guestIp.toStdString(), r.guestPort});
    for (const SharedFolder& f : s.sharedFolders)
        v.sharedFolders.push_back(
            {f.name.toStdString(), f.hostPath.toStdString(), f.writable, f.autoMount, f.autoMountPoint.toStdString()});
    // The reported disk is the one at controller "SATA", port 1, device 0. It stays empty if
    // nothing is attached there or its medium is unknown.
    for (const Attachment& a : s.attachments)
        if (a.controller == "SATA" && a.port == 1 && a.device == 0)
            if (auto d = findMedium(*sim().engine, a.mediumId)) v.disk = d->location.toStdString();
    v.deviceService = s.deviceService.toStdString();
    v.listeners = static_cast<int>(m->listeners.size());
    *out = std::move(v);
    return true;
}

std::string vboxSimMediumId(const std::string& location) {
    std::lock_guard lock(sim().mutex);
    if (sim().engine == nullptr) return {};
    // The path is cleaned the same way as in engineOpenMedium, as findMedium compares locations as
    // text.
    auto d = findMedium(*sim().engine, QDir::cleanPath(QFileInfo(QString::fromStdString(location)).absoluteFilePath()));
    return d != nullptr ? d->id.toStdString() : std::string();
}

bool vboxSimWaitListeners(const std::string& machine, int count, int timeoutMs) {
    std::unique_lock lock(sim().mutex);
    // The machine is looked up again on each check, because it may be registered, or the engine
    // dropped, during the wait. Returns false if the count is not reached in time.
    return sim().changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        auto m = registered(machine);
        return m != nullptr && static_cast<int>(m->listeners.size()) >= count;
    });
}

// Counts API handles; the shared data behind them, such as machines and queued events, is not
// included.
int vboxSimLiveObjects() { return sim().live.load(); }
int vboxSimThreadInits() { return sim().threadInits.load(); }

bool vboxSimClientActive() {
    std::lock_guard lock(sim().mutex);
    // Tells whether an engine is loaded, not whether client handles are still open.
    return sim().engine != nullptr;
}

int vboxSimClientCreations() { return sim().creations.load(); }
