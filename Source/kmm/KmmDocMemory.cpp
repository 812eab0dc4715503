#include "kmm/KmmDocMemory.h"

#include <cstdint>
#include <mutex>
#include <new>

namespace {

struct Cache {
    std::mutex mutex;
    std::vector<std::unique_ptr<std::byte[]>> blocks;  // each of kBlockSize
};

Cache& cache() {
    static Cache* c = new Cache;  // never destroyed: a document may outlive static destruction
    return *c;
}

}  // namespace

KmmDocMemory::~KmmDocMemory() {
    Cache& c = cache();
    std::lock_guard hold(c.mutex);
    for (Block& b : blocks_)
        if (b.size == kBlockSize && c.blocks.size() < kCachedBlocks) c.blocks.push_back(std::move(b.data));
}

std::size_t KmmDocMemory::cachedBlocks() {
    Cache& c = cache();
    std::lock_guard hold(c.mutex);
    return c.blocks.size();
}

KmmDoc::KmmDoc() : memory_(std::make_unique<KmmDocMemory>()), root_(boost::json::object_kind, memory_.get()) {}

void* KmmDocMemory::do_allocate(std::size_t size, std::size_t align) {
    // Most pieces fit the current block; `align` is a power of two.
    const auto at = (reinterpret_cast<std::uintptr_t>(next_) + align - 1) & ~(align - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(end_);
    if (next_ != nullptr && at <= end && size <= end - at) {
        next_ = reinterpret_cast<std::byte*>(at + size);
        return reinterpret_cast<void*>(at);
    }
    return allocateInNewBlock(size, align);
}

void* KmmDocMemory::allocateInNewBlock(std::size_t size, std::size_t align) {
    Block b;
    // A request that would waste much of a block gets one of its own.
    if (size + align > kBlockSize / 4) {
        b.size = size + align;
        b.data.reset(new std::byte[b.size]);
    } else {
        b.size = kBlockSize;
        Cache& c = cache();
        std::lock_guard hold(c.mutex);
        if (!c.blocks.empty()) {
            b.data = std::move(c.blocks.back());
            c.blocks.pop_back();
        }
    }
    if (!b.data) b.data.reset(new std::byte[b.size]);
    blocks_.push_back(std::move(b));
    const Block& last = blocks_.back();
    void* at = last.data.get();
    std::size_t room = last.size;
    // A piece of its own is kept out of the bump area: the current block goes on serving small pieces.
    if (last.size != kBlockSize) return std::align(align, size, at, room);
    std::align(align, size, at, room);
    next_ = static_cast<std::byte*>(at) + size;
    end_ = last.data.get() + last.size;
    return at;
}
