/*
 * Turns raw host messages into GuestInpEvent records and queues them for tests. The driver calls
 * onMessage, which parses the message, passes it to the listener, stores it and wakes waitCount.
 * Its result decides the buffer's fate: true gives it back at once, false keeps it until release
 * calls handBack. The state is shared under mutex_, but calls into the driver are made without it,
 * because onMessage takes the same lock.
 */
#include "guest/GuestInp.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "vmsg/Vmsg.h"

namespace {

constexpr int kInval = 22;
constexpr size_t kTextMax = 125;
constexpr size_t kTextField = 128;

// An unknown type gets 8 bytes, so the parser can still keep its start before marking it
// malformed.
size_t messageSize(uint32_t type) {
    switch (type) {
        case 0:
        case 4: return 8;
        case 1: return 8 + kTextField;
        case 2: return 4 + 16 * 8;
        case 3: return 20;
        default: return 8;
    }
}

uint32_t word(std::span<const uint8_t> m, size_t at) { return vmsgGetU32(m.data() + at); }

bool zeros(std::span<const uint8_t> m) {
    return std::all_of(m.begin(), m.end(), [](uint8_t b) { return b == 0; });
}

// TVX_GUEST_TOUCH_STAMP names a FIFO (or file) that gets, per touch table the
// agent reads, its CLOCK_MONOTONIC time in ns and the number of touched slots
// (two little-endian u64): a benchmark's view of input before any drawing. The
// write never blocks the vCPU; a stamp that does not fit is dropped.
int stampFd() {
    // Opened once, on the first call, and the result holds for the process. A FIFO without a
    // reader fails to open here (write-only and non-blocking), so the reader must come first.
    static const int fd = [] {
        const char* path = std::getenv("TVX_GUEST_TOUCH_STAMP");
        return path != nullptr && path[0] != '\0' ? ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    }();
    return fd;
}

void stampTouch(const GuestInpEvent& e) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t record[2] = {uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec), 0};
    // A slot counts as touched only when neither coordinate is 0x7FFFFFFF.
    for (const auto& slot : e.touch) record[1] += slot[0] != 0x7FFFFFFF && slot[1] != 0x7FFFFFFF ? 1 : 0;
    ssize_t n = 0;
    do n = ::write(stampFd(), record, sizeof record);
    while (n < 0 && errno == EINTR);
}

}  // namespace

GuestInpEvent guestInpParse(std::span<const uint8_t> buffer) {
    GuestInpEvent e;
    // Here type stays 0 and bytes stays empty, so callers must test malformed before trusting
    // type.
    if (buffer.size() < 8) {
        e.malformed = true;
        return e;
    }
    e.type = word(buffer, 0);
    size_t size = messageSize(e.type);
    if (buffer.size() < size) {
        e.malformed = true;
        return e;
    }
    std::span<const uint8_t> m = buffer.first(size);
    e.bytes.assign(m.begin(), m.end());
    switch (e.type) {
        case 0:
            e.key = m[4];
            e.malformed = !zeros(m.subspan(5, 3));
            break;
        case 1: {
            uint32_t length = word(m, 4);
            // The length test comes first and keeps subspan in range: a length of 125 starts the
            // padding at 133 of 136 bytes, leaving three that must be zero.
            e.malformed = length > kTextMax || !zeros(m.subspan(8 + length));
            if (length <= kTextMax) e.text.assign(reinterpret_cast<const char*>(m.data() + 8), length);
            break;
        }
        case 2:
            // Slot 15 has x at byte 124 and y at 128, ending exactly at the 132 bytes checked
            // above.
            for (size_t i = 0; i < 16; ++i) e.touch[i] = {word(m, 4 + 8 * i), word(m, 8 + 8 * i)};
            break;
        case 3:
            e.kind = word(m, 4);
            e.code = word(m, 8);
            e.value = word(m, 12);
            e.pad = word(m, 16);
            break;
        case 4: e.word = word(m, 4); break;
        default: e.malformed = true;
    }
    return e;
}

int GuestInp::connect(int vcpu) {
    GuestVmsgConnection c;
    int rc = driver_.connect(
        "inp", &c, [this](int cid, std::span<const uint8_t> m) { return onMessage(cid, m); }, vcpu);
    std::lock_guard lock(mutex_);
    // A failed connect leaves the previous cid_ and kept_ as they were.
    if (rc == 0) {
        cid_ = c.cid;
        kept_ = -1;
    }
    return rc;
}

int GuestInp::disconnect(int vcpu) {
    int cid;
    {
        std::lock_guard lock(mutex_);
        cid = cid_;
        cid_ = -1;
        kept_ = -1;
    }
    return driver_.disconnect(cid, vcpu);
}

int GuestInp::cid() const {
    std::lock_guard lock(mutex_);
    return cid_;
}

bool GuestInp::onMessage(int cid, std::span<const uint8_t> message) {
    GuestInpEvent e = guestInpParse(message);
    // Stamped before taking the lock, so waiting for it does not delay the recorded time.
    if (e.type == 2 && !e.malformed && stampFd() >= 0) stampTouch(e);
    std::lock_guard lock(mutex_);
    // Runs with mutex_ held and before the event is stored, so a listener that calls back into
    // this object, even count(), would deadlock.
    if (listener_) listener_(e);
    if (!keepAll_) events_.clear();
    events_.push_back(std::move(e));
    ++received_;
    changed_.notify_all();
    if (hold_) kept_ = cid;
    return !hold_;
}

void GuestInp::setListener(std::function<void(const GuestInpEvent&)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

std::vector<GuestInpEvent> GuestInp::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

size_t GuestInp::count() const {
    std::lock_guard lock(mutex_);
    return received_;
}

bool GuestInp::waitCount(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return received_ >= count; });
}

void GuestInp::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    received_ = 0;
}

void GuestInp::keepAll(bool on) {
    std::lock_guard lock(mutex_);
    keepAll_ = on;
}

// Turning this off affects later messages only; a buffer already kept still needs release.
void GuestInp::hold(bool on) {
    std::lock_guard lock(mutex_);
    hold_ = on;
}

int GuestInp::release(int vcpu) {
    int cid;
    {
        // Taking and clearing kept_ in one locked step means two callers cannot hand back the same
        // buffer.
        std::lock_guard lock(mutex_);
        cid = kept_;
        kept_ = -1;
    }
    return cid < 0 ? kInval : driver_.handBack(cid, vcpu);
}

bool GuestInp::keeping() const {
    std::lock_guard lock(mutex_);
    return kept_ >= 0;
}
