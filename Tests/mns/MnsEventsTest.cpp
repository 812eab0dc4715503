// Event objects and event files both ways: the member rule of the reader, the
// file of every event type byte for byte, and what a bad file gives.
#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>
#include <limits>
#include <regex>

#include "MnsTestSupport.h"
#include "ui/UiKeyNames.h"

namespace mnstest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Takes macro events from JSON to objects and back, singly and as whole files, and compares the
// results exactly. Loading turns each entry of the "Events" array into an object of the class its
// EventType names and drops the entries it refuses, with an error line for each. Saving has to
// give the same text as Qt's document writer, though it builds no JSON objects. The log in log_ is
// part of what is checked, so tests that run through several cases clear it before each one.
TEST_F(MnsTest, AFileOfEveryEventTypeReadsAndWritesBackByteForByte) {
    std::filesystem::create_directories(macroFolder());
    tvxtest::writeFile(eventFile("Every"), dataFile("events.json"));
    MnsEventList events = mnsLoadMacroEvents("Every");
    // The file's order fixes the indexes used below: keys at 0 and 1, mouse types 3 to 14 at 2 to
    // 13, IME text at 14, UI codes 0 to 5 at 15 to 20, then volume, gamepad and a late time at 21
    // to 23. A wrong count must stop the test before it indexes.
    ASSERT_EQ(events.size(), 24u);
    EXPECT_THAT(problems(log_), IsEmpty());

    // The cast gives null when the reader chose another class, so the pointer is asserted before
    // it is used.
    auto* keyDown = dynamic_cast<MnsKeyEvent*>(events[0].get());
    ASSERT_NE(keyDown, nullptr);
    EXPECT_EQ(keyDown->keyCode, uiKeyCodeFromName("A"));
    EXPECT_EQ(keyDown->action, 1);
    auto* keyUp = dynamic_cast<MnsKeyEvent*>(events[1].get());
    ASSERT_NE(keyUp, nullptr);
    EXPECT_EQ(keyUp->keyCode, uiKeyCodeFromName("Enter"));
    EXPECT_EQ(keyUp->action, 2);
    EXPECT_EQ(keyUp->timestamp, 120);
    // The types run without gaps, so type 3 sits at index 2 and type 14 at index 13.
    for (int type = 3; type <= 14; ++type) {
        auto* mouse = dynamic_cast<MnsMouseEvent*>(events[static_cast<size_t>(type - 1)].get());
        ASSERT_NE(mouse, nullptr) << type;
        EXPECT_EQ(mouse->type, type);
    }
    auto* move = dynamic_cast<MnsMouseEvent*>(events[2].get());
    EXPECT_EQ(move->x, 12.3456);
    EXPECT_EQ(move->y, 50.0);
    // Index 13 is type 14, MouseWheel; its delta must keep its sign.
    EXPECT_EQ(dynamic_cast<MnsMouseEvent*>(events[13].get())->delta, -240);
    auto* ime = dynamic_cast<MnsImeEvent*>(events[14].get());
    ASSERT_NE(ime, nullptr);
    // The text is given as UTF-8 bytes, two for each accented letter.
    EXPECT_EQ(ime->text, "h\xc3\xa9llo w\xc3\xb6rld");
    for (int code = 0; code <= 5; ++code) {
        auto* ui = dynamic_cast<MnsUiEvent*>(events[static_cast<size_t>(15 + code)].get());
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->name, mnsUiEventName(code));
        // A plain UI event must not come back as the volume class, whose extra members would then
        // be written to the file too.
        EXPECT_EQ(dynamic_cast<MnsUiVolumeSetEvent*>(ui), nullptr);
    }
    auto* volume = dynamic_cast<MnsUiVolumeSetEvent*>(events[21].get());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->name, "") << "a volume set carries no UI name";
    EXPECT_TRUE(volume->mute);
    EXPECT_EQ(volume->level, 7);
    EXPECT_EQ(volume->maxLevel, 15);
    auto* pad = dynamic_cast<MnsGamepadAnalogEvent*>(events[22].get());
    ASSERT_NE(pad, nullptr);
    // The triggers take both ends of 0 to 255, and the left stick both ends of the signed 16-bit
    // range, so a narrower or unsigned member would show up here.
    EXPECT_EQ(std::vector<int>({pad->packetNumber, pad->buttons, pad->leftTrigger, pad->rightTrigger, pad->leftStickX,
                                pad->leftStickY, pad->rightStickX, pad->rightStickY}),
              std::vector<int>({17, 4096, 255, 0, -32768, 32767, 100, -100}));
    EXPECT_EQ(events[23]->timestamp, int64_t{4294967296000}) << "a time past 32 bits is kept";

    auto macro = std::make_unique<MnsMacro>();
    // The list is moved, not copied: the macro now owns the event objects and the local list is no
    // longer used.
    macro->events = std::move(events);
    mnsSaveMacroToFile(macro, "Copy");
    // Compares bytes, not parsed values, so member order, indentation and number format have to
    // match the data file as well.
    EXPECT_EQ(tvxtest::readFile(eventFile("Copy")), dataFile("events.json"));
    EXPECT_THAT(problems(log_), IsEmpty());
}

TEST_F(MnsTest, EventObjectsFollowTheMemberRule) {
    // A row describes either an accepted event, with an expected object and no line, or a refused
    // one, with a line and an empty expected text.
    struct Case {
        const char* json;
        // Fractions in whole-number members are rounded, halves away from zero: 1234.5 gives 1235,
        // -2.5 gives -3 and 14.4 gives 14. X and Y keep their fractions. An unknown member such as
        // Extra is ignored and not written back.
        const char* expected;  // the event written back, or "" when refused
        // The pattern must match the whole line, with [0-9]+ standing for the source line number.
        // The type numbers are those of QJsonValue: 2 for Double, 3 for String, 4 for Array, 5 for
        // Object. A null member is reported as Not defined, just like an absent one.
        const char* line;      // the error line (a regex), or ""
    } cases[] = {
        {R"({"EventType":"KeyDown","KeyName":"A","Timestamp":1500})",
         R"({"EventType":"KeyDown","KeyName":"A","Timestamp":1500})", ""},
        {R"({"Timestamp":1234.5,"EventType":"UiHome","Extra":1})", R"({"EventType":"UiHome","Timestamp":1235})", ""},
        {R"({"EventType":"UiBack","Timestamp":-2.5})", R"({"EventType":"UiBack","Timestamp":-3})", ""},
        {R"({"EventType":"UiVolumeSet","Mute":false,"Level":7.5,"MaxLevel":14.4,"Timestamp":0})",
         R"({"EventType":"UiVolumeSet","Level":8,"MaxLevel":14,"Mute":false,"Timestamp":0})", ""},
        {R"({"EventType":"MouseMove","X":12.3456,"Y":0.5,"Delta":2.5,"Timestamp":9})",
         R"({"Delta":3,"EventType":"MouseMove","Timestamp":9,"X":12.3456,"Y":0.5})", ""},
        {R"({"EventType":"IME","Msg":"a\"b","Timestamp":1})", R"({"EventType":"IME","Msg":"a\"b","Timestamp":1})", ""},
        {R"({"EventType":"Client","Timestamp":1})", "", "Invalid mouse event found Client"},
        {R"({"EventType":"mousemove","X":1,"Y":1,"Delta":0,"Timestamp":1})", "", "Invalid mouse event found mousemove"},
        {R"({"EventType":"uiHome","Timestamp":1})", "", "Invalid mouse event found uiHome"},
        {R"({"EventType":"KeyUp","KeyName":"NoSuchKey","Timestamp":1})", "", "Invalid key name found NoSuchKey"},
        {R"({"EventType":"KeyUp","KeyName":"Undefined","Timestamp":1})", "", "Invalid key name found Undefined"},
        {R"({"EventType":"KeyUp","KeyName":"A"})", "",
         "mnsConvertJsonObjToEvent: [0-9]+: json value Timestamp: Not defined"},
        {R"({"EventType":"KeyUp","KeyName":"A","Timestamp":null})", "",
         "mnsConvertJsonObjToEvent: [0-9]+: json value Timestamp: Not defined"},
        {R"({"EventType":"KeyUp","KeyName":"A","Timestamp":"3"})", "",
         "mnsConvertJsonObjToEvent: [0-9]+: json value Timestamp: Invalid type 3 expected Double"},
        {R"({"KeyName":"A","Timestamp":3})", "", "mnsConvertJsonObjToEvent: [0-9]+: json value EventType: Not defined"},
        {R"({"EventType":5,"Timestamp":3})", "",
         "mnsConvertJsonObjToEvent: [0-9]+: json value EventType: Invalid type 2 expected String"},
        {R"({"EventType":"UiVolumeSet","Mute":1,"Level":1,"MaxLevel":2,"Timestamp":0})", "",
         ".*json value Mute: Invalid type 2 expected Bool"},
        {R"({"EventType":"MouseDown","X":"12","Y":1,"Delta":0,"Timestamp":0})", "",
         ".*json value X: Invalid type 3 expected Double"},
        {R"({"EventType":"MouseDown","X":1,"Y":[],"Delta":0,"Timestamp":0})", "",
         ".*json value Y: Invalid type 4 expected Double"},
        {R"({"EventType":"IME","Msg":{},"Timestamp":0})", "", ".*json value Msg: Invalid type 5 expected String"},
        {R"({"EventType":"GamepadAnalog","PacketNumber":1,"Buttons":2,"LeftTrigger":3,"RightTrigger":4,)"
         R"("LeftStickX":5,"LeftStickY":6,"RightStickX":7,"Timestamp":0})",
         "", ".*json value RightStickY: Not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Needed for the count of exactly one line below, which would otherwise include the lines
        // of earlier cases.
        log_.clear();
        std::unique_ptr<MnsInputEvent> e = mnsConvertJsonObjToEvent(object(c.json));
        // Tests the first character: an empty expected text marks an event that must be refused.
        if (*c.expected) {
            ASSERT_NE(e, nullptr);
            // Both sides are JSON objects here, so the order of members does not matter; the file
            // tests cover the order.
            EXPECT_EQ(e->toJson(), object(c.expected));
            EXPECT_THAT(problems(log_), IsEmpty());
        } else {
            EXPECT_EQ(e, nullptr);
            // One refused event gives one line, even where more is wrong: the Client case has no
            // X, Y or Delta either, yet only its name is reported.
            ASSERT_EQ(log_.lines(XLOG_MODULE_MNS).size(), 1u);
            EXPECT_EQ(log_.lines(XLOG_MODULE_MNS)[0].level, XLOG_LEVEL_E);
            EXPECT_THAT(log_.texts(XLOG_MODULE_MNS)[0], MatchesRegex(c.line));
        }
    }
}

TEST_F(MnsTest, EventsWriteTheirObjects) {
    EXPECT_EQ(MnsInputEvent(5).toJson(), QJsonObject()) << "the base event has no object";
    // Key code 500 has no name, so the writer puts "Undefined" in its place, a name the reader
    // refuses.
    EXPECT_EQ(MnsKeyEvent(1, 500, 1).toJson(), object(R"({"EventType":"KeyDown","KeyName":"Undefined","Timestamp":1})"))
        << "a code without a name";
    EXPECT_EQ(MnsKeyEvent(1, 46, 3).toJson(), object(R"({"EventType":"KeyUp","KeyName":"A","Timestamp":1})"))
        << "any action but 1 is an up";
    // Type 99 lies outside 3 to 14, so its name is empty, but the object is still written with all
    // its members.
    EXPECT_EQ(MnsMouseEvent(2, 99, 1.5, 2, 0).toJson(),
              object(R"({"EventType":"","Timestamp":2,"X":1.5,"Y":2,"Delta":0})"));
    MnsGamepadAnalogEvent pad;
    EXPECT_EQ(pad.toJson()["EventType"], "GamepadAnalog");

    // A code without a name is written, then dropped on the way back.
    auto macro = std::make_unique<MnsMacro>();
    macro->events.push_back(std::make_unique<MnsKeyEvent>(1, 500, 1));
    macro->events.push_back(std::make_unique<MnsUiEvent>(2, "UiHome"));
    mnsSaveMacroToFile(macro, "Unnamed");
    MnsEventList back = mnsLoadMacroEvents("Unnamed");
    // Two events went out and one comes back: the key event is refused on reading, and the UI
    // event with time 2 stays.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->timestamp, 2);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_MNS, "Invalid key name found Undefined"));
}

// The file text is written without building objects: it must stay the
// document writer's text for any member value.
TEST_F(MnsTest, TheEventFileTextIsTheDocumentWritersText) {
    // The reference text: the same events built as a JSON tree and written by Qt with indentation.
    const auto qtText = [](const MnsEventList& events) {
        QJsonObject root;
        root.insert("Events", mnsEventsToJson(events));
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    };
    // The empty list is a case of its own, since an array without elements is laid out differently
    // from one with some.
    EXPECT_EQ(mnsEventFileText({}), qtText({})) << "no events";

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    MnsEventList events;
    // The base event gives an empty object, which still takes up a place in the array.
    events.push_back(std::make_unique<MnsInputEvent>(3));
    // Each value goes in as X and its negative as Y, which covers both signs. The set has the
    // negative zero, values that need an exponent, 2 to the 53rd, the smallest double above zero,
    // and NaN and infinity, which JSON has no number for and Qt writes as null.
    for (const double v : {0.0, -0.0, 0.1, 1e-7, 12.3456, 50.0, 1e21, 9007199254740992.0, 1e300, -5e-324, nan, inf})
        events.push_back(std::make_unique<MnsMouseEvent>(-7, 3, v, -v, -240));
    // These reach the escaping rules: quotes, backslashes, control characters, two-byte and
    // four-byte UTF-8, bytes that are not valid UTF-8, and a slash, which JSON allows both bare
    // and escaped. The time of 2 to the 40th does not fit in 32 bits.
    for (const char* text : {"", "plain text", "say \"hi\"", "back\\slash", "line\nbreak\ttab", "\x01\x1f\x7f",
                             "h\xc3\xa9llo", "\xf0\x9f\x98\x80", "bad \xff\xfe utf-8", "/slash/"})
        events.push_back(std::make_unique<MnsImeEvent>(int64_t{1} << 40, text));
    // Names need the same escaping as texts, so this one carries quotes.
    events.push_back(std::make_unique<MnsUiEvent>(9, "Ui\"Odd\""));
    events.push_back(std::make_unique<MnsUiVolumeSetEvent>(10, true, 7, 15));
    // Brings in the "Undefined" key name, which the fast writer has to produce as well.
    events.push_back(std::make_unique<MnsKeyEvent>(11, 500, 1));
    auto pad = std::make_unique<MnsGamepadAnalogEvent>();
    pad->leftStickX = -32768;
    pad->rightTrigger = 255;
    events.push_back(std::move(pad));
    EXPECT_EQ(mnsEventFileText(events).toStdString(), qtText(events).toStdString());
}

TEST_F(MnsTest, ABadFileLoadsWhatItCanAndNoMore) {
    struct Case {
        // Text that does not parse, empty text and a top-level array all end in the same line,
        // because none of them has an "Events" member to find.
        const char* text;
        // The times tell which entries survived and in what order. In the mixed case only the two
        // valid UI events are left, with times 1 and 3.
        std::vector<int64_t> timestamps;
        // One line for each dropped entry, in file order. The number, the string and the null in
        // the array have no members, so they are reported as lacking an EventType; a bad entry
        // does not stop the ones after it.
        std::vector<std::string> lines;  // regexes, in order
    } cases[] = {
        {"[1, 2]", {}, {"mnsLoadMacroEvents: [0-9]+: json value Events: Not defined"}},
        {"not json at all", {}, {"mnsLoadMacroEvents: [0-9]+: json value Events: Not defined"}},
        {"", {}, {"mnsLoadMacroEvents: [0-9]+: json value Events: Not defined"}},
        {R"({"Events": null})", {}, {".*json value Events: Not defined"}},
        {R"({"Events": {}})", {}, {"mnsLoadMacroEvents: [0-9]+: json value Events: Invalid type 5 expected Array"}},
        {R"({"Events": [5, "x", {"EventType":"UiHome","Timestamp":1}, {"EventType":"Client","Timestamp":2},)"
         R"( {"EventType":"UiBack","Timestamp":3}, null]})",
         {1, 3},
         {".*json value EventType: Not defined", ".*json value EventType: Not defined",
          "Invalid mouse event found Client", ".*json value EventType: Not defined"}},
    };
    std::filesystem::create_directories(macroFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log_.clear();
        tvxtest::writeFile(eventFile("Bad"), c.text);
        std::vector<int64_t> timestamps;
        for (const auto& e : mnsLoadMacroEvents("Bad")) timestamps.push_back(e->timestamp);
        EXPECT_EQ(timestamps, c.timestamps);
        std::vector<std::string> lines = problems(log_);
        // Both lists are indexed together below, so a different count has to end the test here.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_THAT(lines[i], MatchesRegex(c.lines[i]));
    }
    log_.clear();
    // Nothing at all may be logged here, not just no problems, so this reads the full text of the
    // module's log.
    EXPECT_THAT(mnsLoadMacroEvents("Missing"), IsEmpty());
    EXPECT_THAT(log_.texts(XLOG_MODULE_MNS), IsEmpty()) << "a missing file is no error";
}

TEST(MnsNames, MouseAndUiEventNamesBothWays) {
    // Starts with the name of type 3, hence the index type - 3: MouseWheel, type 14, is the
    // twelfth entry at index 11.
    const char* mouse[] = {"MouseMove",       "MouseDown",         "MouseUp",         "MouseMButtonDown",
                           "MouseMButtonUp",  "MouseRButtonDown",  "MouseRButtonUp",  "MouseXButton1Down",
                           "MouseXButton1Up", "MouseXButton2Down", "MouseXButton2Up", "MouseWheel"};
    for (int type = 3; type <= 14; ++type) {
        EXPECT_EQ(mnsMouseEventName(type), mouse[type - 3]);
        EXPECT_EQ(mnsMouseEventType(mouse[type - 3]), type);
    }
    // The UI codes start at 0, so here the index is the code itself.
    const char* ui[] = {"UiBack", "UiHome", "UiRecentApps", "UiVolumeUp", "UiVolumeDown", "UiShake"};
    for (int code = 0; code <= 5; ++code) {
        EXPECT_EQ(mnsUiEventName(code), ui[code]);
        EXPECT_EQ(mnsUiEventType(ui[code]), code);
    }
    // The mouse names cover 3 to 14, so 2 and 15 are the nearest numbers outside on either side;
    // for the UI codes 0 to 5 these are -1 and 6.
    for (int outside : {-1, 0, 1, 2, 15}) EXPECT_EQ(mnsMouseEventName(outside), "") << outside;
    for (int outside : {-1, 6}) EXPECT_EQ(mnsUiEventName(outside), "") << outside;
    // Names match exactly: another case, a trailing space or an empty text is unknown. UiVolumeSet
    // has a class of its own and no UI code.
    for (const char* other : {"mousemove", "MouseMove ", "", "UiVolumeSet"}) {
        EXPECT_EQ(mnsMouseEventType(other), 0) << other;
        // An unknown name gives 0. For mouse events that is outside the valid types, but for UI
        // events it is also the code of UiBack, so 0 alone does not tell the two apart.
        EXPECT_EQ(mnsUiEventType(other), 0) << other;
    }
}

}  // namespace
}  // namespace mnstest
