// The Android images the product ships and the ABI mask of app compatibility.
#pragma once

#include <string>
#include <vector>

struct UtlAndroidImageTrait {
    std::string name;  // also the image's own instance and the prefix of its other instances
    bool is64Bit = false;
    std::string guestOs;
    std::string displayName;
    std::string shortName;
    std::vector<std::string> hypervisors;      // "vbox", "hyperv"
    std::vector<std::string> graphicsEngines;  // "aga", "pga"
};

// The read-only table of the images, built before main.
class UtlAndroidImageTraits {
public:
    // The row of the image an instance belongs to (its name up to the first "_").
    // Instance names come from the shared configuration file, so a name whose
    // image is unknown is logged and answered with unknown(), a row named
    // "unknown" that no hypervisor may run.
    static const UtlAndroidImageTrait& get(const std::string& instanceOrImageName);
    static bool isKnown(const std::string& instanceOrImageName);
    static const UtlAndroidImageTrait& unknown();
    static const std::vector<UtlAndroidImageTrait>& all();
};

// ABI mask: 1 "x86", 2 "x64", 4 "arm", 8 "arm64".
int utlGetAbiIntFromAbiList(std::vector<std::string> abis);
// Comma-separated names of the mask's ABIs that the image can run; the empty
// text (and an error line) for a mask outside 1..15.
std::string utlGetAbiListFromAbiInt(int mask, const std::string& imageName);
