// The virtual camera device "tvxcamera": host camera images offered to the
// guest's capture as packed YUYV frames in two slots of a shared frame buffer.
#pragma once

#include <QSize>

#include <cstdint>
#include <functional>
#include <string>

class QVideoFrame;
class VmmgrMachine;
struct CamDeviceInfo;

// Told each time the guest begins a capture, on the GUI thread: the host
// camera's description, the host's number of video inputs, an information
// text, the supported resolutions joined with "," and the requested one.
using CamCaptureStartedFn =
    std::function<void(const std::string& cameraName, int cameraCount, const std::string& cameraInfo,
                       const std::string& supportedResolutions, const std::string& selectedResolution)>;

inline constexpr uint32_t CAM_CONTROL_PAGE_SIZE = 0x1000;
inline constexpr uint32_t CAM_FRAME_BUFFER_SIZE = 0x384000;  // two slots of 1280 x 720 x 2
inline constexpr uint32_t CAM_CONTROL_IRQ_ENABLE = 1;
inline constexpr uint32_t CAM_CONTROL_STREAMING = 2;

// Appends the device to the machine's list and keeps the callback. A new
// machine starts the device afresh.
void camLibInit(VmmgrMachine* machine, CamCaptureStartedFn onCaptureStarted);

// Register callbacks: 0, or 22 for a refused access.
int camPciRead(int64_t offset, void* value, uint32_t size);
int camPciWrite(int64_t offset, const void* value, uint32_t size);
void camPciRelease(uint64_t value);

// The host camera the user picked (its description, UTF-8); a running capture
// restarts on it.
void camSetDeviceId(const std::string& name);

// 0 when the start step was posted to the GUI thread, -1 when the host has no camera.
int camBeginCapture(int width, int height, int fps);
void camEndCapture();
// On the GUI thread, in the start step: 0, or -1 when no camera format fits.
int camStartCamera(int width, int height, int fps);
// The photo resolution with the greatest width (0 x 0 when none).
QSize camGetMaxResolution(const CamDeviceInfo& camera);
// A captured image, on the GUI thread.
void camOnImageAvailable(int id, const QVideoFrame& frame);

// Slot bytes for a frame size: width x height x 2 up to the next 4096.
uint32_t camSlotSize(int width, int height);
// Pixels stored B, G, R, X to packed YUYV (BT.601 limited range), the chroma
// from the first pixel of each pair. Source rows width x 4 bytes, destination
// rows width x 2; with bottomUp, source row i goes to row height - 1 - i.
void camConvertToYuyv(const uint8_t* source, int width, int height, uint8_t* destination, bool bottomUp);
