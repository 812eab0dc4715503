/*
 * Checks that key-map documents survive reading, writing, copying and scheme selection. JSON text
 * goes through readText() into a KmmCfg, and kmmCfgToText() turns it back into text that is
 * compared with a data file or a hand-written expectation. Small inputs are built by nesting: a
 * control's JSON goes into scheme(), and that result into doc(), so a case spells out just the
 * part it is about. Refusals show up as exceptions from the KmmCfg constructor, while LogCapture
 * picks up the messages about entries that are skipped.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <sstream>
#include <stdexcept>

#include "LogCapture.h"
#include "TestSupport.h"
#include "kmm/KmmPrivate.h"
#include "xpl/Xjson.h"

namespace json = boost::json;

namespace {

// The data file has to be laid out just as the writer lays it out, since tests compare written
// output with it byte for byte.
std::string golden() { return tvxtest::readFile(std::string(KMM_TEST_DATA) + "/golden.cfg"); }

KmmCfg readText(const std::string& text) { return KmmCfg("com.example.game", json::parse(text)); }

// A small valid document with `scheme` as its one scheme.
std::string doc(const std::string& scheme, const std::string& tail = R"(,"Strings":{})") {
    // `tail` follows the scheme array and brings its own leading comma. Passing an empty tail
    // leaves out "Strings", which the reader refuses with an exception.
    return R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[)" + scheme + "]" + tail + "}";
}

// `extra` goes after GameControls inside the scheme and needs its own leading comma, as in
// ,"Images":[]. The scheme is flagged as selected, so a document with this one scheme gets
// selectedIndex 0.
std::string scheme(const std::string& controls, const std::string& extra = "") {
    return R"({"Name":"S","BuiltIn":false,"Selected":true,"GameControls":[)" + controls + "]" + extra + "}";
}

TEST(KmmCfgFormat, GoldenDocumentReadsAndWritesBackByteForByte) {
    KmmCfg cfg = readText(golden());
    EXPECT_EQ(kmmCfgToText(cfg), golden());

    EXPECT_EQ(cfg.package, "com.example.game");
    EXPECT_EQ(cfg.selectedIndex, 0);
    EXPECT_EQ(cfg.metaData.updateVersion, "3");
    ASSERT_EQ(cfg.schemes.size(), 2u);
    const KmmScheme& s = cfg.schemes[0];
    ASSERT_EQ(s.gameControls.size(), 6u);
    EXPECT_TRUE(s.hasGamepadControls);
    EXPECT_FALSE(cfg.schemes[1].hasGamepadControls);
    auto* tap = dynamic_cast<KmmControlTap*>(s.gameControls[0]);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->guidanceCategory, "Attack");
    EXPECT_EQ(tap->model.key[0], (ImapKeyCombo{static_cast<UiKeyCode>(7), static_cast<UiKeyCode>(46)}));
    // imapControl() gives the address of the model inside the control, not a copy, so the pointer
    // is good just as long as the control lives.
    EXPECT_EQ(s.gameControls[0]->imapControl(), &tap->model);
    ASSERT_EQ(s.images.size(), 2u);
    EXPECT_EQ(s.images[0].matchColor, 0xFF00u);
    EXPECT_EQ(s.images[0].textureCrc, 0xDEADBEEFu);
    EXPECT_EQ(s.images[1].textureCrc, 0u);  // "-1" is not hexadecimal text
    EXPECT_EQ(s.images[0].positionX, 50.0);
    EXPECT_FALSE(s.images[0].locate);
    EXPECT_EQ(cfg.skillData.at("Arrow"), (std::vector<double>{1.0, 2.5, -3.0}));
    EXPECT_EQ(cfg.strings.at("en").at("move"), "Move \"fast\"");
}

TEST(KmmCfgFormat, EveryControlTypeReadsAndWritesBackByteForByte) {
    const std::string text = tvxtest::readFile(std::string(KMM_TEST_DATA) + "/every-type.cfg");
    KmmCfg cfg = readText(text);
    EXPECT_EQ(kmmCfgToText(cfg), text);
    // A field lost while copying a control of one of the types would change this text.
    EXPECT_EQ(kmmCfgToText(KmmCfg(cfg)), text);
    const std::vector<KmmControl*>& controls = cfg.schemes.at(0).gameControls;
    // every-type.cfg holds one control for each type, in the order of the type numbers. A new type
    // therefore needs an entry at its place in that file, or this count stops the test.
    ASSERT_EQ(controls.size(), static_cast<size_t>(kImapControlTypeCount));
    for (int i = 0; i < kImapControlTypeCount; ++i) {
        EXPECT_EQ(static_cast<int>(controls[i]->controlType()), i) << i;  // the file lists the types in order
        // clone() hands back a new object that the caller owns; the unique_ptr frees it.
        EXPECT_EQ(std::unique_ptr<KmmControl>(controls[i]->clone())->controlType(), controls[i]->controlType());
    }
    EXPECT_TRUE(cfg.schemes[0].hasGamepadControls);

    // The index equals the type number, as the loop above checks, so 7 is the Zoom, 5 the Pan and
    // 11 the MOBASkill.
    auto* zoom = dynamic_cast<KmmControlZoom*>(controls[7]);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->keyWheel, "Ctrl + MouseWheelUp");
    auto* pan = dynamic_cast<KmmControlPan*>(controls[5]);
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->model.keyStartStop[0], imapParseKeyCombo("F1"));
    EXPECT_TRUE(pan->model.crosshairShown);
    auto* skill = dynamic_cast<KmmControlMOBASkill*>(controls[11]);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->model.extraData, (std::vector<double>{1.0, 2.5, -0.125}));
    EXPECT_EQ(static_cast<KmmControlDpad*>(controls[2])->model.analogType, 0);
    EXPECT_EQ(static_cast<KmmControlScript*>(controls[14])->model.commands.size(), 3u);
}

TEST(KmmCfgFormat, ZoomEntriesCarryTheEditorsKeys) {
    // fromJson() returns a control the caller must delete, hence the unique_ptr.
    std::unique_ptr<KmmControl> read(fromJson(json::parse(
        R"({"Type":"Zoom","Amplitude":30,"Acceleration":2.5,"KeyWheel":"Ctrl + MouseWheelUp","GuidanceCategory":"g"})")));
    auto* zoom = dynamic_cast<KmmControlZoom*>(read.get());
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->amplitude, 30.0);
    EXPECT_EQ(zoom->acceleration, 2.5);
    std::unique_ptr<KmmControl> copy(zoom->clone());
    EXPECT_EQ(static_cast<KmmControlZoom*>(copy.get())->acceleration, 2.5);
    EXPECT_EQ(static_cast<KmmControlZoom*>(copy.get())->keyWheel, "Ctrl + MouseWheelUp");
    // What was read is written back, after the model's keys.
    json::object out = copy->toJson();
    std::vector<std::string> tail;
    // A boost::json object keeps its members in insertion order until one is erased, so the last
    // five keys show the order in which they will be written.
    for (auto it = out.end() - 5; it != out.end(); ++it) tail.emplace_back(it->key());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"Amplitude", "Acceleration", "KeyWheel", "GuidanceCategory", "Guidance"}));
    // as_double() throws if the value holds an integer. Amplitude was read from the integer 30, so
    // this also checks that it is put out as a double.
    EXPECT_EQ(out.at("Amplitude").as_double(), 30.0);
    EXPECT_EQ(out.at("Acceleration").as_double(), 2.5);
    EXPECT_EQ(out.at("KeyWheel"), "Ctrl + MouseWheelUp");

    // No document is read here, so these are the defaults a newly made Zoom starts with, including
    // OemPlus as its first keyIn.
    KmmControlZoom made;
    EXPECT_EQ(made.amplitude, 20.0);
    EXPECT_EQ(made.acceleration, 1.0);
    EXPECT_EQ(made.model.keyIn[0], imapParseKeyCombo("OemPlus"));
    EXPECT_EQ(made.toJson().at("KeyWheel"), "");
    // The kind of exception is fixed for a KeyWheel that is not text; for Acceleration it is left
    // open.
    EXPECT_THROW(fromJson(json::parse(R"({"Type":"Zoom","KeyWheel":1})")), std::invalid_argument);
    EXPECT_THROW(fromJson(json::parse(R"({"Type":"Zoom","Acceleration":"fast"})")), std::exception);
}

TEST(KmmCfgFormat, CopiesAreDeepAndWriteTheSame) {
    KmmCfg cfg = readText(golden());
    KmmCfg copy(cfg);
    EXPECT_EQ(kmmCfgToText(copy), golden());
    EXPECT_TRUE(copy.schemes[0].hasGamepadControls);
    // Changing the copy and looking at the original shows that neither the controls nor the images
    // are shared: x becomes 1 in the copy and stays 50 in the original.
    static_cast<KmmControlTap*>(copy.schemes[0].gameControls[0])->model.x = 1;
    copy.schemes[0].images[0].positionX = 7;
    EXPECT_EQ(static_cast<KmmControlTap*>(cfg.schemes[0].gameControls[0])->model.x, 50.0);
    EXPECT_EQ(cfg.schemes[0].images[0].positionX, 50.0);
    // Assignment runs through operator=, not the copy constructor used above, and has to give the
    // target control objects of its own as well.
    KmmCfg assigned;
    assigned = cfg;
    EXPECT_EQ(kmmCfgToText(assigned), golden());
    EXPECT_NE(assigned.schemes[0].gameControls[0], cfg.schemes[0].gameControls[0]);
}

TEST(KmmCfgFormat, WritingNormalisesWhatWasRead) {
    tvxtest::LogCapture log;
    // The input packs several cases: the unknown keys Extra, Other, Unknown and Foo vanish,
    // "$type" is rebuilt from the type, 50 and 1e1 become 50.0 and 10.0, and uneven spacing around
    // the plus is evened out.
    const std::string in = R"({"Extra":1,"MetaData":{"ParserVersion":"12","Other":"x"},
        "ControlSchemes":[{"Name":"S","BuiltIn":false,"Selected":false,"Unknown":[1],"GameControls":[
            {"$type":"Whatever","Type":"Tap","X":50,"Y":1e1,"Key":"Shift+Tab","Key_alt1":"  Shift  +  Tab ","Foo":1},
            {"Type":"tap","X":1,"Y":1},
            {"Type":"Tap","X":1,"Y":2,"Key":"ctrl + a"}]}],
        "Strings":{},"SkillData":{}})";
    KmmCfg cfg = readText(in);
    EXPECT_EQ(cfg.selectedIndex, -1);
    // Type names are case-sensitive. An unknown one drops that control with a message, and reading
    // goes on with the next, so two of the three controls are written.
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "Ignoring unknown Control type tap"));
    const std::string base =
        "            \"Tweaks\" : 0,\n            \"Exclusive\" : false,\n            \"ExclusiveDelay\" : 200,\n"
        "            \"XExpr\" : \"\",\n            \"YExpr\" : \"\",\n            \"XOverlayOffset\" : \"\",\n"
        "            \"YOverlayOffset\" : \"\",\n            \"StartCondition\" : \"\",\n"
        "            \"EnableCondition\" : \"\",\n            \"ShowOnOverlay\" : false,\n";
    const std::string guidance =
        "            \"GuidanceCategory\" : \"\",\n            \"Guidance\" : {\n\n            }\n";
    // UpdateVersion, UpdateArticleKey and CloudUpdateTimeUTC are missing from the input and are
    // written with defaults; ParserVersion is carried over.
    std::string expected =
        "{\n    \"MetaData\" : {\n        \"ParserVersion\" : \"12\",\n        \"UpdateVersion\" : \"1\",\n"
        "        \"UpdateArticleKey\" : \"\",\n        \"CloudUpdateTimeUTC\" : \"\"\n    },\n"
        "    \"ControlSchemes\" : [\n        {\n            \"Name\" : \"S\",\n            \"BuiltIn\" : false,\n"
        "            \"Selected\" : false,\n            \"IsBookMarked\" : false,\n"
        "            \"IsCategoryVisible\" : true,\n            \"KeyboardLayout\" : \"\",\n"
        "            \"GameControls\" : [\n";
    // The controls sit two levels deeper than the scheme's keys.
    auto indent = [](std::string text) {
        // Adds eight spaces to each line that is not empty, so 12 become 20. The text must end in
        // a newline, because the next line starts at end + 1.
        std::string out;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            std::string line = text.substr(start, end - start);
            out += (line.empty() ? "" : "        ") + line + "\n";
            start = end + 1;
        }
        return out;
    };
    expected += "                {\n" +
                indent("            \"$type\" : \"Tap, Tarvix\",\n            \"Type\" : \"Tap\",\n" + base +
                       "            \"X\" : 50.0,\n            \"Y\" : 10.0,\n"
                       "            \"Key\" : \"Shift + Tab\",\n"
                       "            \"Key_alt1\" : \"Shift + Tab\",\n" +
                       guidance) +
                "                },\n";
    // Key names are case-sensitive too: neither "ctrl" nor "a" is known, so each half turns into
    // "Undefined" instead of the document being refused. The missing Key_alt1 is written as an
    // empty text.
    expected += "                {\n" +
                indent("            \"$type\" : \"Tap, Tarvix\",\n            \"Type\" : \"Tap\",\n" + base +
                       "            \"X\" : 1.0,\n            \"Y\" : 2.0,\n"
                       "            \"Key\" : \"Undefined + Undefined\",\n"
                       "            \"Key_alt1\" : \"\",\n" +
                       guidance) +
                "                }\n";
    // Images is written even though the input has none, while the empty SkillData is left out.
    expected +=
        "            ],\n            \"Images\" : [\n\n            ]\n        }\n    ],\n"
        "    \"Strings\" : {\n\n    }\n}\n";
    EXPECT_EQ(kmmCfgToText(cfg), expected);
}

TEST(KmmCfgFormat, ImageDefaultsAndHexTexts) {
    KmmCfg cfg = readText(doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","MatchColor":"0x00FF00"},
        {"ImageId":"b","ImageType":"t","MatchColor":"zz","TextureCRC":"0xffffffffff","TextureCoord":[1,0.5]}])")));
    const auto& images = cfg.schemes[0].images;
    EXPECT_EQ(images[0].matchColor, 0xFF00u);
    EXPECT_EQ(images[0].textureCrcText, "-1");
    EXPECT_EQ(images[0].textureIndex, -1);
    // A text that is not hexadecimal gives 0, but the text itself is kept, because the writer puts
    // out the text and not the number. That is how "zz" and the leading zeros of "0x00FF00"
    // survive.
    EXPECT_EQ(images[1].matchColor, 0u);
    EXPECT_EQ(images[1].matchColorText, "zz");
    // Ten f digits make 40 bits, of which the low 32 are kept.
    EXPECT_EQ(images[1].textureCrc, 0xFFFFFFFFu);
    EXPECT_EQ(images[1].textureCoord, (std::vector<float>{1.0f, 0.5f}));
    std::string out = kmmCfgToText(cfg);
    EXPECT_NE(out.find("\"MatchColor\" : \"zz\""), std::string::npos);
    EXPECT_NE(out.find("\"MatchColor\" : \"0x00FF00\""), std::string::npos);
    EXPECT_NE(out.find("\"TextureCRC\" : \"-1\""), std::string::npos);
}

TEST(KmmCfgFormat, HexTextsAreReadAsScanfReadsThem) {
    struct Case {
        const char* text;
        uint32_t value;
    };
    // The prefix must be a lower-case "0x"; "0X12" and "12" give 0. What follows is read like
    // scanf's %x: leading blanks, a sign and a second "0x" are accepted, and reading stops at the
    // first character that does not fit, so "0x12zz" gives 0x12. Values wrap to 32 bits: "0x-1"
    // becomes 0xFFFFFFFF and "0x123456789" keeps 0x23456789.
    const Case cases[] = {{"0x0", 0},
                          {"0xFF", 0xFF},
                          {"0xdeadBEEF", 0xDEADBEEF},
                          {"0x 1f", 0x1F},
                          {"0x-1", 0xFFFFFFFF},
                          {"0x0x10", 0x10},
                          {"0x12zz", 0x12},
                          {"0X12", 0},
                          {"12", 0},
                          {"-1", 0},
                          {"0x", 0},
                          {"", 0},
                          {"0xg", 0},
                          {"0x123456789", 0x23456789}};
    for (const Case& c : cases) EXPECT_EQ(kmmParseHex(c.text), c.value) << c.text;
}

TEST(KmmCfgFormat, ReaderRefusesBrokenDocuments) {
    const std::string tap = R"({"Type":"Tap","X":1,"Y":1})";
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case breaks one rule in a document that is valid otherwise. Some numbers sit just past
    // a limit: 9223372036854775808 is one above the largest int64, and 1e39 is beyond a float's
    // maximum of about 3.4e38. 200.0 is a double to the parser although its value is whole.
    const Case cases[] = {
        {"top level not an object", "[]"},
        {"no MetaData", R"({"ControlSchemes":[],"Strings":{}})"},
        {"MetaData not an object", R"({"MetaData":"17","ControlSchemes":[],"Strings":{}})"},
        {"no ParserVersion", R"({"MetaData":{},"ControlSchemes":[],"Strings":{}})"},
        {"ParserVersion a number", R"({"MetaData":{"ParserVersion":17},"ControlSchemes":[],"Strings":{}})"},
        {"UpdateVersion a number",
         R"({"MetaData":{"ParserVersion":"17","UpdateVersion":2},"ControlSchemes":[],"Strings":{}})"},
        {"no ControlSchemes", R"({"MetaData":{"ParserVersion":"17"},"Strings":{}})"},
        {"ControlSchemes an object", R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":{},"Strings":{}})"},
        {"no Strings", doc(scheme(tap), "")},
        {"Strings group not an object", doc(scheme(tap), R"(,"Strings":{"en":"x"})")},
        {"Strings text not a string", doc(scheme(tap), R"(,"Strings":{"en":{"a":1}})")},
        {"SkillData member not an array", doc(scheme(tap), R"(,"Strings":{},"SkillData":{"a":1})")},
        {"SkillData not an object", doc(scheme(tap), R"(,"Strings":{},"SkillData":[])")},
        {"scheme not an object", doc("1")},
        {"no Name", doc(R"({"BuiltIn":false,"Selected":true,"GameControls":[]})")},
        {"no BuiltIn", doc(R"({"Name":"S","Selected":true,"GameControls":[]})")},
        {"no Selected", doc(R"({"Name":"S","BuiltIn":false,"GameControls":[]})")},
        {"Selected a number", doc(R"({"Name":"S","BuiltIn":false,"Selected":1,"GameControls":[]})")},
        {"no GameControls", doc(R"({"Name":"S","BuiltIn":false,"Selected":true})")},
        {"IsBookMarked a text", doc(scheme("", R"(,"IsBookMarked":"no")"))},
        {"Images not an array", doc(scheme("", R"(,"Images":{})"))},
        {"image not an object", doc(scheme("", R"(,"Images":[1])"))},
        {"no ImageId", doc(scheme("", R"(,"Images":[{"ImageType":"t"}])"))},
        {"no ImageType", doc(scheme("", R"(,"Images":[{"ImageId":"a"}])"))},
        {"TextureIndex a fraction",
         doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","TextureIndex":1.5}])"))},
        {"VertexIndex above int64",
         doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","VertexIndex":9223372036854775808}])"))},
        {"TextureCoord element a text",
         doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","TextureCoord":["1"]}])"))},
        {"TextureCoord beyond a float",
         doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","TextureCoord":[1e39,0]}])"))},
        {"VertexRect not an array", doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","VertexRect":1}])"))},
        {"MatchColor a number", doc(scheme("", R"(,"Images":[{"ImageId":"a","ImageType":"t","MatchColor":255}])"))},
        {"control not an object", doc(scheme("[]"))},
        {"control without Type", doc(scheme(R"({"X":1,"Y":1})"))},
        {"Type not a string", doc(scheme(R"({"Type":1})"))},
        {"Tap without X", doc(scheme(R"({"Type":"Tap","Y":1})"))},
        {"ExclusiveDelay a double", doc(scheme(R"({"Type":"Tap","X":1,"Y":1,"ExclusiveDelay":200.0})"))},
        {"Guidance member a number", doc(scheme(R"({"Type":"Tap","X":1,"Y":1,"Guidance":{"a":1}})"))},
        {"GuidanceCategory a number", doc(scheme(R"({"Type":"Tap","X":1,"Y":1,"GuidanceCategory":1})"))},
        {"a Dpad with a bad shared key", doc(scheme(R"({"Type":"Dpad","X":1,"Y":1,"Tweaks":"1"})"))},
        {"second scheme broken", R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[)" + scheme(tap) + "," +
                                     R"({"Name":"T"}],"Strings":{}})"},
    };
    for (const Case& c : cases) {
        // The text is parsed outside EXPECT_THROW, because a typing error in a case would
        // otherwise throw from the parser and pass for a refusal by KmmCfg.
        json::value v = json::parse(c.text);
        EXPECT_THROW(KmmCfg("p", v), std::exception) << c.what;
    }
    // Missing keys and wrong kinds are told apart.
    EXPECT_THROW(KmmCfg("p", json::parse(doc(scheme(tap), ""))), std::out_of_range);
    EXPECT_THROW(KmmCfg("p", json::parse(doc(R"({"Name":"S","BuiltIn":false,"Selected":1,"GameControls":[]})"))),
                 std::invalid_argument);
}

TEST(KmmCfgFormat, SkillDataSkipsWhatIsNotANumber) {
    tvxtest::LogCapture log;
    // Unlike a SkillData member of the wrong shape, a bad element does not refuse the document:
    // "x", null and 1e999, which is beyond a double, are dropped and the rest keep their order.
    // The last number is the largest uint64 and is rounded to the nearest double.
    KmmCfg cfg =
        readText(doc(scheme(""), R"(,"Strings":{},"SkillData":{"a":[1,"x",2.5,null,1e999,18446744073709551615]})"));
    EXPECT_EQ(cfg.skillData.at("a"), (std::vector<double>{1.0, 2.5, 18446744073709551615.0}));
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "Illegal type for a double value"));
}

TEST(KmmCfgFormat, SelectionOnRead) {
    auto named = [](const char* name, bool builtIn, bool selected) {
        return std::string(R"({"Name":")") + name + R"(","BuiltIn":)" + (builtIn ? "true" : "false") +
               R"(,"Selected":)" + (selected ? "true" : "false") + R"(,"GameControls":[]})";
    };
    // With no scheme flagged, selectedIndex is -1; the reader does not pick a scheme by itself.
    EXPECT_EQ(readText(doc(named("A", true, false) + "," + named("B", false, false))).selectedIndex, -1);
    KmmCfg two = readText(doc(named("A", true, true) + "," + named("B", false, true)));
    // With two schemes flagged, the index goes to B, which comes later and is not built in.
    EXPECT_EQ(two.selectedIndex, 1);
    EXPECT_TRUE(two.schemes[0].selected);  // both keep their flags
    // The searched text runs from A's Selected flag to B's name, so it is found just if A is still
    // written with true.
    EXPECT_NE(
        kmmCfgToText(two).find("\"Selected\" : true,\n            \"IsBookMarked\" : false,\n            "
                               "\"IsCategoryVisible\" : true,\n            \"KeyboardLayout\" : \"\",\n            "
                               "\"GameControls\" : [\n\n            ],\n            \"Images\" : [\n\n            ]\n"
                               "        },\n        {\n            \"Name\" : \"B\""),
        std::string::npos);
}

TEST(KmmCfgFormat, SelectingByName) {
    auto make = [](std::vector<std::pair<const char*, bool>> schemes) {
        KmmCfg cfg;
        for (auto [name, builtIn] : schemes) {
            KmmScheme s;
            s.name = name;
            s.builtIn = builtIn;
            cfg.schemes.push_back(std::move(s));
        }
        return cfg;
    };
    // Of two namesakes the one that is not built in is chosen, although the built-in one comes
    // first.
    KmmCfg a = make({{"X", true}, {"X", false}});
    a.selectScheme("X");
    EXPECT_EQ(a.selectedIndex, 1);
    EXPECT_FALSE(a.schemes[0].selected);
    EXPECT_TRUE(a.schemes[1].selected);

    // The X that is not built in is found at index 0. Y starts flagged and must lose its flag,
    // since its name differs.
    KmmCfg b = make({{"X", false}, {"X", true}, {"Y", false}});
    b.schemes[1].selected = true;
    b.schemes[2].selected = true;
    b.selectScheme("X");
    EXPECT_EQ(b.selectedIndex, 0);
    EXPECT_TRUE(b.schemes[0].selected);
    EXPECT_TRUE(b.schemes[1].selected);  // a later built-in namesake keeps its flag
    EXPECT_FALSE(b.schemes[2].selected);

    KmmCfg c = make({{"X", false}, {"x", false}});
    c.selectedIndex = 1;
    c.schemes[1].selected = true;
    EXPECT_FALSE(c.selectScheme("Z"));  // no such name: nothing changes
    EXPECT_EQ(c.selectedIndex, 1);
    EXPECT_FALSE(c.schemes[0].selected);
    EXPECT_TRUE(c.schemes[1].selected);
    EXPECT_TRUE(c.selectScheme("X"));  // names compare case-sensitively
    EXPECT_EQ(c.selectedIndex, 0);
    EXPECT_FALSE(c.schemes[1].selected);
}

TEST(KmmCfgFormat, GamepadControlsOfAScheme) {
    struct Case {
        const char* control;
        bool counts;
    };
    // The flag depends on certain fields, not on each key that names a gamepad button. A gamepad
    // button in a main slot such as KeyStartStop does not count, and an alternative made of blanks
    // is taken as empty. For Dpad, Pan and MOBASkill a GamepadStick counts as well. MOBASkill
    // counts KeyCancel_alt1 but not KeyMove_alt1, and the GenericSwipe, SmartScroll, FreeLook,
    // MOBADpad and Zoom cases stay false in spite of their gamepad keys.
    const Case cases[] = {
        {R"({"Type":"Tap","X":1,"Y":1,"Key":"A"})", false},
        {R"({"Type":"Tap","X":1,"Y":1,"Key_alt1":"GamepadA"})", true},
        {R"({"Type":"Tap","X":1,"Y":1,"Key_alt1":"  "})", false},
        {R"({"Type":"Tap","X":1,"Y":1,"Key_alt1":"nonsense"})", true},  // "Undefined" is a name
        {R"({"Type":"TapRepeat","X":1,"Y":1,"Key_alt1":"GamepadB"})", true},
        {R"({"Type":"Swipe","X1":1,"Y1":1,"X2":1,"Y2":1,"Key_alt1":"GamepadX"})", true},
        {R"({"Type":"GenericSwipe","X":1,"Y":1,"Up_alt1":"GamepadDpadUp"})", false},
        {R"({"Type":"SmartScroll","Swipes":[{"X1":1,"Y1":1,"X2":1,"Y2":1,"Speed":1,"Key_alt1":"GamepadY"}]})", false},
        {R"({"Type":"Dpad","X":1,"Y":1,"KeyLeft_alt1":"GamepadDpadLeft"})", true},
        {R"({"Type":"Dpad","X":1,"Y":1,"GamepadStick":"LeftStick"})", true},
        {R"({"Type":"Dpad","X":1,"Y":1,"KeyLeft":"A"})", false},
        {R"({"Type":"Pan","X":1,"Y":1,"KeyLookAround_alt1":"GamepadRThumb"})", true},
        {R"({"Type":"Pan","X":1,"Y":1,"GamepadStick":"RightStick.1"})", true},
        {R"({"Type":"MOBASkill","X":1,"Y":1,"KeyAutocastToggle_alt1":"GamepadA"})", true},
        {R"({"Type":"MOBASkill","X":1,"Y":1,"KeyMove_alt1":"GamepadA"})", false},
        {R"({"Type":"Pan","X":1,"Y":1,"KeyStartStop":"GamepadA"})", false},
        {R"({"Type":"MOBASkill","X":1,"Y":1,"GamepadStick":"LeftStick"})", true},
        {R"({"Type":"MOBASkill","X":1,"Y":1,"KeyCancel_alt1":"GamepadB"})", true},
        {R"({"Type":"FreeLook","X":1,"Y":1,"Key_alt1":"GamepadA"})", false},
        {R"({"Type":"MOBADpad","X":1,"Y":1,"KeyCancel_alt1":"GamepadA"})", false},
        {R"({"Type":"Zoom","GamepadStick":"LeftStick","Key_alt1":"GamepadA"})", false},
    };
    for (const Case& c : cases) {
        KmmCfg cfg = readText(doc(scheme(c.control)));
        EXPECT_EQ(cfg.schemes[0].hasGamepadControls, c.counts) << c.control;
    }
}

}  // namespace
