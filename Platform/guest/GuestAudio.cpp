/*
 * Drives an audio device from the guest's side: a command is laid out in the slot of the shared
 * area and a register write submits it, while interrupts are counted per cause for threads that
 * wait on them. open() has to succeed first, because the other calls use the area and device it
 * stores. The counts and the hold flag are shared between the interrupt handler and the callers,
 * under one mutex.
 */
#include "guest/GuestAudio.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "guest/GuestBus.h"

namespace {

// Least significant byte first, whatever the alignment of `at`: 48000 (0xBB80) is stored as 80 BB
// 00 00.
void put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

GuestAudio::~GuestAudio() { close(); }

int GuestAudio::open(uint64_t device) {
    std::span<uint8_t> area = guestRegion(device, 1);
    // Too small an area leaves opened_ false, so that close() has nothing to undo.
    if (area.size() < kAreaSize) return 19;
    device_ = device;
    area_ = area;
    opened_ = true;
    return guestSetIrqHandler(device, onInterrupt, this);
}

void GuestAudio::close() {
    if (!opened_) return;
    guestSetIrqHandler(device_, nullptr, nullptr);
    opened_ = false;
}

int GuestAudio::command(uint32_t type, std::span<const uint8_t> payload, int64_t sizeField) {
    uint8_t* slot = area_.data() + kSlot;
    put32(slot, type);
    put32(slot + 4, 0);
    put32(slot + 8, sizeField < 0 ? static_cast<uint32_t>(payload.size()) : static_cast<uint32_t>(sizeField));
    if (!payload.empty()) std::memcpy(slot + 12, payload.data(), payload.size());
    return guestMmioWrite(device_, 0x00, 4, 0);
}

int GuestAudio::config(uint32_t type, const GuestAudioConfig& c) {
    uint8_t p[28];
    const uint32_t w[7] = {c.rate, c.bits, c.channels, c.bufferSize, c.periodSize, c.bps, c.salign};
    for (int i = 0; i < 7; ++i) put32(p + 4 * i, w[i]);
    return command(type, p);
}

int GuestAudio::stream(uint32_t bytes) {
    uint8_t p[8] = {};
    put32(p, bytes);
    return command(6, p);
}

int GuestAudio::registerWrite(int64_t offset, uint64_t value, uint32_t size) {
    return guestMmioWrite(device_, offset, size, value);
}

uint32_t GuestAudio::word(uint32_t offset) const {
    // std::atomic_ref needs an aligned word, so `offset` has to be a multiple of four.
    uint32_t v = std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(area_.data() + offset)).load();
    return v;
}

uint64_t GuestAudio::interrupts(uint32_t cause) const {
    std::lock_guard lock(mutex_);
    auto it = causes_.find(cause);
    return it == causes_.end() ? 0 : it->second;
}

bool GuestAudio::waitInterrupts(uint32_t cause, uint64_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        auto it = causes_.find(cause);
        return it != causes_.end() && it->second >= count;
    });
}

void GuestAudio::holdAcknowledgements(bool hold) {
    std::lock_guard lock(mutex_);
    hold_ = hold;
}

int GuestAudio::acknowledge() { return guestMmioWrite(device_, 0x08, 4, 0); }

void GuestAudio::onInterrupt(void* self) {
    auto* a = static_cast<GuestAudio*>(self);
    uint32_t cause = a->word(kCause);
    bool hold;
    {
        std::lock_guard lock(a->mutex_);
        ++a->causes_[cause];
        hold = a->hold_;
        a->changed_.notify_all();
    }
    // Written after the lock is released: an interrupt raised by this write can enter the handler
    // without meeting a held mutex.
    if (!hold) guestMmioWrite(a->device_, 0x08, 4, 0, guestCurrentVcpu());
}
