// Shared by the units of the input stand-in; not part of its interface.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <string>

#include "win/WinInput.h"

// One key of a PC keyboard: its Linux input code, set-1 scan code, the virtual key
// its place gives on a US layout, the side-specific key of Shift, Ctrl and Alt,
// and the navigation key of a keypad key while NumLock is off.
struct WinKeyPlace {
    uint16_t evdev;
    uint8_t scan;
    bool extended;
    uint8_t vk;
    uint8_t sideVk;
    uint8_t navVk;
};
const WinKeyPlace* winKeyPlaceOfEvdev(uint32_t evdev);
const WinKeyPlace* winKeyPlaceOfScan(uint32_t scan, bool extended);

// The virtual key of an X key: letters by what the key's first level types in
// `group`, other keys by place. 0 for a key without one.
int winVirtualKeyOfXKey(xkb_keymap* keymap, xkb_layout_index_t group, uint32_t xkbKeycode, bool numLock,
                        const WinKeyPlace** place);
// UTF-8 text of a key under the given modifier mask (xkb modifier indices of the
// keymap as a bit mask) and group; `dead` is set for a dead key, whose spacing
// character is returned.
std::string winXKeyText(xkb_keymap* keymap, xkb_layout_index_t group, uint32_t xkbKeycode, xkb_mod_mask_t mods,
                        bool* dead);
// The X server's keymap (refreshed by winKeyboardServerChanged), else null.
xkb_keymap* winServerKeymap();
void winKeyboardServerChanged();
void winKeyboardSetServerGroup(uint32_t group);
// Modifier masks of a keymap from X core state bits (Shift 1, Lock 2, Control 4,
// Mod1-Mod5 8-128): the xkb real modifiers have the same order.
xkb_mod_mask_t winXStateMods(uint32_t coreState);

// The thread's and the keyboard's key state (256 bytes each: 0x80 down, 0x01 toggled).
uint8_t* winThreadKeyState();
uint8_t* winAsyncKeyState();
// Sets a key down or up in a state, toggling on a press, with its generic
// counterpart for the side-specific modifier keys and the reverse.
void winApplyKey(uint8_t* state, int vk, int sideVk, bool down);

// Qt's window events as messages (WinWindowEvents.cpp); once, from winInputAttach.
void winAttachWindowEvents();

// X11 glue, in WinInputX11.cpp.
bool winX11Attached();
void winX11RawMouse(bool on);
void winX11RawKeys(bool on);
bool winX11WindowRect(WinHwnd hwnd, WinRect* rect);
bool winX11ClipCursor(const WinRect* rect);
bool winX11CursorPos(WinPoint* point);
bool winX11SetCursorPos(int x, int y);
WinHwnd winX11Foreground();
