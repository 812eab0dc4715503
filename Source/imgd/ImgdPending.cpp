// Until image detection exists, registered groups are dropped and nothing is found.
#include "imgd/Imgd.h"

__attribute__((weak)) void imgdUpdateTrackedImageInfo(const std::vector<ImgdTrackedImageInfo*>&, const std::string&,
                                                      ImgdFoundCallback, int) {}
