// The statistics senders as captured by the server: path, headers, and the
// form, its set first and then the sender's own fields in order.
#include <QString>

#include <functional>

#include "CldTestSupport.h"
#include "conf/Conf.h"
#include "utl/Utl.h"

namespace {

using namespace cldtest;
using Items = std::vector<std::pair<std::string, std::string>>;
using testing::ElementsAreArray;

// Names the block of fields a sender's form starts with. setItems() turns it into the expected
// items, and the fields of the row itself are appended behind them.
enum class Set { Common, Legacy, Launcher };

// One row describes one call and everything the server should see of it, so a new sender is
// covered by adding a row and not a test.
struct Row {
    const char* name;
    // Takes no arguments and returns nothing. Senders that report a result are checked inside
    // their own lambda, as the loop has no way to see it.
    std::function<void()> send;
    const char* path;
    // Tells whether the request also carries the headers of the instance. The loop looks at
    // x_android_id to decide, and the common headers are expected either way.
    bool instanceHeaders;
    Set set;
    // Listed in the order in which they are sent. Fields with empty values stay in the list when
    // the sender writes them, since "arg3=" and no arg3 differ on the wire.
    Items own;
};

Items setItems(Set set) {
    // Without a default label, a compiler that warns about unhandled enumerators can point here
    // when a new set is added.
    switch (set) {
        case Set::Legacy: return legacySetItems(true);
        case Set::Launcher: return launcherSetItems();
        case Set::Common: break;
    }
    return commonSetItems();
}

// Most rows share this path, so the path alone does not identify a row's request; the starting
// position taken before each send does.
const char* kMisc = "/loft_player/miscellaneousstats";
const char* kLegacyMisc = "/stats/miscellaneousstats";

// Some rows pin a rule and not just a layout. An empty arg2 of the legacy sender becomes the
// product version, an empty arg1 of the mim sender becomes "multiinstancemanager", the moments
// sender leaves empty arguments out, and the misc sender adds app_package only for a non-empty
// package.
TEST(CldStats, EachSenderPostsItsForm) {
    const std::string v = TVX_PRODUCT_VERSION;
    // Computed when the test runs, because the value depends on the machine; only the disk format
    // row uses it.
    const std::string os = cldOsName(utlGetOsVersion());
    // clang-format off
    const Row rows[] = {
        {"misc, no package",
         [] { cldSendMiscStats("", "conf_stats", "k", "v", "", "", "", "", "", ""); },
         kMisc, true, Set::Common,
         {{"tag", "conf_stats"}, {"arg1", "k"}, {"arg2", "v"}, {"arg3", ""}, {"arg4", ""}, {"arg5", ""},
          {"arg6", ""}, {"arg7", ""}, {"arg8", ""}}},
        {"misc, package",
         [] { cldSendMiscStats("com.p", "t", "1", "2", "3", "4", "5", "6", "7", "8"); },
         kMisc, true, Set::Common,
         {{"tag", "t"}, {"arg1", "1"}, {"arg2", "2"}, {"arg3", "3"}, {"arg4", "4"}, {"arg5", "5"}, {"arg6", "6"},
          {"arg7", "7"}, {"arg8", "8"}, {"app_package", "com.p"}}},
        {"gamepad",
         [] { cldSendGamepadStats("Home", "XBox", "Pad 1"); },
         kMisc, true, Set::Common,
         {{"tag", "gamepad_stats"}, {"arg1", "XBox"}, {"arg2", "gamepad_activity"}, {"arg3", "Pad 1"}, {"arg4", ""},
          {"arg5", ""}, {"arg6", ""}, {"arg7", ""}, {"arg8", ""}, {"app_package", "Home"}}},
        {"legacy misc, empty arg2",
         [] { cldSendLegacyMiscStats("T", "", "3", "4", "5", "6", "7", "8", "att"); },
         kLegacyMisc, true, Set::Legacy,
         {{"tag", "T"}, {"arg1", "g-1"}, {"arg2", v}, {"arg3", "3"}, {"arg4", "4"}, {"arg5", "5"}, {"arg6", "6"},
          {"arg7", "7"}, {"arg8", "8"}, {"attempt_id", "att"}}},
        {"boot promotion",
         [] { cldSendBootPromotionStats(QStringLiteral("{\"a\" : 1}"), "https://x.test/?q=1"); },
         kLegacyMisc, true, Set::Legacy,
         {{"tag", "BootPromotion"}, {"arg1", "g-1"}, {"arg2", v}, {"arg3", "{\"a\" : 1}"}, {"arg4", ""},
          {"arg5", ""}, {"arg6", ""}, {"arg7", ""}, {"arg8", ""}, {"attempt_id", "https://x.test/?q=1"}}},
        {"custom resolution",
         [] { cldSendCustomResolutionStats("1280x720,1920x1080", "Pie64"); },
         kLegacyMisc, false, Set::Legacy,
         {{"tag", "CustomResolution"}, {"arg1", "g-1"}, {"arg2", "Display"}, {"arg3", "1280x720,1920x1080"},
          {"arg4", v}, {"arg5", "vrd"}, {"arg6", "US"}, {"arg7", "Pie64"}}},
        {"airplane",
         [] { cldSendAirplaneModeStats("com.p", "on"); },
         kMisc, true, Set::Common,
         {{"tag", "sidebar_stats"}, {"event_type", "airplane_mode_changed"}, {"sub_event_type", "on"},
          {"app_pkg", "com.p"}}},
        {"ai chat",
         [] { cldSendAiChatStats("com.p", "open", "x"); },
         kMisc, true, Set::Common,
         {{"tag", "sidebar_stats"}, {"event_type", "vesk_chat"}, {"sub_event_type", "open"}, {"app_pkg", "com.p"},
          {"arg1", "x"}}},
        {"orientation",
         [] { cldSendOrientationChangedStats("com.p", "landscape", "portrait"); },
         kMisc, false, Set::Common,
         {{"tag", "sidebar_stats"}, {"event_type", "orientation_changed"}, {"sub_event_type", "landscape"},
          {"app_pkg", "com.p"}, {"arg1", "portrait"}}},
        {"crosshair",
         [] { cldSendCrosshairStats("e", "com.p", "1", "2"); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_crosshairstats"}, {"event_type", "e"}, {"app_pkg", "com.p"}, {"arg1", "1"},
          {"arg2", "2"}}},
        {"macro action",
         [] { cldSendMacroActionStats("m", "pause running macro", "Pie64", "com.p", true); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_macrostats"}, {"event_type", "pause running macro"}, {"app_pkg", "com.p"},
          {"macro_name", "m"}, {"instance", "Pie64"}, {"arg1", "shortcut"}}},
        {"macro",
         [] { cldSendMacroStats("e", "m", "Pie64", "1", "2"); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_macrostats"}, {"event_type", "e"}, {"macro_name", "m"}, {"instance", "Pie64"},
          {"arg1", "1"}, {"arg2", "2"}}},
        {"macro play",
         [] { cldSendMacroPlayStats("m", "Pie64", "com.p", "src"); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_macrostats"}, {"event_type", "macro_play"}, {"app_pkg", "com.p"}, {"macro_name", "m"},
          {"instance", "Pie64"}, {"arg1", "src"}}},
        {"macro manager",
         [] { cldSendMacroManagerStats("e", "1"); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_macrostats"}, {"event_type", "e"}, {"arg1", "1"}}},
        {"macro stop on home",
         [] { cldSendMacroStopOnHomeStats("m", "Pie64", "com.p", false); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_macrostats"}, {"event_type", "macro_stop_on_home"}, {"app_pkg", "com.p"},
          {"macro_name", "m"}, {"instance", "Pie64"}, {"arg1", "false"}}},
        {"sync",
         [] { cldSendSyncStats("com.p", "A", "B,C"); },
         kMisc, true, Set::Common,
         {{"tag", "loftplayer_syncstats"}, {"event_type", "sync_start"}, {"app_pkg", "com.p"},
          {"source_instance", "A"}, {"target_instances", "B,C"}}},
        {"mini mode",
         [] { cldSendMiniModeStats("com.p", true); },
         kMisc, true, Set::Common,
         {{"tag", "mini_mode_stats"}, {"app_pkg", "com.p"}, {"disable_pin_to_top", "true"}}},
        {"moments, empty args left out",
         [] { cldSendMomentsStats("e", "com.p", "", ""); },
         kMisc, true, Set::Common,
         {{"tag", "moments"}, {"event_type", "e"}, {"app_package", "com.p"}}},
        {"moments, arg1 only",
         [] { cldSendMomentsStats("e", "com.p", "8082", ""); },
         kMisc, true, Set::Common,
         {{"tag", "moments"}, {"event_type", "e"}, {"app_package", "com.p"}, {"arg1", "8082"}}},
        {"moments, arg2 only",
         [] { cldSendMomentsStats("e", "com.p", "", "h"); },
         kMisc, true, Set::Common,
         {{"tag", "moments"}, {"event_type", "e"}, {"app_package", "com.p"}, {"arg2", "h"}}},
        {"moments, both",
         [] { cldSendMomentsStats("e", "com.p", "1", "2"); },
         kMisc, true, Set::Common,
         {{"tag", "moments"}, {"event_type", "e"}, {"app_package", "com.p"}, {"arg1", "1"}, {"arg2", "2"}}},
        {"notification",
         [] { EXPECT_EQ(cldSendNotificationStats("e", "com.p", "pr", "1", "2"), 0); },
         kMisc, false, Set::Common,
         {{"tag", "loftplayer_tv5notificationstats"}, {"event_type", "e"}, {"package_name", "com.p"},
          {"promotion_id", "pr"}, {"arg1", "1"}, {"arg2", "2"}}},
        {"onboarding",
         [] { cldSendGameOnboardingStats("e", "ob", "act"); },
         kMisc, false, Set::Common,
         {{"tag", "game_onboarding"}, {"event_type", "e"}, {"onboarding_id", "ob"}, {"onboarding_action", "act"}}},
        {"popup",
         [] { cldSendPopupStats("raw_mode_error", "popup_shown", "com.p", "https://u.test/a?b=c", "x"); },
         kMisc, true, Set::Common,
         {{"tag", "popup_stats"}, {"popup_type", "raw_mode_error"}, {"event_type", "popup_shown"},
          {"app_pkg", "com.p"}, {"popup_url", "https://u.test/a?b=c"}, {"arg1", "x"}}},
        {"quest button",
         [] { cldSendQuestButtonClickedStats("tv5_quest_topbar_icon_clicked"); },
         kMisc, true, Set::Common,
         {{"tag", "quest_button_clicked"}, {"event_type", "tv5_quest_topbar_icon_clicked"}}},
        {"webshop",
         [] { cldSendWebshopStats("buy", "2", "3", "com.p"); },
         kMisc, true, Set::Common,
         {{"tag", "webshop"}, {"event_type", "buy"}, {"arg2", "2"}, {"arg3", "3"}, {"app_pkg", "com.p"}}},
        {"disk format",
         [] { cldSendDiskFormatOptimiseStats("start", "vdi"); },
         kMisc, true, Set::Common,
         {{"tag", "disk_format_optimise"}, {"event_type", "disk_optimise_start"}, {"old_disk_format", "vdi"},
          {"os", os}}},
        {"mim folder",
         [] { cldSendMimFolderStats("1"); },
         kMisc, false, Set::Launcher,
         {{"tag", "loftplayer_mimstats"}, {"event_type", "mim_folder"}, {"arg1", "1"}}},
        {"mim, empty arg1",
         [] { cldSendMimStats("e", "Pie64", "x86_64", "Pie64_2", "", "2", "3", "4"); },
         kMisc, false, Set::Launcher,
         {{"tag", "loftplayer_mimstats"}, {"event_type", "e"}, {"android_image", "Pie64"},
          {"instance_abi", "x86_64"}, {"instance", "Pie64_2"}, {"arg1", "multiinstancemanager"}, {"arg2", "2"},
          {"arg3", "3"}, {"arg4", "4"}}},
        {"android ads",
         [] { cldSendAndroidAdsStats("loft_player_close", "1234"); },
         "/loft_player/android_ads_stats", true, Set::Common,
         {{"event_type", "loft_player_close"}, {"arg1", "1234"}}},
        {"setting",
         [] { EXPECT_EQ(cldSendSettingStats("fps", "slider", "60", "", "", "", "", "com.p"), 0); },
         "/loft_player/setting_stats", false, Set::Common,
         {{"event_type", "fps"}, {"sub_event_type", "slider"}, {"arg1", "60"}, {"arg2", ""}, {"arg3", ""},
          {"arg4", ""}, {"arg5", ""}, {"app_package", "com.p"}}},
        {"install v2",
         [] {
             // The form does not follow the parameter order: "apk" is the eleventh argument but
             // the fourth field. The number 7 is sent as text, and the launcher and campaign
             // values are not arguments at all, so the sender adds them itself.
             EXPECT_EQ(cldSendAppInstallStatsV2("apk_install_success", "com.p", 7, "1.0", "P", "store", "ex", "att",
                                                "ok", "0", "apk", "a1"),
                       0);
         },
         "/loft_player/appinstall_stats_v2", true, Set::Common,
         {{"app_package", "com.p"}, {"app_versionCode", "7"}, {"app_versionName", "1.0"},
          {"app_install_type", "apk"}, {"source", "store"}, {"event_type", "apk_install_success"},
          {"app_label", "P"}, {"attempt_id", "att"}, {"event_status", "ok"}, {"event_status_code", "0"},
          {"source_extra_data", "ex"}, {"launcher_version", "lv-1"}, {"launcher_guid", "lg-1"}, {"arg1", "a1"},
          {"campaign_name", "cn-1"}}},
        {"conf updates",
         [] { cldGetConfUpdates({}); },
         "/loft_player/get_conf_updates", false, Set::Common, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Taken anew for each row. With a single starting point, the second row would be compared
        // with the first row's request, since both go to the same path.
        const size_t before = requests().size();
        row.send();
        // Waiting here also keeps the rows in step: the next one is sent only after this one's
        // request has been recorded.
        const Recorded r = waitRequestTo(before, row.path);
        EXPECT_EQ(r.method, "POST") << row.name;
        // Comparing the two flags checks both directions: a missing instance header fails, and so
        // does one sent where the row expects none.
        EXPECT_EQ(r.header("x_android_id").has_value(), row.instanceHeaders) << row.name;
        EXPECT_EQ(r.header("x_email"), "me@x.test") << row.name;
        // For the "airplane" row this gives the common items followed by tag, event_type,
        // sub_event_type and app_pkg.
        Items expected = setItems(row.set);
        expected.insert(expected.end(), row.own.begin(), row.own.end());
        // The match is by position and over the full length, so a field that is swapped, repeated,
        // missing or extra fails the row.
        EXPECT_THAT(formItems(r.body), ElementsAreArray(expected)) << row.name;
    }
}

// The legacy set already has an image_name for the current instance, while this call is given one
// of its own. Sending both would leave it to the server which one counts.
TEST(CldStats, CaCodeSendsTheImageNameOnce) {
    const size_t before = requests().size();
    Reply reply;
    cldGetCaCode("Nougat32", reply.callback());
    ASSERT_TRUE(reply.wait());
    const Recorded r = waitRequestTo(before, "/api/getcacode");
    Items expected = legacySetItems(true);
    // The set's own entry is taken out wherever it stands, and the remaining items keep their
    // order.
    std::erase_if(expected, [](const auto& item) { return item.first == "image_name"; });
    // The caller's image goes to the end of the form and not to the place of the entry it
    // replaces.
    expected.emplace_back("image_name", "Nougat32");
    EXPECT_THAT(formItems(r.body), ElementsAreArray(expected));
}

TEST(CldStats, FeatureFlagsOffSendNothing) {
    // The flags are part of the configuration shared by the whole process, so both are turned on
    // again at the end; the rows for these two senders expect 0 and a request.
    confSetBool("tvx.feature.send_notification_stats", false);
    confSetBool("tvx.feature.app_install_stats", false);
    const size_t before = requests().size();
    // With the flag off the call is refused at once with -1. The return value alone does not prove
    // that nothing was sent, so the server's log is examined as well.
    EXPECT_EQ(cldSendNotificationStats("e", "p", "", "", ""), -1);
    EXPECT_EQ(cldSendAppInstallStatsV2("e", "p", 1, "", "", "", "", "", "", "", "", ""), -1);
    // A sender that neither flag governs is called last as a marker. Its arrival bounds the wait,
    // as there is no event to wait for when nothing is sent.
    cldSendQuestButtonClickedStats("marker");
    waitRequestTo(before, kMisc);
    std::vector<Recorded> sent = requests();
    // Drops what earlier tests sent. The cast is there because iterator arithmetic works on signed
    // offsets while the position is unsigned.
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    // The start-up worker fetches its list in its own time and may do so during this test, so its
    // request is taken out before counting.
    std::erase_if(sent, [](const Recorded& r) { return r.path() == "/get_cdn_cached_apis"; });
    // One request is left if only the marker went out. The check stops the test on failure because
    // the next line reads element 0.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(formItems(sent[0].body),
                testing::Contains(std::make_pair(std::string("event_type"), std::string("marker"))));
    confSetBool("tvx.feature.send_notification_stats", true);
    confSetBool("tvx.feature.app_install_stats", true);
}

}  // namespace
