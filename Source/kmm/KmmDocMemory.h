// Memory for a document being written: its thousands of small keys, texts and
// tables are carved in turn from large blocks, so that writing a key map does
// not call the allocator once per key and drops the whole document at once.
#pragma once

#include <boost/json/memory_resource.hpp>

#include <cstddef>
#include <memory>
#include <vector>

// Blocks come from a small process-wide cache and go back to it when the
// resource goes (a block taken again is memory the process already touched).
// Giving back a single piece does nothing.
class KmmDocMemory final : public boost::json::memory_resource {
public:
    // Of every block the cache lends; a larger request gets a block of its own.
    static constexpr std::size_t kBlockSize = 256 * 1024;
    // The most blocks the cache keeps between documents.
    static constexpr std::size_t kCachedBlocks = 32;

    KmmDocMemory() = default;
    KmmDocMemory(const KmmDocMemory&) = delete;
    KmmDocMemory& operator=(const KmmDocMemory&) = delete;
    ~KmmDocMemory() override;

    // Blocks the cache holds now (for tests).
    static std::size_t cachedBlocks();

private:
    void* do_allocate(std::size_t size, std::size_t align) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override { return this == &other; }

    struct Block {
        std::unique_ptr<std::byte[]> data;
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};
