// The utility layer: the one header other modules include.
#pragma once

#include "utl/UtlDirs.h"
