// The texture and sprite maps: reading, validity, which sprite map is chosen,
// and when a package's maps are loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TmapFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using namespace tmaptest;

namespace {

using Tmap = TmapTest;

// A copy of the four slot fields the tests compare, so that assertions hold no pointer into
// g_tmap.images, whose contents are replaced by the next load.
struct Loaded {
    std::string id, sprite;
    bool original, isGif;
};
// Takes the mutex only while copying and keeps the order of g_tmap.images, which the ElementsAre
// checks and the indexed ones rely on.
std::vector<Loaded> loaded() {
    std::lock_guard lock(g_tmap.mutex);
    std::vector<Loaded> out;
    for (const auto& i : g_tmap.images) out.push_back({i->imageId, i->sprite, i->original, i->isGif});
    return out;
}
// Compares all four fields at once. Inside ElementsAre it also pins the number and order of the
// slots, so a lost or doubled slot fails too.
MATCHER_P4(Slot, id, sprite, original, isGif, "") {
    return arg.id == id && arg.sprite == sprite && arg.original == original && arg.isGif == isGif;
}

TEST(TmapCrc, TextIsReadAsLowerCaseHexPrefix) {
    struct Case {
        const char* text;
        uint32_t crc;
    };
    // Zero stands for every text that is refused: no prefix, a prefix without digits, or a first
    // digit that is not hex. Only the x of the prefix has to be lower case; the digits may mix
    // cases, as 0xDEADbeef does.
    for (const Case& c : {Case{"0xDEADbeef", 0xDEADBEEF}, Case{"0x1", 1}, Case{"0X12", 0}, Case{"-1", 0}, Case{"12", 0},
                          Case{"0x", 0}, Case{"0xg", 0}, Case{"", 0}})
        EXPECT_EQ(tmapParseCrc(c.text), c.crc) << c.text;
}

TEST(TmapCrc, ChecksumIsZlibCrcOverTightPixels) {
    // Three RGB pixels are 9 bytes, but a row padded to a multiple of four would be 12. The three
    // zeros at the end fill that padding, so a checksum that ran over it would miss the check
    // value.
    const uint8_t pixels[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 0, 0, 0};
    // CRC-32 of "123456789" is the standard check value.
    EXPECT_EQ(tmapTextureCrc(pixels, 3, 1, kRgb, kUb), 0xCBF43926u);
    // Null pixels and a zero width both give 0, the same value that unreadable checksum text
    // parses to.
    EXPECT_EQ(tmapTextureCrc(nullptr, 3, 1, kRgb, kUb), 0u);
    EXPECT_EQ(tmapTextureCrc(pixels, 0, 1, kRgb, kUb), 0u);
    tvxtest::LogCapture log;
    EXPECT_EQ(tmapTextureCrc(pixels, 1, 1, 0x1234, kUb), 0u);  // unknown pair: no bytes
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "unknown format/type 0x1234 0x1401"));
}

TEST_F(Tmap, SourceValidityFollowsTheRectangleRule) {
    struct Case {
        int width, height, x, y, w, h;
        bool valid;
    };
    // Each row is the texture's width and height, then the rectangle's x, y, w and h. The
    // rectangle may touch the edge (60 + 4 = 64) but not pass it (57 + 8 = 65). In the last row x
    // + w exceeds the int range; a 32-bit sum would wrap to -2 and seem to fit within the width.
    const std::vector<Case> cases = {
        {64, 64, 0, 0, 64, 64, true},
        {64, 64, 0, 0, 65, 64, false},
        {64, 64, -1, 0, 8, 8, false},
        {64, 64, 0, -1, 8, 8, false},
        {64, 64, 0, 0, 0, 8, false},
        {64, 64, 0, 0, 8, 0, false},
        {0, 64, 0, 0, 8, 8, false},
        {64, 0, 0, 0, 8, 8, false},
        {64, 64, 60, 60, 4, 4, true},
        {64, 64, 0, 57, 8, 8, false},
        {2147483647, 64, 2147483647, 0, 2147483647, 8, false},
    };
    // All cases become the sources of one slot, in table order, so that source i can be checked
    // against case i below.
    std::string sources;
    for (const Case& c : cases)
        sources += (sources.empty() ? "" : ",") + source(1, c.width, c.height, c.x, c.y, c.w, c.h);
    writeText(textureMapPath(), images(slot("a", sources)));
    ASSERT_TRUE(tmapLoadTextureMapCfg(kPkg));
    std::lock_guard lock(g_tmap.mutex);
    ASSERT_EQ(g_tmap.images.size(), 1u);
    // Invalid sources neither fail the load nor get dropped: they stay in the list with valid
    // false. Without that the indexes would shift.
    ASSERT_EQ(g_tmap.images[0]->sources.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(g_tmap.images[0]->sources[i]->valid, cases[i].valid) << i;
        // Every source starts out pending, whether it is valid or not.
        EXPECT_TRUE(g_tmap.images[0]->sources[i]->pending);
    }
}

TEST_F(Tmap, DefaultsAndTypesOfTheTextureMap) {
    writeText(textureMapPath(), R"({"images":[{"imageId":"a"},{"imageId":"b","flip":true,"sources":[{}]}]})");
    ASSERT_TRUE(tmapLoadTextureMapCfg(kPkg));
    std::lock_guard lock(g_tmap.mutex);
    ASSERT_EQ(g_tmap.images.size(), 2u);
    EXPECT_TRUE(g_tmap.images[0]->sources.empty());
    EXPECT_FALSE(g_tmap.images[0]->flip);
    EXPECT_TRUE(g_tmap.images[0]->original);
    EXPECT_TRUE(g_tmap.images[1]->flip);
    const TmapImageSource& s = *g_tmap.images[1]->sources[0];
    EXPECT_EQ(s.crcSW, 0u);  // "-1"
    EXPECT_EQ(s.crcHW, 0u);
    // A source object without any fields is kept, but it does not count as valid.
    EXPECT_FALSE(s.valid);
}

TEST_F(Tmap, BadTextureMapsFailWithWhatWasReadBeforeKept) {
    struct Case {
        const char* text;
        bool logged;
        size_t slots;
    };
    // A slot is kept only once its whole entry has been read. In the second row "a" is complete
    // when "b" fails, which leaves 1; in the third the error is inside a's own sources, which
    // leaves 0. The last two rows fail without a log line, because the JSON itself is sound and
    // merely has no images.
    const std::vector<Case> cases = {
        {R"({"images":[{"imageId":"a"},{"flip":true}]})", true, 1},             // missing required key
        {R"({"images":[{"imageId":"a"},{"imageId":"b","flip":1}]})", true, 1},  // wrong type
        {R"({"images":[{"imageId":"a","sources":[{"x":1.5}]}]})", true, 0},     // double for an integer
        {R"({"images":{"imageId":"a"}})", true, 0},                             // images not an array
        {R"([1,2])", true, 0},                                                  // root not an object
        {R"({"images":[)", true, 0},                                            // not JSON
        {R"({"other":[]})", false, 0},                                          // no "images"
        {"null", false, 0},
    };
    for (const Case& c : cases) {
        writeText(textureMapPath(), c.text);
        // A fresh capture for each case keeps the failure line of an earlier row from counting for
        // a later one.
        tvxtest::LogCapture log;
        EXPECT_FALSE(tmapLoadTextureMapCfg(kPkg)) << c.text;
        EXPECT_EQ(log.contains(XLOG_MODULE_TMAP, "tmapLoadTextureMapCfg : failed to parse json cfg: package " + kPkg),
                  c.logged)
            << c.text;
        // The counts also show that each load starts from an empty list: the second row gives 1,
        // not 2, although the first row left a slot behind.
        EXPECT_EQ(loaded().size(), c.slots) << c.text;
    }
}

TEST_F(Tmap, ActivityLoadsBothMapsOncePerPackage) {
    // "a" appears twice to show that one sprite entry reaches every slot with its id, and "b" has
    // no sprite entry at all.
    writeText(textureMapPath(), images(slot("a", source(1, 8, 8, 0, 0, 8, 8)) + "," + slot("b", "") + "," +
                                       slot("a", "") + "," + slot("c", source(2, 8, 8, 0, 0, 8, 8))));
    writeText(userSpriteMapPath(), images(entry("a", "sa", false, true) + "," + entry("c", "sc", true)));
    tvxtest::LogCapture log;
    tmapOnActivityDisplayed(kPkg, false);
    // Both slots named "a" are switched on; "c" has a sprite but keeps the game's texture.
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "sa", false, true), Slot("b", "", true, false),
                                      Slot("a", "sa", false, true), Slot("c", "sc", true, false)));
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "[tmapOnActivityDisplayed] package:" + kPkg + ", force:0"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP,
                             "tmapFindSpriteMapCfgPath: kl user spritemapCfgFile = " + userSpriteMapPath().string()));

    // The same package again reloads nothing: a changed file is not read.
    writeText(userSpriteMapPath(), images(entry("b", "sb")));
    // Not forced, and the package is already loaded, so the new entry for "b" must not show yet.
    tmapOnActivityDisplayed(kPkg, false);
    EXPECT_EQ(loaded()[1].sprite, "");
    // Forcing rebuilds the slots from both files. The sprites of "a" and "c" vanish because the
    // new sprite map names only "b"; nothing carries over from the earlier load.
    tmapOnActivityDisplayed(kPkg, true);
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "", true, false), Slot("b", "sb", false, false),
                                      Slot("a", "", true, false), Slot("c", "", true, false)));
}

TEST_F(Tmap, SpriteMapEntriesResetEveryGifPlayer) {
    writeText(textureMapPath(), images(slot("a", "") + "," + slot("b", "")));
    ASSERT_TRUE(tmapLoadTextureMapCfg(kPkg));
    {
        // The lock ends with this block, so the loader below is called with the mutex free, as in
        // the other tests.
        std::lock_guard lock(g_tmap.mutex);
        for (auto& i : g_tmap.images) {
            // A player and a nonzero state are planted by hand; without them the checks for null
            // and 0 would pass even if the load reset nothing.
            i->gif = std::make_unique<TmapGif>();
            i->gifState = 1;
        }
    }
    // The entry matches neither slot, yet the load succeeds and both players are dropped. The
    // reset therefore does not depend on a slot being named in the map.
    writeText(userSpriteMapPath(), images(entry("zzz", "s")));
    ASSERT_TRUE(tmapLoadSpriteMapCfg(kPkg));
    std::lock_guard lock(g_tmap.mutex);
    for (auto& i : g_tmap.images) {
        EXPECT_EQ(i->gif, nullptr);
        EXPECT_EQ(i->gifState, 0);
        EXPECT_TRUE(i->original);
    }
}

TEST_F(Tmap, MissingOrEmptyMaps) {
    {
        tvxtest::LogCapture log;
        tmapOnActivityDisplayed(kPkg, false);
        EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "tmapLoadTextureMapCfg: texturemap cfg file " +
                                                       textureMapPath().string() + " not exist"));
        EXPECT_FALSE(log.contains(XLOG_MODULE_TMAP, "spritemapCfgFile"));  // the sprite map is not read
    }
    {
        // An empty "images" is a successful load; the sprite map is read, and
        // its absence is an error line naming the user hash.
        writeText(textureMapPath(), R"({"images":[]})");
        tvxtest::LogCapture log;
        // Forced, so that the load runs even though the same package was already displayed above.
        tmapOnActivityDisplayed(kPkg, true);
        EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP,
                                 "tmapFindSpriteMapCfgPath: spritemap cfg file not exist: "
                                 "g_tmap.klid = , jupUserGetHash = " +
                                     jupUserGetIdHash()));
    }
}

TEST_F(Tmap, FeatureOffChangesNothing) {
    // The texture map exists and the call below is forced, so the switched-off feature is the only
    // thing left that can stop the load.
    writeText(textureMapPath(), images(slot("a", "")));
    confSetBool("tvx.feature.kelvane", false);
    tvxtest::LogCapture log;
    tmapOnActivityDisplayed(kPkg, true);
    EXPECT_TRUE(log.texts(XLOG_MODULE_TMAP).empty());
    EXPECT_TRUE(loaded().empty());
}

TEST_F(Tmap, ShareDataChoosesTheSpriteMap) {
    writeText(textureMapPath(), images(slot("a", "")));
    writeText(textureMapPath("com.other"), images(slot("a", "")));
    // The user's own map is there from the start, so a wrong fallback to it would show up as the
    // sprite "mine".
    writeText(userSpriteMapPath(), images(entry("a", "mine")));

    // ("5", P) is only stored; the next load of P reads the creator's file and
    // does not fall back to the user's own.
    tmapOnGetShareData("5", kPkg);
    EXPECT_TRUE(loaded().empty());
    {
        tvxtest::LogCapture log;
        tmapOnActivityDisplayed(kPkg, false);
        EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "share spritemapCfgFile = " + shareSpriteMapPath("5").string()));
        EXPECT_THAT(loaded(), ElementsAre(Slot("a", "", true, false)));
    }
    writeText(shareSpriteMapPath("5"), images(entry("a", "creator")));
    // The package is already loaded by now, so only a forced call picks up the creator's new file.
    tmapOnActivityDisplayed(kPkg, true);
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "creator", false, false)));

    // ("0", P) reloads P at once and finds no sprite map under Share/0.
    tmapOnGetShareData("0", kPkg);
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "", true, false)));
    // A second ("0", P) only stores.
    writeText(shareSpriteMapPath("0"), images(entry("a", "zero")));
    // The file under Share/0 exists this time, so an unwanted reload would show the sprite "zero".
    tmapOnGetShareData("0", kPkg);
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "", true, false)));

    // Share data for another package: P's next load reads the user's own map.
    tmapOnGetShareData("5", "com.other");
    tmapOnActivityDisplayed(kPkg, true);
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "mine", false, false)));
}

TEST_F(Tmap, ShareDataZeroLoadsItsPackageOverTheLoadedOne) {
    writeText(textureMapPath(), images(slot("p", "")));
    writeText(textureMapPath("com.q"), images(slot("q", "")));
    // Another package is loaded first, so that the share data below has to replace it, not merely
    // fill an empty state.
    tmapOnActivityDisplayed("com.q", false);
    tmapOnGetShareData("5", kPkg);
    tmapOnGetShareData("0", kPkg);
    EXPECT_EQ(g_tmap.package, kPkg);
    EXPECT_EQ(loaded()[0].id, "p");
    // No force is needed: the loaded package is now kPkg, so "com.q" counts as a change and is
    // read again.
    tmapOnActivityDisplayed("com.q", false);
    EXPECT_EQ(loaded()[0].id, "q");
}

TEST_F(Tmap, NamesFromOutsideMustBePlainFolderNames) {
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b"}) EXPECT_FALSE(tmapIsPlainName(name)) << name;
    EXPECT_TRUE(tmapIsPlainName("sprite-1.x"));
    // The explicit length of 3 keeps the embedded null in the string. Built from the literal
    // alone, the string would end after "a" and be a plain name.
    EXPECT_FALSE(tmapIsPlainName(std::string("a\0b", 3)));

    writeText(textureMapPath(), images(slot("a", "") + "," + slot("b", "")));
    // A refused sprite name costs only its own entry: slot "a" keeps the game's texture, while "b"
    // from the same file still gets its sprite.
    writeText(userSpriteMapPath(), images(entry("a", "../../Share") + "," + entry("b", "ok")));
    tvxtest::LogCapture log;
    tmapOnActivityDisplayed(kPkg, false);
    EXPECT_THAT(loaded(), ElementsAre(Slot("a", "", true, false), Slot("b", "ok", false, false)));
    EXPECT_TRUE(log.contains(XLOG_MODULE_TMAP, "sprite \"../../Share\" is not a plain name"));

    // A package from the guest that is a path reads no file outside UserFiles.
    writeText(shared() / "Tmap" / "texturemap.cfg", images(slot("x", "")));
    EXPECT_FALSE(tmapLoadTextureMapCfg(".."));
    EXPECT_FALSE(tmapHasUserFiles(".."));
    // The refused load also leaves none of the slots that were loaded for kPkg above.
    EXPECT_TRUE(loaded().empty());
}

}  // namespace
