// Recording fakes of the neighbouring calls that are not built yet; each
// writes its call into coretest::calls().
#include <memory>

#include "CoreTestSupport.h"
#include "aud/Aud.h"
#include "cam/Cam.h"
#include "cld/Cld.h"
#include "hst/Hst.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"

namespace coretest {

// The log is allocated on first use and never deleted, so a fake that runs on a late thread or
// during static destruction still finds a live object.
CallLog& calls() {
    static CallLog* log = new CallLog;
    return *log;
}

// The capture callback the camera device was handed.
CamCaptureStartedFn g_cameraCallback;
// Written by camLibInit and compared by audLibInit and hstLibInit, so the camera library has to be
// initialised first for the other two to log their plain names.
VmmgrMachine* g_deviceMachine = nullptr;

}  // namespace coretest

using coretest::calls;

void cldSendAndroidAdsStats(std::string eventType, std::string argument) {
    calls().add("cldSendAndroidAdsStats " + eventType + " " + argument);
}
// Only the popup type and the event reach the log; the three unnamed arguments are dropped, so a
// test cannot check them.
void cldSendPopupStats(const std::string& popupType, const std::string& event, const std::string&, const std::string&,
                       const std::string&) {
    calls().add("cldSendPopupStats " + popupType + " " + event);
}
void cldSendEngineBootStats(const std::string& op, const std::string& arg3, const std::string& status) {
    calls().add("cldSendEngineBootStats " + op + " " + arg3 + " " + status);
}
// Both kinds are logged as plain numbers, giving for example "cldSendClientBootStats vm_started 0
// 1"; the last argument is left out.
void cldSendClientBootStats(const std::string& op, int rendererKind, int configuredRendererKind, const std::string&) {
    calls().add("cldSendClientBootStats " + op + " " + std::to_string(rendererKind) + " " +
                std::to_string(configuredRendererKind));
}

void plrCloseOnScreenKeyboard() { calls().add("plrCloseOnScreenKeyboard"); }
void plrUsageStatsSend(std::string event) { calls().add("plrUsageStatsSend " + event); }
void plrSaveGeometry() { calls().add("plrSaveGeometry"); }
void plrClearDesktopNotifications() { calls().add("plrClearDesktopNotifications"); }
// Unlike its neighbours this fake also changes state: isHidden stays true for the rest of the
// case, until resetPlr clears it.
void plrHidePlayer(bool closeChildWindows) {
    g_plr->isHidden = true;
    calls().add(std::string("plrHidePlayer ") + (closeChildWindows ? "1" : "0"));
}
void plrSetEcoMode(bool enable) { calls().add(std::string("plrSetEcoMode ") + (enable ? "1" : "0")); }
// The bars keep empty arguments visible in their places: an empty subEvent gives
// "camera_capture_started||Cam 1|1" and so on.
void plrSendCameraStats(const std::string& event, const std::string& subEvent, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& arg6, const std::string& arg7) {
    calls().add("plrSendCameraStats " + event + "|" + subEvent + "|" + arg1 + "|" + arg2 + "|" + arg3 + "|" + arg4 +
                "|" + arg5 + "|" + arg6 + "|" + arg7);
}
void plrInterstitialAdCloseUi(std::shared_ptr<InterstitialAds>) { calls().add("plrInterstitialAdCloseUi"); }
void plrOnboardingCloseWindow() { calls().add("plrOnboardingCloseWindow"); }

int audPlaybackStop() {
    calls().add("audPlaybackStop");
    return 0;
}
void audLibInit(VmmgrMachine* machine) {
    // A different machine gets a different text, so a test that compares the exact call list fails
    // without checking the pointer itself.
    calls().add(machine == coretest::g_deviceMachine ? "audLibInit" : "audLibInit (another machine)");
}
void camLibInit(VmmgrMachine* machine, CamCaptureStartedFn onCaptureStarted) {
    // Stored before the call is logged, as the other device fakes compare their machine with this
    // one.
    coretest::g_deviceMachine = machine;
    coretest::g_cameraCallback = std::move(onCaptureStarted);
    calls().add("camLibInit");
}
// The camera choice the window's device lists make (the camera is a fake here; the audio module is linked
// whole for the recorder, so its own device setters serve).
void camSetDeviceId(const std::string&) {}
void hstLibInit(VmmgrMachine* machine) {
    calls().add(machine == coretest::g_deviceMachine ? "hstLibInit" : "hstLibInit (another machine)");
}
