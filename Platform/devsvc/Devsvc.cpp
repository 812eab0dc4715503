/*
 * Hosts emulated devices in the process and lets callers act as their guest. Init checks a device
 * table, backs memory regions with shared memory and starts the vCPU threads. A register or port
 * access becomes a task that onVcpu queues to one of them, and the caller blocks for its result;
 * register accesses also wait until the device's regions are delivered. Devices report their
 * interrupt line through interruptEntry, which counts edges and queues the guest's handler on a
 * vCPU. The shared state is in DevsvcGlobal, and a release has to come before the next init.
 */
#include "devsvc/Devsvc.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#include "xpl/Xlog.h"

// Stops the build when the signature of the init function drifts from the pointer type it is
// called through.
static_assert(std::is_same_v<decltype(&vmmgrVboxPdmInit), VmmgrPdmInitFn>);

namespace {

constexpr int kLogModule = XLOG_MODULE_VMMGR;
// These codes equal the Linux errno values, so they mix with the errno that allocateRegion passes
// on.
constexpr int kInval = 22;
constexpr int kNoDev = 19;
constexpr int kBusy = 16;
constexpr int kTimedOut = 110;
constexpr uint32_t kMaxRegionNumber = 5;  // six base address regions
// 1 MiB for the register window, and 1 GiB for each memory region below.
constexpr uint64_t kMaxRegisterWindow = 1 << 20;
constexpr uint64_t kMaxMemoryRegion = 1ull << 30;

// The backing of one memory region. An fd of -1 and null memory mean there is nothing to free;
// mappedSize is the page-rounded size that munmap needs, while desc.size stays as the device
// asked.
struct Region {
    VmmgrDeviceRegion desc;
    int fd = -1;
    void* memory = nullptr;
    uint64_t mappedSize = 0;
};

// One running device. It is held by unique_ptr, so its address stays the same and can serve as the
// context the device hands back with its interrupts.
struct Device {
    uint64_t index = 0;
    VmmgrDeviceDesc desc;
    std::vector<Region> regions;  // memory regions only
    // Stays 0 for a port device, which has no register window.
    uint64_t registerSize = 0;
    // Recursive because a callback that reaches the bus again runs its access on the same vCPU
    // thread, which may already hold this lock.
    std::recursive_mutex callMutex;  // one call at a time unless overlap is on
    // Guarded by DevsvcGlobal::mutex.
    bool delivered = false;
    int level = 0;
    uint64_t rises = 0;
    uint64_t falls = 0;
    DevsvcIrqHandler irqHandler = nullptr;
    void* irqArg = nullptr;
    // Raised when a call is queued, not when it starts, so that removing a handler can wait for
    // calls still in the queue.
    int irqCalls = 0;  // handler calls queued or running
};

// One unit of vCPU work. For an access the promise carries the return code to the waiting caller;
// for an interrupt nobody waits on it.
struct Task {
    std::function<int()> run;
    std::promise<int> done;
};

struct Vcpu {
    std::thread thread;
    std::deque<std::shared_ptr<Task>> queue;  // guarded by DevsvcGlobal::mutex
    std::condition_variable wake;
};

// When both are needed, lifeMutex is taken before mutex. `active` admits new work and `stopping`
// tells the threads to finish; both are false while no devices run.
struct DevsvcGlobal {
    std::mutex lifeMutex;  // init against release
    std::atomic<const XlogLogger*> logger{nullptr};

    std::mutex mutex;
    std::condition_variable changed;  // delivery, interrupt levels, stopping
    DevsvcSwitches switches{0, 0, 0, 2};
    bool active = false;
    bool stopping = false;
    bool overlap = false;
    unsigned nextVcpu = 0;
    int callerAccesses = 0;  // accesses running on their callers' threads
    // Filled before the vCPUs start and cleared after they stopped, so the
    // vCPU threads read them without the mutex.
    std::vector<std::unique_ptr<Device>> devices;
    std::vector<std::unique_ptr<Vcpu>> vcpus;
    std::thread delivery;
};

// Not freed, so threads that outlive main's return still find valid mutexes.
DevsvcGlobal& devsvc() {
    static DevsvcGlobal* g = new DevsvcGlobal;
    return *g;
}

// The vCPU number of this thread, -1 on any other. onVcpu uses it to recognise an access made from
// inside a device callback or interrupt handler.
thread_local int t_vcpu = -1;

// The logger is loaded once so that the level test and the write use the same one. The message
// arguments are not evaluated when nothing is logged, so they must have no side effects.
#define DLOG(level, ...)                                                                 \
    do {                                                                                 \
        const XlogLogger* dlogL_ = devsvc().logger.load(std::memory_order_acquire);      \
        if (dlogL_ != nullptr && dlogL_->isEnabled(kLogModule, (level)))                 \
            dlogL_->log((level), kLogModule, __FILE__, __func__, __LINE__, __VA_ARGS__); \
    } while (0)

// With pages of 4096 bytes, 5000 gives 9095 / 4096 = 2 pages, so 8192; 4096 stays 4096.
uint64_t pageRound(uint64_t size) {
    uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

bool validAccessSize(uint32_t size, uint32_t widest) {
    return (size == 1 || size == 2 || size == 4 || size == 8) && size <= widest;
}

// Size 2 keeps value & 0xFFFF. Size 8 is handled apart because shifting a 64-bit value by 64 is
// undefined.
uint64_t lowBytes(uint64_t value, uint32_t size) { return size >= 8 ? value : value & ((1ull << (8 * size)) - 1); }

// A device table the system built wrongly fails the start rather than the guest.
int checkRecord(const VmmgrDeviceDesc& d, size_t index, const std::vector<VmmgrDeviceDesc>& all) {
    const char* name = d.name.c_str();
    if (d.kind == VMMGR_DEVICE_IO) {
        // The sum is widened to 64 bits so that it cannot wrap. Base 0xFFF8 with 8 ports ends
        // exactly at 0x10000 and passes; with 9 it is refused.
        if (d.ioRead == nullptr || d.ioWrite == nullptr || d.ioCount == 0 || uint64_t{d.ioBase} + d.ioCount > 0x10000 ||
            !d.regions.empty()) {
            DLOG(XLOG_LEVEL_E, "%s: device %zu (%s): bad port range %#x+%u", __func__, index, name, d.ioBase,
                 d.ioCount);
            return kInval;
        }
        for (size_t j = 0; j < index; ++j) {
            const VmmgrDeviceDesc& o = all[j];
            // Ranges exclude their end: 0x60+4 and 0x64+1 touch but do not overlap. Comparing with
            // earlier records is enough, since init checks them in order, and their own ranges
            // have already passed.
            if (o.kind == VMMGR_DEVICE_IO && d.ioBase < o.ioBase + o.ioCount && o.ioBase < d.ioBase + d.ioCount) {
                DLOG(XLOG_LEVEL_E, "%s: device %zu (%s): ports overlap device %zu", __func__, index, name, j);
                return kInval;
            }
        }
        return 0;
    }
    if (d.kind != VMMGR_DEVICE_PCI) {
        DLOG(XLOG_LEVEL_E, "%s: device %zu (%s): unknown kind %u", __func__, index, name, d.kind);
        return kInval;
    }
    if (d.read == nullptr || d.write == nullptr) {
        DLOG(XLOG_LEVEL_E, "%s: device %zu (%s): no register callbacks", __func__, index, name);
        return kInval;
    }
    int windows = 0;
    uint32_t seen = 0;
    for (const VmmgrDeviceRegion& r : d.regions) {
        // The number is tested first so that the shift stays within 32 bits. `seen` holds one bit
        // per region number: after regions 0 and 2 it is 5, and another region 2 is refused.
        bool ok = r.number <= kMaxRegionNumber && !(seen & (1u << r.number)) && r.size > 0;
        if (r.isRegisters) {
            ++windows;
            ok = ok && r.size <= kMaxRegisterWindow;
        } else {
            // Delivery writes the address through this pointer, so a memory region cannot do
            // without it.
            ok = ok && r.size <= kMaxMemoryRegion && r.hostAddress != nullptr;
        }
        if (!ok) {
            DLOG(XLOG_LEVEL_E, "%s: device %zu (%s): bad region %u (size %llu)", __func__, index, name, r.number,
                 static_cast<unsigned long long>(r.size));
            return kInval;
        }
        seen |= 1u << r.number;
    }
    // Exactly one register window is required, because a device keeps a single registerSize and
    // accesses carry no region number.
    if (windows != 1) {
        DLOG(XLOG_LEVEL_E, "%s: device %zu (%s): %d register windows", __func__, index, name, windows);
        return kInval;
    }
    return 0;
}

// Works on a region that was only partly set up, and resets the fields so that a second call does
// nothing.
void freeRegions(Device& d) {
    for (Region& r : d.regions) {
        if (r.memory != nullptr) munmap(r.memory, r.mappedSize);
        if (r.fd >= 0) close(r.fd);
        r.memory = nullptr;
        r.fd = -1;
    }
}

// Page-aligned zeroed shared memory that a guest in another process can map too.
int allocateRegion(const Device& d, Region& r) {
    std::string tag = "tvxdev-" + d.desc.name + "-" + std::to_string(r.desc.number);
    r.mappedSize = pageRound(r.desc.size);
    r.fd = memfd_create(tag.c_str(), MFD_CLOEXEC);
    if (r.fd < 0 || ftruncate(r.fd, static_cast<off_t>(r.mappedSize)) != 0) {
        // Saved first, because logging may change errno. The descriptor stays in the region for
        // buildDevice to close.
        int err = errno;
        DLOG(XLOG_LEVEL_E, "%s: %s: %s", __func__, tag.c_str(), std::strerror(err));
        return err;
    }
    void* p = mmap(nullptr, r.mappedSize, PROT_READ | PROT_WRITE, MAP_SHARED, r.fd, 0);
    if (p == MAP_FAILED) {
        int err = errno;
        DLOG(XLOG_LEVEL_E, "%s: %s: %s", __func__, tag.c_str(), std::strerror(err));
        return err;
    }
    r.memory = p;
    return 0;
}

std::unique_ptr<Device> buildDevice(const VmmgrDeviceDesc& desc, uint64_t index, int* rc) {
    auto d = std::make_unique<Device>();
    d->index = index;
    d->desc = desc;
    for (const VmmgrDeviceRegion& r : desc.regions) {
        if (r.isRegisters) {
            d->registerSize = r.size;
            continue;
        }
        // The region joins the device before it is allocated, so that freeRegions also cleans up
        // one that got a descriptor but no mapping.
        d->regions.push_back(Region{r});
        *rc = allocateRegion(*d, d->regions.back());
        if (*rc != 0) {
            freeRegions(*d);
            return nullptr;
        }
    }
    // Without memory regions there is nothing to wait for, so accesses may run at once.
    d->delivered = d->regions.empty();
    return d;
}

// Stores each region's address and tells the device, before any guest access
// to that device may run.
void deliverRegions(int delayMs) {
    DevsvcGlobal& g = devsvc();
    if (delayMs > 0) {
        std::unique_lock lock(g.mutex);
        // Waiting on the condition variable instead of sleeping lets a release cut the delay
        // short; the regions then stay undelivered.
        if (g.changed.wait_for(lock, std::chrono::milliseconds(delayMs), [&g] { return g.stopping; })) return;
    }
    for (auto& d : g.devices) {
        if (d->regions.empty()) continue;
        for (Region& r : d->regions) {
            *r.desc.hostAddress = r.memory;
            // Called without the mutex, so the device may call back in here. Regions are handled
            // one by one: in the first call, the addresses of later regions are not stored yet.
            if (r.desc.mapped != nullptr) r.desc.mapped(static_cast<int>(r.desc.number), r.desc.hostAddress);
        }
        std::lock_guard lock(g.mutex);
        // Set once all regions of this device are done. The wake-up releases register accesses and
        // devsvcRegion calls waiting for it, without waiting for the remaining devices.
        d->delivered = true;
        g.changed.notify_all();
    }
}

void queueLocked(std::shared_ptr<Task> task, int vcpu);

// With the mutex held: the guest's handler runs on a vCPU, as an interrupt
// would, so its register accesses need no further hop. The handler is read
// when the call runs: one removed meanwhile is not called.
void queueIrqLocked(Device* d) {
    ++d->irqCalls;
    auto task = std::make_shared<Task>();
    task->run = [d]() -> int {
        DevsvcGlobal& g = devsvc();
        DevsvcIrqHandler handler;
        void* arg;
        {
            std::lock_guard lock(g.mutex);
            handler = d->irqHandler;
            arg = d->irqArg;
        }
        // Called without the mutex, since the handler's own register accesses take it.
        if (handler != nullptr) handler(arg);
        std::lock_guard lock(g.mutex);
        --d->irqCalls;
        g.changed.notify_all();
        return 0;
    };
    queueLocked(std::move(task), -1);
}

void interruptEntry(void* context, int level, int, void*) {
    DevsvcGlobal& g = devsvc();
    std::lock_guard lock(g.mutex);
    for (auto& d : g.devices) {
        // The context is only compared until it matches a running device, so an unknown pointer
        // ends in the warning below and is not followed.
        if (d.get() != context) continue;
        int next = level != 0 ? 1 : 0;
        // A repeated level is no edge: the sequence 1, 1, 0 counts one rise and one fall.
        if (next != d->level) {
            (next ? d->rises : d->falls) += 1;
            d->level = next;
            g.changed.notify_all();
            // Only a rise calls the handler. Once a release has begun nothing is queued, as the
            // vCPU may already have ended and the call would stay counted.
            if (next == 1 && d->irqHandler != nullptr && g.active) queueIrqLocked(d.get());
        }
        return;
    }
    DLOG(XLOG_LEVEL_W, "%s: interrupt %d for no running device (%p)", __func__, level, context);
}

void vcpuLoop(Vcpu* v, int id) {
    t_vcpu = id;
    std::string name = "devsvc-vcpu" + std::to_string(id);
    // Linux limits thread names to 15 characters: the prefix takes 11, which leaves room for four
    // digits.
    pthread_setname_np(pthread_self(), name.c_str());
    DevsvcGlobal& g = devsvc();
    for (;;) {
        std::unique_lock lock(g.mutex);
        v->wake.wait(lock, [&] { return !v->queue.empty() || g.stopping; });
        // Stopping alone does not end the loop. Queued tasks are run first, so every caller
        // blocked in onVcpu gets its result.
        if (v->queue.empty()) return;
        std::shared_ptr<Task> task = v->queue.front();
        v->queue.pop_front();
        lock.unlock();
        task->done.set_value(task->run());
    }
}

// Runs `access` on a vCPU and waits for it; a device callback that reaches the
// bus again runs on its own vCPU.
int onVcpu(int vcpu, std::function<int()> access) {
    // Queueing from a vCPU could leave it waiting for itself. The active test is skipped as well,
    // so work being drained during a release can still finish its nested accesses.
    if (t_vcpu >= 0) return access();
    DevsvcGlobal& g = devsvc();
    if (vcpu == DEVSVC_ON_CALLER) {
        {
            std::lock_guard lock(g.mutex);
            if (!g.active) return kNoDev;
            // Counted because joining the vCPUs does not cover this thread; a release waits for
            // the count to reach 0 before it frees the devices.
            ++g.callerAccesses;
        }
        int rc = access();
        std::lock_guard lock(g.mutex);
        --g.callerAccesses;
        g.changed.notify_all();
        return rc;
    }
    auto task = std::make_shared<Task>();
    task->run = std::move(access);
    std::future<int> done = task->done.get_future();
    {
        std::lock_guard lock(g.mutex);
        // Tested under the same lock as the queueing. A task that gets in is therefore seen by its
        // vCPU before that thread ends.
        if (!g.active) return kNoDev;
        queueLocked(task, vcpu);
    }
    return done.get();
}

// The mutex must be held. A negative number takes the vCPUs in turn; others wrap, so 5 with two
// vCPUs means vCPU 1.
void queueLocked(std::shared_ptr<Task> task, int vcpu) {
    DevsvcGlobal& g = devsvc();
    size_t n = g.vcpus.size();
    size_t pick = vcpu < 0 ? g.nextVcpu++ % n : static_cast<size_t>(vcpu) % n;
    g.vcpus[pick]->queue.push_back(std::move(task));
    g.vcpus[pick]->wake.notify_one();
}

// On a vCPU: the device once its regions are delivered; null with 22 for no
// such device, with 19 when the devices are going away.
Device* deviceForAccess(uint64_t index, int* rc) {
    DevsvcGlobal& g = devsvc();
    *rc = kInval;
    if (index >= g.devices.size()) return nullptr;
    Device* d = g.devices[index].get();
    std::unique_lock lock(g.mutex);
    // A device already delivered is returned even while stopping, so accesses accepted before a
    // release complete normally.
    g.changed.wait(lock, [&] { return d->delivered || g.stopping; });
    *rc = kNoDev;
    return d->delivered ? d : nullptr;
}

bool windowTakes(const Device& d, int64_t offset, uint32_t size) {
    // The sign is tested before the cast. In a window of 0x1000 bytes, offset 0xFFC with size 4
    // ends exactly at the edge and passes; 0xFFD does not.
    return d.desc.kind == VMMGR_DEVICE_PCI && validAccessSize(size, 8) && offset >= 0 &&
           static_cast<uint64_t>(offset) + size <= d.registerSize;
}

// Holds the device's call lock unless calls may overlap.
class CallGuard {
public:
    explicit CallGuard(Device& d) : lock_(d.callMutex, std::defer_lock) {
        // `overlap` is read without the mutex: init sets it before the vCPUs start, and it does
        // not change while they run.
        if (!devsvc().overlap) lock_.lock();
    }

private:
    std::unique_lock<std::recursive_mutex> lock_;
};

// The mutex must be held by the caller. Gives null from the moment a release begins, even while
// the devices still exist.
Device* deviceLocked(uint64_t index) {
    DevsvcGlobal& g = devsvc();
    return g.active && index < g.devices.size() ? g.devices[index].get() : nullptr;
}

}  // namespace

int vmmgrVboxPdmInit(const XlogLogger* logger, std::vector<VmmgrDeviceDesc>* devices,
                     VmmgrInterruptFn* interruptCallback) {
    DevsvcGlobal& g = devsvc();
    std::lock_guard life(g.lifeMutex);
    // Stored before the checks so that they can log their failures; a null logger keeps the
    // earlier one.
    if (logger != nullptr) g.logger.store(logger, std::memory_order_release);
    if (devices == nullptr || interruptCallback == nullptr) {
        DLOG(XLOG_LEVEL_E, "%s: no device list or interrupt field", __func__);
        return kInval;
    }
    DevsvcSwitches sw;
    {
        std::lock_guard lock(g.mutex);
        // Copied once, so switches changed during the init do not affect it.
        sw = g.switches;
        if (g.active) {
            DLOG(XLOG_LEVEL_E, "%s: devices are already running", __func__);
            return kBusy;
        }
    }
    if (sw.failInit != 0) {
        DLOG(XLOG_LEVEL_W, "%s: failing as switched: %d", __func__, sw.failInit);
        return sw.failInit;
    }
    // The whole table is checked before anything is allocated, so a bad record needs no cleanup.
    for (size_t i = 0; i < devices->size(); ++i) {
        int rc = checkRecord((*devices)[i], i, *devices);
        if (rc != 0) return rc;
    }
    std::vector<std::unique_ptr<Device>> built;
    for (size_t i = 0; i < devices->size(); ++i) {
        int rc = 0;
        std::unique_ptr<Device> d = buildDevice((*devices)[i], i, &rc);
        if (d == nullptr) {
            for (auto& b : built) freeRegions(*b);
            return rc;
        }
        built.push_back(std::move(d));
    }
    // Written only after every device was built, so a failed init leaves the caller's table and
    // callback untouched.
    for (size_t i = 0; i < built.size(); ++i) (*devices)[i].context = built[i].get();
    *interruptCallback = interruptEntry;

    // Values below 2 are raised to 2, which also keeps the modulo in queueLocked from dividing by
    // zero.
    int vcpus = sw.vcpus < 2 ? 2 : sw.vcpus;
    {
        std::lock_guard lock(g.mutex);
        g.devices = std::move(built);
        g.overlap = sw.overlap != 0;
        g.stopping = false;
        g.active = true;
        g.nextVcpu = 0;
        // All vCPU objects exist before the first thread starts. A task queued to one whose thread
        // is not up yet waits in its queue.
        for (int i = 0; i < vcpus; ++i) g.vcpus.push_back(std::make_unique<Vcpu>());
    }
    for (int i = 0; i < vcpus; ++i) g.vcpus[i]->thread = std::thread(vcpuLoop, g.vcpus[i].get(), i);
    g.delivery = std::thread(deliverRegions, sw.regionDelayMs);
    // Without a delay the regions are delivered before init returns. The `mapped` callbacks then
    // run while lifeMutex is held, so they must not call init or release.
    if (sw.regionDelayMs <= 0) g.delivery.join();
    DLOG(XLOG_LEVEL_I, "%s: %zu devices on %d vCPUs", __func__, g.devices.size(), vcpus);
    return 0;
}

// With duplicate names the first device in the table is found.
int64_t devsvcFindDevice(const char* name) {
    DevsvcGlobal& g = devsvc();
    std::lock_guard lock(g.mutex);
    if (!g.active || name == nullptr) return -1;
    for (const auto& d : g.devices)
        if (d->desc.name == name) return static_cast<int64_t>(d->index);
    return -1;
}

void devsvcRelease() {
    DevsvcGlobal& g = devsvc();
    std::lock_guard life(g.lifeMutex);
    {
        std::lock_guard lock(g.mutex);
        if (!g.active) return;
        // From here new accesses are refused, while the wake-ups let waiting threads see the stop.
        // The threads are joined below, so a release must not be called from a vCPU or a device
        // callback.
        g.active = false;
        g.stopping = true;
        for (auto& v : g.vcpus) v->wake.notify_all();
        g.changed.notify_all();
    }
    if (g.delivery.joinable()) g.delivery.join();
    for (auto& v : g.vcpus) v->thread.join();
    {
        std::unique_lock lock(g.mutex);
        g.changed.wait(lock, [&] { return g.callerAccesses == 0; });
    }
    // By now no access can be running, and the memory is still mapped, so a device may use its
    // regions in its release callback. It runs without the mutex.
    for (auto& d : g.devices)
        if (d->desc.kind == VMMGR_DEVICE_PCI && d->desc.release != nullptr) d->desc.release(d->index);
    std::lock_guard lock(g.mutex);
    for (auto& d : g.devices) {
        // Cleared before the unmapping so that no device is left with a stale address. The
        // pointer's own storage must therefore outlive the release callback.
        for (Region& r : d->regions) *r.desc.hostAddress = nullptr;
        freeRegions(*d);
    }
    g.devices.clear();
    g.vcpus.clear();
    g.stopping = false;
    g.changed.notify_all();
    DLOG(XLOG_LEVEL_I, "%s: devices released", __func__);
}

// Running devices keep the values copied at their init; new ones count from the next init.
void devsvcSetSwitches(const DevsvcSwitches* switches) {
    std::lock_guard lock(devsvc().mutex);
    devsvc().switches = *switches;
}

void devsvcGetSwitches(DevsvcSwitches* switches) {
    std::lock_guard lock(devsvc().mutex);
    *switches = devsvc().switches;
}

int devsvcMmioRead(uint64_t device, int64_t offset, uint32_t size, uint64_t* value, int vcpu) {
    // Zeroed up front, so a refused access, or one made while no devices run, leaves 0 instead of
    // old data.
    if (value != nullptr) *value = 0;
    return onVcpu(vcpu, [=]() -> int {
        int rc = 0;
        Device* d = deviceForAccess(device, &rc);
        // Devices going away are an expected end and return 19 without the warning given for a bad
        // request.
        if (d == nullptr && rc == kNoDev) return rc;
        if (d == nullptr || value == nullptr || !windowTakes(*d, offset, size)) {
            DLOG(XLOG_LEVEL_W, "%s: refused: device %llu offset %lld size %u", __func__,
                 static_cast<unsigned long long>(device), static_cast<long long>(offset), size);
            return kInval;
        }
        alignas(8) unsigned char buffer[8] = {};
        {
            CallGuard guard(*d);
            rc = d->desc.read(offset, buffer, size);
        }
        // All eight bytes are copied and then cut to the access size. This relies on little-endian
        // order, where the low bytes come first, and drops what a device wrote beyond `size`.
        uint64_t v;
        std::memcpy(&v, buffer, sizeof v);
        *value = rc == 0 ? lowBytes(v, size) : 0;
        return rc;
    });
}

int devsvcMmioWrite(uint64_t device, int64_t offset, uint32_t size, uint64_t value, int vcpu) {
    return onVcpu(vcpu, [=]() -> int {
        int rc = 0;
        Device* d = deviceForAccess(device, &rc);
        if (d == nullptr && rc == kNoDev) return rc;
        if (d == nullptr || !windowTakes(*d, offset, size)) {
            DLOG(XLOG_LEVEL_W, "%s: refused: device %llu offset %lld size %u", __func__,
                 static_cast<unsigned long long>(device), static_cast<long long>(offset), size);
            return kInval;
        }
        alignas(8) unsigned char buffer[8];
        // 0x12345678 with size 2 becomes 0x5678: the device gets the bytes 78 56, and the rest of
        // the buffer is zero.
        uint64_t v = lowBytes(value, size);
        std::memcpy(buffer, &v, sizeof v);
        CallGuard guard(*d);
        return d->desc.write(offset, buffer, size);
    });
}

namespace {

// The whole access must lie in one device's range. With base 0x60 and 5 ports, port 0x62 with size
// 2 ends at 0x64 and fits; port 0x64 with size 2 does not.
Device* portOwner(uint16_t port, uint32_t size) {
    for (auto& d : devsvc().devices)
        if (d->desc.kind == VMMGR_DEVICE_IO && port >= d->desc.ioBase &&
            uint32_t{port} + size <= d->desc.ioBase + d->desc.ioCount)
            return d.get();
    return nullptr;
}

}  // namespace

int devsvcPioRead(uint16_t port, uint32_t size, uint32_t* value, int vcpu) {
    if (value != nullptr) *value = 0;
    return onVcpu(vcpu, [=]() -> int {
        // No wait for delivery is needed, since checkRecord allows a port device no regions. Ports
        // take at most 4 bytes.
        Device* d = validAccessSize(size, 4) && value != nullptr ? portOwner(port, size) : nullptr;
        if (d == nullptr) {
            DLOG(XLOG_LEVEL_W, "%s: refused: port %#x size %u", __func__, port, size);
            return kInval;
        }
        uint32_t v = 0;
        int rc;
        {
            CallGuard guard(*d);
            rc = d->desc.ioRead(port, &v, size);
        }
        *value = rc == 0 ? static_cast<uint32_t>(lowBytes(v, size)) : 0;
        return rc;
    });
}

int devsvcPioWrite(uint16_t port, uint32_t size, uint32_t value, int vcpu) {
    return onVcpu(vcpu, [=]() -> int {
        Device* d = validAccessSize(size, 4) ? portOwner(port, size) : nullptr;
        if (d == nullptr) {
            DLOG(XLOG_LEVEL_W, "%s: refused: port %#x size %u", __func__, port, size);
            return kInval;
        }
        CallGuard guard(*d);
        return d->desc.ioWrite(port, static_cast<uint32_t>(lowBytes(value, size)), size);
    });
}

// The memory and the descriptor stay owned here and are valid until the release, so the caller
// must not unmap or close them. The size is the one the device asked for, not the page-rounded
// one. The register window's number gives null.
void* devsvcRegion(uint64_t device, uint32_t number, uint64_t* size, int* fd) {
    DevsvcGlobal& g = devsvc();
    std::unique_lock lock(g.mutex);
    Device* d = deviceLocked(device);
    if (d == nullptr) return nullptr;
    g.changed.wait(lock, [&] { return d->delivered || !g.active; });
    if (!g.active) return nullptr;
    for (Region& r : d->regions) {
        if (r.desc.number != number) continue;
        if (size != nullptr) *size = r.desc.size;
        if (fd != nullptr) *fd = r.fd;
        return r.memory;
    }
    return nullptr;
}

int devsvcIrqLevel(uint64_t device) {
    std::lock_guard lock(devsvc().mutex);
    Device* d = deviceLocked(device);
    return d != nullptr ? d->level : -1;
}

int devsvcIrqEdges(uint64_t device, uint64_t* rises, uint64_t* falls) {
    std::lock_guard lock(devsvc().mutex);
    Device* d = deviceLocked(device);
    if (d == nullptr) return kNoDev;
    if (rises != nullptr) *rises = d->rises;
    if (falls != nullptr) *falls = d->falls;
    return 0;
}

// Returns at once when the line is already at that level. It looks at the level, not at edges, so
// a short pulse can pass unseen; devsvcIrqEdges counts those. A negative timeout means no waiting.
int devsvcIrqWait(uint64_t device, int level, int timeoutMs) {
    DevsvcGlobal& g = devsvc();
    std::unique_lock lock(g.mutex);
    Device* d = deviceLocked(device);
    if (d == nullptr) return kNoDev;
    int want = level != 0 ? 1 : 0;
    bool reached = g.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                                      [&] { return !g.active || d->level == want; });
    if (!g.active) return kNoDev;
    return reached ? 0 : kTimedOut;
}

int devsvcSetIrqHandler(uint64_t device, DevsvcIrqHandler handler, void* arg) {
    DevsvcGlobal& g = devsvc();
    std::unique_lock lock(g.mutex);
    // Also while a release drains the vCPUs, so that no call outlives the handler's owner.
    Device* d = device < g.devices.size() ? g.devices[device].get() : nullptr;
    // Setting a handler needs running devices; removing one is still possible while a release is
    // draining.
    if (d == nullptr || (handler != nullptr && !g.active)) return kNoDev;
    d->irqHandler = handler;
    d->irqArg = arg;
    // Off the vCPUs, removal blocks until queued and running calls are done, so the caller may
    // free `arg` once this returns.
    if (handler == nullptr) {
        // From the handler itself the call in progress is the caller's own.
        if (t_vcpu < 0) g.changed.wait(lock, [d] { return d->irqCalls == 0; });
    } else if (d->level == 1) {
        queueIrqLocked(d);  // a line already high is delivered at once
    }
    return 0;
}

int devsvcVcpuCount() {
    std::lock_guard lock(devsvc().mutex);
    return devsvc().active ? static_cast<int>(devsvc().vcpus.size()) : 0;
}

// Also -1 inside an access made with DEVSVC_ON_CALLER, unless the caller is itself a vCPU.
int devsvcCurrentVcpu() { return t_vcpu; }
