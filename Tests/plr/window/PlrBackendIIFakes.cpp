// Recording fakes of what the window state, resolution and engine settings call
// beyond the window library: the guest calls, the renderer's table, the cloud's
// requests and statistics, the overlay and editor, the chat window.
#include <QByteArray>

#include <functional>
#include <mutex>
#include <string>

#include "PlrWindowFakes.h"
#include "cld/Cld.h"
#include "gcall/Gcall.h"
#include "kmm/Kmm.h"
#include "plr/PlrBackend.h"

namespace plrfake2 {
// What the cloud answers; empty: no answer.
std::function<void(CldResponseCallback)>& cloudReply() {
    // Being a function-local static, it is built on the first call, so it exists whenever another
    // file first reaches for it. Nothing here clears it: a test that assigns a reply through the
    // reference has to empty it again.
    static std::function<void(CldResponseCallback)> reply;
    return reply;
}
int64_t& trimmedBytes() {
    static int64_t bytes = 0;
    return bytes;
}
}  // namespace plrfake2

using plrfake::record;

namespace {
// Flags are written as 1 or 0, so gcallEnableAdbRpc(true) leaves "gcallEnableAdb(1)".
std::string b(bool v) { return v ? "1" : "0"; }
}  // namespace

// The record drops the Rpc suffix and puts no space after a comma: code 7 with "a" and "b" gives
// "gcallCommonCommand(7,a,b)". Tests compare such texts whole, so a change of format breaks their
// expectations.
void gcallCommonCommandRpc(int code, const std::string& name, const std::string& data) {
    record("gcallCommonCommand(" + std::to_string(code) + "," + name + "," + data + ")");
}
void gcallSetPreferredOrientationRpc(int orientation) {
    record("gcallSetPreferredOrientation(" + std::to_string(orientation) + ")");
}
void gcallStopAppRpc(const std::string& package) { record("gcallStopApp(" + package + ")"); }
void gcallSetCustomAppOrientationRpc(const std::string& json) { record("gcallSetCustomAppOrientation(" + json + ")"); }
void gcallSetMaxFpsRpc(int fps) { record("gcallSetMaxFps(" + std::to_string(fps) + ")"); }
void gcallEnableAdbRpc(bool enable) { record("gcallEnableAdb(" + b(enable) + ")"); }
void gcallEnableSignInPopupRpc(bool enable) { record("gcallEnableSignInPopup(" + b(enable) + ")"); }
void gcallRootDeviceRpc(bool enable) { record("gcallRootDevice(" + b(enable) + ")"); }
void gcallSetDeviceProfileRpc(const std::string& code, const std::string& selector) {
    record("gcallSetDeviceProfile(" + code + "," + selector + ")");
}
void gcallSetLocaleRpc(const std::string& locale) { record("gcallSetLocale(" + locale + ")"); }
void gcallSetCustomDeviceProfileRpc(const std::string& manufacturer, const std::string& brand, const std::string& model,
                                    const std::string& selector) {
    record("gcallSetCustomDeviceProfile(" + manufacturer + "," + brand + "," + model + "," + selector + ")");
}
// The reply runs on the caller's thread, before this returns, and after the request is recorded,
// so anything the callback records comes later in the list. With no reply set the callback is
// dropped and the result is still 0: a request sent but not answered.
int cldGetDeviceProfileList(CldResponseCallback callback) {
    record("cldGetDeviceProfileList()");
    if (plrfake2::cloudReply()) plrfake2::cloudReply()(callback);
    return 0;
}
int cldSendMiniModeStats(const std::string& package, bool disablePinToTop) {
    record("cldSendMiniModeStats(" + package + "," + b(disablePinToTop) + ")");
    return 0;
}
int cldSendAirplaneModeStats(const std::string& package, const std::string& value) {
    record("cldSendAirplaneModeStats(" + package + "," + value + ")");
    return 0;
}
// Even this query leaves a record, so a test that compares the full list of calls has to expect
// it.
bool kmmIsDevModeEnabled() {
    record("kmmIsDevModeEnabled()");
    return true;
}
void kmmOverlaySetPinToTop(bool pin) { record("kmmOverlaySetPinToTop(" + b(pin) + ")"); }
// The second parameter is not called b, because that name would hide the helper b() used in the
// body.
void kmmOnPlayerWindowResized(bool a, bool b2) { record("kmmOnPlayerWindowResized(" + b(a) + "," + b(b2) + ")"); }
void plrChatWindowHide() { record("plrChatWindowHide()"); }
void plrChatFitToPlayer() { record("plrChatFitToPlayer()"); }
void plrAdsHideBannerAds() { record("plrAdsHideBannerAds()"); }
// Unlike the other fakes here it leaves no record; a test sees it only through the number it set.
int64_t utlTrimMemoryAllProcs() { return plrfake2::trimmedBytes(); }
