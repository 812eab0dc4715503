// The calls whose work depends on the configuration store: the desktop shortcut
// after an install, the advertising id and gamepad vibration.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "HcallHostStub.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHost.h"
#include "ui/UiGamepad.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

// Shared by the test thread and the worker that runs posted tasks, so calls is read and changed
// only while mutex is held.
struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> calls;

    void add(std::string what) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(what));
        changed.notify_all();
    }
    // Every call so far once the worker has run a marker task posted after them.
    std::vector<std::string> settled() {
        // The marker works as a barrier because tasks run in the order they were posted: once it
        // is the last entry, the tasks posted before it have recorded their calls. It is posted
        // before the lock is taken, since add locks the same mutex.
        hcallPost([this] { add("settled"); });
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 10s, [&] { return !calls.empty() && calls.back() == "settled"; });
        // Leaves the marker out of the result. The list can be empty here only after the wait
        // timed out, and stepping back from its end would then leave the range.
        std::vector<std::string> out(calls.begin(), calls.end() - (calls.empty() ? 0 : 1));
        calls.clear();
        return out;
    }
};
Seen g_seen;

}  // namespace

// Recording stand-ins for the handlers these calls reach.
void plrOnAppInstalledHcall(const std::string& package, const std::string&, const std::string&, int, const std::string&,
                            const std::string&, const std::string&, bool, bool, const std::string&) {
    g_seen.add("installed " + package);
}
void plrRemoveDesktopShortcuts(const std::string& package) { g_seen.add("remove " + package); }
void plrCreateDesktopShortcut(const std::string& package, const std::string& appLabel,
                              const std::string& iconFileName) {
    g_seen.add("create " + package + " " + appLabel + " " + iconFileName);
}
void uiGamepadVibrate(int durationMs) { g_seen.add("vibrate " + std::to_string(durationMs)); }

namespace {

class HcallConfTest : public testing::Test {
protected:
    // The store is opened once for the suite, so a setting made by one test is still there in the
    // next. Each test therefore sets the settings it depends on.
    static void SetUpTestSuite() {
        dir_ = new tvxtest::TempDir;
        path_ = dir_->file("tarvix.conf");
        tvxtest::writeFile(path_, "tvx.instance.Pie64.fb_width=\"1920\"\n");
        ASSERT_EQ(confInit(path_, false, false), 0);
        // With Pie64 current, the instance key android_google_ad_id ends up in the file as
        // tvx.instance.Pie64.android_google_ad_id.
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Waits out tasks left over from an earlier test and throws their record away, so that each
    // test starts with an empty list.
    void SetUp() override { g_seen.settled(); }

    // Puts the encoded request at the start of a zeroed area and decodes it on the calling thread.
    // The encoded bytes must fit in HCALL_AREA_SIZE, as the copy does not check. The response is
    // filled with 0xAA first, so a result of 0 can only come from a reply that was really written.
    bool call(uint32_t id, std::vector<GmsgArg> args) {
        std::vector<uint8_t> area(HCALL_AREA_SIZE, 0);
        const std::string bytes = gmsgEncodeToString(id, args);
        std::memcpy(area.data(), bytes.data(), bytes.size());
        response_.fill(0xAA);
        return hcallDecode(area.data(), area.size(), response_.data());
    }
    int32_t result() const {
        int32_t v;
        std::memcpy(&v, response_.data(), 4);
        return v;
    }
    // Only the package and the update flag vary. Of the fixed arguments, the label and the icon
    // name come back in the "create" entry, which shows that they reach the shortcut handler in
    // the right places.
    static bool installed(const char* package, bool isUpdate, HcallConfTest* t) {
        return t->call(HCALL_OnAppInstalled,
                       {gmsgStr(package), gmsgStr("Main"), gmsgStr("Label"), gmsgInt(3), gmsgStr("1.0"),
                        gmsgStr("icon.png"), gmsgStr("store"), gmsgBool(isUpdate), gmsgBool(false), gmsgStr("id")});
    }

    static tvxtest::TempDir* dir_;
    static std::string path_;
    std::array<uint8_t, HCALL_AREA_SIZE> response_{};
};
tvxtest::TempDir* HcallConfTest::dir_ = nullptr;
std::string HcallConfTest::path_;

TEST_F(HcallConfTest, DesktopShortcutFollowsTheInstallWhenTheSettingIsOn) {
    struct Case {
        bool setting, isUpdate;
        std::vector<std::string> calls;
    };
    // The first row is an update with the setting off, so neither remove nor create may follow.
    // The other two differ only in isUpdate: an old shortcut is removed first for an update, but
    // not for a fresh install.
    const std::vector<Case> cases = {
        {false, true, {"installed a"}},
        {true, false, {"installed a", "create a Label icon.png"}},
        {true, true, {"installed a", "remove a", "create a Label icon.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " isUpdate " << c.isUpdate);
        confSetBool("tvx.create_desktop_shortcuts", c.setting);
        ASSERT_TRUE(installed("a", c.isUpdate, this));
        EXPECT_EQ(result(), 0);
        // The reply does not wait for the shortcut work, so the list is compared only after
        // settled has let the worker catch up.
        EXPECT_EQ(g_seen.settled(), c.calls);
    }
    // Two installs in a row: each task finishes before the next one starts.
    confSetBool("tvx.create_desktop_shortcuts", true);
    ASSERT_TRUE(installed("a", false, this));
    ASSERT_TRUE(installed("b", true, this));
    EXPECT_EQ(g_seen.settled(), (std::vector<std::string>{"installed a", "create a Label icon.png", "installed b",
                                                          "remove b", "create b Label icon.png"}));
}

TEST_F(HcallConfTest, AdIdIsStoredAndCommitted) {
    ASSERT_TRUE(call(HCALL_SetGoogleAdId, {gmsgStr("3f2a-ad")}));
    EXPECT_EQ(result(), 0);
    EXPECT_FALSE(confIsModified()) << "committed in the call";
    EXPECT_THAT(tvxtest::readFile(path_), HasSubstr("tvx.instance.Pie64.android_google_ad_id=\"3f2a-ad\"\n"));

    // An id that no line of the file can hold keeps the stored one and does not
    // block the commits that follow.
    tvxtest::LogCapture log;
    // The request itself is well formed, so it is still accepted and answered with 0; the refusal
    // shows only in the log and in the value that stays stored.
    ASSERT_TRUE(call(HCALL_SetGoogleAdId, {gmsgStr(std::string(5000, 'x'))}));
    EXPECT_EQ(result(), 0);
    EXPECT_TRUE(log.contains(XLOG_MODULE_HCALL, "hcallSetGoogleAdIdClbk: the ad id cannot be stored (5000 bytes)"));
    EXPECT_EQ(confGetInstanceString("android_google_ad_id"), "3f2a-ad");
    // Changes an unrelated key so that the next commit has something to write. Had the oversized
    // id stayed pending in the store, this commit would fail or carry it along.
    confSetString("tvx.locale", "de");
    EXPECT_EQ(confCommit(), 0);
    const std::string file = tvxtest::readFile(path_);
    EXPECT_THAT(file, HasSubstr("tvx.locale=\"de\"\n"));
    EXPECT_THAT(file, HasSubstr("android_google_ad_id=\"3f2a-ad\"\n"));
    // Ten letters are enough to notice a cut-off part of the long id, not just the whole of it.
    EXPECT_THAT(file, Not(HasSubstr("xxxxxxxxxx")));
}

// The first row has all three conditions met, and each later row switches off exactly one, so a
// condition that is ignored fails in its own row. The request is answered with 0 either way.
TEST_F(HcallConfTest, VibrationNeedsReadyAndBothSettings) {
    struct Case {
        bool ready, detection, vibration, vibrates;
    };
    // Not ready: still starting, or stopping.
    const Case cases[] = {
        {true, true, true, true},
        {true, false, true, false},
        {true, true, false, false},
        {false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << " detection " << c.detection << " vibration "
                                        << c.vibration);
        tvxtest::setPlayerReady(c.ready);
        confSetBool("tvx.enable_gamepad_detection", c.detection);
        confSetBool("tvx.enable_gamepad_vibration", c.vibration);
        ASSERT_TRUE(call(HCALL_OnVibrate, {gmsgInt(250), gmsgStr("com.game")}));
        EXPECT_EQ(result(), 0);
        // A synchronous call: whatever it does is done when the request returns.
        std::lock_guard lock(g_seen.mutex);
        // Read directly rather than through settled, which would wait for the worker and so hide a
        // vibration that was posted instead of done within the call.
        EXPECT_EQ(g_seen.calls, c.vibrates ? std::vector<std::string>{"vibrate 250"} : std::vector<std::string>{});
        // Cleared by hand, since without settled the "vibrate 250" of the first row would still be
        // in the list for the second.
        g_seen.calls.clear();
    }
}

}  // namespace
