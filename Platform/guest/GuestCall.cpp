/*
 * Carries calls in both directions over GuestVmsg connections. GuestHcall encodes a call, posts it
 * and picks the result out of the response buffer; connect must succeed before the rest is used.
 * GuestGcall runs a reader thread that posts an empty request, waits for the host to complete it
 * with a message, decodes that, runs the reaction and stores it. The mutex guards the stop and
 * hold flags, the read count and the stored messages, and one condition variable announces changes
 * to them.
 */
#include "guest/GuestCall.h"

#include <cstring>

#include "gmsg/GcallCalls.h"
#include "gmsg/HcallCalls.h"
#include "guest/GuestVmsg.h"
#include "vmsg/Vmsg.h"

using namespace std::chrono_literals;

namespace {
constexpr int kTimedOut = 110;
constexpr auto kCallTimeout = 10s;
}  // namespace

int GuestHcall::connect(GuestVmsg& vmsg) {
    vmsg_ = &vmsg;
    GuestVmsgConnection info;
    const int rc = vmsg.connect("hcal", &info);
    if (rc == 0) cid_ = info.cid;
    return rc;
}

int GuestHcall::call(uint32_t id, std::span<const GmsgArg> args, uint32_t* status) {
    const std::string bytes = gmsgEncodeToString(id, args);
    return callRaw({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, status);
}

int GuestHcall::callRaw(std::span<const uint8_t> bytes, uint32_t* status) {
    return vmsg_->request(cid_, bytes, 0, status, kCallTimeout);
}

int32_t GuestHcall::result(uint32_t id, std::span<const GmsgArg> args) const {
    const std::span<uint8_t> r = response();
    if (id == HCALL_IsAppLaunchAllowed) return r[0];
    uint64_t at = 0;
    // Out-areas come first in the reply, so their sizes add up to the result's offset: areas of 8
    // and 4 bytes put it at 12.
    for (const GmsgArg& a : args)
        if (a.kind == GMSG_OUT) at += static_cast<uint32_t>(a.i);
    return static_cast<int32_t>(vmsgGetU32(r.data() + at));
}

std::span<uint8_t> GuestHcall::response() const { return vmsg_->responseBuffer(cid_); }

GuestGcallMessage guestGcallDecode(std::span<const uint8_t> buffer) {
    GuestGcallMessage m;
    uint32_t length = 0;
    if (buffer.size() >= GMSG_HEADER_SIZE) length = vmsgGetU32(buffer.data() + 4);
    // The length word is trusted only between the header size and the buffer size; otherwise the
    // whole buffer is kept as the message.
    const size_t size = length >= GMSG_HEADER_SIZE && length <= buffer.size() ? length : buffer.size();
    m.bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
    if (!gmsgPeekId(m.bytes.data(), m.bytes.size(), &m.opcode)) return m;
    const GmsgCall* row = gcallRow(m.opcode);
    if (row == nullptr) return m;
    GmsgDecoded d;
    // A decode result of 0 means failure: the message is returned with its bytes and opcode, but
    // known stays false.
    if (gmsgDecode(*row, m.bytes.data(), m.bytes.size(), &d) == 0) return m;
    m.known = true;
    for (int k = 0; k < d.argc; ++k) {
        m.args.push_back(d.args[k]);
        m.texts.emplace_back(d.args[k].kind == GMSG_STR ? d.args[k].s : "");
        // The copy in texts at the same index replaces the pointer, so the message holds none that
        // could outlive its storage.
        m.args.back().s = nullptr;
    }
    return m;
}

GuestGcall::~GuestGcall() { stop(); }

int GuestGcall::start(GuestVmsg& vmsg, Reaction reaction) {
    vmsg_ = &vmsg;
    reaction_ = std::move(reaction);
    GuestVmsgConnection info;
    const int rc = vmsg.connect("gcal", &info);
    if (rc != 0) return rc;
    cid_ = info.cid;
    // Cleared before the thread exists, so a reader started after an earlier stop() does not quit
    // at once.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return 0;
}

void GuestGcall::stop() {
    {
        // Setting the flag under the mutex keeps the reader from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void GuestGcall::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void GuestGcall::release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

bool GuestGcall::waitMessages(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return messages_.size() >= count; });
}

std::vector<GuestGcallMessage> GuestGcall::messages() {
    std::lock_guard lock(mutex_);
    return messages_;
}

uint64_t GuestGcall::reads() {
    std::lock_guard lock(mutex_);
    return reads_;
}

void GuestGcall::run() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || !held_; });
            if (stopping_) return;
            ++reads_;
        }
        // Post the read; the host completes it only when it has a message.
        uint64_t seen = vmsg_->interrupts(cid_);
        uint32_t status = 0;
        // With a zero timeout a pending read comes back as kTimedOut, and the loop below does the
        // waiting in 50 ms slices so that stop() is noticed.
        int rc = vmsg_->request(cid_, {}, 0, &status, 0ms);
        while (rc == kTimedOut) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
            }
            if (vmsg_->waitInterrupts(cid_, seen + 1, 50ms)) {
                // The count is taken before the status: a completion after the status read then
                // raises it past seen and ends the next wait. An interrupt that leaves the status
                // pending just continues the loop.
                seen = vmsg_->interrupts(cid_);
                status = vmsg_->status(cid_);
                if (status != VMSG_STATUS_PENDING) rc = 0;
            }
        }
        if (rc != 0 || status != 0) return;
        GuestGcallMessage m = guestGcallDecode(vmsg_->responseBuffer(cid_));
        // Runs without the mutex, so a reaction may call hold() or messages(), but not stop(),
        // which would join its own thread. The message is stored afterwards, so once
        // waitMessages() counts it, its reaction has finished.
        if (reaction_) reaction_(m);
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(std::move(m));
        }
        changed_.notify_all();
    }
}
