#include <cstdlib>
#include <mutex>

#include "aud/AudInt.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_AUD;

// The free list is a fixed ring of the pool's own block addresses: taking and
// returning a block never touches the heap.
struct AudSlabGlobal {
    uint8_t* pool = nullptr;
    void* ring[AUD_SLAB_BLOCKS] = {};
    uint32_t head = 0;
    uint32_t count = 0;
    std::mutex lock;
};

AudSlabGlobal& slab() {
    static AudSlabGlobal* g = new AudSlabGlobal;
    return *g;
}

}  // namespace

bool audSlabInit() {
    AudSlabGlobal& g = slab();
    std::lock_guard lock(g.lock);
    if (g.pool != nullptr) return true;  // one pool for the process
    g.pool = static_cast<uint8_t*>(std::malloc(AUD_SLAB_BLOCK * AUD_SLAB_BLOCKS));
    if (g.pool == nullptr) return false;
    for (int i = 0; i < AUD_SLAB_BLOCKS; ++i) g.ring[i] = g.pool + i * AUD_SLAB_BLOCK;
    g.head = 0;
    g.count = AUD_SLAB_BLOCKS;
    return true;
}

void* audSlabAlloc(uint32_t size) {
    if (size == 0 || size > AUD_SLAB_BLOCK) {
        XLOGE(kLogModule, "cannot allocate %d bytes\n", static_cast<int>(size));
        return nullptr;
    }
    AudSlabGlobal& g = slab();
    std::lock_guard lock(g.lock);
    if (g.count == 0) return nullptr;
    void* block = g.ring[g.head];
    g.head = (g.head + 1) % AUD_SLAB_BLOCKS;
    --g.count;
    return block;
}

void audSlabFree(void* block) {
    AudSlabGlobal& g = slab();
    std::lock_guard lock(g.lock);
    // More returns than blocks would overwrite a free entry: a broken invariant.
    if (g.count >= AUD_SLAB_BLOCKS) XPL_FATAL_BREAK(kLogModule, "audSlabFree");
    g.ring[(g.head + g.count) % AUD_SLAB_BLOCKS] = block;
    ++g.count;
}
