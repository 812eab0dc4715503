/*
 * Drives a two-slot camera through its registers, a control page and a frame buffer. After open(),
 * startStreaming() sets the size, turns streaming on and queues both slots; with collection on,
 * each interrupt then copies the filled slots into a list and queues them again. waitFrames() and
 * frames() read that list from other threads under mutex_, which also guards the size.
 */
#include "guest/GuestCam.h"

#include <cstring>

#include "guest/GuestBus.h"

namespace {

uint32_t slotBytes(int width, int height) {
    // Rounds a frame up to whole 4096-byte pages: 1920 x 1080 x 2 is 4147200 bytes, which gives
    // 4149248. The 64-bit product keeps the multiplication from overflowing int.
    return static_cast<uint32_t>((uint64_t(width) * uint64_t(height) * 2 + 4095) & ~uint64_t{4095});
}

}  // namespace

GuestCam::~GuestCam() { close(); }

int GuestCam::open(uint64_t device) {
    device_ = device;
    control_ = guestRegion(device, 1);
    frames_ = guestRegion(device, 2);
    return control_.empty() || frames_.empty() ? 19 : 0;
}

void GuestCam::close() {
    if (handler_) guestSetIrqHandler(device_, nullptr, nullptr);
    handler_ = false;
}

int GuestCam::write(int64_t offset, uint64_t value) { return guestMmioWrite(device_, offset, 4, value); }

uint32_t GuestCam::read(int64_t offset) {
    uint64_t v = 0xFFFFFFFF;
    guestMmioRead(device_, offset, 4, &v);
    return static_cast<uint32_t>(v);
}

uint32_t GuestCam::slotWord(int slot) const {
    uint32_t v;
    std::memcpy(&v, control_.data() + 4 * slot, 4);
    return v;
}

uint32_t GuestCam::startStreaming(int width, int height, uint32_t control, bool collect) {
    {
        // The size is stored before the handler is installed, since collect() computes slot
        // positions from it, possibly at once on another thread.
        std::lock_guard lock(mutex_);
        width_ = width;
        height_ = height;
    }
    if (collect && !handler_) {
        guestSetIrqHandler(device_, onInterrupt, this);
        handler_ = true;
    }
    write(0x10, static_cast<uint32_t>(width));
    write(0x18, static_cast<uint32_t>(height));
    write(0x00, control | 2);
    write(0x20, 0);
    write(0x20, 1);
    return read(0x00);
}

void GuestCam::stopStreaming() {
    write(0x00, read(0x00) & ~2u);
    close();
}

void GuestCam::onInterrupt(void* self) { static_cast<GuestCam*>(self)->collect(); }

// Acknowledges first: a frame completed meanwhile raises the line again.
void GuestCam::collect() {
    std::lock_guard collecting(collectLock_);
    // A clear bit means there is nothing to take, for instance because a call that held
    // collectLock_ just before has already acknowledged it.
    if ((read(0x08) & 1) == 0) return;
    write(0x08, 0);
    int width, height;
    {
        std::lock_guard lock(mutex_);
        width = width_;
        height = height_;
    }
    const uint32_t size = slotBytes(width, height);
    for (int slot = 0; slot < 2; ++slot) {
        if (slotWord(slot) != 1) continue;
        const uint8_t* at = frames_.data() + size_t(slot) * size;
        // Slots start at page-rounded distances, but only the frame's own bytes are copied,
        // without the padding.
        Frame f{slot, std::vector<uint8_t>(at, at + size_t(width) * size_t(height) * 2)};
        {
            std::lock_guard lock(mutex_);
            collected_.push_back(std::move(f));
        }
        // Queued only after the copy, because the device may fill the slot again from here on.
        write(0x20, static_cast<uint32_t>(slot));
    }
    changed_.notify_all();
}

bool GuestCam::waitFrames(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return collected_.size() >= count; });
}

std::vector<GuestCam::Frame> GuestCam::frames() {
    std::lock_guard lock(mutex_);
    return collected_;
}
