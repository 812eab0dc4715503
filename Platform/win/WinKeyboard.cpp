// Keyboard layouts for this platform: xkbcommon keymaps (the X server's, or one
// compiled from XKB names) behind layout handles, and the virtual-key and scan
// code conversions of a PC keyboard over them.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "win/WinInputInt.h"

namespace {

constexpr uint8_t L(char c) { return static_cast<uint8_t>(c); }

// Linux input code, set-1 scan code, extended, US virtual key, side key, NumLock-off key.
const WinKeyPlace kPlaces[] = {
    {1, 0x01, false, 0x1B, 0, 0},     {2, 0x02, false, L('1'), 0, 0},   {3, 0x03, false, L('2'), 0, 0},
    {4, 0x04, false, L('3'), 0, 0},   {5, 0x05, false, L('4'), 0, 0},   {6, 0x06, false, L('5'), 0, 0},
    {7, 0x07, false, L('6'), 0, 0},   {8, 0x08, false, L('7'), 0, 0},   {9, 0x09, false, L('8'), 0, 0},
    {10, 0x0A, false, L('9'), 0, 0},  {11, 0x0B, false, L('0'), 0, 0},  {12, 0x0C, false, 0xBD, 0, 0},
    {13, 0x0D, false, 0xBB, 0, 0},    {14, 0x0E, false, 0x08, 0, 0},    {15, 0x0F, false, 0x09, 0, 0},
    {16, 0x10, false, L('Q'), 0, 0},  {17, 0x11, false, L('W'), 0, 0},  {18, 0x12, false, L('E'), 0, 0},
    {19, 0x13, false, L('R'), 0, 0},  {20, 0x14, false, L('T'), 0, 0},  {21, 0x15, false, L('Y'), 0, 0},
    {22, 0x16, false, L('U'), 0, 0},  {23, 0x17, false, L('I'), 0, 0},  {24, 0x18, false, L('O'), 0, 0},
    {25, 0x19, false, L('P'), 0, 0},  {26, 0x1A, false, 0xDB, 0, 0},    {27, 0x1B, false, 0xDD, 0, 0},
    {28, 0x1C, false, 0x0D, 0, 0},    {29, 0x1D, false, 0x11, 0xA2, 0}, {30, 0x1E, false, L('A'), 0, 0},
    {31, 0x1F, false, L('S'), 0, 0},  {32, 0x20, false, L('D'), 0, 0},  {33, 0x21, false, L('F'), 0, 0},
    {34, 0x22, false, L('G'), 0, 0},  {35, 0x23, false, L('H'), 0, 0},  {36, 0x24, false, L('J'), 0, 0},
    {37, 0x25, false, L('K'), 0, 0},  {38, 0x26, false, L('L'), 0, 0},  {39, 0x27, false, 0xBA, 0, 0},
    {40, 0x28, false, 0xDE, 0, 0},    {41, 0x29, false, 0xC0, 0, 0},    {42, 0x2A, false, 0x10, 0xA0, 0},
    {43, 0x2B, false, 0xDC, 0, 0},    {44, 0x2C, false, L('Z'), 0, 0},  {45, 0x2D, false, L('X'), 0, 0},
    {46, 0x2E, false, L('C'), 0, 0},  {47, 0x2F, false, L('V'), 0, 0},  {48, 0x30, false, L('B'), 0, 0},
    {49, 0x31, false, L('N'), 0, 0},  {50, 0x32, false, L('M'), 0, 0},  {51, 0x33, false, 0xBC, 0, 0},
    {52, 0x34, false, 0xBE, 0, 0},    {53, 0x35, false, 0xBF, 0, 0},    {54, 0x36, false, 0x10, 0xA1, 0},
    {55, 0x37, false, 0x6A, 0, 0},    {56, 0x38, false, 0x12, 0xA4, 0}, {57, 0x39, false, 0x20, 0, 0},
    {58, 0x3A, false, 0x14, 0, 0},    {59, 0x3B, false, 0x70, 0, 0},    {60, 0x3C, false, 0x71, 0, 0},
    {61, 0x3D, false, 0x72, 0, 0},    {62, 0x3E, false, 0x73, 0, 0},    {63, 0x3F, false, 0x74, 0, 0},
    {64, 0x40, false, 0x75, 0, 0},    {65, 0x41, false, 0x76, 0, 0},    {66, 0x42, false, 0x77, 0, 0},
    {67, 0x43, false, 0x78, 0, 0},    {68, 0x44, false, 0x79, 0, 0},    {69, 0x45, true, 0x90, 0, 0},
    {70, 0x46, false, 0x91, 0, 0},    {71, 0x47, false, 0x67, 0, 0x24}, {72, 0x48, false, 0x68, 0, 0x26},
    {73, 0x49, false, 0x69, 0, 0x21}, {74, 0x4A, false, 0x6D, 0, 0},    {75, 0x4B, false, 0x64, 0, 0x25},
    {76, 0x4C, false, 0x65, 0, 0x0C}, {77, 0x4D, false, 0x66, 0, 0x27}, {78, 0x4E, false, 0x6B, 0, 0},
    {79, 0x4F, false, 0x61, 0, 0x23}, {80, 0x50, false, 0x62, 0, 0x28}, {81, 0x51, false, 0x63, 0, 0x22},
    {82, 0x52, false, 0x60, 0, 0x2D}, {83, 0x53, false, 0x6E, 0, 0x2E}, {86, 0x56, false, 0xE2, 0, 0},
    {87, 0x57, false, 0x7A, 0, 0},    {88, 0x58, false, 0x7B, 0, 0},    {92, 0x79, false, 0x1C, 0, 0},
    {93, 0x70, false, 0x15, 0, 0},    {94, 0x7B, false, 0x1D, 0, 0},    {96, 0x1C, true, 0x0D, 0, 0},
    {97, 0x1D, true, 0x11, 0xA3, 0},  {98, 0x35, true, 0x6F, 0, 0},     {99, 0x37, true, 0x2C, 0, 0},
    {100, 0x38, true, 0x12, 0xA5, 0}, {102, 0x47, true, 0x24, 0, 0},    {103, 0x48, true, 0x26, 0, 0},
    {104, 0x49, true, 0x21, 0, 0},    {105, 0x4B, true, 0x25, 0, 0},    {106, 0x4D, true, 0x27, 0, 0},
    {107, 0x4F, true, 0x23, 0, 0},    {108, 0x50, true, 0x28, 0, 0},    {109, 0x51, true, 0x22, 0, 0},
    {110, 0x52, true, 0x2D, 0, 0},    {111, 0x53, true, 0x2E, 0, 0},    {119, 0x45, false, 0x13, 0, 0},
    {121, 0x7E, false, 0x6C, 0, 0},   {122, 0x72, false, 0x15, 0, 0},   {123, 0x71, false, 0x19, 0, 0},
    {125, 0x5B, true, 0x5B, 0, 0},    {126, 0x5C, true, 0x5C, 0, 0},    {127, 0x5D, true, 0x5D, 0, 0},
    {138, 0x00, false, 0x2F, 0, 0},   {142, 0x5F, true, 0x5F, 0, 0},    {183, 0x64, false, 0x7C, 0, 0},
    {184, 0x65, false, 0x7D, 0, 0},   {185, 0x66, false, 0x7E, 0, 0},   {186, 0x67, false, 0x7F, 0, 0},
    {187, 0x68, false, 0x80, 0, 0},   {188, 0x69, false, 0x81, 0, 0},   {189, 0x6A, false, 0x82, 0, 0},
    {190, 0x6B, false, 0x83, 0, 0},   {191, 0x6C, false, 0x84, 0, 0},   {192, 0x6D, false, 0x85, 0, 0},
    {193, 0x6E, false, 0x86, 0, 0},   {194, 0x76, false, 0x87, 0, 0},
};

constexpr uint32_t kEvdevOffset = 8;  // X keycode = Linux input code + 8
constexpr int kVkSnapshot = 0x2C;
constexpr uint32_t kSnapshotScan = 0x54;  // what the system maps PrtSc to (the SysRq code)

// The xkb real modifiers, in the order of the X core state bits.
constexpr xkb_mod_mask_t kShift = 0x01, kLock = 0x02, kControl = 0x04, kMod1 = 0x08, kMod2 = 0x10, kMod5 = 0x80;

bool isLetterVk(int vk) { return vk >= 'A' && vk <= 'Z'; }
bool isNumpadVk(int vk) { return (vk >= 0x60 && vk <= 0x6F); }

// The entry owns one reference to its keymap. With server set, winKeyboardServerChanged swaps that
// keymap in place; the other entries keep the one they were compiled with.
struct Layout {
    std::string name;
    xkb_keymap* keymap = nullptr;
    bool server = false;
};

// Handles are positions in layouts, so entries may be appended or updated in place but not erased
// or reordered. A zero in active, server or fallback means there is no such layout yet.
struct KeyboardGlobal {
    xkb_context* context = nullptr;
    std::vector<Layout> layouts;  // handle = index + 1
    WinHkl active = 0;
    WinHkl server = 0;
    WinHkl fallback = 0;
    uint32_t serverGroup = 0;
};
// Never destroyed: the compiled keymaps live as long as the process, and other
// globals' destructors may still ask for key text.
KeyboardGlobal& g_kb = *new KeyboardGlobal;

// Created on first use. If creation fails the pointer stays null, so the next call tries again and
// callers have to check the result.
xkb_context* context() {
    if (g_kb.context == nullptr) g_kb.context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    return g_kb.context;
}

// Turns a handle into its entry, or null for 0, for a handle past the table and for an entry
// without a keymap. The pointer goes into the vector, so it must not be kept across a call that
// may append a layout.
const Layout* layoutOf(WinHkl hkl) {
    if (hkl == 0 || hkl > g_kb.layouts.size()) return nullptr;
    const Layout& l = g_kb.layouts[hkl - 1];
    return l.keymap != nullptr ? &l : nullptr;
}

// Accepts "layout" or "layout(variant)": "de(nodeadkeys)" has its bracket at index 2 and splits
// into "de" and "nodeadkeys". The caller owns the returned keymap, which is null when the context
// or the compilation fails.
xkb_keymap* compile(const std::string& name) {
    std::string layout = name, variant;
    size_t open = name.find('(');
    // An empty name has no bracket, so the find test also keeps back() from running on an empty
    // string.
    if (open != std::string::npos && name.back() == ')') {
        layout = name.substr(0, open);
        variant = name.substr(open + 1, name.size() - open - 2);
    }
    // The struct holds bare pointers into layout and variant, so both strings must outlive the
    // compile call. A null field leaves the choice to xkbcommon's defaults.
    xkb_rule_names names{};
    names.layout = layout.empty() ? nullptr : layout.c_str();
    names.variant = variant.empty() ? nullptr : variant.c_str();
    return context() == nullptr ? nullptr : xkb_keymap_new_from_names(context(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
}

// The layout's group: the server's current group for the server keymap, else 0.
xkb_layout_index_t groupOf(const Layout& l) {
    if (!l.server) return 0;
    xkb_layout_index_t n = xkb_keymap_num_layouts(l.keymap);
    // The stored group is wrapped rather than rejected, since the keymap may have fewer groups
    // than the number reported: group 3 with 2 layouts gives 1. The zero test avoids a division by
    // zero.
    return n == 0 ? 0 : g_kb.serverGroup % n;
}

// Looks at the unshifted level without any modifier state. A key with no symbol or with several
// there yields NoSymbol, which no letter test matches.
xkb_keysym_t firstLevelSym(xkb_keymap* keymap, xkb_layout_index_t group, uint32_t keycode) {
    const xkb_keysym_t* syms = nullptr;
    int n = xkb_keymap_key_get_syms_by_level(keymap, keycode, group, 0, &syms);
    return n == 1 ? syms[0] : XKB_KEY_NoSymbol;
}

// The virtual key of a letter typed by the key's first level, or 0.
int letterVkOfSym(xkb_keysym_t sym) {
    // Folding to lower case first lets a key whose first level is a capital count as well.
    // Accented and non-Latin letters fall outside a to z and give 0.
    xkb_keysym_t lower = xkb_keysym_to_lower(sym);
    if (lower >= XKB_KEY_a && lower <= XKB_KEY_z) return static_cast<int>('A' + (lower - XKB_KEY_a));
    return 0;
}

// The place of a virtual key under a layout: a letter at the key that types it,
// when the layout has one; everything else by its place on a PC keyboard.
const WinKeyPlace* placeOfVk(const Layout* l, uint32_t vk) {
    // Zero has to be refused because it marks an empty sideVk or navVk, so it would match the
    // first row of the table.
    if (vk == 0 || vk > 0xFF) return nullptr;
    // On a German layout 'Z' is found at input code 21, the US Y key. A layout that types no such
    // letter, a Cyrillic one for instance, falls through to the US position below.
    if (l != nullptr && isLetterVk(static_cast<int>(vk))) {
        xkb_layout_index_t group = groupOf(*l);
        for (const WinKeyPlace& p : kPlaces)
            if (letterVkOfSym(firstLevelSym(l->keymap, group, p.evdev + kEvdevOffset)) == static_cast<int>(vk))
                return &p;
    }
    // Table order decides between keys that share a code: 0x10 finds the left Shift (0x2A) before
    // the right one (0x36), and 0x0D the main Enter before the keypad's.
    for (const WinKeyPlace& p : kPlaces)
        if (p.vk == vk || p.sideVk == vk) return &p;
    // Navigation meanings come last so that the dedicated keys win: 0x24 is already found at scan
    // 0x47 extended, not on the keypad. 0x0C, which has no key of its own, is found here on keypad
    // 5.
    for (const WinKeyPlace& p : kPlaces)
        if (p.navVk == vk) return &p;
    return nullptr;
}

// Gives the visible accent as UTF-8. Dead keys outside this list give an empty string, yet
// winXKeyText still reports them as dead.
const char* spacingOfDead(xkb_keysym_t sym) {
    switch (sym) {
        case XKB_KEY_dead_grave: return "`";
        case XKB_KEY_dead_acute: return "\xC2\xB4";
        case XKB_KEY_dead_circumflex: return "^";
        case XKB_KEY_dead_tilde: return "~";
        case XKB_KEY_dead_diaeresis: return "\xC2\xA8";
        case XKB_KEY_dead_cedilla: return "\xC2\xB8";
        case XKB_KEY_dead_abovering: return "\xC2\xB0";
        case XKB_KEY_dead_caron: return "\xCB\x87";
        default: return "";
    }
}

// The lead byte sets the length and the first bits, and each following byte adds six. A sequence
// cut off at the end of the string stops the inner loop early instead of reading past it.
void appendUtf16(const std::string& utf8, std::u16string* out) {
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = c;
        int n = 1;
        if (c >= 0xF0)
            cp = c & 0x07, n = 4;
        else if (c >= 0xE0)
            cp = c & 0x0F, n = 3;
        else if (c >= 0xC0)
            cp = c & 0x1F, n = 2;
        for (int k = 1; k < n && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(n);
        // Code points above the 16-bit range become a surrogate pair: 0x1F600 less 0x10000 is
        // 0xF600, which gives 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out->push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out->push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out->push_back(static_cast<char16_t>(cp));
        }
    }
}

}  // namespace

const WinKeyPlace* winKeyPlaceOfEvdev(uint32_t evdev) {
    for (const WinKeyPlace& p : kPlaces)
        if (p.evdev == evdev) return &p;
    return nullptr;
}

const WinKeyPlace* winKeyPlaceOfScan(uint32_t scan, bool extended) {
    // A row with scan code 0 stands for a key that has none, so 0 must not be looked up.
    if (scan == 0) return nullptr;
    for (const WinKeyPlace& p : kPlaces)
        if (p.scan == scan && p.extended == extended) return &p;
    return nullptr;
}

// The low eight bits of an X core state are the modifiers, Shift to Mod5, in the same order as the
// masks above. The bits over them carry pointer buttons and the group, and are dropped.
xkb_mod_mask_t winXStateMods(uint32_t coreState) { return coreState & 0xFF; }

// A letter follows the layout, everything else the key's position. On a French layout input code
// 16 gives 'A', while code 2 stays '1' although it types an ampersand.
int winVirtualKeyOfXKey(xkb_keymap* keymap, xkb_layout_index_t group, uint32_t xkbKeycode, bool numLock,
                        const WinKeyPlace** place) {
    // Keycodes below 8 would wrap around in the unsigned subtraction, so they are treated as
    // unknown.
    const WinKeyPlace* p = xkbKeycode >= kEvdevOffset ? winKeyPlaceOfEvdev(xkbKeycode - kEvdevOffset) : nullptr;
    // Stored before the early return, so the caller's pointer is also set, to null, for an unknown
    // key.
    if (place != nullptr) *place = p;
    if (p == nullptr) return 0;
    if (keymap != nullptr) {
        int letter = letterVkOfSym(firstLevelSym(keymap, group, xkbKeycode));
        if (letter != 0) return letter;
    }
    // Input code 71 gives 0x24 with NumLock off and 0x67 with it on.
    if (p->navVk != 0 && !numLock) return p->navVk;
    return p->vk;
}

// Builds a fresh xkb state for each call, so the result depends on the arguments alone and a dead
// key does not affect the next call. The dead pointer is written on every path and must not be
// null.
std::string winXKeyText(xkb_keymap* keymap, xkb_layout_index_t group, uint32_t xkbKeycode, xkb_mod_mask_t mods,
                        bool* dead) {
    *dead = false;
    if (keymap == nullptr) return {};
    xkb_state* state = xkb_state_new(keymap);
    if (state == nullptr) return {};
    // Caps Lock goes in as a locked modifier and the rest as held down. The group is passed as the
    // locked layout.
    xkb_state_update_mask(state, mods & ~kLock, 0, mods & kLock, 0, 0, group);
    std::string text;
    xkb_keysym_t sym = xkb_state_key_get_one_sym(state, xkbKeycode);
    if (sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_greek) {
        *dead = true;
        text = spacingOfDead(sym);
    } else {
        char buffer[16];
        int n = xkb_state_key_get_utf8(state, xkbKeycode, buffer, sizeof buffer);
        // The return value is the length the text needs, so a value that reaches the buffer size
        // means it was cut off. Such text is dropped rather than returned in part.
        if (n > 0 && static_cast<size_t>(n) < sizeof buffer) text.assign(buffer, static_cast<size_t>(n));
    }
    xkb_state_unref(state);
    return text;
}

void winKeyboardSetServerGroup(uint32_t group) { g_kb.serverGroup = group; }

// An activated layout comes first, then the X server's, then a fallback loaded once. The thread
// argument is ignored, so there is one active layout for the process.
WinHkl winGetKeyboardLayout(uint32_t) {
    if (layoutOf(g_kb.active) != nullptr) return g_kb.active;
    // The call is made for its side effect too: when it succeeds, g_kb.server holds a valid
    // handle.
    if (winServerKeymap() != nullptr) return g_kb.server;
    // A failed load leaves fallback at 0, so the next call tries again.
    if (g_kb.fallback == 0) {
        const char* env = std::getenv("XKB_DEFAULT_LAYOUT");
        g_kb.fallback = winLoadKeyboardLayout(env != nullptr && *env != '\0' ? env : "us");
    }
    return g_kb.fallback;
}

WinHkl winLoadKeyboardLayout(const std::string& xkbLayout) {
    // Loading the same name twice returns the same handle instead of compiling again. The server
    // entry is skipped, so a request for a layout called "x11" cannot pick it up.
    for (size_t i = 0; i < g_kb.layouts.size(); ++i)
        if (!g_kb.layouts[i].server && g_kb.layouts[i].name == xkbLayout) return i + 1;
    xkb_keymap* keymap = compile(xkbLayout);
    if (keymap == nullptr) {
        winSetLastError(WIN_ERROR_INVALID_PARAMETER);
        return 0;
    }
    g_kb.layouts.push_back({xkbLayout, keymap, false});
    return g_kb.layouts.size();
}

WinHkl winActivateKeyboardLayout(WinHkl layout) {
    if (layoutOf(layout) == nullptr) {
        winSetLastError(WIN_ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Read before active changes, since the caller gets the layout it replaces. With none
    // activated yet, this may fetch the server keymap or load the fallback.
    WinHkl previous = winGetKeyboardLayout(0);
    g_kb.active = layout;
    return previous;
}

std::string winKeyboardLayoutName(WinHkl layout) {
    const Layout* l = layoutOf(layout);
    return l == nullptr ? std::string() : l->name;
}

// Installed by the X11 glue: the server's keymap for the keyboard of Qt's connection.
xkb_keymap* (*g_winServerKeymapSource)(xkb_context*) = nullptr;

// Fetches the keymap once and then serves it from the table, which keeps ownership. A failed fetch
// stores nothing, so later calls ask again. The returned pointer is good until
// winKeyboardServerChanged replaces the keymap, unless the caller takes its own reference.
xkb_keymap* winServerKeymap() {
    if (g_kb.server != 0) return layoutOf(g_kb.server) != nullptr ? g_kb.layouts[g_kb.server - 1].keymap : nullptr;
    if (g_winServerKeymapSource == nullptr || context() == nullptr) return nullptr;
    xkb_keymap* keymap = g_winServerKeymapSource(context());
    if (keymap == nullptr) return nullptr;
    g_kb.layouts.push_back({"x11", keymap, true});
    g_kb.server = g_kb.layouts.size();
    return keymap;
}

// Does nothing before the first fetch, which will read the current keymap anyway. The handle stays
// the same, so an active server layout picks up the new keymap without being activated again.
void winKeyboardServerChanged() {
    if (g_kb.server == 0 || g_winServerKeymapSource == nullptr) return;
    xkb_keymap* keymap = g_winServerKeymapSource(context());
    // The old keymap is released after the new one has arrived, so a failed fetch leaves the
    // layout usable.
    if (keymap == nullptr) return;
    Layout& l = g_kb.layouts[g_kb.server - 1];
    xkb_keymap_unref(l.keymap);
    l.keymap = keymap;
}

uint32_t winMapVirtualKey(uint32_t code, uint32_t mapType) {
    return winMapVirtualKeyEx(code, mapType, winGetKeyboardLayout(0));
}

// An unknown layout handle still converts between virtual keys and scan codes by the US table, but
// gives no character.
uint32_t winMapVirtualKeyEx(uint32_t code, uint32_t mapType, WinHkl layout) {
    const Layout* l = layoutOf(layout);
    switch (mapType) {
        case WIN_MAPVK_VK_TO_VSC: {
            if (code == kVkSnapshot) return kSnapshotScan;
            const WinKeyPlace* p = placeOfVk(l, code);
            // The extended flag is not part of the result: 0x24 gives 0x47, the same code as
            // keypad 7.
            return p == nullptr ? 0 : p->scan;
        }
        case WIN_MAPVK_VSC_TO_VK: {
            // 0xE0xx names an extended key; a code that only an extended key has finds it too.
            bool extended = (code & 0xFF00) == 0xE000;
            const WinKeyPlace* p = winKeyPlaceOfScan(code & 0xFF, extended);
            // 0x5B has no plain key and so finds the extended one. 0x47 has a plain key, keypad 7,
            // and stops there; Home needs 0xE047.
            if (p == nullptr && !extended) p = winKeyPlaceOfScan(code & 0xFF, true);
            if (p == nullptr) return 0;
            // NumLock is passed as on, so keypad scan codes give the digit keys: 0x47 becomes
            // 0x67.
            int vk = l != nullptr ? winVirtualKeyOfXKey(l->keymap, groupOf(*l), p->evdev + kEvdevOffset, true, nullptr)
                                  : p->vk;
            return static_cast<uint32_t>(vk);
        }
        case WIN_MAPVK_VK_TO_CHAR: {
            uint8_t state[256] = {};
            char16_t text[4] = {};
            // The size passed is one less than the array, which leaves a zero at the end. With an
            // all-zero key state the key's unshifted character comes back.
            int n = winToUnicodeEx(code, 0, state, text, 3, 0, layout);
            if (n == 0) return 0;
            uint32_t c = text[0];
            if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
            // The top bit marks a dead key, with its accent in the low bits.
            return n < 0 ? (c | 0x80000000u) : c;
        }
        default: return 0;
    }
}

// Returns the number of UTF-16 units written, 0 when the key types nothing, or -1 for a dead key,
// whose accent is in the buffer. The scan code and the flags are ignored; the key is found from vk
// alone.
int winToUnicodeEx(uint32_t vk, uint32_t, const uint8_t keyState[256], char16_t* buffer, int bufferSize, uint32_t,
                   WinHkl layout) {
    const Layout* l = layoutOf(layout);
    if (l == nullptr || buffer == nullptr || bufferSize <= 0) return 0;
    const WinKeyPlace* p = placeOfVk(l, vk);
    if (p == nullptr) return 0;
    // A keypad key's navigation meaning types nothing.
    if (p->navVk == vk && p->vk != vk) return 0;
    xkb_mod_mask_t mods = 0;
    // The high bit of a state byte means held and the low bit toggled, so Shift is tested by the
    // first and Caps Lock by the second.
    if (keyState[WIN_VK_SHIFT] & 0x80) mods |= kShift;
    if (keyState[WIN_VK_CAPITAL] & 0x01) mods |= kLock;
    bool ctrl = (keyState[WIN_VK_CONTROL] & 0x80) != 0, alt = (keyState[WIN_VK_MENU] & 0x80) != 0;
    if (ctrl && alt)
        mods |= kMod5;  // AltGr
    else if (ctrl)
        mods |= kControl;
    else if (alt)
        mods |= kMod1;
    // X keymaps put the keypad digits behind NumLock, usually Mod2. The virtual key already names
    // the digit, so the modifier is set whatever the key state says.
    if (isNumpadVk(static_cast<int>(vk))) mods |= kMod2;
    bool dead = false;
    std::string text = winXKeyText(l->keymap, groupOf(*l), p->evdev + kEvdevOffset, mods, &dead);
    std::u16string units;
    appendUtf16(text, &units);
    int n = 0;
    for (; n < bufferSize && static_cast<size_t>(n) < units.size(); ++n) buffer[n] = units[static_cast<size_t>(n)];
    // The terminator is written when there is room for it; text that fills the buffer has none, so
    // callers go by the returned count.
    if (n < bufferSize) buffer[n] = 0;
    return dead ? -1 : n;
}

// ---- Key state ----

namespace {
// One byte per virtual key, 0x80 for down and 0x01 for the toggle, the format winToUnicodeEx
// reads.
uint8_t g_threadState[256];
uint8_t g_asyncState[256];

int genericOf(int vk) {
    switch (vk) {
        case WIN_VK_LSHIFT:
        case WIN_VK_RSHIFT: return WIN_VK_SHIFT;
        case WIN_VK_LCONTROL:
        case WIN_VK_RCONTROL: return WIN_VK_CONTROL;
        case WIN_VK_LMENU:
        case WIN_VK_RMENU: return WIN_VK_MENU;
        default: return 0;
    }
}
}  // namespace

uint8_t* winThreadKeyState() { return g_threadState; }
uint8_t* winAsyncKeyState() { return g_asyncState; }

// Takes a modifier either as generic key plus side, 0x10 with 0xA0, or as the side key alone, 0xA0
// with 0; both update the same two bytes. A code of 0 or one beyond the 256 bytes changes nothing.
void winApplyKey(uint8_t* state, int vk, int sideVk, bool down) {
    auto press = [state](int k) {
        // The toggle flips on the change from up to down, so auto-repeat of a held key leaves Caps
        // Lock as it is. Releasing clears the high bit and keeps the toggle.
        if (!(state[k] & 0x80)) state[k] ^= 0x01;
        state[k] |= 0x80;
    };
    auto release = [state](int k) { state[k] &= static_cast<uint8_t>(~0x80); };
    int generic = genericOf(vk) != 0 ? genericOf(vk) : vk;
    int side = sideVk != 0 ? sideVk : (genericOf(vk) != 0 ? vk : 0);
    if (generic <= 0 || generic > 255 || side < 0 || side > 255) return;
    if (down) {
        if (side != 0) press(side);
        press(generic);
        return;
    }
    if (side != 0) release(side);
    // Each right-hand code directly follows its left one, as 0xA1 follows 0xA0, so left + 1
    // reaches the other side. The side byte must be cleared before this test, or the key being
    // released would hold the generic one down.
    int left = generic == WIN_VK_SHIFT     ? WIN_VK_LSHIFT
               : generic == WIN_VK_CONTROL ? WIN_VK_LCONTROL
               : generic == WIN_VK_MENU    ? WIN_VK_LMENU
                                           : 0;
    // The generic modifier stays down while its other side is.
    if (left != 0 && ((state[left] | state[left + 1]) & 0x80)) return;
    release(generic);
}
