#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "kmm/KmmDocMemory.h"
#include "kmm/KmmPrivate.h"
#include "xpl/Xjson.h"

namespace json = boost::json;

namespace {

bool aligned(const void* p, size_t align) { return reinterpret_cast<uintptr_t>(p) % align == 0; }

// Pieces of every size and alignment json asks for, a block-filling run of
// them and requests larger than a block: each aligned, none overlapping the
// one before (written whole, then checked whole).
TEST(KmmDocMemory, PiecesAreAlignedAndDistinct) {
    KmmDocMemory memory;
    struct Piece {
        unsigned char* at;
        size_t size;
    };
    std::vector<Piece> pieces;
    const size_t sizes[] = {1, 3, 8, 24, 100, 4000, KmmDocMemory::kBlockSize / 4, KmmDocMemory::kBlockSize + 5};
    for (int round = 0; round < 400; ++round)
        for (size_t align : {1u, 2u, 8u, 16u}) {
            size_t size = sizes[static_cast<size_t>(round) % std::size(sizes)];
            auto* p = static_cast<unsigned char*>(memory.allocate(size, align));
            ASSERT_TRUE(aligned(p, align)) << size << " " << align;
            std::fill(p, p + size, static_cast<unsigned char>(pieces.size()));
            pieces.push_back({p, size});
        }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = 0; j < pieces[i].size; ++j)
            ASSERT_EQ(pieces[i].at[j], static_cast<unsigned char>(i)) << "piece " << i << " overwritten";
}

// Blocks go back to the cache, at most kCachedBlocks of them, and a document
// written again in lent blocks is the same text.
TEST(KmmDocMemory, BlocksReturnToABoundedCacheAndServeTheNextDocument) {
    {
        KmmDocMemory memory;
        // Four to a block at most: more blocks than the cache keeps.
        for (size_t i = 0; i < 4 * (KmmDocMemory::kCachedBlocks + 4); ++i)
            memory.allocate(KmmDocMemory::kBlockSize / 5, 8);
        memory.allocate(KmmDocMemory::kBlockSize * 2, 8);  // its own block, freed, not cached
    }
    EXPECT_EQ(KmmDocMemory::cachedBlocks(), KmmDocMemory::kCachedBlocks);

    const std::string text = tvxtest::readFile(std::string(KMM_TEST_DATA) + "/every-type.cfg");
    KmmCfg cfg("com.example.game", json::parse(text));
    json::object copy;
    {
        KmmDoc first = cfg.toJson();
        EXPECT_LT(KmmDocMemory::cachedBlocks(), KmmDocMemory::kCachedBlocks);  // lent to `first`
        EXPECT_EQ(kmmCfgToText(cfg), text);
        // A document copied out to the default memory outlives its blocks.
        copy = first.root().as_object();
        EXPECT_NE(copy.storage().get(), first.storage().get());
    }
    EXPECT_EQ(KmmDocMemory::cachedBlocks(), KmmDocMemory::kCachedBlocks);
    EXPECT_EQ(json::serialize(copy), json::serialize(cfg.toJson().root()));
}

// Every value of a written document takes its memory by plain pointer (no
// count to keep, no walk when it goes), and a document moved keeps its tree.
TEST(KmmDocMemory, DocumentValuesLiveInItsOwnMemoryAndMoveWithIt) {
    const std::string text = tvxtest::readFile(std::string(KMM_TEST_DATA) + "/every-type.cfg");
    KmmCfg cfg("com.example.game", json::parse(text));
    KmmDoc doc = cfg.toJson();
    EXPECT_FALSE(doc.storage().is_shared());
    EXPECT_TRUE(doc.storage().is_deallocate_trivial());
    const json::value& control =
        doc.root().as_object().at("ControlSchemes").as_array().at(0).as_object().at("GameControls").as_array().at(0);
    EXPECT_EQ(control.storage().get(), doc.storage().get());

    KmmDoc moved = std::move(doc);
    EXPECT_EQ(
        &moved.root().as_object().at("ControlSchemes").as_array().at(0).as_object().at("GameControls").as_array().at(0),
        &control);
    std::ostringstream written;
    xjsonWritePretty(moved.root(), written);
    EXPECT_EQ(written.str(), text);
}

}  // namespace
