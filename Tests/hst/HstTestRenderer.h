// A small renderer for graphics-stream tests and benchmarks: it fills the two
// renderer-table entries the device uses and drives each accepted socket on a
// thread of its own, through the socket's operations only, as the renderer
// library does. Messages are a u32 length and that many bytes; in Echo mode
// each comes back as it came, in Drain mode nothing is answered, and in Count
// mode a u32 with the bytes taken so far is answered.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gr/Gr.h"
#include "hst/Hst.h"

namespace hsttest {

enum class RendererMode { Echo, Drain, Count };

struct SocketRecord {
    int handshake = -1;
    std::string info;
    int end = 0;  // the result that ended the socket's loop
    uint64_t messages = 0;
    uint64_t bytes = 0;
    bool freed = false;
};

class TestRenderer {
public:
    TestRenderer() {
        current() = this;
        GrApi* api = grGetApi();
        api->isStreamReady = [](int) { return current() != nullptr && current()->ready.load(); };
        api->acceptStreamSocket = [](HstSocketHost* s) { return current()->accept(s); };
    }
    ~TestRenderer() {
        join();
        GrApi* api = grGetApi();
        api->isStreamReady = nullptr;
        api->acceptStreamSocket = nullptr;
        current() = nullptr;
    }
    TestRenderer(const TestRenderer&) = delete;
    TestRenderer& operator=(const TestRenderer&) = delete;

    std::atomic<bool> ready{true};
    std::atomic<int> refuse{0};  // the accept's result when not 0
    std::atomic<bool> expectReplies{true};
    RendererMode mode = RendererMode::Echo;
    // Renderer-side free of the socket after this many messages (0: never).
    uint64_t freeAfter = 0;
    // A message announced larger than this ends the socket (as a renderer
    // refuses a command it cannot hold).
    uint32_t maxMessage = 0x10000000;
    // Drain: take messages in pieces of this many bytes (0: whole).
    int drainPiece = 0;

    // The record of the n-th accepted socket (a copy).
    SocketRecord record(size_t n) {
        std::lock_guard lock(mutex_);
        return n < records_.size() ? *records_[n] : SocketRecord{};
    }
    size_t accepted() {
        std::lock_guard lock(mutex_);
        return records_.size();
    }
    // Waits until `n` sockets have been freed.
    bool waitFreed(size_t n, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return freed_ >= n; });
    }
    bool waitMessages(size_t socket, uint64_t n, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout,
                                 [&] { return socket < records_.size() && records_[socket]->messages >= n; });
    }
    void join() {
        std::vector<Server> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        for (Server& t : threads) t.thread.join();
    }

private:
    static TestRenderer*& current() {
        static TestRenderer* r = nullptr;
        return r;
    }

    int accept(HstSocketHost* s) {
        if (int rc = refuse.load(); rc != 0) return rc;
        std::lock_guard lock(mutex_);
        // A long run accepts many thousands: the threads that have freed their
        // socket are joined now (they take the lock no more), not kept to the end.
        std::erase_if(threads_, [](Server& t) {
            if (!t.record->freed) return false;
            t.thread.join();
            return true;
        });
        records_.push_back(std::make_unique<SocketRecord>());
        SocketRecord* rec = records_.back().get();
        threads_.push_back({std::thread([this, s, rec] { serve(s, rec); }), rec});
        return 0;
    }

    void update(const std::function<void()>& f) {
        {
            std::lock_guard lock(mutex_);
            f();
        }
        changed_.notify_all();
    }

    // Pipe mode: the guest's next bytes follow at once, so every wait for them
    // first polls briefly instead of sleeping.
    void announce(HstSocketHost* s) {
        if (expectReplies) s->expectReply();
    }

    int serveOne(HstSocketHost* s, SocketRecord* rec) {
        void* p = nullptr;
        announce(s);
        int rc = s->peek(4, &p);
        if (rc != 0) return rc;
        uint32_t length;
        std::memcpy(&length, p, 4);
        if (length > maxMessage) return 22;
        int total = static_cast<int>(length) + 4;
        if (total < 4) return 22;
        if (mode == RendererMode::Drain && drainPiece > 0) return drainInPieces(s, rec, total);
        // A message within the slot's chunk is peeked whole first; a stream
        // socket refuses a peek over its slot (22), and takes it by recv.
        if (total <= 0x400000) {
            announce(s);
            rc = s->peek(total, &p);
            if (rc != 0 && rc != 22) return rc;
        }
        announce(s);
        rc = s->recv(total, &p);
        if (rc != 0) return rc;
        uint64_t taken = 0;
        update([&] {
            ++rec->messages;
            rec->bytes += static_cast<uint64_t>(total);
            taken = rec->bytes;
        });
        if (mode == RendererMode::Echo) {
            std::vector<uint8_t> copy(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + total);
            rc = s->allocCopy(copy.data(), total);
            announce(s);
            if (rc == 0) rc = s->flush();
        } else if (mode == RendererMode::Count) {
            uint32_t reply[2] = {4, static_cast<uint32_t>(taken)};
            rc = s->allocCopy(reply, sizeof reply);
            announce(s);
            if (rc == 0) rc = s->flush();
        }
        return rc;
    }

    // A drain that takes each message in pieces, as a streaming consumer does
    // (in stream mode each piece within a chunk where it lies in the slot).
    int drainInPieces(HstSocketHost* s, SocketRecord* rec, int total) {
        for (int taken = 0; taken < total;) {
            int n = std::min(drainPiece, total - taken);
            announce(s);
            void* p = nullptr;
            int rc = s->recv(n, &p);
            if (rc != 0) return rc;
            taken += n;
        }
        update([&] {
            ++rec->messages;
            rec->bytes += static_cast<uint64_t>(total);
        });
        return 0;
    }

    void serve(HstSocketHost* s, SocketRecord* rec) {
        int rc = s->handshake();
        update([&] {
            rec->handshake = rc;
            rec->info = s->info();
        });
        while (rc == 0) {
            rc = serveOne(s, rec);
            if (rc == 0 && freeAfter != 0 && rec->messages >= freeAfter) rc = -2;
        }
        update([&] { rec->end = rc; });
        s->free();
        update([&] {
            rec->freed = true;
            ++freed_;
        });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<SocketRecord>> records_;
    struct Server {
        std::thread thread;
        SocketRecord* record;
    };
    std::vector<Server> threads_;
    size_t freed_ = 0;
};

}  // namespace hsttest
