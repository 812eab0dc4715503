// Until image detection exists, registered groups are dropped and nothing is found.
#include "imgd/Imgd.h"
#include "xpl/Xlog.h"
#include "xpl/Xpending.h"

XPL_PENDING void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>&, const std::string&,
                                            ImgdFoundCallback, int) {}
// No renderer hook waits for the point: taken at once.
XPL_PENDING void imgdUpdateScreenPoint(float*, float*) {}

XPL_PENDING void imgdInitHooks(GrHostTable*) { xplPendingNotice(XLOG_MODULE_IMGD, "imgd", __func__); }
