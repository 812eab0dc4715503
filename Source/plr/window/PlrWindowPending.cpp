// The player's parts that are not built yet: the window calls that only set
// their record fields or do nothing, the onboarding, the game-rule dialog, and the
// macro layer's UI events (performed at once, without recording or syncing).
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "win/WinInput.h"
#include "xpl/Xpl.h"

XPL_PENDING void plrActivateInputWindow() {}

XPL_PENDING bool plrOnboardingIsShowing() { return false; }
XPL_PENDING void plrOnboardingCloseWindow() {}
XPL_PENDING void plrInterstitialAdCloseUi(std::shared_ptr<PlrAdsConfig>) {}

XPL_PENDING void mnsHandleTabletEvent(const MnsTabletPoint& point) {
    ImapTabletEvent event;
    event.x = point.x;
    event.y = point.y;
    event.state = point.type;
    imapHandleEventTablet(event);
}

XPL_PENDING void mnsHandleUiEvent(const std::string& word) {
    static const char* const kWords[] = {"UiBack", "UiHome", "UiRecentApps", "UiVolumeUp", "UiVolumeDown", "UiShake"};
    for (int code = 0; code < 6; ++code)
        if (word == kWords[code]) plrInjectUiEvent(code);
}
XPL_PENDING void mnsHandleUiSetVolume(bool muted, int level, int maxLevel) {
    plrSetGuestVolume(muted, level, maxLevel);
}
