// The app-click statistic, whose reply brings the app's category into the cache.
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
// Reports that an app was started and, when the reply comes, takes the app's category from it. The
// request carries the label and version found in the cache, or blanks when the app is not there.
// The reply handler compares the category in the JSON body with the cached one and, where they
// differ, writes the cache first and then posts a refresh of the ads backend. The package name is
// captured by value at each hop, because the caller's reference need not outlive the request.
constexpr int kLogModule = XLOG_MODULE_PLR;

// The member, or null after its log line when it is missing or of another type.
const QJsonValue* member(const QJsonObject& body, const char* name, QJsonValue::Type type, const char* typeName,
                         QJsonValue& slot, const char* function, int line) {
    // QJsonObject::value returns a temporary, so it is kept in the caller's slot. The returned
    // pointer is valid only as long as that slot.
    slot = body.value(QLatin1String(name));
    if (slot.isUndefined() || slot.isNull()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Not defined", function, line, name);
        return nullptr;
    }
    if (slot.type() != type) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function, line, name, int(slot.type()),
              typeName);
        return nullptr;
    }
    return &slot;
}

void onAppClickReply(const std::string& package, int error, const QByteArray& body) {
    static const char* const kFunction = "plrSendAppClickStatsReply";
    try {
        AppcInstance* cache = appcGetInstance();
        AppcAppInfo info;
        // A reply for a package that is no longer among the user apps is dropped here, before
        // anything is logged.
        if (!cache || cache->getUserApp(package, info) != 0) return;
        if (error != 0) XLOGE(kLogModule, "Error in app click stats response");
        const QJsonDocument doc = QJsonDocument::fromJson(body);
        const QJsonObject object = doc.object();
        QJsonValue successSlot, categorySlot;
        bool parsed = false;
        if (doc.isObject()) {
            if (const QJsonValue* success =
                    member(object, "success", QJsonValue::Bool, "Bool", successSlot, kFunction, __LINE__)) {
                // A false "success" is only logged: the category is still read and applied.
                if (!success->toBool())
                    XLOGFE(kLogModule, "Error in receiving app click response for package: {}", package);
                if (const QJsonValue* category =
                        member(object, "category", QJsonValue::String, "String", categorySlot, kFunction, __LINE__)) {
                    parsed = true;
                    const std::string text = category->toString().toStdString();
                    // With "Puzzle" cached and "Action" in the reply, the cache is written and the
                    // refresh posted. An equal category does neither, yet still counts as parsed.
                    if (text != info.category) {
                        XLOGFI(kLogModule, "Category updated for package: {} category:{}", package, text);
                        cache->setCategory(package, text);
                        plrPostToGui([package] {
                            if (g_plr->adsBackend) g_plr->adsBackend->updateGameInfo(QString::fromStdString(package));
                        });
                    }
                }
            }
        }
        if (!parsed) XLOGFE(kLogModule, "Error while parsing cldSendAppClickStats result for package: {}", package);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: failed to parse app click response data, exc: {}", kFunction, e.what());
    }
}
}  // namespace

void plrSendAppClickStats(const std::string& package, const LaunchSource& launchSource) {
    AppcAppInfo info;
    info.versionCode = -1;
    if (AppcInstance* cache = appcGetInstance(); !cache || cache->getApp(package, info) != 0) {
        // Starts again from a blank record, so that nothing a failed lookup may have left in it is
        // sent. The version must then be set to -1 once more.
        info = AppcAppInfo();
        info.versionCode = -1;
    }
    cldSendAppClickStats(info.appLabel, package, info.versionCode, launchSource.source, launchSource.alreadyRunning,
                         [package](int error, const QByteArray& body) { onAppClickReply(package, error, body); });
}
