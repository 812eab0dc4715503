// The cloud client's calls that the player uses.
#pragma once

#include <QByteArray>

#include <functional>
#include <string>

// Called once with (network error, reply body) on the cloud thread.
using CldResponseCallback = std::function<void(int, QByteArray)>;

// "/tv3/stats/engine_activity"; `arg3` is sent only for some operations.
void cldSendEngineBootStats(const std::string& op, const std::string& arg3, const std::string& status);
void cldSendTarvixLoginCompletedStats(const std::string& emailId);
void cldSendPopupStats(const std::string& popupType, const std::string& event, const std::string& package,
                       const std::string& link, const std::string& arg);
void cldSendClientBootStats(const std::string& op, int rendererKind, int configuredRendererKind,
                            const std::string& extra);
void cldSendAndroidAdsStats(std::string eventType, std::string argument);
// Starts the cloud client's thread; non-zero on failure.
int cldInit(const std::string& vmName, bool warmBoot);
void cldDeinit();
void cldGetConfUpdates(CldResponseCallback callback);
void cldGetCaCode(const std::string& imageName, CldResponseCallback callback);
void cldGetIpv4(std::string& out);
void cldGetIpv6(std::string& out);

// "/tv3/stats/..." statistics of the guest's apps and the player's features.
void cldSendAppInstallStats(const std::string& appLabel, const std::string& package, int versionCode,
                            const std::string& source, bool isUpdate, const std::string& attemptId,
                            CldResponseCallback reply);
void cldSendAppUninstallStats(const std::string& appLabel, const std::string& package, int versionCode);
// "tag", "arg1".."arg8" and, when not empty, "app_package".
void cldSendMiscStats(const std::string& appPackage, const std::string& tag, const std::string& arg1,
                      const std::string& arg2, const std::string& arg3, const std::string& arg4,
                      const std::string& arg5, const std::string& arg6, const std::string& arg7,
                      const std::string& arg8);
void cldSendOrientationChangedStats(const std::string& package, const std::string& orientation,
                                    const std::string& previousOrientation);
void cldSendQuestButtonClickedStats(const std::string& eventType);
// The install statistics event "google_login_completed"; the address is logged as "xxxxx".
void cldSendGoogleLoginCompletedStats(const std::string& emailId);
// "/loft_player/appinstall_stats_v2" when "tvx.feature.app_install_stats" is set; -1 (nothing sent) otherwise.
int cldSendAppInstallStatsV2(const std::string& eventType, const std::string& appPackage, int versionCode,
                             const std::string& versionName, const std::string& appLabel, const std::string& source,
                             const std::string& sourceExtraData, const std::string& attemptId,
                             const std::string& eventStatus, const std::string& eventStatusCode,
                             const std::string& installType, const std::string& arg1);

// The gamepad activity statistic (tag "gamepad_stats", event "gamepad_activity").
void cldSendGamepadStats(const std::string& package, const std::string& padKind, const std::string& deviceName);

// "/loft_player/setting_stats": event_type, sub_event_type, arg1 to arg5 and app_package.
int cldSendSettingStats(const std::string& eventType, const std::string& subEventType, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4,
                        const std::string& arg5, const std::string& appPackage);
