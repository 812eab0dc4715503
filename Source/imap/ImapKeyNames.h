// The key names live with the key codes in the UI toolkit; the input-map code
// reaches them through this header.
#pragma once

#include "ui/UiKeyNames.h"
