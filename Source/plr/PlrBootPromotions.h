// Boot promotions: a bundle of images the cloud sends for the boot screen, stored with its
// image files in the instance's promotions folder so that the next start shows it at once.
// Every field of the state, the pointer to it included, is guarded by
// g_plr->bootPromotionMutex (recursive: the file writer and an action run while it is held).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plr/PlrAction.h"
#include "plr/PlrPromoHost.h"

struct PlrBootPromotionImage {
    std::string id;
    // The download address in a fresh bundle; the file's name in the promotions folder once
    // the file is there (what the file and the statistics carry from then on).
    std::string imageUrl;
    std::string buttonText;
    std::string clickStatusText;        // shown in place of the button after the click
    std::unique_ptr<PlrAction> action;  // never null in a bundle
    std::string hashTags;
    std::string order;  // reported only; the display order is the list's
};

struct PlrBootPromotionBundle {
    std::string id;
    int displayTimeMs = -1;  // per image; -1 when absent, 0 shows the first image only
    std::vector<std::unique_ptr<PlrBootPromotionImage>> images;
};

struct PlrBootPromotionState {
    std::shared_ptr<PlrBootPromotionBundle> bundle;  // the one on screen, or none
    std::unique_ptr<PlrAction> currentAction;        // a copy of the action of the image on screen
    bool buttonClicked = false;
    int currentImage = 0;  // the next image to hand out
    int completedDownloads = 0;
    int startedDownloads = 0;
    bool downloadFailed = false;  // no switch for the rest of the process
    bool performAfterBoot = false;
    std::map<const PlrBootPromotionImage*, int> showCounts;  // emptied whenever the bundle changes
    std::map<std::string, std::string> displayDates;         // file name -> Qt text date, local time
};

// ---- Lifecycle, rotation and click (see also plr/PlrPromoHost.h) ----
// Guest-call worker, when the guest has booted: performs a waiting action and frees the
// state; a second call does nothing.
void plrBootPromotionsFree();
// The images handed out during this boot, with their counts ("[]" when none).
void plrPromotionsSendBootPromoImpressionStats();
// 0 with the next image (its full path, button text, click message, display time); -1 with no
// state, no images, or after the click. Advances the rotation.
int plrGetNextBootPromotion(std::string* imagePath, std::string* buttonText, std::string* buttonClickMessage,
                            int* displayTimeMs);
// The image file was shown now; rewrites the promotions file.
void plrBootPromotionMarkShown(const std::string& imagePath);

// ---- The cloud ----
// The promotions request with the cached user apps; the reply switches, refreshes or clears.
void plrGetPromotionsFromCloudAsync(const std::string& package);
// The bundle of a reply's or the file's root object; null (logged) when it does not read or
// its "last_modified_time" is more than two days old.
std::shared_ptr<PlrBootPromotionBundle> plrGetPromotionBundleFromJsonObj(const QJsonObject& root);

// ---- The promotions folder ----
// <data>/Engine/<instance>/Promotions (empty before init; init sets it, tests may too).
std::filesystem::path plrPromotionsDir();
void plrSetPromotionsDir(const std::filesystem::path& dir);
// "landscape" or "portrait" from the guest display's size.
std::string plrBootPromotionOrientation();
// "BootPromotion_" and the address's last component, or the image id and the extension.
// Characters a plain file name cannot hold become '_'.
std::string plrBootPromotionImageFileName(const PlrBootPromotionImage& image);
// Promotions.json for the bundle with the state's display dates (nothing without a state).
void plrSavePromotionBundleToFile(std::shared_ptr<PlrBootPromotionBundle> bundle);
// The cached bundle of this orientation, null when none; fills the display dates and drops
// image files not shown for more than 15 days.
std::shared_ptr<PlrBootPromotionBundle> plrLoadPromotionBundleFromFile();
// Cloud thread: makes the new bundle's images present and switches to it, or clears the
// boot screen and the folder when the bundle is not usable.
void plrPromotionsDownloadImagesAndSwitchBundle(std::shared_ptr<PlrBootPromotionBundle> bundle);
// Cloud thread: the app banner's icon arrived (or failed).
void plrOnBootPromotionAppBanner(const std::string& package, const std::string& appName, const std::string& category,
                                 const std::string& developer, int networkError, const QByteArray& body);

// Tests: the clock the module reads (an empty function restores the system's).
void plrBootPromotionsSetClock(std::function<QDateTime()> now);
QDateTime plrBootPromotionsNow();
