// Effects the guest plays on detected game events, and their resource files in
// the folder shared with the guest.
#pragma once

#include <boost/json/value.hpp>

#include <string>
#include <unordered_map>

class QObject;

struct EffectTagPoint {
    double x = 0;
    double y = 0;
};
using EffectTags = std::unordered_map<std::string, EffectTagPoint>;

// The expression language and the key map sit above this module: the input-map
// module installs its condition parser, the key-map module its re-apply.
struct EffectConditionCalls {
    // An owned parsed condition, or null when the text does not parse.
    void* (*create)(const std::string& expression) = nullptr;
    bool (*evaluate)(const void* condition, const EffectTags& tags) = nullptr;
    void (*destroy)(void* condition) = nullptr;
};
void effectSetConditionCalls(const EffectConditionCalls& calls);
// Re-applies the package's key map after the guest upgraded its effects.
void effectSetUpgradeCall(int (*onUpgradeEffect)(const std::string& package));

// Start-up on the main QML window (not owned); 0.
int effectInit(QObject* root);
// An app came to the foreground (force: reload even when it already was):
// stops what plays and reloads the package's effects. 0, or -1 when the
// feature is off for the package.
int effectOnActivityDisplayed(const std::string& package, bool force);
// A control code from the guest (100: asks for code 11; 102: its effects were upgraded).
void effectOnEffectControl(int code, const std::string& name, const std::string& data);
// The player window was activated or deactivated.
void effectOnWindowActivate(bool active);
// Share data arrived: whose effects are shared, and for which package. A klid
// of "0" switches the feature off for that package.
void effectGetShareData(const std::string& klid, const std::string& package);
// Hands the companion launcher's account to the guest.
void effectCheckUpdate(const std::string& uid, const std::string& token);
// The input-map runtime's active tags after each detection result, under the
// input-map lock: plays the effect of the first newly matched event, or stops.
void effectUpdateDetectedInfo(const EffectTags& activeTags);

// The package's events document for the key-map module (its "Images" are
// tracked with the key map's), or null.
boost::json::value effectResLoadImages(const std::string& package);
// Whether the package's effects were just installed; consumes the marker.
bool effectIsAppFirstLaunch(const std::string& package);
