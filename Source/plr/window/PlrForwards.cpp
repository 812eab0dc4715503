// The player's services that only hand on to the module behind them.
#include <QString>

#include <mutex>

#include "aud/Aud.h"
#include "cam/Cam.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"

bool plrIsCameraSupported(int, const QString&) { return true; }

void plrSetAudioDevice(int deviceId, bool playback) {
    if (playback)
        audPlaybackSetDeviceId(static_cast<uint32_t>(deviceId));
    else
        audCaptureSetDeviceId(static_cast<uint32_t>(deviceId));
}

void plrSetCameraDevice(const QString& deviceName) { camSetDeviceId(deviceName.toUtf8().toStdString()); }

std::string plrGetCurrentPackage() { return plrForegroundPackage(); }

bool plrIsMouseButtonDown() {
    switch (g_plr->lastMouseEventOnMainWindow) {
        case 4:   // left
        case 6:   // middle
        case 8:   // right
        case 10:  // X1
        case 12:  // X2
            return true;
        default: return false;
    }
}
