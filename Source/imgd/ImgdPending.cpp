// Until image detection exists, registered groups are dropped and nothing is found.
#include "xpl/Xpending.h"
#include "xpl/Xlog.h"
#include "imgd/Imgd.h"

XPL_PENDING void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>&, const std::string&,
                                                      ImgdFoundCallback, int) {}

XPL_PENDING void imgdInitHooks(GrHostTable*) { xplPendingNotice(XLOG_MODULE_IMGD, "imgd", __func__); }
