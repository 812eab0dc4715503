// Requests through the client's thread to the loopback server: what goes on
// the wire, what each kind of failure hands the callback, the CDN rewrite end
// to end, downloads and the stop.
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "cld/CldInt.h"
#include "xpl/Xlog.h"

namespace {

using namespace cldtest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Addresses a path on the loopback server under the name that counts as the product's own host.
// Tests in which the host itself decides the outcome use foreignBase() or cdnBase() instead.
std::string url(const std::string& path) { return base() + path; }

TEST(CldNet, GetCarriesCommonAndInstanceHeaders) {
    // The server's request log only grows while the tests run, so its length before the send is
    // the position from which waitRequestTo() searches. Taken after the send, it could already lie
    // past the wanted request.
    const size_t before = requests().size();
    Reply reply;
    // The request is a heap object that the test neither deletes nor reads once it has been passed
    // to the send call. The other senders here are used the same way.
    cldSendGet(cldSetInstanceHeaders(QString::fromStdString(url("/hello"))), reply.callback());
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body(), "ok");
    EXPECT_EQ(reply.status(), 200);
    const Recorded r = waitRequestTo(before, "/hello");
    EXPECT_EQ(r.method, "GET");
    // Adjacent string literals are joined at compile time, so TVX_PRODUCT_VERSION has to be a
    // string literal. A numeric macro would not compile here.
    EXPECT_EQ(r.header("User-Agent"), "Tarvix/" TVX_PRODUCT_VERSION "/g-1 gzip");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.header("x_email"), "me@x.test");
    EXPECT_EQ(r.header("x_google_aid"), "aid-1");
    EXPECT_EQ(r.header("x_machine_id"), "m-1");
    EXPECT_EQ(r.header("x_oem"), "vrd");
    EXPECT_EQ(r.header("x_version_machine_id"), "vm-1");
    EXPECT_EQ(r.header("vmname"), "Pie64_2");
    EXPECT_EQ(r.header("x_android_image"), "Pie64");
    EXPECT_EQ(r.header("x_android_id"), "andr-1");
    EXPECT_EQ(r.header("x_session_id"), "42");
}

// cldGetUrlAsync() takes a bare URL and the test sets no header itself, so both the headers that
// are present and those held back are the client's own choice for this host.
TEST(CldNet, ForeignHostGetsNoIdentity) {
    const size_t before = requests().size();
    Reply reply;
    // 127.0.0.2 stands for an ad server.
    cldGetUrlAsync(foreignBase() + "/ad", reply.callback());
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.error(), 0);
    const Recorded r = waitRequestTo(before, "/ad");
    // has_value() tells a header that is absent from one sent with an empty value; only absence
    // passes.
    for (const char* h : {"x_email", "x_machine_id", "x_google_aid", "x_version_machine_id"})
        EXPECT_FALSE(r.header(h).has_value()) << h;
    // The common headers are not dropped as a block: the one that names no user or machine still
    // goes to a foreign host.
    EXPECT_EQ(r.header("x_oem"), "vrd");
}

TEST(CldNet, FormPostWireBytesArePinned) {
    const size_t before = requests().size();
    Reply reply;
    // The form is allocated here and never deleted by the test, which also leaves it alone after
    // the send. Fields are written in the order in which they were added.
    auto* form = new QUrlQuery;
    // The value holds the characters that would change a form's meaning if sent raw: '+' would be
    // read back as a space, '&' would start a new field, and '=' and '%' belong to the syntax
    // itself.
    cldFormAdd(form, "q", "a+b c&d=%");
    cldFormAdd(form, "e", "\xc3\xa9");
    cldSendPostForm(cldNewRequest(url("/post")), form, reply.callback());
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.error(), 0);
    const Recorded r = waitRequestTo(before, "/post");
    EXPECT_EQ(r.method, "POST");
    // Traced through: "a+b c&d=%" becomes a%2Bb%20c%26d%3D%25, with the space as %20 and not as
    // '+'. The two UTF-8 bytes C3 A9 are escaped one by one to %C3%A9.
    EXPECT_EQ(r.body, "q=a%2Bb%20c%26d%3D%25&e=%C3%A9");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(CldNet, FailuresReachTheCallbackWithTheirCodes) {
    setRule("/missing", {404, "gone"});
    setRule("/broken", {500, "boom"});
    // The status line says 200 but the body is cut off, so the case shows that a status of 200
    // alone does not make a reply a success.
    setRule("/drop", {200, QByteArray(5000, 'd'), {}, 0, "drop"});
    setRule("/close", {200, "", {}, 0, "close"});
    // No rule is needed for this address: nothing listens on the port, so the connection itself
    // fails and there is no HTTP status to report, hence the 0 in the refused cases.
    const std::string refused = "https://127.0.0.1:" + std::to_string(closedPort());
    // The expected error depends on the kind of request: a GET hands over Qt's own error code,
    // while a POST reports -1 whatever went wrong. The status is passed on for both, so a POST
    // answered with 404 gives -1 and 404.
    struct Case {
        const char* name;
        std::string url;
        bool post;
        int error;  // 0: any non-zero code
        int status;
    } cases[] = {
        {"404", url("/missing"), false, QNetworkReply::ContentNotFoundError, 404},
        {"500", url("/broken"), false, QNetworkReply::InternalServerError, 500},
        {"refused", refused + "/x", false, QNetworkReply::ConnectionRefusedError, 0},
        {"refused post", refused + "/x", true, -1, 0},
        {"404 post", url("/missing"), true, -1, 404},
        {"cut mid-body", url("/drop"), false, 0, 200},
        {"closed without answer", url("/close"), false, 0, 0},
    };
    // Each case must end in exactly one callback with a non-zero error and an empty body. The case
    // name is attached to the checks, as the loop would otherwise not show which row failed.
    for (const Case& c : cases) {
        Reply reply;
        if (c.post)
            cldSendPostForm(cldNewRequest(c.url), cldAddCommonFormFields(), reply.callback());
        else
            cldSendGetDirect(cldNewRequest(c.url), reply.callback());
        ASSERT_TRUE(reply.wait()) << c.name;
        // Here 0 is a marker in the table and not an expected value: it asks for any failure, for
        // the broken connections whose exact Qt code is not pinned.
        if (c.error == 0)
            EXPECT_NE(reply.error(), 0) << c.name;
        else
            EXPECT_EQ(reply.error(), c.error) << c.name;
        // The server did send "gone" and "boom", and part of the cut body. None of it may reach
        // the caller, who could otherwise take an error page or a fragment for an answer.
        EXPECT_TRUE(reply.body().isEmpty()) << c.name;
        EXPECT_EQ(reply.status(), c.status) << c.name;
        EXPECT_EQ(reply.calls(), 1) << c.name;
    }
    // Rules belong to the server that all the tests share, so they are removed before the next
    // test asks for the same paths.
    clearRules();
}

// A reply is held in memory whole: one longer than the limit is a failure, said once in the log, and
// never reaches the callback in part; one of the limit's length is an answer.
TEST(CldNet, AReplyLongerThanTheLimitIsRefused) {
    // exchange() sets the small limit and returns the old one in a single step; the old value is
    // put back at the end because g_cld is shared with the other tests.
    const qint64 saved = g_cld.maxReplyBytes.exchange(4096);
    // The two bodies sit on either side of the rule: 40000 bytes are well over the limit of 4096,
    // while 4096 bytes equal it exactly and must still be accepted.
    setRule("/long", {200, QByteArray(40000, 'x')});
    setRule("/limit", {200, QByteArray(4096, 'y')});
    // Capture has to begin before the first send, since the client logs from its own thread and
    // the refusal could be written before the test gets to look.
    tvxtest::LogCapture log;
    for (bool post : {false, true}) {
        SCOPED_TRACE(post ? "post" : "get");
        // Both requests are under way at once, so refusing the long reply must not disturb the
        // other one. The names differ from the limit itself: limit is the reply to the body of the
        // permitted length.
        Reply longer, limit;
        if (post) {
            cldSendPostForm(cldNewRequest(url("/long")), cldAddCommonFormFields(), longer.callback());
            cldSendPostForm(cldNewRequest(url("/limit")), cldAddCommonFormFields(), limit.callback());
        } else {
            cldSendGetDirect(cldNewRequest(url("/long")), longer.callback());
            cldSendGetDirect(cldNewRequest(url("/limit")), limit.callback());
        }
        ASSERT_TRUE(longer.wait() && limit.wait());
        EXPECT_NE(longer.error(), 0);
        EXPECT_TRUE(longer.body().isEmpty());
        // Refusing a reply part-way could end it twice, once for the limit and once for the
        // broken-off transfer. The caller must hear of it a single time.
        EXPECT_EQ(longer.calls(), 1);
        EXPECT_EQ(limit.error(), 0);
        EXPECT_EQ(limit.body().size(), 4096);
    }
    // The captured lines cover both passes of the loop. A comparison yields 0 or 1, so the sum is
    // the number of lines that report the refusal of /long.
    size_t said = 0;
    for (const std::string& l : log.texts(XLOG_MODULE_CLD))
        said += l.find("reply longer than 4096 bytes refused, url " + url("/long")) != std::string::npos;
    // Two is one line for the GET and one for the POST. A message repeated for each further chunk
    // of the 40000 bytes would push the count higher.
    EXPECT_EQ(said, 2u);
    g_cld.maxReplyBytes.store(saved);
    clearRules();
}

TEST(CldNet, FailureWarningShowsNoQuery) {
    setRule("/missing", {404, "gone"});
    tvxtest::LogCapture log;
    Reply reply;
    // The query carries the kind of values that must stay out of the log. The 404 makes the client
    // write its warning about this very URL.
    cldGetUrlAsync(url("/missing?x_email=me@x.test&android_id=andr-1"), reply.callback());
    ASSERT_TRUE(reply.wait());
    const auto lines = log.texts(XLOG_MODULE_CLD);
    // This check comes first and stops the test when it fails: with no warning captured, the loop
    // below would pass without having looked at anything relevant.
    ASSERT_THAT(lines, testing::Contains(HasSubstr("Cloud request failed: error ")));
    // Every captured line of the module is searched, not only the warning, so the values may not
    // slip out through some other message about the same request.
    for (const std::string& l : lines) {
        EXPECT_THAT(l, Not(HasSubstr("andr-1")));
        EXPECT_THAT(l, Not(HasSubstr("me@x.test")));
    }
    // The path has to survive, as it is what makes the warning useful: the URL is cut at the '?',
    // not left out altogether.
    EXPECT_THAT(lines, testing::Contains(HasSubstr(", url " + url("/missing"))));
    clearRules();
}

TEST(CldNet, CompressedGetsAreDecoded) {
    // The long run of one letter makes the packed forms much shorter than the text, so a body
    // handed over undecoded could not be mistaken for the right one.
    const QByteArray text = "{\"rules\": [1, 2, 3]} " + QByteArray(3000, 'r');
    QByteArray corrupt = gzip(text);
    // A gzip stream starts with ten fixed header bytes, so index 12 lies behind them and the
    // stream still looks like gzip when decoding starts. Flipping all eight bits guarantees that
    // the byte really changes.
    corrupt[12] = static_cast<char>(corrupt[12] ^ 0xff);
    setRule("/gz", {200, gzip(text), {{"Content-Encoding", "gzip"}}});
    setRule("/br", {200, brotli(text), {{"Content-Encoding", "br"}}});
    // Content-Encoding lists the codings in the order they were applied, gzip first and br last.
    // They must be undone from the right: brotli, then gzip. The other order would fail on the
    // first step.
    setRule("/both", {200, brotli(gzip(text)), {{"Content-Encoding", "gzip, br"}}});
    setRule("/plain", {200, text});
    setRule("/corrupt", {200, corrupt, {{"Content-Encoding", "gzip"}}});
    const size_t before = requests().size();
    // /plain has no Content-Encoding header and must come through untouched, even though the
    // client offered to accept packed replies.
    for (const char* path : {"/gz", "/br", "/both", "/plain"}) {
        Reply reply;
        cldGetCompressedAsync(url(path), reply.callback());
        ASSERT_TRUE(reply.wait()) << path;
        EXPECT_EQ(reply.error(), 0) << path;
        EXPECT_EQ(reply.body(), text) << path;
    }
    EXPECT_EQ(waitRequestTo(before, "/gz").header("Accept-Encoding"), "br;q=1.0, gzip;q=0.8, deflate;q=0.8");

    // A corrupt body is a failure, not a success with nothing in it.
    tvxtest::LogCapture log;
    Reply reply;
    cldGetCompressedAsync(url("/corrupt"), reply.callback());
    ASSERT_TRUE(reply.wait());
    // The HTTP exchange itself went well with status 200; the error arises afterwards in decoding
    // and is reported as a Qt code like any other failure of a GET.
    EXPECT_EQ(reply.error(), QNetworkReply::ProtocolFailure);
    EXPECT_TRUE(reply.body().isEmpty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Error in gzip decoding"));
    clearRules();
}

// The order of the two callbacks depends on the outcome. After a success the headers come first,
// so they are known when the body is handled; after a failure the body callback comes first and
// both get -1.
TEST(CldNet, PostWithHeadersReportsHeadersFirst) {
    setRule("/boot", {200, "body", {{"X-Boot", "b1"}, {"X-Other", "o"}}});
    setRule("/bootfail", {403, "no"});
    for (const char* path : {"/boot", "/bootfail"}) {
        std::promise<std::vector<std::string>> done;
        // Both callbacks append to one list, which they keep alive through their copies of the
        // pointer. Its order is the order of the calls, which is what the test is about.
        auto order = std::make_shared<std::vector<std::string>>();
        cldSendPostWithHeaders(
            cldNewRequest(url(path)), cldAddCommonFormFields(),
            [order, &done](int error, const QByteArray& body) {
                order->push_back("body " + std::to_string(error) + " " + body.toStdString());
                // Whichever callback comes second fulfils the promise. Testing for exactly 2 keeps
                // set_value() from being called twice, which would throw.
                if (order->size() == 2) done.set_value(*order);
            },
            [order, &done](int error, const QMap<QString, QString>& headers) {
                // The default "-" makes a missing X-Boot visible in the recorded text. In the
                // failing case it shows that the header map carries no such entry.
                order->push_back("headers " + std::to_string(error) + " " + headers.value("X-Boot", "-").toStdString());
                if (order->size() == 2) done.set_value(*order);
            });
        // Taking the future after the send is no race: a promise keeps its result until it is
        // asked for, so the callbacks may already have run.
        auto f = done.get_future();
        ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready) << path;
        if (std::string(path) == "/boot")
            EXPECT_THAT(f.get(), ElementsAre("headers 0 b1", "body 0 body"));
        else
            EXPECT_THAT(f.get(), ElementsAre("body -1 ", "headers -1 -"));
    }
    clearRules();
}

TEST(CldNet, JsonAndMultipartBodies) {
    const size_t before = requests().size();
    Reply json;
    QNetworkRequest* r = cldNewRequest(url("/json"));
    // The client's usual content type is the one for forms, as the plain GET above shows. JSON
    // callers name their own type on the request, and it has to win over the default.
    r->setRawHeader("Content-Type", "application/json");
    cldSendPostJson(r, "{\"a\":1}", json.callback());
    ASSERT_TRUE(json.wait());
    const Recorded j = waitRequestTo(before, "/json");
    EXPECT_EQ(j.body, "{\"a\":1}");
    EXPECT_EQ(j.header("Content-Type"), "application/json");

    Reply multi;
    // Each file part is given as data, field name, content type and file name. The parts go out in
    // list order, followed by the plain text fields.
    cldSendMultipart(cldNewRequest(url("/upload")), {{"FILEDATA", "file", "video/mp4", "clip.mp4"}},
                     {{"locale", "en-US"}, {"oem", "vrd"}}, multi.callback());
    ASSERT_TRUE(multi.wait());
    EXPECT_EQ(multi.error(), 0);
    const Recorded m = waitRequestTo(before, "/upload");
    const std::string type = m.header("Content-Type").value_or("");
    // The rest of the test cuts the boundary out of this header, so a wrong prefix stops it here
    // and not in a confusing comparison of bodies.
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    const std::string boundary = type.substr(std::string("multipart/form-data; boundary=").size());
    // The boundary is written into the header without quotes, and MIME allows a '/' in such a
    // parameter only inside quotes. A strict server could otherwise fail to split the body.
    EXPECT_EQ(boundary.find('/'), std::string::npos);
    const std::string b = "--" + boundary;
    // The body is compared byte for byte: each part is opened by two dashes and the boundary, a
    // blank line parts its headers from its data, and the last delimiter ends with two more
    // dashes.
    EXPECT_EQ(m.body.toStdString(), b +
                                        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"clip.mp4\"\r\n"
                                        "Content-Type: video/mp4\r\n\r\nFILEDATA\r\n" +
                                        b + "\r\nContent-Disposition: form-data; name=\"locale\"\r\n\r\nen-US\r\n" + b +
                                        "\r\nContent-Disposition: form-data; name=\"oem\"\r\n\r\nvrd\r\n" + b +
                                        "--\r\n");
}

TEST(CldNet, PostWithoutReplyIsSent) {
    const size_t before = requests().size();
    // This sender is paired with an explicit cldBeginRequest() made beforehand; the other sends in
    // these tests are made without one.
    cldBeginRequest();
    cldSendPostNoReply(cldNewRequest(url("/notify")), "{\"data\":[]}");
    // There is no callback to wait for, so the arrival of the request at the server is the only
    // sign that it was sent.
    EXPECT_EQ(waitRequestTo(before, "/notify").body, "{\"data\":[]}");
}

// The start-up worker's CDN list request has been answered (its table holds the served path).
static bool startupCdnListFetched() {
    // A steady clock is not moved by changes to the system time, so the wait is bounded at 20
    // seconds whatever happens to the wall clock.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        {
            // The inner block releases the lock before the sleep. Held across it, the lock would
            // keep the worker from filling the very table this loop waits for.
            std::lock_guard lock(g_cld.mutex);
            if (g_cld.cdnTable.count("/loft_player/cdn_cached") != 0) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Running out of time is returned and not asserted here, so that the calling test can stop
    // itself with ASSERT_TRUE.
    return false;
}

// Without a cloud address the API paths name no server: nothing is made, no failure is logged,
// while the full addresses of other services still go out.
TEST(CldNet, PathsOnAnEmptyBaseAreNotMade) {
    // The start-up worker's own request must not land among this test's.
    ASSERT_TRUE(startupCdnListFetched());
    const QString saved = g_cld.baseUrl;
    // The API paths are put together with this address at the time of the call, so clearing it
    // affects only calls made from here until it is restored.
    g_cld.baseUrl.clear();
    tvxtest::LogCapture log;
    const size_t before = requests().size();
    Reply conf, page;
    // The refusal is the return value of the call itself. The callback is not used for it, which
    // the count of calls further down confirms.
    EXPECT_EQ(cldGetConfUpdates(conf.callback()), -1);
    EXPECT_EQ(cldGetUrlAsync("/tv3/help_articles", page.callback()), -1);
    // This sender returns nothing, so only the list of paths seen by the server can show that it
    // made no request.
    cldSendMiscStats("", "t", "", "", "", "", "", "", "", "");
    Reply direct;
    // A full URL does not depend on the base address and is accepted with 0. Being sent last and
    // waited for, it also gives anything wrongly queued before it a chance to show up.
    EXPECT_EQ(cldGetUrlAsync(url("/direct"), direct.callback()), 0);
    ASSERT_TRUE(direct.wait());
    // Restored before the checks, so that a failing one cannot leave later tests without a server
    // address.
    g_cld.baseUrl = saved;
    EXPECT_EQ(conf.calls() + page.calls(), 0);
    std::vector<std::string> paths;
    for (size_t i = before; i < requests().size(); ++i) paths.push_back(requests()[i].path());
    EXPECT_THAT(paths, ElementsAre("/direct"));
    // Greater numbers are less severe levels, so this demands that nothing at warning level or
    // worse was logged: an empty base is a normal state and not a failure.
    for (const auto& line : log.lines(XLOG_MODULE_CLD)) EXPECT_GT(line.level, XLOG_LEVEL_W) << line.text;
}

TEST(CldNet, FollowUpFromACallbackStartsAtOnce) {
    std::promise<std::pair<int, int>> seen;
    Reply second;
    // The callback runs on the client's thread, which also owns the network manager. Only there
    // may its children be counted or a reply be created directly.
    cldGetUrlAsync(url("/first"), [&seen, &second](int, const QByteArray&) {
        QNetworkAccessManager* nm = g_cld.networkManager.load();
        // Qt makes each reply a child of its manager, so the number of children tells how many
        // replies exist at this moment.
        const int before = static_cast<int>(nm->findChildren<QNetworkReply*>().size());
        cldGetUrlAsync(url("/second"), second.callback());
        // The second count is taken before control returns to the event loop. A follow-up that was
        // merely queued would not have its reply object yet and would leave the number unchanged.
        seen.set_value({before, static_cast<int>(nm->findChildren<QNetworkReply*>().size())});
    });
    auto f = seen.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const auto [before, after] = f.get();
    EXPECT_EQ(after, before + 1);
    ASSERT_TRUE(second.wait());
    EXPECT_EQ(second.error(), 0);
}

// The rewrite depends on the path being in the table the start-up worker fills, so the test first
// waits for that. CDN and service are the same loopback server and are told apart by the Host
// header.
TEST(CldNet, CachedPathsGoToTheCdn) {
    // The start-up worker fetched the list: "/loft_player/cdn_cached" is served by the CDN at "localhost".
    ASSERT_TRUE(startupCdnListFetched());
    const size_t before = requests().size();
    Reply get;
    QNetworkRequest* r = cldSetInstanceHeaders(QString::fromStdString(url("/loft_player/cdn_cached?a=1%2B1")));
    // A caller's own header is set on purpose to show that it is not carried over: the request to
    // the CDN is built with the common headers alone.
    r->setRawHeader("Accept-Language", "de");
    cldSendGet(r, get.callback());
    ASSERT_TRUE(get.wait());
    const Recorded g = waitRequestTo(before, "/loft_player/cdn_cached");
    EXPECT_EQ(g.method, "GET");
    // The query must pass through with its escapes intact. Decoded and written again carelessly,
    // a=1%2B1 could turn into a=1+1, which a server reads as "1 1".
    EXPECT_EQ(g.target, "/loft_player/cdn_cached?a=1%2B1");
    EXPECT_EQ(g.header("Host"), "localhost:" + std::to_string(port()));
    EXPECT_NE(g.header("Accept-Language"), "de");
    EXPECT_FALSE(g.header("x_android_id").has_value());  // only the common headers

    // The same path has been requested before, so a new starting point is needed; searching from
    // the first one would find the GET again.
    const size_t mid = requests().size();
    Reply post;
    auto* form = new QUrlQuery;
    cldFormAdd(form, "a", "1");
    cldFormAdd(form, "b", "x+y");
    cldSendPostForm(cldNewRequest(url("/loft_player/cdn_cached")), form, post.callback());
    ASSERT_TRUE(post.wait());
    const Recorded p = waitRequestTo(mid, "/loft_player/cdn_cached");
    EXPECT_EQ(p.method, "GET");
    // Each form field is appended to the query with a '&' in front, the first one included, which
    // gives "?&a=1". The '+' in the value is escaped just as it is in a posted body.
    EXPECT_EQ(p.target, "/loft_player/cdn_cached?&a=1&b=x%2By");
    EXPECT_TRUE(p.body.isEmpty());

    // A POST to the CDN-cached path that carries a credential stays a POST to the service.
    const size_t late = requests().size();
    Reply secret;
    auto* tokenForm = new QUrlQuery;
    // Path and sender are the same as in the POST before; only this field differs. As a GET, the
    // token would stand in the URL and go to the CDN.
    cldFormAdd(tokenForm, "refresh_token", "rt-1");
    cldSendPostForm(cldNewRequest(url("/loft_player/cdn_cached")), tokenForm, secret.callback());
    ASSERT_TRUE(secret.wait());
    const Recorded s = waitRequestTo(late, "/loft_player/cdn_cached");
    EXPECT_EQ(s.method, "POST");
    // The numeric host shows that the request went to the service itself, where the CDN cases have
    // "localhost".
    EXPECT_EQ(s.header("Host"), "127.0.0.1:" + std::to_string(port()));
}

TEST(CldNet, DownloadWritesTheFile) {
    tvxtest::TempDir dir;
    // The distinct tail shows that the last bytes were written as well: 300000 + 3 = 300003 bytes
    // in all.
    const QByteArray content = QByteArray(300000, 'z') + "end";
    setRule("/file", {200, content});
    std::promise<std::tuple<int, qint64, qint64>> done;
    // Counted on the client's thread and read on the test's thread, hence atomic.
    std::atomic<int> progress{0};
    cldDownloadFile(url("/file"), dir.file("f.bin"), [&](int status, qint64 total, qint64 received) {
        // Status 115 marks a progress report and may come many times; any other value is the final
        // result. Returning false from a report lets the download go on, returning true cancels
        // it.
        if (status == 115) {
            ++progress;
            EXPECT_LE(received, total);
            return false;
        }
        // Reached once per download: a second final report would make set_value() throw.
        done.set_value({status, total, received});
        return false;
    });
    auto f = done.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(f.get(), std::make_tuple(0, qint64(content.size()), qint64(content.size())));
    EXPECT_GT(progress.load(), 0);
    EXPECT_EQ(tvxtest::readFile(dir.file("f.bin")), content.toStdString());
    clearRules();
}

TEST(CldNet, DownloadCancelledOrUnwritableReportsFailure) {
    tvxtest::TempDir dir;
    // The server sends part of the body and then holds the connection: only the
    // cancel of the first progress report can end this download.
    setRule("/big", {200, QByteArray(4 * 1024 * 1024, 'b'), {}, 0, "stall"});
    std::promise<std::tuple<int, qint64, qint64>> done;
    cldDownloadFile(url("/big"), dir.file("part.bin"), [&](int status, qint64 total, qint64 received) {
        // Cancelling is done through the return value of a progress report. The final call still
        // follows and is what fulfils the promise.
        if (status == 115) return true;
        done.set_value({status, total, received});
        return false;
    });
    auto f = done.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // A cancelled download reports -1 with both sizes at zero, not the amounts received up to
    // then.
    EXPECT_EQ(f.get(), std::make_tuple(-1, qint64(0), qint64(0)));
    // The unfinished file is left on disk, so its existence says nothing about success; callers
    // have to go by the status.
    EXPECT_TRUE(std::filesystem::exists(dir.file("part.bin")));
    EXPECT_LE(std::filesystem::file_size(dir.file("part.bin")), 4u * 1024 * 1024);

    tvxtest::LogCapture log;
    std::promise<int> failed;
    // /big still stalls, so a download that got as far as waiting for the body would never finish.
    // The quick failure has to come from the file that cannot be opened.
    cldDownloadFile(url("/big"), dir.file("no/such/folder/f.bin"), [&](int status, qint64, qint64) {
        if (status != 115) failed.set_value(status);
        return false;
    });
    auto g = failed.get_future();
    ASSERT_EQ(g.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(g.get(), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Could not open " + dir.file("no/such/folder/f.bin") + " for writing: "));
    clearRules();
}

// Redirects are followed hop by hop: what names the user, the machine and the
// instance, and any credential, goes no further than the product's own hosts
// (a credential also to the host it was given for).
TEST(CldNet, RedirectsKeepPrivateHeadersToTheOwnHosts) {
    // The identity headers and the credential are listed together, but a foreign host may receive
    // the last of them if the request was given to it with that credential.
    const char* kPrivate[] = {"x_email",         "x_google_aid", "x_machine_id", "x_version_machine_id", "vmname",
                              "x_android_image", "x_android_id", "x_session_id", "Authorization"};
    // Builds a redirect rule. The rules match on the path alone, so one set serves the own, the
    // CDN and the foreign address of the same server.
    auto moved = [](int status, const std::string& to) { return Rule{status, "moved", {{"Location", to}}}; };
    setRule("/away", moved(302, foreignBase() + "/landed"));
    setRule("/home", moved(301, cdnBase() + "/landed"));
    // The first hop stays on the own host and the second leaves it, so the decision has to be
    // taken anew at each hop and not just for the first.
    setRule("/twice", moved(302, url("/away")));
    setRule("/keep", moved(307, cdnBase() + "/landed"));
    setRule("/relative", moved(308, "/landed"));
    setRule("/foreign-same", moved(302, foreignBase() + "/landed"));
    setRule("/foreign-back", moved(302, url("/landed")));
    setRule("/landed", {200, "there"});
    // Every chain ends at /landed, and the columns describe the request that arrives there, not
    // the one the test sent.
    struct Case {
        const char* name;
        std::string url;
        bool post;
        const char* method;  // of the last hop
        bool kept;           // the private headers reach the last hop
    } cases[] = {
        {"own to foreign", url("/away"), false, "GET", false},
        {"own to own (CDN host)", url("/home"), false, "GET", true},
        {"two hops, the last foreign", url("/twice"), false, "GET", false},
        {"302 of a POST asks by GET", url("/away"), true, "GET", false},
        {"307 keeps the POST and its body", url("/keep"), true, "POST", true},
        {"relative 308 stays on its host", url("/relative"), true, "POST", true},
        {"foreign host to itself keeps its credential", foreignBase() + "/foreign-same", false, "GET", true},
        {"foreign to own", foreignBase() + "/foreign-back", false, "GET", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = requests().size();
        Reply reply;
        // The helper is used for foreign starting addresses too. It gives them no identity
        // headers, which is why the expectation below depends on the host the chain starts from.
        QNetworkRequest* request = cldSetInstanceHeaders(QString::fromStdString(c.url));
        request->setRawHeader("Authorization", "Bearer tok-1");
        if (c.post) {
            auto* form = new QUrlQuery;
            cldFormAdd(form, "k", "v");
            cldSendPostForm(request, form, reply.callback());
        } else {
            cldSendGetDirect(request, reply.callback());
        }
        ASSERT_TRUE(reply.wait());
        EXPECT_EQ(reply.error(), 0);
        EXPECT_EQ(reply.body(), "there");
        const Recorded r = waitRequestTo(before, "/landed");
        EXPECT_EQ(r.method, c.method);
        // Method and body go together: after a 302 the POST becomes a GET and must not drag its
        // form along, while 307 and 308 repeat both.
        EXPECT_EQ(r.body, std::string(c.method) == "POST" ? QByteArray("k=v") : QByteArray());
        EXPECT_EQ(r.header("x_oem"), "vrd");
        // For "foreign to own" kept is true but the start is foreign, so Authorization is expected
        // and x_email is not: coming home does not add an identity. For "own to own" all the
        // listed headers are expected.
        const bool foreignStart = c.url.rfind(foreignBase(), 0) == 0;
        for (const char* h : kPrivate) {
            // A request to a foreign host never had the identity, only its credential.
            const bool sent = c.kept && (!foreignStart || std::string(h) == "Authorization");
            EXPECT_EQ(r.header(h).has_value(), sent) << h;
        }
    }
    clearRules();
}

// A 307 or 308 would send the body again, and a form carries what the private headers do: to another
// host it is refused (the caller hears of a failure, the log says why), and nothing reaches that host.
TEST(CldNet, ARedirectThatWouldSendTheBodyToAnotherHostIsRefused) {
    tvxtest::LogCapture logs;
    // These are the statuses that keep method and body. A 302 to the same place is followed, as it
    // turns the POST into a GET without a body.
    for (int status : {307, 308}) {
        SCOPED_TRACE(status);
        setRule("/post-away", {status, "moved", {{"Location", foreignBase() + "/landed"}}});
        const size_t before = requests().size();
        Reply reply;
        auto* form = new QUrlQuery;
        cldFormAdd(form, "refresh_token", "tok-2");
        cldSendPostForm(cldSetInstanceHeaders(QString::fromStdString(url("/post-away"))), form, reply.callback());
        ASSERT_TRUE(reply.wait());
        EXPECT_EQ(reply.error(), -1);
        EXPECT_EQ(reply.calls(), 1);
        // The result is not needed; the call makes sure that the first hop did reach the server,
        // so the refusal came from the redirect and not from a failed connection.
        waitRequestTo(before, "/post-away");
        // One copy is taken for the whole loop, so its length and its elements belong to the same
        // moment.
        const std::vector<Recorded> all = requests();
        for (size_t i = before; i < all.size(); ++i) EXPECT_NE(all[i].path(), "/landed") << "the body went on";
        EXPECT_TRUE(
            logs.contains(XLOG_MODULE_CLD, "redirect of the request's body to " + foreignBase() + "/landed refused"));
    }
    clearRules();
}

// Only the web is fetched: a URL of another scheme, first or by redirect, ends
// in a failure; so does a redirect to plain http and a redirect loop.
TEST(CldNet, RedirectsAndUrlsOutsideTheWebAreRefused) {
    tvxtest::TempDir dir;
    const std::string secret = dir.file("secret.txt");
    // The file exists and is readable, so a failure can only come from the refusal of its URL; its
    // content would show up in the body if it were read.
    tvxtest::writeFile(secret, "local file");
    const std::string fileUrl = QUrl::fromLocalFile(QString::fromStdString(secret)).toString().toStdString();
    setRule("/to-file", {302, "moved", {{"Location", fileUrl}}});
    setRule("/to-http", {302, "moved", {{"Location", "http://127.0.0.1:" + std::to_string(port()) + "/landed"}}});
    // The target is relative and leads back to itself, so the chain ends only because the client
    // limits the number of hops.
    setRule("/loop", {302, "moved", {{"Location", "/loop"}}});
    struct Case {
        const char* name;
        std::string url;
        int error;
    } cases[] = {
        {"file URL", fileUrl, QNetworkReply::ProtocolUnknownError},
        {"data URL", "data:text/plain,hello", QNetworkReply::ProtocolUnknownError},
        {"redirect to a file", url("/to-file"), QNetworkReply::InsecureRedirectError},
        {"redirect to plain http", url("/to-http"), QNetworkReply::InsecureRedirectError},
        {"redirect loop", url("/loop"), QNetworkReply::TooManyRedirectsError},
    };
    // The code tells where the chain broke: a forbidden scheme in the first URL is an unknown
    // protocol, one reached by redirect is an insecure redirect, and the loop has a code of its
    // own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply reply;
        cldGetUrlAsync(c.url, reply.callback());
        ASSERT_TRUE(reply.wait());
        EXPECT_EQ(reply.error(), c.error);
        EXPECT_TRUE(reply.body().isEmpty());
        EXPECT_EQ(reply.calls(), 1);
    }
    std::promise<int> done;
    const std::string target = dir.file("copy.bin");
    // Downloads start from the same rule but report a plain -1 where the GET above hands over a Qt
    // code.
    cldDownloadFile(fileUrl, target, [&](int status, qint64, qint64) {
        if (status != 115) done.set_value(status);
        return false;
    });
    auto f = done.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(f.get(), -1);
    // The URL is turned down before the target is created, unlike a cancelled download, which
    // leaves its partial file.
    EXPECT_FALSE(std::filesystem::exists(target));
    clearRules();
}

// A redirected download holds only the last hop's body, and its private headers stay home.
TEST(CldNet, DownloadFollowsRedirectsWithoutTheirBodies) {
    tvxtest::TempDir dir;
    // The redirect has a body of its own, longer than the final one. Written first, it would
    // either precede "payload" in the file or stick out behind it.
    setRule("/dl", {302, "redirect body", {{"Location", foreignBase() + "/payload"}}});
    setRule("/payload", {200, "payload"});
    const size_t before = requests().size();
    std::promise<int> done;
    cldDownloadFile(url("/dl"), dir.file("d.bin"), [&](int status, qint64, qint64) {
        if (status != 115) done.set_value(status);
        return false;
    });
    auto f = done.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(f.get(), 0);
    EXPECT_EQ(tvxtest::readFile(dir.file("d.bin")), "payload");
    const Recorded r = waitRequestTo(before, "/payload");
    EXPECT_FALSE(r.header("x_email").has_value());
    EXPECT_FALSE(r.header("x_machine_id").has_value());
    clearRules();
}

// The stop ends the client's thread, so each case runs in a child process of its own.
TEST(CldNetDeathTest, DeinitWithNothingPendingReturnsAtOnceAndLaterRequestsAreRefused) {
    // The child can report only through its exit code, so the conditions are gathered into flags
    // and turned into 0 or 1 at the end. Expectations failing inside the child would not reach the
    // parent.
    EXPECT_EXIT(
        {
            const auto t0 = std::chrono::steady_clock::now();
            cldDeinit();
            const bool quick = std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(500);
            // A stopped client sends nothing more and says so.
            const size_t before = requests().size();
            Reply reply;
            const bool refused = cldGetUrlAsync(url("/late"), reply.callback()) == -1 &&
                                 cldSendSettingStats("e", "", "", "", "", "", "", "") == -1;
            cldSendMiscStats("", "t", "", "", "", "", "", "", "", "");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const bool silent = requests().size() == before && reply.calls() == 0;
            std::_Exit(quick && refused && silent ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CldNetDeathTest, DeinitAbandonsARequestThatNeverEndsAfterOneSecondAndASecondStopReturnsAtOnce) {
    // The server never answers /hang, and the stop begins only once the request has arrived there,
    // so it surely finds something pending. The lower bound shows that it waits for a request, the
    // upper one that it gives up.
    EXPECT_EXIT(
        {
            setRule("/hang", {200, "", {}, 0, "hang"});
            Reply reply;
            cldGetUrlAsync(url("/hang"), reply.callback());
            waitRequestTo(0, "/hang");
            auto t0 = std::chrono::steady_clock::now();
            cldDeinit();
            const auto waited = std::chrono::steady_clock::now() - t0;
            const bool ok =
                waited >= std::chrono::milliseconds(1000) && waited < std::chrono::seconds(10) && reply.calls() == 0;
            // The abandoned request stays counted: a second stop must not wait for it again, nor
            // trip over the thread that has ended meanwhile.
            const bool ended = g_cld.thread->wait(QDeadlineTimer(20000));
            t0 = std::chrono::steady_clock::now();
            cldDeinit();
            cldDeinit();
            const bool quick = std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(500);
            // Without the exit handlers: the abandoned transfer's TLS state is left behind on
            // purpose, and the sanitizer's leak check at exit would count it (on two loaded
            // CPUs it is still allocated then).
            std::_Exit(ok && ended && quick ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CldNetDeathTest, AStopWithinTheCdnListDelayCallsTheFetchOff) {
    // Log capture starts before the stop and the child then sleeps, giving a delayed fetch time to
    // come due. A fetch tried after the stop would be logged as dropped, so the absence of that
    // line shows that none was tried.
    EXPECT_EXIT(
        {
            // The start-up worker must read nothing once the stop has returned: the process may be ending.
            // (Under load the fetch may have been made before the stop; it then is an ordinary request.)
            tvxtest::LogCapture log;
            cldDeinit();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            const bool calledOff = !log.contains(XLOG_MODULE_CLD, "/get_cdn_cached_apis dropped");
            std::exit(calledOff ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CldNetDeathTest, AThreadTheStopGaveUpOnTouchesNothingMoreAndTheProcessExitsCleanly) {
    // The order matters: the callback blocks the client's thread, the stop gives up on it, and
    // only then is it let go. The child leaves through std::exit(), so exit handlers run while
    // that thread still exists.
    EXPECT_EXIT(
        {
            std::promise<void> entered;
            std::promise<void> release;
            std::shared_future<void> released = release.get_future().share();
            cldGetUrlAsync(url("/blocked"), [&entered, released](int, const QByteArray&) {
                // Tells the test that the client's thread is now held inside the callback. Without
                // this signal the stop could begin earlier and find the thread free to end
                // normally.
                entered.set_value();
                // Keeps the thread away from its event loop until the stop has returned, so no
                // request to quit can be handled in the meantime.
                released.wait();
            });
            const bool inCallback =
                entered.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
            const auto t0 = std::chrono::steady_clock::now();
            cldDeinit();
            const bool bounded = std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10);
            // The callback returns while the caller is already on its way out: the thread must not go
            // on to its clean-up (Qt's state is being torn down under it at exit).
            release.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const bool stayed = !g_cld.thread->isFinished();
            std::exit(inCallback && bounded && stayed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
