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
