// The camera device's report that the guest began a capture.
#include <QObject>

#include "conf/Conf.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
// Answers the callback that the core service hands to camLibInit. The call is logged with the
// current package, then packages of the system itself drop out; the rest can lead to one statistic
// per package and one prompt, both remembered in g_plr.
constexpr int kLogModule = XLOG_MODULE_PLR;
}

void plrShowMultipleCameraAttachedInfo(const std::string& cameraName, int cameraCount, const std::string& cameraInfo,
                                       const std::string& supportedResolutions, const std::string& selectedResolution) {
    const std::string package = plrGetCurrentPackage();
    XLOGFI(kLogModule, "{}: Current package: {}, Size: {}, CameraInfo: {}, SupportedResolutions: {}, SelectedRes: {}",
           __func__, package, cameraCount, cameraInfo, supportedResolutions, selectedResolution);
    if (utlIsLauncherPackage(package) || package == "com.android.systemui" || package == "com.android.vending") return;

    // insert().second is true only when the package was not yet in the set, so an app that opens
    // the camera three times is reported once.
    if (g_plr->multiCameraNoticePackages.insert(package).second) {
        plrSendCameraStats("camera_capture_started", "", cameraName, std::to_string(cameraCount), cameraInfo,
                           supportedResolutions, selectedResolution, "", "");
    }
    // Unlike the statistic this limit is not per package: after the first prompt a second app with
    // two cameras gets none.
    if (!g_plr->multiCameraNoticeShown && confGetBool("tvx.show_camera_detection_message") && cameraCount > 1) {
        // The QML root object is the main window.
        if (g_plr->qmlRoot != nullptr)
            QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowMultipleCameraDetectedPrompt", Qt::AutoConnection);
        g_plr->multiCameraNoticeShown = true;
    }
}
