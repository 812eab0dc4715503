#include "imap/ImapControlPan.h"

namespace json = boost::json;

ImapControlPan::ImapControlPan()
    : keyStartStop(imapMakeKeyBindings("F1", "")),
      keySuspend(imapMakeKeyBindings("Alt", "")),
      keyLookAround(imapUnboundKeys()) {}

ImapControlPan::ImapControlPan(const json::value& entry) : ImapControl(entry) {
    using C = ImapControlPan;
    imapReadMembers<C>(
        *this, entry,
        {imapRequired("X", &C::x), imapRequired("Y", &C::y), imapMember("KeyStartStop", &C::keyStartStop),
         imapMember("KeySuspend", &C::keySuspend), imapMember("KeyLookAround", &C::keyLookAround),
         imapMember("Sensitivity", &C::sensitivity, -1), imapMember("SensitivityRatioY", &C::sensitivityRatioY, -1),
         imapMember("LButtonX", &C::lButtonX, -1), imapMember("LButtonY", &C::lButtonY, -1),
         imapMember("TapX", &C::tapX, -1), imapMember("TapY", &C::tapY, -1),
         imapMember("LookAroundX", &C::lookAroundX, -1), imapMember("LookAroundY", &C::lookAroundY, -1),
         imapMember("MouseAcceleration", &C::mouseAcceleration, false)});
    // On by default once the point just read is set.
    isLookAroundEnabled = imapGetBool(entry, "IsLookAroundEnabled", imapPointSet(lookAroundX, lookAroundY));
    isShootOnClickEnabled = imapGetBool(entry, "IsShootOnClickEnabled", imapPointSet(lButtonX, lButtonY));
    imapReadMembers<C>(*this, entry,
                       {imapMember("GamepadStick", &C::gamepadStick, ""),
                        imapMember("GamepadSensitivity", &C::gamepadSensitivity, -1),
                        imapMember("DeadzoneRadius", &C::deadzoneRadius, 14.0),
                        imapMember("Left", &C::left, 250.0),
                        imapMember("Right", &C::right, 250.0),
                        imapMember("Top", &C::top, 1000.0),
                        imapMember("Bottom", &C::bottom, 1000.0),
                        imapMember("Speed", &C::speed, 10.0),
                        imapMember("ActivationTimeMs", &C::activationTimeMs, 40),
                        imapMember("KeyAction", &C::keyAction, "MouseLButton"),
                        imapMember("WaitAfterShootTime", &C::waitAfterShootTime, -1),
                        imapMember("WaitAfterResetTime", &C::waitAfterResetTime, -1),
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
                        imapMember("LButtonShowOnOverlayExpr", &C::lButtonShowOnOverlayExpr, "")});
    crosshairShown = true;
}

json::object ImapControlPan::toJson() const {
    json::object out = ImapControl::toJson();
    out["X"] = x;
    out["Y"] = y;
    out["LookAroundX"] = lookAroundX;
    out["LookAroundY"] = lookAroundY;
    out["LButtonX"] = lButtonX;
    out["LButtonY"] = lButtonY;
    out["Sensitivity"] = sensitivity;
    out["SensitivityRatioY"] = sensitivityRatioY;
    out["GamepadSensitivity"] = gamepadSensitivity;
    out["DeadzoneRadius"] = deadzoneRadius;
    out["IsLookAroundEnabled"] = isLookAroundEnabled;
    out["IsShootOnClickEnabled"] = isShootOnClickEnabled;
    out["MouseAcceleration"] = mouseAcceleration;
    imapWriteKeyBinding(out, "KeyStartStop", keyStartStop);
    imapWriteKeyBinding(out, "KeySuspend", keySuspend);
    imapWriteKeyBinding(out, "KeyLookAround", keyLookAround);
    out["KeyAction"] = keyAction;
    out["GamepadStick"] = gamepadStick;
    out["IsCrosshairEnabled"] = isCrosshairEnabled;
    out["CrosshairX"] = crosshairX;
    out["CrosshairY"] = crosshairY;
    out["CrosshairType"] = crosshairType;
    out["CrosshairSize"] = crosshairSize;
    out["CrosshairOpacity"] = crosshairOpacity;
    out["CrosshairColor"] = crosshairColor;
    out["CrosshairImage"] = crosshairImage;
    out["CrosshairShowOnOverlayExpr"] = crosshairShowOnOverlayExpr;
    out["LButtonXExpr"] = lButtonXExpr;
    out["LButtonYExpr"] = lButtonYExpr;
    out["LButtonXOverlayOffset"] = lButtonXOverlayOffset;
    out["LButtonYOverlayOffset"] = lButtonYOverlayOffset;
    out["LButtonShowOnOverlayExpr"] = lButtonShowOnOverlayExpr;
    out["LookAroundXExpr"] = lookAroundXExpr;
    out["LookAroundYExpr"] = lookAroundYExpr;
    out["LookAroundXOverlayOffset"] = lookAroundXOverlayOffset;
    out["LookAroundYOverlayOffset"] = lookAroundYOverlayOffset;
    out["LookAroundShowOnOverlayExpr"] = lookAroundShowOnOverlayExpr;
    out["Left"] = left;
    out["Right"] = right;
    out["Top"] = top;
    out["Bottom"] = bottom;
    out["ActivationTimeMs"] = activationTimeMs;
    out["Speed"] = speed;
    if (waitAfterShootTime != -1) out["WaitAfterShootTime"] = waitAfterShootTime;
    if (waitAfterResetTime != -1) out["WaitAfterResetTime"] = waitAfterResetTime;
    if (tapX > 0 && tapY > 0) {
        out["TapX"] = tapX;
        out["TapY"] = tapY;
    }
    return out;
}

std::unique_ptr<ImapRt> ImapControlPan::createRt() { return imapMakeRt(ImapControlType::Pan, *this); }
