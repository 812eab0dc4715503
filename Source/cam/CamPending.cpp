// Until the camera device lands the machine has no camera.
#include "cam/Cam.h"
#include "xpl/Xpl.h"

XPL_PENDING void camLibInit(VmmgrMachine*, CamCaptureStartedFn) { xplPendingNotice(XLOG_MODULE_CAM, "cam", __func__); }
