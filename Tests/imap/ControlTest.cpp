/*
 * Checks how key combos and the tap, swipe and scroll controls are read from JSON entries and
 * written back. Many tests run a table of cases: an entry is parsed, a control is built from it,
 * and the text of its toJson output is compared with the expected text, so key order and number
 * form count as well as values. The helpers at the top build those texts and the code lists. The
 * runtime test changes a factory table that outlives the controls, so it clears the entries it
 * uses.
 */
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <sstream>
#include <stdexcept>

#include "imap/ImapControlTap.h"
#include "xpl/Xjson.h"

namespace json = boost::json;

namespace {

// Boost.JSON compares objects without regard to key order, so the tests compare this text instead.
// It also tells 1 from 1.0.
std::string pretty(const json::object& o) {
    std::ostringstream s;
    xjsonWritePretty(o, s);
    return s.str();
}

std::string prettyOf(const std::string& text) { return pretty(json::parse(text).as_object()); }

// Raw numbers are used, so the tables also pin the numeric values of the codes in them.
ImapKeyCombo combo(std::initializer_list<int> codes) {
    ImapKeyCombo out;
    for (int c : codes) out.push_back(static_cast<UiKeyCode>(c));
    return out;
}

// Bare members in written order, with no braces and no final comma, so a test can put its own keys
// after them. These are the values after a read; a new control has ShowOnOverlay true.
constexpr const char* kBaseDefaults =
    R"("Tweaks":0,"Exclusive":false,"ExclusiveDelay":200,"XExpr":"","YExpr":"","XOverlayOffset":"",)"
    R"("YOverlayOffset":"","StartCondition":"","EnableCondition":"","ShowOnOverlay":false)";

// Names match by exact case, and an unknown name gives code 1 instead of a failure: "ctrl + a"
// reads as {1, 1}. A text with no names in it reads as the single code 0, not as an empty combo.
TEST(KeyCombo, ParseTable) {
    struct Case {
        const char* text;
        ImapKeyCombo codes;
    };
    // Where a blank part stands decides whether it counts. It is dropped at the front, as "+A"
    // gives only 46, but kept as 0 at the end, as "A+" gives {46, 0}. Two pluses side by side act
    // as one, while a space between them makes a blank part, so "A+ +B" gives {46, 0, 47}.
    const Case cases[] = {
        {"", combo({0})},
        {"Ctrl + A", combo({7, 46})},
        {"Shift+Tab", combo({6, 3})},
        {"  Shift   +   Tab  ", combo({6, 3})},
        {"A+", combo({46, 0})},
        {"A++B", combo({46, 47})},
        {"A+ +B", combo({46, 0, 47})},
        {"+A", combo({46})},
        {"+", combo({0})},
        {"   ", combo({0})},
        {"ctrl + a", combo({1, 1})},
        {"GamepadA.1 + GamepadRTrigger.3", combo({172, 233})},
    };
    for (const Case& c : cases) EXPECT_EQ(imapParseKeyCombo(c.text), c.codes) << '"' << c.text << '"';
}

// Code 0 writes no name, and a separator appears only once something stands before it: {0, 46}
// gives "A" but {46, 0} gives "A + ". An empty combo and {0} both write an empty text, which reads
// back as {0}.
TEST(KeyCombo, JoinTable) {
    EXPECT_EQ(imapKeyComboToString({}), "");
    EXPECT_EQ(imapKeyComboToString(combo({0})), "");
    EXPECT_EQ(imapKeyComboToString(combo({7, 46})), "Ctrl + A");
    EXPECT_EQ(imapKeyComboToString(combo({0, 46})), "A");
    EXPECT_EQ(imapKeyComboToString(combo({46, 0})), "A + ");
    EXPECT_EQ(imapKeyComboToString(combo({1, 1})), "Undefined + Undefined");
    // What a join writes reads back to the same codes.
    for (const ImapKeyCombo& c : {combo({46, 0}), combo({7, 6, 46}), combo({1})})
        EXPECT_EQ(imapParseKeyCombo(imapKeyComboToString(c)), c);
}

// The binding writer makes its texts in the entry itself: the same texts as the
// join, the alternate as each mode asks, keys already there left as they are.
TEST(KeyCombo, BindingWriterTable) {
    const std::string longKey(70, 'K');  // "_alt1" made past any fixed buffer
    struct Case {
        std::string before;  // the entry's keys before the write
        std::string key;
        ImapKeyBinding binding;
        ImapAltWrite alt;
        std::string after;
    };
    // With WhenSet the alternate is left out if its joined text would be empty, so {0, 0} adds no
    // key while {0, 47} adds "B". Always writes the key even then, and a binding with no combos
    // gives two empty texts.
    const Case cases[] = {
        {"{}",
         "Key",
         {combo({7, 46}), combo({148})},
         ImapAltWrite::Always,
         R"({"Key":"Ctrl + A","Key_alt1":"GamepadA"})"},
        {"{}", "Key", {combo({46, 0}), combo({0, 46})}, ImapAltWrite::Always, R"({"Key":"A + ","Key_alt1":"A"})"},
        {"{}", "Key", {combo({46}), combo({0})}, ImapAltWrite::Always, R"({"Key":"A","Key_alt1":""})"},
        {"{}", "Key", {combo({46}), combo({0})}, ImapAltWrite::WhenSet, R"({"Key":"A"})"},
        {"{}", "Key", {combo({46}), combo({0, 0})}, ImapAltWrite::WhenSet, R"({"Key":"A"})"},
        {"{}", "Key", {combo({46}), combo({0, 47})}, ImapAltWrite::WhenSet, R"({"Key":"A","Key_alt1":"B"})"},
        {"{}", "Key", {combo({46}), combo({1})}, ImapAltWrite::Never, R"({"Key":"A"})"},
        {"{}", "Key", {}, ImapAltWrite::Always, R"({"Key":"","Key_alt1":""})"},
        {"{}", "Key", {combo({46})}, ImapAltWrite::WhenSet, R"({"Key":"A"})"},
        {R"({"Key":7,"Key_alt1":"X"})",
         "Key",
         {combo({46}), combo({47})},
         ImapAltWrite::Always,
         R"({"Key":7,"Key_alt1":"X"})"},
        {"{}",
         longKey,
         {combo({46}), combo({47})},
         ImapAltWrite::Always,
         R"({")" + longKey + R"(":"A",")" + longKey + R"(_alt1":"B"})"},
    };
    for (const Case& c : cases) {
        json::object out = json::parse(c.before).as_object();
        imapWriteKeyBinding(out, c.key, c.binding, c.alt);
        EXPECT_EQ(pretty(out), prettyOf(c.after)) << c.after;
    }
}

// An entry without ShowOnOverlay reads it as false, while a new control starts with true, so the
// two constructors need their own defaults.
TEST(ControlBase, DefaultsOnReadDifferFromANewControl) {
    ImapControlTap read(json::parse(R"({"X":1,"Y":2})"));
    EXPECT_FALSE(read.showOnOverlay);
    EXPECT_TRUE(read.enabled);
    EXPECT_EQ(read.exclusiveDelay, 200);
    EXPECT_EQ(read.key, imapMakeKeyBindings("", ""));
    EXPECT_EQ(pretty(read.toJson()),
              prettyOf(std::string("{") + kBaseDefaults + R"(,"X":1.0,"Y":2.0,"Key":"","Key_alt1":""})"));

    ImapControlTap made;
    EXPECT_TRUE(made.showOnOverlay);
    EXPECT_EQ(made.tweaks, 0);
    EXPECT_FALSE(made.exclusive);
    EXPECT_EQ(made.exclusiveDelay, 200);
    EXPECT_EQ(made.x, 0);
}

// The entry lists its keys in another order than the writer, so the result shows that the order
// comes from the control and not from the file. The unknown key is dropped, and "Shift+Tab" comes
// back with spaces around the plus.
TEST(ControlBase, KeysReadAndWrittenInOrder) {
    const std::string entry =
        R"({"ShowOnOverlay":true,"EnableCondition":"e","StartCondition":"s","YOverlayOffset":"-2","XOverlayOffset":"1.5",)"
        R"("YExpr":"y","XExpr":"x","ExclusiveDelay":-7,"Exclusive":true,"Tweaks":4294967297,"X":50,"Y":0.25,)"
        R"("Key":"Shift+Tab","Key_alt1":"GamepadA","Unknown":1})";
    // Tweaks is 2^32 + 1 here, so cutting it to 32 bits leaves 1 and the read does not fail.
    ImapControlTap tap(json::parse(entry));
    EXPECT_EQ(tap.tweaks, 1);  // the low 32 bits
    EXPECT_EQ(pretty(tap.toJson()),
              prettyOf(R"({"Tweaks":1,"Exclusive":true,"ExclusiveDelay":-7,"XExpr":"x","YExpr":"y",)"
                       R"("XOverlayOffset":"1.5","YOverlayOffset":"-2","StartCondition":"s","EnableCondition":"e",)"
                       R"("ShowOnOverlay":true,"X":50.0,"Y":0.25,"Key":"Shift + Tab","Key_alt1":"GamepadA"})"));
}

// No written key carries enabled, so the copy has to take it over directly. Clearing the source's
// first combo afterwards proves that the copy holds its own key lists.
TEST(ControlBase, CopyKeepsEnabled) {
    ImapControlTap tap;
    tap.enabled = false;
    tap.key = imapMakeKeyBindings("Ctrl + A", "");
    ImapControlTap copy(tap);
    EXPECT_FALSE(copy.enabled);
    tap.key[0].clear();
    EXPECT_EQ(copy.key[0], combo({7, 46}));
}

TEST(TapControls, WrittenForms) {
    struct Case {
        const char* name;
        std::string entry;
        std::string written;  // after the shared keys
    };
    // TapRepeat reads a missing Count and Delay as 1 and 16, not the 5 and 100 of a new control. A
    // swipe inside SmartScroll loses its alternate when written: "GamepadB" goes in, and only
    // "Key":"Q" comes out.
    const Case cases[] = {
        {"TapRepeat defaults", R"({"X":1,"Y":2})",
         R"("X":1.0,"Y":2.0,"Count":1,"Delay":16,"RepeatUntilKeyUp":true,"Key":"","Key_alt1":"")"},
        {"TapRepeat binding after the counters",
         R"({"Key":"F1","X":1.5,"Y":2,"Count":3,"Delay":40,"RepeatUntilKeyUp":false,"Key_alt1":"GamepadX"})",
         R"("X":1.5,"Y":2.0,"Count":3,"Delay":40,"RepeatUntilKeyUp":false,"Key":"F1","Key_alt1":"GamepadX")"},
        {"Swipe", R"({"X1":1,"Y1":2,"X2":3,"Y2":4,"Speed":200})",
         R"("X1":1.0,"Y1":2.0,"X2":3.0,"Y2":4.0,"Speed":200.0,"Hold":false,"KeyUpStop":false,"Key":"","Key_alt1":"")"},
        {"GenericSwipe writes no alternates",
         R"({"X":10,"Y":20,"Activate":"G","Up":"W","Up_alt1":"GamepadDpadUp","Diff3":"3"})",
         R"("X":10.0,"Y":20.0,"Activate":"G","Deactivate":"","Left":"","Right":"","Up":"W","Down":"",)"
         R"("Diff1":"","Diff2":"","Diff3":"3")"},
        {"SmartScroll defaults", R"({"Swipes":[]})", R"("X":50.0,"Y":50.0,"Speed":200.0,"Swipes":[])"},
        {"SmartScroll swipes",
         R"({"X":5,"Y":6,"Swipes":[{"X1":1,"Y1":2,"X2":3,"Y2":4,"Speed":9.5,"Key":"Q","Key_alt1":"GamepadB"},)"
         R"({"Name":"n","EnableCondition":"c","X1":0,"Y1":0,"X2":0,"Y2":0,"Speed":1}]})",
         R"("X":5.0,"Y":6.0,"Speed":200.0,"Swipes":[{"X1":1.0,"Y1":2.0,"X2":3.0,"Y2":4.0,"Speed":9.5,"Name":"",)"
         R"("EnableCondition":"","Key":"Q"},{"X1":0.0,"Y1":0.0,"X2":0.0,"Y2":0.0,"Speed":1.0,"Name":"n",)"
         R"("EnableCondition":"c","Key":""}])"},
    };
    for (const Case& c : cases) {
        json::value entry = json::parse(c.entry);
        json::object written;
        std::string name = c.name;
        // The case name picks the type by its prefix, so a new case has to start with the type's
        // name. rfind with position 0 matches only at the start, which keeps "GenericSwipe" from
        // being taken for "Swipe". A name that fits none of these is built as SmartScroll.
        if (name.rfind("TapRepeat", 0) == 0)
            written = ImapControlTapRepeat(entry).toJson();
        else if (name.rfind("Swipe", 0) == 0)
            written = ImapControlSwipe(entry).toJson();
        else if (name.rfind("GenericSwipe", 0) == 0)
            written = ImapControlGenericSwipe(entry).toJson();
        else
            written = ImapControlSmartScroll(entry).toJson();
        EXPECT_EQ(pretty(written), prettyOf(std::string("{") + kBaseDefaults + "," + c.written + "}")) << c.name;
    }
}

// Slot 1 of a binding is the alternate. Leaving it out of the written text must not mean losing it
// in memory, after a read or in a copy.
TEST(TapControls, AlternatesReadButNotWrittenAreKept) {
    ImapControlGenericSwipe g(json::parse(R"({"X":1,"Y":1,"Up_alt1":"GamepadDpadUp"})"));
    EXPECT_EQ(g.up[1], combo({138}));
    ImapControlGenericSwipe copy(g);
    EXPECT_EQ(copy.up[1], combo({138}));
    ImapControlSmartScroll s(
        json::parse(R"({"Swipes":[{"X1":1,"Y1":2,"X2":3,"Y2":4,"Speed":5,"Key_alt1":"GamepadY"}]})"));
    EXPECT_EQ(s.swipes.at(0).key[1], combo({151}));
}

TEST(TapControls, NewControlDefaults) {
    ImapControlTapRepeat r;
    EXPECT_EQ(r.count, 5);
    EXPECT_EQ(r.delay, 100);
    EXPECT_TRUE(r.repeatUntilKeyUp);
    ImapControlSwipe s;
    EXPECT_EQ(s.speed, 200.0);
    EXPECT_FALSE(s.hold);
    ImapControlSmartScroll ss;
    EXPECT_EQ(ss.x, 0);
    EXPECT_EQ(ss.speed, 200.0);
    EXPECT_TRUE(ss.swipes.empty());
    // Both slots exist even with no keys bound, so key[0] and key[1] can be indexed on a new tap
    // control.
    EXPECT_EQ(ImapControlTap().key.size(), 2u);
}

// Integer fields refuse a double even when it is whole, as with 200.0, and a flag refuses 0 and 1.
// Speed is optional on SmartScroll itself yet required in each of its swipes.
TEST(TapControls, BadEntriesThrow) {
    struct Case {
        const char* type;
        const char* entry;
    };
    const Case cases[] = {
        {"Tap", R"({"Y":1})"},
        {"Tap", R"({"X":1})"},
        {"Tap", R"({"X":"1","Y":1})"},
        {"Tap", R"({"X":1e999,"Y":1})"},  // no finite value: could not be written back
        {"Swipe", R"({"X1":1,"Y1":1,"X2":1,"Y2":1,"Speed":-1e999})"},
        {"Tap", R"({"X":1,"Y":1,"Key":5})"},
        {"Tap", R"({"X":1,"Y":1,"Key_alt1":null})"},
        {"Tap", R"({"X":1,"Y":1,"ExclusiveDelay":200.0})"},
        {"Tap", R"({"X":1,"Y":1,"Tweaks":true})"},
        {"Tap", R"({"X":1,"Y":1,"Tweaks":18446744073709551615})"},
        {"Tap", R"({"X":1,"Y":1,"ShowOnOverlay":1})"},
        {"Tap", R"({"X":1,"Y":1,"XExpr":3})"},
        {"Tap", "[1,2]"},
        {"TapRepeat", R"({"X":1,"Y":1,"Delay":16.0})"},
        {"TapRepeat", R"({"X":1,"Y":1,"RepeatUntilKeyUp":0})"},
        {"Swipe", R"({"X1":1,"Y1":1,"X2":1})"},
        {"Swipe", R"({"X1":1,"Y1":1,"X2":1,"Y2":1,"Hold":"true"})"},
        {"GenericSwipe", R"({"X":1})"},
        {"SmartScroll", R"({"X":1,"Y":1})"},
        {"SmartScroll", R"({"Swipes":{}})"},
        {"SmartScroll", R"({"Swipes":[1]})"},
        {"SmartScroll", R"({"Swipes":[{"X1":1,"Y1":2,"X2":3,"Y2":4}]})"},
    };
    for (const Case& c : cases) {
        // Parsed outside the checked call, so a mistyped test text fails the test instead of
        // passing as a refused entry.
        json::value entry = json::parse(c.entry);
        std::string type = c.type;
        // The object needs its name t: without it, ImapControlTap(entry); would declare a variable
        // called entry and run the default constructor, and the JSON would not be read at all.
        auto build = [&] {
            if (type == "Tap")
                ImapControlTap t(entry);
            else if (type == "TapRepeat")
                ImapControlTapRepeat t(entry);
            else if (type == "Swipe")
                ImapControlSwipe t(entry);
            else if (type == "GenericSwipe")
                ImapControlGenericSwipe t(entry);
            else
                ImapControlSmartScroll t(entry);
        };
        EXPECT_THROW(build(), std::exception) << c.type << " " << c.entry;
    }
}

TEST(TapControls, RuntimeObjectsComeFromTheRuntimesFactory) {
    imapSetRtFactory(ImapControlType::Tap, nullptr);
    imapSetRtFactory(ImapControlType::Swipe, nullptr);
    ImapControlTap tap;
    EXPECT_EQ(tap.createRt(), nullptr);  // no runtime yet

    struct Rt : ImapRt {
        ImapControl* control;
        explicit Rt(ImapControl* c) : control(c) {}
        ImapControl* getControl() override { return control; }
    };
    // The factory receives the control that createRt was called on, and Rt keeps a bare pointer to
    // it, so the control must outlive its runtime object. Here tap is declared before rt and is
    // destroyed after it.
    imapSetRtFactory(ImapControlType::Tap, [](ImapControl& c) { return std::make_unique<Rt>(&c); });
    std::unique_ptr<ImapRt> rt = tap.createRt();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(static_cast<Rt*>(rt.get())->control, &tap);
    ImapControlSwipe swipe;
    EXPECT_EQ(swipe.createRt(), nullptr);  // each type has its own
    imapSetRtFactory(ImapControlType::Tap, nullptr);
    EXPECT_EQ(tap.createRt(), nullptr);
}

// Goes through each value below kImapControlTypeCount, so a type added inside that range needs a
// name that reads back to the same value. Names match by exact case.
TEST(TapControls, TypeNames) {
    for (int i = 0; i < kImapControlTypeCount; ++i) {
        ImapControlType t;
        ASSERT_TRUE(imapControlTypeFromName(imapControlTypeName(static_cast<ImapControlType>(i)), &t));
        EXPECT_EQ(static_cast<int>(t), i);
    }
    ImapControlType t;
    EXPECT_FALSE(imapControlTypeFromName("tap", &t));
    EXPECT_STREQ(imapControlTypeName(ImapControlType::SmartScroll), "SmartScroll");
    EXPECT_STREQ(imapControlTypeName(ImapControlType::Tap), "Tap");
}

}  // namespace
