// Gift cards: a typed code redeemed into the currency account; the answer
// reaches the top bar's gift-card window through the main window.
#include <QCoreApplication>
#include <QVariant>

#include <boost/json.hpp>

#include <sstream>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrLumio.h"
#include "plr/PlrLumioCommunication.h"
#include "plr/lumio/LumioCurrencyInt.h"
#include "plr/lumio/LumioInt.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

// Callers mark their texts with QT_TRANSLATE_NOOP, so lupdate sees them.
QString giftCardText(const char* source) { return QCoreApplication::translate("QObject", source); }

// [{"<package>": "<install date>"}, ...] in package order.
std::string installedAppsText() {
    boost::json::array apps;
    if (AppcInstance* cache = appcGetInstance())
        for (const auto& [package, app] : cache->getUserApps())
            apps.push_back(boost::json::object{{package, app.installDate}});
    std::ostringstream text;
    xjsonWriteCompact(apps, text);
    return text.str();
}

void answer(bool success, const QString& message) {
    lumioInvokeQml(nullptr, "fShowPebcoinRedeemGiftCardDialog", {success, message});
}
}  // namespace

void LumioBackend::redeemPebcoinGiftCard(const QString& giftCode) { redeemGiftCard(giftCode, false, nullptr); }

void LumioBackend::redeemGiftCard(const QString& giftCode, bool retried, std::shared_ptr<LumioOnce> once) {
    XLOGI(kLogModule, "redeemPebcoinGiftCard");
    const QString tryAgain = giftCardText(QT_TRANSLATE_NOOP("QObject", "Something went wrong. Please try again."));
    // The gift-card window waits for an answer: with the currency switched off it gets one at once.
    if (!confGetBool("tvx.feature.pebcoin")) {
        XLOGW(kLogModule, "%s: the currency is switched off; nothing sent", "redeemPebcoinGiftCard");
        if (!once || once->take()) answer(false, tryAgain);
        return;
    }
    boost::json::object payload;
    payload["access_token"] = LumioTokenStore::get(LumioTokenStore::accessEntry("pebcoin"));
    payload["lumio_email"] = confGetInstanceString("lumio_email");
    payload["gift_code"] = giftCode.toStdString();
    const std::string data =
        lumioCurrencyCloudAllowed("redeemPebcoinGiftCard") ? lumioCurrencyPayload(payload) : std::string();
    if (data.empty()) {
        if (!once || once->take()) answer(false, tryAgain);
        return;
    }
    if (!once)
        once = lumioBoundedAnswer("redeemPebcoinGiftCard",
                                  [this, giftCode, tryAgain](const std::shared_ptr<LumioOnce>& bounded) {
                                      finishGiftCard(giftCode, false, tryAgain, {}, bounded);
                                  });
    XLOGD(kLogModule, "redeemPebcoinGiftCard encrypted data sent..");
    const int sent = cldClaimPebcoinGiftCode(
        data, installedAppsText(), [this, giftCode, tryAgain, retried, once](int error, const QByteArray& body) {
            if (once->taken()) {
                // The window already has its failure: no refresh, resend or second answer for it.
                XLOGW(kLogModule, "%s: an answer after the request's bound is ignored", "redeemPebcoinGiftCard");
                return;
            }
            bool success = false;
            QString message = giftCardText(QT_TRANSLATE_NOOP("QObject", "This gift card code is invalid or expired."));
            std::string reason;
            if (error == 0) {
                XLOGFD(kLogModule, "redeem pebcoin gift card response - {}", body.toStdString());
                lumioParsing("Failed to parse redeem pebcoin gift card data. exc {}", [&] {
                    const boost::json::value reply = lumioParseReply(body);
                    // The cloud's protocol: a reply without "success" redeemed the code.
                    success = xjsonGetBool(reply, "success", true);
                    if (success) return;
                    const QString msg = lumioJsonText(reply, "msg");
                    if (!msg.isEmpty()) message = msg;
                    reason = lumioJsonText(reply, "reason").toStdString();
                });
            } else {
                // The code was never judged: the user is asked to try again, not told it is invalid.
                message = tryAgain;
                auto refreshFailed = [this, giftCode, tryAgain, once] {
                    finishGiftCard(giftCode, false, tryAgain, {}, once);
                };
                // A refresh answers later, once: through the resend, or as failed.
                auto resend = [this, giftCode, once] {
                    if (!once->taken()) redeemGiftCard(giftCode, true, once);
                };
                if (lumioCurrencyRequestFailed(cldGetLastHttpStatusCode(), retried,
                                               "Failed to redeem pebcoin gift card", resend, refreshFailed))
                    return;
            }
            finishGiftCard(giftCode, success, message, reason, once);
        });
    // Not sent (the cloud client does not run): no reply will come to answer the window.
    if (sent != 0 && once->take()) answer(false, tryAgain);
}

void LumioBackend::finishGiftCard(const QString& giftCode, bool success, const QString& message,
                                  const std::string& reason, const std::shared_ptr<LumioOnce>& once) {
    if (once && !once->take()) return;
    answer(success, message);
    sendPebcoinStats(QStringLiteral("pebcoin_redeem_gift_code"),
                     success ? QStringLiteral("true") : QStringLiteral("false"), QString::fromStdString(reason),
                     QString(), QString(), giftCode);
}
