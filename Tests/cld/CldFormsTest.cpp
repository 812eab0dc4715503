// Form sets, their wire encoding, the web-page query, the request headers and
// the CDN list and rewrite rules, without a round trip.
#include <QNetworkRequest>
#include <QUrlQuery>

#include <memory>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xlog.h"

namespace {

using namespace cldtest;
using Items = std::vector<std::pair<std::string, std::string>>;
using testing::ElementsAreArray;

// Encodes the form and parses it back, so the form checks pass through the real wire encoding and
// still compare plain values in order.
Items itemsOf(const QUrlQuery& form) { return formItems(cldFormEncode(form)); }

// Only the first underscore matters: "Pie64_2_3" gives "Pie64", a name without one is kept whole,
// and a leading one gives an empty name.
TEST(CldForms, ImageNameIsTheVmNameUpToItsFirstUnderscore) {
    EXPECT_EQ(cldImageName("Pie64_2"), "Pie64");
    EXPECT_EQ(cldImageName("Pie64"), "Pie64");
    EXPECT_EQ(cldImageName("_Pie64"), "");
    EXPECT_EQ(cldImageName("Pie64_2_3"), "Pie64");
    EXPECT_EQ(g_cld.imageName, "Pie64");
}

TEST(CldForms, CommonSetInOrder) {
    // The form builders return a new object that the caller must delete, hence the unique_ptr here
    // and in the tests below.
    std::unique_ptr<QUrlQuery> form(cldAddCommonFormFields());
    EXPECT_THAT(itemsOf(*form), ElementsAreArray(commonSetItems()));
}

// The set is reused between builds: a changed setting or name shows in the next one, and what one
// caller adds to its copy stays out of the next.
TEST(CldForms, CommonSetFollowsTheSettingsFromOneBuildToTheNext) {
    std::unique_ptr<QUrlQuery> form(cldAddCommonFormFields());
    // Changes this caller's copy only. Neither of the later builds may contain "tag", and their
    // expected lists don't.
    cldFormAdd(form.get(), "tag", "t");
    Items expected = commonSetItems();
    confSetString("tvx.country", "FR");
    confSetInstanceString("lumio_userId", "lu-2");
    // The state is shared with the other tests, so the name is saved before it is changed.
    const std::string vm = g_cld.vmName;
    g_cld.vmName = "Pie64_9";
    form.reset(cldAddCommonFormFields());
    // The form has been built by now, so putting the name and settings back doesn't affect the
    // comparison below.
    g_cld.vmName = vm;
    confSetString("tvx.country", "US");
    confSetInstanceString("lumio_userId", "lu-1");
    // The indexes are the places of the country, the VM name and the Lumio user in the common set.
    // Adding or moving a field ahead of them means adjusting these numbers.
    expected[4].second = "FR";
    expected[8].second = "Pie64_9";
    expected[16].second = "lu-2";
    EXPECT_THAT(itemsOf(*form), ElementsAreArray(expected));
    // A third build after the values were put back shows that the changed ones don't linger
    // either.
    form.reset(cldAddCommonFormFields());
    EXPECT_THAT(itemsOf(*form), ElementsAreArray(commonSetItems()));
}

TEST(CldForms, LegacySetInOrderWithLumioFieldsOnlyForAnInstance) {
    std::unique_ptr<QUrlQuery> form(cldAddLegacyFormFields());
    EXPECT_THAT(itemsOf(*form), ElementsAreArray(legacySetItems(true)));
    const std::string vm = g_cld.vmName;
    // An empty VM name means that no instance is running, and the form must then leave the Lumio
    // fields out.
    g_cld.vmName.clear();
    form.reset(cldAddLegacyFormFields());
    g_cld.vmName = vm;
    EXPECT_THAT(itemsOf(*form), ElementsAreArray(legacySetItems(false)));
}

TEST(CldForms, LauncherSetInOrder) {
    std::unique_ptr<QUrlQuery> form(cldAddLauncherFormFields());
    EXPECT_THAT(itemsOf(*form), ElementsAreArray(launcherSetItems()));
}

// A space becomes "%20" and never "+", while a real plus becomes "%2B". A percent sign is itself
// encoded, so the text "%41" goes out as "%2541" and isn't mistaken for an encoded letter. The
// accented character is sent as its two UTF-8 bytes, and an empty value keeps its key and equals
// sign.
TEST(CldForms, WireBytesEncodeEveryReservedByte) {
    QUrlQuery form;
    cldFormAdd(&form, "k+y", "a+b c&d=e%41/\xc3\xa9#?");
    cldFormAdd(&form, "empty", "");
    cldFormAdd(&form, "pct", "100%");
    EXPECT_EQ(cldFormEncode(form), "k%2By=a%2Bb%20c%26d%3De%2541%2F%C3%A9%23%3F&empty=&pct=100%25");
}

// With mapping on, "zh-cn" in either letter case is sent as "zh-TW". With it off the locale stays
// as it is, and other locales such as "zh-HK" aren't mapped at all.
TEST(CldForms, WebPageQuery) {
    struct Case {
        const char* locale;
        bool map;
        const char* sent;
    } cases[] = {{"zh-cn", true, "zh-TW"},
                 {"ZH-CN", true, "zh-TW"},
                 {"zh-CN", false, "zh-CN"},
                 {"zh-HK", true, "zh-HK"},
                 {"a b&c", false, "a b&c"}};
    const std::string v = TVX_PRODUCT_VERSION;
    for (const Case& c : cases) {
        confSetString("tvx.locale", c.locale);
        EXPECT_EQ(cldGetCommonUrlQuery("https://help.example/x", c.map),
                  "https://help.example/x?oem=vrd&prod_ver=" + v + "&eng_ver=" + v + "&guid=g-1&locale=" + c.sent +
                      "&launcher_version=&installation_type=FullEdition")
            << c.locale;
    }
    // Puts back the locale that other tests expect.
    confSetString("tvx.locale", "en-US");
}

// Build 22000 is the limit: 22000 and 22631 give "Windows 11", while 21999 gives Qt's own name. A
// build that isn't purely a number, or a version without a third part, also falls back to Qt's
// name.
TEST(CldForms, OsNameOfTheDiskFormatStatistic) {
    const std::string pretty = QSysInfo::prettyProductName().toStdString();
    EXPECT_EQ(cldOsName("10.0.22000"), "Windows 11");
    EXPECT_EQ(cldOsName("10.0.22631"), "Windows 11");
    EXPECT_EQ(cldOsName("10.0.21999"), pretty);
    EXPECT_EQ(cldOsName("6.3.9600"), pretty);
    EXPECT_EQ(cldOsName("10.0.22000x"), pretty);
    EXPECT_EQ(cldOsName("10.0"), pretty);
}

// The identity headers go to the product's own hosts only.
TEST(CldHeaders, IdentityHeadersOnlyForOwnHosts) {
    struct Case {
        std::string url;
        bool own;
    } cases[] = {{base() + "/loft_player/x", true},
                 {"https://localhost/cdn/file", true},
                 {"https://ads.example.net/fetch", false},
                 {"https://127.0.0.1.evil.example/x", false},
                 {"file:///etc/passwd", false}};
    for (const Case& c : cases) {
        std::unique_ptr<QNetworkRequest> r(cldSetInstanceHeaders(QString::fromStdString(c.url)));
        // The identity headers go together, so all eight must be present for an own host and all
        // absent for another.
        for (const char* h : {"x_email", "x_machine_id", "x_google_aid", "x_version_machine_id", "vmname",
                              "x_android_image", "x_android_id", "x_session_id"})
            EXPECT_EQ(r->hasRawHeader(h), c.own) << c.url << " " << h;
        // These three don't identify the user's account and are set for own and foreign hosts
        // alike.
        EXPECT_EQ(r->rawHeader("User-Agent"), QByteArray("Tarvix/" TVX_PRODUCT_VERSION "/g-1 gzip")) << c.url;
        EXPECT_EQ(r->rawHeader("x_oem"), "vrd");
        EXPECT_EQ(r->rawHeader("Content-Type"), "application/x-www-form-urlencoded");
    }
}

// The same URL asked about again after the own hosts changed.
TEST(CldHeaders, ChangedOwnHostsApplyToTheNextRequest) {
    // One URL is used for all three requests, so an answer remembered from before the host list
    // changed would be noticed.
    const QString url = QStringLiteral("https://ads.example.net/fetch");
    std::unique_ptr<QNetworkRequest> r(cldSetInstanceHeaders(url));
    EXPECT_FALSE(r->hasRawHeader("x_email"));
    const QStringList hosts = g_cld.ownHosts;
    g_cld.ownHosts << QStringLiteral("ads.example.net");
    r.reset(cldSetInstanceHeaders(url));
    // The request already holds its headers, so the list can be restored before they are checked.
    g_cld.ownHosts = hosts;
    EXPECT_TRUE(r->hasRawHeader("x_email"));
    EXPECT_TRUE(r->hasRawHeader("x_session_id"));
    // The host is foreign again, and the headers must disappear with the very next request.
    r.reset(cldSetInstanceHeaders(url));
    EXPECT_FALSE(r->hasRawHeader("x_email"));
}

// Gives each test an empty CDN table and puts the previous one back afterwards, so that entries
// made here don't redirect requests of other tests.
class CldCdn : public testing::Test {
protected:
    void SetUp() override {
        std::lock_guard lock(g_cld.mutex);
        saved_ = g_cld.cdnTable;
        g_cld.cdnTable.clear();
    }
    void TearDown() override {
        std::lock_guard lock(g_cld.mutex);
        g_cld.cdnTable = saved_;
    }
    // Returns a copy made under the lock, so the comparison itself runs without holding it.
    static std::unordered_map<std::string, std::string> table() {
        std::lock_guard lock(g_cld.mutex);
        return g_cld.cdnTable;
    }
    // Builds the body of a list reply. The status text must bring its own trailing comma; passing
    // an empty string leaves the status out, giving just {"data":...}.
    static std::string list(const std::string& data, const std::string& status = R"("status":"success",)") {
        return "{" + status + R"("data":)" + data + "}";
    }
    std::unordered_map<std::string, std::string> saved_;
};

// Entries are accepted only from a reply whose status is "success". In the "number stops" case
// "/a" is stored, the number at "/b" raises the error, and "/c" is never reached, so what was read
// before the error stays. An endpoint naming an unknown CDN is skipped without an error, and so is
// one whose base is refused.
TEST_F(CldCdn, ListVariants) {
    const std::string cdn = "https://localhost:8443";
    using Table = std::unordered_map<std::string, std::string>;
    struct Case {
        const char* name;
        std::string body;
        Table expected;
        const char* error;  // the error line's text, or null for none
    } cases[] = {
        {"failure",
         list(R"({"cdn1":")" + cdn + R"(","endpoints":{"/a":"cdn1"}})", R"("status":"failure",)"),
         {},
         nullptr},
        {"no status", list(R"({"cdn1":")" + cdn + R"(","endpoints":{"/a":"cdn1"}})", ""), {}, nullptr},
        {"unknown cdn skipped",
         list(R"({"cdn1":")" + cdn + R"(","endpoints":{"/a":"cdn1","/b":"cdn2"}})"),
         {{"/a", cdn}},
         nullptr},
        {"number stops",
         list(R"({"cdn1":")" + cdn + R"(","n":5,"endpoints":{"/a":"cdn1","/b":7,"/c":"cdn1"}})"),
         {{"/a", cdn}},
         "Failed to parse cdn cahed api list. exc "},
        {"not json", "{", {}, "Failed to parse cdn cahed api list. exc "},
        {"not an object", "[1]", {}, "Failed to parse cdn cahed api list. exc "},
        {"status not a string", R"({"status":1})", {}, "Failed to parse cdn cahed api list. exc "},
        {"no endpoints", list(R"({"cdn1":")" + cdn + R"("})"), {}, "Failed to parse cdn cahed api list. exc "},
        // Bases the client will not send to: plain http, a host not allowed, a path or user in them.
        {"refused bases",
         list(R"({"h":"http://localhost","o":"https://cdn.other.example","p":"https://localhost/x",)"
              R"("u":"https://u:p@localhost","endpoints":{"/h":"h","/o":"o","/p":"p","/u":"u"}})"),
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an error line of one case from counting in the next.
        tvxtest::LogCapture log;
        {
            std::lock_guard lock(g_cld.mutex);
            // Starts the case with no entries from the one before. The inner block releases the
            // lock before table() takes it.
            g_cld.cdnTable.clear();
        }
        cldOnCdnList(0, QByteArray::fromStdString(c.body));
        EXPECT_EQ(table(), c.expected) << c.name;
        // This line is expected even for a body that can't be parsed, so it is written before the
        // outcome is known.
        EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "cdn cahed api list received")) << c.name;
        const bool hasError = log.contains(XLOG_MODULE_CLD, "Failed to parse");
        EXPECT_EQ(hasError, c.error != nullptr) << c.name;
    }
    tvxtest::LogCapture log;
    // A failed download, here with result 203, is ignored silently: not even the "received" line
    // is logged.
    cldOnCdnList(203, QByteArray());
    EXPECT_TRUE(log.lines(XLOG_MODULE_CLD).empty());
}

// Only the scheme, host and port are replaced. The path and the encoded query carry over
// unchanged: "%2B" and "%26" aren't decoded, and a bare trailing "?" is kept.
TEST_F(CldCdn, RewriteUrls) {
    const std::string cdn = "https://localhost:1";
    const QUrl get(QString::fromStdString(base() + "/p?a=1%2B2&b=%26"), QUrl::TolerantMode);
    EXPECT_EQ(cldCdnGetUrl(cdn, get), "https://localhost:1/p?a=1%2B2&b=%26");
    EXPECT_EQ(cldCdnGetUrl(cdn, QUrl(QString::fromStdString(base() + "/p?"))), "https://localhost:1/p?");
    EXPECT_EQ(cldCdnGetUrl(cdn, QUrl(QString::fromStdString(base() + "/p"))), "https://localhost:1/p");

    const QUrl post(QString::fromStdString(base() + "/q"));
    QUrlQuery form;
    cldFormAdd(&form, "a", "1");
    cldFormAdd(&form, "b", "2");
    // Every field is written with a leading "&", the first one included, which gives "?&a=1". A
    // form without fields adds nothing, not even the question mark.
    EXPECT_EQ(cldCdnFormUrl(cdn, post, form), "https://localhost:1/q?&a=1&b=2");
    EXPECT_EQ(cldCdnFormUrl(cdn, post, QUrlQuery()), "https://localhost:1/q");
    QUrlQuery special;
    cldFormAdd(&special, "k", "x+y z&w=1");
    // Form values get the same encoding in the URL as they would in a posted body.
    EXPECT_EQ(cldCdnFormUrl(cdn, post, special), "https://localhost:1/q?&k=x%2By%20z%26w%3D1");
}

TEST_F(CldCdn, OnlyOwnServiceRequestsWithoutCredentialsAreRewritten) {
    {
        std::lock_guard lock(g_cld.mutex);
        // The single entry makes any empty result below a decision about the request, not a
        // missing endpoint, as long as its path is "/q".
        g_cld.cdnTable["/q"] = "https://localhost:1";
    }
    // Builds a request, optionally with an Authorization header, and returns the CDN base chosen
    // for it; an empty string means that the request keeps its own address.
    auto baseFor = [](const std::string& url, const QUrlQuery* form = nullptr, const char* auth = nullptr) {
        std::unique_ptr<QNetworkRequest> r(cldNewRequest(url));
        if (auth != nullptr) r->setRawHeader("Authorization", auth);
        return cldCdnBaseFor(*r, form);
    };
    EXPECT_EQ(baseFor(base() + "/q"), "https://localhost:1");
    // The query plays no part in finding the endpoint.
    EXPECT_EQ(baseFor(base() + "/q?x=1"), "https://localhost:1");
    EXPECT_EQ(baseFor(base() + "/%71"), "https://localhost:1");  // the path is compared decoded
    // Apart from decoding, the path must match exactly: a trailing slash or a different letter
    // case finds no entry.
    EXPECT_EQ(baseFor(base() + "/q/"), "");
    EXPECT_EQ(baseFor(base() + "/Q"), "");
    // The path alone isn't enough. Other servers, the CDN's included, are left as they are, and so
    // is the service's own address over plain http.
    EXPECT_EQ(baseFor(foreignBase() + "/q"), "");
    EXPECT_EQ(baseFor(cdnBase() + "/q"), "");
    EXPECT_EQ(baseFor("https://ads.example.net/q"), "");
    EXPECT_EQ(baseFor("http://127.0.0.1:" + std::to_string(port()) + "/q"), "");
    // A request that carries an Authorization header goes straight to the service, so the header
    // never reaches the CDN.
    EXPECT_EQ(baseFor(base() + "/q", nullptr, "Bearer t"), "");
    QUrlQuery legacy;  // an empty token is no credential
    cldFormAdd(&legacy, "token", "");
    EXPECT_EQ(baseFor(base() + "/q", &legacy), "https://localhost:1");
    // Any one of these fields with a value is enough to keep the form away from the CDN, where it
    // would end up in the URL.
    for (const char* key : {"token", "refresh_token", "client_secret", "code"}) {
        QUrlQuery form;
        cldFormAdd(&form, key, "secret");
        EXPECT_EQ(baseFor(base() + "/q", &form), "") << key;
    }
}

}  // namespace
