// Stand-ins for what later work builds: the moments switch, and the media
// gallery's part of the account flows (Source/PENDING.md).
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrRecord.h"
#include "plr/lumio/LumioInt.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}

XPL_PENDING void LumioBackend::handleMomentsToggled(bool) {}

XPL_PENDING void plrLumioGallerySetSignedIn(bool) {}
XPL_PENDING void plrLumioGalleryGetChannelHandle(bool, bool) {}
XPL_PENDING void plrLumioGalleryGetVideoList(const std::string&) {}
// Without a gallery the account's own part of its sign-out still has to happen: no window to
// close and no uploaded-video tags to rewrite, but the recording stops and the account is gone.
XPL_PENDING void plrLumioGallerySignOut() {
    xplPendingNotice(kLogModule, "media gallery", __func__);
    if (g_plr && g_plr->screenRecord && g_plr->screenRecord->getIsRecording()) plrRecordStop();
    confSetBool("tvx.lumio_signin_completed", false);
    confSetBool("tvx.guest_login_completed", false);
    confSetBool("tvx.do_not_show_link_account_popup", false);
    LumioTokenStore::set({{"tvx.token", ""}, {"tvx.refresh_token", ""}});
    for (const char* key : {"tvx.channel_handle", "tvx.lumio_username", "tvx.lumio_email", "tvx.lumio_userId"})
        confSetString(key, "");
    confCommit();
    lumioReloadConfInOtherInstances();
}

// The video portal's operations: what a caller gets while the service cannot answer.
XPL_PENDING void LumioCommunication::getMomentUploadUrl(const std::string&, const std::string&, const std::string&,
                                                        bool, bool, LumioUploadUrlCallback,
                                                        LumioDoneCallback onFailed) {
    if (onFailed) onFailed();
}
XPL_PENDING void LumioCommunication::getChannelHandle(LumioHandleCallback, LumioDoneCallback onFailed) {
    if (onFailed) onFailed();
}
XPL_PENDING void LumioCommunication::getVideoList(const std::string&, LumioVideoListCallback) {}
XPL_PENDING void LumioCommunication::getVideoInfo(const std::string&, LumioStateCallback) {}
XPL_PENDING void LumioCommunication::updateVideo(const std::string&, const std::string&, const std::string&,
                                                 LumioDoneCallback) {}
