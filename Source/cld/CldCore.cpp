// The client's thread, its start and stop, the request headers and the
// dispatchers that move every request onto the thread and handle its reply.
#include <private/qeventdispatcher_unix_p.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QUrlQuery>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "utl/Utl.h"
#include "xpl/Xhandoff.h"
#include "xpl/Xpl.h"

CldGlobal& g_cld = *new CldGlobal;

namespace {

constexpr int kLogModule = XLOG_MODULE_CLD;
constexpr auto kDeinitWait = std::chrono::milliseconds(1000);
constexpr auto kManagerWait = std::chrono::seconds(10);
constexpr auto kCdnFetchDelay = std::chrono::milliseconds(100);

// On the client's thread after a callback has returned, and before it cleans up: a thread that
// the stop has given up on ends with the process, touching nothing that is being torn down.
void stopIfLeftBehind() {
    if (!g_cld.leftBehind.load()) return;
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

enum class Kind { Get, GetDecoded, PostForm, PostHeaders, PostJson, Multipart, NoReply };

// One request on its way: what the dispatcher was given, owned until the reply is handled.
struct Job {
    Kind kind = Kind::Get;
    std::unique_ptr<QNetworkRequest> request;
    std::unique_ptr<QUrlQuery> form;
    QByteArray body;
    std::vector<CldFilePart> files;
    std::vector<CldMultipartField> fields;
    CldResponseCallback callback;
    CldHeadersCallback headersCallback;
    // Where the request was first sent, and the redirects followed since.
    QUrl origin;
    int redirects = 0;
    // A redirect by 301, 302 or 303 asks the next hop by GET, without the body.
    bool asGet = false;
    // The reply grew past the limit and was cut off.
    bool tooLarge = false;
};

QByteArray utf8(const std::string& s) {
    // Non-null even when empty, so that the header is sent with an empty value.
    return s.empty() ? QByteArray("") : QByteArray::fromStdString(s);
}

// Most requests go to a few fixed URLs: the parse of the last one made on this thread is reused.
QUrl parsedUrl(const QString& text) {
    thread_local QString lastText;
    thread_local QUrl lastUrl;
    if (lastText.isNull() || text != lastText) {
        lastUrl = QUrl(text, QUrl::TolerantMode);
        lastText = text;
    }
    return lastUrl;
}

// cldIsOwnHost of the last URL asked about on this thread (each request asks twice).
bool ownHost(const QUrl& url) {
    thread_local QUrl lastUrl;
    thread_local QStringList lastHosts;
    thread_local bool lastOwn = false;
    thread_local bool known = false;
    if (!known || url != lastUrl || lastHosts != g_cld.ownHosts) {
        lastOwn = cldIsOwnHost(url);
        lastUrl = url;
        lastHosts = g_cld.ownHosts;
        known = true;
    }
    return lastOwn;
}

void logFailure(const QString& error, const QUrl& url) {
    XLOGW(kLogModule, "Cloud request failed: error %s, url %s", cldRedactError(error).toUtf8().constData(),
          cldLogUrl(url).toUtf8().constData());
}

// Runs on the cloud thread before an operation starts: the CA certificates of the setting.
void prepare(QNetworkRequest& request) {
    if (g_cld.extraCa.isEmpty()) return;
    QSslConfiguration ssl = request.sslConfiguration();
    ssl.addCaCertificates(g_cld.extraCa);
    request.setSslConfiguration(ssl);
}

// Qt copies every header of a request onto each redirect hop; the client follows them itself, so
// that what names the user, the machine and the instance, and any credential, never reaches a
// host outside the product's own (or, for a credential, the host it was given for).
constexpr int kMaxRedirects = 50;
constexpr const char* kPrivateHeaders[] = {"x_email",      "x_google_aid",    "x_machine_id", "x_version_machine_id",
                                           "vmname",       "x_android_image", "x_android_id", "x_session_id",
                                           "Authorization"};

bool webScheme(const QUrl& url) { return url.scheme() == "https" || url.scheme() == "http"; }

// A URL out of a reply may name anything: only the web is fetched, never a local file into the caller's folders.
bool refusedScheme(const QUrl& url) {
    if (webScheme(url)) return false;
    XLOGE(kLogModule, "Cloud request refused: %s is not an http or https URL", cldLogUrl(url).toUtf8().constData());
    return true;
}

// The request as it goes on the wire: redirects come back to the client.
QNetworkRequest sendable(const QNetworkRequest& request) {
    QNetworkRequest sent(request);
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return sent;
}

struct Refusal {
    QNetworkReply::NetworkError code = QNetworkReply::NoError;
    QString text;
};

enum class Hop { None, Follow, Refused };

// A redirect answer: the next hop in `request` (its URL, and the private headers gone when it leaves
// the trusted hosts), or why it is not followed. No redirect: Hop::None. `hasBody`: the request sends a
// body, which a 307 or 308 would send again: never to a host outside the trusted ones, since a form
// carries what the headers do (the user, the machine, tokens and codes).
Hop nextHop(QNetworkReply* reply, QNetworkRequest& request, const QUrl& origin, int& redirects, bool hasBody,
            Refusal* refusal) {
    if (reply->error() != QNetworkReply::NoError) return Hop::None;
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isValid()) return Hop::None;
    const QUrl from = reply->url();
    const QUrl next = from.resolved(target);
    if (++redirects > kMaxRedirects) {
        *refusal = {QNetworkReply::TooManyRedirectsError, QStringLiteral("too many redirects")};
        return Hop::Refused;
    }
    // As Qt's "no less safe" rule: never from an encrypted connection to a plain one.
    if (!webScheme(next) || (from.scheme() == "https" && next.scheme() != "https")) {
        *refusal = {QNetworkReply::InsecureRedirectError,
                    QStringLiteral("redirect to %1 refused").arg(cldLogUrl(next))};
        return Hop::Refused;
    }
    const bool trusted = cldIsOwnHost(next) || (next.host().compare(origin.host(), Qt::CaseInsensitive) == 0 &&
                                                next.port(-1) == origin.port(-1));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!trusted && hasBody && (status == 307 || status == 308)) {
        *refusal = {QNetworkReply::InsecureRedirectError,
                    QStringLiteral("redirect of the request's body to %1 refused").arg(cldLogUrl(next))};
        return Hop::Refused;
    }
    if (!trusted)
        for (const char* name : kPrivateHeaders) request.setRawHeader(name, QByteArray());  // null: removed
    XLOGD(kLogModule, "redirect from %s to %s", cldLogUrl(from).toUtf8().constData(),
          cldLogUrl(next).toUtf8().constData());
    request.setUrl(next);
    return Hop::Follow;
}

QHttpMultiPart* buildMultipart(Job& job) {
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QByteArray boundary = multipart->boundary();
    boundary.replace(QByteArrayView("/"), QByteArrayView(""));
    multipart->setBoundary(boundary);
    for (const CldFilePart& f : job.files) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(f.name, f.fileName).toUtf8());
        part.setRawHeader("Content-Type", f.contentType.toUtf8());
        part.setBody(f.body);
        multipart->append(part);
    }
    for (const CldMultipartField& f : job.fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", QStringLiteral("form-data; name=\"%1\"").arg(f.first).toUtf8());
        part.setBody(f.second.toUtf8());
        multipart->append(part);
    }
    job.request->setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    return multipart;
}

void start(const std::shared_ptr<Job>& job);

void done(const std::shared_ptr<Job>& job, QNetworkReply* reply) {
    stopIfLeftBehind();
    job->request.reset();
    job->form.reset();
    if (reply != nullptr) reply->deleteLater();
    cldEndRequest();
}

// A request that ends without an answer: its callbacks get the failure.
void fail(const std::shared_ptr<Job>& job, QNetworkReply::NetworkError code, const QString& text) {
    const bool isGet = job->kind == Kind::Get || job->kind == Kind::GetDecoded;
    logFailure(text, job->request->url());
    if (job->callback) job->callback(isGet ? static_cast<int>(code) : -1, QByteArray());
    if (job->headersCallback) job->headersCallback(-1, {});
}

void finish(const std::shared_ptr<Job>& job, QNetworkReply* reply) {
    if (job->tooLarge) {
        fail(job, QNetworkReply::ProtocolFailure,
             QStringLiteral("reply longer than %1 bytes refused").arg(g_cld.maxReplyBytes.load()));
        done(job, reply);
        return;
    }
    Refusal refusal;
    const bool hasBody = !job->asGet && job->kind != Kind::Get && job->kind != Kind::GetDecoded;
    switch (nextHop(reply, *job->request, job->origin, job->redirects, hasBody, &refusal)) {
        case Hop::Follow: {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status != 307 && status != 308) job->asGet = true;
            reply->deleteLater();
            start(job);
            return;
        }
        case Hop::Refused:
            if (job->kind != Kind::NoReply)
                g_cld.lastHttpStatus.store(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
            fail(job, refusal.code, refusal.text);
            done(job, reply);
            return;
        case Hop::None: break;
    }
    if (job->kind != Kind::NoReply)
        g_cld.lastHttpStatus.store(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    const QUrl url = job->request->url();
    if (reply->error() != QNetworkReply::NoError) {
        fail(job, reply->error(), reply->errorString());
    } else if (job->callback || job->headersCallback) {
        QByteArray body = reply->readAll();
        bool decoded = true;
        if (job->kind == Kind::GetDecoded)
            body = cldDecodeBody(body, QString::fromLatin1(reply->rawHeader("Content-Encoding")), &decoded);
        if (!decoded) {
            // A body that cannot be decoded is no answer: the caller must not take a part of it for the whole.
            logFailure(QStringLiteral("reply body could not be decoded"), url);
            if (job->callback) job->callback(QNetworkReply::ProtocolFailure, QByteArray());
        } else {
            if (job->headersCallback) {
                QMap<QString, QString> headers;
                for (const auto& [name, value] : reply->rawHeaderPairs())
                    headers[QString::fromUtf8(name)] = QString::fromUtf8(value);
                job->headersCallback(0, headers);
            }
            if (job->callback) job->callback(0, body);
        }
    }
    done(job, reply);
}

void start(const std::shared_ptr<Job>& job) {
    QNetworkAccessManager* manager = g_cld.networkManager.load();
    if (refusedScheme(job->request->url())) {
        fail(job, QNetworkReply::ProtocolUnknownError, QStringLiteral("not an http or https URL"));
        done(job, nullptr);
        return;
    }
    if (job->origin.isEmpty()) job->origin = job->request->url();
    const bool multipartPost = job->kind == Kind::Multipart && !job->asGet;
    QHttpMultiPart* multipart = multipartPost ? buildMultipart(*job) : nullptr;  // sets the content type
    QNetworkRequest sent = sendable(*job->request);
    prepare(sent);
    QNetworkReply* reply = nullptr;
    if (job->asGet) {
        reply = manager->get(sent);
    } else {
        switch (job->kind) {
            case Kind::Get:
            case Kind::GetDecoded: reply = manager->get(sent); break;
            case Kind::PostForm:
            case Kind::PostHeaders: reply = manager->post(sent, cldFormEncode(*job->form)); break;
            case Kind::PostJson:
            case Kind::NoReply: reply = manager->post(sent, job->body); break;
            case Kind::Multipart:
                reply = manager->post(sent, multipart);
                multipart->setParent(reply);
                break;
        }
    }
    // A reply is held whole before its callback reads it: one that says or grows longer than the limit
    // ends here, before it takes the memory.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     xplHandedOff([job, reply](qint64 received, qint64 total) {
                         const qint64 limit = g_cld.maxReplyBytes.load();
                         if (job->tooLarge || (received <= limit && total <= limit)) return;
                         job->tooLarge = true;
                         reply->abort();
                     }));
    // Qt may destroy the connection's function on its own network thread, after the job was cleaned up here.
    QObject::connect(reply, &QNetworkReply::finished, reply, xplHandedOff([job, reply] { finish(job, reply); }));
}

// Runs `work` on the cloud thread: queued from another thread, at once on the
// thread itself. A request made while the client is not running is dropped.
template <typename Work>
bool onThread(const char* what, const QUrl& url, Work&& work) {
    QNetworkAccessManager* manager = g_cld.networkManager.load();
    if (manager == nullptr || g_cld.stopped.load()) {
        XLOGD(kLogModule, "%s: cloud client not running, request to %s dropped", what,
              cldLogUrl(url).toUtf8().constData());
        cldEndRequest();
        return false;
    }
    // A path on an empty base address (no cloud configured) names no server: not made.
    // Another scheme goes on to be refused with a failure its caller hears of.
    if (url.scheme().isEmpty() || (webScheme(url) && url.host().isEmpty())) {
        XLOGD(kLogModule, "%s: no cloud address configured, request to %s not made", what,
              cldLogUrl(url).toUtf8().constData());
        cldEndRequest();
        return false;
    }
    QMetaObject::invokeMethod(manager, xplHandedOff(std::forward<Work>(work)), Qt::AutoConnection);
    return true;
}

int dispatch(std::shared_ptr<Job> job, bool counted = false) {
    if (!counted) cldBeginRequest();
    const QUrl url = job->request->url();
    return onThread("dispatch", url, [job] { start(job); }) ? 0 : -1;
}

std::shared_ptr<Job> makeJob(Kind kind, QNetworkRequest* request, CldResponseCallback callback) {
    auto job = std::make_shared<Job>();
    job->kind = kind;
    job->request.reset(request);
    job->callback = std::move(callback);
    return job;
}

}  // namespace

CldThread::~CldThread() = default;

void CldThread::run() {
    auto* manager = new QNetworkAccessManager;  // no parent: it belongs to this thread
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    g_cld.networkManager.store(manager);
    managerMade_->set_value();
    exec();
    stopIfLeftBehind();
    // Stopped: what is still outstanding is abandoned unhandled, and no transfer
    // may go on working while the process ends around it.
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>()) {
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
    }
    manager->clearConnectionCache();
}

bool cldStarted() { return g_cld.networkManager.load() != nullptr && !g_cld.stopped.load(); }

int cldDropped(const char* what) {
    XLOGD(kLogModule, "%s: the cloud client does not run; nothing sent", what);
    return -1;
}

std::string cldImageName(const std::string& vmName) { return vmName.substr(0, vmName.find('_')); }

const char* cldProductVersion() { return TVX_PRODUCT_VERSION; }

QString cldLogUrl(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString cldRedactError(const QString& text) {
    static const QRegularExpression query(QStringLiteral("[?#][^\\s]*"));
    QString out = text;
    out.replace(query, QString());
    return out;
}

bool cldHostMatches(const QStringList& hosts, const QString& host) {
    if (host.isEmpty()) return false;
    const QString h = host.toLower();
    for (const QString& entry : hosts) {
        if (entry.isEmpty()) continue;
        if (entry.startsWith('.') ? (h.endsWith(entry) || h == entry.mid(1)) : h == entry) return true;
    }
    return false;
}

bool cldIsOwnHost(const QUrl& url) {
    const QString scheme = url.scheme();
    return (scheme == "https" || scheme == "http") && cldHostMatches(g_cld.ownHosts, url.host());
}

int cldInit(const std::string& vmName, bool warmBoot) {
    g_cld.vmName = vmName;
    g_cld.warmBoot = warmBoot;
    g_cld.imageName = cldImageName(vmName);
    g_cld.baseUrl = QString::fromStdString(confGetString("tvx.tarvix_cloud_url"));
    g_cld.serviceUrl = QUrl(g_cld.baseUrl, QUrl::TolerantMode);
    if (g_cld.baseUrl.isEmpty())
        XLOGI(kLogModule, "%s: the cloud is not configured (tvx.tarvix_cloud_url is empty): its requests are not made",
              __func__);

    QString cdn = QString::fromStdString(confGetString("tvx.tarvix_cdn_url"));
    while (cdn.endsWith('/')) cdn.chop(1);
    const QUrl cdnUrl(cdn, QUrl::TolerantMode);
    if (!cdn.isEmpty() && (cdnUrl.scheme() != "https" || cdnUrl.host().isEmpty()))
        XLOGE(kLogModule, "%s: the CDN URL %s is not an https URL; the CDN list is not fetched", __func__,
              cldLogUrl(cdnUrl).toUtf8().constData());
    else if (!cdn.isEmpty())
        g_cld.cdnListUrl = cdn + "/get_cdn_cached_apis";

    g_cld.cdnHosts.clear();
    if (!g_cld.cdnListUrl.isEmpty()) g_cld.cdnHosts << cdnUrl.host();
    for (const std::string& h : confGetList("tvx.cloud_cdn_hosts"))
        g_cld.cdnHosts << QString::fromStdString(h).toLower();
    g_cld.ownHosts = g_cld.cdnHosts;
    if (!g_cld.serviceUrl.host().isEmpty()) g_cld.ownHosts << g_cld.serviceUrl.host();

    g_cld.extraCa.clear();
    if (const std::string caFile = confGetString("tvx.cloud_ca_file"); !caFile.empty()) {
        g_cld.extraCa = QSslCertificate::fromPath(QString::fromStdString(caFile), QSsl::Pem);
        if (g_cld.extraCa.isEmpty())
            XLOGE(kLogModule, "%s: no CA certificate could be read from %s", __func__, caFile.c_str());
    }

    auto managerMade = std::make_shared<std::promise<void>>();
    std::future<void> made = managerMade->get_future();
    g_cld.stopped.store(false);
    g_cld.stopCalled.store(false);
    g_cld.leftBehind.store(false);
    auto* thread = new CldThread(std::move(managerMade));
    thread->setObjectName(QStringLiteral("CldThread"));
    // Qt's plain dispatcher writes its wake-up only once until the thread runs again; the GLib one
    // makes a system call for every request posted while the thread is busy.
    thread->setEventDispatcher(new QEventDispatcherUNIX);
    g_cld.thread = thread;
    thread->start(QThread::InheritPriority);
    // Requests made right after start-up need the manager to exist.
    const bool started = made.wait_for(kManagerWait) == std::future_status::ready;
    if (!started) {
        XLOGE(kLogModule, "%s: the cloud thread did not start", __func__);
        return -1;
    }

    g_cld.gpuName = utlGetPrimaryGpu();
    {
        std::lock_guard lock(g_cld.cdnFetchMutex);
        g_cld.cdnFetch = CldCdnFetch::Waiting;
    }
    // The fetch waits out its delay on the stop's signal: a stop within the delay calls it off, so
    // the worker reads nothing once cldDeinit has returned.
    std::thread([] {
        std::unique_lock lock(g_cld.cdnFetchMutex);
        if (g_cld.cdnFetchCv.wait_for(lock, kCdnFetchDelay, [] { return g_cld.cdnFetch != CldCdnFetch::Waiting; }))
            return;
        g_cld.cdnFetch = CldCdnFetch::Running;
        lock.unlock();
        cldGetCDNCachedApis();
        lock.lock();
        g_cld.cdnFetch = CldCdnFetch::Over;
        lock.unlock();
        g_cld.cdnFetchCv.notify_all();
    }).detach();
    return 0;
}

void cldDeinit() {
    if (g_cld.stopCalled.exchange(true)) return;
    // One bound for the start-up fetch and the requests: the fetch being made is a request too.
    const auto deadline = std::chrono::steady_clock::now() + kDeinitWait;
    {
        std::unique_lock lock(g_cld.cdnFetchMutex);
        if (g_cld.cdnFetch == CldCdnFetch::Waiting) g_cld.cdnFetch = CldCdnFetch::Over;
        g_cld.cdnFetchCv.notify_all();
        g_cld.cdnFetchCv.wait_until(lock, deadline, [] { return g_cld.cdnFetch == CldCdnFetch::Over; });
    }
    {
        std::unique_lock lock(g_cld.pendingMutex);
        g_cld.pendingCv.wait_until(lock, deadline, [] { return g_cld.pendingCount == 0; });
        g_cld.stopped.store(true);
        if (g_cld.thread != nullptr) g_cld.thread->quit();
    }
    // Until its loop has ended and the abandoned transfers are aborted (bounded:
    // a callback that blocks must not hold up the exit).
    if (g_cld.thread != nullptr && QThread::currentThread() != g_cld.thread &&
        !g_cld.thread->wait(QDeadlineTimer(kDeinitWait.count())))
        g_cld.leftBehind.store(true);
}

int cldGetLastHttpStatusCode() { return g_cld.lastHttpStatus.load(); }

void cldBeginRequest() {
    std::lock_guard lock(g_cld.pendingMutex);
    ++g_cld.pendingCount;
}

void cldEndRequest() {
    {
        std::lock_guard lock(g_cld.pendingMutex);
        --g_cld.pendingCount;
    }
    g_cld.pendingCv.notify_one();
}

void cldSetCommonHeaders(QNetworkRequest* request) {
    request->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (g_cld.networkManager.load() == nullptr) return;  // never sent: nothing to read
    const std::string guid = confGetString("tvx.guid");
    const char* version = cldProductVersion();
    QByteArray agent;
    agent.reserve(static_cast<qsizetype>(std::strlen(version) + guid.size()) + 14);
    agent.append("Tarvix/").append(version).append('/').append(guid.data(), static_cast<qsizetype>(guid.size()));
    agent.append(" gzip");
    request->setRawHeader(QByteArrayLiteral("User-Agent"), agent);
    request->setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Who the user is, which machine and which Android instance: only for the product's own hosts.
    const bool own = ownHost(request->url());
    if (own) request->setRawHeader(QByteArrayLiteral("x_email"), utf8(confGetString("tvx.tarvix_account_id")));
    if (own)
        request->setRawHeader(
            QByteArrayLiteral("x_google_aid"),
            utf8(g_cld.vmName.empty() ? std::string() : confGetInstanceString("android_google_ad_id")));
    if (own) request->setRawHeader(QByteArrayLiteral("x_machine_id"), utf8(confGetString("tvx.machine_id")));
    request->setRawHeader(QByteArrayLiteral("x_oem"), QByteArrayLiteral("vrd"));
    if (own)
        request->setRawHeader(QByteArrayLiteral("x_version_machine_id"), utf8(confGetString("tvx.version_machine_id")));
}

QNetworkRequest* cldNewRequest(const QString& url) {
    auto* request = new QNetworkRequest(parsedUrl(url));
    cldSetCommonHeaders(request);
    return request;
}

QNetworkRequest* cldNewRequest(const std::string& url) { return cldNewRequest(QString::fromStdString(url)); }

QNetworkRequest* cldSetInstanceHeaders(const QString& url) {
    QNetworkRequest* request = cldNewRequest(url);
    if (!ownHost(request->url()) || g_cld.networkManager.load() == nullptr) return request;
    request->setRawHeader(QByteArrayLiteral("vmname"), utf8(g_cld.vmName));
    request->setRawHeader(QByteArrayLiteral("x_android_image"), utf8(g_cld.imageName));
    request->setRawHeader(QByteArrayLiteral("x_android_id"), utf8(confGetInstanceString("android_id")));
    request->setRawHeader(QByteArrayLiteral("x_session_id"),
                          QByteArray::number(confGetInstanceI64("status.session_id")));
    return request;
}

int cldSendGetDirect(QNetworkRequest* request, CldResponseCallback callback) {
    return dispatch(makeJob(Kind::Get, request, std::move(callback)));
}

int cldSendGet(QNetworkRequest* request, CldResponseCallback callback) {
    const std::string base = cldCdnBaseFor(*request, nullptr);
    if (base.empty()) return cldSendGetDirect(request, std::move(callback));
    QNetworkRequest* rewritten = cldNewRequest(cldCdnGetUrl(base, request->url()));
    delete request;
    return cldSendGetDirect(rewritten, std::move(callback));
}

int cldSendGetDecoded(QNetworkRequest* request, CldResponseCallback callback) {
    return dispatch(makeJob(Kind::GetDecoded, request, std::move(callback)));
}

int cldSendPostForm(QNetworkRequest* request, QUrlQuery* form, CldResponseCallback callback) {
    const std::string base = cldCdnBaseFor(*request, form);
    if (!base.empty()) {
        QNetworkRequest* rewritten = cldNewRequest(cldCdnFormUrl(base, request->url(), *form));
        delete request;
        delete form;
        return cldSendGetDirect(rewritten, std::move(callback));
    }
    auto job = makeJob(Kind::PostForm, request, std::move(callback));
    job->form.reset(form);
    return dispatch(std::move(job));
}

int cldSendPostWithHeaders(QNetworkRequest* request, QUrlQuery* form, CldResponseCallback callback,
                           CldHeadersCallback headersCallback) {
    auto job = makeJob(Kind::PostHeaders, request, std::move(callback));
    job->form.reset(form);
    job->headersCallback = std::move(headersCallback);
    return dispatch(std::move(job));
}

int cldSendPostJson(QNetworkRequest* request, QByteArray body, CldResponseCallback callback) {
    auto job = makeJob(Kind::PostJson, request, std::move(callback));
    job->body = std::move(body);
    return dispatch(std::move(job));
}

int cldSendMultipart(QNetworkRequest* request, std::vector<CldFilePart> files, std::vector<CldMultipartField> fields,
                     CldResponseCallback callback) {
    auto job = makeJob(Kind::Multipart, request, std::move(callback));
    job->files = std::move(files);
    job->fields = std::move(fields);
    return dispatch(std::move(job));
}

void cldSendPostNoReply(QNetworkRequest* request, std::string body) {
    auto job = makeJob(Kind::NoReply, request, nullptr);
    job->body = QByteArray::fromStdString(body);
    dispatch(std::move(job), true);
}

namespace {

// One download, hop by hop: a redirect's own body never reaches the file.
struct Download {
    QNetworkRequest request;
    QUrl origin;
    int redirects = 0;
    std::shared_ptr<QFile> file;
    CldDownloadCallback callback;
    bool failed = false;
};

void endDownload(QNetworkReply* reply) {
    stopIfLeftBehind();
    if (reply != nullptr) reply->deleteLater();
    cldEndRequest();
}

void fetchDownload(const std::shared_ptr<Download>& d) {
    QNetworkRequest sent = sendable(d->request);
    prepare(sent);
    QNetworkReply* reply = g_cld.networkManager.load()->get(sent);
    auto redirect = [reply] { return reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid(); };
    auto drain = [d, reply, redirect] {
        const QByteArray data = reply->readAll();
        if (d->failed || data.isEmpty() || redirect()) return;
        if (d->file->write(data) != data.size()) {
            // A file that misses bytes is no download.
            XLOGE(kLogModule, "Could not write %s: %s", d->file->fileName().toUtf8().constData(),
                  d->file->errorString().toUtf8().constData());
            d->failed = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, xplHandedOff(drain));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     xplHandedOff([d, reply, redirect](qint64 received, qint64 total) {
                         if (d->failed || !d->callback || redirect()) return;
                         const bool abort = d->callback(115, total, received);
                         stopIfLeftBehind();
                         if (abort) {
                             d->failed = true;
                             reply->abort();
                         }
                     }));
    QObject::connect(reply, &QNetworkReply::finished, reply, xplHandedOff([d, reply, drain] {
                         Refusal refusal;
                         const Hop hop = d->failed
                                             ? Hop::None
                                             : nextHop(reply, d->request, d->origin, d->redirects, false, &refusal);
                         if (hop == Hop::Follow) {
                             reply->deleteLater();
                             fetchDownload(d);
                             return;
                         }
                         if (hop == Hop::None && reply->error() == QNetworkReply::NoError) drain();
                         d->file->close();
                         if (hop == Hop::Refused || reply->error() != QNetworkReply::NoError || d->failed) {
                             logFailure(hop == Hop::Refused ? refusal.text : reply->errorString(), d->request.url());
                             if (d->callback) d->callback(-1, 0, 0);
                         } else if (d->callback) {
                             d->callback(0, d->file->size(), d->file->size());
                         }
                         endDownload(reply);
                     }));
}

}  // namespace

int cldDownloadFile(const std::string& url, const std::string& filePath, CldDownloadCallback callback) {
    auto d = std::make_shared<Download>();
    d->request = *std::unique_ptr<QNetworkRequest>(cldNewRequest(url));
    d->origin = d->request.url();
    d->callback = std::move(callback);
    cldBeginRequest();
    const bool queued = onThread(__func__, d->origin, [d, filePath] {
        if (refusedScheme(d->origin)) {
            if (d->callback) d->callback(-1, 0, 0);
            endDownload(nullptr);
            return;
        }
        d->file = std::make_shared<QFile>(QString::fromStdString(filePath));
        if (!d->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            XLOGE(kLogModule, "Could not open %s for writing: %s", filePath.c_str(),
                  d->file->errorString().toUtf8().constData());
            if (d->callback) d->callback(-1, 0, 0);
            endDownload(nullptr);
            return;
        }
        fetchDownload(d);
    });
    return queued ? 0 : -1;
}

int cldGetUrlAsync(const std::string& url, CldResponseCallback callback) {
    return cldSendGet(cldNewRequest(url), std::move(callback));
}

int cldGetCompressedAsync(const std::string& url, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(url);
    request->setRawHeader("Accept-Encoding", confGetBool("tvx.feature.force_grm_brotli_compression")
                                                 ? QByteArray("br")
                                                 : QByteArray("br;q=1.0, gzip;q=0.8, deflate;q=0.8"));
    return cldSendGetDecoded(request, std::move(callback));
}

int cldGetWithUserAgent(const std::string& url, const std::string& userAgent, CldResponseCallback callback) {
    if (!cldStarted()) return cldDropped(__func__);
    QNetworkRequest* request = cldNewRequest(url);
    request->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request->setRawHeader("User-Agent", utf8(userAgent));
    request->setRawHeader("Accept-Language", utf8(confGetString("tvx.locale")));
    request->setRawHeader("Connection", "keep-alive");
    return cldSendGet(request, std::move(callback));
}
