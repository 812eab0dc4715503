// The kept requests of FuzzCloud.h.
#include "FuzzCloud.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <atomic>
#include <fstream>
#include <mutex>

#include "FuzzSupport.h"
#include "conf/Conf.h"
#include "win/WinRegistry.h"
#include "xpl/Xreg.h"

namespace {

// Implements the cloud request functions without a network: calls that have a callback are queued
// in g_requests, and the fuzzing code decides how each one ends. After startPlayer, the code being
// fuzzed issues requests, takeCloudRequests or answerAll drains them, and answer or fail runs
// their callbacks on the calling thread. g_mutex guards the queue alone; g_status is atomic
// because it is read and written without that lock.
std::mutex g_mutex;
std::vector<tvxfuzz::CloudRequest> g_requests;
std::atomic<int> g_status{0};

// Takes ownership of request: the URL is copied out and the object deleted. A null request is
// still queued, with an empty URL. The 0 returned only says it was accepted; the callback runs
// later, from answer or fail.
int keep(QNetworkRequest* request, CldResponseCallback callback, CldHeadersCallback headers = {}) {
    tvxfuzz::CloudRequest r;
    if (request) r.url = request->url().toString().toStdString();
    delete request;
    r.callback = std::move(callback);
    r.headers = std::move(headers);
    std::lock_guard lock(g_mutex);
    g_requests.push_back(std::move(r));
    return 0;
}

}  // namespace

namespace tvxfuzz {

// The swap empties the queue under the lock and hands the batch out. Callbacks then run with the
// lock free, so they can issue new requests without deadlocking in keep.
std::vector<CloudRequest> takeCloudRequests() {
    std::lock_guard lock(g_mutex);
    std::vector<CloudRequest> out;
    out.swap(g_requests);
    return out;
}

void setCloudStatus(int status) { g_status = status; }

// The registry file and data directory are set before confInit and cldInit run. Any failed step
// aborts, so no input is run against a half-started player.
void startPlayer(const std::string& dir, int* argc, char*** argv) {
    setenv("TVX_REGISTRY_FILE", (dir + "/config/registry.json").c_str(), 1);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", dir + "/data");
    // Static, so the application object outlives this call; Qt keeps a reference to argc, which
    // must stay valid as long.
    static QCoreApplication app(*argc, *argv);
    const std::string conf = dir + "/tarvix.conf";
    // The temporary stream closes at the end of this statement, so the file is complete when
    // confInit reads it.
    std::ofstream(conf) << "tvx.instance.Fuzz.dpi=\"240\"\n";
    if (confInit(conf, false, false) != 0 || confSetCurrentInstance("Fuzz") != 0) std::abort();
    if (cldInit("Fuzz", false) != 0) std::abort();
    // Drops whatever cldInit requested, so the first input starts with an empty queue.
    takeCloudRequests();
}

void answer(const CloudRequest& request, const QByteArray& body) {
    // Set before any callback, since a callback may ask for cldGetLastHttpStatusCode.
    g_status = 200;
    if (request.download) {
        // The file is written and closed before the callback reports it, with the body size as
        // both byte counts.
        std::ofstream(request.filePath, std::ios::binary | std::ios::trunc)
            .write(body.constData(), std::streamsize(body.size()));
        request.download(0, body.size(), body.size());
        return;
    }
    if (request.headers) request.headers(0, QMap<QString, QString>{{QStringLiteral("Date"), QString()}});
    if (request.callback) request.callback(0, body);
}

// A status of 500 reaches the response callback as 500, while 0, which is no HTTP answer at all,
// becomes -1. Download and header callbacks get -1 in either case.
void fail(const CloudRequest& request, int status) {
    g_status = status;
    if (request.download) {
        request.download(-1, 0, 0);
        return;
    }
    if (request.headers) request.headers(-1, {});
    if (request.callback) request.callback(status ? status : -1, QByteArray());
}

// Requests issued by callbacks wait for the next round, so rounds limits how long a chain can run.
// A null body fails each request with 500, whereas an empty but non-null one is a 200 answer.
void answerAll(const QByteArray& body, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        std::vector<CloudRequest> requests = takeCloudRequests();
        if (requests.empty()) return;
        for (const CloudRequest& r : requests) {
            if (body.isNull())
                fail(r, 500);
            else
                answer(r, body);
        }
    }
    // Discards what the last round's callbacks issued, so it cannot leak into the next input.
    takeCloudRequests();
}

}  // namespace tvxfuzz

int cldGetLastHttpStatusCode() { return g_status.load(); }
int cldSendGetDirect(QNetworkRequest* request, CldResponseCallback callback) {
    return keep(request, std::move(callback));
}
int cldSendGet(QNetworkRequest* request, CldResponseCallback callback) { return keep(request, std::move(callback)); }
int cldSendGetDecoded(QNetworkRequest* request, CldResponseCallback callback) {
    return keep(request, std::move(callback));
}
// The form is owned here as well and is deleted unread, so a kept request shows only its URL.
int cldSendPostForm(QNetworkRequest* request, QUrlQuery* form, CldResponseCallback callback) {
    delete form;
    return keep(request, std::move(callback));
}
int cldSendPostWithHeaders(QNetworkRequest* request, QUrlQuery* form, CldResponseCallback callback,
                           CldHeadersCallback headersCallback) {
    delete form;
    return keep(request, std::move(callback), std::move(headersCallback));
}
int cldSendPostJson(QNetworkRequest* request, QByteArray, CldResponseCallback callback) {
    return keep(request, std::move(callback));
}
int cldSendMultipart(QNetworkRequest* request, std::vector<CldFilePart>, std::vector<CldMultipartField>,
                     CldResponseCallback callback) {
    return keep(request, std::move(callback));
}
// With no callback there is nothing to answer later, so nothing is queued and the request ends at
// once.
void cldSendPostNoReply(QNetworkRequest* request, std::string) {
    delete request;
    cldEndRequest();
}
// Does not go through keep, because a download carries a file path and its own callback type. That
// callback is what makes answer and fail take their download branch; the file is not touched until
// answer writes it.
int cldDownloadFile(const std::string& url, const std::string& filePath, CldDownloadCallback callback) {
    tvxfuzz::CloudRequest r;
    r.url = url;
    r.filePath = filePath;
    r.download = std::move(callback);
    std::lock_guard lock(g_mutex);
    g_requests.push_back(std::move(r));
    return 0;
}
int cldGetUrlAsync(const std::string& url, CldResponseCallback callback) {
    return keep(cldNewRequest(url), std::move(callback));
}
int cldGetCompressedAsync(const std::string& url, CldResponseCallback callback) {
    return keep(cldNewRequest(url), std::move(callback));
}
// The user agent is dropped, so this request is queued just like a plain GET.
int cldGetWithUserAgent(const std::string& url, const std::string&, CldResponseCallback callback) {
    return keep(cldNewRequest(url), std::move(callback));
}
