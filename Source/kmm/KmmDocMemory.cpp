#include "kmm/KmmDocMemory.h"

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

void* KmmDocMemory::do_allocate(std::size_t size, std::size_t align) {
    void* at = next_;
    if (next_ == nullptr || std::align(align, size, at, left_) == nullptr) {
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
        if (last.size != kBlockSize) {
            // Kept out of the bump area: the current block goes on serving small pieces.
            at = last.data.get();
            std::size_t room = last.size;
            return std::align(align, size, at, room);
        }
        next_ = last.data.get();
        left_ = last.size;
        at = next_;
        std::align(align, size, at, left_);
    }
    next_ = static_cast<std::byte*>(at) + size;
    left_ -= size;
    return at;
}
