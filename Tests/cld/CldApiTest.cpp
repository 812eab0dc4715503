// The cloud API calls as the server captured them: method, target, headers and
// the form (its set, then the call's own fields in order) or the JSON body;
// and the two calls that read their reply first (address lookup, key-map file).
#include <QCryptographicHash>
#include <QNetworkReply>

#include <functional>

#include "CldFakeAppc.h"
#include "CldTestSupport.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "cld/CldUi.h"
#include "conf/Conf.h"
#include "xpl/Xlog.h"

namespace {

using namespace cldtest;
using Items = std::vector<std::pair<std::string, std::string>>;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Names the shared field set a form must begin with. None means the call's own fields are the
// whole body, as for support links, and it also stands on the GET rows, which carry no body.
enum class Set { Common, Legacy, None };

// One expected request. The test sends it and compares method, target, headers and body, so a new
// API call needs just another row.
struct Row {
    const char* name;
    std::function<void()> send;
    const char* method;
    std::string target;  // path, with the query for GETs
    // Checked both ways through x_android_id: true demands the header and false demands that it is
    // absent.
    bool instanceHeaders;
    Set set;
    // Order counts, because the list is compared element by element. Values are written as they
    // read after one round of form decoding, so "a+b&c" passed to a pebcoin call appears here as
    // "a%2Bb%26c".
    Items own;
    // Left null, it requires that the request has no Authorization header at all, so a token
    // leaking into another call fails the row.
    const char* authorization = nullptr;
};

// Puts the shared set first and the call's own fields after it, which is the order the requests
// must keep. With None the result is just the own fields.
Items with(Set set, const Items& own) {
    Items out = set == Set::Common ? commonSetItems() : set == Set::Legacy ? legacySetItems(true) : Items();
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

// A service base that already has a path, so the rows prove that a call appends to it: "/svc" and
// the user info call give "/svc/accounts/users/v1/userinfo".
std::string svc() { return base() + "/svc"; }

TEST(CldApi, EachCallSendsItsRequest) {
    const std::string v = TVX_PRODUCT_VERSION;
    // These settings feed the expected rows: the handle becomes channelHandle=chan, the install
    // date player_install_date, DE the ca_code, 4 and 4096 the cpu and ram fields, and raw mode
    // gives engine_mode "raw". Changing one here means changing its row too.
    confSetString("tvx.channel_handle", "chan");
    confSetString("tvx.install_date", "2026-01-02");
    confSetInstanceString("device_country_code", "DE");
    confSetInstanceI32("cpus", 4);
    confSetInstanceI32("ram", 4096);
    confSetBool("tvx.status.raw_mode", true);
    // clang-format off
    const Row rows[] = {
        {"apps image preference", [] { cldGetAppsImagePreference({}); },
         "POST", "/loft_player/get_apps_image_preference", false, Set::Common, {{"qlo_version", "lv-1"}}},
        {"check upgrade", [] { cldCheckUpgrade("10.0.19045", {}); },
         "POST", "/tv3/check_upgrade", true, Set::Legacy,
         {{"installer_arch", "amd64"}, {"manual_check", "true"}, {"engine_mode", "raw"}, {"os_ver", "10.0.19045"}}},
        {"default home layout", [] { cldGetDefaultHomeLayout({}); },
         "POST", "/loft_player/get_default_home_layout", false, Set::Common, {{"location", "loft_player_topbar"}}},
        {"claim rewards", [] { cldClaimPebcoinRewards("a+b&c", -3, {}); },
         "POST", "/loft_player/pebcoin/claim_rewards", false, Set::Common,
         {{"data", "a%2Bb%26c"}, {"player_install_age", "-3"}}},
        {"lsg connect", [] { cldLsgConnect("s1", "com.p", "agora", "ch1", true, {}); },
         "POST", "/lsg/v1/connect", true, Set::Common,
         {{"streamer_id", "s1"}, {"app_pkg", "com.p"}, {"is_initial_connect", "true"}, {"stream_type", "agora"},
          {"agora_channel_id", "ch1"}}},
        {"lsg disconnect", [] { cldLsgDisconnect("s1", "agora", "ch1", {}); },
         "POST", "/lsg/v1/disconnect", true, Set::Common,
         {{"streamer_id", "s1"}, {"stream_type", "agora"}, {"agora_channel_id", "ch1"}}},
        {"app info", [] { cldGetAppInfo("com.p", {}); },
         "GET", "/app/info?pkg=com.p&country=US&include_fields=banner&locale=en-US", false, Set::None, {}},
        {"boot time data", [] { cldGetBootTimeData("com.a,com.b", 12, "UA/1", {}, [](int, const auto&) {}); },
         "POST", "/loft_player/get_boot_time_data", false, Set::Common,
         {{"installed_apps", "com.a,com.b"}, {"host_user_agent", "UA/1"}, {"days_since_install", "12"},
          {"cpu", "4"}, {"ram", "4096"}}},
        {"lumio channel", [] { cldGetLumioChannel(svc(), "tok", {}); },
         "GET", "/svc/api/vid/v1/getChannel", false, Set::None, {}, "Bearer tok"},
        {"mim cloud specs", [] { cldGetMimCloudInstanceSpecs({}); },
         "POST", "/loft_player/mim_cloud_instance_specs", false, Set::Legacy, {}},
        {"interstitial ads", [] { cldFetchInterstitialAds(base() + "/ads/fetch", "[]", {}); },
         "POST", "/ads/fetch", false, Set::Common, {{"installed_apps", "[]"}, {"campaign_type", "interstitial_ads"}}},
        {"device profiles", [] { cldGetDeviceProfileList({}); },
         "POST", "/tv4/get_device_profile_list", true, Set::Legacy, {{"ca_code", "DE"}, {"country", "US"}}},
        {"guest auth", [] { cldGetGuestAuth(svc(), {}); },
         "POST", "/svc/accounts/auth/v2/guest-auth", false, Set::Common, {}},
        {"pebcoin balance", [] { cldGetPebcoinBalance(svc(), "tok", {}); },
         "GET", "/svc/wallet/pebcoin/v1/check-balance", false, Set::None, {}, "Bearer tok"},
        {"guest reward data", [] { cldGetPebcoinGuestRewardData("x y", 5, {}); },
         "POST", "/loft_player/pebcoin/get_guest_reward_data", false, Set::Common,
         {{"data", "x%20y"}, {"player_install_age", "5"}}},
        {"user data", [] { cldGetPebcoinUserData("%", 0, {}); },
         "POST", "/loft_player/pebcoin/get_user_data", false, Set::Common,
         {{"data", "%25"}, {"player_install_age", "0"}}},
        {"token, code flow", [] { cldGetLumioToken(svc(), "c0de", "cid", "csec", true, {}); },
         "POST", "/svc/accounts/oauth2/v1/token", false, Set::Common,
         {{"client_id", "cid"}, {"client_secret", "csec"}, {"grant_type", "code"},
          {"token_type", "refresh_token token"}, {"code", "c0de"}}},
        {"token, refresh flow", [] { cldGetLumioToken(svc(), "rt", "cid", "csec", false, {}); },
         "POST", "/svc/accounts/oauth2/v1/token", false, Set::Common,
         {{"client_id", "cid"}, {"client_secret", "csec"}, {"grant_type", "refresh_token"},
          {"token_type", "token"}, {"refresh_token", "rt"}}},
        {"user info", [] { cldGetLumioUserInfo(svc(), "tok", {}); },
         "GET", "/svc/accounts/users/v1/userinfo", false, Set::None, {}, "Bearer tok"},
        {"video list", [] { cldGetLumioVideoList(svc(), "cur9", {}); },
         "GET", "/svc/api/vid/v1/getVideoList?channelHandle=chan&limit=100&cursor=cur9", false, Set::None, {}},
        {"app package custom info", [] { cldGetAppPackageCustomInfo({}); },
         "POST", "/loft_player/app_package_custom_info", false, Set::Common, {}},
        {"exit popup apps", [] { cldGetExitPopupApps("[1]", {}); },
         "POST", "/loft_player/get_exit_popup_apps", false, Set::Common,
         {{"installed_apps", "[1]"}, {"campaign_type", "exit_popup"}}},
        {"support links", [] { cldGetSupportLinks({}); },
         "POST", "/loft_player/get_support_links", true, Set::None, {{"oem", "vrd"}, {"player_version", v}}},
        {"video info", [] { cldGetLumioVideoInfo(svc(), "tok", "vid7", {}); },
         "GET", "/svc/api/vid/v1/getVideoInfo?videoId=vid7", false, Set::None, {}, "Bearer tok"},
        {"revoke token", [] { cldRevokeLumioToken(svc(), "rt", {}); },
         "POST", "/svc/accounts/oauth2/v1/revoke", false, Set::Common,
         {{"token_type", "refresh_token"}, {"token", "rt"}}},
        {"gift code", [] { cldClaimPebcoinGiftCode("G-1", "[]", {}); },
         "POST", "/loft_player/pebcoin/claim_gift_code", false, Set::Common,
         {{"source", "loftplayer"}, {"data", "G-1"}, {"installed_apps", "[]"},
          {"player_install_date", "2026-01-02"}}},
        {"conf updates", [] { cldGetConfUpdates({}); },
         "POST", "/loft_player/get_conf_updates", false, Set::Common, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Taken before the send, so the wait can pass over requests of earlier rows. The two token
        // rows post to the same path, and without this mark the second could be matched with the
        // first one's request.
        const size_t before = requests().size();
        row.send();
        // The wait goes by path alone: "/app/info?pkg=com.p&..." is cut to "/app/info". A target
        // without a query stays whole, because find then gives npos and substr takes everything.
        // The full target, query included, is compared below.
        const std::string path = row.target.substr(0, row.target.find('?'));
        const Recorded r = waitRequestTo(before, path);
        EXPECT_EQ(r.method, row.method) << row.name;
        EXPECT_EQ(r.target, row.target) << row.name;
        EXPECT_EQ(r.header("x_android_id").has_value(), row.instanceHeaders) << row.name;
        // Expected on every row, also on the GETs and on the calls that bring their own bearer
        // token.
        EXPECT_EQ(r.header("x_email"), "me@x.test") << row.name;
        // Compared as optionals, so a row without a token needs the header to be absent; an empty
        // header would not match.
        EXPECT_EQ(r.header("Authorization"),
                  row.authorization ? std::optional<std::string>(row.authorization) : std::nullopt)
            << row.name;
        // Form order is part of the check for POSTs. A GET has its parameters in the target, so
        // its body has to be empty.
        if (std::string(row.method) == "POST")
            EXPECT_THAT(formItems(r.body), ElementsAreArray(with(row.set, row.own))) << row.name;
        else
            EXPECT_TRUE(r.body.isEmpty()) << row.name;
    }
    // Raw mode alone is put back; the other settings made above stay as they are.
    confSetBool("tvx.status.raw_mode", false);
}

// The call percent-encodes its data, and the form encoding then encodes the percent sign again:
// "a+b" becomes "a%2Bb" and goes out as "a%252Bb". The raw body is searched because formItems
// would undo the outer layer. The leading "&" also shows that other fields come before data.
TEST(CldApi, PercentEncodedDataIsEncodedOnceMoreOnTheWire) {
    const size_t before = requests().size();
    cldGetPebcoinUserData("a+b", 1, {});
    const Recorded r = waitRequestTo(before, "/loft_player/pebcoin/get_user_data");
    EXPECT_THAT(r.body.toStdString(), HasSubstr("&data=a%252Bb&player_install_age=1"));
}

// The counterpart of the check upgrade row, which runs with raw mode on. It sets the mode itself
// and so does not depend on which test ran before; the one field of interest is picked out of the
// form.
TEST(CldApi, UpgradeCheckSendsPlusModeWhenRawModeIsOff) {
    confSetBool("tvx.status.raw_mode", false);
    const size_t before = requests().size();
    cldCheckUpgrade("6.3", {});
    const Recorded r = waitRequestTo(before, "/tv3/check_upgrade");
    EXPECT_THAT(formItems(r.body), testing::Contains(std::make_pair(std::string("engine_mode"), std::string("plus"))));
}

// Throws when the body is not JSON or its top level is not an object, which fails the calling
// test. The object is returned by value because the parsed value is a temporary.
boost::json::object jsonBody(const Recorded& r) { return boost::json::parse(r.body.toStdString()).as_object(); }

// Covers the create call with both values of its flag, and the update call. Unlike the form calls,
// these put the common set and their own members into one JSON object.
TEST(CldApi, VideoCallsPostTheCommonSetAndTheirMembersAsJson) {
    size_t before = requests().size();
    cldCreateLumioVideo(svc(), "tok", "com.p", "Game", "My clip", false, {});
    Recorded r = waitRequestTo(before, "/svc/api/vid/v1/createVideo");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.header("Authorization"), "Bearer tok");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // Indented, as the service's examples are written.
    EXPECT_THAT(r.body.toStdString(), HasSubstr("\n"));
    // Built in the order the members must be sent: common set, own members, then tags. A
    // Boost.JSON object keeps insertion order and the comparison is made on serialized text, so a
    // changed order fails, while parsing and serializing again removes the indentation.
    boost::json::object expected;
    for (const auto& [k, val] : commonSetItems()) expected[k] = val;
    for (const auto& [k, val] : Items{{"mimeType", "video/mp4"},
                                      {"creatorPlatform", "TV5"},
                                      {"appPackageName", "com.p"},
                                      {"appName", "Game"},
                                      {"title", "My clip"}})
        expected[k] = val;
    // The flag passed as false gives the tag "fullRecording"; the second call below passes true
    // and gets "moments".
    expected["tags"] = boost::json::array{"fullRecording"};
    EXPECT_EQ(boost::json::serialize(jsonBody(r)), boost::json::serialize(expected));

    // The mark is taken anew, since the second create goes to the same path as the first.
    before = requests().size();
    cldCreateLumioVideo(svc(), "tok", "com.p", "Game", "t", true, {});
    r = waitRequestTo(before, "/svc/api/vid/v1/createVideo");
    EXPECT_EQ(boost::json::serialize(jsonBody(r).at("tags")), R"(["moments"])");

    before = requests().size();
    cldUpdateLumioVideo(svc(), "tok", "vid7", "published", "T2", {});
    r = waitRequestTo(before, "/svc/api/vid/v1/updateVideo");
    // An update has no app or mime type members: after the common set come state, videoId and
    // title, in that order, although the call takes the video id before the state.
    boost::json::object update;
    for (const auto& [k, val] : commonSetItems()) update[k] = val;
    update["state"] = "published";
    update["videoId"] = "vid7";
    update["title"] = "T2";
    EXPECT_EQ(boost::json::serialize(jsonBody(r)), boost::json::serialize(update));
}

// Checks how packages become a JSON list and how the frame size becomes a resolution and a shape
// name.
TEST(CldApi, PromotionsFormListsKnownAppsAndTheFrameShape) {
    // Two packages have labels and "com.none" has none, so it must drop out of the list. The
    // quotes in the first label show that labels are escaped as JSON strings.
    FakeAppc apps({{"com.a", "Alpha \"A\""}, {"com.b", "B"}});
    struct Case {
        int height, width;
        std::vector<std::string> packages;
        const char* apps;
        const char* resolution;
        const char* shape;
    };
    // Height comes first here, as in the call, but the resolution is written width first: 720 and
    // 1280 give "1280x720". Landscape needs a width greater than the height, so the square 900x900
    // counts as portrait. An empty package list and one with just unknown packages both give "[]",
    // not an empty field.
    const Case cases[] = {
        {720,
         1280,
         {"com.a", "com.none", "com.b"},
         R"([{"com.a":"Alpha \"A\""},{"com.b":"B"}])",
         "1280x720",
         "landscape"},
        {1280, 720, {}, "[]", "720x1280", "portrait"},
        {900, 900, {"com.none"}, "[]", "900x900", "portrait"},
    };
    for (const Case& c : cases) {
        const size_t before = requests().size();
        cldGetPromotions(c.height, c.width, c.packages, "com.p", {});
        const Recorded r = waitRequestTo(before, "/tv3/promotions");
        EXPECT_TRUE(r.header("x_android_id").has_value());
        // The whole form is compared, so fields with nothing to report, such as all_installed_apps
        // and discord_version, must still be sent with an empty value and in their place.
        EXPECT_THAT(formItems(r.body),
                    ElementsAreArray(
                        with(Set::Legacy, {{"campaign_json", R"({"campaign_name":"cn-1","exit_utm_campaign":"eu-1"})"},
                                           {"installed_apps", c.apps},
                                           {"all_installed_apps", ""},
                                           {"resolution", c.resolution},
                                           {"resolution_type", c.shape},
                                           {"discord_version", ""},
                                           {"samsung_store_present", "false"},
                                           {"package", "com.p"}})))
            << c.resolution;
    }
}

// Follows one image through the multipart request: the headers, the token computed from image,
// guid and secret, the file part, the text fields, and at last the log.
TEST(CldApi, TranslationPostsTheImageWithItsToken) {
    confSetString("tvx.cloud_translate_secret", "s3cret-12chr");
    tvxtest::LogCapture log;
    // The length 16 takes in the literal's closing null: 4 marker bytes, 11 characters of text and
    // the zero. The image therefore holds a zero byte, and code that treated it as a C string
    // would cut it and change the token.
    const QByteArray jpeg("\xff\xd8\xff\xe0 jpeg bytes", 16);
    const size_t before = requests().size();
    cldTranslateImage(jpeg, {});
    const Recorded r = waitRequestTo(before, "/translate/postimage");
    EXPECT_TRUE(r.header("x_android_id").has_value());
    const std::string type = r.header("Content-Type").value_or("");
    // An ASSERT, because the prefix is 30 characters long and substr(30) would throw on a shorter
    // value.
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    const std::string boundary = type.substr(30);
    // A slash is a special character in a MIME parameter, and a boundary with one in it would have
    // to be quoted.
    EXPECT_EQ(boundary.find('/'), std::string::npos);
    // The hex MD5 of the base64 text of the image, the guid and the secret, joined without
    // separators. The guid must be the same "g-1" that is sent as a field; a different order of
    // the three gives another token.
    const QByteArray token =
        QCryptographicHash::hash(jpeg.toBase64() + "g-1" + "s3cret-12chr", QCryptographicHash::Md5).toHex();
    const std::string body = r.body.toStdString();
    EXPECT_THAT(body, HasSubstr("Content-Disposition: form-data; name=\"inputImage\"; filename=\"image.jpg\"\r\n"
                                "Content-Type: image/jpg\r\n\r\n" +
                                jpeg.toStdString()));
    // Each text part is matched as a whole, from its disposition line over the blank line to the
    // CRLF after the value, so a value with anything added to it does not match.
    for (const auto& [name, value] : Items{{"locale", "en"},
                                           {"oem", "vrd"},
                                           {"guid", "g-1"},
                                           {"prod_ver", TVX_PRODUCT_VERSION},
                                           {"token", token.toStdString()}})
        EXPECT_THAT(body, HasSubstr("Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n"))
            << name;
    // The file part comes first, then the fields in order.
    EXPECT_LT(body.find("inputImage"), body.find("name=\"locale\""));
    EXPECT_LT(body.find("name=\"prod_ver\""), body.find("name=\"token\""));
    // The secret goes into the hash but must not show up in the module's log. The capture was
    // started before the call, so lines written while the request was prepared are covered too.
    for (const std::string& line : log.texts(XLOG_MODULE_CLD)) EXPECT_THAT(line, testing::Not(HasSubstr("s3cret")));
}

// The part's file name is the last path component with its space kept, and the directory must
// appear nowhere in the body.
TEST(CldApi, UploadSendsTheFileUnderItsBaseName) {
    tvxtest::TempDir dir;
    const std::string path = dir.file("clip 1.mp4");
    tvxtest::writeFile(path, "MP4DATA");
    const size_t before = requests().size();
    Reply reply;
    // Zero says that the upload was started; its outcome arrives later through the callback, so
    // the test waits for that before it looks at the request.
    EXPECT_EQ(cldUploadFile(base() + "/upload/here", path, reply.callback()), 0);
    ASSERT_TRUE(reply.wait());
    const Recorded r = waitRequestTo(before, "/upload/here");
    const std::string body = r.body.toStdString();
    EXPECT_THAT(body, HasSubstr("Content-Disposition: form-data; name=\"file\"; filename=\"clip 1.mp4\"\r\n"
                                "Content-Type: video/mp4\r\n\r\nMP4DATA\r\n"));
    EXPECT_THAT(body, testing::Not(HasSubstr(dir.path())));
    // The locale is the full "en-US" here, while the translation call sends the short "en".
    EXPECT_THAT(body, HasSubstr("name=\"locale\"\r\n\r\nen-US\r\n"));
}

// A file that cannot be opened is reported at once by the return value -1. The callback stays
// silent, so a caller must not wait for it after a -1.
TEST(CldApi, UploadOfAMissingFileSendsNothing) {
    tvxtest::LogCapture log;
    Reply reply;
    EXPECT_EQ(cldUploadFile(base() + "/upload/none", "/nonexistent/clip.mp4", reply.callback()), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "File size: 0"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Error opening file:"));
    // Absence can be shown just for a limited time, so a passing run spends the whole 300 ms here.
    EXPECT_FALSE(reply.wait(std::chrono::milliseconds(300)));
}

// The address lookup: which service answered and what the caller got, in order.
struct Addresses {
    // Guards seen, which the callback fills while the test may be reading it from another thread.
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> seen;
    // The returned function holds a pointer to this object, so the object has to outlive the
    // lookup it was given to.
    CldAddressCallback callback() {
        return [this](const std::string& a) {
            std::lock_guard lock(mutex);
            seen.push_back(a);
            cv.notify_all();
        };
    }
    // Waits until at least n addresses have come, or 20 seconds. On a timeout it returns what
    // there is, so a lost callback shows up as a list mismatch and does not hang the test. The
    // copy is made under the lock.
    std::vector<std::string> waitFor(size_t n) {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(20), [&] { return seen.size() >= n; });
        return seen;
    }
};

TEST(CldApi, AddressLookupFallsBackToTheSecondService) {
    // All four service addresses point at the test server, and the rules below decide which of
    // them answer: the first IPv4 service works, the first IPv6 service fails with 500.
    confSetString("tvx.cloud_ipv4_url", base() + "/ip4");
    confSetString("tvx.cloud_ipv4_fallback_url", base() + "/ip4b");
    confSetString("tvx.cloud_ipv6_url", base() + "/ip6");
    confSetString("tvx.cloud_ipv6_fallback_url", base() + "/ip6b");
    setRule("/ip4", {200, "203.0.113.7\n"});
    setRule("/ip4b", {200, "198.51.100.1\n"});
    setRule("/ip6", {500, "no"});
    setRule("/ip6b", {200, "2001:db8::1\n"});
    {
        // The first service answers: its line feed goes, the second is not asked.
        const size_t before = requests().size();
        Addresses got;
        EXPECT_EQ(cldGetIpv4(got.callback()), 0);
        EXPECT_THAT(got.waitFor(1), ElementsAreArray({"203.0.113.7"}));
        const Recorded r = waitRequestTo(before, "/ip4");
        // The lookup must go out without the account header that the API calls carry, and its user
        // agent must not begin with "Tarvix/".
        EXPECT_FALSE(r.header("x_email").has_value());
        EXPECT_FALSE(r.header("User-Agent").value_or("").starts_with("Tarvix/"));
    }
    {
        // The first fails: the address is emptied, then the second's answer is taken as it came.
        tvxtest::LogCapture log;
        Addresses got;
        cldGetIpv6(got.callback());
        EXPECT_THAT(got.waitFor(2), ElementsAreArray({"", "2001:db8::1\n"}));
        EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Error in receiving ipv6 from " + base() + "/ip6 : "));
    }
    {
        // Both fail: each is logged, the address stays empty.
        setRule("/ip4", {404, "no"});
        setRule("/ip4b", {500, "no"});
        tvxtest::LogCapture log;
        Addresses got;
        const size_t before = requests().size();
        cldGetIpv4(got.callback());
        // Arrival of the request shows just that the second service was asked. Its failure is
        // logged later, once the reply is back, so the log is polled every 10 ms for up to 20
        // seconds.
        waitRequestTo(before, "/ip4b");
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!log.contains(XLOG_MODULE_CLD, "/ip4b : ") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Error in receiving ipv4 from " + base() + "/ip4b : "));
        // One empty address for the two failures: the first failure empties it, and the second has
        // added no further callback by this point.
        EXPECT_THAT(got.waitFor(1), ElementsAreArray({""}));
    }
}

// updatedAt is pasted in as raw JSON, so the caller chooses its type: R"("100")" makes a string
// and "100" a number. The URL is put between quotes without escaping and must not contain
// characters that need it.
std::string cfgReply(const std::string& updatedAt, const std::string& url) {
    return R"({"success":true,"cfg_file_url":{"normal":")" + url + R"(","last_updated_at":)" + updatedAt + "}}";
}

// The info reply gives a time and a URL, and the file is fetched if that time is later than the
// known one. "Nothing newer" is a success with an empty body; a refused or unreadable reply gives
// -1.
TEST(CldApi, KeyMapFileIsFetchedOnlyWhenTheCloudsIsNewer) {
    FakeAppc apps({{"com.game", "Game", 31}});
    setRule("/files/game.cfg", {200, "CFG-CONTENT"});
    const std::string file = base() + "/files/game.cfg";
    struct Case {
        const char* name;
        std::string reply;
        int64_t known;
        int error;
        const char* body;
    };
    // The time counts when it is a string: "100" against 100 is not newer, "1" against 0 is. A
    // bare number acts like 0, so 100 is not fetched against 0 but is against -1. A newer time
    // without a URL is still a success with no body, while a plain http URL or one on another host
    // is an error.
    const Case cases[] = {
        {"equal times", cfgReply(R"("100")", file), 100, 0, ""},
        {"0 against 1", cfgReply(R"("1")", file), 0, 0, "CFG-CONTENT"},
        {"number, not text", cfgReply("100", file), 0, 0, ""},
        {"number, negative known", cfgReply("100", file), -1, 0, "CFG-CONTENT"},
        {"no URL", R"({"success":true,"cfg_file_url":{"last_updated_at":"5"}})", 0, 0, ""},
        {"not a success", R"({"success":false})", 0, -1, ""},
        {"no JSON", "<html>", 0, -1, ""},
        {"plain http", cfgReply(R"("9")", "http://127.0.0.1:1/x.cfg"), 0, -1, ""},
        {"foreign host", cfgReply(R"("9")", foreignBase() + "/files/game.cfg"), 0, -1, ""},
    };
    for (const Case& c : cases) {
        setRule("/get_cfg_info", {200, QByteArray::fromStdString(c.reply)});
        const size_t before = requests().size();
        Reply reply;
        // Zero in every case, even where the reply is bad later: the return value covers the
        // start, and the callback's error covers the result.
        EXPECT_EQ(cldGetPackageCfgAsync(17, "com.game", c.known, reply.callback()), 0);
        ASSERT_TRUE(reply.wait()) << c.name;
        EXPECT_EQ(reply.error(), c.error) << c.name;
        EXPECT_EQ(reply.body().toStdString(), c.body) << c.name;
        const Recorded r = waitRequestTo(before, "/get_cfg_info");
        // The known time is not among the fields, so the comparison with the cloud's time is made
        // on the client. The version code 31 comes from the fake app list above.
        EXPECT_THAT(formItems(r.body), ElementsAreArray(with(Set::Legacy, {{"country", "US"},
                                                                           {"parser_version", "17"},
                                                                           {"package_name", "com.game"},
                                                                           {"package_version_code", "31"}})))
            << c.name;
    }
}

// Without an entry for the package the version code is sent as -1 and the request still goes out.
// The reply is a success without any file entry, which gives error 0.
TEST(CldApi, KeyMapInfoOfAnAppNotInstalledSendsVersionMinusOne) {
    setRule("/get_cfg_info", {200, R"({"success":true})"});
    const size_t before = requests().size();
    Reply reply;
    cldGetPackageCfgAsync(17, "com.gone", 0, reply.callback());
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.error(), 0);
    const Recorded r = waitRequestTo(before, "/get_cfg_info");
    const Items items = formItems(r.body);
    EXPECT_THAT(items, testing::Contains(std::make_pair(std::string("package_version_code"), std::string("-1"))));
    for (const auto& item : items) EXPECT_NE(item.first, "use_china_cdn");
}

// An HTTP error on the info request reaches the caller as -1 with an empty body, not as the
// server's text "busy".
TEST(CldApi, KeyMapInfoNetworkErrorGivesMinusOne) {
    setRule("/get_cfg_info", {503, "busy"});
    Reply reply;
    cldGetPackageCfgAsync(17, "com.game", 0, reply.callback());
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.error(), -1);
    EXPECT_TRUE(reply.body().isEmpty());
}

}  // namespace
