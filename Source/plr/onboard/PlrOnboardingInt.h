// The onboarding library's own state; only its units include this.
#pragma once

#include <QPointer>
#include <QWindow>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "plr/PlrOnboarding.h"
#include "xpl/Xmutex.h"

struct PlrOnboardingGlobal {
    std::filesystem::path imageFolder;     // <data>/Engine/<instance>/Onboardings
    std::filesystem::path metadataFolder;  // <data>/Engine/UserData
    std::string instanceName;

    // ---- Under lock (recursive: the detection road selects inside its own hold).
    std::recursive_mutex lock;
    std::unordered_map<std::string, std::shared_ptr<PlrPackageOnboardings>> packages;
    std::vector<std::shared_ptr<PlrOnboardingData>> metadata;
    // The onboarding slot's records handed to the image detector, which keeps their addresses.
    std::vector<std::unique_ptr<ImgdTrackedImageInfo>> trackedImages;
    // Bumped by new data: a parse of older data enters nothing.
    uint64_t dataGeneration = 0;
    // Bumped by each selection and by new data: a launch delay of an older one shows nothing.
    uint64_t selectionGeneration = 0;
    std::condition_variable_any selectionChanged;
    XmutexNamed metadataMutex;  // across instances, around the file's read-merge-write
    bool metadataMutexReady = false;

    // Written under lock, read anywhere without it.
    std::atomic<std::shared_ptr<PlrPackageOnboardings>> selected;

    // ---- GUI thread.
    QPointer<QWindow> window;
    uintptr_t windowHandle = 0;
    XmutexNamed singleShow;
    XmutexNamed* singleShowHolder = nullptr;
    bool singleShowOwned = false;
    std::atomic<bool> windowOpen{false};

    // ---- Parse threads and detection reports not yet run (plrOnboardingWaitIdle).
    std::mutex idleMutex;
    std::condition_variable idleChanged;
    int busy = 0;

    PlrOnboardingTestHooks hooks;  // set before the module runs (tests)
};

PlrOnboardingGlobal& plrOnboardingGlobal();

// Busy marks for plrOnboardingWaitIdle.
void plrOnboardingBusyBegin();
void plrOnboardingBusyEnd();
// Sets the selected record; lock held.
void plrOnboardingSelect(std::shared_ptr<PlrPackageOnboardings> record);
// Registers the onboarding's smart images in the detector's onboarding slot; lock held.
void plrOnboardingTrackSmartImages(const std::string& package, const PlrOnboarding& onboarding);
// "Landscape" or "Portrait" for the player's display.
const char* plrOnboardingOrientationWord();
// Sends one statistics event for an onboarding.
void plrOnboardingSendStats(const char* eventType, const std::string& onboardingId, const std::string& action);
// Posts plrOnboardingShowWindow(package) to the GUI thread.
void plrOnboardingPostShow(const std::string& package);
