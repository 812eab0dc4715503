/*
 * Plays game controllers from memory so that tests can drive the pad code without hardware. A test
 * adds devices and feeds them events and reports, which are copied into the queue of each handle
 * open at that moment; the handles record writes, rumbles and read timeouts for the test to look
 * up. Script and handles share one state block under one lock, so handles may outlive the script.
 * Removing a device just marks it absent. Adding or removing tells no watcher: the test calls
 * notifyChanged() afterwards.
 */
#include "pad/PadScript.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <list>

// One scripted device: its current state, the queues of its open handles and what was done to it.
// The queue pointers refer to members of the handles, which unregister themselves on destruction.
struct PadScript::Device {
    PadDeviceInfo info;
    bool present = true;
    std::array<int32_t, PAD_ABS_COUNT> axes{};
    std::array<uint8_t, PAD_KEY_COUNT> keys{};
    std::list<std::deque<PadEvent>*> evdevQueues;
    std::list<std::deque<std::vector<uint8_t>>*> hidQueues;
    std::vector<std::vector<uint8_t>> writes;
    std::vector<std::pair<uint16_t, uint16_t>> rumbles;
    std::vector<int> readTimeouts;
    bool holdWrites = false;
    bool writePending = false;
    bool featureFails = false;
    int reportLength = 0;
    int openHandles = 0;
    int featureReads = 0;
};

// Entries of `devices` are not erased, and a std::map does not move its elements, so a Device
// pointer stays valid across waits and after removal. Fields are guarded by `lock`, except
// `watchers`, which `watchLock` guards.
struct PadScript::Shared {
    std::mutex lock;
    std::condition_variable reports;
    std::map<int, Device> devices;
    // Ids start at 1, which leaves 0 to mean "no match" in the open functions.
    int nextId = 1;
    std::mutex watchLock;  // held while watchers run
    std::list<std::function<void()>*> watchers;

    Device* find(int id) {
        auto it = devices.find(id);
        return it == devices.end() ? nullptr : &it->second;
    }
};

namespace {

using Shared = PadScript::Shared;
using Device = PadScript::Device;

// An event handle with a queue of its own, so two readers of one device both see the full stream.
class ScriptEvdev : public PadEvdevHandle {
public:
    ScriptEvdev(std::shared_ptr<Shared> shared, int id) : shared_(std::move(shared)), id_(id) {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        d->evdevQueues.push_back(&queue_);
        ++d->openHandles;
    }
    ~ScriptEvdev() override {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        d->evdevQueues.remove(&queue_);
        --d->openHandles;
    }
    int next(PadEvent* event) override {
        std::lock_guard lock(shared_->lock);
        if (!queue_.empty()) {
            *event = queue_.front();
            queue_.pop_front();
            return 1;
        }
        // Reached with an empty queue: events queued before a removal are still delivered, and -1
        // follows them.
        return shared_->find(id_)->present ? 0 : -1;
    }
    bool state(int32_t* axes, uint8_t* keys) override {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        if (d == nullptr) return false;
        // Copies the device's latest state, which may be ahead of next(), because events() updates
        // it at once while the events still wait in the queue. The sizes are those of the whole
        // arrays, so the caller needs room for them.
        std::memcpy(axes, d->axes.data(), sizeof d->axes);
        std::memcpy(keys, d->keys.data(), sizeof d->keys);
        return d->present;
    }
    bool rumble(uint16_t strong, uint16_t weak) override {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        if (!d->present || !d->info.rumble) return false;
        d->rumbles.emplace_back(strong, weak);
        return true;
    }

private:
    std::shared_ptr<Shared> shared_;
    int id_;
    std::deque<PadEvent> queue_;
};

class ScriptHid : public PadHidHandle {
public:
    ScriptHid(std::shared_ptr<Shared> shared, int id) : shared_(std::move(shared)), id_(id) {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        d->hidQueues.push_back(&queue_);
        ++d->openHandles;
    }
    ~ScriptHid() override {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        d->hidQueues.remove(&queue_);
        --d->openHandles;
    }
    int read(uint8_t* buffer, size_t size, int timeoutMs) override {
        std::unique_lock lock(shared_->lock);
        Device* d = shared_->find(id_);
        // Recorded before the wait, so a test can see the timeout while the reader is still
        // blocked.
        d->readTimeouts.push_back(timeoutMs);
        // The condition variable serves all devices, so a wake-up may be meant for another handle;
        // the predicate sorts that out.
        auto ready = [&] { return !queue_.empty() || !d->present; };
        if (timeoutMs < 0)
            shared_->reports.wait(lock, ready);
        else
            shared_->reports.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
        // Unlike event handles, a removed device fails at once, even with reports still queued.
        if (!d->present) return -1;
        if (queue_.empty()) return 0;
        std::vector<uint8_t> report = std::move(queue_.front());
        queue_.pop_front();
        // A short buffer cuts the report and the rest is lost: a 78-byte report read into 64 bytes
        // returns 64 and drops 14.
        size_t n = std::min(size, report.size());
        std::memcpy(buffer, report.data(), n);
        return static_cast<int>(n);
    }
    int getFeature(uint8_t* buffer, size_t size) override {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        // Counts attempts, failed ones included.
        ++d->featureReads;
        if (d->featureFails || !d->present || size == 0) return -1;
        // Byte 0 keeps the caller's report id and the rest reads as zeros. The size check above
        // keeps `size - 1` from wrapping.
        std::memset(buffer + 1, 0, size - 1);
        return static_cast<int>(size);
    }
    bool write(const uint8_t* data, size_t size) override {
        std::lock_guard lock(shared_->lock);
        Device* d = shared_->find(id_);
        if (!d->present) return false;
        d->writes.emplace_back(data, data + size);
        // Under a hold the write is recorded straight away but stays pending until
        // releaseWrites().
        d->writePending = d->holdWrites;
        return true;
    }
    bool writePending() override {
        std::lock_guard lock(shared_->lock);
        return shared_->find(id_)->writePending;
    }
    int inputReportLength() override {
        std::lock_guard lock(shared_->lock);
        return shared_->find(id_)->reportLength;
    }

private:
    std::shared_ptr<Shared> shared_;
    int id_;
    std::deque<std::vector<uint8_t>> queue_;
};

// Registers the address of its own callback for as long as it lives. Its destructor takes
// `watchLock`, so it waits for a notification in progress.
class Watch {
public:
    Watch(std::shared_ptr<Shared> shared, std::function<void()> changed)
        : shared_(std::move(shared)), changed_(std::move(changed)) {
        std::lock_guard lock(shared_->watchLock);
        shared_->watchers.push_back(&changed_);
    }
    ~Watch() {
        std::lock_guard lock(shared_->watchLock);
        shared_->watchers.remove(&changed_);
    }

private:
    std::shared_ptr<Shared> shared_;
    std::function<void()> changed_;
};

}  // namespace

PadScript::PadScript() : shared_(std::make_shared<Shared>()) {}
PadScript::~PadScript() {
    // Handles that outlive the script see their devices gone.
    std::lock_guard lock(shared_->lock);
    for (auto& [id, d] : shared_->devices) d.present = false;
    // Wakes readers blocked in read(), which then return -1.
    shared_->reports.notify_all();
}

int PadScript::add(PadDeviceInfo info) {
    std::lock_guard lock(shared_->lock);
    int id = shared_->nextId++;
    // Keys are sorted to meet the ascending order PadDeviceInfo promises; axes stay in the order
    // given.
    std::sort(info.keys.begin(), info.keys.end());
    shared_->devices[id].info = std::move(info);
    return id;
}

void PadScript::remove(int id) {
    std::lock_guard lock(shared_->lock);
    // The entry stays, so its records can still be read. Plugging in again means another add()
    // with a new id.
    if (Device* d = shared_->find(id)) d->present = false;
    shared_->reports.notify_all();
}

// Updates the state, then queues the events as given. No PAD_SYN_REPORT is added, so the caller
// supplies its own. Codes out of range are queued but leave the state alone.
void PadScript::events(int id, const std::vector<PadEvent>& events) {
    std::lock_guard lock(shared_->lock);
    Device* d = shared_->find(id);
    if (d == nullptr) return;
    for (const PadEvent& e : events) {
        if (e.type == PAD_EV_ABS && e.code < PAD_ABS_COUNT) d->axes[e.code] = e.value;
        if (e.type == PAD_EV_KEY && e.code < PAD_KEY_COUNT) d->keys[e.code] = e.value != 0;
    }
    for (auto* q : d->evdevQueues) q->insert(q->end(), events.begin(), events.end());
}

// A report sent while no handle is open is lost; a handle opened later starts with an empty queue.
void PadScript::hidReport(int id, const std::vector<uint8_t>& report) {
    std::lock_guard lock(shared_->lock);
    if (Device* d = shared_->find(id))
        for (auto* q : d->hidQueues) q->push_back(report);
    shared_->reports.notify_all();
}

void PadScript::setInputReportLength(int id, int length) {
    std::lock_guard lock(shared_->lock);
    if (Device* d = shared_->find(id)) d->reportLength = length;
}

void PadScript::setFeatureFails(int id, bool fails) {
    std::lock_guard lock(shared_->lock);
    if (Device* d = shared_->find(id)) d->featureFails = fails;
}

// Takes effect at the next write; lifting the hold does not complete one already pending.
void PadScript::holdWrites(int id, bool hold) {
    std::lock_guard lock(shared_->lock);
    if (Device* d = shared_->find(id)) d->holdWrites = hold;
}

void PadScript::releaseWrites(int id) {
    std::lock_guard lock(shared_->lock);
    if (Device* d = shared_->find(id)) d->writePending = false;
}

// Runs the callbacks on the calling thread. `lock` is not held, so a callback may use devices() or
// open handles, but it must not add or drop a watch, which needs `watchLock`.
void PadScript::notifyChanged() {
    std::lock_guard lock(shared_->watchLock);
    for (auto* w : shared_->watchers) (*w)();
}

// Returns a copy of the writes so far, oldest first; reading does not clear them. An unknown id
// gives an empty list.
std::vector<std::vector<uint8_t>> PadScript::hidWrites(int id) {
    std::lock_guard lock(shared_->lock);
    Device* d = shared_->find(id);
    return d != nullptr ? d->writes : std::vector<std::vector<uint8_t>>{};
}

std::vector<std::pair<uint16_t, uint16_t>> PadScript::rumbles(int id) {
    std::lock_guard lock(shared_->lock);
    Device* d = shared_->find(id);
    return d != nullptr ? d->rumbles : std::vector<std::pair<uint16_t, uint16_t>>{};
}

std::vector<int> PadScript::readTimeouts(int id) {
    std::lock_guard lock(shared_->lock);
    Device* d = shared_->find(id);
    return d != nullptr ? d->readTimeouts : std::vector<int>{};
}

int PadScript::openHandles(int id) {
    std::lock_guard lock(shared_->lock);
    Device* d = shared_->find(id);
    return d != nullptr ? d->openHandles : 0;
}

int PadScript::featureReads(int id) {
    std::lock_guard lock(shared_->lock);
    Device* d = shared_->find(id);
    return d != nullptr ? d->featureReads : 0;
}

std::vector<PadDeviceInfo> PadScript::devices() {
    std::lock_guard lock(shared_->lock);
    std::vector<PadDeviceInfo> out;
    for (auto& [id, d] : shared_->devices)
        if (d.present) out.push_back(d.info);
    return out;
}

std::unique_ptr<PadEvdevHandle> PadScript::openEvdev(const std::string& node) {
    int id = 0;
    {
        // The lock ends with this block because the handle's constructor takes it again, and
        // std::mutex is not recursive. If two present devices share a node, the one added last
        // wins.
        std::lock_guard lock(shared_->lock);
        for (auto& [i, d] : shared_->devices)
            if (d.present && d.info.node == node) id = i;
    }
    if (id == 0) return nullptr;
    return std::make_unique<ScriptEvdev>(shared_, id);
}

std::unique_ptr<PadHidHandle> PadScript::openHid(const std::string& path) {
    int id = 0;
    {
        std::lock_guard lock(shared_->lock);
        for (auto& [i, d] : shared_->devices)
            if (d.present && !d.info.hidraw.empty() && d.info.hidraw == path) id = i;
    }
    if (id == 0) return nullptr;
    return std::make_unique<ScriptHid>(shared_, id);
}

std::shared_ptr<void> PadScript::watch(std::function<void()> changed) {
    return std::make_shared<Watch>(shared_, std::move(changed));
}
