// The declared properties, checked against a table written in groups of
// (type, guest-hidden, default), the way the settings are catalogued.
#include "ConfTestSupport.h"

namespace {

using conftest::ConfTest;
using conftest::line;
using testing::HasSubstr;

// One row of the table: a type, a hidden flag and a default that the listed names share. A
// property belongs in the row that matches it in all three, so changing the default of one name
// means moving that name to another row. For example {I, kSent, "40", {"mem_pcd_pclimit"}} says
// that mem_pcd_pclimit is a CONF_PROP_I32, has guestHidden false and defaults to "40".
struct Group {
    // Compared with ConfProp::type, and also selects the getter in readTyped().
    ConfPropType type;
    bool hidden;
    // Compared as text with ConfProp::defaultValue, so "1.00" and "1" are different defaults. An
    // empty string stands for an empty default. It must not be null, because typedDefault() reads
    // its first character.
    const char* def;
    // Bare names, as propDir and ipropDir key them. The tests put "tvx." or
    // "tvx.instance.Nougat64." in front when they go through a getter.
    std::vector<const char*> names;
};

// One-letter names keep a row of the tables on a line or two.
constexpr ConfPropType B = CONF_PROP_BOOL, I = CONF_PROP_I32, L = CONF_PROP_I64, T = CONF_PROP_LIST,
                       S = CONF_PROP_STRING;
// Values for Group::hidden, named so that a row does not carry a bare true or false. kHidden
// expects guestHidden to be true, kSent expects it to be false.
constexpr bool kSent = false, kHidden = true;

// clang-format off
const std::vector<Group> kGlobal = {
    {B, kSent, "1", {"enable_esc_fullscreen", "enable_esc_mousecursor", "enable_gamepad_detection",
                     "enable_gamepad_vibration", "enable_image_detection", "enable_mem_dedup", "enable_programmatic_ads",
                     "enable_statusbar", "feature.app_install_stats", "mem_pcd_enabled"}},
    {B, kSent, "0", {"enable_adb_access", "enable_adb_remote_access", "enable_android_ads_test_app",
                     "enable_navigationbar", "enable_sigin_gamelaunch", "feature.kelvane", "feature.send_offer_stats",
                     "feature.show_cloud_instance", "force_raw_mode", "mem_pcr_enabled", "mem_swap_enabled",
                     "mute_all_instances", "prefer_dedicated_gpu", "status.raw_mode", "status.sse4_available",
                     "status.ssse3_available"}},
    {B, kHidden, "1", {"create_desktop_shortcuts", "custom_cursor_enabled", "enable_discord_integration",
                       "feature.auto_upload_lumio_moments", "feature.live_stream", "feature.macros", "feature.qelmora",
                       "feature.send_notification_stats", "feature.show_moments",
                       "feature.show_programmatic_ads_preference", "feature.usage_stats",
                       "key_controls_overlay_enabled", "mim.delete_folder_warning",
                       "mim.delete_instance_in_folder_warning", "show_camera_detection_message", "show_charger_warning",
                       "show_gamepad_detection_message", "show_macro_delete_warning",
                       "show_macro_folder_delete_warning", "show_qlo_launch_intro_popup", "show_raw_mode_warning",
                       "show_schedule_macro_delete_warning", "show_scheme_delete_warning"}},
    {B, kHidden, "0", {"crosshair_onboarding_popup_shown", "do_not_show_link_account_popup", "enable_qlo_app_shortcuts",
                       "feature.ai_chat", "feature.force_grm_brotli_compression", "feature.lumio_guest_token_in_url", "feature.pebcoin",
                       "feature.programmatic_ads", "feature.quicklaunch", "feature.rooting",
                       "feature.send_pebcoin_login_boot_stats", "feature.send_programmatic_ads_boot_stats",
                       "feature.send_programmatic_ads_click_stats", "feature.send_programmatic_ads_fill_stats",
                       "feature.show_quest_icon", "first_app_launched", "fixed_window_size", "force_hyperv_elevation",
                       "fullscreen_blurb_shown", "gamepad_editing_onboarding_done",
                       "gaming_browser_blurb_onboarding_done", "gaming_browser_onboarding_done",
                       "guest_login_completed", "hyperv_api_error_popup_shown", "hyperv_elevate_required",
                       "imgd_compressed_tex", "lumio_signin_completed", "raw_incompatible_cpu",
                       "stop_macro_on_home_blurb_shown"}},
    {I, kSent, "2", {"enable_native_gamepad"}},
    {I, kSent, "40", {"mem_pcd_pclimit"}},
    {I, kSent, "48", {"mem_pcr_pclimit"}},
    {I, kSent, "-1", {"mim_win_height", "mim_win_x", "mim_win_y"}},
    {I, kSent, "1", {"next_vm_id"}},
    {I, kSent, "", {"fresh_cpu_core", "fresh_cpu_ram", "status.imap_schema_version"}},
    {I, kHidden, "64", {"imgd_min_tex_size"}},
    {I, kHidden, "80", {"key_controls_overlay_opacity"}},
    {I, kHidden, "2000", {"mim.batch_operation_interval"}},
    {I, kHidden, "2", {"mim.instances_per_row"}},
    {I, kHidden, "60", {"mim.max_fps"}},
    {I, kHidden, "0", {"programmatic_android_ads_count", "usage_stats_interval"}},
    {L, kSent, "0", {"iap_date"}},
    {T, kSent, "Documents,Pictures,DiderOvozar,TvxSharedFolder", {"shared_folders"}},
    {T, kSent, "", {"installed_images"}},
    {T, kHidden, "ots,app_first_launch", {"feature.popout_ai_chat"}},
    {T, kHidden, "", {"cloud_cdn_hosts", "custom_resolutions", "feedback_popup_ignored_apps"}},
    {S, kSent, "Windows NT 10.0; Win64; x64", {"host_user_agent"}},
    {S, kSent, "*:I", {"log_levels"}},
    {S, kSent, "0", {"mem_opt_mode"}},
    {S, kSent, "prod", {"sso_host_env"}},
    {S, kSent, "", {"campaign_hash", "country", "dns_server", "dns_server2", "guid", "image_dump_pkg", "install_date",
                    "install_id", "launcher_guid", "launcher_version", "locale", "machine_id", "mim_win_screen",
                    "qt_renderer", "startup_macro", "status.hypervisor", "tarvix_account_id", "tarvix_cdn_url",
                    "tarvix_cloud_url", "tarvix_cloud_url2", "tarvix_eb_url", "version_machine_id"}},
    {S, kHidden, "pool.ntp.org", {"feature.ntp_server"}},
    {S, kHidden, "", {"live_stream_survey_url", "lumio_staging_sso_host", "lumio_staging_web_host"}},
    {S, kHidden, "wpa.qq.com", {"support_chat_host"}},
    {S, kHidden, "800012345", {"support_chat_uin"}},
    {S, kHidden, "grid", {"mim.instance_arrangement_layout"}},
    {S, kHidden, "name", {"mim.instance_sort_option"}},
    {S, kHidden, "1.00", {"ui_scale_factor"}},
    {S, kHidden, "https://api.ipify.org", {"cloud_ipv4_url"}},
    {S, kHidden, "https://ipv4.icanhazip.com", {"cloud_ipv4_fallback_url"}},
    {S, kHidden, "https://api6.ipify.org", {"cloud_ipv6_url"}},
    {S, kHidden, "https://ipv6.icanhazip.com", {"cloud_ipv6_fallback_url"}},
    {S, kHidden, "https://wallet.tarvix.com", {"cloud_wallet_host"}},
    {S, kHidden, "", {"cloud_translate_secret", "cloud_wallet_token", "qelmora_account_key"}},
    {S, kHidden, "", {"campaign_name", "channel_handle", "cloud_ca_file", "charger_warning_last_display_time", "exit_utm_campaign",
                      "lumio_email", "lumio_userId", "lumio_username", "media_folder", "microphone_device",
                      "programmatic_android_ads_show_date", "refresh_token", "speaker_device", "token"}},
    {S, kHidden, "Ctrl + Shift + H", {"shortcut.airplane_mode"}},
    {S, kHidden, "Ctrl + Shift + X", {"shortcut.boss_key"}},
    {S, kHidden, "Ctrl + Shift + Down", {"shortcut.decrease_volume"}},
    {S, kHidden, "Ctrl + Shift + F10", {"shortcut.enable_disable_game_controls"}},
    {S, kHidden, "Ctrl + Shift + 2", {"shortcut.go_back"}},
    {S, kHidden, "Ctrl + Shift + 1", {"shortcut.go_home"}},
    {S, kHidden, "Ctrl + Shift + Up", {"shortcut.increase_volume"}},
    {S, kHidden, "Ctrl + Shift + B", {"shortcut.install_apk"}},
    {S, kHidden, "Ctrl + Shift + M", {"shortcut.mute_unmute"}},
    {S, kHidden, "Ctrl + Shift + A", {"shortcut.open_controls_editor"}},
    {S, kHidden, "Ctrl + Shift + K", {"shortcut.open_location_provider"}},
    {S, kHidden, "Ctrl + Shift + 7", {"shortcut.open_macro_recorder"}},
    {S, kHidden, "Ctrl + Shift + 6", {"shortcut.open_media_folder"}},
    {S, kHidden, "Ctrl + Shift + 8", {"shortcut.open_mim"}},
    {S, kHidden, "Ctrl + Shift + 5", {"shortcut.open_recent_apps"}},
    {S, kHidden, "Ctrl + Shift + I", {"shortcut.open_settings"}},
    {S, kHidden, "Ctrl + Shift + 9", {"shortcut.open_sync_operations"}},
    {S, kHidden, "Ctrl + Shift + U", {"shortcut.pause_play_macros"}},
    {S, kHidden, "Ctrl + Shift + P", {"shortcut.play_pause_sync_operations"}},
    {S, kHidden, "Ctrl + M", {"shortcut.record_moment"}},
    {S, kHidden, "Ctrl + Shift + R", {"shortcut.record_screen"}},
    {S, kHidden, "Ctrl + Shift + 4", {"shortcut.rotate"}},
    {S, kHidden, "Ctrl + Shift + L", {"shortcut.screen_translate"}},
    {S, kHidden, "Ctrl + Shift + 3", {"shortcut.shake"}},
    {S, kHidden, "Ctrl + Shift + F6", {"shortcut.show_hide_on_screen_controls"}},
    {S, kHidden, "Ctrl + Shift + Z", {"shortcut.switch_home_tabs"}},
    {S, kHidden, "Ctrl + Shift + S", {"shortcut.take_screenshot"}},
    {S, kHidden, "Ctrl + Shift + F", {"shortcut.toggle_eco_mode"}},
    {S, kHidden, "F11", {"shortcut.toggle_fullscreen"}},
    {S, kHidden, "Ctrl + Shift + F8", {"shortcut.toggle_mouse_cursor_lock"}},
    {S, kHidden, "Ctrl + Shift + T", {"shortcut.trim_memory"}},
};
// clang-format on

const std::set<std::string> kDeprecated = {"show_qlo_launch_intro_popup", "first_app_launched",
                                           "gaming_browser_blurb_onboarding_done", "gaming_browser_onboarding_done",
                                           "shortcut.switch_home_tabs"};

// clang-format off
const std::vector<Group> kInstance = {
    {B, kSent, "1", {"android_sound_while_tapping", "enable_notifications", "first_boot", "game_controls_enabled",
                     "split_ad_enabled"}},
    {B, kSent, "0", {"airplane_mode_active", "autohide_notifications", "enable_fps_display",
                     "enable_fullscreen_all_apps", "enable_high_fps", "enable_logcat_redirection", "enable_root_access",
                     "enable_vsync", "google_login_popup_shown", "pebcoin_signin_completed", "pin_to_top"}},
    {B, kHidden, "1", {"show_pebcoin_rewards_red_dot_onboarding", "show_sidebar"}},
    {B, kHidden, "0", {"custom_resolution_selected", "vulkan_supported"}},
    {I, kSent, "5555", {"adb_port"}},
    {I, kSent, "900", {"ads_limit_min_pixels"}},
    {I, kSent, "320", {"ads_screen_width"}},
    {I, kSent, "20", {"ads_screen_width_percentage"}},
    {I, kSent, "0", {"app_launch_count", "gl_win_x", "gl_win_y"}},
    {I, kSent, "-1", {"boot_duration", "gl_win_height", "split_ad_show_times"}},
    {I, kSent, "240", {"dpi"}},
    {I, kSent, "60", {"max_fps"}},
    {I, kSent, "", {"cpus", "fb_height", "fb_width", "ram", "status.adb_port"}},
    {I, kHidden, "5", {"eco_mode_max_fps"}},
    {I, kHidden, "-1", {"macro_win_height", "macro_win_x", "macro_win_y"}},
    {L, kSent, "24", {"status.ip_addr_prefix_len"}},
    {L, kSent, "0", {"status.session_id"}},
    {T, kSent, "", {"abi_list"}},
    {T, kHidden, "", {"google_account_logins", "grm_ignored_rules"}},
    {S, kSent, "com.quendle.razuvuveroz.ui.activities.MainActivity", {"ads_app_activity"}},
    {S, kSent, "com.quendle.razuvuveroz", {"ads_app_package"}},
    {S, kSent, "10.0.2.2", {"status.ip_gateway_addr"}},
    {S, kSent, "10.0.2.15", {"status.ip_guest_addr"}},
    {S, kSent, "", {"ads_display_time", "android_google_ad_id", "android_id", "device_carrier_code",
                    "device_country_code", "device_custom_brand", "device_custom_manufacturer", "device_custom_model",
                    "device_profile_code", "gl_win_screen", "graphics_engine", "graphics_renderer", "launch_date",
                    "libc_mem_allocator"}},
    {S, kHidden, "software", {"astc_decoding_mode"}},
    {S, kHidden, "Tarvix", {"display_name"}},
    {S, kHidden, "", {"airplane_mode_active_time", "camera_device", "lumio_email", "lumio_userAvatarUrl",
                      "lumio_userId", "lumio_username", "macro_win_screen", "refresh_token", "token"}},
};
// clang-format on

size_t countOf(const std::vector<Group>& groups) {
    // Adds up names, not rows. A name listed twice counts twice, so a duplicate pushes the sum
    // past the number of declared properties and the count check fails.
    size_t n = 0;
    for (const Group& g : groups) n += g.names.size();
    return n;
}

// Reads a property through the getter of its type; a wrong type or a default
// that does not convert would break or log.
std::string readTyped(const std::string& key, ConfPropType type) {
    // The result is text in the same form as the table's defaults, so that one comparison serves
    // all types.
    switch (type) {
        // Booleans are catalogued as "1" and "0", hence the mapping back to those digits.
        case CONF_PROP_BOOL: return confGetBool(key) ? "1" : "0";
        case CONF_PROP_I32: return std::to_string(confGetI32(key));
        case CONF_PROP_I64: return std::to_string(confGetI64(key));
        // Puts the items back together with commas, the form the table uses: the four items of
        // shared_folders become "Documents,Pictures,DiderOvozar,TvxSharedFolder" again. An empty
        // list gives "", which matches the rows with an empty default.
        case CONF_PROP_LIST: {
            std::string joined;
            for (const std::string& s : confGetList(key)) joined += (joined.empty() ? "" : ",") + s;
            return joined;
        }
        // CONF_PROP_STRING arrives here, and so would a type added later without a case of its
        // own.
        default: return confGetString(key);
    }
}

// What readTyped() should give for a property nobody has set. A number has no empty form, so an
// empty numeric default is expected to read as 0: cpus with "" gives "0", while dpi gives "240"
// unchanged. An empty string or list default stays "".
std::string typedDefault(const char* def, ConfPropType type) {
    return (type == CONF_PROP_I32 || type == CONF_PROP_I64) && def[0] == '\0' ? "0" : def;
}

// Compares table and store in both directions. Looking up each name shows that the store declares
// what the table lists, and the equal sizes show that the store declares nothing more. Adding a
// property therefore takes a row in the right group and a new number in both the table count and
// the directory count.
TEST_F(ConfTest, EveryDeclaredPropertyWithItsDefault) {
    // The file is empty, so the values read below come from the declared defaults and not from
    // stored lines.
    ASSERT_EQ(start(""), 0);
    // The table is counted first, so that a slip in the table itself is told apart from a store
    // that declares too much or too little.
    EXPECT_EQ(countOf(kGlobal), 190u);
    EXPECT_EQ(countOf(kInstance), 75u);
    EXPECT_EQ(g_conf->propDir.size(), 190u);
    EXPECT_EQ(g_conf->ipropDir.size(), 75u);
    // An empty file names no instance. The instance properties can still be looked up in ipropDir,
    // but reading them through a getter has to wait for the instance made further down.
    EXPECT_TRUE(g_conf->instanceNames.empty());
    for (const Group& group : kGlobal) {
        for (const char* name : group.names) {
            SCOPED_TRACE(name);
            auto it = g_conf->propDir.find(name);
            // Has to be an ASSERT, which leaves the test at once: the next line dereferences the
            // iterator.
            ASSERT_NE(it, g_conf->propDir.end());
            const ConfProp& p = it->second;
            EXPECT_EQ(p.type, group.type);
            EXPECT_EQ(p.defaultValue, group.def);
            EXPECT_EQ(p.guestHidden, group.hidden);
            // Checked both ways: the five names in kDeprecated must carry the flag and the other
            // 185 must not.
            EXPECT_EQ(p.deprecated, kDeprecated.contains(name));
            // The type lookup takes the bare name, unlike the getters, which get the "tvx."
            // prefix.
            EXPECT_EQ(confGetPropType(name, false), group.type);
            // start() ran with allowDeprecated false, so for deprecated properties the declaration
            // is checked but no value is read.
            if (!p.deprecated) {
                // Reads through the public getter as well, which covers the conversion of the
                // default and not just its text. For fresh_cpu_core the declared default is "" and
                // both sides come to "0".
                EXPECT_EQ(readTyped(std::string("tvx.") + name, group.type), typedDefault(group.def, group.type));
            }
        }
    }
    // Brings the instance into being for the reads below. The value is the same as the declared
    // default of display_name, so that property still passes the comparison with its default;
    // another text here would make that row fail.
    ASSERT_EQ(confSetString("tvx.instance.Nougat64.display_name", "Tarvix"), 0);
    ASSERT_EQ(confSetCurrentInstance("Nougat64"), 0);
    for (const Group& group : kInstance) {
        for (const char* name : group.names) {
            SCOPED_TRACE(name);
            auto it = g_conf->ipropDir.find(name);
            // Looked up by the bare name: the properties are declared once for all instances, and
            // the instance name appears only in the full key used for reading.
            ASSERT_NE(it, g_conf->ipropDir.end());
            EXPECT_EQ(it->second.type, group.type);
            EXPECT_EQ(it->second.defaultValue, group.def);
            EXPECT_EQ(it->second.guestHidden, group.hidden);
            // There is no list of deprecated instance properties. Deprecating one would need a set
            // like kDeprecated and a guard around the read, as in the loop over the globals.
            EXPECT_FALSE(it->second.deprecated);
            // Here the full key is used, for example tvx.instance.Nougat64.dpi, which must read
            // "240".
            EXPECT_EQ(readTyped(std::string("tvx.instance.Nougat64.") + name, group.type),
                      typedDefault(group.def, group.type));
        }
    }
    // Comes last so that it covers the reads of both loops. The fixture opens the log at "*:V",
    // which keeps messages of low severity in the file too.
    EXPECT_THAT(logText(), testing::Not(HasSubstr("error for")));
}

// The file starts with a single line and must end up with a line for each global that is not
// deprecated, so a commit writes out defaults as well as values that were set.
TEST_F(ConfTest, CommitWritesTheNonDeprecatedGlobalsWithDefaults) {
    ASSERT_EQ(start(line("tvx.locale", "de")), 0);
    // Gives the commit a change to write. It touches a global, not an instance key, which would
    // add a line and upset the count below.
    confSetString("tvx.country", "de");
    ASSERT_EQ(confCommit(), 0);
    std::set<std::string> written;
    // Keeps the part before the first '=': tvx.locale="de" becomes tvx.locale. A line without '='
    // would go in whole and show up as an extra key.
    for (const std::string& l : fileLines()) written.insert(l.substr(0, l.find('=')));
    // 190 declared globals less the 5 deprecated ones.
    EXPECT_EQ(written.size(), 185u);
    // Together with the count this pins the exact set of keys: the 185 expected names are present,
    // so there is no room for a key the table does not know.
    for (const Group& group : kGlobal)
        for (const char* name : group.names)
            EXPECT_EQ(written.contains(std::string("tvx.") + name), !kDeprecated.contains(name)) << name;
    // Still the declared default, although the fixture called xlogSetLevels("*:V"): that call sets
    // the logger and leaves the property alone.
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.log_levels", "*:I")));
    // The default is written as its own text and not reformatted as a number, which would lose the
    // zeros.
    EXPECT_THAT(fileText(), HasSubstr(line("tvx.ui_scale_factor", "1.00")));
}

}  // namespace
