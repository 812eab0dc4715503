// Until the camera device lands the machine has no camera.
#include "cam/Cam.h"

__attribute__((weak)) void camLibInit(VmmgrMachine*, CamCaptureStartedFn) {}
