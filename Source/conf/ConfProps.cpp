// The declared properties: the only place where a property's type, default and
// flags are fixed.
#include <algorithm>
#include <cstring>
#include <vector>

#include "conf/ConfInt.h"

namespace {

// One-letter type names, local to this unit, that fill the second column of both tables. They only
// shorten the rows: `{"enable_vsync", B, "0", kSent}` declares a property of CONF_PROP_BOOL whose
// default is the text "0".
constexpr ConfPropType B = CONF_PROP_BOOL;
constexpr ConfPropType I = CONF_PROP_I32;
// The 64-bit integer type, apart from the 32-bit `I` above. The type column alone tells the two
// apart, because the default is text in both: `iap_date` and `usage_stats_interval` both start at
// "0".
constexpr ConfPropType L = CONF_PROP_I64;
// A list default is still one string with its items joined by commas, such as
// "ots,app_first_launch" for `feature.popout_ai_chat`. The table never splits it.
constexpr ConfPropType T = CONF_PROP_LIST;
constexpr ConfPropType S = CONF_PROP_STRING;

// The two values of the `guestHidden` column. They are plain bools, so the position in the row
// decides what they mean, not the name: the compiler would not object to one of them standing in
// the `deprecated` column.
constexpr bool kSent = false;
constexpr bool kHidden = true;
// Value of the optional fifth column, `deprecated`. It is true, just like `kHidden`, so written
// fourth by mistake it would compile and set `guestHidden` instead, leaving the property not
// deprecated.
constexpr bool kRetired = true;

// One row of either table. It is a plain aggregate filled by position, so the order of the fields
// is the order of the columns, and a field added anywhere but at the end shifts the meaning of the
// values in every row. The pointers refer to string literals, which live as long as the process,
// so nothing here is owned or freed.
struct Decl {
    // The name without its key prefix: "tvx." for a global property, "tvx.instance.<instance>."
    // for a per-instance one. It may hold dots, because an instance key is split at the first dot
    // after the prefix: "tvx.instance.A.status.adb_port" gives instance "A" and name
    // "status.adb_port".
    const char* name;
    ConfPropType type;
    // Text for every type, numbers and bools included. An empty string is allowed for numeric
    // types too, as in `fresh_cpu_core` or `cpus`, so a reader of the default cannot count on
    // finding digits. It must not be null, since it is turned into a std::string when the property
    // is registered.
    const char* defaultValue;
    bool guestHidden;
    // False unless the row says otherwise, which is why most rows have only four values. A row
    // marked `kRetired` stays in the table, so the property is still registered, but with this
    // flag set.
    bool deprecated = false;
};

// Properties that exist once per installation of the store. Rows are grouped by type, flag and
// default for the reader; their order has no effect, because confRegisterProps sorts them. Names
// must be unique within the table, as the directory is a map keyed by name. A name must not begin
// with "instance.": "instance.a.b" would make the key "tvx.instance.a.b", which
// confSplitInstanceKey takes for property "b" of instance "a". The names `token` and
// `refresh_token` are matched literally by confIsTokenKey, so renaming either row takes its value
// out of the protected file form and the log masking.
const Decl kGlobalProps[] = {
    {"enable_esc_fullscreen", B, "1", kSent},
    {"enable_esc_mousecursor", B, "1", kSent},
    {"enable_gamepad_detection", B, "1", kSent},
    {"enable_gamepad_vibration", B, "1", kSent},
    {"enable_image_detection", B, "1", kSent},
    {"enable_mem_dedup", B, "1", kSent},
    {"enable_programmatic_ads", B, "1", kSent},
    {"enable_statusbar", B, "1", kSent},
    {"feature.app_install_stats", B, "1", kSent},
    {"mem_pcd_enabled", B, "1", kSent},

    {"enable_adb_access", B, "0", kSent},
    {"enable_adb_remote_access", B, "0", kSent},
    {"enable_android_ads_test_app", B, "0", kSent},
    {"enable_navigationbar", B, "0", kSent},
    {"enable_sigin_gamelaunch", B, "0", kSent},
    {"feature.kelvane", B, "0", kSent},
    {"feature.send_offer_stats", B, "0", kSent},
    {"feature.show_cloud_instance", B, "0", kSent},
    {"force_raw_mode", B, "0", kSent},
    {"mem_pcr_enabled", B, "0", kSent},
    {"mem_swap_enabled", B, "0", kSent},
    {"mute_all_instances", B, "0", kSent},
    {"prefer_dedicated_gpu", B, "0", kSent},
    {"status.raw_mode", B, "0", kSent},
    {"status.sse4_available", B, "0", kSent},
    {"status.ssse3_available", B, "0", kSent},

    {"create_desktop_shortcuts", B, "1", kHidden},
    {"custom_cursor_enabled", B, "1", kHidden},
    {"enable_discord_integration", B, "1", kHidden},
    {"feature.auto_upload_lumio_moments", B, "1", kHidden},
    {"feature.live_stream", B, "1", kHidden},
    {"feature.macros", B, "1", kHidden},
    {"feature.qelmora", B, "1", kHidden},
    {"feature.send_notification_stats", B, "1", kHidden},
    {"feature.show_moments", B, "1", kHidden},
    {"feature.show_programmatic_ads_preference", B, "1", kHidden},
    {"feature.usage_stats", B, "1", kHidden},
    {"key_controls_overlay_enabled", B, "1", kHidden},
    {"mim.delete_folder_warning", B, "1", kHidden},
    {"mim.delete_instance_in_folder_warning", B, "1", kHidden},
    {"show_camera_detection_message", B, "1", kHidden},
    {"show_charger_warning", B, "1", kHidden},
    {"show_gamepad_detection_message", B, "1", kHidden},
    {"show_macro_delete_warning", B, "1", kHidden},
    {"show_macro_folder_delete_warning", B, "1", kHidden},
    {"show_qlo_launch_intro_popup", B, "1", kHidden, kRetired},
    {"show_raw_mode_warning", B, "1", kHidden},
    {"show_schedule_macro_delete_warning", B, "1", kHidden},
    {"show_scheme_delete_warning", B, "1", kHidden},

    {"crosshair_onboarding_popup_shown", B, "0", kHidden},
    {"do_not_show_link_account_popup", B, "0", kHidden},
    {"enable_qlo_app_shortcuts", B, "0", kHidden},
    {"feature.ai_chat", B, "0", kHidden},
    {"feature.force_grm_brotli_compression", B, "0", kHidden},
    {"feature.lumio_guest_token_in_url", B, "0", kHidden},
    {"feature.pebcoin", B, "0", kHidden},
    {"feature.programmatic_ads", B, "0", kHidden},
    {"feature.quicklaunch", B, "0", kHidden},
    {"feature.rooting", B, "0", kHidden},
    {"feature.send_pebcoin_login_boot_stats", B, "0", kHidden},
    {"feature.send_programmatic_ads_boot_stats", B, "0", kHidden},
    {"feature.send_programmatic_ads_click_stats", B, "0", kHidden},
    {"feature.send_programmatic_ads_fill_stats", B, "0", kHidden},
    {"feature.show_quest_icon", B, "0", kHidden},
    {"first_app_launched", B, "0", kHidden, kRetired},
    {"fixed_window_size", B, "0", kHidden},
    {"force_hyperv_elevation", B, "0", kHidden},
    {"fullscreen_blurb_shown", B, "0", kHidden},
    {"gamepad_editing_onboarding_done", B, "0", kHidden},
    {"gaming_browser_blurb_onboarding_done", B, "0", kHidden, kRetired},
    {"gaming_browser_onboarding_done", B, "0", kHidden, kRetired},
    {"guest_login_completed", B, "0", kHidden},
    {"hyperv_api_error_popup_shown", B, "0", kHidden},
    {"hyperv_elevate_required", B, "0", kHidden},
    {"imgd_compressed_tex", B, "0", kHidden},
    {"lumio_signin_completed", B, "0", kHidden},
    {"raw_incompatible_cpu", B, "0", kHidden},
    {"stop_macro_on_home_blurb_shown", B, "0", kHidden},

    {"enable_native_gamepad", I, "2", kSent},
    {"mem_pcd_pclimit", I, "40", kSent},
    {"mem_pcr_pclimit", I, "48", kSent},
    {"mim_win_height", I, "-1", kSent},
    {"mim_win_x", I, "-1", kSent},
    {"mim_win_y", I, "-1", kSent},
    {"next_vm_id", I, "1", kSent},
    {"fresh_cpu_core", I, "", kSent},
    {"fresh_cpu_ram", I, "", kSent},
    {"status.imap_schema_version", I, "", kSent},
    {"imgd_min_tex_size", I, "64", kHidden},
    {"key_controls_overlay_opacity", I, "80", kHidden},
    {"mim.batch_operation_interval", I, "2000", kHidden},
    {"mim.instances_per_row", I, "2", kHidden},
    {"mim.max_fps", I, "60", kHidden},
    {"programmatic_android_ads_count", I, "0", kHidden},
    {"usage_stats_interval", I, "0", kHidden},

    {"iap_date", L, "0", kSent},

    {"shared_folders", T, "Documents,Pictures,DiderOvozar,TvxSharedFolder", kSent},
    {"installed_images", T, "", kSent},
    {"feature.popout_ai_chat", T, "ots,app_first_launch", kHidden},
    {"cloud_cdn_hosts", T, "", kHidden},
    {"custom_resolutions", T, "", kHidden},
    {"feedback_popup_ignored_apps", T, "", kHidden},

    {"host_user_agent", S, "Windows NT 10.0; Win64; x64", kSent},
    {"log_levels", S, "*:I", kSent},
    {"mem_opt_mode", S, "0", kSent},
    {"sso_host_env", S, "prod", kSent},
    {"campaign_hash", S, "", kSent},
    {"country", S, "", kSent},
    {"dns_server", S, "", kSent},
    {"dns_server2", S, "", kSent},
    {"guid", S, "", kSent},
    {"image_dump_pkg", S, "", kSent},
    {"install_date", S, "", kSent},
    {"install_id", S, "", kSent},
    {"launcher_guid", S, "", kSent},
    {"launcher_version", S, "", kSent},
    {"locale", S, "", kSent},
    {"machine_id", S, "", kSent},
    {"mim_win_screen", S, "", kSent},
    {"qt_renderer", S, "", kSent},
    {"startup_macro", S, "", kSent},
    {"status.hypervisor", S, "", kSent},
    {"tarvix_account_id", S, "", kSent},
    {"tarvix_cdn_url", S, "", kSent},
    {"tarvix_cloud_url", S, "", kSent},
    {"tarvix_cloud_url2", S, "", kSent},
    {"tarvix_eb_url", S, "", kSent},
    {"version_machine_id", S, "", kSent},
    {"feature.ntp_server", S, "pool.ntp.org", kHidden},
    // Empty: the boot-time data names the survey page; a value here replaces it.
    {"live_stream_survey_url", S, "", kHidden},
    // The support chat link the cloud does not replace: its host and the support account.
    {"support_chat_host", S, "wpa.qq.com", kHidden},
    {"support_chat_uin", S, "800012345", kHidden},
    {"mim.instance_arrangement_layout", S, "grid", kHidden},
    {"mim.instance_sort_option", S, "name", kHidden},
    {"ui_scale_factor", S, "1.00", kHidden},
    {"cloud_ca_file", S, "", kHidden},
    // The public IP-echo services of the address lookup, each with a fallback.
    {"cloud_ipv4_url", S, "https://api.ipify.org", kHidden},
    {"cloud_ipv4_fallback_url", S, "https://ipv4.icanhazip.com", kHidden},
    {"cloud_ipv6_url", S, "https://api6.ipify.org", kHidden},
    {"cloud_ipv6_fallback_url", S, "https://ipv6.icanhazip.com", kHidden},
    // The text the image-translation service shares for its token; never logged.
    {"cloud_translate_secret", S, "", kHidden},
    // The companion launcher's cipher key for its stored accounts; never logged.
    {"qelmora_account_key", S, "", kHidden},
    // The wallet service when its installation names none, and its authorization (none built in).
    {"cloud_wallet_host", S, "https://wallet.tarvix.com", kHidden},
    {"cloud_wallet_token", S, "", kHidden},
    {"campaign_name", S, "", kHidden},
    {"channel_handle", S, "", kHidden},
    {"charger_warning_last_display_time", S, "", kHidden},
    {"exit_utm_campaign", S, "", kHidden},
    // The staging service and the web site that serves its account page (empty: none).
    {"lumio_staging_sso_host", S, "", kHidden},
    {"lumio_staging_web_host", S, "", kHidden},
    {"lumio_email", S, "", kHidden},
    {"lumio_userId", S, "", kHidden},
    {"lumio_username", S, "", kHidden},
    {"media_folder", S, "", kHidden},
    {"microphone_device", S, "", kHidden},
    {"programmatic_android_ads_show_date", S, "", kHidden},
    {"refresh_token", S, "", kHidden},
    {"speaker_device", S, "", kHidden},
    {"token", S, "", kHidden},

    {"shortcut.airplane_mode", S, "Ctrl + Shift + H", kHidden},
    {"shortcut.boss_key", S, "Ctrl + Shift + X", kHidden},
    {"shortcut.decrease_volume", S, "Ctrl + Shift + Down", kHidden},
    {"shortcut.enable_disable_game_controls", S, "Ctrl + Shift + F10", kHidden},
    {"shortcut.go_back", S, "Ctrl + Shift + 2", kHidden},
    {"shortcut.go_home", S, "Ctrl + Shift + 1", kHidden},
    {"shortcut.increase_volume", S, "Ctrl + Shift + Up", kHidden},
    {"shortcut.install_apk", S, "Ctrl + Shift + B", kHidden},
    {"shortcut.mute_unmute", S, "Ctrl + Shift + M", kHidden},
    {"shortcut.open_controls_editor", S, "Ctrl + Shift + A", kHidden},
    {"shortcut.open_location_provider", S, "Ctrl + Shift + K", kHidden},
    {"shortcut.open_macro_recorder", S, "Ctrl + Shift + 7", kHidden},
    {"shortcut.open_media_folder", S, "Ctrl + Shift + 6", kHidden},
    {"shortcut.open_mim", S, "Ctrl + Shift + 8", kHidden},
    {"shortcut.open_recent_apps", S, "Ctrl + Shift + 5", kHidden},
    {"shortcut.open_settings", S, "Ctrl + Shift + I", kHidden},
    {"shortcut.open_sync_operations", S, "Ctrl + Shift + 9", kHidden},
    {"shortcut.pause_play_macros", S, "Ctrl + Shift + U", kHidden},
    {"shortcut.play_pause_sync_operations", S, "Ctrl + Shift + P", kHidden},
    {"shortcut.record_moment", S, "Ctrl + M", kHidden},
    {"shortcut.record_screen", S, "Ctrl + Shift + R", kHidden},
    {"shortcut.rotate", S, "Ctrl + Shift + 4", kHidden},
    {"shortcut.screen_translate", S, "Ctrl + Shift + L", kHidden},
    {"shortcut.shake", S, "Ctrl + Shift + 3", kHidden},
    {"shortcut.show_hide_on_screen_controls", S, "Ctrl + Shift + F6", kHidden},
    {"shortcut.switch_home_tabs", S, "Ctrl + Shift + Z", kHidden, kRetired},
    {"shortcut.take_screenshot", S, "Ctrl + Shift + S", kHidden},
    {"shortcut.toggle_eco_mode", S, "Ctrl + Shift + F", kHidden},
    {"shortcut.toggle_fullscreen", S, "F11", kHidden},
    {"shortcut.toggle_mouse_cursor_lock", S, "Ctrl + Shift + F8", kHidden},
    {"shortcut.trim_memory", S, "Ctrl + Shift + T", kHidden},
};

// Properties each instance has for itself, declared once here and not per instance, so a default
// such as "5555" for `adb_port` is the same for all of them. A name may also stand in the global
// table, as `token`, `refresh_token` and `lumio_email` do: the two kinds live in separate maps and
// have different keys, "tvx.token" against "tvx.instance.<instance>.token". The token names are
// matched literally for these keys as well.
const Decl kInstanceProps[] = {
    {"android_sound_while_tapping", B, "1", kSent},
    {"enable_notifications", B, "1", kSent},
    {"first_boot", B, "1", kSent},
    {"game_controls_enabled", B, "1", kSent},
    {"split_ad_enabled", B, "1", kSent},
    {"airplane_mode_active", B, "0", kSent},
    {"autohide_notifications", B, "0", kSent},
    {"enable_fps_display", B, "0", kSent},
    {"enable_fullscreen_all_apps", B, "0", kSent},
    {"enable_high_fps", B, "0", kSent},
    {"enable_logcat_redirection", B, "0", kSent},
    {"enable_root_access", B, "0", kSent},
    {"enable_vsync", B, "0", kSent},
    {"google_login_popup_shown", B, "0", kSent},
    {"pebcoin_signin_completed", B, "0", kSent},
    {"pin_to_top", B, "0", kSent},
    {"show_pebcoin_rewards_red_dot_onboarding", B, "1", kHidden},
    {"show_sidebar", B, "1", kHidden},
    {"custom_resolution_selected", B, "0", kHidden},
    {"vulkan_supported", B, "0", kHidden},

    {"adb_port", I, "5555", kSent},
    {"ads_limit_min_pixels", I, "900", kSent},
    {"ads_screen_width", I, "320", kSent},
    {"ads_screen_width_percentage", I, "20", kSent},
    {"app_launch_count", I, "0", kSent},
    {"boot_duration", I, "-1", kSent},
    {"dpi", I, "240", kSent},
    {"gl_win_height", I, "-1", kSent},
    {"gl_win_x", I, "0", kSent},
    {"gl_win_y", I, "0", kSent},
    {"max_fps", I, "60", kSent},
    {"split_ad_show_times", I, "-1", kSent},
    {"cpus", I, "", kSent},
    {"fb_height", I, "", kSent},
    {"fb_width", I, "", kSent},
    {"ram", I, "", kSent},
    {"status.adb_port", I, "", kSent},
    {"eco_mode_max_fps", I, "5", kHidden},
    {"macro_win_height", I, "-1", kHidden},
    {"macro_win_x", I, "-1", kHidden},
    {"macro_win_y", I, "-1", kHidden},

    {"status.ip_addr_prefix_len", L, "24", kSent},
    {"status.session_id", L, "0", kSent},

    {"abi_list", T, "", kSent},
    {"google_account_logins", T, "", kHidden},
    {"grm_ignored_rules", T, "", kHidden},

    {"ads_app_activity", S, "com.quendle.razuvuveroz.ui.activities.MainActivity", kSent},
    {"ads_app_package", S, "com.quendle.razuvuveroz", kSent},
    {"status.ip_gateway_addr", S, "10.0.2.2", kSent},
    {"status.ip_guest_addr", S, "10.0.2.15", kSent},
    {"ads_display_time", S, "", kSent},
    {"android_google_ad_id", S, "", kSent},
    {"android_id", S, "", kSent},
    {"device_carrier_code", S, "", kSent},
    {"device_country_code", S, "", kSent},
    {"device_custom_brand", S, "", kSent},
    {"device_custom_manufacturer", S, "", kSent},
    {"device_custom_model", S, "", kSent},
    {"device_profile_code", S, "", kSent},
    {"gl_win_screen", S, "", kSent},
    {"graphics_engine", S, "", kSent},
    {"graphics_renderer", S, "", kSent},
    {"launch_date", S, "", kSent},
    {"libc_mem_allocator", S, "", kSent},
    {"astc_decoding_mode", S, "software", kHidden},
    {"display_name", S, "Tarvix", kHidden},
    {"airplane_mode_active_time", S, "", kHidden},
    {"camera_device", S, "", kHidden},
    {"lumio_email", S, "", kHidden},
    {"lumio_userAvatarUrl", S, "", kHidden},
    {"lumio_userId", S, "", kHidden},
    {"lumio_username", S, "", kHidden},
    {"macro_win_screen", S, "", kHidden},
    {"refresh_token", S, "", kHidden},
    {"token", S, "", kHidden},
};

}  // namespace

// Hands every row of the global table to confAddProp and, when asked, every row of the instance
// table to confAddInstanceProp. The sorted list is built once, on the first call, and reused by
// later ones; the registration itself is repeated on each call.
void confRegisterProps(bool withInstanceProps) {
    // In name order, which is the order of their keys: every load lays them in again.
    static const std::vector<const Decl*> byName = [] {
        // Pointers are sorted because the table itself is const. They stay valid in the static
        // list, since the table has static storage.
        std::vector<const Decl*> v;
        // The loop variable has to be a reference: with a copy, `&d` would point at a local that
        // is gone after each turn.
        for (const Decl& d : kGlobalProps) v.push_back(&d);
        // The comparison must go through strcmp, as `<` on the names would order them by address.
        // strcmp compares bytes as unsigned values, the same order std::string uses in the maps:
        // "mim.max_fps" comes before "mim_win_x" because '.' (0x2E) is below '_' (0x5F), and
        // "lumio_userId" before "lumio_username" because capitals precede small letters.
        std::sort(v.begin(), v.end(), [](const Decl* a, const Decl* b) { return std::strcmp(a->name, b->name) < 0; });
        return v;
    }();
    // Each name and default becomes a temporary std::string that lasts only for the call.
    for (const Decl* d : byName) confAddProp(d->name, d->type, d->defaultValue, d->guestHidden, d->deprecated);
    // With false, only the global properties are registered by this call; instance properties
    // already present are not removed here.
    if (!withInstanceProps) return;
    // Taken in table order, without a sorted list. The result does not depend on it, because the
    // per-instance directory is a map that orders its entries by name.
    for (const Decl& d : kInstanceProps)
        confAddInstanceProp(d.name, d.type, d.defaultValue, d.guestHidden, d.deprecated);
}
