// Key codes against virtual keys, scan codes and key text per layout.
#include <gtest/gtest.h>

#include <map>

#include "InputTestSupport.h"
#include "ui/UiKeys.h"
#include "win/WinInput.h"

namespace {

// The pairs, row by row as the key table lists them: first and last virtual key, first code.
struct Row {
    int firstVk, lastVk, firstCode;
};
constexpr Row kRows[] = {{0x08, 0x09, 2},   {0x0C, 0x0D, 4},   {0x10, 0x15, 6},   {0x17, 0x19, 12},
                         {0x1B, 0x39, 15},  {0x41, 0x5B, 46},  {0x5C, 0x5D, 72},  {0x5F, 0x87, 74},
                         {0x90, 0x91, 115}, {0xBA, 0xC0, 117}, {0xDB, 0xDF, 124}, {0xE2, 0xE2, 129}};

TEST(UiKeys, EveryVirtualKeyAndEveryCodeBothWays) {
    std::map<int, int> vkToCode, codeToVk;
    for (const Row& r : kRows)
        for (int vk = r.firstVk; vk <= r.lastVk; ++vk) {
            vkToCode[vk] = r.firstCode + vk - r.firstVk;
            codeToVk.emplace(r.firstCode + vk - r.firstVk, vk);
        }
    ASSERT_EQ(vkToCode.size(), 129u);
    for (int vk = -1; vk <= 0x100; ++vk) {
        auto it = vkToCode.find(vk);
        EXPECT_EQ(uiVirtualKeyToKeyCode(vk), it == vkToCode.end() ? UI_KEY_UNDEFINED : it->second) << "vk " << vk;
    }
    for (int code = -1; code <= UI_KEY_COUNT; ++code) {
        auto it = codeToVk.find(code);
        EXPECT_EQ(uiKeyCodeToVirtualKey(code), it == codeToVk.end() ? 0 : it->second) << "code " << code;
    }
    // The named cases: both Windows keys give WinCmd, which gives the left one;
    // the side-specific modifiers and the gaps have no code.
    EXPECT_EQ(uiVirtualKeyToKeyCode(WIN_VK_RWIN), UI_KEY_WINCMD);
    EXPECT_EQ(uiKeyCodeToVirtualKey(UI_KEY_WINCMD), WIN_VK_LWIN);
    for (int vk : {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x5E, 0x16}) EXPECT_EQ(uiVirtualKeyToKeyCode(vk), 1) << vk;
    EXPECT_EQ(uiKeyCodeToVirtualKey(UI_KEY_MOUSE_LBUTTON), 0);
    EXPECT_EQ(uiKeyCodeToVirtualKey(UI_KEY_GAMEPAD_START), 0);
}

class UiKeysLayout : public testing::Test {
protected:
    void SetUp() override { uitest::guiApp(); }
    void use(const char* layout) {
        WinHkl hkl = winLoadKeyboardLayout(layout);
        ASSERT_NE(hkl, 0u) << layout;
        winActivateKeyboardLayout(hkl);
    }
};

TEST_F(UiKeysLayout, ScanCodesOfAUsKeyboard) {
    use("us");
    // clang-format off
    const std::pair<int, int> cases[] = {
        {UI_KEY_ESC, 0x01},      {UI_KEY_1, 0x02},         {UI_KEY_0, 0x0B},          {UI_KEY_BACKSPACE, 0x0E},
        {UI_KEY_TAB, 0x0F},      {UI_KEY_Q, 0x10},         {UI_KEY_A, 0x1E},          {UI_KEY_Z, 0x2C},
        {UI_KEY_ENTER, 0x1C},    {UI_KEY_SHIFT, 0x2A},     {UI_KEY_CTRL, 0x1D},       {UI_KEY_ALT, 0x38},
        {UI_KEY_SPACE, 0x39},    {UI_KEY_CAPSLOCK, 0x3A},  {UI_KEY_F1, 0x3B},         {UI_KEY_F10, 0x44},
        {UI_KEY_F11, 0x57},      {UI_KEY_F12, 0x58},       {UI_KEY_F13, 0x64},        {UI_KEY_F24, 0x76},
        {UI_KEY_NUMLOCK, 0x45},  {UI_KEY_SCRLLOCK, 0x46},  {UI_KEY_NUM7, 0x47},       {UI_KEY_NUM0, 0x52},
        {UI_KEY_MUL, 0x37},      {UI_KEY_SUB, 0x4A},       {UI_KEY_ADD, 0x4E},        {UI_KEY_DECIMAL, 0x53},
        {UI_KEY_DIV, 0x35},      {UI_KEY_OEM1, 0x27},      {UI_KEY_OEM_PLUS, 0x0D},   {UI_KEY_OEM_COMMA, 0x33},
        {UI_KEY_OEM_MINUS, 0x0C}, {UI_KEY_OEM_PERIOD, 0x34}, {UI_KEY_OEM2, 0x35},     {UI_KEY_OEM3, 0x29},
        {UI_KEY_OEM4, 0x1A},     {UI_KEY_OEM5, 0x2B},      {UI_KEY_OEM6, 0x1B},       {UI_KEY_OEM7, 0x28},
        {UI_KEY_OEM_BACKSLASH, 0x56}, {UI_KEY_SNAPSHOT, 0x54}, {UI_KEY_PAUSE, 0x45},
        // Insert and Delete carry no prefix; the navigation keys and the Windows keys do.
        {UI_KEY_INSERT, 0x52},   {UI_KEY_DELETE, 0x53},    {UI_KEY_HOME, 0xE047},     {UI_KEY_END, 0xE04F},
        {UI_KEY_PGUP, 0xE049},   {UI_KEY_PGDN, 0xE051},    {UI_KEY_LEFT, 0xE04B},     {UI_KEY_UP, 0xE048},
        {UI_KEY_RIGHT, 0xE04D},  {UI_KEY_DOWN, 0xE050},    {UI_KEY_WINCMD, 0xE05B},   {UI_KEY_APPS, 0xE05D},
        // No key: the mouse buttons map virtual key 0, which has no scan code.
        {UI_KEY_MOUSE_LBUTTON, 0}, {UI_KEY_NONE, 0},       {UI_KEY_GAMEPAD_A, 0},
    };
    // clang-format on
    for (auto [code, scan] : cases) EXPECT_EQ(uiGetScanCode(code), scan) << "code " << code;
    // Every key of the table with a scan code maps back to a key of the same place.
    for (int code = 2; code <= UI_KEY_OEM_BACKSLASH; ++code) {
        auto scan = static_cast<uint32_t>(uiGetScanCode(code));
        if (scan == 0 || code == UI_KEY_SNAPSHOT) continue;
        uint32_t vk = winMapVirtualKey(scan, WIN_MAPVK_VSC_TO_VK);
        EXPECT_EQ(winMapVirtualKey(vk, WIN_MAPVK_VK_TO_VSC), scan & 0xFF) << "code " << code;
    }
}

struct TextCase {
    int code;
    const char* text;
};

TEST_F(UiKeysLayout, KeyTextOfAUsLayout) {
    use("us");
    const TextCase cases[] = {{UI_KEY_OEM1, ";"},      {UI_KEY_A, "a"},    {UI_KEY_LEFT, ""},
                              {UI_KEY_OEM_COMMA, ","}, {UI_KEY_OEM2, "/"}, {UI_KEY_OEM7, "'"},
                              {UI_KEY_OEM3, "`"},      {UI_KEY_5, "5"},    {UI_KEY_SPACE, " "},
                              {UI_KEY_NUM5, "5"},      {UI_KEY_MUL, "*"},  {UI_KEY_DECIMAL, "."},
                              {UI_KEY_SHIFT, ""},      {UI_KEY_F1, ""},    {UI_KEY_MOUSE_LBUTTON, ""}};
    for (const TextCase& c : cases) EXPECT_EQ(uiGetKeyText(c.code), c.text) << "code " << c.code;
}

TEST_F(UiKeysLayout, KeyTextAndScanCodesFollowAGermanLayout) {
    use("de");
    // Letters follow the layout: Z sits where a US keyboard has Y.
    EXPECT_EQ(uiGetKeyText(UI_KEY_Z), "z");
    EXPECT_EQ(uiGetKeyText(UI_KEY_Y), "y");
    EXPECT_EQ(uiGetScanCode(UI_KEY_Z), 0x15);
    EXPECT_EQ(uiGetScanCode(UI_KEY_Y), 0x2C);
    // Other keys keep their place and type what the layout puts there.
    const TextCase cases[] = {{UI_KEY_OEM1, "\xC3\xB6"},   {UI_KEY_OEM7, "\xC3\xA4"},
                              {UI_KEY_OEM4, "\xC3\xBC"},   {UI_KEY_OEM_MINUS, "\xC3\x9F"},
                              {UI_KEY_OEM_BACKSLASH, "<"}, {UI_KEY_OEM_COMMA, ","},
                              {UI_KEY_DECIMAL, ","},       {UI_KEY_3, "3"}};
    for (const TextCase& c : cases) EXPECT_EQ(uiGetKeyText(c.code), c.text) << "code " << c.code;
    // A dead key types its spacing character.
    EXPECT_EQ(uiGetKeyText(UI_KEY_OEM3), "^");
    // Switching back to US changes the answers.
    use("us");
    EXPECT_EQ(uiGetScanCode(UI_KEY_Z), 0x2C);
    EXPECT_EQ(uiGetKeyText(UI_KEY_OEM1), ";");
}

TEST_F(UiKeysLayout, AnUnknownLayoutIsRefused) {
    EXPECT_EQ(winLoadKeyboardLayout("no-such-layout"), 0u);
    EXPECT_EQ(winActivateKeyboardLayout(12345), 0u);
}

}  // namespace
