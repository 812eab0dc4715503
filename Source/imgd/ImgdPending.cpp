// Until image detection exists, registered groups are dropped and nothing is found.
#include "xpl/Xpending.h"
#include "imgd/Imgd.h"

XPL_PENDING void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>&, const std::string&,
                                                      ImgdFoundCallback, int) {}
