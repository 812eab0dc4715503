// The host's cameras as the device uses them: a list with descriptions, photo
// resolutions and video formats, and an opened camera that takes one image on
// demand. Qt Multimedia by default; tests install a scripted one.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVideoFrame;

struct CamFormat {
    float minFrameRate = 0;
    float maxFrameRate = 0;
    int pixelFormat = 0;
    QSize resolution;
};

struct CamDeviceInfo {
    std::string id;  // what open() needs to find the camera again
    std::string description;
    std::vector<QSize> photoResolutions;
    std::vector<CamFormat> videoFormats;
};

struct CamCaptureEvents {
    std::function<void(int id, const QVideoFrame& frame)> imageAvailable;
    std::function<void(const QString& text)> cameraError;
    std::function<void(const QString& text)> captureError;
};

// One opened camera with its capture; GUI thread only.
class CamCapture {
public:
    virtual ~CamCapture() = default;
    virtual void setActive(bool active) = 0;
    // One of the device's videoFormats.
    virtual void setFormat(const CamFormat& format) = 0;
    virtual bool isReadyForCapture() = 0;
    // Delivers the image through imageAvailable, now or later.
    virtual void capture() = 0;
};

class CamCameraApi {
public:
    virtual ~CamCameraApi() = default;
    virtual std::vector<CamDeviceInfo> videoInputs() = 0;
    // Null description and id when the host has none.
    virtual CamDeviceInfo defaultVideoInput() = 0;
    virtual std::unique_ptr<CamCapture> open(const CamDeviceInfo& camera, CamCaptureEvents events) = 0;
};

// The Qt Multimedia cameras of this host.
std::shared_ptr<CamCameraApi> camQtCameraApi();
// Replaces the cameras the device uses (null: Qt Multimedia's again).
void camSetCameraApi(std::shared_ptr<CamCameraApi> api);
