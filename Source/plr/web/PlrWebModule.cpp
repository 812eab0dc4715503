// The player's web module: every call into Qt WebEngine, behind one function
// table. It links Qt and Qt WebEngine only; what it needs of the player comes
// through the table's arguments.
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include "plr/PlrWeb.h"

namespace {

// Sets up the web engine for a player that reaches it only through the function table. The player
// initializes the engine, asks for an interceptor around its own agent callback, and hands that
// object back inside the settings when a profile is configured. From then on the profile's
// requests pass the interceptor, which replaces the User-Agent where the callback names one for
// the host and otherwise leaves the profile's own.
class PlrWebInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    explicit PlrWebInterceptor(PlrWebAgentForHost agentFor) : agentFor_(agentFor) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (agentFor_ == nullptr) return;
        const std::string agent = agentFor_(info.requestUrl().host(QUrl::FullyDecoded).toStdString());
        if (!agent.empty()) info.setHttpHeader("User-Agent", QByteArray::fromStdString(agent));
    }

private:
    PlrWebAgentForHost agentFor_;
};

// Qt needs this before the QGuiApplication is made, since it sets up the sharing of graphics
// contexts.
void initialize() { QtWebEngineQuick::initialize(); }

// The object has no parent and a profile does not take it over, so the caller owns it and must
// keep it alive as long as a profile uses it.
QObject* makeInterceptor(PlrWebAgentForHost agentFor) { return new PlrWebInterceptor(agentFor); }

bool configureProfile(QObject* object, const PlrWebProfileSettings& s) {
    auto* profile = qobject_cast<QQuickWebEngineProfile*>(object);
    // A null or foreign object is refused before any setting is made.
    if (profile == nullptr) return false;
    if (!s.acceptLanguage.isEmpty()) profile->setHttpAcceptLanguage(s.acceptLanguage);
    profile->setOffTheRecord(false);
    profile->setStorageName(s.storageName);
    profile->setCachePath(s.folder);
    profile->setPersistentStoragePath(s.folder);
    profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
    profile->setHttpUserAgent(s.userAgent);
    // With a null or unsuitable object the profile keeps the interceptor state it had, and the
    // call still succeeds.
    if (auto* interceptor = qobject_cast<QWebEngineUrlRequestInterceptor*>(s.interceptor))
        profile->setUrlRequestInterceptor(interceptor);
    return true;
}

// Filled by position, so the order must follow the fields of PlrWebApi.
constexpr PlrWebApi kApi{sizeof(PlrWebApi), initialize, makeInterceptor, configureProfile};

}  // namespace

extern "C" __attribute__((visibility("default"))) const PlrWebApi* plrWebGetApi() { return &kApi; }
