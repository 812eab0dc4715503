// The cloud client's own state and the calls its units share (tests read it
// white-box; no other module includes it).
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "cld/Cld.h"

class QNetworkAccessManager;
class QUrlQuery;

class CldThread : public QThread {
public:
    CldThread() = default;
    ~CldThread() override;

protected:
    void run() override;
};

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
    std::atomic<bool> stopped{false};
};

extern CldGlobal g_cld;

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
