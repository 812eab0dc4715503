// Memory for a document being written: its thousands of small keys, texts and
// tables are carved in turn from large blocks, so that writing a key map does
// not call the allocator once per key and drops the whole document at once.
#pragma once

#include <boost/json/memory_resource.hpp>
#include <boost/json/value.hpp>

#include <cstddef>
#include <memory>
#include <type_traits>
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
    // A new block, then the piece from it.
    void* allocateInNewBlock(std::size_t size, std::size_t align);
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override { return this == &other; }

    struct Block {
        std::unique_ptr<std::byte[]> data;
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;  // the free rest of the current block
    std::byte* end_ = nullptr;
};

// Nothing to give back piece by piece: values in it need no walk to be freed.
template <>
struct boost::json::is_deallocate_trivial<KmmDocMemory> : std::true_type {};

// A written document with the memory it lives in, dropped together. Every value
// takes the memory by plain pointer, so writing counts no references and the
// tree is not walked when it goes. A part taken out of the tree (moved or copy
// constructed) still lives in this memory: copy it into memory of its own,
// `json::value(part, {})`, if it must outlive the document.
class KmmDoc {
public:
    KmmDoc();
    KmmDoc(KmmDoc&&) noexcept = default;
    // The target's values would be left in memory it had already dropped.
    KmmDoc& operator=(KmmDoc&&) = delete;

    const boost::json::storage_ptr& storage() const { return root_.storage(); }
    // An object.
    boost::json::value& root() { return root_; }
    const boost::json::value& root() const { return root_; }

private:
    std::unique_ptr<KmmDocMemory> memory_;  // before root_: it goes after the tree
    boost::json::value root_;
};
