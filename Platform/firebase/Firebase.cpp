/*
 * Keeps an in-memory document database and serves it through the Firestore-style classes of this
 * namespace. A write through set, erase or Add changes the maps of the single Sim and, under the
 * same lock, queues one snapshot for each listener it concerns. One detached thread takes that
 * queue in order and runs the work with the mutex released, so a callback may write, listen or
 * remove again. Add completes its future through the same queue; a start completes on the caller's
 * thread unless starts are held. The sim functions change documents, inject errors and wait for
 * the queue to drain.
 */
#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "firebase/FirebaseSim.h"

namespace firebase {

namespace fs = firestore;

// --- Futures

void internal::FutureBase::complete(int error, const std::string& message) {
    // Filled under the lock but run after it is released, because the callback may well ask this
    // future for its status or error, which take the same mutex.
    std::function<void()> callback;
    {
        std::lock_guard lock(mutex_);
        // The first completion wins; a later one changes neither error nor message and runs
        // nothing.
        if (done_) return;
        done_ = true;
        error_ = error;
        message_ = message;
        callback = std::move(callback_);
    }
    if (callback) callback();
}

// Runs the callback exactly where completion is found: stored for complete() while pending, or at
// once on the calling thread when already done. There is one slot, so a second callback set while
// pending replaces the first.
void internal::FutureBase::onCompletion(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!done_) {
            callback_ = std::move(callback);
            return;
        }
    }
    // Reached only when done, and outside the lock for the same reason as in complete().
    callback();
}

FutureStatus internal::FutureBase::status() const {
    std::lock_guard lock(mutex_);
    return done_ ? kFutureStatusComplete : kFutureStatusPending;
}

// Reads as the initial value until complete() has run, so check status() before trusting a zero.
int internal::FutureBase::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::string internal::FutureBase::errorMessage() const {
    std::lock_guard lock(mutex_);
    return message_;
}

namespace {

// --- The store and its delivery thread

struct Listener {
    std::string project;
    std::string path;
    bool document = false;
    fs::QueryListener onQuery;
    fs::DocumentListener onDocument;
    // Cleared by Sim::remove; deliver() tests it just before running queued work, so snapshots
    // still waiting at that time are dropped.
    bool active = true;  // under the store mutex
};

// The one shared state. Its mutex is not recursive: add and remove lock it themselves, while post,
// collectionDocs, notify, set and erase expect the caller to hold it.
struct Sim {
    std::mutex mutex;
    // Signals both new work and finished work. Different waiters share it (deliver, remove,
    // waitIdle), which is why it is notified with notify_all: notify_one could wake the wrong one.
    std::condition_variable changed;
    std::map<std::string, std::map<std::string, fs::MapFieldValue>> projects;  // project -> path -> data
    std::vector<std::shared_ptr<Listener>> listeners;
    // Work paired with the listener it is for. A null listener marks work that no removal can
    // cancel, such as completing a future.
    std::deque<std::pair<std::shared_ptr<Listener>, std::function<void()>>> queue;
    // The listener whose callback is executing now. It is null for work without a listener too, so
    // busy is kept separately to tell that case from idle.
    const Listener* running = nullptr;
    bool busy = false;
    std::thread::id deliveryThread;
    // Error for the next start, used once: the start that reads it swaps it back to 0. addError
    // works the same way for Add.
    int startError = 0;
    std::string startMessage;
    bool holdStarts = false;
    // Starts parked while holdStarts is set, in the order they were requested.
    std::vector<std::function<void()>> heldStarts;
    int addError = 0;
    std::string addMessage;
    // Lookup only: the destructors of App and Firestore take their own entries out.
    std::map<std::string, App*> apps;
    std::map<const App*, fs::Firestore*> instances;
    // A project's room ends when its last listener goes: the viewer script plays once per room.
    std::map<std::string, int> room;        // project -> the current room's number
    std::map<std::string, int> viewerRoom;  // project -> the room its viewer was started in

    // The thread may begin before deliveryThread is assigned, but it only waits until something is
    // queued, and that needs a finished Sim from theSim().
    Sim() {
        std::thread t([this] { deliver(); });
        deliveryThread = t.get_id();
        t.detach();
    }

    void deliver() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !queue.empty(); });
            auto [listener, work] = std::move(queue.front());
            queue.pop_front();
            // The listener was removed after this work was queued.
            if (listener && !listener->active) continue;
            running = listener.get();
            busy = true;
            // Released so that the work can call back into the store, for example to remove its
            // own listener or to add a document.
            lock.unlock();
            work();
            lock.lock();
            running = nullptr;
            busy = false;
            // Wakes a remove() waiting for this listener's callback to end, and waitIdle().
            changed.notify_all();
        }
    }

    // Under the mutex.
    void post(std::shared_ptr<Listener> listener, std::function<void()> work) {
        queue.emplace_back(std::move(listener), std::move(work));
        changed.notify_all();
    }

    // Direct children only, in path order. For collection "a" the prefix is "a/": "a/x" is taken,
    // while "a/x/b/y" is left out because another slash follows the prefix.
    std::vector<fs::DocumentSnapshot> collectionDocs(const std::string& project, const std::string& collection) {
        std::vector<fs::DocumentSnapshot> out;
        const std::string prefix = collection + "/";
        for (const auto& [path, data] : projects[project])
            if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
                out.emplace_back(path, true, data);
        return out;
    }

    // Under the mutex: tells the listeners of the document and of its collection.
    void notify(const std::string& project, const std::string& path, fs::DocumentChange::Type type, bool exists,
                const fs::MapFieldValue& data) {
        // Everything before the last slash: "a/x/b/y" belongs to collection "a/x/b".
        const std::string collection = path.substr(0, path.rfind('/'));
        for (const auto& l : listeners) {
            if (l->project != project) continue;
            if (l->document && l->path == path) {
                // Built now and captured by value, so the listener gets the state as of this
                // change even if more writes come before delivery.
                fs::DocumentSnapshot snap(path, exists, data);
                post(l, [l, snap] { l->onDocument(snap, fs::kErrorOk, std::string()); });
            } else if (!l->document && l->path == collection) {
                // One change plus the full list of documents. The list is read from the store
                // here, so callers must update the map before they call notify.
                fs::QuerySnapshot snap({fs::DocumentChange(type, fs::DocumentSnapshot(path, exists, data))},
                                       collectionDocs(project, collection));
                post(l, [l, snap] { l->onQuery(snap, fs::kErrorOk, std::string()); });
            }
        }
    }

    // Under the mutex.
    void set(const std::string& project, const std::string& path, const fs::MapFieldValue& data) {
        auto& docs = projects[project];
        // Must be read before the assignment below, which creates the entry. The new data replaces
        // the whole document; fields are not merged.
        const bool existed = docs.count(path) != 0;
        docs[path] = data;
        notify(project, path, existed ? fs::DocumentChange::Type::kModified : fs::DocumentChange::Type::kAdded, true,
               data);
    }

    // Under the mutex.
    void erase(const std::string& project, const std::string& path) {
        auto& docs = projects[project];
        auto it = docs.find(path);
        // Removing a document that does not exist tells nobody.
        if (it == docs.end()) return;
        // Copied because erasing invalidates the iterator, and the removal notice still carries
        // the last data.
        const fs::MapFieldValue data = it->second;
        docs.erase(it);
        notify(project, path, fs::DocumentChange::Type::kRemoved, false, data);
    }

    // Registers and queues the first snapshot under one lock, so no write can fall between the
    // two: it is either in this snapshot or sent as a later change.
    fs::ListenerRegistration add(std::shared_ptr<Listener> l) {
        std::lock_guard lock(mutex);
        listeners.push_back(l);
        if (l->document) {
            auto& docs = projects[l->project];
            auto it = docs.find(l->path);
            // A missing document still gives a first snapshot, with exists false and no fields.
            fs::DocumentSnapshot snap(l->path, it != docs.end(), it != docs.end() ? it->second : fs::MapFieldValue());
            post(l, [l, snap] { l->onDocument(snap, fs::kErrorOk, std::string()); });
        } else {
            std::vector<fs::DocumentChange> changes;
            std::vector<fs::DocumentSnapshot> docs = collectionDocs(l->project, l->path);
            // Documents already there are reported as added. An empty collection still gets its
            // first snapshot, with no changes.
            for (const auto& d : docs) changes.emplace_back(fs::DocumentChange::Type::kAdded, d);
            fs::QuerySnapshot snap(std::move(changes), std::move(docs));
            post(l, [l, snap] { l->onQuery(snap, fs::kErrorOk, std::string()); });
        }
        // The type is erased to void because Listener is private to this source;
        // ListenerRegistration::Remove casts it back.
        return fs::ListenerRegistration(std::shared_ptr<void>(l));
    }

    // Once this returns on another thread, the listener's callback is not running and will not run
    // again, so its data may be freed. The caller must not hold a lock that the callback needs, or
    // the wait never ends.
    void remove(const std::shared_ptr<Listener>& l) {
        std::unique_lock lock(mutex);
        l->active = false;
        std::erase(listeners, l);
        // That was the project's last listener, so the room is over: a viewer script still playing
        // sees the new number and stops.
        if (std::none_of(listeners.begin(), listeners.end(), [&](const auto& o) { return o->project == l->project; }))
            ++room[l->project];
        // Called from inside a callback: waiting here for the running work would be waiting for
        // itself.
        if (std::this_thread::get_id() == deliveryThread) return;
        changed.wait(lock, [&] { return running != l.get(); });
    }
};

Sim& theSim() {
    static Sim* s = new Sim;  // lives for the process, like its thread
    return *s;
}

// --- A viewer played from a script (TVX_FIREBASE_VIEWER): the local cloud's people watching.
// Each line: milliseconds after the streamer's first message of the room, "set" or "remove", the
// document's path, then the fields as name=value, all separated by tabs; "a.b=v" is field b of
// map a; a value "@now" is the time then, "#n" the integer n, "?true" and "?false" booleans, any
// other text a string. Lines starting with "#" are comments. A room's script stops when the room
// ends (its listeners gone); the next room plays it again from its start.

void scriptError(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "Firestore stand-in: viewer script %s:%d: %s; line skipped\n", file, line, what.c_str());
}

// True only if the whole text is a number that fits: "12" passes, while "12x", "+5", an empty text
// and an overflowing number do not.
bool wholeNumber(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// One parsed script line, reused unchanged each time it is turned into a document.
struct ViewerStep {
    long long afterMs = 0;
    bool remove = false;
    std::string path;
    fs::MapFieldValue data;        // "@now" values filled when the step is played
    std::vector<std::string> now;  // the fields ("a" or "a.b") that take the time then
};

// No value means "@now", whose time is known only when the step plays. "#12" gives the integer 12,
// but "#" or "#12x" stays a string.
std::optional<fs::FieldValue> scriptValue(const std::string& text) {
    if (text == "@now") return std::nullopt;
    if (text == "?true" || text == "?false") return fs::FieldValue::Boolean(text == "?true");
    long long n = 0;
    if (text.size() > 1 && text[0] == '#' && wholeNumber(text.substr(1), n)) return fs::FieldValue::Integer(n);
    return fs::FieldValue::String(text);
}

// The script's steps in order; a line that is not a step is reported and skipped.
std::vector<ViewerStep> readViewerScript(const char* file) {
    std::vector<ViewerStep> steps;
    std::ifstream in(file);
    if (!in) {
        scriptError(file, 0, "cannot be read");
        return steps;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Lets a script with Windows line endings parse like any other.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts;
        std::stringstream split(line);
        for (std::string part; std::getline(split, part, '\t');) parts.push_back(part);
        ViewerStep step;
        if (parts.size() < 3 || !wholeNumber(parts[0], step.afterMs) || step.afterMs < 0 ||
            (parts[1] != "set" && parts[1] != "remove") || parts[2].find('/') == std::string::npos) {
            scriptError(file, number, "not <milliseconds> <set|remove> <collection/document> [name=value ...]");
            continue;
        }
        step.remove = parts[1] == "remove";
        step.path = parts[2];
        // Collects "a.b" and "a.c" under "a", so that both end up in one map value.
        std::map<std::string, fs::MapFieldValue> maps;
        bool good = true;
        for (size_t i = 3; i < parts.size() && good; ++i) {
            const size_t eq = parts[i].find('=');
            const std::string name = parts[i].substr(0, eq);
            const size_t dot = name.find('.');
            // Without a dot, dot + 1 wraps to 0, which never equals the size of a non-empty name.
            // "a.b=v" passes; ".b=v", "a.=v", "a.b.c=v" and "=v" are refused. Only the first "="
            // splits, so a value may contain more.
            good = eq != std::string::npos && eq != 0 && dot != 0 && dot + 1 != name.size() &&
                   (dot == std::string::npos || name.find('.', dot + 1) == std::string::npos);
            if (!good) break;
            const std::optional<fs::FieldValue> value = scriptValue(parts[i].substr(eq + 1));
            if (!value) {
                step.now.push_back(name);
            } else if (dot != std::string::npos) {
                maps[name.substr(0, dot)][name.substr(dot + 1)] = *value;
            } else {
                step.data[name] = *value;
            }
        }
        if (!good) {
            scriptError(file, number, "a field is not name=value (or map.name=value)");
            continue;
        }
        // Maps go in last, so with both "a=x" and "a.b=y" on a line the map replaces the plain
        // field.
        for (auto& [name, map] : maps) step.data[name] = fs::FieldValue::Map(std::move(map));
        steps.push_back(std::move(step));
    }
    return steps;
}

// The step's document, its "@now" fields holding the time now.
fs::MapFieldValue stepData(const ViewerStep& step) {
    fs::MapFieldValue data = step.data;
    // Taken once, so all "@now" fields of a step hold the same time.
    const fs::FieldValue now = fs::FieldValue::Timestamp(fs::Timestamp::Now());
    for (const std::string& name : step.now) {
        const size_t dot = name.find('.');
        if (dot == std::string::npos) {
            data[name] = now;
            continue;
        }
        // Works on a copy and stores a new map value, so the step's own data stays as parsed. When
        // the field is absent this starts from an empty map.
        fs::MapFieldValue map = data[name.substr(0, dot)].map_value();
        map[name.substr(dot + 1)] = now;
        data[name.substr(0, dot)] = fs::FieldValue::Map(std::move(map));
    }
    return data;
}

// Under the mutex, at the streamer's first message of a room: the chat window is open by then.
void playViewer(Sim& s, const std::string& project) {
    const char* file = std::getenv("TVX_FIREBASE_VIEWER");
    if (file == nullptr || *file == '\0') return;
    const int room = s.room[project];
    // Decides whether this room has had its script. The first Add in room 0 records 0 and plays;
    // the next finds 0 and returns. After the last listener goes the room is 1, so the following
    // Add plays again.
    auto [played, fresh] = s.viewerRoom.try_emplace(project, room);
    if (!fresh && played->second == room) return;
    played->second = room;
    // The script is read here, on the caller's thread, as the capture is built. Detaching is sound
    // because Sim is never destroyed.
    std::thread([&s, project, room, steps = readViewerScript(file)] {
        const auto start = std::chrono::steady_clock::now();
        for (const ViewerStep& step : steps) {
            // Times count from the start, not from the previous step: 100 then 250 waits 150 ms
            // between them. A step whose time has passed plays at once, in file order.
            std::this_thread::sleep_until(start + std::chrono::milliseconds(step.afterMs));
            std::lock_guard lock(s.mutex);
            // Checked under the lock, so no step of an ended room reaches the store.
            if (s.room[project] != room) return;
            if (step.remove)
                s.erase(project, step.path);
            else
                s.set(project, step.path, stepData(step));
        }
    }).detach();
}

// Twenty random letters or digits; the - 1 leaves out the array's terminating zero. The generator
// is per thread and needs no lock.
std::string newId() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 rng(std::random_device{}());
    std::string id(20, 'x');
    for (char& c : id) c = letters[rng() % (sizeof(letters) - 1)];
    return id;
}

}  // namespace

// --- App, start and instance

App* App::Create(const AppOptions& options, const char* name) {
    // One App per name: a repeated name returns the existing App and ignores the new options.
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    App*& app = s.apps[name];
    if (app == nullptr) app = new App(options, name);
    return app;
}

App::~App() {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    auto it = s.apps.find(name_);
    // Erases only its own entry. The destructor takes the store mutex, so never delete an App
    // while holding it.
    if (it != s.apps.end() && it->second == this) s.apps.erase(it);
}

Future<void> ModuleInitializer::Initialize(App* app, void* context, InitializerFn initFn) {
    auto state = std::make_shared<internal::FutureState<void>>();
    Sim& s = theSim();
    // The start itself, run now or when released. It takes the injected error when it runs, not
    // when Initialize is called.
    auto run = [state, app, context, initFn, &s] {
        int error = 0;
        std::string message;
        {
            std::lock_guard lock(s.mutex);
            std::swap(error, s.startError);
            std::swap(message, s.startMessage);
        }
        // Called without the mutex, since an initializer is expected to call GetInstance, which
        // locks it. An injected error skips it, and a null one counts as success.
        if (error == 0 && initFn != nullptr && initFn(app, context) != kInitResultSuccess) {
            error = kInitResultFailedMissingDependency;
            message = "initializer failed";
        }
        state->complete(error, message);
    };
    {
        std::lock_guard lock(s.mutex);
        if (s.holdStarts) {
            s.heldStarts.push_back(run);
            return Future<void>(state);
        }
    }
    // Not held: the returned future is already complete.
    run();
    return Future<void>(state);
}

fs::Firestore* fs::Firestore::GetInstance(App* app, InitResult* result) {
    if (result) *result = app ? kInitResultSuccess : kInitResultFailedMissingDependency;
    if (app == nullptr) return nullptr;
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    Firestore*& f = s.instances[app];
    // One instance per App until it is deleted; the next call then makes a new one.
    if (f == nullptr) f = new Firestore(app, app->options().project_id());
    return f;
}

fs::Firestore::~Firestore() {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    auto it = s.instances.find(app_);
    if (it != s.instances.end() && it->second == this) s.instances.erase(it);
}

// --- Values

fs::Timestamp fs::Timestamp::Now() {
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Whole seconds and the rest: 1,500,000,000 ns becomes 1 s and 500,000,000 ns.
    return {ns / 1'000'000'000, static_cast<int32_t>(ns % 1'000'000'000)};
}

// The body of a factory: makes a value, sets its kind, runs the given assignment if there is one,
// and returns it.
#define TVX_FIELD(kind, ...) \
    FieldValue v;            \
    v.type_ = Type::kind;    \
    __VA_ARGS__;             \
    return v

// Shares integer_ with the integer kinds, so the type tells them apart.
fs::FieldValue fs::FieldValue::Boolean(bool b) { TVX_FIELD(kBoolean, v.integer_ = b ? 1 : 0); }
fs::FieldValue fs::FieldValue::Integer(int64_t i) { TVX_FIELD(kInteger, v.integer_ = i); }
fs::FieldValue fs::FieldValue::Double(double d) { TVX_FIELD(kDouble, v.double_ = d); }
fs::FieldValue fs::FieldValue::Timestamp(fs::Timestamp t) { TVX_FIELD(kTimestamp, v.timestamp_ = t); }
fs::FieldValue fs::FieldValue::String(std::string s) { TVX_FIELD(kString, v.string_ = std::move(s)); }
fs::FieldValue fs::FieldValue::Blob(const uint8_t* data, size_t size) {
    // The explicit size keeps zero bytes inside the blob.
    TVX_FIELD(kBlob, v.string_.assign(reinterpret_cast<const char*>(data), size));
}
fs::FieldValue fs::FieldValue::Reference(const std::string& path) { TVX_FIELD(kReference, v.string_ = path); }
fs::FieldValue fs::FieldValue::GeoPoint(fs::GeoPoint p) {
    // Stored as a two-element array, latitude first.
    TVX_FIELD(kGeoPoint, v.array_ = std::make_shared<std::vector<FieldValue>>(
                             std::vector<FieldValue>{Double(p.latitude()), Double(p.longitude())}));
}
fs::FieldValue fs::FieldValue::Array(std::vector<FieldValue> a) {
    TVX_FIELD(kArray, v.array_ = std::make_shared<std::vector<FieldValue>>(std::move(a)));
}
fs::FieldValue fs::FieldValue::Map(MapFieldValue m) {
    TVX_FIELD(kMap, v.map_ = std::make_shared<MapFieldValue>(std::move(m)));
}
// This and the factories below only tag a value with its kind and operand; set and Add store it as
// given.
fs::FieldValue fs::FieldValue::Delete() { TVX_FIELD(kDelete); }
fs::FieldValue fs::FieldValue::ServerTimestamp() { TVX_FIELD(kServerTimestamp); }
fs::FieldValue fs::FieldValue::ArrayUnion(std::vector<FieldValue> a) {
    TVX_FIELD(kArrayUnion, v.array_ = std::make_shared<std::vector<FieldValue>>(std::move(a)));
}
fs::FieldValue fs::FieldValue::ArrayRemove(std::vector<FieldValue> a) {
    TVX_FIELD(kArrayRemove, v.array_ = std::make_shared<std::vector<FieldValue>>(std::move(a)));
}
fs::FieldValue fs::FieldValue::Increment(int64_t i) { TVX_FIELD(kIncrementInteger, v.integer_ = i); }
fs::FieldValue fs::FieldValue::Increment(double d) { TVX_FIELD(kIncrementDouble, v.double_ = d); }
#undef TVX_FIELD

// A value that holds no map gives a shared empty one, so callers can look up fields without
// checking the type first.
const fs::MapFieldValue& fs::FieldValue::map_value() const {
    static const MapFieldValue empty;
    return map_ ? *map_ : empty;
}

const std::vector<fs::FieldValue>& fs::FieldValue::array_value() const {
    static const std::vector<FieldValue> empty;
    return array_ ? *array_ : empty;
}

// --- References, snapshots, listeners

fs::DocumentSnapshot::DocumentSnapshot(std::string path, bool exists, MapFieldValue data)
    : path_(std::move(path)), exists_(exists), data_(std::move(data)) {
    // Without a slash, rfind gives npos and npos + 1 is 0, so the whole path becomes the id.
    id_ = path_.substr(path_.rfind('/') + 1);
}

fs::DocumentReference::DocumentReference(std::string project, std::string path)
    : project_(std::move(project)), path_(std::move(path)) {}

std::string fs::DocumentReference::id() const { return path_.substr(path_.rfind('/') + 1); }

fs::ListenerRegistration fs::DocumentReference::AddSnapshotListener(DocumentListener listener) const {
    auto l = std::make_shared<Listener>();
    l->project = project_, l->path = path_, l->document = true, l->onDocument = std::move(listener);
    return theSim().add(l);
}

fs::ListenerRegistration fs::Query::AddSnapshotListener(QueryListener listener) const {
    auto l = std::make_shared<Listener>();
    l->project = project_, l->path = path_, l->onQuery = std::move(listener);
    return theSim().add(l);
}

// Safe to repeat on the same registration: the pointer is dropped after the first removal.
void fs::ListenerRegistration::Remove() {
    if (!listener_) return;
    theSim().remove(std::static_pointer_cast<Listener>(listener_));
    listener_.reset();
}

Future<fs::DocumentReference> fs::CollectionReference::Add(const MapFieldValue& data) const {
    auto state = std::make_shared<internal::FutureState<DocumentReference>>();
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    int error = 0;
    std::string message;
    // Takes the injected error and clears it, so only one Add fails. A failed Add stores nothing
    // and tells no listener.
    std::swap(error, s.addError);
    std::swap(message, s.addMessage);
    if (error == 0) {
        const std::string path = path_ + "/" + newId();
        s.projects[project_][path] = data;
        // Set before the completion is queued, so whoever sees the future complete finds the
        // reference in place.
        state->value = DocumentReference(project_, path);
        s.notify(project_, path, DocumentChange::Type::kAdded, true, data);
        playViewer(s, project_);
    }
    // Queued after the snapshots from notify, so active listeners hear of the document before the
    // future completes. The null listener keeps it from being skipped.
    s.post(nullptr, [state, error, message] { state->complete(error, message); });
    return Future<DocumentReference>(state);
}

// --- The test side

void sim::setDocument(const std::string& project, const std::string& path, const fs::MapFieldValue& data) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    s.set(project, path, data);
}

void sim::removeDocument(const std::string& project, const std::string& path) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    s.erase(project, path);
}

std::vector<std::pair<std::string, fs::MapFieldValue>> sim::documents(const std::string& project,
                                                                      const std::string& collection) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    std::vector<std::pair<std::string, fs::MapFieldValue>> out;
    for (const auto& d : s.collectionDocs(project, collection)) out.emplace_back(d.id(), d.GetData());
    return out;
}

// Sends an empty snapshot with the error to each listener on exactly this path. They stay
// registered and still receive later changes.
void sim::listenerError(const std::string& project, const std::string& path, fs::Error error,
                        const std::string& message) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.listeners) {
        if (l->project != project || l->path != path) continue;
        if (l->document)
            s.post(l, [l, error, message] { l->onDocument(fs::DocumentSnapshot(), error, message); });
        else
            s.post(l, [l, error, message] { l->onQuery(fs::QuerySnapshot(), error, message); });
    }
}

void sim::failNextStart(int error, const std::string& message) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    s.startError = error;
    s.startMessage = message;
}

void sim::holdStarts(bool hold) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    s.holdStarts = hold;
    if (hold) return;
    // Released starts run on the delivery thread, in the order they were asked for, not inside
    // this call.
    for (auto& run : s.heldStarts) s.post(nullptr, std::move(run));
    s.heldStarts.clear();
}

void sim::failNextAdd(int error, const std::string& message) {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    s.addError = error;
    s.addMessage = message;
}

// Covers queued and running work only: held starts and viewer steps still to come do not count.
// Calling it from a callback would never return, since busy stays true until that callback ends.
void sim::waitIdle() {
    Sim& s = theSim();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return s.queue.empty() && !s.busy; });
}

int sim::listenerCount() {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.listeners.size());
}

// Drops the documents without telling listeners, and keeps listeners, apps, instances and room
// numbers. The injected errors are cleared before the held starts can run, so those starts do not
// fail from them.
void sim::reset() {
    Sim& s = theSim();
    std::lock_guard lock(s.mutex);
    s.projects.clear();
    s.startError = s.addError = 0;
    s.startMessage.clear();
    s.addMessage.clear();
    s.holdStarts = false;
    for (auto& run : s.heldStarts) s.post(nullptr, std::move(run));
    s.heldStarts.clear();
}

}  // namespace firebase
