// The renderer tests' fixtures: the stand-in library loaded by path, an
// in-memory graphics-stream socket that the scripted guest writes into, and
// recording hook tables.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "gr/Gr.h"
#include "guest/GuestRender.h"
#include "render/RenderSim.h"
#include "render/RenderSocket.h"

namespace grtest {

inline const std::string kAgaPath = std::string(TVX_PRODUCT_DIR) + "/libOpenglRender.so";
inline const std::string kPgaPath = std::string(TVX_PRODUCT_DIR) + "/VI-Rudazu-Zezori.so";
inline const std::string kNoEntryPath = std::string(TVX_RENDER_NOENTRY_DIR) + "/VI-Rudazu-Zezori.so";

// The stand-in's test surface from a library loaded by path.
struct RenderLib {
    void* handle = nullptr;
    decltype(&renderSimStop) stop = nullptr;
    decltype(&renderSimGetState) getState = nullptr;
    decltype(&renderSimGetFrame) getFrame = nullptr;
    decltype(&renderSimWaitFrames) waitFrames = nullptr;
    decltype(&renderSimWaitStreamsDone) waitStreamsDone = nullptr;

    explicit RenderLib(const std::string& path) {
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            ADD_FAILURE() << dlerror();
            return;
        }
        stop = reinterpret_cast<decltype(stop)>(dlsym(handle, "renderSimStop"));
        getState = reinterpret_cast<decltype(getState)>(dlsym(handle, "renderSimGetState"));
        getFrame = reinterpret_cast<decltype(getFrame)>(dlsym(handle, "renderSimGetFrame"));
        waitFrames = reinterpret_cast<decltype(waitFrames)>(dlsym(handle, "renderSimWaitFrames"));
        waitStreamsDone = reinterpret_cast<decltype(waitStreamsDone)>(dlsym(handle, "renderSimWaitStreamsDone"));
    }
    RenderSimState state() const {
        RenderSimState s{};
        getState(&s);
        return s;
    }
    std::vector<uint8_t> frame() const {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        getFrame(&rgba, &w, &h);
        return rgba;
    }
};

// A graphics-stream socket in memory with the device's stream-mode rules: a
// peek that finds too few bytes takes the guest's next chunk whole (dropping
// what was left of the last one), and a receive takes bytes an earlier peek made
// available. It is also the guest's byte sink: each flush is one chunk.
class FakeSocket final : public RenderSocket, public GuestRenderSink {
public:
    // GuestRenderSink
    int write(const void* data, size_t length) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        pending_.insert(pending_.end(), p, p + length);
        return 0;
    }
    // Also the socket's own flush, which the renderer does not call: it sends nothing back.
    int flush() override {
        std::lock_guard lock(mutex_);
        if (!pending_.empty()) chunks_.push_back(std::move(pending_));
        pending_.clear();
        changed_.notify_all();
        return 0;
    }
    void close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    bool waitFreed(int ms = 10000) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return freed_; });
    }
    bool freed() {
        std::lock_guard lock(mutex_);
        return freed_;
    }
    // Reads the renderer made past what the guest sent.
    int violations() const { return violations_; }
    HstSocketHost* host() { return this; }

    // RenderSocket
    int peekTimed(int len, void** out, int64_t timeoutUs) override {
        if (static_cast<int64_t>(current_.size()) - pos_ < len) {
            std::unique_lock lock(mutex_);
            auto ready = [&] { return !chunks_.empty() || closed_; };
            if (timeoutUs < 0)
                changed_.wait(lock, ready);
            else if (!changed_.wait_for(lock, std::chrono::microseconds(timeoutUs), ready))
                return kRenderSocketTimedOut;
            if (chunks_.empty()) return kRenderSocketClosed;
            current_ = std::move(chunks_.front());
            chunks_.pop_front();
            pos_ = 0;
            if (static_cast<int64_t>(current_.size()) < len) {
                ++violations_;  // the device would break here
                return kRenderSocketClosed;
            }
        }
        *out = current_.data() + pos_;
        return 0;
    }
    int peek(int len, void** out) override { return peekTimed(len, out, -1); }
    int recv(int len, void** out) override {
        if (pos_ + len > static_cast<int64_t>(current_.size())) ++violations_;
        *out = current_.data() + pos_;
        pos_ += len;
        return 0;
    }
    int recvCopy(void* dst, int len) override {
        void* p;
        int rc = recv(len, &p);
        if (rc == 0) std::memcpy(dst, p, len);
        return rc;
    }
    int allocCopy(const void*, int) override { return -1; }
    void* alloc(int) override { return nullptr; }
    void free() override {
        std::lock_guard lock(mutex_);
        freed_ = true;
        changed_.notify_all();
    }
    void freeRecvBuffer() override {}
    void freeSendBuffer() override {}
    int handshake() override { return 0; }
    const char* info() override { return "fake (pid 1, tid 1)"; }
    void statistics(uint64_t*, uint64_t*, uint64_t*) override {}
    void expectReply() override {}

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<uint8_t> pending_;
    std::deque<std::vector<uint8_t>> chunks_;
    std::vector<uint8_t> current_;
    int64_t pos_ = 0;
    bool closed_ = false;
    bool freed_ = false;
    int violations_ = 0;
};

}  // namespace grtest
