// The CDN's list of cached API paths and the rewrite of requests for them.
#include <QNetworkRequest>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <map>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CLD;

// Form keys whose non-empty value is a credential: such a form never goes into a URL.
const char* const kCredentialKeys[] = {"token", "refresh_token", "access_token", "client_secret", "code", "password"};

// A CDN base from the list: https, a host on the allow-list, nothing but scheme, host and port.
// The accepted base in its normalised spelling ("HTTPS://Cdn.Test" as "https://cdn.test"),
// since the rewrite joins it as text; empty when refused.
std::string acceptedBase(const std::string& base) {
    const QUrl url(QString::fromStdString(base), QUrl::StrictMode);
    const bool ok = url.isValid() && url.scheme() == "https" && url.userInfo().isEmpty() && !url.hasQuery() &&
                    !url.hasFragment() && (url.path().isEmpty()) && cldHostMatches(g_cld.cdnHosts, url.host());
    if (!ok) return std::string();
    std::string normal = "https://" + url.host(QUrl::FullyEncoded).toStdString();
    if (url.port() != -1) normal.append(1, ':').append(std::to_string(url.port()));
    return normal;
}

bool carriesCredentials(const QNetworkRequest& request, const QUrlQuery* form) {
    if (request.hasRawHeader("Authorization")) return true;
    if (form == nullptr) return false;
    for (const char* key : kCredentialKeys)
        if (!form->queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).isEmpty()) return true;
    return false;
}

}  // namespace

int cldGetCDNCachedApis() {
    if (g_cld.cdnListUrl.isEmpty()) {
        XLOGD(kLogModule, "%s: no CDN configured", __func__);
        return 0;
    }
    return cldSendGetDirect(cldNewRequest(g_cld.cdnListUrl), cldOnCdnList);
}

int cldGetCdnHost(CldResponseCallback callback) {
    return cldSendPostForm(cldNewRequest(g_cld.baseUrl + "/loft_player/get_cdn_host"), cldAddLauncherFormFields(),
                           std::move(callback));
}

void cldOnCdnList(int error, const QByteArray& body) {
    if (error != 0) return;
    XLOGI(kLogModule, "cdn cahed api list received");
    try {
        const boost::json::value doc = boost::json::parse(std::string_view(body.constData(), body.size()));
        if (xjsonGetString(doc, "status", "failure") != "success") return;
        const boost::json::object& data = doc.at("data").as_object();
        std::map<std::string, std::string> bases;
        for (const auto& member : data) {
            if (!member.value().is_string()) continue;
            const std::string base = acceptedBase(std::string(member.value().get_string()));
            if (!base.empty())
                bases[std::string(member.key())] = base;
            else
                XLOGW(kLogModule, "%s: CDN %s refused: its base is not an allowed https host", __func__,
                      std::string(member.key()).c_str());
        }
        for (const auto& endpoint : data.at("endpoints").as_object()) {
            const std::string cdn(endpoint.value().as_string());
            auto it = bases.find(cdn);
            if (it == bases.end()) continue;
            std::lock_guard lock(g_cld.mutex);
            g_cld.cdnTable[std::string(endpoint.key())] = it->second;
        }
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "Failed to parse cdn cahed api list. exc {}", e.what());
    }
}

std::string cldCdnBaseFor(const QNetworkRequest& request, const QUrlQuery* form) {
    const QUrl url = request.url();
    // Only the product's own API is cached, and nothing that carries credentials may move into a URL.
    const QUrl& service = g_cld.serviceUrl;
    if (url.scheme() != service.scheme() || url.host() != service.host() || url.port() != service.port() ||
        url.host().isEmpty())
        return {};
    const std::string path = url.path(QUrl::FullyDecoded).toStdString();
    std::string base;
    {
        std::lock_guard lock(g_cld.mutex);
        auto it = g_cld.cdnTable.find(path);
        if (it == g_cld.cdnTable.end()) return {};
        base = it->second;
    }
    // Looked at only for a cached path: most requests have none, and the form search is the dearer test.
    if (carriesCredentials(request, form)) return {};
    return base;
}

QString cldCdnGetUrl(const std::string& cdnBase, const QUrl& url) {
    QString text = QString::fromStdString(cdnBase) + url.path(QUrl::FullyEncoded);
    // The query goes on as it was sent: decoding it would turn an encoded '&' or '+' into a delimiter.
    if (url.hasQuery()) text += '?' + url.query(QUrl::FullyEncoded);
    return text;
}

QString cldCdnFormUrl(const std::string& cdnBase, const QUrl& url, const QUrlQuery& form) {
    QString text = QString::fromStdString(cdnBase) + url.path(QUrl::FullyEncoded);
    const auto items = form.queryItems(QUrl::FullyDecoded);
    if (!items.isEmpty()) text += '?';
    for (const auto& [key, value] : items)
        text += '&' + QString::fromLatin1(QUrl::toPercentEncoding(key)) + '=' +
                QString::fromLatin1(QUrl::toPercentEncoding(value));
    return text;
}
