// Game onboardings: server-configured overlays of one or more images laid over
// the guest display for one game package, with clickable rectangles that run
// actions. The records come from the boot-time data's "game_onboardings"; a
// metadata file shared by every instance counts the shows and keeps the
// "do not show again" choices; the images are downloaded into the instance's
// folder. The window side (show, images, clicks, close) runs on the GUI thread.
#pragma once

#include <boost/json/fwd.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "imgd/Imgd.h"
#include "plr/PlrOnboardingHost.h"

class QObject;
class QWindow;

enum PlrOnboardingOrder : int { Circular = 0, Sequential = 1 };
enum PlrOnboardingVersionRuleKind : int { LessThan = 0, EqualTo = 1, GreaterOrEqualTo = 2 };
enum PlrOnboardingGamepadRule : int { Connected = 0, NotConnected = 1, Any = 2 };

struct PlrOnboardingVersionRule {
    std::string version;  // a decimal integer when compared
    PlrOnboardingVersionRuleKind rule = LessThan;
};

struct PlrOnboardingTrigger {
    std::string enable_condition;
    int start_day_from_app_install = 0;
    int end_day_from_app_install = 0;
    int max_show_count = 0;     // over all runs (metadata file)
    int max_session_count = 1;  // within one run
    std::string from_product_version;
    std::string to_product_version;
    std::string orientation = "*";
    PlrOnboardingGamepadRule gamepad = Any;
    std::vector<ImgdTrackedImageInfo> smartImages;
    std::unordered_set<std::string> schemeRules;
    std::unordered_set<std::string> countries;
};

struct PlrOnboardingAction {
    std::string action;
    std::string action_data;
};

struct PlrOnboardingButton {
    double topLeftX = 0, topLeftY = 0, bottomRightX = 0, bottomRightY = 0;  // percent of the overlay
    std::vector<PlrOnboardingAction> actions;
};

struct PlrOnboardingImage {
    std::unordered_map<std::string, std::string> imageUrls;  // locale -> URL
    std::string localPath;                                   // UTF-8; set by the download
    int64_t img_idx = 0;
    bool do_not_show_again = false;
    bool show_close_button = false;
    int close_button_timer = 0;
    double closeButtonX = 0, closeButtonY = 0;  // percent of the overlay
    std::string horizontal_alignment, vertical_alignment, fill_type, band_transparency;
    std::vector<PlrOnboardingButton> buttons;
};

struct PlrOnboarding {
    std::string onboarding_id;
    bool show_multiple_instances = false;
    int launch_delay_seconds = 2;
    PlrOnboardingVersionRule app_version_rule;
    std::vector<PlrOnboardingImage> images;
    PlrOnboardingTrigger trigger;
    // Run-time counters, 0 after parsing.
    std::atomic<int> downloadedImages{0};
    std::atomic<bool> imagesReady{false};
    int currentImage = 0;  // GUI thread
    int showsThisRun = 0;  // module lock or GUI thread (raised when the overlay opens)
};

struct PlrPackageOnboardings {
    std::string package_name;
    bool do_not_show_onboardings = false;
    PlrOnboardingOrder order = Sequential;
    std::vector<std::shared_ptr<PlrOnboarding>> onboardings;
    std::atomic<int> currentIndex{-1};  // moved by the selection only (under the module lock)
    // The onboarding at the current index, or null.
    std::shared_ptr<PlrOnboarding> current() const;
};

// One entry of the metadata file, identified by (package, onboarding_id).
struct PlrOnboardingData {
    std::string onboarding_id;
    std::string package;
    bool do_not_show_again = false;
    int show_count = 0;
};

// ---- Data (any thread but where said) ----
// New boot-time data: closes an open overlay, empties the table, and parses the section
// on a detached thread that then loads the metadata (a section handed over by move is
// not copied). Throws std::system_error when that thread cannot be started.
void plrOnboardingSetData(boost::json::array onboardings);
// Builds the package table from the section (each bad package or onboarding dropped, logged).
void plrOnboardingParseFromJson(const boost::json::array& onboardings);
// One package element; null (logged) when it does not parse or keeps no onboarding.
// The product version filters the onboardings.
std::shared_ptr<PlrPackageOnboardings> plrOnboardingParsePackage(const boost::json::value& element,
                                                                 const std::string& productVersion);
// -1, 0 or 1: a against b, dot-separated numbers, a missing part counting as 0.
int plrOnboardingCompareVersions(const std::string& a, const std::string& b);
// The product version the filter compares with.
const std::string& plrOnboardingProductVersion();

// The metadata file "Onboardings.json": load keeps the list when the file cannot be read.
void plrOnboardingLoadMetaData();
// Writes the list merged into the file as it stands (under the cross-instance lock), then
// tells the other instances. 0, or -1 when nothing was written (nobody told).
int plrOnboardingSaveMetaData();
// The file's bytes for a list (the indented layout, keys in the file's order).
std::string plrOnboardingMetaDataText(const std::vector<PlrOnboardingData>& list);
// Parses the file's text: a text that is no array gives none; stops at the first non-object.
std::vector<PlrOnboardingData> plrOnboardingParseMetaData(const std::string& text);
std::vector<PlrOnboardingData> plrOnboardingMetaData();
// The body of the show-recording thread: one more show of (package, onboarding_id).
void plrOnboardingRecordShown(const std::string& onboardingId, const std::string& package);
// Makes the images of one onboarding available on disk (downloads what is missing).
void plrOnboardingDownloadImages(const std::string& package, std::shared_ptr<PlrOnboarding> onboarding);
// The file name an image URL is saved under; empty when the URL gives none that is safe.
std::string plrOnboardingImageFileName(const std::string& url);

// ---- Selection ----
using PlrOnboardingDetection = std::optional<std::unordered_set<std::string>>;
void plrOnboardingTryShow(const std::string& package, const PlrOnboardingDetection& detected, bool delayAndShow);
bool plrOnboardingIsEligible(const std::string& package, const std::shared_ptr<PlrOnboarding>& onboarding,
                             const PlrOnboardingDetection& detected);
// The image detector's report: queued to the module's detection worker, returns at once.
void plrOnboardingOnImagesDetected(const std::unordered_set<std::string>& detected, const std::string& package);
// The selected record (atomic copy; null when none).
std::shared_ptr<PlrPackageOnboardings> plrOnboardingSelected();
// The record of a package in the table (tests).
std::shared_ptr<PlrPackageOnboardings> plrOnboardingFind(const std::string& package);

// ---- Window (GUI thread) ----
void plrOnboardingShowWindow(const std::string& package);
void plrOnboardingShowImage(int index);
// x and y in percent of the overlay; true when a button took the click.
bool plrOnboardingHandleClick(double xPercent, double yPercent);
// Whether the point lies on a button of the current image (the pointing-hand cursor).
bool plrOnboardingHitsButton(double xPercent, double yPercent);
void plrOnboardingPerformAction(const PlrOnboardingAction& action);
// The open overlay (null when closed).
QWindow* plrOnboardingWindow();
// The overlay's filter: hover moves set the cursor, a left release runs the hit-test.
QObject* plrOnboardingEventFilter();

// ---- Tests ----
struct PlrOnboardingTestHooks {
    std::function<std::chrono::system_clock::time_point()> now;      // today's date
    std::function<void(std::chrono::milliseconds)> waitLaunchDelay;  // instead of the timed wait
};
void plrOnboardingSetTestHooks(PlrOnboardingTestHooks hooks);
// Waits until the parse thread of the last plrOnboardingSetData and the queued
// detection reports have run (tests, benchmarks); false after the time-out.
bool plrOnboardingWaitIdle(std::chrono::milliseconds timeout);
// Empties the table, the selection and the metadata list (tests).
void plrOnboardingReset();
