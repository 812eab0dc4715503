// Two real players of one installation and the cloud-gaming account, clicked
// through on one private X server. A sign-out from one player's recording
// pop-up rewrites every instance's videos and makes the other player close and
// reopen its open gallery without the moments; a sign-in through the login
// page's stand-in in one player leaves tokens in the per-user store that the
// other reads when it signs out, and that sign-out reaches the first one.
#include <gtest/gtest.h>

// This program alone writes PNGs: the writer is compiled here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#undef STB_IMAGE_WRITE_IMPLEMENTATION

#include <sys/stat.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "PlayerRun.h"
#include "plr/PlrPayloadCipher.h"

// Last: Xlib's macros clash with the names above.
#include "PlayerX.h"

namespace {

using namespace e2e;

constexpr int kSecondX = 1900;
// The side bar's buttons: 25 pixels high with 2 between, from 6 below the top bar (33).
constexpr int kRecordButtonY = 33 + 6 + 7 * 27 + 12;
// The top bar's account button, left of the help, pin, mini-player and window buttons.
constexpr int kAccountButtonFromRight = 169, kTopBarY = 17;

const Rgb kAccent = rgb(0x1A90FF), kAccentHover = rgb(0x2EA4FF);
const Rgb kDanger = rgb(0xEB553E), kDangerHover = rgb(0xFF6952);
const Rgb kSecondary = rgb(0xF7FAFF);
const Rgb kMomentThumbnail = rgb(0xE02020), kRecordingThumbnail = rgb(0x20B040);

// The video's "comment" tag as ffprobe reads it; empty when it has none.
std::string commentOf(const std::string& path) {
    return run("ffprobe -v error -show_entries format_tags=comment -of default=nw=1:nk=1 " + quoted(path));
}

// The pixels of the colour in the window, a JPEG's drift allowed.
int colourIn(Display* d, Window w, Rgb c) {
    const Shot s(d, w);
    return s.count(c, 0, 0, s.width(), s.height(), 60);
}

// The rule that answers `path` with that file of the running player's cloud folder.
void ruleFromFile(const std::string& path, const std::string& file) {
    cldtest::setRule(
        path,
        {200, QByteArray::fromStdString(tvxtest::readFile(std::string(TVX_SOURCE_DIR) + "/Tests/fakecloud/" + file))});
}

// The requests to `path` after the first `from`, waited for until one passes `wanted`.
std::optional<cldtest::Recorded> waitRequest(size_t from, const std::string& path,
                                             const std::function<bool(const cldtest::Recorded&)>& wanted) {
    std::optional<cldtest::Recorded> hit;
    waitUntil(
        [&] {
            const auto all = cldtest::requests();
            for (size_t i = from; i < all.size(); ++i)
                if (all[i].path() == path && wanted(all[i])) return (hit = all[i]).has_value();
            return false;
        },
        120s);
    return hit;
}

std::string formValue(const cldtest::Recorded& r, const std::string& key) {
    for (const auto& [k, v] : cldtest::formItems(r.body))
        if (k == key) return v;
    return {};
}

class PlayerAccountE2e : public TwoPlayers {
protected:
    tvxtest::TempDir home_;
    std::string config_ = home_.path() + "/config", videos_ = home_.path() + "/Videos";
    std::unique_ptr<Player> first_, second_;
    Window firstMain_ = 0, secondMain_ = 0;

    PlayerAccountE2e() {
        // The players' own per-user folders: the token store, and the Movies location through
        // the user's folder list.
        std::filesystem::create_directories(config_);
        tvxtest::writeFile(config_ + "/user-dirs.dirs", "XDG_VIDEOS_DIR=\"" + videos_ + "\"\n");
        env_.push_back("XDG_CONFIG_HOME=" + config_);
    }
    void appendConf(const std::string& lines) const {
        std::ofstream(install_.data() + "/tarvix.conf", std::ios::app) << lines;
    }
    std::string storePath() const { return config_ + "/tvx/lumio-tokens.json"; }
    // The store's entries; empty when there is no store.
    std::map<std::string, std::string> store() const {
        std::map<std::string, std::string> out;
        std::error_code ec;
        if (!std::filesystem::exists(storePath(), ec)) return out;
        boost::system::error_code parse;
        const boost::json::value v = boost::json::parse(tvxtest::readFile(storePath()), parse);
        if (!parse && v.is_object())
            for (const auto& m : v.as_object())
                if (m.value().is_string()) out[std::string(m.key())] = std::string(m.value().as_string());
        return out;
    }
    std::string recordings(const std::string& instance) const { return videos_ + "/Tarvix-" + instance; }

    // Both players booted to the launcher, side by side.
    void startBoth() {
        ASSERT_TRUE(openDisplay()) << "Xvfb did not start";
        first_ = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64"}, env_);
        second_ = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64_1"}, env_);
        ASSERT_TRUE(first_->started() && second_->started());
        firstMain_ = boot(*first_, "Pie64", 0);
        ASSERT_NE(firstMain_, 0u) << install_.log();
        secondMain_ = boot(*second_, "Pie64_1", kSecondX);
        ASSERT_NE(secondMain_, 0u) << install_.log();
        // The side bar's buttons enable with the guest's first frame.
        for (const Player* p : {first_.get(), second_.get()})
            ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, p->pid(), "plrShowGuestView"); }, kBootBound))
                << install_.log();
    }

    void stopBoth() {
        ASSERT_TRUE(requestStop("Pie64_1"));
        EXPECT_EQ(second_->waitExit(), 0);
        ASSERT_TRUE(requestStop("Pie64"));
        EXPECT_EQ(first_->waitExit(), 0);
    }

    // Gives the player's main window the keyboard, and waits until the player knows: a click into
    // a window of a player whose window is not active opens nothing.
    void activate(const Player& player, Window main) {
        Display* d = display_.get();
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(d, &focus, &revert);
        if (focus == main) return;
        const std::string activated = "[effectOnWindowActivate] active:1";
        const size_t activations = countBy(install_, player.pid(), activated);
        XSetInputFocus(d, main, RevertToParent, CurrentTime);
        XSync(d, False);
        waitUntil([&] { return countBy(install_, player.pid(), activated) > activations; }, 10s);
    }

    // The recording pop-up of the side bar's record button, or 0 when it did not open.
    Window openRecordPopup(const Player& player, Window main) {
        Display* d = display_.get();
        for (int attempt = 0; attempt < 3; ++attempt) {
            activate(player, main);
            const std::vector<Window> before = windowsOf(d, player.pid());
            clickAt(d, main, sizeOf(d, main).w - 17, kRecordButtonY);
            if (const Window popup = waitNewWindow(d, player.pid(), before, 320, 20s)) return popup;
        }
        Shot(d, DefaultRootWindow(d), "account_no_record_popup.png");
        return 0;
    }

    // The pop-up's account icon, left of its "My Videos" button in the first row, shown while an
    // account is signed in: its centre, or x -1 when the pop-up shows none.
    std::pair<int, int> recordAccountIcon(Window popup, const char* shotName) {
        Display* d = display_.get();
        int left = -1, row = -1;
        waitUntil([&] {
            const Shot s(d, popup);
            const int margin = (s.width() - 320) / 2;
            row = margin + 14 + 12;
            for (int x = s.width() - margin - 14; x > s.width() / 2; --x)
                if (same(s.at(x, row), kSecondary, 6)) left = x;
            return left > 0;
        });
        std::this_thread::sleep_for(300ms);
        const Shot s(d, popup, shotName);
        if (left < 0) return {-1, -1};
        // The icon's light outline in its 26-pixel square.
        int light = 0;
        for (int y = row - 13; y < row + 13; ++y)
            for (int x = left - 6 - 26; x < left - 6; ++x)
                light += s.at(x, y).r + s.at(x, y).g + s.at(x, y).b > 3 * 150;
        return {light > 20 ? left - 6 - 13 : -1, row};
    }

    // The service account's sign-out from the recording pop-up: its prompt (titled with the
    // user's name), then the confirmation.
    void signOutFromRecordPopup(const Player& player, Window main, const char* name, const char* shotName) {
        Display* d = display_.get();
        const Window popup = openRecordPopup(player, main);
        ASSERT_NE(popup, 0u) << install_.log();
        // Plain copies: clang 14 cannot capture a structured binding in the lambda below.
        const auto icon = recordAccountIcon(popup, "account_record_popup.png");
        const int x = icon.first, y = icon.second;
        ASSERT_GT(x, 0) << "the account icon";
        Window prompt = 0;
        ASSERT_TRUE(clickUntil(
            [&] {
                if (!isMapped(d, popup)) return false;
                clickAt(d, popup, x, y);
                return true;
            },
            [&] { return (prompt = windowOf(d, player.pid(), name)) != 0; }))
            << "the sign-out prompt, titled with the user's name\n"
            << install_.log();
        std::this_thread::sleep_for(500ms);
        Shot(d, prompt, shotName);
        Window confirm = 0;
        ASSERT_TRUE(clickUntil(
            [&] {
                return clickButton(d, prompt, {kAccent, kAccentHover});
            },
            [&] { return (confirm = windowOf(d, player.pid(), "Confirm sign out")) != 0; }))
            << "its Sign Out\n"
            << install_.log();
        ASSERT_TRUE(clickUntil(
            [&] {
                return clickButton(d, confirm, {kDanger, kDangerHover});
            },
            [&] { return windowOf(d, player.pid(), "Confirm sign out") == 0; }))
            << "the confirmation's Sign Out";
    }

    // The first player's pop-up of its top bar's account button (`width` wide: the sign-in or
    // the sign-out one), or 0 when it did not open.
    Window openAccountPopup(int width) {
        Display* d = display_.get();
        for (int attempt = 0; attempt < 3; ++attempt) {
            activate(*first_, firstMain_);
            const std::vector<Window> before = windowsOf(d, first_->pid());
            clickAt(d, firstMain_, sizeOf(d, firstMain_).w - kAccountButtonFromRight, kTopBarY);
            if (const Window popup = waitNewWindow(d, first_->pid(), before, width, 20s)) return popup;
        }
        return 0;
    }

    // The gallery of the player, opened with its shortcut; 0 when it did not show.
    Window openGallery(const Player& player, Window main) {
        Display* d = display_.get();
        activate(player, main);
        Window gallery = 0;
        for (int attempt = 0; attempt < 3 && gallery == 0; ++attempt) {
            typeKeys(d, {XK_Control_L, XK_Shift_L}, XK_6);
            waitUntil([&] { return (gallery = windowOf(d, player.pid(), "Media manager")) != 0; }, 10s);
        }
        return gallery;
    }
};

TEST_F(PlayerAccountE2e, SignOutRewritesEveryInstancesVideosAndTheOtherPlayerReopensItsGallery) {
    // Signed in before the players start, with an uploaded recording and moment in each instance.
    appendConf(
        "tvx.lumio_signin_completed=\"1\"\ntvx.lumio_username=\"Ada Player\"\n"
        "tvx.lumio_email=\"ada.player@example.com\"\ntvx.channel_handle=\"ada-player\"\n");
    std::filesystem::create_directories(config_ + "/tvx");
    ::chmod((config_ + "/tvx").c_str(), 0700);
    tvxtest::writeFile(storePath(), R"({"tvx.refresh_token":"old-refresh","tvx.token":"old-access"})");
    ::chmod(storePath().c_str(), 0600);
    for (const std::string instance : {"Pie64", "Pie64_1"}) {
        makeVideo(recordings(instance) + "/recording-" + instance + ".mp4",
                  R"({"mode":"fullRecording","uploadStatus":"true","videoId":"rec-)" + instance + "\"}",
                  kRecordingThumbnail);
        makeVideo(recordings(instance) + "/Moments/moment-" + instance + ".mp4",
                  R"({"mode":"moments","uploadStatus":"true","videoId":"mom-)" + instance + "\"}", kMomentThumbnail);
    }
    ASSERT_NO_FATAL_FAILURE(startBoth());
    Display* d = display_.get();

    // The second player's gallery opens on its moments: the moment's thumbnail.
    const Window before = openGallery(*second_, secondMain_);
    ASSERT_NE(before, 0u) << install_.log();
    ASSERT_TRUE(waitUntil([&] { return colourIn(d, before, kMomentThumbnail) > 2000; })) << "the moment is listed";
    Shot(d, before, "account_gallery_before_signout.png");

    ASSERT_NO_FATAL_FAILURE(signOutFromRecordPopup(*first_, firstMain_, "Ada Player", "account_signout_prompt.png"));
    ASSERT_TRUE(waitUntil([&] {
        return loggedBy(install_, first_->pid(), "signOutLumioAccount, accountType: moments");
    })) << install_.log();
    for (const char* instance : {"Pie64_1", "Pie64"})
        EXPECT_TRUE(waitUntil(
            [&] {
                return loggedBy(install_, first_->pid(),
                                std::string("Clearing video metadata for instance : ") + instance);
            },
            60s))
            << instance << "\n"
            << install_.log();

    // The second player heard of it (call 2032) and shows its gallery again, a new window
    // without the moment.
    EXPECT_TRUE(waitUntil([&] { return loggedBy(install_, second_->pid(), "plrUpdateMediaGalleryOnSignOut"); }))
        << install_.log();
    Window after = 0;
    ASSERT_TRUE(waitUntil([&] {
        after = windowOf(d, second_->pid(), "Media manager");
        return after != 0 && after != before;
    })) << "the gallery reopened";
    EXPECT_TRUE(waitUntil([&] { return colourIn(d, after, kMomentThumbnail) == 0; }))
        << "the moment is gone from the list";
    std::this_thread::sleep_for(500ms);
    Shot(d, after, "account_gallery_after_signout.png");
    EXPECT_EQ(windowsOf(d, second_->pid(), "Media manager").size(), 1u);

    // Every instance's recordings read as never uploaded, its moments as no moments at all.
    for (const std::string instance : {"Pie64", "Pie64_1"}) {
        EXPECT_TRUE(waitUntil(
            [&] {
                return commentOf(recordings(instance) + "/recording-" + instance + ".mp4") ==
                       R"({"mode":"fullRecording"})";
            },
            60s))
            << instance << ": " << commentOf(recordings(instance) + "/recording-" + instance + ".mp4");
        EXPECT_TRUE(waitUntil(
            [&] { return commentOf(recordings(instance) + "/Moments/moment-" + instance + ".mp4").empty(); }, 60s))
            << instance << ": " << commentOf(recordings(instance) + "/Moments/moment-" + instance + ".mp4");
    }
    // The account is gone from the shared configuration and the store.
    const std::string conf = tvxtest::readFile(install_.data() + "/tarvix.conf");
    EXPECT_EQ(conf.find("Ada Player"), std::string::npos) << conf;
    EXPECT_EQ(store().count("tvx.token"), 0u);
    EXPECT_EQ(store().count("tvx.refresh_token"), 0u);
    stopBoth();
}

TEST_F(PlayerAccountE2e, TokensOfASigninInOnePlayerAreReadByTheOtherAndItsSignOutReachesTheFirst) {
    // The cloud-gaming service of the running player's cloud folder, its "lumio_data" enciphered
    // under a passphrase of this run, with the currency on and the login page's stand-in.
    const std::string passphrase = run("python3 -c 'import uuid; print(uuid.uuid4())'");
    ASSERT_TRUE(plrSetPayloadPassphrase(passphrase));
    std::string lumioData = tvxtest::readFile(std::string(TVX_SOURCE_DIR) + "/Tests/fakecloud/lumio_data.json");
    for (size_t at; (at = lumioData.find("{{BASE}}")) != std::string::npos;) lumioData.replace(at, 8, cldtest::base());
    boost::json::object boot;
    boot["lumio_data"] = plrEncryptPayload(lumioData);
    cldtest::setRule("/loft_player/get_boot_time_data", {200, QByteArray::fromStdString(boost::json::serialize(boot))});
    ruleFromFile("/accounts/oauth2/v1/token", "lumio_token.json");
    ruleFromFile("/accounts/users/v1/userinfo", "lumio_userinfo.json");
    ruleFromFile("/wallet/pebcoin/v1/check-balance", "lumio_balance.json");
    ruleFromFile("/api/vid/v1/getChannel", "lumio_channel.json");
    ruleFromFile("/api/vid/v1/getVideoList", "lumio_video_list.json");
    cldtest::setRule("/accounts/oauth2/v1/revoke", {200, "{}"});
    appendConf("tvx.tarvix_cloud_url=\"" + cldtest::base() + "\"\ntvx.cloud_ca_file=\"" + cldtest::caFile() +
               "\"\ntvx.feature.pebcoin=\"1\"\n");
    const std::string browserLog = home_.path() + "/browser.log";
    env_.insert(env_.end(), {"TVX_PAYLOAD_PASSPHRASE=" + passphrase,
                             "DEFAULT_BROWSER=" + std::string(TVX_SOURCE_DIR) + "/Tests/fakecloud/browser",
                             "TVX_FAKE_BROWSER_DELAY=1", "TVX_FAKE_BROWSER_LOG=" + browserLog});
    const size_t from = cldtest::requests().size();
    ASSERT_NO_FATAL_FAILURE(startBoth());
    Display* d = display_.get();
    for (const Player* p : {first_.get(), second_.get()})
        ASSERT_TRUE(
            waitUntil([&] { return loggedBy(install_, p->pid(), "getBootTimeData response received"); }, kBootBound))
            << install_.log();
    EXPECT_TRUE(store().empty());

    // The first player signs in from its top bar's account button: Login, the browser's page
    // posts its code, and the code's tokens land in the store for the service account and
    // this instance's currency account.
    const size_t reloads = countBy(install_, second_->pid(), "plrOnConfChangedClbk");
    const std::vector<Window> beforeLogin = windowsOf(d, first_->pid());
    const Window signin = openAccountPopup(248);
    ASSERT_NE(signin, 0u) << "the account pop-up\n" << install_.log();
    std::this_thread::sleep_for(500ms);
    Shot(d, signin, "account_signin_popup.png");
    // Login: the prompt to finish in the browser shows until the page has posted its code. A
    // loaded machine may take long to start the browser (the player waits for it).
    ASSERT_TRUE(clickUntil(
        [&] {
            return clickButton(d, signin, {kAccent, kAccentHover});
        },
        [&] { return loggedBy(install_, first_->pid(), "signinToPebCoin"); }))
        << "Login\n"
        << install_.log();
    bool checkBrowser = false;
    std::optional<cldtest::Recorded> exchange;
    waitUntil(
        [&] {
            checkBrowser = checkBrowser || windowOf(d, first_->pid(), "Check your browser") != 0;
            const auto all = cldtest::requests();
            for (size_t i = from; i < all.size(); ++i)
                if (all[i].path() == "/accounts/oauth2/v1/token" && formValue(all[i], "grant_type") == "code")
                    exchange = all[i];
            return exchange.has_value();
        },
        120s);
    ASSERT_TRUE(exchange) << tvxtest::readFile(browserLog) << install_.log();
    EXPECT_EQ(formValue(*exchange, "code"), "fake-code");
    EXPECT_TRUE(checkBrowser || waitUntil([&] { return windowOf(d, first_->pid(), "Check your browser") != 0; }, 5s))
        << "\"Check your browser\" while the page signs in";
    ASSERT_TRUE(
        waitUntil([&] { return loggedBy(install_, first_->pid(), "getUserInfo response received - pebcoin"); }, 60s))
        << install_.log();
    // The store holds each token sealed: no token text on disk.
    std::map<std::string, std::string> tokens = store();
    for (const char* key : {"tvx.token", "tvx.refresh_token", "tvx.instance.Pie64.refresh_token"})
        EXPECT_EQ(tokens[key].rfind("enc1:", 0), 0u) << key << ": " << tokens[key];
    EXPECT_EQ(tvxtest::readFile(storePath()).find("fake-"), std::string::npos) << "no token in clear in the store";
    EXPECT_EQ(tokens.count("tvx.instance.Pie64_1.refresh_token"), 0u);
    EXPECT_EQ(tvxtest::readFile(install_.data() + "/tarvix.conf").find("fake-"), std::string::npos)
        << "no token in the configuration";
    // The second player reloads the configuration twice, after the tokens and after the user's
    // name: its recording pop-up then offers the sign-out, titled with that name.
    ASSERT_TRUE(waitUntil([&] { return countBy(install_, second_->pid(), "plrOnConfChangedClbk") >= reloads + 2; }))
        << install_.log();

    // The second player signs the service account out: it revokes the refresh token that the
    // first one stored, and clears the service's entries.
    const size_t beforeSignout = cldtest::requests().size();
    ASSERT_NO_FATAL_FAILURE(
        signOutFromRecordPopup(*second_, secondMain_, "Ada Player", "account_signout_prompt_other.png"));
    const auto revoke = waitRequest(beforeSignout, "/accounts/oauth2/v1/revoke",
                                    [](const cldtest::Recorded& r) { return formValue(r, "instance") == "Pie64_1"; });
    ASSERT_TRUE(revoke) << install_.log();
    EXPECT_EQ(formValue(*revoke, "token"), "fake-refresh-token") << "the store's token, as the first player wrote it";
    ASSERT_TRUE(waitUntil([&] { return store().count("tvx.token") == 0; })) << "the service's tokens cleared";
    tokens = store();
    EXPECT_EQ(tokens.count("tvx.refresh_token"), 0u);
    EXPECT_EQ(tokens.count("tvx.instance.Pie64.refresh_token"), 1u) << "the first one's currency stays";

    // The first player hears of it (call 2032, then the configuration) and reads the account as
    // signed out: its recording pop-up shows no account any more.
    ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, first_->pid(), "plrUpdateMediaGalleryOnSignOut"); }))
        << install_.log();
    ASSERT_TRUE(waitUntil([&] { return countBy(install_, first_->pid(), "plrOnConfChangedClbk") > 0; }));
    // What the sign-in opened in the first player goes, so that its main window takes clicks again.
    ASSERT_TRUE(waitUntil([&] {
        bool none = true;
        for (Window w : windowsOf(d, first_->pid()))
            if (std::find(beforeLogin.begin(), beforeLogin.end(), w) == beforeLogin.end()) {
                closeWindow(d, w);
                none = false;
            }
        return none;
    })) << "the sign-in's windows close";
    const Window popup = openRecordPopup(*first_, firstMain_);
    ASSERT_NE(popup, 0u) << install_.log();
    EXPECT_EQ(recordAccountIcon(popup, "account_record_popup_signed_out.png").first, -1) << "no account icon";
    closeWindow(d, popup);

    // Its currency account, still signed in, signs out with its own token from the file the
    // second player rewrote.
    const size_t beforeCurrency = cldtest::requests().size();
    const Window account = openAccountPopup(264);
    ASSERT_NE(account, 0u) << install_.log();
    std::this_thread::sleep_for(500ms);
    Shot(d, account, "account_currency_signout_popup.png");
    {
        const int margin = (sizeOf(d, account).w - 264) / 2;
        clickAt(d, account, margin + 12 + 120, margin + 12 + 40 + 10 + 1 + 10 + 16);  // "Sign out"
    }
    const auto currencyRevoke =
        waitRequest(beforeCurrency, "/accounts/oauth2/v1/revoke",
                    [](const cldtest::Recorded& r) { return formValue(r, "instance") == "Pie64"; });
    ASSERT_TRUE(currencyRevoke) << install_.log();
    EXPECT_EQ(formValue(*currencyRevoke, "token"), "fake-refresh-token");
    EXPECT_TRUE(waitUntil([&] { return store().empty(); })) << "nothing left in the store";
    stopBoth();
}

}  // namespace
