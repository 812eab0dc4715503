/*
 * Translates the mouse look control between its JSON entry and its fields, and presets the
 * bindings of a new one. The table names each key with its member and mostly a fallback for
 * reading; four rows also carry a condition for being written. The entry constructor reads the
 * shared keys, then the table; writeJson writes them back in an order of its own. The crosshair's
 * runtime state stays outside this path.
 */
#include "imap/ImapControlPan.h"

namespace json = boost::json;

// Sets only the bindings; the numbers of a new control come from the initialisers in the class,
// which are not the table's fallbacks. A new control therefore has a deadzoneRadius of 0, while an
// entry without that key reads 14.
ImapControlPan::ImapControlPan()
    : keyStartStop(imapMakeKeyBindings("F1", "")),
      keySuspend(imapMakeKeyBindings("Alt", "")),
      keyLookAround(imapUnboundKeys()) {}

namespace {

// Besides a row here, a new key needs its name in the order list in writeJson; both hold the same
// 47 names.
std::span<const ImapMember<ImapControlPan>> panMembers() {
    using C = ImapControlPan;
    // TapX and TapY carry the same condition on both coordinates, so they are written as a pair or
    // not at all: 30 and 40 write both keys, 30 and -1 write neither, and so do 0 and 40. The two
    // flags fall back to whether their point is set, so lookAroundX, lookAroundY, lButtonX and
    // lButtonY must be read before them. An entry with LButtonX 70 and LButtonY 60 but no
    // IsShootOnClickEnabled reads as true; without the point both coordinates are -1 and it reads
    // as false.
    static const ImapMember<C> members[] = {
        imapRequired("X", &C::x),
        imapRequired("Y", &C::y),
        imapMember("KeyStartStop", &C::keyStartStop),
        imapMember("KeySuspend", &C::keySuspend),
        imapMember("KeyLookAround", &C::keyLookAround),
        imapMember("Sensitivity", &C::sensitivity, -1),
        imapMember("SensitivityRatioY", &C::sensitivityRatioY, -1),
        imapMember("LButtonX", &C::lButtonX, -1),
        imapMember("LButtonY", &C::lButtonY, -1),
        imapMember("TapX", &C::tapX, -1).writtenIf([](const C& c) { return c.tapX > 0 && c.tapY > 0; }),
        imapMember("TapY", &C::tapY, -1).writtenIf([](const C& c) { return c.tapX > 0 && c.tapY > 0; }),
        imapMember("LookAroundX", &C::lookAroundX, -1),
        imapMember("LookAroundY", &C::lookAroundY, -1),
        imapMember("MouseAcceleration", &C::mouseAcceleration, false),
        imapFlag("IsLookAroundEnabled", &C::isLookAroundEnabled,
                 [](const C& c) { return imapPointSet(c.lookAroundX, c.lookAroundY); }),
        imapFlag("IsShootOnClickEnabled", &C::isShootOnClickEnabled,
                 [](const C& c) { return imapPointSet(c.lButtonX, c.lButtonY); }),
        imapMember("GamepadStick", &C::gamepadStick, ""),
        imapMember("GamepadSensitivity", &C::gamepadSensitivity, -1),
        imapMember("DeadzoneRadius", &C::deadzoneRadius, 14.0),
        imapMember("Left", &C::left, 250.0),
        imapMember("Right", &C::right, 250.0),
        imapMember("Top", &C::top, 1000.0),
        imapMember("Bottom", &C::bottom, 1000.0),
        imapMember("Speed", &C::speed, 10.0),
        imapMember("ActivationTimeMs", &C::activationTimeMs, 40),
        imapMember("KeyAction", &C::keyAction, "MouseLButton"),
        imapMember("WaitAfterShootTime", &C::waitAfterShootTime, -1).writtenIf([](const C& c) {
            // Tests for exactly -1, not for a negative number, so a wait of 0 counts as set and is
            // written. Since -1 is also the fallback for reading, leaving the key out and reading
            // the file again gives -1 back.
            return c.waitAfterShootTime != -1;
        }),
        imapMember("WaitAfterResetTime", &C::waitAfterResetTime, -1).writtenIf([](const C& c) {
            // Tested apart from the shoot time: one wait can be written while the other is left
            // out.
            return c.waitAfterResetTime != -1;
        }),
        imapMember("CrosshairX", &C::crosshairX, 50.05),
        imapMember("CrosshairY", &C::crosshairY, 50.05),
        imapMember("IsCrosshairEnabled", &C::isCrosshairEnabled, false),
        imapMember("CrosshairType", &C::crosshairType, "Cross"),
        imapMember("CrosshairSize", &C::crosshairSize, 1.0),
        imapMember("CrosshairOpacity", &C::crosshairOpacity, 100.0),
        imapMember("CrosshairColor", &C::crosshairColor, "#FFFFFF"),
        imapMember("CrosshairImage", &C::crosshairImage, ""),
        imapMember("CrosshairShowOnOverlayExpr", &C::crosshairShowOnOverlayExpr, ""),
        imapMember("LButtonXExpr", &C::lButtonXExpr, ""),
        imapMember("LButtonYExpr", &C::lButtonYExpr, ""),
        imapMember("LButtonXOverlayOffset", &C::lButtonXOverlayOffset, ""),
        imapMember("LButtonYOverlayOffset", &C::lButtonYOverlayOffset, ""),
        imapMember("LookAroundXExpr", &C::lookAroundXExpr, ""),
        imapMember("LookAroundYExpr", &C::lookAroundYExpr, ""),
        imapMember("LookAroundXOverlayOffset", &C::lookAroundXOverlayOffset, ""),
        imapMember("LookAroundYOverlayOffset", &C::lookAroundYOverlayOffset, ""),
        imapMember("LookAroundShowOnOverlayExpr", &C::lookAroundShowOnOverlayExpr, ""),
        imapMember("LButtonShowOnOverlayExpr", &C::lButtonShowOnOverlayExpr, ""),
    };
    return members;
}

}  // namespace

// F1 and Alt are presets of the default constructor, which doesn't run here, so they are not a
// fallback for an entry that lacks KeyStartStop or KeySuspend.
ImapControlPan::ImapControlPan(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlPan;
    imapReadMembers<C>(*this, entry, panMembers());
    // Has no row in the table, so neither reading nor writing carries it; a control read from an
    // entry starts with its crosshair shown, whatever IsCrosshairEnabled says.
    crosshairShown = true;
}

void ImapControlPan::writeJson(json::object& out, const ImapEntryWrite& how) const {
    writeShared(out, how, imapMemberKeys(panMembers(), how));
    // The order differs widely from the table's: the look-around and shoot points follow X and Y
    // directly, the sensitivities come before the keys, and TapX and TapY move to the end. Being
    // named here doesn't force a key out; the conditions in the table still hold, so an unset tap
    // point stays unwritten.
    imapWriteMembers<ImapControlPan>(out, *this, panMembers(), how,
                                     {"X",
                                      "Y",
                                      "LookAroundX",
                                      "LookAroundY",
                                      "LButtonX",
                                      "LButtonY",
                                      "Sensitivity",
                                      "SensitivityRatioY",
                                      "GamepadSensitivity",
                                      "DeadzoneRadius",
                                      "IsLookAroundEnabled",
                                      "IsShootOnClickEnabled",
                                      "MouseAcceleration",
                                      "KeyStartStop",
                                      "KeySuspend",
                                      "KeyLookAround",
                                      "KeyAction",
                                      "GamepadStick",
                                      "IsCrosshairEnabled",
                                      "CrosshairX",
                                      "CrosshairY",
                                      "CrosshairType",
                                      "CrosshairSize",
                                      "CrosshairOpacity",
                                      "CrosshairColor",
                                      "CrosshairImage",
                                      "CrosshairShowOnOverlayExpr",
                                      "LButtonXExpr",
                                      "LButtonYExpr",
                                      "LButtonXOverlayOffset",
                                      "LButtonYOverlayOffset",
                                      "LButtonShowOnOverlayExpr",
                                      "LookAroundXExpr",
                                      "LookAroundYExpr",
                                      "LookAroundXOverlayOffset",
                                      "LookAroundYOverlayOffset",
                                      "LookAroundShowOnOverlayExpr",
                                      "Left",
                                      "Right",
                                      "Top",
                                      "Bottom",
                                      "ActivationTimeMs",
                                      "Speed",
                                      "WaitAfterShootTime",
                                      "WaitAfterResetTime",
                                      "TapX",
                                      "TapY"});
}

// Passes the model as a non-const object, so the runtime can keep state such as crosshairShown on
// it.
std::unique_ptr<ImapRt> ImapControlPan::createRt() { return imapMakeRt(ImapControlType::Pan, *this); }
