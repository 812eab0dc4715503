#include "imap/ImapControlPan.h"

namespace json = boost::json;

ImapControlPan::ImapControlPan()
    : keyStartStop(imapMakeKeyBindings("F1", "")),
      keySuspend(imapMakeKeyBindings("Alt", "")),
      keyLookAround(imapUnboundKeys()) {}

ImapControlPan::ImapControlPan(const json::value& entry)
    : ImapControl(entry),
      x(imapGetDouble(entry, "X")),
      y(imapGetDouble(entry, "Y")),
      keyStartStop(kmmReadKeyBindings(entry, "KeyStartStop")),
      keySuspend(kmmReadKeyBindings(entry, "KeySuspend")),
      keyLookAround(kmmReadKeyBindings(entry, "KeyLookAround")),
      sensitivity(imapGetDouble(entry, "Sensitivity", -1)),
      sensitivityRatioY(imapGetDouble(entry, "SensitivityRatioY", -1)),
      lButtonX(imapGetDouble(entry, "LButtonX", -1)),
      lButtonY(imapGetDouble(entry, "LButtonY", -1)),
      tapX(imapGetDouble(entry, "TapX", -1)),
      tapY(imapGetDouble(entry, "TapY", -1)),
      lookAroundX(imapGetDouble(entry, "LookAroundX", -1)),
      lookAroundY(imapGetDouble(entry, "LookAroundY", -1)),
      mouseAcceleration(imapGetBool(entry, "MouseAcceleration", false)),
      isLookAroundEnabled(imapGetBool(entry, "IsLookAroundEnabled", imapPointSet(lookAroundX, lookAroundY))),
      isShootOnClickEnabled(imapGetBool(entry, "IsShootOnClickEnabled", imapPointSet(lButtonX, lButtonY))),
      gamepadStick(imapGetString(entry, "GamepadStick", "")),
      gamepadSensitivity(imapGetDouble(entry, "GamepadSensitivity", -1)),
      deadzoneRadius(imapGetDouble(entry, "DeadzoneRadius", 14.0)),
      left(imapGetDouble(entry, "Left", 250.0)),
      right(imapGetDouble(entry, "Right", 250.0)),
      top(imapGetDouble(entry, "Top", 1000.0)),
      bottom(imapGetDouble(entry, "Bottom", 1000.0)),
      speed(imapGetDouble(entry, "Speed", 10.0)),
      activationTimeMs(imapGetInt32(entry, "ActivationTimeMs", 40)),
      keyAction(imapGetString(entry, "KeyAction", "MouseLButton")),
      waitAfterShootTime(imapGetInt32(entry, "WaitAfterShootTime", -1)),
      waitAfterResetTime(imapGetInt32(entry, "WaitAfterResetTime", -1)),
      crosshairX(imapGetDouble(entry, "CrosshairX", 50.05)),
      crosshairY(imapGetDouble(entry, "CrosshairY", 50.05)),
      isCrosshairEnabled(imapGetBool(entry, "IsCrosshairEnabled", false)),
      crosshairShown(true),
      crosshairType(imapGetString(entry, "CrosshairType", "Cross")),
      crosshairSize(imapGetDouble(entry, "CrosshairSize", 1.0)),
      crosshairOpacity(imapGetDouble(entry, "CrosshairOpacity", 100.0)),
      crosshairColor(imapGetString(entry, "CrosshairColor", "#FFFFFF")),
      crosshairImage(imapGetString(entry, "CrosshairImage", "")),
      crosshairShowOnOverlayExpr(imapGetString(entry, "CrosshairShowOnOverlayExpr", "")),
      lButtonXExpr(imapGetString(entry, "LButtonXExpr", "")),
      lButtonYExpr(imapGetString(entry, "LButtonYExpr", "")),
      lButtonXOverlayOffset(imapGetString(entry, "LButtonXOverlayOffset", "")),
      lButtonYOverlayOffset(imapGetString(entry, "LButtonYOverlayOffset", "")),
      lookAroundXExpr(imapGetString(entry, "LookAroundXExpr", "")),
      lookAroundYExpr(imapGetString(entry, "LookAroundYExpr", "")),
      lookAroundXOverlayOffset(imapGetString(entry, "LookAroundXOverlayOffset", "")),
      lookAroundYOverlayOffset(imapGetString(entry, "LookAroundYOverlayOffset", "")),
      lookAroundShowOnOverlayExpr(imapGetString(entry, "LookAroundShowOnOverlayExpr", "")),
      lButtonShowOnOverlayExpr(imapGetString(entry, "LButtonShowOnOverlayExpr", "")) {}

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
