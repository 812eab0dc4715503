// Accounts, purchases, links, common commands, the ads prompt, affiliate
// tracking and the settings completions, reached from the simulated guest
// through the real guest-call service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "GuiContract.h"
#include "HcallFixture.h"
#include "PlrGuardedState.h"
#include "plr/PlrBackend.h"

using namespace hcalltest;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// Windows keeps the user's choice of http handler under this key, as the name of a program
// association in the value "ProgId".
constexpr char kUserChoice[] = "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice";

class PlrHcallAccountsTest : public HcallFixture {
protected:
    void SetUp() override {
        // The base has to run first: it sets the foreground package to "", which would wipe the
        // "com.front" set below.
        HcallFixture::SetUp();
        g_plr->adsBackend = std::make_shared<PlrAdsBackend>();
        plrtest::setForegroundPackage("com.front");
        // The registry value is not part of what the base sets up, so a browser chosen by one test
        // is cleared here for the next.
        xregSetString(WIN_HKEY_CURRENT_USER, kUserChoice, "ProgId", "");
    }
    void TearDown() override {
        g_plr->adsBackend.reset();
        HcallFixture::TearDown();
    }
    // Lines of the handlers' own log and the call service's, for secrets.
    bool loggedAnywhere(const std::string& text) const {
        for (int module : {XLOG_MODULE_PLR, XLOG_MODULE_HCALL, XLOG_MODULE_BRIDGE})
            if (log_->contains(module, text)) return true;
        return false;
    }
    void purchase(const std::string& source, const std::string& data) {
        guestCall(HCALL_OnIAPCompleted, {gmsgStr(source), gmsgStr(data)});
    }
    // A purchase can also record the ads call, so the claims are picked out by their prefix to be
    // compared exactly.
    std::vector<std::string> claims() {
        std::vector<std::string> out;
        for (const std::string& line : calls())
            if (line.rfind("checkAndClaimPebcoinReward", 0) == 0) out.push_back(line);
        return out;
    }
    // The default browser is the given program under the given association.
    void setDefaultBrowser(const std::string& progId, const std::string& program) {
        // The choice is stored in two steps, as on Windows: the user's key names an association,
        // and that association's open command names the program. The program is quoted so that a
        // path with spaces stays one word.
        xregSetString(WIN_HKEY_CURRENT_USER, kUserChoice, "ProgId", progId);
        xregSetString(WIN_HKEY_CLASSES_ROOT, progId + "\\shell\\open\\command", "", "\"" + program + "\" -- \"%1\"");
    }
};

TEST_F(PlrHcallAccountsTest, PurchaseTable) {
    // The stored date is the local time less this offset: at local second 1000 the handler stores
    // 900.
    g_plr->adsBackend->serverClockOffset = 100;
    // payment_details and purchase_details are strings that hold JSON of their own, so they are
    // parsed a second time. A case below gives purchase_details as an object instead, and it is
    // refused.
    const std::string full = R"({"package_name":"com.shop","amount":"4.99","currency":"USD","is_pebcoin_order":true,)"
                             R"("payment_details":"{\"data\":{\"description\":\"Gems\",\"price\":\"4.99\"}}",)"
                             R"("purchase_details":"{\"orderId\":\"ORDER-SECRET\"}"})";
    // "dated" covers two effects that go together: the purchase date is stored and the ads side is
    // told.
    struct Case {
        const char* source;
        std::string data;
        bool dated;
        std::string claim;  // "" for none
        const char* logged;
    };
    // "gplay" never claims a reward, and an iap_status of false leaves the purchase undated; a
    // missing one counts as true. Only "lumio" has its amount and details read: "other" with
    // amount "3" still claims 0. Without a package name the app in front is used. A bad detail
    // stops the claim but comes after the dating, whereas text that isn't JSON stops both.
    const Case cases[] = {
        {"gplay", R"({"iap_status":true})", true, "", nullptr},
        {"gplay", R"({"iap_status":false})", false, "", nullptr},
        {"lumio", full, true,
         R"(checkAndClaimPebcoinReward("PEBCOIN_IAP", 4.99, "com.shop", "lumio", "ORDER-SECRET", )"
         R"("{"currency" : "USD","is_pebcoin_order" : true,"payment_details" : {"description" : "Gems",)"
         R"("pebcoinPrice" : "0","price" : "4.99","priceCurrencyCode" : ""}}"))",
         nullptr},
        {"lumio", R"({"amount":"no number"})", true,
         R"(checkAndClaimPebcoinReward("PEBCOIN_IAP", 0, "com.front", "lumio", "", "{"currency" : ""}"))",
         "Failed to parse purchase amount"},
        {"lumio", R"({"amount":4.99})", true,
         R"(checkAndClaimPebcoinReward("PEBCOIN_IAP", 0, "com.front", "lumio", "", "{"currency" : ""}"))",
         "Failed to parse purchase amount"},
        {"lumio", R"({"payment_details":"{\"data\":{\"price\":4.99}}"})", true, "", "failed to parse data"},
        {"lumio", R"({"purchase_details":{"orderId":"x"}})", true, "", "failed to parse data"},
        {"", R"({})", true, R"(checkAndClaimPebcoinReward("PEBCOIN_IAP", 0, "com.front", "", "", "{}"))", nullptr},
        {"other", R"({"iap_status":false,"amount":"3"})", false,
         R"(checkAndClaimPebcoinReward("PEBCOIN_IAP", 0, "com.front", "other", "", "{}"))", nullptr},
        {"lumio", "not json", false, "", "failed to parse data"},
    };
    for (const Case& c : cases) {
        // Zero marks "not dated", so each case has to start from it.
        confSetI64("tvx.iap_date", 0);
        confCommit();
        plrfake::clearCalls();
        log_->clear();
        // Taken before the call, so that the stored second lies between this time and the time
        // after the call, both less the offset of 100.
        int64_t before = QDateTime::currentSecsSinceEpoch();
        purchase(c.source, c.data);
        std::string label = std::string(c.source) + " " + c.data;
        int64_t date = confGetI64("tvx.iap_date");
        if (c.dated) {
            EXPECT_GE(date, before - 100) << label;
            EXPECT_LE(date, QDateTime::currentSecsSinceEpoch() - 100) << label;
        } else {
            EXPECT_EQ(date, 0) << label;
        }
        EXPECT_EQ(has(calls(), "plrAdsOnIapCompleted()"), c.dated) << label;
        if (c.claim.empty()) {
            EXPECT_TRUE(claims().empty()) << label;
        } else {
            EXPECT_THAT(claims(), ElementsAre(c.claim)) << label;
        }
        if (c.logged) {
            EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, c.logged)) << label;
        }
        // The order id does reach the backend but must not reach a log, and neither may the
        // unparsable amount. Checked inside the loop, because the next case clears the log.
        EXPECT_FALSE(loggedAnywhere("ORDER-SECRET")) << label;
        EXPECT_FALSE(loggedAnywhere("no number")) << label;
    }
}

TEST_F(PlrHcallAccountsTest, AccountListRemovesNamedAccountsAfterUnlocking) {
    // Neither call may remove an account: the first has code 0 with a valid list, the second code
    // -1 with an array where an object is needed.
    guestCall(HCALL_AvailableLumioAccounts, {gmsgInt(0), gmsgStr(R"({"accounts":[{"accountName":"a"}]})")});
    guestCall(HCALL_AvailableLumioAccounts, {gmsgInt(-1), gmsgStr("[]")});
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "failed to parse accounts list"));
    EXPECT_EQ(guest_.reader.messages().size(), 0u);

    // The guest reads one removal, then holds its reader: the second removal
    // waits for it, and the player's state must stay free meanwhile.
    guest_.reader.hold();
    // Posted without guestCall(), which would wait for the worker to finish, and the worker can't
    // finish while the reader is held.
    uint32_t status = 99;
    const GmsgArg args[] = {
        gmsgInt(-1), gmsgStr(R"({"accounts":[{"accountName":""},{"accountName":"alice@x"},{"accountName":"b"}]})")};
    ASSERT_EQ(hcal_.call(HCALL_AvailableLumioAccounts, args, &status), 0);
    ASSERT_TRUE(guest_.reader.waitMessages(1, std::chrono::seconds(10)));
    // Gives the worker time to get from the first removal to the second, where it has to wait for
    // the reader.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool stateFree = false;
    // The lock is tried from a thread of its own, so the result doesn't depend on the test
    // thread's own use of the mutex. The join makes the flag's value visible here.
    std::thread([&] {
        if (g_plr->stateMutex.try_lock()) {
            stateFree = true;
            g_plr->stateMutex.unlock();
        }
    }).join();
    EXPECT_TRUE(stateFree);
    guest_.reader.release();
    // Three names were sent and two removals arrive: the empty name is skipped.
    EXPECT_THAT(guestCalls(2), ElementsAre("1030(alice@x)", "1030(b)"));
    // The handler may still be running after its last message, so its log is checked only once the
    // worker is past it.
    drain();
    EXPECT_FALSE(loggedAnywhere("alice@x"));
}

TEST_F(PlrHcallAccountsTest, AccountAddedAndRemovedSignInOrOut) {
    const std::string android = R"({"addAccountCaller":"android","Token":"TOKEN-SECRET","UserId":"u","email":"e@x"})";
    struct Case {
        bool feature;
        bool signedIn;
        std::string record;
        const char* expected;  // nullptr: nothing
    };
    // A sign-in needs all of these: the feature on, no sign-in yet, "android" as the caller and a
    // complete record. The fifth case lacks only the email and does nothing.
    const Case added[] = {
        {true, false, android, R"(pebcoinLoginCompleted("TOKEN-SECRET", "", true))"},
        {true, true, android, nullptr},
        {false, false, android, nullptr},
        {true, false, R"({"addAccountCaller":"web"})", nullptr},
        {true, false, R"({"addAccountCaller":"android","Token":"TOKEN-SECRET","UserId":"u"})", nullptr},
        {true, false, "not json", nullptr},
    };
    for (const Case& c : added) {
        confSetBool("tvx.feature.pebcoin", c.feature);
        confSetInstanceBool("pebcoin_signin_completed", c.signedIn);
        plrfake::clearCalls();
        guestCall(HCALL_OnLumioAccountAdded, {gmsgStr(c.record)});
        if (c.expected) {
            EXPECT_THAT(calls(), ElementsAre(c.expected)) << c.record;
        } else {
            EXPECT_TRUE(calls().empty()) << c.record;
        }
    }
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "failed to parse accounts info"));
    EXPECT_FALSE(loggedAnywhere("TOKEN-SECRET"));

    // Signing out needs both the feature and an earlier sign-in. The account the guest names isn't
    // passed on; the backend gets the fixed type "pebcoin".
    for (auto [feature, signedIn] : {std::pair{true, true}, {true, false}, {false, true}}) {
        confSetBool("tvx.feature.pebcoin", feature);
        confSetInstanceBool("pebcoin_signin_completed", signedIn);
        plrfake::clearCalls();
        guestCall(HCALL_OnLumioAccountRemoved, {gmsgStr("acct@x")});
        EXPECT_EQ(calls().size(), feature && signedIn ? 1u : 0u);
        if (feature && signedIn) {
            EXPECT_EQ(calls().front(), R"(signOutLumioAccount("pebcoin", true))");
        }
    }
    // The loop above ended with the feature off, so this also shows that the balance is fetched
    // whatever that setting says.
    guestCall(HCALL_OnPebcoinUpdated, {});
    EXPECT_TRUE(has(calls(), "getPebcoinBalance()"));
    EXPECT_FALSE(loggedAnywhere("acct@x"));
}

TEST_F(PlrHcallAccountsTest, GoogleSignInAndAccountList) {
    // The account id is stored while this instance, A, is the first in the list. With "B,A"
    // further down it stays empty, but the statistics are sent in both cases.
    confSetListString("tvx.installed_images", "A,B");
    guestCall(HCALL_OnGoogleLoginCompleted, {gmsgStr("me@x")});
    EXPECT_EQ(confGetString("tvx.tarvix_account_id"), "me@x");
    EXPECT_TRUE(has(calls(), R"(cldSendGoogleLoginCompletedStats("me@x"))"));

    confSetListString("tvx.installed_images", "B,A");
    confSetString("tvx.tarvix_account_id", "");
    plrfake::clearCalls();
    guestCall(HCALL_OnGoogleLoginCompleted, {gmsgStr("me@x")});
    EXPECT_EQ(confGetString("tvx.tarvix_account_id"), "");
    EXPECT_TRUE(has(calls(), R"(cldSendGoogleLoginCompletedStats("me@x"))"));

    // Action 0 appends without looking for duplicates, so the name stands there twice. Action 1
    // removes every copy at once, and the unknown action 5 changes nothing, though it is still
    // passed to the bridge.
    const std::pair<int, std::vector<std::string>> steps[] = {
        {0, {"me@x"}}, {0, {"me@x", "me@x"}}, {5, {"me@x", "me@x"}}, {1, {}}};
    for (const auto& [action, after] : steps) {
        guestCall(HCALL_GoogleAccountListUpdated, {gmsgStr("me@x"), gmsgInt(action)});
        EXPECT_EQ(confGetInstanceList("google_account_logins"), after) << action;
        EXPECT_TRUE(
            log_->contains(XLOG_MODULE_BRIDGE, "bridgeOnAccountListUpdatedRpc(A, xxxxx, " + std::to_string(action)))
            << action;
    }
    // Committed: a discard keeps the list.
    guestCall(HCALL_GoogleAccountListUpdated, {gmsgStr("you@x"), gmsgInt(0)});
    confDiscard();
    EXPECT_THAT(confGetInstanceList("google_account_logins"), ElementsAre("you@x"));
    EXPECT_FALSE(loggedAnywhere("me@x"));
}

// "ApplicationBrowser" leads to the store window and "UserBrowser" to the URL opener, which still
// checks the scheme. Any other kind opens nothing, even with a good link.
TEST_F(PlrHcallAccountsTest, PurchasePagesOpenInTheStoreWindowOrAWebBrowser) {
    guestCall(HCALL_HandleCustomIAP, {gmsgStr("ApplicationBrowser"), gmsgStr("https://shop.example/p?id=1")});
    guestCall(HCALL_HandleCustomIAP, {gmsgStr("UserBrowser"), gmsgStr("https://pay.example/x")});
    guestCall(HCALL_HandleCustomIAP, {gmsgStr("UserBrowser"), gmsgStr("file:///etc/passwd")});
    guestCall(HCALL_HandleCustomIAP, {gmsgStr("Other"), gmsgStr("https://pay.example/y")});
    EXPECT_THAT(calls(), ElementsAre(R"(main.fOpenTarvixStoreWindow("https://shop.example/p?id=1"))",
                                     R"(openUrl("https://pay.example/x"))"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "refused to open a link of scheme \"file\""));
}

TEST_F(PlrHcallAccountsTest, OpenUrlSchemeTable) {
    // Only http and https pass, in upper or lower case. A bare path and an empty text have no
    // scheme and are refused as well.
    const std::pair<const char*, bool> urls[] = {
        {"http://example.com/a", true},  {"https://example.com/a?b=c", true}, {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},   {"/usr/bin/xterm", false},           {"javascript:alert(1)", false},
        {"ms-settings:privacy", false},  {"ftp://example.com/", false},       {"", false},
        {"mailto:a@example.com", false},
    };
    for (auto [url, opened] : urls) {
        plrfake::clearCalls();
        guestCall(HCALL_OpenUrl, {gmsgStr(url)});
        EXPECT_EQ(calls().size(), opened ? 1u : 0u) << url;
        if (opened) {
            EXPECT_EQ(calls().front().rfind("openUrl(", 0), 0u) << url;
        }
    }
}

TEST_F(PlrHcallAccountsTest, BillingPagesOpenAsAnAppWindowOfChromeOrEdge) {
    const std::string argsFile = dir_.file("browser-args");
    const std::string browser = dir_.file("browser");
    {
        std::ofstream(browser) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << argsFile
                               << ".tmp\nmv " << argsFile << ".tmp " << argsFile << "\n";
    }
    fs::permissions(browser, fs::perms::owner_all);
    window_->setPosition(40, 30);
    plrtest::setForegroundPackage("lumio.billing.service2");

    setDefaultBrowser("MSEdgeHTM", browser);
    // Quotes and spaces would split or change the link if it went through a command line; it has
    // to arrive as a single argument.
    const std::string url = "https://bill.example/p?q=\"quoted\" and more";
    guestCall(HCALL_OpenUrl, {gmsgStr(url)});
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return fs::exists(argsFile); }));
    // The position is read back from the window, as the platform need not place it at exactly 40,
    // 30.
    EXPECT_EQ(tvxtest::readFile(argsFile), "--new-window\n-app=" + url +
                                               "\n--window-position=" + std::to_string(window_->x()) + "," +
                                               std::to_string(window_->y()) + "\n");
    EXPECT_TRUE(calls().empty());

    // A link that is no web page starts nothing.
    fs::remove(argsFile);
    guestCall(HCALL_OpenUrl, {gmsgStr("file:///etc/passwd")});
    // A program that doesn't start gives nothing to wait for, so the test allows it a short while
    // to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(argsFile));

    // Another browser, or another app in front: the desktop's handler.
    setDefaultBrowser("FirefoxURL", browser);
    guestCall(HCALL_OpenUrl, {gmsgStr("https://bill.example/1")});
    setDefaultBrowser("ChromeHTML", browser);
    plrtest::setForegroundPackage("com.front");
    guestCall(HCALL_OpenUrl, {gmsgStr("https://bill.example/2")});
    EXPECT_THAT(calls(), ElementsAre(R"(openUrl("https://bill.example/1"))", R"(openUrl("https://bill.example/2"))"));
}

TEST_F(PlrHcallAccountsTest, CommonCommandTable) {
    struct Case {
        int code;
        const char* name;
        const char* data;
        std::vector<std::string> effect;
        const char* logged;
    };
    // Sizes are read as leading digits, so " 1280px" gives 1280, while "" is invalid and
    // 99999999999 exceeds the int limit of 2147483647. Both numbers are parsed before anything is
    // done, so a bad height leaves no overlay behind.
    const Case cases[] = {
        {1, "1920", "1080", {"showSplitScreenOverlay(true)", "changeResolution(1920, 1080)"}, nullptr},
        {1, " 1280px", "720", {"showSplitScreenOverlay(true)", "changeResolution(1280, 720)"}, nullptr},
        {1, "1280", "", {}, "Error: Invalid argument for conversion to int: "},
        {1, "99999999999", "720", {}, "Error: Out of range for conversion to int: "},
        {2, "", "", {"showSplitScreenOverlay(true)", "restoreResolution()"}, nullptr},
        {3, "x", "y", {}, "code: HCALL_CC_hcallSplitAdsShowTimes(3), name: x, data: y"},
        {4, "", "", {"showSplitScreenOverlay(false)"}, "HCALL_CC_hcallSplitAdsEnterComplete"},
        {5, "", "", {"showSplitScreenOverlay(false)"}, "HCALL_CC_hcallSplitAdsExitComplete"},
        {9, "", "", {}, "code: UnknownCode(9)"},
    };
    for (const Case& c : cases) {
        plrfake::clearCalls();
        log_->clear();
        guestCall(HCALL_CommonCommand, {gmsgInt(c.code), gmsgStr(c.name), gmsgStr(c.data)});
        EXPECT_EQ(calls(), c.effect) << c.code << " " << c.name;
        if (c.logged) {
            EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, c.logged)) << c.code << " " << c.name;
        }
    }
    EXPECT_STREQ(plrHcallCommonCommandName(1), "HCALL_CC_hcallResizeResolution");
    EXPECT_STREQ(plrHcallCommonCommandName(2), "HCALL_CC_hcallRestoreResolution");
    // 0 and 6 lie just outside the known codes 1 to 5.
    EXPECT_STREQ(plrHcallCommonCommandName(0), "UnknownCode");
    EXPECT_STREQ(plrHcallCommonCommandName(6), "UnknownCode");
    // The call service's own line names the code too.
    EXPECT_TRUE(log_->contains(XLOG_MODULE_HCALL, "hcallCommonCommandClbk : code = UnknownCode(9)"));
}

TEST_F(PlrHcallAccountsTest, AdsPromptAndAffiliateTracking) {
    guestCall(HCALL_OnAdsInfoClick, {});
    EXPECT_THAT(calls(), ElementsAre("main.fShowAdsInfoPrompt(false)"));
    // The fixture sets no bridge client, so the bridge's log line is what shows that the call was
    // made, with the instance's name added.
    guestCall(HCALL_OnAffiliateTrackingCompleted, {gmsgStr("com.game")});
    EXPECT_TRUE(log_->contains(XLOG_MODULE_BRIDGE, "bridgeOnAffiliateTrackingCompletedRpc(A, com.game)"));
}

class PlrHcallSettingsTest : public PlrHcallAccountsTest {
protected:
    // The player holds a bare pointer into settings_, so it has to be cleared before settings_ is
    // reset or filled again.
    void open() {
        settings_.emplace();
        g_plr->settingsWindow = &settings_->window;
    }
    // The window goes before the base's TearDown, which still runs queued tasks. The pointer is
    // cleared first, so those tasks find no window instead of a destroyed one.
    void TearDown() override {
        g_plr->settingsWindow = nullptr;
        settings_.reset();
        PlrHcallAccountsTest::TearDown();
    }
    // A pending change that a commit keeps and a discard drops.
    void pend() { confSetString("tvx.media_folder", "pending" + std::to_string(++pending_)); }
    // The discard drops whatever wasn't committed, so the pending value survives only if the
    // handler committed it. A false result therefore also leaves the change gone.
    bool committed() {
        confDiscard();
        return confGetString("tvx.media_folder") == "pending" + std::to_string(pending_);
    }
    // Makes each pending value new ("pending1", "pending2"), so one committed earlier can't be
    // taken for the current one.
    int pending_ = 0;
    std::optional<FakeSettingsWindow> settings_;
};

TEST_F(PlrHcallSettingsTest, WithTheWindowOpenEachStatusReachesItsPage) {
    open();
    struct Case {
        uint32_t call;
        int status;
        std::vector<std::string> qml;
    };
    // Debugging and adb report to the window itself, clearing data to the advanced page, and root
    // and profile to the device page. The status is passed on unchanged, failures included.
    const Case cases[] = {
        {HCALL_OnClearAppDataCompleted, 3, {"advanceSetting.fOnAppDataCleared(3)"}},
        {HCALL_OnEnableInputDebuggingCompleted, 0, {"settingsWindow.fAdvanceSettingChangedClbk(0)"}},
        {HCALL_OnRootDeviceCompleted, 1, {"deviceProfile.fDeviceRootSettingChangedClbk(1)"}},
        {HCALL_OnSetDeviceProfileCompleted, 2, {"deviceProfile.fDeviceProfileSettingChangedClbk(2)"}},
        {HCALL_OnEnableAdbCompleted, 1, {"settingsWindow.fAdvanceSettingChangedClbk(1)"}},
    };
    for (const Case& c : cases) {
        pend();
        plrfake::clearCalls();
        guestCall(c.call, {gmsgInt(c.status)});
        EXPECT_EQ(calls(), c.qml) << c.call;
        // The page settles the pending change, not the handler.
        EXPECT_FALSE(committed()) << c.call;
    }
    EXPECT_TRUE(log_->contains(XLOG_MODULE_BRIDGE, "bridgeOnInstanceConfigurationChangedRpc(A)"));
}

// The window and its pages are the GUI thread's: a status that arrives as the
// user closes the window finds it gone when the GUI thread takes the status up.
TEST_F(PlrHcallSettingsTest, AStatusArrivingAsTheWindowClosesTouchesNothing) {
    for (uint32_t call : {HCALL_OnRootDeviceCompleted, HCALL_OnEnableAdbCompleted, HCALL_OnSetDeviceProfileCompleted}) {
        open();
        plrfake::clearCalls();
        uint32_t status = 99;
        const GmsgArg arg[] = {gmsgInt(0)};
        // guestCall() would also run the GUI thread's queue, and this test needs the status to
        // stay in that queue for now.
        ASSERT_EQ(hcal_.call(call, arg, &status), 0);
        // The worker has handled it, the GUI thread not yet: then the user closes the window.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ran = done->get_future();
        hcallPost([done] { done->set_value(); });
        // Blocks without running events, unlike pumpUntil(), so what the worker queued for the GUI
        // thread is still waiting when the window goes.
        ASSERT_EQ(ran.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        g_plr->settingsWindow = nullptr;
        settings_.reset();
        // Now the GUI thread runs the queued status, with the window already gone.
        drain();
        EXPECT_TRUE(calls().empty()) << call;
    }
}

TEST_F(PlrHcallSettingsTest, TheWindowLookupsAreForTheGuiThreadOnly) {
    // The check relies on assertions to catch a call from the wrong thread, so there is nothing to
    // observe in a build without them.
    if (!tvxtest::kGuiContractsChecked) GTEST_SKIP() << "assertions are off in this build";
    open();
    tvxtest::expectGuiThreadOnly({
        {"plrHcallQmlTarget", [] { plrHcallQmlTarget("sidebar"); }},
        {"plrHcallInvokeQml", [] { plrHcallInvokeQml(g_plr->settingsWindow, "fReloadSettingComboboxes", {}); }},
    });
}

TEST_F(PlrHcallSettingsTest, DebugBridgeAccessIsStoredOnSuccessOnly) {
    for (bool open : {true, false}) {
        if (open) this->open();
        // Stored as true while the request is false: a failure must leave true, and only the
        // success further down may turn it to false. The discard before each read shows that the
        // change was committed and not merely set.
        confSetBool("tvx.enable_adb_access", true);
        confCommit();
        g_plr->requestedAdbAccess = false;
        guestCall(HCALL_OnEnableAdbCompleted, {gmsgInt(1)});
        confDiscard();
        EXPECT_TRUE(confGetBool("tvx.enable_adb_access")) << open;
        guestCall(HCALL_OnEnableAdbCompleted, {gmsgInt(0)});
        confDiscard();
        EXPECT_FALSE(confGetBool("tvx.enable_adb_access")) << open;
        EXPECT_EQ(has(calls(), "settingsWindow.fAdvanceSettingChangedClbk(0)"), open);
        // The second pass needs the window closed, and has to store the same result without any
        // call to a page.
        g_plr->settingsWindow = nullptr;
        plrfake::clearCalls();
    }
}

TEST_F(PlrHcallSettingsTest, WithTheWindowClosedOnlyProfileAndLocaleSettleThemselves) {
    // A success status alone commits nothing here: with no page to settle the change, it stays
    // pending until something else decides.
    for (uint32_t call :
         {HCALL_OnClearAppDataCompleted, HCALL_OnEnableInputDebuggingCompleted, HCALL_OnRootDeviceCompleted}) {
        pend();
        plrfake::clearCalls();
        guestCall(call, {gmsgInt(0)});
        EXPECT_TRUE(calls().empty()) << call;
        EXPECT_FALSE(committed()) << call;
    }
    // The device profile is the exception: with the window closed the handler itself commits on
    // status 0, and on status 2 it does not.
    pend();
    guestCall(HCALL_OnSetDeviceProfileCompleted, {gmsgInt(0)});
    EXPECT_TRUE(committed());
    pend();
    guestCall(HCALL_OnSetDeviceProfileCompleted, {gmsgInt(2)});
    EXPECT_FALSE(committed());
    EXPECT_TRUE(log_->contains(XLOG_MODULE_BRIDGE, "bridgeOnInstanceConfigurationChangedRpc(A)"));
}

TEST_F(PlrHcallSettingsTest, LocaleSwitchOpenOrClosed) {
    for (bool isOpen : {false, true}) {
        if (isOpen) open();
        // Success stores the requested locale and failure the previous one. Both are set in each
        // pass, since the two halves below each use one of them.
        g_plr->previousLocale = "en-US";
        g_plr->requestedLocale = "de-DE";
        plrfake::clearCalls();
        guestCall(HCALL_OnSetLocaleCompleted, {gmsgInt(0)});
        confDiscard();
        EXPECT_EQ(confGetString("tvx.locale"), "de-DE");
        // Compared in order: the translations are loaded first, and an open window reloads its
        // boxes before it is told the status.
        std::vector<std::string> expected = {"plrLoadTranslations(\"de-DE\")", "plrGetAppExitPromotions()",
                                             "plrGetAppImagePreferenceFromCloud()", "setLocaleInBrowser()",
                                             "plrChatUpdateLocale(\"de-DE\")"};
        if (isOpen) {
            expected.push_back("settingsWindow.fReloadSettingComboboxes()");
            expected.push_back("settingsWindow.fPreferenceSettingChangedClbk(0)");
        }
        EXPECT_EQ(calls(), expected) << isOpen;

        plrfake::clearCalls();
        // The first half committed "de-DE", so reading "en-US" after a discard means the failure
        // wrote the old locale back and committed it. Translations and cloud data are not loaded
        // again.
        guestCall(HCALL_OnSetLocaleCompleted, {gmsgInt(4)});
        confDiscard();
        EXPECT_EQ(confGetString("tvx.locale"), "en-US");
        expected.clear();
        if (isOpen) {
            expected.push_back("settingsWindow.fReloadSettingComboboxes()");
            expected.push_back("settingsWindow.fPreferenceSettingChangedClbk(4)");
        }
        EXPECT_EQ(calls(), expected) << isOpen;
    }
}

}  // namespace
