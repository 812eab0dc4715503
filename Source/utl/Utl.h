// The utility layer: product-level helpers above xpl that hold no state of
// their own: AES and Base64, the product's folders (data, install, shared),
// disks and folder sizes, facts about the host (system, processor, hypervisor,
// memory), the Android images the product ships, whether a maintenance tool is
// at work, the host system's services (engine service, driver, shortcuts,
// browser) and text helpers. Other modules include this header only.
#pragma once

#include "utl/UtlAES.h"
#include "utl/UtlBase64.h"
#include "utl/UtlDirs.h"
#include "utl/UtlDisk.h"
#include "utl/UtlHost.h"
#include "utl/UtlImage.h"
#include "utl/UtlText.h"
#include "utl/UtlTool.h"
#include "utl/UtlWin.h"
