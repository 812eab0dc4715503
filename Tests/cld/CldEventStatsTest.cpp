// The install, sign-in and boot statistics on the older paths and the events
// with paths of their own, as the server captured them.
#include <QByteArray>
#include <QSysInfo>

#include <chrono>
#include <functional>

#include "CldTestSupport.h"
#include "LogCapture.h"
#include "cld/CldInt.h"
#include "conf/Conf.h"
#include "xpl/Xlog.h"
#include "xpl/Xreg.h"

namespace {

using namespace cldtest;
using Items = std::vector<std::pair<std::string, std::string>>;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Computed from the version macro, so a version change needs no edit in the rows that expect
// client_ver as Base64.
const std::string kVersion64 = QByteArray(TVX_PRODUCT_VERSION).toBase64().toStdString();

// Starts from the legacy set of a running instance and takes out the named fields. The rows use it
// for a field whose place or form an event changes: "email", for instance, is removed here and
// listed again after the event's own fields, because the later comparison checks order as well as
// content.
Items legacyWithout(std::initializer_list<const char*> keys) {
    Items items = legacySetItems(true);
    // Removes all items with that key. A key that isn't in the set removes nothing and raises no
    // error here; the mismatch would show up only when the forms are compared.
    for (const char* k : keys) std::erase_if(items, [k](const auto& item) { return item.first == k; });
    return items;
}

// Takes the first list by value, so a shared list such as the click fields can be extended in
// several rows without changing the original.
Items concat(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The form with its "user_time" checked (Base64 of the seconds now) and replaced by "*".
Items withTimeChecked(Items items) {
    // Bound by reference so that the marker written below ends up in the list that is returned.
    for (auto& [k, value] : items) {
        if (k != "user_time") continue;
        // Text that isn't a number becomes 0 here, which is decades away from the current time and
        // so fails the check below.
        const long long sent = QByteArray::fromBase64(QByteArray::fromStdString(value)).toLongLong();
        const long long now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // Allows ten minutes in either direction, since the request was built a little earlier
        // than this check runs. EXPECT is required here because the ASSERT macros can't be used in
        // a function that returns a value.
        EXPECT_LE(std::llabs(now - sent), 600) << value;
        // The rows list "*" at the place of user_time. If the field were absent from the form, no
        // marker would appear and the comparison would still fail.
        value = "*";
    }
    return items;
}

// One event to check: the name shown on failure, the call that sends it, the path to wait for, and
// the complete form in the order it must arrive. Return codes, where they matter, are checked
// inside the send function itself.
struct Row {
    const char* name;
    std::function<void()> send;
    const char* path;
    Items expected;
};

// Sends the rows one after another and waits for each request before the next is sent, so rows
// that share a path can't be confused. All rows of one call must agree on whether the instance
// headers are present.
void expectRows(const std::vector<Row>& rows, bool instanceHeaders) {
    for (const Row& row : rows) {
        // Must be taken before sending. Several rows post to the same path, and this count lets
        // the wait tell the new request from those recorded earlier.
        const size_t before = requests().size();
        row.send();
        const Recorded r = waitRequestTo(before, row.path);
        EXPECT_EQ(r.method, "POST") << row.name;
        // One header, x_android_id, stands for the whole group of instance headers.
        EXPECT_EQ(r.header("x_android_id").has_value(), instanceHeaders) << row.name;
        // Compares the full list in order, so an extra, missing or moved field fails, not only a
        // wrong value.
        EXPECT_THAT(withTimeChecked(formItems(r.body)), ElementsAreArray(row.expected)) << row.name;
    }
}

// Asks Qt for the name in the test process, so the expected "os" field follows the machine the
// test runs on.
const std::string kOs = QSysInfo::prettyProductName().toStdString();

// The click, install and uninstall events add their fields as Base64, while the unified install
// events and the boot promotion add theirs as plain text; hypervisor appears in both forms.
// Uninstall posts to the install path and differs by its is_install value, its empty
// install_source and the missing attempt_id. Empty values stay in the form as empty fields.
TEST(CldBootStats, AppAndSignInEventsPostTheirLegacyForms) {
    // The fields shared by the three click rows. With an empty source, neither source nor arg1
    // follows them, even though that row says the app is already running. With "src" both follow,
    // and the running flag selects arg1: one value for false, another for true. Email closes the
    // form in all three rows.
    const Items click = {{"app_name", "UA=="},
                         {"app_pkg", "Y29tLnA="},
                         {"app_ver", "Nw=="},
                         {"user_time", "*"},
                         {"app_type", "YXBw"},
                         {"app_ver_name", ""},
                         {"home_app_ver", "SG9tZVZlcnNpb25Ob3RLbm93bg=="},
                         {"hypervisor", "aHYtMQ=="}};
    // clang-format off
    const std::vector<Row> rows = {
        {"click, no source", [] { cldSendAppClickStats("P", "com.p", 7, "", true, {}); },
         "/stats/appclickstats", concat(legacyWithout({"email"}), concat(click, {{"email", "bWVAeC50ZXN0"}}))},
        {"click, fresh launch", [] { cldSendAppClickStats("P", "com.p", 7, "src", false, {}); },
         "/stats/appclickstats",
         concat(legacyWithout({"email"}),
                concat(click, {{"source", "c3Jj"}, {"arg1", "ZnJlc2hfbGF1bmNo"}, {"email", "bWVAeC50ZXN0"}}))},
        {"click, already running", [] { cldSendAppClickStats("P", "com.p", 7, "src", true, {}); },
         "/stats/appclickstats",
         concat(legacyWithout({"email"}),
                concat(click, {{"source", "c3Jj"}, {"arg1", "YWxyZWFkeV9ydW5uaW5n"}, {"email", "bWVAeC50ZXN0"}}))},
        {"install", [] { cldSendAppInstallStats("P", "com.p", 7, "store", false, "att", {}); },
         "/stats/appinstallstats",
         concat(legacyWithout({"email", "utm_campaign", "client_ver"}),
                {{"app_name", "UA=="}, {"app_pkg", "Y29tLnA="}, {"app_ver", "Nw=="}, {"is_install", "dHJ1ZQ=="},
                 {"is_update", "ZmFsc2U="}, {"user_time", "*"}, {"install_source", "c3RvcmU="}, {"apk_type", ""},
                 {"app_ver_name", ""}, {"email", "bWVAeC50ZXN0"}, {"utm_campaign", "Y24tMQ=="},
                 {"client_ver", kVersion64}, {"hypervisor", "aHYtMQ=="}, {"attempt_id", "YXR0"}})},
        {"uninstall", [] { cldSendAppUninstallStats("P", "com.p", -1); },
         "/stats/appinstallstats",
         concat(legacyWithout({"email", "utm_campaign", "client_ver"}),
                {{"app_name", "UA=="}, {"app_pkg", "Y29tLnA="}, {"app_ver", "LTE="}, {"is_install", "ZmFsc2U="},
                 {"is_update", "ZmFsc2U="}, {"user_time", "*"}, {"install_source", ""}, {"apk_type", ""},
                 {"app_ver_name", ""}, {"hypervisor", "aHYtMQ=="}, {"email", "bWVAeC50ZXN0"},
                 {"utm_campaign", "Y24tMQ=="}, {"client_ver", kVersion64}})},
        {"tarvix login", [] { cldSendTarvixLoginCompletedStats("u@y.test"); },
         "/tv3/stats/unified_install_stats",
         concat(legacyWithout({"email"}), {{"event", "tarvix_login_completed"}, {"os", kOs}, {"email", "u@y.test"},
                                           {"hypervisor", "hv-1"}})},
        {"google login", [] { cldSendGoogleLoginCompletedStats("u@y.test"); },
         "/tv3/stats/unified_install_stats",
         concat(legacyWithout({"email"}), {{"event", "google_login_completed"}, {"os", kOs}, {"email", "u@y.test"},
                                           {"hypervisor", "hv-1"}})},
        {"silent boot timer", [] { EXPECT_EQ(cldSendSilentBootTimerStats(30), 0); },
         "/tv3/stats/unified_install_stats",
         concat(legacySetItems(true), {{"event", "install_silentboot_shutdown_timer_expired"}, {"os", kOs},
                                       {"duration", "30"}, {"hypervisor", "hv-1"}})},
        {"boot promotion", [] { EXPECT_EQ(cldSendClientBootPromotionStats(QStringLiteral("[{\"id\":1}]")), 0); },
         "/tv4/stats/client_boot_promotion_stats",
         concat(legacySetItems(true), {{"campaign_json", R"({"campaign_name":"cn-1","exit_utm_campaign":"cn-1"})"},
                                       {"boot_banners", "[{\"id\":1}]"}})},
    };
    // clang-format on
    expectRows(rows, true);
}

// Checks that the address given to the sender reaches the request's log line only in masked form.
TEST(CldBootStats, SignInLogLineMasksTheAddress) {
    // Has to exist before the send, because it can only report lines written during its lifetime.
    tvxtest::LogCapture log;
    const size_t before = requests().size();
    cldSendGoogleLoginCompletedStats("secret.person@y.test");
    // Waits until the request has arrived before the log is read, so the sender has done its work
    // by then.
    waitRequestTo(before, "/tv3/stats/unified_install_stats");
    EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "Sending Google Login Stats email : xxxxx"));
    // Searches for a fragment of the address instead of all of it, so a line that shows the
    // address partly masked fails as well.
    for (const std::string& line : log.texts(XLOG_MODULE_CLD)) EXPECT_THAT(line, testing::Not(HasSubstr("secret")));
}

// Covers two choices the sender makes: the resolution_type it derives from the frame size, and the
// extra fields it adds for certain ops. "init" adds the two GL values, "vm_started" adds arg1, and
// an op it doesn't single out adds nothing.
TEST(CldBootStats, ClientBootClassifiesTheFrameAndAddsTheOpsFields) {
    // These come back as the "cpu" and "ram" fields: the sender reads them from the instance
    // settings and not from its arguments.
    confSetInstanceI32("cpus", 2);
    confSetInstanceI32("ram", 2048);
    // The expected name is taken from the shared state, so the test doesn't depend on a particular
    // graphics card.
    const std::string gpu = g_cld.gpuName;
    struct Case {
        int w, h;
        const char* op;
        const char* shape;
        Items extra;
    };
    // The sizes probe the limits of each shape. 2560x1080 has a ratio of about 2.37 and is
    // ultrawide, while 2160x1080 is exactly 2.0 and still landscape, so the limit lies above 2.0.
    // A square frame, 900x900, counts as landscape; only the frame that is taller than wide,
    // 720x1280, is portrait.
    const Case cases[] = {
        {1280, 720, "init", "landscape", {{"glMode", "1"}, {"glRenderMode", "2"}}},
        {720, 1280, "vm_started", "portrait", {{"arg1", "engine_mode_plus"}}},
        {2560, 1080, "other", "ultrawide", {}},
        {2160, 1080, "other", "landscape", {}},
        {900, 900, "other", "landscape", {}},
    };
    for (const Case& c : cases) {
        // The frame size isn't a parameter of the sender, so it must be in the instance settings
        // before the call.
        confSetInstanceI32("fb_width", c.w);
        confSetInstanceI32("fb_height", c.h);
        const size_t before = requests().size();
        // The 1 and 2 are passed in every case but reach the form, as glMode and glRenderMode,
        // only for "init". The last argument always arrives as arg3.
        cldSendClientBootStats(c.op, 1, 2, "--instance Pie64_2");
        const Recorded r = waitRequestTo(before, "/tv3/stats/emulator_activity");
        Items own = {{"op", c.op},
                     {"status", "success"},
                     {"resolution", std::to_string(c.w) + "x" + std::to_string(c.h)},
                     {"resolution_type", c.shape},
                     {"cpu", "2"},
                     {"ram", "2048"},
                     {"gpu", gpu},
                     {"hypervisor", "hv-1"}};
        own = concat(own, c.extra);
        // Added after the extras because the op's own fields go between hypervisor and arg2. For
        // "vm_started" the form therefore ends with arg1, arg2, arg3.
        own = concat(own, {{"arg2", "user_boot"}, {"arg3", "--instance Pie64_2"}});
        EXPECT_THAT(formItems(r.body), ElementsAreArray(concat(legacySetItems(true), own))) << c.w << "x" << c.h;
    }
}

// The sender accepts an arg3 for any op but posts it only for some of them. All calls pass "a3",
// so its absence from a form is the sender's decision.
TEST(CldBootStats, EngineBootSendsArg3OnlyForItsOps) {
    // Makes the engine mode in arg1 "engine_mode_raw" for all the ops below.
    confSetBool("tvx.status.raw_mode", true);
    // Pairs each op with whether its form carries arg3. The two ops marked false must leave the
    // field out entirely, not send it empty.
    for (const auto& [op, withArg3] :
         std::vector<std::pair<std::string, bool>>{{"kernel_boot_completed", false},
                                                   {"init", true},
                                                   {"vtx_state", true},
                                                   {"first_app_displayed", true},
                                                   {"graphics_init_failed", true},
                                                   {"orientation_changed_hcall_received", false}}) {
        const size_t before = requests().size();
        cldSendEngineBootStats(op, "a3", "success");
        const Recorded r = waitRequestTo(before, "/tv3/stats/engine_activity");
        Items own = {{"op", op},
                     {"status", "success"},
                     {"arg1", "engine_mode_raw"},
                     {"arg2", "user_boot"},
                     {"hypervisor", "hv-1"}};
        // Goes last, after hypervisor; the ordered comparison depends on that place.
        if (withArg3) own.emplace_back("arg3", "a3");
        EXPECT_THAT(formItems(r.body), ElementsAreArray(concat(legacySetItems(true), own))) << op;
    }
    // Settings are shared by the tests of this process, so the mode is switched back for those
    // that follow.
    confSetBool("tvx.status.raw_mode", false);
}

// These events build on the common set instead of the legacy one, and each decides for itself
// whether to send the instance headers: the two promotion events share a path and differ in this.
// The pebcoin data "a&b" is expected as "a%26b" even after the form is decoded, so the sender
// encodes it once before the form encoding does. A live stream event without data has an array
// entry holding just the event name.
TEST(CldOwnStats, FormEventsPostTheirFields) {
    struct OwnRow {
        const char* name;
        std::function<void()> send;
        const char* path;
        bool instanceHeaders;
        Items own;
    };
    // clang-format off
    const OwnRow rows[] = {
        {"camera", [] { cldSendCameraStats("e", "s", "com.p", "7", "1", "2", "3", "4", "5", "6", "7"); },
         "/loft_player/camera_stats", false,
         {{"event_type", "e"}, {"sub_event_type", "s"}, {"app_package", "com.p"}, {"app_versionCode", "7"},
          {"arg1", "1"}, {"arg2", "2"}, {"arg3", "3"}, {"arg4", "4"}, {"arg5", "5"}, {"arg6", "6"}, {"arg7", "7"}}},
        {"display ad", [] { EXPECT_EQ(cldSendDisplayAdStats("shown", "com.p", "1", "2", "3", "4"), 0); },
         "/loft_player/display_ad_stats", false,
         {{"event_type", "shown"}, {"app_pkg", "com.p"}, {"arg1", "1"}, {"arg2", "2"}, {"arg3", "3"}, {"arg4", "4"}}},
        {"promotion", [] { cldSendPromotionStats("exit", "#a", "click", "open", "2", "com.q", "t1", "https://i/x.png", "Q"); },
         "/loft_player/promotionstats", true,
         {{"source", "exit"}, {"hash_tags", "#a"}, {"event_type", "click"}, {"promotion_action", "open"},
          {"app_position", "2"}, {"promotion_action_value", "com.q"}, {"promotion_type_id", "t1"},
          {"app_image_url", "https://i/x.png"}, {"app_label", "Q"}}},
        {"ad promotion", [] { cldSendAdPromotionStats("impression", "t1", "open", "com.q", "Q", "com.p"); },
         "/loft_player/promotionstats", false,
         {{"event_type", "impression"}, {"promotion_action", "open"}, {"promotion_action_value", "com.q"},
          {"promotion_type_id", "t1"}, {"app_label", "Q"}, {"app_package", "com.p"}}},
        {"pebcoin", [] { cldSendPebcoinStats("claim", "a&b", "1", "2", "3", "4"); },
         "/loft_player/pebcoin/stats", true,
         {{"event_type", "claim"}, {"data", "a%26b"}, {"arg1", "1"}, {"arg2", "2"}, {"arg3", "3"}, {"arg4", "4"}}},
        {"live stream, no data", [] { cldSendLiveStreamStats("start", "", "com.p", "s1", "agora", "r1"); },
         "/lsg/v1/stats", true,
         {{"events", "[\n    {\n        \"event\" : \"start\"\n    }\n]\n"}, {"app_pkg", "com.p"},
          {"streamer_id", "s1"}, {"stream_type", "agora"}, {"game_room_id", "r1"}}},
    };
    // clang-format on
    for (const OwnRow& row : rows) {
        // Both promotion rows post to one path, so the count again separates the new request from
        // the earlier one.
        const size_t before = requests().size();
        row.send();
        const Recorded r = waitRequestTo(before, row.path);
        EXPECT_EQ(r.method, "POST") << row.name;
        EXPECT_EQ(r.header("x_android_id").has_value(), row.instanceHeaders) << row.name;
        // The event's own fields follow the common set directly, in the order listed.
        EXPECT_THAT(formItems(r.body), ElementsAreArray(concat(commonSetItems(), row.own))) << row.name;
    }
}

std::string formValue(const Recorded& r, const std::string& key) {
    for (const auto& [k, v] : formItems(r.body))
        if (k == key) return v;
    return "<none>";
}

// The arguments 60 and 5 become the active and inactive durations, and the last argument becomes
// the action_trigger. Members are in alphabetical order whatever the order of the arguments, and
// record_type is filled in by the sender.
TEST(CldOwnStats, UsageReportIsAnIndentedArrayWithSortedMembers) {
    // Read by the sender from the instance settings, so it must be set before the call.
    confSetInstanceString("android_google_ad_id", "aid-1");
    const size_t before = requests().size();
    EXPECT_EQ(cldSendAppUsageStats("com.p", 60, 5, "app_switch"), 0);
    const Recorded r = waitRequestTo(before, "/loft_player/send_usage_stats");
    EXPECT_TRUE(r.header("x_android_id").has_value());
    // The report is compared as text, so the four-space indents, the line breaks and the final
    // newline are all part of what is checked.
    EXPECT_THAT(formItems(r.body),
                ElementsAreArray(concat(commonSetItems(), {{"android_google_ad_id", "aid-1"},
                                                           {"os", kOs},
                                                           {"campaign_name", "cn-1"},
                                                           {"usage_report",
                                                            "[\n"
                                                            "    {\n"
                                                            "        \"action_trigger\": \"app_switch\",\n"
                                                            "        \"app_package\": \"com.p\",\n"
                                                            "        \"record_active_duration_secs\": 60,\n"
                                                            "        \"record_inactive_duration_secs\": 5,\n"
                                                            "        \"record_type\": \"app_usage\"\n"
                                                            "    }\n"
                                                            "]\n"}})));
}

// The event name is the first argument and the data the second, yet the data comes first in the
// JSON entry.
TEST(CldOwnStats, LiveStreamDataComesBeforeTheEvent) {
    const size_t before = requests().size();
    cldSendLiveStreamStats("viewer_key", "{\"k\":1}", "com.p", "s1", "agora", "r1");
    const Recorded r = waitRequestTo(before, "/lsg/v1/stats");
    const std::string events = formValue(r, "events");
    // The second pattern includes the closing quote of "event", so it can't match inside
    // "event_data". If the data member were missing, its search would return npos, the largest
    // value, and the check would fail.
    EXPECT_LT(events.find("\"event_data\""), events.find("\"event\" :"));
    // The data travels as a JSON string, with its quotes escaped, and not as a nested object.
    EXPECT_THAT(events, HasSubstr("\"event_data\" : \"{\\\"k\\\":1}\""));
}

// Goes through the conditions one at a time: no token at all, a token with a plain http host, both
// in order, and finally a registry token next to the configured one. A refused call returns -1 and
// an accepted one 0.
TEST(CldOwnStats, WalletNotificationNeedsAnAuthorizationAndAnHttpsHost) {
    const std::string key = "Software\\Tarvix_vrd";
    // The registry value takes precedence over the setting, so one left over from before would
    // hide the empty token tested first.
    xregDeleteValue(WIN_HKEY_CURRENT_USER, key, "LumioToken");
    confSetString("tvx.cloud_wallet_token", "");
    // The host is already usable at this point, which leaves the missing token as the reason for
    // the refusal.
    confSetString("tvx.cloud_wallet_host", base() + "/wallet");
    {
        tvxtest::LogCapture log;
        EXPECT_EQ(cldSendServicesNotifyStats("manage_notifications_clicked", "tv5", "tv5_settings"), -1);
        EXPECT_TRUE(log.contains(XLOG_MODULE_CLD, "no wallet authorization configured"));
    }
    confSetString("tvx.cloud_wallet_token", "conf-token");
    // A token is set by now, so this refusal comes from the host, which uses http.
    confSetString("tvx.cloud_wallet_host", "http://127.0.0.1:1");
    EXPECT_EQ(cldSendServicesNotifyStats("e", "s", "t"), -1);

    confSetString("tvx.cloud_wallet_host", base() + "/wallet");
    size_t before = requests().size();
    EXPECT_EQ(cldSendServicesNotifyStats("manage_notifications_clicked", "tv5", "tv5_settings"), 0);
    // The notify path is appended to the configured host, whose own "/wallet" path is kept.
    Recorded r = waitRequestTo(before, "/wallet/notify/v1/stats");
    EXPECT_EQ(r.method, "POST");
    // The token is sent exactly as configured, with no scheme name in front of it.
    EXPECT_EQ(r.header("Authorization"), "conf-token");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("User-Agent"), "Tarvix/" TVX_PRODUCT_VERSION "/g-1 gzip");
    // Only the headers it sets: none of the identity headers.
    EXPECT_FALSE(r.header("x_email").has_value());
    // The body is compact JSON compared as text, so the order of its members counts too. The three
    // arguments become event_name, source and trigger_point; identifiers and versions with no
    // value are sent as empty strings.
    EXPECT_EQ(
        r.body.toStdString(),
        R"({"data":[{"event_name":"manage_notifications_clicked","tv5_guid":"g-1","qlo_guid":"","wallet_guid":"",)"
        R"("tv5_version":")" TVX_PRODUCT_VERSION
        R"(","qlo_version":"","wallet_version":"","geo":"US","lang":"en-US","source":"tv5","trigger_point":"tv5_settings"}]})");

    // The wallet installation's own value wins.
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, key, "LumioToken", "reg-token"));
    // The configured token is still set here, so receiving "reg-token" proves the precedence and
    // not just a fallback.
    before = requests().size();
    cldSendServicesNotifyStats("e", "s", "t");
    r = waitRequestTo(before, "/wallet/notify/v1/stats");
    EXPECT_EQ(r.header("Authorization"), "reg-token");
    // Registry values outlive the process, so this one is removed to keep it out of later tests
    // and runs.
    xregDeleteValue(WIN_HKEY_CURRENT_USER, key, "LumioToken");
}

// This event is a GET, so all of its values travel in the query. "Quest & co" must become
// "Quest%20%26%20co"; a bare "&" would end the parameter early and start another.
TEST(CldOwnStats, QuestReportEncodesEveryValue) {
    // The plus sign is deliberate: left unencoded in a query, it is commonly read as a space. It
    // has to arrive as "%2B".
    confSetString("tvx.tarvix_account_id", "me+1@x.test");
    const size_t before = requests().size();
    Reply reply;
    cldSendQuestRuleComplete("/zolt_points/quest_rule_accomplished", "Quest & co", "r1", "com.p", "60", "3",
                             R"({"TotalUsage":90,"com.p":90})", reply.callback());
    // The result comes through the callback, so the error code means something only once the wait
    // has succeeded.
    ASSERT_TRUE(reply.wait());
    EXPECT_EQ(reply.error(), 0);
    confSetString("tvx.tarvix_account_id", "me@x.test");
    const Recorded r = waitRequestTo(before, "/zolt_points/quest_rule_accomplished");
    EXPECT_EQ(r.method, "GET");
    EXPECT_FALSE(r.header("x_android_id").has_value());
    // Compares the entire target, which fixes the order of the parameters as well as their
    // encoding.
    EXPECT_EQ(r.target, "/zolt_points/quest_rule_accomplished?prod_ver=" TVX_PRODUCT_VERSION
                        "&email=me%2B1%40x.test&quest_name=Quest%20%26%20co&rule_id=r1&app_pkg=com.p"
                        "&usage_time=60&user_interactions=3"
                        "&usage_data=%7B%22TotalUsage%22%3A90%2C%22com.p%22%3A90%7D&guid=g-1");
}

// The URL lies outside the product's own service, and the User-Agent must be the caller's text,
// not the product's usual one.
TEST(CldOwnStats, AdTrackingPostsAnEmptyFormWithTheCallersAgent) {
    const size_t before = requests().size();
    EXPECT_EQ(cldPostWithUserAgent(foreignBase() + "/track?c=1", "Mozilla/5.0 test"), 0);
    // The wait is given the path alone; the query is checked separately through the target below.
    const Recorded r = waitRequestTo(before, "/track");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/track?c=1");
    EXPECT_EQ(r.header("User-Agent"), "Mozilla/5.0 test");
    EXPECT_TRUE(r.body.isEmpty());
}

}  // namespace
