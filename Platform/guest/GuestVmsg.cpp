/*
 * Talks to a messaging device through its registers and a shared memory area. open() sizes the
 * slot table, connect() fills a slot from the area's header, and request() writes the shared
 * buffers, posts the cid and sleeps on changed_ until handleInterrupt() counts an interrupt for
 * it. mutex_ guards the slots and is released before a message handler runs, so a handler may use
 * the buffer and status methods. connectMutex_ keeps connects and disconnects apart, since they
 * share one header.
 */
#include "guest/GuestVmsg.h"

#include <cstring>

#include "guest/GuestBus.h"
#include "vmsg/Vmsg.h"

namespace {

constexpr uint32_t kPending = 1;
// These are Linux errno values (EINVAL, ENODEV, ETIMEDOUT), returned as positive numbers.
constexpr int kInval = 22;
constexpr int kNoDev = 19;
constexpr int kTimedOut = 110;

}  // namespace

// The installed handler holds `this`, so it has to be removed before the members go.
GuestVmsg::~GuestVmsg() { close(); }

int GuestVmsg::open(uint64_t device, int vcpu) {
    close();
    uint64_t size = 0;
    int rc = guestMmioRead(device, VMSG_REG_SIZE, 8, &size, vcpu);
    if (rc != 0) return rc;
    std::span<uint8_t> area = guestRegion(device, 1);
    if (area.empty() || area.size() < size) return kNoDev;
    // The count is read from the area's first word below, so this write has to come before that
    // read.
    rc = guestMmioWrite(device, VMSG_REG_COUNT, 4, 0, vcpu);
    if (rc != 0) return rc;
    {
        std::lock_guard lock(mutex_);
        device_ = device;
        areaSize_ = size;
        area_ = area;
        count_ = vmsgGetU32(area.data());
        // Opening again forgets every connection and starts the interrupt counts at zero.
        slots_.assign(count_, Slot{});
        stray_ = 0;
        connecting_ = false;
    }
    // Installed last, because the handler uses the device, the area and the slots set above.
    rc = guestSetIrqHandler(device, onInterrupt, this);
    if (rc != 0) return rc;
    opened_ = true;
    return 0;
}

void GuestVmsg::close() {
    if (!opened_) return;
    // Only the handler is removed: connections are not closed at the device, and the counters stay
    // readable.
    guestSetIrqHandler(device_, nullptr, nullptr);
    opened_ = false;
}

void GuestVmsg::onInterrupt(void* self) { static_cast<GuestVmsg*>(self)->handleInterrupt(); }

void GuestVmsg::handleInterrupt() {
    // Copied before the acknowledge, so a later change of the header cannot alter which slot is
    // served.
    uint32_t cid = vmsgGetU32(area_.data() + VMSG_HEADER_INTERRUPT_CID);
    guestMmioWrite(device_, VMSG_REG_ACKNOWLEDGE, 4, 0);
    MessageHandler onMessage;
    std::span<const uint8_t> message;
    {
        std::lock_guard lock(mutex_);
        if (cid >= slots_.size()) {
            ++stray_;
            changed_.notify_all();
            return;
        }
        Slot& s = slots_[cid];
        ++s.interrupts;
        if (s.open && s.onMessage) {
            // The handler is copied so that a disconnect() on another thread cannot destroy it
            // while it runs. It may therefore still be running when disconnect() returns.
            onMessage = s.onMessage;
            message = area_.subspan(s.info.responseOffset, s.info.responseSize);
        } else if (!s.open && connecting_) {
            // connect() has not filled this slot yet; the mark lets it deliver the message itself.
            s.unclaimed = true;
        }
        changed_.notify_all();
    }
    if (onMessage && onMessage(static_cast<int>(cid), message)) guestMmioWrite(device_, VMSG_REG_HAND_BACK, 4, cid);
}

int GuestVmsg::connect(std::string_view name, GuestVmsgConnection* out, MessageHandler onMessage, int vcpu) {
    std::lock_guard serial(connectMutex_);
    {
        std::lock_guard lock(mutex_);
        // Set before the register write, because the host's first message can arrive before
        // connect() has stored the slot.
        connecting_ = true;
    }
    int rc = guestMmioWrite(device_, VMSG_REG_CONNECT, 4, vmsgFourcc(name), vcpu);
    GuestVmsgConnection info;
    const uint8_t* h = area_.data();
    info.cid = static_cast<int>(vmsgGetU32(h + VMSG_HEADER_CID));
    info.requestOffset = vmsgGetU32(h + VMSG_HEADER_REQUEST);
    info.responseOffset = vmsgGetU32(h + VMSG_HEADER_RESPONSE);
    info.requestSize = vmsgGetU32(h + VMSG_HEADER_REQUEST_SIZE);
    info.responseSize = vmsgGetU32(h + VMSG_HEADER_RESPONSE_SIZE);
    info.controlOffset = vmsgGetU32(h + VMSG_HEADER_CONTROL);
    // Filled in on a refusal too, so the caller sees what the header held.
    if (out != nullptr) *out = info;
    bool early = false;
    {
        std::lock_guard lock(mutex_);
        connecting_ = false;
        for (Slot& s : slots_) {
            // Only a mark on the cid just connected counts. All marks are cleared so that none is
            // taken for a message of a later connect.
            early = early || (&s - slots_.data() == info.cid && s.unclaimed);
            s.unclaimed = false;
        }
        if (rc != 0) return rc;
        if (info.cid < 0 || static_cast<uint32_t>(info.cid) >= slots_.size()) return kInval;
        Slot& s = slots_[info.cid];
        s.open = true;
        s.info = info;
        // Copied, not moved, since the early delivery below still needs it. That delivery runs
        // with connectMutex_ held, so a handler must not call connect() or disconnect().
        s.onMessage = onMessage;
    }
    // The host sent before the connection was in the table.
    if (early && onMessage && onMessage(info.cid, responseBuffer(info.cid))) handBack(info.cid, vcpu);
    return 0;
}

int GuestVmsg::disconnect(int cid, int vcpu) {
    std::lock_guard serial(connectMutex_);
    {
        std::lock_guard lock(mutex_);
        // The slot is closed before the device is told, so a message arriving in between finds no
        // handler. A cid outside the table still goes to the device, whose answer is returned.
        if (cid >= 0 && static_cast<size_t>(cid) < slots_.size()) {
            slots_[cid].open = false;
            slots_[cid].onMessage = {};
        }
    }
    return guestMmioWrite(device_, VMSG_REG_DISCONNECT, 4, static_cast<uint32_t>(cid), vcpu);
}

int GuestVmsg::request(int cid, std::span<const uint8_t> request, uint32_t serviceWord, uint32_t* status,
                       std::chrono::milliseconds timeout, int vcpu) {
    GuestVmsgConnection info;
    uint64_t before;
    {
        std::lock_guard lock(mutex_);
        const Slot* s = slotLocked(cid);
        if (s == nullptr || request.size() > s->info.requestSize) return kInval;
        info = s->info;
        // Taken before the request is posted, so a completion that arrives before the wait starts
        // is still noticed.
        before = s->interrupts;
    }
    if (!request.empty()) std::memcpy(area_.data() + info.requestOffset, request.data(), request.size());
    uint8_t* control = area_.data() + info.controlOffset;
    vmsgPutU32(control + VMSG_CONTROL_REQUEST_LENGTH, static_cast<uint32_t>(request.size()));
    vmsgPutU32(control + VMSG_CONTROL_SERVICE_WORD, serviceWord);
    // The request bytes and both control words must be in place before this write posts them.
    int rc = guestMmioWrite(device_, VMSG_REG_REQUEST, 4, static_cast<uint32_t>(cid), vcpu);
    if (rc != 0) return rc;
    // The host may complete the request before its status is read here; the
    // interrupt of that completion then comes late and is not this request's.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    uint32_t st = vmsgLoadShared(control);
    // A late interrupt of an earlier request only causes another look: from a count of 4 it makes
    // 5, the status is still pending, and the next wait needs 6. The deadline is not extended.
    while (st == kPending) {
        std::unique_lock lock(mutex_);
        // A timeout does not withdraw the request.
        if (!changed_.wait_until(lock, deadline, [&] { return slots_[cid].interrupts > before; })) return kTimedOut;
        before = slots_[cid].interrupts;
        lock.unlock();
        st = vmsgLoadShared(control);
    }
    if (status != nullptr) *status = st;
    return 0;
}

int GuestVmsg::handBack(int cid, int vcpu) {
    return guestMmioWrite(device_, VMSG_REG_HAND_BACK, 4, static_cast<uint32_t>(cid), vcpu);
}

// The caller holds mutex_, and the pointer is good only while it does. Null means out of range or
// not open.
const GuestVmsg::Slot* GuestVmsg::slotLocked(int cid) const {
    if (cid < 0 || static_cast<size_t>(cid) >= slots_.size() || !slots_[cid].open) return nullptr;
    return &slots_[cid];
}

std::span<uint8_t> GuestVmsg::requestBuffer(int cid) const {
    std::lock_guard lock(mutex_);
    const Slot* s = slotLocked(cid);
    return s != nullptr ? area_.subspan(s->info.requestOffset, s->info.requestSize) : std::span<uint8_t>{};
}

std::span<uint8_t> GuestVmsg::responseBuffer(int cid) const {
    std::lock_guard lock(mutex_);
    const Slot* s = slotLocked(cid);
    return s != nullptr ? area_.subspan(s->info.responseOffset, s->info.responseSize) : std::span<uint8_t>{};
}

uint32_t GuestVmsg::status(int cid) const {
    std::lock_guard lock(mutex_);
    const Slot* s = slotLocked(cid);
    // 0xFFFFFFFF stands for a cid without an open connection.
    return s != nullptr ? vmsgLoadShared(area_.data() + s->info.controlOffset) : 0xFFFFFFFF;
}

uint64_t GuestVmsg::interrupts(int cid) const {
    std::lock_guard lock(mutex_);
    // The slot need not be open: the count runs on through disconnects and reconnects until the
    // next open().
    return cid >= 0 && static_cast<size_t>(cid) < slots_.size() ? slots_[cid].interrupts : 0;
}

uint64_t GuestVmsg::strayInterrupts() const {
    std::lock_guard lock(mutex_);
    return stray_;
}

// `count` is a total since open(), not a number of new interrupts: to wait for the next one, pass
// interrupts(cid) + 1.
bool GuestVmsg::waitInterrupts(int cid, uint64_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    if (cid < 0 || static_cast<size_t>(cid) >= slots_.size()) return false;
    return changed_.wait_for(lock, timeout, [&] { return slots_[cid].interrupts >= count; });
}
