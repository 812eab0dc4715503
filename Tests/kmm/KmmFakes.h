// Recording fakes of what the key-map module calls in the runtime, image
// detection, the effect resources, the app cache and the cloud client.
#pragma once

#include <QByteArray>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kmm/KmmPrivate.h"

namespace kmmtest {

// The module record's guarded fields, read and set under its lock (the clang
// build refuses a bare access).
inline std::unordered_map<std::string, int> gameControlsState() {
    XplLock lock(g_kmm->lock);
    return g_kmm->gameControlsState;
}
inline void setGameControlsState(const std::string& package, int state) {
    XplLock lock(g_kmm->lock);
    g_kmm->gameControlsState[package] = state;
}
inline void setMainWindow(QWindow* window) {
    XplLock lock(g_kmm->lock);
    g_kmm->mainWindow = window;
}
inline void setActiveCfg(KmmCfg cfg) {
    XplLock lock(g_kmm->lock);
    g_kmm->activeCfg = std::move(cfg);
}
inline void addFetchedPackage(const std::string& package) {
    XplLock lock(g_kmm->lock);
    g_kmm->fetchedPackages.push_back(package);
}
inline bool comboCaptureActive() {
    XplLock lock(g_kmm->lock);
    return g_kmm->comboCaptureActive;
}

struct ControlsCall {
    std::vector<ImapControl*> controls;
    std::string package;
};

struct ImagesCall {
    std::vector<ImgdTrackedImageInfo*> images;
    std::vector<std::string> ids;  // read at the call
    std::vector<bool> locate;
    std::string package;
    int key;
};

// A key-map request to the cloud client; the test answers through `reply`.
struct FetchCall {
    std::string package;
    int parserVersion;
    int64_t knownTime;
    std::function<void(int, const QByteArray&)> reply;
};

struct Record {
    std::vector<std::string> calls;  // names in call order
    std::vector<ControlsCall> controls;
    std::vector<std::unordered_map<std::string, std::vector<double>>> skillData;
    std::vector<ImagesCall> images;
    std::vector<std::string> registeredIds;
    std::vector<FetchCall> fetches;
    // Set by the test.
    bool detectionEnabled = true;
    std::vector<std::string> positionTags;
    std::vector<std::string> installedUserApps;
    std::string effectDocument;          // JSON text, or empty for none
    std::vector<bool> keyMappingStates;  // handed to the runtime
};

Record& record();
void reset();

}  // namespace kmmtest
