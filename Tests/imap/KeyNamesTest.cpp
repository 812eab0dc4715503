/*
 * Checks the table that maps key codes 0 to 233 to names and back, the test for character keys,
 * and the names shown to the user. The lookups are pure functions of their argument, but display
 * names also depend on two outside sources: the layout text from the uiGetKeyText defined here,
 * and the translators installed in the Qt application. The display test therefore creates an
 * application object first and installs its translator only after checking the untranslated names.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <set>
#include <string>

#include "ui/UiKeyNames.h"

// The layout's key text is the native input layer's: a US layout here.
std::string uiGetKeyText(int code) {
    // Codes not listed type nothing. The display test relies on that for 129, whose display name
    // comes out empty.
    switch (code) {
        case 117: return ";";
        case 119: return ",";
        default: return "";
    }
}

namespace {

TEST(KeyNames, EveryCodeHasOneNameAndBack) {
    std::set<std::string> seen;
    for (int code = 0; code < 234; ++code) {
        std::string name = uiKeyNameFromCode(code);
        // insert() reports false for a name already in the set. The empty name of code 0 counts as
        // a name too, so no other code may have an empty one.
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(uiKeyCodeFromName(name), code) << name;
    }
}

// Each range is pinned at its first and last code, where an offset error would show. The gamepad
// block has 24 codes, 138 to 161, and repeats for three more pads: 138 + 24 = 162 is
// GamepadDpadUp.1, and the last block ends at 233.
TEST(KeyNames, NamesAtTheEdgesOfEachRange) {
    struct Case {
        int code;
        const char* name;
    };
    // clang-format off
    const Case cases[] = {
        {0, ""},           {1, "Undefined"},     {2, "Backspace"},       {15, "Esc"},
        {20, "Space"},     {34, "Delete"},       {35, "Help"},           {36, "0"},
        {45, "9"},         {46, "A"},            {71, "Z"},              {72, "WinCmd"},
        {74, "Sleep"},     {75, "Num0"},         {84, "Num9"},           {89, "Decimal"},
        {90, "Div"},       {91, "F1"},           {114, "F24"},           {115, "NumLock"},
        {116, "ScrlLock"}, {117, "Oem1"},        {128, "Oem8"},          {129, "OemBackSlash"},
        {130, "MouseLButton"}, {134, "MouseXButton2"}, {135, "Shake"},   {137, "MouseWheelDown"},
        {138, "GamepadDpadUp"}, {142, "GamepadStart"}, {148, "GamepadA"}, {161, "GamepadRTrigger"},
        {162, "GamepadDpadUp.1"}, {185, "GamepadRTrigger.1"}, {186, "GamepadDpadUp.2"},
        {210, "GamepadDpadUp.3"}, {233, "GamepadRTrigger.3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(uiKeyNameFromCode(c.code), c.name) << c.code;
        EXPECT_EQ(uiKeyCodeFromName(c.name), c.code) << c.name;
    }
}

TEST(KeyNames, LookupIsExactAndOutOfRangeIsUndefined) {
    EXPECT_EQ(uiKeyCodeFromName("Ctrl"), 7);
    for (const char* name : {"ctrl", "CTRL", " Ctrl", "Ctrl ", "GamepadA.4", "GamepadA.0", "Key"})
        EXPECT_EQ(uiKeyCodeFromName(name), UI_KEY_UNDEFINED) << name;
    // 234 is the first code past the table. The name returned is that of code 1, so an
    // out-of-range code does not survive a round trip.
    for (int code : {-1, 234, 1000}) EXPECT_EQ(uiKeyNameFromCode(code), "Undefined") << code;
}

TEST(KeyNames, CharacterKeys) {
    for (int code : {20, 36, 45, 46, 71, 75, 80, 84, 85, 86, 88, 90, 117, 118, 128})
        EXPECT_TRUE(uiIsCharacterKey(code)) << code;
    for (int code : {0, 1, 2, 5, 19, 72, 87, 89, 91, 129, 130, 135, 138, 148, 233, -1, 234})
        EXPECT_FALSE(uiIsCharacterKey(code)) << code;
}

TEST(KeyNames, DisplayNames) {
    // Qt keeps a reference to argc and uses argv for as long as the application object lives, so
    // both are locals declared before it.
    int argc = 1;
    char arg0[] = "test";
    char* argv[] = {arg0, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(uiKeyDisplayName(46), "A");
    EXPECT_EQ(uiKeyDisplayName(148), "GamepadA");
    EXPECT_EQ(uiKeyDisplayName(162), "GamepadDpadUp.1");
    EXPECT_EQ(uiKeyDisplayName(119), ",");  // a layout key: what it types
    EXPECT_EQ(uiKeyDisplayName(129), "");   // a layout key that types nothing
    EXPECT_EQ(uiKeyDisplayName(34), "Delete key");
    EXPECT_EQ(uiKeyDisplayName(21), "PgUp");

    // A translated key goes through the UI translations (context "QObject").
    class Translator : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            // A null string tells Qt that this translator has no entry, and the lookup goes on to
            // the source text.
            if (QByteArray(context) != "QObject") return {};
            if (QByteArray(source) == "Delete key") return "Entf";
            if (QByteArray(source) == "Space") return "Leertaste";
            return {};
        }
        // The base class calls itself empty until a file is loaded, and installTranslator() then
        // reports failure.
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(uiKeyDisplayName(34), "Entf");
    EXPECT_EQ(uiKeyDisplayName(20), "Leertaste");
    EXPECT_EQ(uiKeyDisplayName(15), "Esc");  // not a translated key
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
