// Effects played on detected game events, and their resource files.
#pragma once

#include <boost/json/value.hpp>

#include <string>

// The package's events document for the key-map module (its "Images" are
// tracked with the key map's), or null.
boost::json::value effectResLoadImages(const std::string& package);

#include <unordered_map>

struct EffectTagPoint {
    double x = 0;
    double y = 0;
};
// The input-map runtime's active tags after each detection result, under the
// input-map lock.
void effectUpdateDetectedInfo(const std::unordered_map<std::string, EffectTagPoint>& activeTags);

class QObject;

// Starts the effect module on the QML root; 0 on success.
int effectInit(QObject* root);
// Loads the package's effects.
void effectOnActivityDisplayed(const std::string& package, bool force);

// Share data arrived: whose effects are shared, and for which package.
void effectGetShareData(const std::string& klid, const std::string& package);

// The player window was activated or deactivated (not built yet).
void effectOnWindowActivate(bool active);
