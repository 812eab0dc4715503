/*
 * Helpers without state of their own. Key registration, the exclusivity checks and the tilt
 * rotation work on the shared g_imap, while the others use only their arguments. Stick numbers
 * link three of them: parseGamepadStick turns a name into a number, stickPadAndSide splits a
 * number into pad and side, and imapReadStick uses that split to pick the axes of a gamepad
 * record.
 */
#include "imap/ImapUtils.h"

#include <strings.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "imap/ImapRuntime.h"
#include "ui/UiGamepad.h"
#include "win/WinInput.h"

void ImapUtils::registerKeys(ImapRt* runtime, const ImapKeyBinding& bindings) {
    for (const ImapKeyCombo& combo : bindings) {
        // A key that occurs in two combos lists the runtime twice under that key.
        for (UiKeyCode key : combo) g_imap->keyRuntimes[key].push_back(runtime);
        if (!combo.empty()) g_imap->keyCombos.emplace_back(runtime, combo);
    }
}

void ImapUtils::abortOtherExclusive(ImapRt* self) {
    auto& runtimes = g_imap->runtimes;
    for (size_t i = 0; i < runtimes.size(); ++i) {
        ImapRt* rt = runtimes[i].get();
        ImapControl* c = rt->getControl();
        if (rt != self && c != nullptr && c->exclusive) rt->abort();
    }
}

int64_t ImapUtils::otherExclusiveActivity(ImapRt* self) {
    int64_t last = 0;
    // There is no break, so the result follows list order and need not be the latest time.
    for (ImapRt* rt : g_imap->exclusiveOwners)
        if (rt != self) last = rt->lastActiveNs;
    return last;
}

void ImapUtils::mouseButtonInput(int key, uint32_t& flags, uint32_t& data) {
    switch (key) {
        case 130: flags = IMAP_MOUSE_LEFTUP; break;
        case 131: flags = IMAP_MOUSE_MIDDLEUP; break;
        case 132: flags = IMAP_MOUSE_RIGHTUP; break;
        // Both X buttons share one flag; data 1 or 2 tells them apart.
        case 133: flags = IMAP_MOUSE_XUP, data = 1; break;
        case 134: flags = IMAP_MOUSE_XUP, data = 2; break;
        default: break;
    }
}

void imapSendHostMouseInput(uint32_t flags, uint32_t data) {
    WinInputRecord input;  // a mouse input without movement, time or extra info
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    // A host that refuses synthetic input leaves nothing to undo here.
    winSendInput(1, &input, static_cast<int>(sizeof input));
}

void ImapUtils::releaseHostMouseButtons(const std::set<int>& keys) {
    uint32_t flags = 0;
    uint32_t data = 0;
    for (int key : keys) {
        mouseButtonInput(key, flags, data);
        imapSendHostMouseInput(flags, data);
    }
}

void ImapUtils::stickPadAndSide(const int& stick, int& pad, bool& left) {
    // Stick 6 gives (6 - 1) % 4 = pad 1 and left = false, the right stick. The split holds for
    // 1..8 only.
    pad = (stick - 1) % 4;
    left = stick <= 4;
}

void ImapUtils::parseGamepadStick(const std::string& name, int& out) {
    // The name runs to the first '.' or apostrophe; a pad number may follow a '.'.
    const size_t end = name.find_first_of(".'");
    const std::string first = name.substr(0, end);
    if (first.empty()) return;
    int pad = 0;
    if (end != std::string::npos && name[end] == '.') {
        int n = 0;
        // "LeftStick.2" gives 1 + 2 = 3. A suffix that is no number leaves pad 0.
        if (std::sscanf(name.c_str() + end + 1, "%d", &n) == 1) pad = n;
    }
    // Only pads 0..3 exist: every value given out fits the stick arrays.
    if (first.size() > 23 || pad < 0 || pad > 3) return;
    static const struct {
        const char* text;
        int base;
    } kNames[] = {{"LeftStick", 1}, {"RightStick", 5}, {"LeftTrigger", 9}, {"RightTrigger", 13}};
    for (const auto& n : kNames) {
        if (strcasecmp(first.c_str(), n.text) == 0) {
            out = n.base + pad;
            return;
        }
    }
}

void ImapUtils::stepTowards(double targetX, double targetY, double curX, double curY, double speed, int tickMs,
                            double& dx, double& dy, double& distance) {
    // From (0, 0) to (30, 40) at speed 100 with a 10 ms tick, distance is 50 and the step (0.6,
    // 0.8). The target must differ from the current point, as distance is a divisor. The step is
    // not capped, so the caller compares it with distance.
    distance = std::sqrt((targetX - curX) * (targetX - curX) + (targetY - curY) * (targetY - curY));
    dx = (targetX - curX) / distance * speed * tickMs / 1000;
    dy = (targetY - curY) / distance * speed * tickMs / 1000;
}

void ImapUtils::rotateTiltForOrientation(float& x, float& y) {
    // Both results need the old pair, so it is copied before x is overwritten.
    const float ox = x, oy = y;
    switch (g_imap->orientation) {
        case 0: x = -ox, y = -oy; break;
        case 1: x = -oy, y = ox; break;
        case 3: x = oy, y = -ox; break;
        default: break;
    }
}

std::unique_ptr<ImapKdTree> ImapUtils::buildKdTree(const std::vector<ImapSkillEntry>& entries, int* indexes, int count,
                                                   unsigned depth) {
    if (count <= 0) return nullptr;
    const int axis = static_cast<int>(depth & 1);
    const int median = (count - 1) / 2;
    // Reorders the caller's index array in place. With 4 entries the median is 1, leaving 1 index
    // to the left subtree and 2 to the right.
    std::nth_element(indexes, indexes + median, indexes + count, [&](int a, int b) {
        return axis == 0 ? entries[a].pointerDx < entries[b].pointerDx : entries[a].pointerDy < entries[b].pointerDy;
    });
    auto node = std::make_unique<ImapKdTree>();
    node->entry = indexes[median];
    node->axis = axis;
    node->left = buildKdTree(entries, indexes, median, depth + 1);
    node->right = buildKdTree(entries, indexes + median + 1, count - median - 1, depth + 1);
    return node;
}

bool imapReadStick(int& stick, int pad, const UiGamepadAnalogState* record, float& x, float& y) {
    if (stick < 1 || stick > 8 || record == nullptr) return false;
    int boundPad = 0;
    bool left = false;
    ImapUtils::stickPadAndSide(stick, boundPad, left);
    if (pad != boundPad) {
        if (pad != 3) return false;
        // Written to the caller's variable, so the change lasts: stick 6 becomes 8, and later
        // events of pad 1 are refused.
        stick = left ? 4 : 8;
    }
    x = left ? record->leftStickX : record->rightStickX;
    y = left ? record->leftStickY : record->rightStickY;
    return true;
}
