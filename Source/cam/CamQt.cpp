// The host cameras through Qt Multimedia: a QCamera in a capture session
// feeding a QVideoSink; a capture hands on the newest frame the sink received
// since the previous one.
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "cam/CamCamera.h"
#include "xpl/XguiThread.h"

namespace {

// Describes the host's cameras as plain records and opens one again by the id text in its record.
// An open capture keeps one frame: each signal of the sink overwrites it and raises a flag, and
// capture() lowers the flag and passes the frame on. The capture's public methods assert the GUI
// thread, and the sink's slot runs on the thread the sink was made on, so frame and flag need no
// lock.
CamDeviceInfo infoOf(const QCameraDevice& device) {
    CamDeviceInfo info;
    if (device.isNull()) return info;
    info.id = device.id().toStdString();
    info.description = device.description().toStdString();
    for (const QSize& s : device.photoResolutions()) info.photoResolutions.push_back(s);
    for (const QCameraFormat& f : device.videoFormats())
        info.videoFormats.push_back(
            {f.minFrameRate(), f.maxFrameRate(), static_cast<int>(f.pixelFormat()), f.resolution()});
    return info;
}

class CamQtCapture : public CamCapture {
public:
    CamQtCapture(const QCameraDevice& device, CamCaptureEvents events)
        : device_(device), camera_(device), events_(std::move(events)) {
        XPL_ASSERT_GUI_THREAD();
        QObject::connect(&camera_, &QCamera::errorOccurred, &camera_, [this](QCamera::Error, const QString& text) {
            if (events_.cameraError) events_.cameraError(text);
        });
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this](const QVideoFrame& frame) {
            latest_ = frame;
            fresh_ = true;
        });
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
    }
    // Members die in reverse order, the sink before the session, so the session is unhooked while
    // both still exist.
    ~CamQtCapture() override {
        session_.setVideoSink(nullptr);
        session_.setCamera(nullptr);
    }
    void setActive(bool active) override {
        XPL_ASSERT_GUI_THREAD();
        camera_.setActive(active);
    }
    // Takes the first device format equal in all four values. The exact comparison of frame rates
    // works for values that infoOf copied from this same list; without a match the camera keeps
    // its format.
    void setFormat(const CamFormat& format) override {
        XPL_ASSERT_GUI_THREAD();
        for (const QCameraFormat& f : device_.videoFormats())
            if (f.resolution() == format.resolution && f.maxFrameRate() == format.maxFrameRate &&
                f.minFrameRate() == format.minFrameRate && static_cast<int>(f.pixelFormat()) == format.pixelFormat) {
                camera_.setCameraFormat(f);
                return;
            }
    }
    bool isReadyForCapture() override {
        XPL_ASSERT_GUI_THREAD();
        return fresh_;
    }
    // If three frames arrive between two calls, the second call delivers only the third. Without a
    // new frame nothing is called and no id is used up; ids start at 1. The flag falls before the
    // callback, so a nested capture() cannot deliver the same frame twice.
    void capture() override {
        XPL_ASSERT_GUI_THREAD();
        if (!fresh_) return;
        fresh_ = false;
        if (events_.imageAvailable) events_.imageAvailable(++lastId_, latest_);
    }

private:
    QCameraDevice device_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    CamCaptureEvents events_;
    QVideoFrame latest_;
    bool fresh_ = false;
    int lastId_ = 0;
};

class CamQtCameraApi : public CamCameraApi {
public:
    std::vector<CamDeviceInfo> videoInputs() override {
        std::vector<CamDeviceInfo> out;
        for (const QCameraDevice& d : QMediaDevices::videoInputs()) out.push_back(infoOf(d));
        return out;
    }
    CamDeviceInfo defaultVideoInput() override { return infoOf(QMediaDevices::defaultVideoInput()); }
    // Reads the device list afresh, so a camera unplugged since it was listed gives nullptr.
    std::unique_ptr<CamCapture> open(const CamDeviceInfo& camera, CamCaptureEvents events) override {
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            if (d.id().toStdString() == camera.id) return std::make_unique<CamQtCapture>(d, std::move(events));
        return nullptr;
    }
};

}  // namespace

std::shared_ptr<CamCameraApi> camQtCameraApi() { return std::make_shared<CamQtCameraApi>(); }
