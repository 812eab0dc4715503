// Routines the control runtimes share: key registration, the exclusivity
// protocol, host mouse-button releases, gamepad stick names, straight-line
// steps, tilt by orientation and the 2-d tree of skill entries. All run with
// the input-map lock held.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "imap/ImapControl.h"
#include "imap/ImapRt.h"

class ImapRtPan;
struct UiGamepadAnalogState;

// Touch dx, dy and pointer dx, dy of one skill aim entry.
struct ImapSkillEntry {
    double touchDx = 0;
    double touchDy = 0;
    double pointerDx = 0;
    double pointerDy = 0;
};

struct ImapKdTree {
    int32_t entry = -1;
    std::unique_ptr<ImapKdTree> left;
    std::unique_ptr<ImapKdTree> right;
    int32_t axis = -1;  // 0 x, 1 y
};

// Host mouse-input flags of a button release (the values SendInput takes).
inline constexpr uint32_t IMAP_MOUSE_LEFTUP = 0x0004;
inline constexpr uint32_t IMAP_MOUSE_RIGHTUP = 0x0010;
inline constexpr uint32_t IMAP_MOUSE_MIDDLEUP = 0x0040;
inline constexpr uint32_t IMAP_MOUSE_XUP = 0x0100;

// One synthetic host mouse input (no movement) with these flags and data.
void imapSendHostMouseInput(uint32_t flags, uint32_t data);

namespace ImapUtils {

void registerKeys(ImapRt* runtime, const ImapKeyBinding& bindings);
// Add or remove one active tag; an image tag carries its image's point, others (0, 0).
void activateTag(const std::string& tag);
void deactivateTag(const std::string& tag);
// Aborts every other runtime whose control is exclusive, enabled or not.
void abortOtherExclusive(ImapRt* self);
// lastActiveNs of the last exclusive owner that is not self; 0 without one.
int64_t otherExclusiveActivity(ImapRt* self);
// The first enabled Pan runtime, or null.
ImapRtPan* findActivePan();
void mouseButtonInput(int key, uint32_t& flags, uint32_t& data);
void releaseHostMouseButtons(const std::set<int>& keys);
void stickPadAndSide(const int& stick, int& pad, bool& left);
// 1..4 left stick of pads 0..3, 5..8 right, 9..12 left trigger, 13..16 right
// trigger; an unreadable or unknown name, or a pad outside 0..3, leaves out alone.
void parseGamepadStick(const std::string& name, int& out);
void stepTowards(double targetX, double targetY, double curX, double curY, double speed, int tickMs, double& dx,
                 double& dy, double& distance);
void rotateTiltForOrientation(float& x, float& y);
// The 2-d tree over entries[indexes[0..count)], split on the pointer offsets.
std::unique_ptr<ImapKdTree> buildKdTree(const std::vector<ImapSkillEntry>& entries, int* indexes, int count,
                                        unsigned depth);

}  // namespace ImapUtils

// The stick of a stick event for a control bound to `stick` (1..8, else
// false): false for another pad, except that pad 3 re-binds the control to its
// side of pad 3. x, y -1..1 from the record.
bool imapReadStick(int& stick, int pad, const UiGamepadAnalogState* record, float& x, float& y);

// A Tap holding the screen lets the Pan go on (true, its key went up) or pauses it (false).
void imapRtPanActivate(ImapRtPan* pan, bool activate);
