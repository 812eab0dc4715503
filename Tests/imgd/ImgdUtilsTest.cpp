// Bytes per pixel of texture uploads and sizes of GL data types.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "imgd/ImgdUtils.h"
#include "xpl/Xlog.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

// Checks the two size lookups of the GL helpers against tables written by hand: bytes per pixel
// for a format and type pair, and bytes for a single data type. The pixel tables drive both
// directions, since a listed pair must give its size and a format missing from a type's row must
// give 0. Packed types are tested apart because their format plays no part. A captured log runs
// beside the return values, so a refusal is judged by its message too.
struct Row {
    unsigned type;
    std::vector<std::pair<int, std::vector<unsigned>>> sizes;  // bytes: formats
};

// Every pair the table knows, written out from the GL enumerant values.
// clang-format off
const std::vector<Row> kKnown = {
    {0x1400, {{1, {0x1903, 0x8229, 0x8231, 0x8D94, 0x8F94}}, {2, {0x8227, 0x8228, 0x822B, 0x8237, 0x8F95}},
              {3, {0x1907, 0x8051, 0x8D8F, 0x8D98, 0x8F96}}, {4, {0x1908, 0x8058, 0x8D8E, 0x8D99, 0x8F97}}}},
    {0x1401, {{1, {0x1903, 0x1906, 0x1909, 0x803C, 0x8040, 0x8229, 0x8232, 0x8D94}},
              {2, {0x190A, 0x8045, 0x8227, 0x8228, 0x822B, 0x8238}},
              {3, {0x1907, 0x8051, 0x8C41, 0x8D7D, 0x8D98}},
              {4, {0x1908, 0x8058, 0x80E1, 0x8C43, 0x8D7C, 0x8D99, 0x93A1}}}},
    {0x1402, {{2, {0x8233, 0x8D94}}, {4, {0x8228, 0x8239}}, {6, {0x8D89, 0x8D98}}, {8, {0x8D88, 0x8D99}}}},
    {0x1403, {{2, {0x1902, 0x81A5, 0x8234, 0x8D94}}, {4, {0x8228, 0x823A}}, {6, {0x8D77, 0x8D98}}, {8, {0x8D76, 0x8D99}}}},
    {0x1404, {{4, {0x8235, 0x8D94}}, {8, {0x8228, 0x823B}}, {12, {0x8D83, 0x8D98}}, {16, {0x8D82, 0x8D99}}}},
    {0x1405, {{4, {0x1902, 0x81A5, 0x81A6, 0x81A7, 0x8236, 0x8D94}}, {8, {0x8228, 0x823C}}, {12, {0x8D71, 0x8D98}},
              {16, {0x8D70, 0x8D99}}}},
    {0x1406, {{4, {0x1902, 0x1903, 0x1906, 0x1909, 0x822E, 0x8816, 0x8818, 0x8CAC}},
              {8, {0x190A, 0x8227, 0x8230, 0x8819}}, {12, {0x1907, 0x8815}}, {16, {0x1908, 0x8814}}}},
};
// clang-format on
const std::vector<std::pair<int, std::vector<unsigned>>> kHalf = {{2, {0x1903, 0x1906, 0x1909, 0x822D, 0x881C, 0x881E}},
                                                                  {4, {0x190A, 0x8227, 0x822F, 0x881F}},
                                                                  {6, {0x1907, 0x881B}},
                                                                  {8, {0x1908, 0x881A}}};

TEST(ImgdPixelSize, EveryKnownPairAndNothingElseOfItsType) {
    // A local copy, because two further type values share the one half table and are appended as
    // rows of their own, which makes nine types.
    std::vector<Row> rows = kKnown;
    rows.push_back({0x140B, kHalf});
    rows.push_back({0x8D61, kHalf});
    // Every format value that appears anywhere, to try with every type.
    std::set<unsigned> formats = {0x80E1, 0x9274, 0x93B0, 0x8D64, 0};
    // The seeds 0x9274, 0x93B0, 0x8D64 and 0 stand in no row, so they have to be refused with all
    // nine types.
    for (const Row& r : rows)
        for (const auto& [bytes, list] : r.sizes) formats.insert(list.begin(), list.end());
    tvxtest::LogCapture log;
    for (const Row& r : rows) {
        // Rebuilt for each type, since a format can be known to one type and refused by another:
        // 0x1906 gives 1 with 0x1401 but must give 0 with 0x1400.
        std::set<unsigned> known;
        for (const auto& [bytes, list] : r.sizes)
            for (unsigned f : list) {
                EXPECT_EQ(imgdComputePixelSize(f, r.type), bytes) << std::hex << f << " " << r.type;
                known.insert(f);
            }
        for (unsigned f : formats) {
            if (known.count(f) != 0) continue;
            EXPECT_EQ(imgdComputePixelSize(f, r.type), 0) << std::hex << f << " " << r.type;
        }
    }
    // Checks the form of whatever was logged, not how many lines there are; the count is pinned in
    // UnknownPairsLogWhichBranchRefused.
    for (const tvxtest::LoggedLine& l : log.lines(XLOG_MODULE_IMGD)) {
        EXPECT_EQ(l.level, XLOG_LEVEL_E);
        EXPECT_THAT(l.text, MatchesRegex("imgdComputePixelSize:[0-9]+ unknown format/type 0x[0-9a-f]+ 0x[0-9a-f]+"));
    }
}

TEST(ImgdPixelSize, PackedTypesIgnoreTheFormat) {
    const std::pair<unsigned, int> packed[] = {{0x8033, 2}, {0x8034, 2}, {0x8363, 2}, {0x8365, 2}, {0x8366, 2},
                                               {0x8368, 4}, {0x84FA, 4}, {0x8C3B, 4}, {0x8C3E, 4}, {0x8DAD, 8}};
    tvxtest::LogCapture log;
    // Formats refused elsewhere, 0 and 0x9274, still get the size of the packed type, and the
    // empty log below shows that no refusal was reported on the way.
    for (const auto& [type, bytes] : packed)
        for (unsigned format : {0x1908u, 0x1907u, 0u, 0x9274u}) EXPECT_EQ(imgdComputePixelSize(format, type), bytes);
    EXPECT_TRUE(log.lines(XLOG_MODULE_IMGD).empty());
}

TEST(ImgdPixelSize, UnknownPairsLogWhichBranchRefused) {
    tvxtest::LogCapture log;
    EXPECT_EQ(imgdComputePixelSize(0x1906, 0x1400), 0);  // GL_ALPHA with GL_BYTE
    EXPECT_EQ(imgdComputePixelSize(0x1906, 0x1401), 1);  // with GL_UNSIGNED_BYTE
    EXPECT_EQ(imgdComputePixelSize(0x1907, 0x1402), 0);  // GL_RGB with GL_SHORT
    EXPECT_EQ(imgdComputePixelSize(0x9274, 0x1401), 0);  // a compressed format
    EXPECT_EQ(imgdComputePixelSize(0x1908, 0x1234), 0);  // an unknown type
    std::vector<std::string> texts = log.texts(XLOG_MODULE_IMGD);
    // Five calls but four messages: the accepted 0x1906 with 0x1401 logs nothing, so index 1 is
    // the 0x1402 call. Being an ASSERT, it also stops the test before a short vector is indexed.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "imgdComputePixelSize:3 unknown format/type 0x1907 0x1402");
    EXPECT_EQ(texts[2], "imgdComputePixelSize:2 unknown format/type 0x9274 0x1401");
    std::set<std::string> branches;
    // Keeps the text before the first space, such as "imgdComputePixelSize:3", so the set compares
    // branch numbers and ignores the differing format and type values.
    for (const std::string& t : texts) branches.insert(t.substr(0, t.find(' ')));
    EXPECT_EQ(branches.size(), 4u) << "each refusing branch tells itself apart";
}

TEST(ImgdSizeof, EveryType) {
    const std::pair<int, std::vector<unsigned>> rows[] = {
        {1, {0x1400, 0x1401}},
        {2, {0x1402, 0x1403, 0x140B, 0x8D61}},
        {4, {0x1404, 0x1405, 0x1406, 0x140C, 0x8368, 0x8D9F, 0x8B56, 0x8B5E, 0x8B60}},
        {8, {0x8B50, 0x8B53, 0x8B57}},
        {12, {0x8B51, 0x8B54, 0x8B58}},
        {16, {0x8B52, 0x8B55, 0x8B59, 0x8B5A}},
        {36, {0x8B5B}},
        {64, {0x8B5C}},
    };
    for (const auto& [bytes, types] : rows)
        for (unsigned t : types) EXPECT_EQ(imgdSizeof(t), bytes) << std::hex << t;
    // Capture starts after the loop, so the list below holds only what the single unknown type
    // logs.
    tvxtest::LogCapture log;
    // 0x8B5D lies between two known values, 0x8B5C with 64 bytes and 0x8B5E with 4, so treating
    // that stretch as one continuous range would fail here.
    EXPECT_EQ(imgdSizeof(0x8B5D), 0);
    EXPECT_THAT(log.texts(XLOG_MODULE_IMGD), ElementsAre("imgdSizeof: Unknown type 0x8b5d\n"));
}

}  // namespace
