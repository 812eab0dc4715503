// The devices settings page's calls: apply the saved speaker, microphone and
// camera, and put the lists' selections back after a discard.
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrDevicesViewModel.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"

namespace {

// Marks the saved device in the model's list, then turns the row into a line id and applies that
// to playback or recording. The setting must already hold the new choice, since the mark comes
// from the setting and the device from the row.
void applyAudio(PlrDevicesViewModel* model, const char* key, int row, bool playback) {
    if (model == nullptr) return;
    // Held over both steps, so that no other holder of this mutex can change the list between the
    // selection and the row lookup.
    std::lock_guard lock(plrDevicesMutex());
    model->selectAudioDevice(confGetString(key));
    plrSetAudioDevice(model->getDeviceLineId(row), playback);
}

}  // namespace

// Despite its name, deviceId is a row of the speaker list.
void PlrBackend::setSpeakerDevice(int deviceId) {
    applyAudio(g_plr->speakerModel, "tvx.speaker_device", deviceId, true);
}

void PlrBackend::setMicrophoneDevice(int deviceID) {
    applyAudio(g_plr->microphoneModel, "tvx.microphone_device", deviceID, false);
}

void PlrBackend::setCameraDevice(int index, const QString& cameraName) {
    PlrDevicesViewModel* cameras = g_plr->cameraModel;
    if (cameras == nullptr) return;
    {
        std::lock_guard lock(plrDevicesMutex());
        cameras->selectCameraDevice(confGetInstanceString("camera_device"));
        // The index decides which camera is used; cameraName goes only into the statistics, which
        // are sent after the lock is released.
        plrSetCameraDevice(cameras->getCameraNameFromIndex(index));
    }
    plrSendCameraStats("camera_selected", "", cameraName.toStdString(), "", "", "", "", "", "");
}

QString PlrBackend::getCameraDeviceInfo(int index) {
    return g_plr->cameraModel != nullptr ? g_plr->cameraModel->getCameraNameFromIndex(index) : QString();
}

bool PlrBackend::isCameraSupported(int index, const QString& cameraName) {
    return plrIsCameraSupported(index, cameraName);
}

void PlrBackend::setDeviceModelIndices() {
    // One lock covers all three lists. Only the selections move here; no device is applied.
    std::lock_guard lock(plrDevicesMutex());
    if (g_plr->speakerModel != nullptr) g_plr->speakerModel->selectAudioDevice(confGetString("tvx.speaker_device"));
    if (g_plr->microphoneModel != nullptr)
        g_plr->microphoneModel->selectAudioDevice(confGetString("tvx.microphone_device"));
    if (g_plr->cameraModel != nullptr) g_plr->cameraModel->selectCameraDevice(confGetInstanceString("camera_device"));
}
