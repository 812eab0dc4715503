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

std::string plrGetCurrentPackage() {
    // The guest-call worker changes it under the state mutex.
    std::lock_guard<std::recursive_mutex> lock(g_plr->stateMutex);
    return g_plr->foregroundPackage;
}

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
