// The control types beyond taps and swipes: read defaults, the values of a new
// control, the written order, and entries that must be refused.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "LogCapture.h"
#include "imap/ImapControlDpad.h"
#include "imap/ImapControlFreeLook.h"
#include "imap/ImapControlMOBADpad.h"
#include "imap/ImapControlMOBASkill.h"
#include "imap/ImapControlPan.h"
#include "imap/ImapControlScroll.h"
#include "imap/ImapControlState.h"
#include "imap/ImapControlTilt.h"
#include "xpl/Xjson.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

// Hides the concrete type behind two functions, so the tests can loop over the types in makers()
// or pick one by name. read builds a control from a parsed entry, and made uses the default
// constructor.
struct Maker {
    std::function<std::unique_ptr<ImapControl>(const json::value&)> read;
    std::function<std::unique_ptr<ImapControl>()> made;
};

// T needs a constructor from a json::value and a default one, or the table does not compile. The
// lambdas return a pointer to T, which std::function converts to the base pointer.
template <class T>
Maker maker() {
    return {[](const json::value& e) { return std::make_unique<T>(e); }, [] { return std::make_unique<T>(); }};
}

// Built once on first use and shared by the tests. A type added here is picked up at once by the
// array refusal and the write-and-read-back tests, which go through the whole map; the tables of
// defaults need a case of their own for it.
const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> m = {
        {"Dpad", maker<ImapControlDpad>()},
        {"Tilt", maker<ImapControlTilt>()},
        {"FreeLook", maker<ImapControlFreeLook>()},
        {"Pan", maker<ImapControlPan>()},
        {"MOBADpad", maker<ImapControlMOBADpad>()},
        {"MOBASkill", maker<ImapControlMOBASkill>()},
        {"Scroll", maker<ImapControlScroll>()},
        {"Zoom", maker<ImapControlZoom>()},
        {"MouseZoom", maker<ImapControlMouseZoom>()},
        {"Rotate", maker<ImapControlRotate>()},
        {"EdgeScroll", maker<ImapControlEdgeScroll>()},
        {"State", maker<ImapControlState>()},
        {"Script", maker<ImapControlScript>()},
        {"Callback", maker<ImapControlCallback>()},
        {"Alias", maker<ImapControlAlias>()},
        {"SendOriginalKeys", maker<ImapControlSendOriginalKeys>()},
        {"DontForwardKeys", maker<ImapControlDontForwardKeys>()},
        {"LockCursor", maker<ImapControlLockCursor>()},
        {"NativeCursor", maker<ImapControlNativeCursor>()},
    };
    return m;
}

// The type must be spelled as in makers(): at throws std::out_of_range for an unknown one, which
// is also what a missing key in the entry gives.
std::unique_ptr<ImapControl> readAs(const std::string& type, const std::string& entry) {
    return makers().at(type).read(json::parse(entry));
}

std::string pretty(const json::object& o) {
    std::ostringstream s;
    xjsonWritePretty(o, s);
    return s.str();
}

// The written object, the shared keys left out.
std::string ownKeys(const ImapControl& c) {
    json::object all = c.toJson();
    json::object own;
    // The 10 is the number of shared keys, from Tweaks to ShowOnOverlay, which toJson writes
    // first. If a shared key is added, this offset must move with it, or that key shows up among
    // the type's own. DontForwardKeys writes nothing more, so the loop does not run and the result
    // is an empty object.
    for (auto it = all.begin() + 10; it != all.end(); ++it) own.emplace(it->key(), it->value());
    return pretty(own);
}

// Takes bare members and adds the braces itself, so an empty text stands for an object without
// keys, as DontForwardKeys needs.
std::string prettyOf(const std::string& members) { return pretty(json::parse("{" + members + "}").as_object()); }

// The shared keys of a new control. ShowOnOverlay is true here, while a read that finds no such
// key gives false.
constexpr const char* kNewBase =
    R"({"Tweaks":0,"Exclusive":false,"ExclusiveDelay":200,"XExpr":"","YExpr":"","XOverlayOffset":"",)"
    R"("YOverlayOffset":"","StartCondition":"","EnableCondition":"","ShowOnOverlay":true})";

struct Form {
    const char* type;
    const char* written;  // the type's keys in written order
};

// An entry with only the required keys: the read defaults, in written order.
TEST(ControlTypes, ReadDefaultsInWrittenOrder) {
    // The number form matters: 50 and 50.0 print differently, so ActivationTime is expected as an
    // integer and Dpad's Speed as a double. Speed is not the same kind everywhere, since Rotate
    // writes 60 where Dpad writes 150.0. Bindings bring an _alt1 key along, but KeyMove, KeyAction
    // and the Key of NativeCursor are written alone.
    const Form cases[] = {
        {"Dpad",
         R"("X":1.0,"Y":2.0,"KeyUp":"","KeyUp_alt1":"","KeyDown":"","KeyDown_alt1":"","KeyLeft":"","KeyLeft_alt1":"",)"
         R"("KeyRight":"","KeyRight_alt1":"","KeySpeedModifier1":"","KeySpeedModifier1_alt1":"",)"
         R"("KeySpeedModifier2":"","KeySpeedModifier2_alt1":"","GamepadStick":"","XRadius":0.0,"XRadius1":0.0,)"
         R"("XRadius2":0.0,"DeadzoneRadius":0.0,"Speed":150.0,"ActivationSpeed":0.0,"ActivationTime":50,)"
         R"("DpadExpiryTime":0,"AnalogType":0,"DpadTitle":"")"},
        {"Tilt",
         R"("X":1.0,"Y":2.0,"Radius":10.0,"MaxAngle":45.0,"Speed":45.0,"AutoReset":true,"KeyUp":"","KeyUp_alt1":"",)"
         R"("KeyDown":"","KeyDown_alt1":"","KeyLeft":"","KeyLeft_alt1":"","KeyRight":"","KeyRight_alt1":"")"},
        {"FreeLook",
         R"("X":1.0,"Y":2.0,"Key":"","Key_alt1":"","KeyUp":"","KeyUp_alt1":"","KeyDown":"","KeyDown_alt1":"",)"
         R"("KeyLeft":"","KeyLeft_alt1":"","KeyRight":"","KeyRight_alt1":"","Sensitivity":1.0,"Speed":100.0,)"
         R"("DeviceType":0,"Delay":50,"MouseAcceleration":false)"},
        {"Pan",
         R"("X":1.0,"Y":2.0,"LookAroundX":-1.0,"LookAroundY":-1.0,"LButtonX":-1.0,"LButtonY":-1.0,"Sensitivity":-1.0,)"
         R"("SensitivityRatioY":-1.0,"GamepadSensitivity":-1.0,"DeadzoneRadius":14.0,"IsLookAroundEnabled":false,)"
         R"("IsShootOnClickEnabled":false,"MouseAcceleration":false,"KeyStartStop":"","KeyStartStop_alt1":"",)"
         R"("KeySuspend":"","KeySuspend_alt1":"","KeyLookAround":"","KeyLookAround_alt1":"","KeyAction":"MouseLButton",)"
         R"("GamepadStick":"","IsCrosshairEnabled":false,"CrosshairX":50.05,"CrosshairY":50.05,"CrosshairType":"Cross",)"
         R"("CrosshairSize":1.0,"CrosshairOpacity":100.0,"CrosshairColor":"#FFFFFF","CrosshairImage":"",)"
         R"("CrosshairShowOnOverlayExpr":"","LButtonXExpr":"","LButtonYExpr":"","LButtonXOverlayOffset":"",)"
         R"("LButtonYOverlayOffset":"","LButtonShowOnOverlayExpr":"","LookAroundXExpr":"","LookAroundYExpr":"",)"
         R"("LookAroundXOverlayOffset":"","LookAroundYOverlayOffset":"","LookAroundShowOnOverlayExpr":"",)"
         R"("Left":250.0,"Right":250.0,"Top":1000.0,"Bottom":1000.0,"ActivationTimeMs":40,"Speed":10.0)"},
        {"MOBADpad",
         R"("X":1.0,"Y":2.0,"OriginX":50.0,"OriginY":50.0,"CancelX":-1.0,"CancelY":-1.0,"XRadius":6.0,)"
         R"("DpadSpeed":120.0,"CharSpeed":10.0,"IsCancelSkillEnabled":false,"KeyMove":"MouseRButton","KeyCancel":"",)"
         R"("KeyCancel_alt1":"","OriginXExpr":"","OriginYExpr":"","CancelXExpr":"","CancelYExpr":"",)"
         R"("CancelXOverlayOffset":"","CancelYOverlayOffset":"","CancelShowOnOverlayExpr":"")"},
        {"MOBASkill",
         R"("X":1.0,"Y":2.0,"OriginX":50.0,"OriginY":50.0,"CancelX":-1.0,"CancelY":-1.0,"YAxisRatio":0.0,)"
         R"("XRadius":8.0,"DeadZoneRadius":0.0,"Speed":200.0,"CancelSpeed":200.0,"MinSwipeRadius":0.0,)"
         R"("NoCancelOnSwitch":0,"NoCancelTime":0,"MinSkillTime":0,"MinSkillHoldTime":0,"IsCancelSkillEnabled":false,)"
         R"("AutoAttack":false,"StopMOBADpad":false,"AutocastEnabled":true,"AdvancedMode":true,"KeyActivate":"",)"
         R"("KeyActivate_alt1":"","KeyAutocastToggle":"","KeyAutocastToggle_alt1":"","KeyCancel":"",)"
         R"("KeyCancel_alt1":"","GamepadStick":"","SelectedSkillType":"","OriginXExpr":"","OriginYExpr":"",)"
         R"("CancelXExpr":"","CancelYExpr":"","CancelXOverlayOffset":"","CancelYOverlayOffset":"",)"
         R"("CancelShowOnOverlayExpr":"","ExtraData":[])"},
        {"Scroll", R"("X":1.0,"Y":2.0,"Speed":100.0,"Amplitude":20.0,"Override":true)"},
        {"Zoom", R"("X1":0.0,"Y1":0.0,"X2":0.0,"Y2":0.0,"Speed":1.0,"MinDistance":5.0,"Mode":0,"ResetDelay":75,)"
                 R"("Override":true,"KeyIn":"","KeyIn_alt1":"","KeyOut":"","KeyOut_alt1":"","KeyModifier":"",)"
                 R"("KeyModifier_alt1":"")"},
        {"MouseZoom",
         R"("X1":0.0,"Y1":0.0,"X2":0.0,"Y2":0.0,"Speed":40.0,"Amplitude":25.0,"Override":true,"WheelSettings":0,)"
         R"("KeyModifier":"","KeyModifier_alt1":"")"},
        {"Rotate",
         R"("X":1.0,"Y":2.0,"XRadius":6.0,"StartingAngle":90.0,"Speed":60,"ActivationTime":100,"KeyClock":"",)"
         R"("KeyClock_alt1":"","KeyAntiClock":"","KeyAntiClock_alt1":"")"},
        {"EdgeScroll", R"("X":1.0,"Y":2.0,"XVelocity":100.0,"YVelocity":100.0,"XActiveMargin":3.0,"YActiveMargin":3.0,)"
                       R"("SpeedUpFactor":2.0,"ResetDelay":150,"SpeedUpWaitTime":200,"EdgeScrollEnabled":true)"},
        {"State", R"("X":1.0,"Y":2.0,"Delay":0,"Key":"","Key_alt1":"","Name":"","Model":"Modifier")"},
        {"Script", R"("X":1.0,"Y":2.0,"Key":"","Key_alt1":"","Commands":[])"},
        {"Callback", R"("X":1.0,"Y":2.0,"Id":"","Action":"")"},
        {"Alias", R"("KeyIn":"","KeyIn_alt1":"","KeyOut":"","KeyOut_alt1":"")"},
        {"SendOriginalKeys", R"("Comments":"")"},
        {"DontForwardKeys", ""},
        {"LockCursor", R"("Key":"","Key_alt1":"")"},
        {"NativeCursor",
         R"("Key":"","RelativeNorm":1.0,"LockCursorOnRightMouseButtonPressed":false,"ShowNativeMousePointer":false)"},
    };
    for (const Form& c : cases) {
        // X and Y, and Commands, are all the required keys there are; the extra key is ignored.
        std::unique_ptr<ImapControl> control =
            readAs(c.type, R"({"Type":"x","X":1,"Y":2,"Commands":[],"Unknown":{"a":1}})");
        EXPECT_EQ(ownKeys(*control), prettyOf(c.written)) << c.type;
        // ownKeys leaves the shared keys out, so the read default of this one is checked on the
        // member itself.
        EXPECT_FALSE(control->showOnOverlay) << c.type;
    }
}

// These values often differ from the read defaults: Tilt starts with MaxAngle 20 and Speed 90 but
// reads them as 45 and 45 when they are missing, and Pan starts with Sensitivity 1 where a read
// gives -1. Changing one set must leave the other alone.
TEST(ControlTypes, NewControlDefaults) {
    const Form cases[] = {
        {"Dpad",
         R"("X":0.0,"Y":0.0,"KeyUp":"W","KeyUp_alt1":"","KeyDown":"S","KeyDown_alt1":"","KeyLeft":"A",)"
         R"("KeyLeft_alt1":"","KeyRight":"D","KeyRight_alt1":"","KeySpeedModifier1":"","KeySpeedModifier1_alt1":"",)"
         R"("KeySpeedModifier2":"","KeySpeedModifier2_alt1":"","GamepadStick":"","XRadius":8.0,"XRadius1":0.0,)"
         R"("XRadius2":0.0,"DeadzoneRadius":0.0,"Speed":150.0,"ActivationSpeed":0.0,"ActivationTime":50,)"
         R"("DpadExpiryTime":0,"AnalogType":0,"DpadTitle":"")"},
        {"Tilt",
         R"("X":0.0,"Y":0.0,"Radius":10.0,"MaxAngle":20.0,"Speed":90.0,"AutoReset":true,"KeyUp":"Up",)"
         R"("KeyUp_alt1":"","KeyDown":"Down","KeyDown_alt1":"","KeyLeft":"Left","KeyLeft_alt1":"","KeyRight":"Right",)"
         R"("KeyRight_alt1":"")"},
        {"FreeLook",
         R"("X":0.0,"Y":0.0,"Key":"V","Key_alt1":"","KeyUp":"Up","KeyUp_alt1":"","KeyDown":"Down","KeyDown_alt1":"",)"
         R"("KeyLeft":"Left","KeyLeft_alt1":"","KeyRight":"Right","KeyRight_alt1":"","Sensitivity":1.0,"Speed":20.0,)"
         R"("DeviceType":0,"Delay":50,"MouseAcceleration":false)"},
        {"Pan",
         R"("X":0.0,"Y":0.0,"LookAroundX":-1.0,"LookAroundY":-1.0,"LButtonX":-1.0,"LButtonY":-1.0,"Sensitivity":1.0,)"
         R"("SensitivityRatioY":1.0,"GamepadSensitivity":1.0,"DeadzoneRadius":0.0,"IsLookAroundEnabled":false,)"
         R"("IsShootOnClickEnabled":false,"MouseAcceleration":false,"KeyStartStop":"F1","KeyStartStop_alt1":"",)"
         R"("KeySuspend":"Alt","KeySuspend_alt1":"","KeyLookAround":"","KeyLookAround_alt1":"",)"
         R"("KeyAction":"MouseLButton","GamepadStick":"","IsCrosshairEnabled":false,"CrosshairX":50.05,)"
         R"("CrosshairY":50.05,"CrosshairType":"Cross","CrosshairSize":1.0,"CrosshairOpacity":100.0,)"
         R"("CrosshairColor":"#FFFFFF","CrosshairImage":"","CrosshairShowOnOverlayExpr":"","LButtonXExpr":"",)"
         R"("LButtonYExpr":"","LButtonXOverlayOffset":"","LButtonYOverlayOffset":"","LButtonShowOnOverlayExpr":"",)"
         R"("LookAroundXExpr":"","LookAroundYExpr":"","LookAroundXOverlayOffset":"","LookAroundYOverlayOffset":"",)"
         R"("LookAroundShowOnOverlayExpr":"","Left":0.0,"Right":0.0,"Top":0.0,"Bottom":0.0,"ActivationTimeMs":0,)"
         R"("Speed":0.0)"},
        {"MOBADpad",
         R"("X":0.0,"Y":0.0,"OriginX":-1.0,"OriginY":-1.0,"CancelX":-1.0,"CancelY":-1.0,"XRadius":6.0,)"
         R"("DpadSpeed":120.0,"CharSpeed":10.0,"IsCancelSkillEnabled":false,"KeyMove":"MouseRButton","KeyCancel":"",)"
         R"("KeyCancel_alt1":"","OriginXExpr":"","OriginYExpr":"","CancelXExpr":"","CancelYExpr":"",)"
         R"("CancelXOverlayOffset":"","CancelYOverlayOffset":"","CancelShowOnOverlayExpr":"")"},
        {"Zoom",
         R"("X1":-1.0,"Y1":-1.0,"X2":-1.0,"Y2":-1.0,"Speed":1.0,"MinDistance":5.0,"Mode":0,"ResetDelay":75,)"
         R"("Override":true,"KeyIn":"OemPlus","KeyIn_alt1":"","KeyOut":"OemMinus","KeyOut_alt1":"","KeyModifier":"",)"
         R"("KeyModifier_alt1":"")"},
        {"MouseZoom",
         R"("X1":-1.0,"Y1":-1.0,"X2":-1.0,"Y2":-1.0,"Speed":40.0,"Amplitude":25.0,"Override":true,"WheelSettings":0,)"
         R"("KeyModifier":"Ctrl","KeyModifier_alt1":"")"},
        {"Rotate",
         R"("X":0.0,"Y":0.0,"XRadius":6.0,"StartingAngle":90.0,"Speed":60,"ActivationTime":100,"KeyClock":"X",)"
         R"("KeyClock_alt1":"","KeyAntiClock":"Z","KeyAntiClock_alt1":"")"},
        {"State", R"("X":0.0,"Y":0.0,"Delay":0,"Key":"","Key_alt1":"","Name":"","Model":"")"},
        {"Script", R"("X":0.0,"Y":0.0,"Key":"","Key_alt1":"","Commands":[])"},
    };
    for (const Form& c : cases) {
        std::unique_ptr<ImapControl> control = makers().at(c.type).made();
        EXPECT_EQ(ownKeys(*control), prettyOf(c.written)) << c.type;
        json::object base = control->toJson();
        json::object expected = json::parse(kNewBase).as_object();
        if (std::string(c.type) == "Rotate") expected["Tweaks"] = 1;  // no touch held at the centre
        // Looks each shared key up by name, so this loop checks values and not order; at throws if
        // a key is missing altogether.
        for (const auto& kv : expected) EXPECT_EQ(base.at(kv.key()), kv.value()) << c.type << " " << kv.key();
    }
    // The types whose new control equals their read defaults (apart from the base).
    for (const char* type : {"MOBASkill", "Scroll", "EdgeScroll", "Callback", "Alias", "SendOriginalKeys",
                             "DontForwardKeys", "LockCursor", "NativeCursor"}) {
        std::unique_ptr<ImapControl> made = makers().at(type).made();
        // A new control has X and Y at 0, so the entry gives the same values and leaves only the
        // other keys to compare. A type without X and Y ignores them, as these types all ignore
        // Commands.
        std::unique_ptr<ImapControl> read = readAs(type, R"({"X":0,"Y":0,"Commands":[]})");
        EXPECT_EQ(ownKeys(*made), ownKeys(*read)) << type;
    }
}

// A refused entry has to say which key was at fault, so each case checks the log as well as the
// exception.
TEST(ControlTypes, WrongKindsAndMissingKeysAreRefusedByName) {
    struct Case {
        const char* type;
        const char* entry;
        const char* member;  // named in the log
    };
    // Each entry has a single bad or missing key, so the name to look for is clear. A whole double
    // such as 50.0 is refused where an integer is expected, and 1e999 has no finite value. In a
    // list, one bad element refuses the whole key: ExtraData [1,"a"] is reported as ExtraData.
    const Case cases[] = {
        {"Dpad", R"({"X":1})", "Y"},
        {"Dpad", R"({"X":1,"Y":1,"ActivationTime":50.0})", "ActivationTime"},
        {"Dpad", R"({"X":1,"Y":1,"DpadExpiryTime":18446744073709551615})", "DpadExpiryTime"},
        {"Dpad", R"({"X":1,"Y":1,"KeySpeedModifier2_alt1":2})", "KeySpeedModifier2_alt1"},
        {"Dpad", R"({"X":1,"Y":1,"GamepadStick":true})", "GamepadStick"},
        {"Dpad", R"({"X":1,"Y":1,"DpadTitle":null})", "DpadTitle"},
        {"Dpad", R"({"X":1,"Y":1,"XRadius":"6"})", "XRadius"},
        {"Tilt", R"({"X":1,"Y":1,"AutoReset":0})", "AutoReset"},
        {"Tilt", R"({"X":1,"Y":1,"MaxAngle":[30]})", "MaxAngle"},
        {"Tilt", R"({"Y":1})", "X"},
        {"FreeLook", R"({"X":1,"Y":1,"DeviceType":1.0})", "DeviceType"},
        {"FreeLook", R"({"X":1,"Y":1,"MouseAcceleration":"yes"})", "MouseAcceleration"},
        {"Pan", R"({"X":1,"Y":1,"IsLookAroundEnabled":1})", "IsLookAroundEnabled"},
        {"Pan", R"({"X":1,"Y":1,"WaitAfterResetTime":-1.5})", "WaitAfterResetTime"},
        {"Pan", R"({"X":1,"Y":1,"KeyAction":5})", "KeyAction"},
        {"Pan", R"({"X":1,"Y":1,"CrosshairSize":1e999})", "CrosshairSize"},
        {"MOBADpad", R"({"X":1,"Y":1,"IsCancelSkillEnabled":"true"})", "IsCancelSkillEnabled"},
        {"MOBADpad", R"({"X":1,"Y":1,"KeyMove":{}})", "KeyMove"},
        {"MOBASkill", R"({"X":1,"Y":1,"MinSkillTime":100.0})", "MinSkillTime"},
        {"MOBASkill", R"({"X":1,"Y":1,"ExtraData":[1,"a"]})", "ExtraData"},
        {"MOBASkill", R"({"X":1,"Y":1,"ExtraData":5})", "ExtraData"},
        {"MOBASkill", R"({"X":1,"Y":1,"ExtraData":[1e999]})", "ExtraData"},
        {"MOBASkill", R"({"X":1,"Y":1,"AdvancedMode":null})", "AdvancedMode"},
        {"Scroll", R"({"Y":1})", "X"},
        {"Scroll", R"({"X":1,"Y":1,"Override":1})", "Override"},
        {"Zoom", R"({"ResetDelay":75.0})", "ResetDelay"},
        {"Zoom", R"({"KeyOut":["A"]})", "KeyOut"},
        {"MouseZoom", R"({"WheelSettings":true})", "WheelSettings"},
        {"Rotate", R"({"X":1,"Y":1,"Speed":60.5})", "Speed"},
        {"EdgeScroll", R"({"X":1,"Y":1,"EdgeScrollEnabled":"on"})", "EdgeScrollEnabled"},
        {"State", R"({"X":1,"Y":1,"Model":1})", "Model"},
        {"State", R"({"X":1,"Y":1,"Delay":1.5})", "Delay"},
        {"Script", R"({"X":1,"Y":1})", "Commands"},
        {"Script", R"({"X":1,"Y":1,"Commands":["a",1]})", "Commands"},
        {"Script", R"({"X":1,"Y":1,"Commands":"a"})", "Commands"},
        {"Callback", R"({"X":1})", "Y"},
        {"Callback", R"({"X":1,"Y":1,"Id":1})", "Id"},
        {"Alias", R"({"KeyOut_alt1":false})", "KeyOut_alt1"},
        {"SendOriginalKeys", R"({"Comments":[]})", "Comments"},
        {"DontForwardKeys", R"({"Exclusive":"no"})", "Exclusive"},
        {"LockCursor", R"({"Key":7})", "Key"},
        {"NativeCursor", R"({"RelativeNorm":"1"})", "RelativeNorm"},
        {"NativeCursor", R"({"ShowNativeMousePointer":0})", "ShowNativeMousePointer"},
    };
    for (const Case& c : cases) {
        // Each case has its own capture, so that its check does not rest on what an earlier case
        // logged.
        tvxtest::LogCapture log;
        EXPECT_THROW(readAs(c.type, c.entry), std::exception) << c.type << " " << c.entry;
        const std::string member = c.member;
        std::vector<std::string> doubles = log.texts(XLOG_MODULE_XJSON);
        // Wrong doubles are reported under the JSON module in a wording of their own, so either
        // log may name the key. The quotes make the first search match a whole name, so "X" is not
        // found inside "XRadius"; the second compares the full message, which ends with the bare
        // name.
        bool named = log.contains(XLOG_MODULE_IMAP, '"' + member + '"') ||
                     std::find(doubles.begin(), doubles.end(), "Illegal type for a double value. index = " + member) !=
                         doubles.end();
        EXPECT_TRUE(named) << c.type << " " << c.entry;
    }
    // Missing keys and wrong kinds are told apart.
    EXPECT_THROW(readAs("Dpad", R"({"X":1})"), std::out_of_range);
    // Both exceptions derive from std::logic_error and neither from the other, so a reader that
    // threw one kind for both faults would fail one of these two checks.
    EXPECT_THROW(readAs("Dpad", R"({"X":1,"Y":1,"ActivationTime":50.0})"), std::invalid_argument);
    // Alias, for one, has no required key, so an array has to be refused for not being an object
    // and not for lacking a member.
    for (const auto& [type, make] : makers()) EXPECT_THROW(make.read(json::parse("[]")), std::exception) << type;
}

// One coordinate is enough to count as a point, and -1 stands for unset: CancelX and CancelY both
// at -1 leave the flag off. A flag given in the entry wins over the point, even when it is false.
TEST(ControlTypes, PointsSwitchTheirFlagsOnUnlessTheFileSaysOtherwise) {
    struct Case {
        const char* type;
        const char* entry;
        bool on;
    };
    const Case cases[] = {
        {"Pan", R"({"X":1,"Y":1,"LookAroundX":30})", true},
        {"Pan", R"({"X":1,"Y":1,"LookAroundX":30,"IsLookAroundEnabled":false})", false},
        {"MOBADpad", R"({"X":1,"Y":1,"CancelY":80})", true},
        {"MOBADpad", R"({"X":1,"Y":1,"CancelY":80,"IsCancelSkillEnabled":false})", false},
        {"MOBASkill", R"({"X":1,"Y":1,"CancelX":85})", true},
        {"MOBASkill", R"({"X":1,"Y":1,"CancelX":-1,"CancelY":-1})", false},
        {"MOBASkill", R"({"X":1,"Y":1,"CancelX":85,"IsCancelSkillEnabled":false})", false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ImapControl> control = readAs(c.type, c.entry);
        // Stays false if no cast fits, so a type added to the table needs its own line here. A
        // failed dynamic_cast gives null and skips its assignment.
        bool on = false;
        if (auto* pan = dynamic_cast<ImapControlPan*>(control.get())) on = pan->isLookAroundEnabled;
        if (auto* pad = dynamic_cast<ImapControlMOBADpad*>(control.get())) on = pad->isCancelSkillEnabled;
        if (auto* skill = dynamic_cast<ImapControlMOBASkill*>(control.get())) on = skill->isCancelSkillEnabled;
        EXPECT_EQ(on, c.on) << c.type << " " << c.entry;
    }
    // The shoot point follows the same rule for its own flag. Only Y is given, which is enough,
    // and the other coordinate keeps -1 instead of becoming 0.
    ImapControlPan shoot(json::parse(R"({"X":1,"Y":1,"LButtonY":70})"));
    EXPECT_TRUE(shoot.isShootOnClickEnabled);
    EXPECT_EQ(shoot.lButtonX, -1);
}

TEST(ControlTypes, PanWritesItsConditionalKeysOnlyWhenSet) {
    struct Case {
        const char* entry;
        std::vector<std::string> tail;  // the last keys written
    };
    // The keys differ in what counts as unset. WaitAfterShootTime is left out at -1 but written at
    // -2, and WaitAfterResetTime is written at 0. The tap point goes out as a pair: 0.5 and 40 are
    // written, but X at 0 drops both, even though Y is 40.
    const Case cases[] = {
        {R"({"X":1,"Y":1})", {"ActivationTimeMs", "Speed"}},
        {R"({"X":1,"Y":1,"TapX":0,"TapY":40,"WaitAfterShootTime":-1})", {"ActivationTimeMs", "Speed"}},
        {R"({"X":1,"Y":1,"WaitAfterShootTime":-2,"WaitAfterResetTime":0})",
         {"Speed", "WaitAfterShootTime", "WaitAfterResetTime"}},
        {R"({"X":1,"Y":1,"TapX":0.5,"TapY":40,"WaitAfterResetTime":10})", {"WaitAfterResetTime", "TapX", "TapY"}},
    };
    for (const Case& c : cases) {
        json::object out = ImapControlPan(json::parse(c.entry)).toJson();
        std::vector<std::string> tail;
        // Takes as many keys from the end as the case lists. The size is unsigned, so it is cast
        // to the signed type that iterator arithmetic uses. A tail that ends in "Speed" proves
        // that no conditional key was written after it.
        for (auto it = out.end() - static_cast<std::ptrdiff_t>(c.tail.size()); it != out.end(); ++it)
            tail.emplace_back(it->key());
        EXPECT_EQ(tail, c.tail) << c.entry;
    }
    // A tap point not written reads back unset.
    ImapControlPan half(json::parse(R"({"X":1,"Y":1,"TapX":0,"TapY":40})"));
    ImapControlPan again(json::value(half.toJson()));
    EXPECT_EQ(again.tapX, -1);
    // TapY was 40 in the first read, so -1 here shows that the whole pair was dropped and not only
    // the zero.
    EXPECT_EQ(again.tapY, -1);
}

TEST(ControlTypes, RuntimeStateAndAlternatesThatAreNotWritten) {
    // crosshairShown is runtime state: it starts true, a copy takes it along, and no written key
    // carries it. That is why the control read back from pan's own output shows true again after
    // the flag was set to false.
    ImapControlPan pan(json::parse(R"({"X":1,"Y":1})"));
    EXPECT_TRUE(pan.crosshairShown);
    pan.crosshairShown = false;
    EXPECT_FALSE(ImapControlPan(pan).crosshairShown);
    EXPECT_TRUE(ImapControlPan(json::value(pan.toJson())).crosshairShown);

    ImapControlNativeCursor cursor(json::parse(R"({"Key":"F9","Key_alt1":"GamepadBack"})"));
    EXPECT_EQ(ImapControlNativeCursor(cursor).key[1], imapParseKeyCombo("GamepadBack"));
    json::object out = cursor.toJson();
    EXPECT_FALSE(out.contains("Key_alt1"));
    // Key must come first after the 10 shared keys, the same offset that ownKeys relies on.
    EXPECT_EQ((out.begin() + 10)->key(), "Key");

    ImapControlRaw raw;
    // A Raw control already holds two slots, so this combo becomes a third one. Only the first two
    // have keys to be written under, which is why both texts stay empty and Shake does not appear.
    raw.key.push_back(imapParseKeyCombo("Shake"));
    EXPECT_EQ(ownKeys(raw), prettyOf(R"("Key":"","Key_alt1":"")"));

    // AnalogType is written but not taken from the entry: 3 in the file still gives 0.
    // GamepadStick is kept as plain text, unlike the key bindings, which are parsed to codes and
    // joined again.
    ImapControlDpad dpad(json::parse(R"({"X":1,"Y":1,"AnalogType":3,"GamepadStick":"leftstick.2","XRadius":6})"));
    EXPECT_EQ(dpad.analogType, 0);
    EXPECT_EQ(dpad.gamepadStick, "leftstick.2");
    // XRadius came in as the integer 6 and must go out as 6.0. The comma in the search text makes
    // sure that the number ends there.
    EXPECT_EQ(pretty(dpad.toJson()).find("\"XRadius\" : 6.0,") != std::string::npos, true);

    // The entry spells the key DeadzoneRadius, as Dpad and Pan do, but this type reads
    // DeadZoneRadius. Keys match by exact case, so the 5 is ignored as an unknown key and the
    // radius stays 0.
    ImapControlMOBASkill skill(json::parse(R"({"X":1,"Y":1,"DeadzoneRadius":5,"ExtraData":[1,2.5]})"));
    EXPECT_EQ(skill.deadZoneRadius, 0);
    EXPECT_EQ(skill.extraData, (std::vector<double>{1.0, 2.5}));
    // KeyMove is plain text too. A parsed binding would come back as "Ctrl + MouseRButton", with
    // spaces around the plus.
    ImapControlMOBADpad pad(json::parse(R"({"X":1,"Y":1,"KeyMove":"Ctrl+MouseRButton"})"));
    EXPECT_EQ(pad.toJson().at("KeyMove"), "Ctrl+MouseRButton");
}

// Written and read again, every type gives back what it wrote.
TEST(ControlTypes, WrittenControlsReadBackTheSame) {
    for (const auto& [type, make] : makers()) {
        std::unique_ptr<ImapControl> made = make.made();
        // Neither this value nor the expression below is a default, so a shared key that is
        // written but not read back shows up as a difference.
        made->tweaks = 7;
        made->xExpr = "a.x";
        json::object first = made->toJson();
        // The object is copied into a json::value, the type that the reading function takes, so
        // first is still there for the comparison.
        std::unique_ptr<ImapControl> again = make.read(json::value(first));
        EXPECT_EQ(pretty(again->toJson()), pretty(first)) << type;
    }
}

TEST(ControlTypes, RuntimeObjectsComeFromTheFactoryOfTheirType) {
    // Holds only a bare pointer to its control, so the controls are declared before the runtime
    // object and outlive it.
    struct Rt : ImapRt {
        ImapControl* control;
        explicit Rt(ImapControl* c) : control(c) {}
        ImapControl* getControl() override { return control; }
    };
    ImapControlRaw raw;
    ImapControlMOBASkill skill;
    imapSetRtFactory(ImapControlType::Raw, nullptr);  // runtime cases earlier in this process registered one
    EXPECT_EQ(raw.createRt(), nullptr);
    // The lambda captures nothing, so one registration serves any control of the type; createRt
    // passes in the control it was called on.
    imapSetRtFactory(ImapControlType::Raw, [](ImapControl& c) { return std::make_unique<Rt>(&c); });
    std::unique_ptr<ImapRt> rt = raw.createRt();
    ASSERT_NE(rt, nullptr);
    // The cast holds because the factory set just above makes an Rt. Comparing addresses shows
    // that the runtime object got raw itself and not a copy.
    EXPECT_EQ(static_cast<Rt*>(rt.get())->control, &raw);
    imapSetRtFactory(ImapControlType::MOBASkill, nullptr);  // a type without a factory makes none
    EXPECT_EQ(skill.createRt(), nullptr);
    // Leaves no factory behind for tests that run later in the same process.
    imapSetRtFactory(ImapControlType::Raw, nullptr);
    ImapControlType t;
    EXPECT_FALSE(imapControlTypeFromName("Raw", &t));  // never a file's type
}

}  // namespace
