// Per-game colour filters.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

// Sets the colour-filter folders and builds the parameter table (start-up).
void gfilterInit();

// Loads "<package>.filter" when the effects feature is on.
void gfilterOnActivityDisplayed(const std::string& package);

// Share data arrived: whose filters are shared, and for which package. A klid
// of "0" switches that package's filter off.
void gfilterOnGetShareData(const std::string& klid, const std::string& package);

struct GfilterGlobal {
    std::recursive_mutex mutex;
    std::string package;
    std::filesystem::path baseFolder;
    std::filesystem::path defaultFolder;
    int enable = 0;
    std::map<std::string, float> params;
    std::string klid;
    std::string sharePackage;
};
extern GfilterGlobal g_gfilter;

// Internal, exposed for tests and the benchmark.
int gfilterLoadCfg(const std::string& package);
void gfilterResetParams();
// Reads "%d %f %f %f %f %f %f %f %f" (white space between items, anything
// after the ninth); false when an item is missing or malformed.
bool gfilterParse(const std::string& text, int* enable, float values[8]);
