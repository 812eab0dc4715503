// The boot-time data: the one request of the cloud at start-up, and its reply
// applied section by section on the cloud client's thread (plr/boot).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <string>

#include "plr/PlrBootHost.h"

// The request's own fields (the cloud client adds the common ones, cpu and ram).
struct PlrBootTimeDataRequest {
    std::string installedApps;  // [{"<package>":"<label>"},...] by package, "[]" without user apps
    std::string hostUserAgent;  // "tvx.host_user_agent", percent-encoded
    int64_t daysSinceInstall = 0;
};
// Builds the request; an empty "tvx.install_date" becomes today's date (a pending
// change, committed with the next commit). Today is plrBackendNow's local date.
PlrBootTimeDataRequest plrBuildBootTimeDataRequest();
// Builds and queues the request with the two reply callbacks below.
void plrGetBootTimeData();
// Local clock minus the cloud's, in seconds, from a reply's "Date" header text
// ("Wed, 16 Dec 2026 21:51:29 GMT"); 0 when the text is not such a date.
int plrServerClockOffsetFromDate(const QString& date, int64_t nowSecs);
// The reply's callbacks (cloud client's thread). Either may be called alone.
void plrHandleBootTimeDataHeaders(int error, const QMap<QString, QString>& headers);
void plrHandleBootTimeData(int error, const QByteArray& body);
// The game-title reply asked for by the banner step.
void plrHandleAppPackageCustomInfo(int error, const QByteArray& body);

// ---- Consumers of sections, defined by the modules above this one (plr_lumio, plr_stream) ----
// The deciphered "lumio_data" text (never logged): the service client, the upload
// limit and the account refreshes. May throw; the caller logs the section's failure.
void plrLumioApplyBootData(const std::string& plainText);
// GUI thread: the packages allowed for live streaming.
void plrLsgUpdateStreamingSupportedPackages(const QStringList& packages);
// The live stream's survey page from the boot-time data (GUI thread).
void plrLsgSetSurveyUrl(const QString& url);
