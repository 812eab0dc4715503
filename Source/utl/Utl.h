// The utility layer: the one header other modules include.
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
