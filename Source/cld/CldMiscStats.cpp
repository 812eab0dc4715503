// The miscellaneous-statistics events: one form POST each, told apart by their
// "tag", sent and forgotten.
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrlQuery>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The first path takes the common or the launcher set, the second the legacy set. cldPostForm also
// hands the path to cldDropped as the name of what was not sent.
constexpr const char* kMiscPath = "/loft_player/miscellaneousstats";
constexpr const char* kLegacyMiscPath = "/stats/miscellaneousstats";

// Names for the `instanceHeaders` argument: true builds the request with cldSetInstanceHeaders,
// false with cldNewRequest. kCommon says nothing about the form set; the Mim events pair it with
// the launcher one.
constexpr bool kInstance = true;
constexpr bool kCommon = false;

// No start check of its own, as cldPostForm makes it. A caller whose field list reads the
// configuration must check before that, because the list is built before the call. The list lives
// only until the caller's statement ends, which is enough: its texts are copied into the form
// before this returns.
int misc(bool instanceHeaders, CldFields fields) {
    return cldPostForm(kMiscPath, instanceHeaders, CldFormSet::Common, fields);
}

const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

// Does the steps of cldPostForm by hand, because a field list has a fixed length and "app_package"
// is optional here. The eight arguments are sent even when empty, as "arg3=", so the receiver sees
// the same keys each time.
void cldSendMiscStats(const std::string& appPackage, const std::string& tag, const std::string& arg1,
                      const std::string& arg2, const std::string& arg3, const std::string& arg4,
                      const std::string& arg5, const std::string& arg6, const std::string& arg7,
                      const std::string& arg8) {
    // Checked before the base URL and the common set's settings are read.
    if (!cldStarted()) {
        cldDropped(__func__);
        return;
    }
    const QString url = g_cld.baseUrl + QString::fromLatin1(kMiscPath);
    QNetworkRequest* request = cldSetInstanceHeaders(url);
    QUrlQuery* form = cldAddCommonFormFields();
    cldFormAdd(form, u"tag"_s, tag);
    cldFormAdd(form, u"arg1"_s, arg1);
    cldFormAdd(form, u"arg2"_s, arg2);
    cldFormAdd(form, u"arg3"_s, arg3);
    cldFormAdd(form, u"arg4"_s, arg4);
    cldFormAdd(form, u"arg5"_s, arg5);
    cldFormAdd(form, u"arg6"_s, arg6);
    cldFormAdd(form, u"arg7"_s, arg7);
    cldFormAdd(form, u"arg8"_s, arg8);
    // An event without an app leaves the key out.
    if (!appPackage.empty()) cldFormAdd(form, u"app_package"_s, appPackage);
    cldSendPostForm(request, form, CldResponseCallback());
}

// There is no `arg1` parameter because that slot carries the GUID. An empty `arg2` stands for the
// product version, so a caller can't send it blank; the other arguments go out as given, empty
// ones too.
int cldSendLegacyMiscStats(const std::string& tag, const std::string& arg2, const std::string& arg3,
                           const std::string& arg4, const std::string& arg5, const std::string& arg6,
                           const std::string& arg7, const std::string& arg8, const std::string& attemptId) {
    // cldPostForm makes the same check, but too late for this call: the field list below reads the
    // GUID from the configuration before cldPostForm is entered.
    if (!cldStarted()) return cldDropped(__func__);
    return cldPostForm(kLegacyMiscPath, kInstance, CldFormSet::Legacy,
                       {{"tag", tag},
                        {"arg1", confGetString("tvx.guid")},
                        {"arg2", arg2.empty() ? std::string(cldProductVersion()) : arg2},
                        {"arg3", arg3},
                        {"arg4", arg4},
                        {"arg5", arg5},
                        {"arg6", arg6},
                        {"arg7", arg7},
                        {"arg8", arg8},
                        {"attempt_id", attemptId}});
}

// The sidebar events share one tag and are told apart by "event_type"; the new value travels as
// "sub_event_type".
int cldSendAirplaneModeStats(const std::string& appPackage, const std::string& value) {
    return misc(kInstance, {{"tag", "sidebar_stats"},
                            {"event_type", "airplane_mode_changed"},
                            {"sub_event_type", value},
                            {"app_pkg", appPackage}});
}

// A sidebar event like the airplane mode one, with the chat's own step in "sub_event_type" and one
// free argument.
int cldSendAiChatStats(const std::string& appPackage, const std::string& subEventType, const std::string& arg1) {
    return misc(kInstance, {{"tag", "sidebar_stats"},
                            {"event_type", "vesk_chat"},
                            {"sub_event_type", subEventType},
                            {"app_pkg", appPackage},
                            {"arg1", arg1}});
}

// The new orientation is the sub-event and the one before it "arg1". Goes without the instance
// headers, unlike the other sidebar events.
void cldSendOrientationChangedStats(const std::string& package, const std::string& orientation,
                                    const std::string& previousOrientation) {
    misc(kCommon, {{"tag", "sidebar_stats"},
                   {"event_type", "orientation_changed"},
                   {"sub_event_type", orientation},
                   {"app_pkg", package},
                   {"arg1", previousOrientation}});
}

int cldSendCrosshairStats(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                          const std::string& arg2) {
    return misc(kInstance, {{"tag", "loftplayer_crosshairstats"},
                            {"event_type", eventType},
                            {"app_pkg", appPackage},
                            {"arg1", arg1},
                            {"arg2", arg2}});
}

// The common set already holds an "instance" item with this process's VM name; the one given here
// is added after it, so the form carries both. The same holds for the other macro events that name
// an instance.
int cldSendMacroActionStats(const std::string& macroName, const std::string& eventType, const std::string& instance,
                            const std::string& appPackage, bool viaShortcut) {
    return misc(kInstance, {{"tag", "loftplayer_macrostats"},
                            {"event_type", eventType},
                            {"app_pkg", appPackage},
                            {"macro_name", macroName},
                            {"instance", instance},
                            {"arg1", viaShortcut ? "shortcut" : "click"}});
}

// The general macro event: the caller picks the event type, and there is no app package. Both
// arguments are sent even when empty.
int cldSendMacroStats(const std::string& eventType, const std::string& macroName, const std::string& instance,
                      const std::string& arg1, const std::string& arg2) {
    return misc(kInstance, {{"tag", "loftplayer_macrostats"},
                            {"event_type", eventType},
                            {"macro_name", macroName},
                            {"instance", instance},
                            {"arg1", arg1},
                            {"arg2", arg2}});
}

// A macro event with a fixed type, for a play that belongs to an app.
int cldSendMacroPlayStats(const std::string& macroName, const std::string& instance, const std::string& appPackage,
                          const std::string& arg1) {
    return misc(kInstance, {{"tag", "loftplayer_macrostats"},
                            {"event_type", "macro_play"},
                            {"app_pkg", appPackage},
                            {"macro_name", macroName},
                            {"instance", instance},
                            {"arg1", arg1}});
}

// For events of the macro list as a whole, so no macro or app is named.
int cldSendMacroManagerStats(const std::string& eventType, const std::string& arg1) {
    return misc(kInstance, {{"tag", "loftplayer_macrostats"}, {"event_type", eventType}, {"arg1", arg1}});
}

// The setting's new state goes as the text "true" or "false" in "arg1", where
// cldSendMacroActionStats puts "shortcut" or "click".
int cldSendMacroStopOnHomeStats(const std::string& macroName, const std::string& instance,
                                const std::string& appPackage, bool stopOnHome) {
    return misc(kInstance, {{"tag", "loftplayer_macrostats"},
                            {"event_type", "macro_stop_on_home"},
                            {"app_pkg", appPackage},
                            {"macro_name", macroName},
                            {"instance", instance},
                            {"arg1", flag(stopOnHome)}});
}

// The targets are one text, passed on as the caller joined it; nothing here splits or counts them.
int cldSendSyncStats(const std::string& appPackage, const std::string& sourceInstance,
                     const std::string& targetInstances) {
    return misc(kInstance, {{"tag", "loftplayer_syncstats"},
                            {"event_type", "sync_start"},
                            {"app_pkg", appPackage},
                            {"source_instance", sourceInstance},
                            {"target_instances", targetInstances}});
}

int cldSendMiniModeStats(const std::string& appPackage, bool disablePinToTop) {
    return misc(kInstance,
                {{"tag", "mini_mode_stats"}, {"app_pkg", appPackage}, {"disable_pin_to_top", flag(disablePinToTop)}});
}

// The length of a field list is fixed where it is written, so each mix of present arguments needs
// a list of its own. With `arg1` empty and `arg2` "x", the form gets "arg2=x" and no "arg1" at
// all. The app goes under "app_package" here, not "app_pkg".
int cldSendMomentsStats(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                        const std::string& arg2) {
    // "arg1" and "arg2" go only when they say something.
    const std::pair<const char*, std::string> tag{"tag", "moments"}, event{"event_type", eventType},
        package{"app_package", appPackage}, first{"arg1", arg1}, second{"arg2", arg2};
    if (arg1.empty() && arg2.empty()) return misc(kInstance, {tag, event, package});
    if (arg2.empty()) return misc(kInstance, {tag, event, package, first});
    if (arg1.empty()) return misc(kInstance, {tag, event, package, second});
    // Reached only with both arguments filled.
    return misc(kInstance, {tag, event, package, first, second});
}

int cldSendNotificationStats(const std::string& eventType, const std::string& packageName,
                             const std::string& promotionId, const std::string& arg1, const std::string& arg2) {
    // Has to stand before the feature switch, which is itself read from the configuration.
    if (!cldStarted()) return cldDropped(__func__);
    // With the feature off nothing is built or logged, and the caller gets -1.
    if (!confGetBool("tvx.feature.send_notification_stats")) return -1;
    return misc(kCommon, {{"tag", "loftplayer_tv5notificationstats"},
                          {"event_type", eventType},
                          {"package_name", packageName},
                          {"promotion_id", promotionId},
                          {"arg1", arg1},
                          {"arg2", arg2}});
}

// Sent without the instance headers, and the action goes under a key of its own, not in a numbered
// argument.
int cldSendGameOnboardingStats(const std::string& eventType, const std::string& onboardingId,
                               const std::string& onboardingAction) {
    return misc(kCommon, {{"tag", "game_onboarding"},
                          {"event_type", eventType},
                          {"onboarding_id", onboardingId},
                          {"onboarding_action", onboardingAction}});
}

void cldSendQuestButtonClickedStats(const std::string& eventType) {
    misc(kInstance, {{"tag", "quest_button_clicked"}, {"event_type", eventType}});
}

// The numbered arguments start at "arg2"; no "arg1" is sent.
int cldSendWebshopStats(const std::string& eventType, const std::string& arg2, const std::string& arg3,
                        const std::string& appPackage) {
    return misc(
        kInstance,
        {{"tag", "webshop"}, {"event_type", eventType}, {"arg2", arg2}, {"arg3", arg3}, {"app_pkg", appPackage}});
}

// The fixed text "gamepad_activity" sits in "arg2", between the kind of pad in "arg1" and the
// detail in "arg3"; "arg4" to "arg8" go out empty. Uses cldSendMiscStats, so an empty package
// drops the "app_package" item.
void cldSendGamepadStats(const std::string& appPackage, const std::string& padKind, const std::string& detail) {
    cldSendMiscStats(appPackage, "gamepad_stats", padKind, "gamepad_activity", detail, "", "", "", "", "");
}

// Windows 11 still gives its version as 10.0 and differs by build number, from 22000 on.
// "10.0.22631" gives "Windows 11", while "10.0.19045" falls through to Qt's name for the system.
// So does a text with more or fewer than three parts.
std::string cldOsName(const std::string& osVersion) {
    const std::vector<std::string> parts = xstrSplit(osVersion, ".");
    if (parts.size() == 3 && parts[0] == "10" && parts[1] == "0") {
        // std::stol throws on a part that has no number or one too large for a long; such a
        // version takes the fallback too.
        try {
            size_t used = 0;
            const long build = std::stol(parts[2], &used, 10);
            // `used` is where the number ended, so a build with text behind it, such as "22631x",
            // doesn't count.
            if (used == parts[2].size() && build >= 22000) return "Windows 11";
        } catch (const std::exception&) {}
    }
    // This names the system the process runs on, whatever `osVersion` said.
    return QSysInfo::prettyProductName().toStdString();
}

// The event type is put together from `kind`: "full" would give "disk_optimise_full". The OS
// version is looked up even when the client doesn't run, since the fields are built before
// cldPostForm checks.
int cldSendDiskFormatOptimiseStats(const std::string& kind, const std::string& oldDiskFormat) {
    return misc(kInstance, {{"tag", "disk_format_optimise"},
                            {"event_type", "disk_optimise_" + kind},
                            {"old_disk_format", oldDiskFormat},
                            {"os", cldOsName(utlGetOsVersion())}});
}

// Bypasses misc(), which is tied to the common set; this event and cldSendMimStats go with the
// launcher's.
int cldSendMimFolderStats(const std::string& arg1) {
    return cldPostForm(kMiscPath, kCommon, CldFormSet::Launcher,
                       {{"tag", "loftplayer_mimstats"}, {"event_type", "mim_folder"}, {"arg1", arg1}});
}

// The image and the instance come from the caller, as the launcher set has neither. An empty
// `arg1` is sent as "multiinstancemanager"; the other arguments may go out blank.
int cldSendMimStats(const std::string& eventType, const std::string& androidImage, const std::string& instanceAbi,
                    const std::string& instance, const std::string& arg1, const std::string& arg2,
                    const std::string& arg3, const std::string& arg4) {
    return cldPostForm(kMiscPath, kCommon, CldFormSet::Launcher,
                       {{"tag", "loftplayer_mimstats"},
                        {"event_type", eventType},
                        {"android_image", androidImage},
                        {"instance_abi", instanceAbi},
                        {"instance", instance},
                        {"arg1", arg1.empty() ? std::string("multiinstancemanager") : arg1},
                        {"arg2", arg2},
                        {"arg3", arg3},
                        {"arg4", arg4}});
}

// The action's JSON lands in "arg3" and its value in "attempt_id"; "arg4" to "arg8" are empty, and
// "arg1" is the GUID that cldSendLegacyMiscStats fills in.
int cldSendBootPromotionStats(const QString& actionJson, const std::string& actionValue) {
    return cldSendLegacyMiscStats("BootPromotion", cldProductVersion(), actionJson.toStdString(), "", "", "", "", "",
                                  actionValue);
}

// Posts for itself because cldSendLegacyMiscStats would use the instance headers and add "arg8"
// and "attempt_id", which this event doesn't have. The version is in "arg4" here, as "arg2" holds
// "Display".
int cldSendCustomResolutionStats(const std::string& resolutionList, const std::string& imageName) {
    // Needed ahead of the field list, which reads the GUID and the country from the configuration.
    if (!cldStarted()) return cldDropped(__func__);
    return cldPostForm(kLegacyMiscPath, kCommon, CldFormSet::Legacy,
                       {{"tag", "CustomResolution"},
                        {"arg1", confGetString("tvx.guid")},
                        {"arg2", "Display"},
                        {"arg3", resolutionList},
                        {"arg4", cldProductVersion()},
                        {"arg5", "vrd"},
                        {"arg6", confGetString("tvx.country")},
                        {"arg7", imageName}});
}
