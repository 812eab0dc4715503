// The virtual camera device: host cameras offered to the guest's capture.
#pragma once

#include <functional>
#include <string>

class VmmgrMachine;

// Told each time the guest begins a capture, on the GUI thread: the host
// camera's description, the host's number of video inputs, an information
// text, the supported resolutions joined with "," and the requested one.
using CamCaptureStartedFn = std::function<void(const std::string& cameraName, int cameraCount,
                                               const std::string& cameraInfo, const std::string& supportedResolutions,
                                               const std::string& selectedResolution)>;

// Appends the device to the machine's list and keeps the callback.
void camLibInit(VmmgrMachine* machine, CamCaptureStartedFn onCaptureStarted);
