// The player-side handlers of the guest's calls: the host interface of the
// guest-call service, which the player implements.
#pragma once

#include <filesystem>

#include "hcall/HcallHost.h"

// The folder the guest shares as "TvxSharedFolder": <data>/Engine/UserData/SharedFolder.
std::filesystem::path plrSharedFolderDir();

// The display orientation the player applies (0..3), for the camera device.
int plrGetOrientation();
