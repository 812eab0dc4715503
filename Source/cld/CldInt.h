// The cloud client's own state and the calls its units share (tests read it
// white-box; no other module includes it).
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QSysInfo>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "cld/Cld.h"
#include "conf/Conf.h"

class QNetworkAccessManager;

class CldThread : public QThread {
public:
    // `managerMade` is set once the network manager exists; the thread keeps its own share of it,
    // so a start that cldInit gave up waiting for still has something to report to.
    explicit CldThread(std::shared_ptr<std::promise<void>> managerMade) : managerMade_(std::move(managerMade)) {}
    ~CldThread() override;

protected:
    void run() override;

private:
    std::shared_ptr<std::promise<void>> managerMade_;
};

// Where the start-up fetch of the CDN list is: waiting out its delay, making the request, or over
// (made, or called off by the stop).
enum class CldCdnFetch { Waiting, Running, Over };

struct CldGlobal {
    CldThread* thread = nullptr;
    // Written once by CldThread before cldInit returns; read by every dispatcher.
    std::atomic<QNetworkAccessManager*> networkManager{nullptr};
    std::string vmName;
    std::string imageName;
    bool warmBoot = false;
    std::string gpuName;
    std::condition_variable pendingCv;
    std::mutex pendingMutex;
    int32_t pendingCount = 0;
    QString baseUrl;
    std::atomic<int32_t> lastHttpStatus{0};
    // Guards cdnTable.
    std::mutex mutex;
    std::unordered_map<std::string, std::string> cdnTable;

    // Set by cldInit before the thread starts, read-only afterwards.
    QUrl serviceUrl;
    // "<tvx.tarvix_cdn_url>/get_cdn_cached_apis", empty when no CDN is configured.
    QString cdnListUrl;
    // Hosts that may receive the identity headers; a ".name" entry matches every host below name.
    QStringList ownHosts;
    // Hosts whose CDN bases the list may name (same matching).
    QStringList cdnHosts;
    QList<QSslCertificate> extraCa;
    // The largest reply body held in memory; a longer one is cut off as a failure (tests lower it).
    std::atomic<qint64> maxReplyBytes{16 * 1024 * 1024};
    std::atomic<bool> stopped{false};
    // cldDeinit has begun: a further call returns at once.
    std::atomic<bool> stopCalled{false};
    // The stop gave up waiting for the thread: its caller goes on to end the process, so the
    // thread touches nothing more once its current callback returns.
    std::atomic<bool> leftBehind{false};
    std::mutex cdnFetchMutex;
    std::condition_variable cdnFetchCv;
    CldCdnFetch cdnFetch = CldCdnFetch::Over;
};

// Never destroyed: the client's thread and the start-up worker may still read it while the
// process ends around them.
extern CldGlobal& g_cld;

// The client runs: started and not stopped. Senders do nothing otherwise; before
// the start not even the configuration may be there to read.
bool cldStarted();
// Logs at D that a request was not made because the client does not run.
int cldDropped(const char* what);

// The image name of a VM name: the text before its first '_'.
std::string cldImageName(const std::string& vmName);
// The product version text the client reports.
const char* cldProductVersion();
// scheme://host[:port]/path of a URL: what the log may show of it.
QString cldLogUrl(const QUrl& url);
// The error text of a reply with every URL query in it removed.
QString cldRedactError(const QString& text);
bool cldHostMatches(const QStringList& hosts, const QString& host);
bool cldIsOwnHost(const QUrl& url);

// The CDN list reply handler; runs on the cloud thread.
void cldOnCdnList(int error, const QByteArray& body);
// The CDN base for a request when its path is cached and the request may be
// rewritten (own service host, no credentials); empty otherwise.
std::string cldCdnBaseFor(const QNetworkRequest& request, const QUrlQuery* form);
QString cldCdnGetUrl(const std::string& cdnBase, const QUrl& url);
QString cldCdnFormUrl(const std::string& cdnBase, const QUrl& url, const QUrlQuery& form);

enum class CldFormSet { Common, Legacy, Launcher };
using CldFields = std::initializer_list<std::pair<const char*, std::string>>;
// A form POST of `baseUrl` + path: the set's items, then `fields` in order.
int cldPostForm(const char* path, bool instanceHeaders, CldFormSet set, CldFields fields,
                CldResponseCallback callback = {});
// The same to an absolute URL (the service bases and the ad servers).
int cldPostFormTo(const QString& url, bool instanceHeaders, CldFormSet set, CldFields fields,
                  CldResponseCallback callback = {});
// Standard Base64 of the text's bytes.
std::string cldBase64(const std::string& text);

// The values the older-path statistics share.
inline std::string cldNowSeconds() {
    using namespace std::chrono;
    return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}
inline std::string cldHypervisor() { return confGetString("tvx.status.hypervisor"); }
inline std::string cldOsPrettyName() { return QSysInfo::prettyProductName().toStdString(); }
inline std::string cldBootKind() { return g_cld.warmBoot ? "warm_boot" : "user_boot"; }
inline std::string cldEngineMode() {
    return confGetBoolDefaultWhenEmpty("tvx.status.raw_mode", false) ? "engine_mode_raw" : "engine_mode_plus";
}

// One older-path statistic under construction: the legacy set, posted with the instance headers.
class CldLegacyEvent {
public:
    explicit CldLegacyEvent(const char* path)
        : request_(cldSetInstanceHeaders(g_cld.baseUrl + QString::fromLatin1(path))), form_(cldAddLegacyFormFields()) {}
    CldLegacyEvent& add(const char* key, const std::string& value) {
        cldFormAdd(form_, QString::fromLatin1(key), value);
        return *this;
    }
    CldLegacyEvent& add64(const char* key, const std::string& value) { return add(key, cldBase64(value)); }
    CldLegacyEvent& remove(const char* key) {
        form_->removeAllQueryItems(QString::fromLatin1(key));
        return *this;
    }
    // The app's name, package and version code, each in Base64.
    CldLegacyEvent& app(const std::string& label, const std::string& package, int versionCode) {
        return add64("app_name", label).add64("app_pkg", package).add64("app_ver", std::to_string(versionCode));
    }
    // The set's account, campaign and version go; the install events send their own.
    CldLegacyEvent& dropSetIdentity() { return remove("email").remove("utm_campaign").remove("client_ver"); }
    int send(CldResponseCallback callback = {}) { return cldSendPostForm(request_, form_, std::move(callback)); }

private:
    QNetworkRequest* request_;
    QUrlQuery* form_;
};
