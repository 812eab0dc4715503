// What the account flows tell the media gallery, through the entry points it
// set in the media record when it started (none before, and none in programs
// without the window): the signed-in flag, the channel handle and video list to
// fetch, and the sign-out.
#include "conf/Conf.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/PlrMedia.h"
#include "plr/PlrRecord.h"
#include "plr/lumio/LumioInt.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

void plrLumioGallerySetSignedIn(bool signedIn) {
    if (const PlrMediaGlobal& media = plrMediaGlobal(); media.setSignedIn) media.setSignedIn(signedIn);
}

void plrLumioGalleryGetChannelHandle(bool openChannel, bool announceGuest) {
    if (const PlrMediaGlobal& media = plrMediaGlobal(); media.getChannelHandle)
        media.getChannelHandle(openChannel, announceGuest);
}

void plrLumioGalleryGetVideoList(const std::string& cursor) {
    if (const PlrMediaGlobal& media = plrMediaGlobal(); media.getVideoList) media.getVideoList(cursor);
}

void plrLumioGallerySignOut() {
    XPL_ASSERT_GUI_THREAD();
    // The tokens live in the per-user store, which the gallery cannot reach: they go first, so that
    // nothing the gallery starts while it signs out is sent with them.
    LumioTokenStore::set({{"tvx.token", ""}, {"tvx.refresh_token", ""}});
    if (const PlrMediaGlobal& media = plrMediaGlobal(); media.signOut) {
        media.signOut();
        return;
    }
    // No gallery: the account's own part still has to happen.
    if (g_plr && g_plr->screenRecord && g_plr->screenRecord->getIsRecording()) plrRecordStop();
    confSetBool("tvx.lumio_signin_completed", false);
    confSetBool("tvx.guest_login_completed", false);
    confSetBool("tvx.do_not_show_link_account_popup", false);
    for (const char* key : {"tvx.channel_handle", "tvx.lumio_username", "tvx.lumio_email", "tvx.lumio_userId"})
        confSetString(key, "");
    confCommit();
    lumioReloadConfInOtherInstances();
}
