/*
 * Looks up the traits of an Android image by image or instance name and converts between ABI names
 * and a bit mask. Lookups go through find() on one constant table, so the references handed out
 * stay valid until the process exits. The mask-to-text direction uses the same table to drop
 * 64-bit ABIs for 32-bit images.
 */
#include "utl/UtlImage.h"

#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UTL;

const std::vector<UtlAndroidImageTrait>& table() {
    static const std::vector<UtlAndroidImageTrait> rows = {
        {"Nougat32", false, "Nougat", "Nougat 32-bit", "N32", {"vbox", "hyperv"}, {"aga", "pga"}},
        {"Nougat64", true, "Nougat", "Nougat 64-bit", "N64", {"vbox", "hyperv"}, {"aga", "pga"}},
        {"Pie64", true, "Pie", "Pie 64-bit", "P64", {"vbox", "hyperv"}, {"aga"}},
        {"Rvc64", true, "Rvc", "Android 11", "Android 11", {"vbox", "hyperv"}, {"aga"}},
    };
    return rows;
}

// Built before main like the other module records.
[[maybe_unused]] const std::vector<UtlAndroidImageTrait>& g_tableAtStart = table();

const UtlAndroidImageTrait* find(const std::string& name) {
    // "Nougat64_3" is cut to "Nougat64"; a name without "_" is used whole. The comparison is
    // exact, so "Nougat" alone finds nothing.
    const std::string image = name.substr(0, name.find('_'));
    for (const UtlAndroidImageTrait& row : table())
        if (row.name == image) return &row;
    return nullptr;
}

}  // namespace

const UtlAndroidImageTrait& UtlAndroidImageTraits::get(const std::string& instanceOrImageName) {
    if (const UtlAndroidImageTrait* row = find(instanceOrImageName)) return *row;
    XLOGE(kLogModule, "%s: unknown Android image for instance %s", "UtlAndroidImageTraits::get",
          instanceOrImageName.c_str());
    return unknown();
}

bool UtlAndroidImageTraits::isKnown(const std::string& instanceOrImageName) {
    // Unlike get(), logs nothing, so it suits names that may well be unknown.
    return find(instanceOrImageName) != nullptr;
}

const UtlAndroidImageTrait& UtlAndroidImageTraits::unknown() {
    // Not part of table(), so all() never lists it. Its is64Bit is false, so an unknown image
    // loses the 64-bit ABIs.
    static const UtlAndroidImageTrait row{"unknown", false, "unknown", "unknown", "unknown", {}, {}};
    return row;
}

const std::vector<UtlAndroidImageTrait>& UtlAndroidImageTraits::all() { return table(); }

int utlGetAbiIntFromAbiList(std::vector<std::string> abis) {
    // Duplicates do no harm and unknown names are skipped: {"x86", "arm", "arm"} gives 5, an empty
    // list 0.
    int mask = 0;
    for (const std::string& abi : abis) {
        if (abi == "x86")
            mask |= 1;
        else if (abi == "x64")
            mask |= 2;
        else if (abi == "arm")
            mask |= 4;
        else if (abi == "arm64")
            mask |= 8;
    }
    return mask;
}

std::string utlGetAbiListFromAbiInt(int mask, const std::string& imageName) {
    if (mask < 1 || mask > 15) {
        XLOGE(kLogModule, "Invalid ABI value %d for imageName %s", mask, imageName.c_str());
        return {};
    }
    std::string text;
    if (mask & 1) text += "x86,";
    // Mask 15 gives "x86,x64,arm,arm64" for Nougat64 but "x86,arm" for Nougat32.
    if ((mask & 2) && UtlAndroidImageTraits::get(imageName).is64Bit) text += "x64,";
    if (mask & 4) text += "arm,";
    if ((mask & 8) && UtlAndroidImageTraits::get(imageName).is64Bit) text += "arm64,";
    // A mask with only 64-bit ABIs, such as 10, leaves nothing for a 32-bit image, and pop_back on
    // an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}
