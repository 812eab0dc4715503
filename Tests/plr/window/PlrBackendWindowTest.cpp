// The backend's window state, split-screen ads, orientation and engine
// settings against the started window and the recording fakes: the window
// arithmetic as tables, full screen and the mini player on the real QML, the
// split-ads state machine driven from a worker thread as the guest's
// CommonCommand handler drives it, and eco mode, airplane mode, the renderer
// queries and the device-profile reply with an injected clock and cloud.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QThread>

#include <chrono>
#include <thread>

#include "PlrGuardedState.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/geometry/PlrBackendGeometry.h"
#include "plr/window/PlrUi.h"

namespace plrfake2 {
// The function that answers a cloud request in the fake. A test assigns one that receives the
// client's callback and decides when, and on which thread, to run it; TearDown empties it so that
// no test inherits another's reply.
std::function<void(CldResponseCallback)>& cloudReply();
// The byte count the next memory trim reports. It is a reference, so a test assigns to it before
// each trim.
int64_t& trimmedBytes();
}  // namespace plrfake2

namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// ---- The arithmetic ----

PlrLayout layout16x9() {
    // The bars take 1 + 33 = 34 pixels of the width and 33 + 1 = 34 of the height. The aspect
    // ratio holds only for what remains inside them, so each expected size in the refit table is a
    // display size plus 34. At the minimum width of 276 the display is 242 wide.
    PlrLayout l;
    l.displayAspect = 16.0f / 9.0f;
    l.left = 1, l.top = 33, l.right = 33, l.bottom = 1;
    l.minimumWidth = 276;
    return l;
}

// The refit starts from the window's height: it subtracts the bars, multiplies by the aspect, adds
// the bars again and then applies the limits. The right edge is the anchor, so a change of width
// moves x, until the left side of the available area stops it.
TEST(PlrBackendGeometry, RefitKeepsTheHeightAndTheRightEdgeWithinTheLimits) {
    struct Case {
        const char* name;
        float aspect;
        QRect window, avail, expected;
    };
    const QRect screen(0, 0, 1920, 1040);
    // The minimum-width row in numbers: height 200 would give 166 * 9/16 + 34 = 127, below 276, so
    // the width becomes 276 and the height 242 * 16/9 + 34 = 464. The right edge stays at 500 +
    // 300 = 800, hence x = 524. In the "wider" row, (1920 - 34) * 9/32 + 34 = 564.
    const Case cases[] = {
        // (540 - 34) * 16/9 + 34 = 934: the window narrows, its right edge stays at 1100.
        {"height kept", 16.0f / 9.0f, QRect(100, 50, 1000, 540), screen, QRect(166, 50, 934, 540)},
        // 2240 x 1080 at height 540: 506 * 2.074 + 34 = 1083 wide, 83 wider than before.
        {"split strip", 2240.0f / 1080.0f, QRect(100, 50, 1000, 540), screen, QRect(17, 50, 1083, 540)},
        // Too narrow for the bars: the minimum width and the height that keeps the aspect for it.
        {"minimum width", 9.0f / 16.0f, QRect(500, 50, 300, 200), screen, QRect(524, 50, 276, 464)},
        // Wider than the screen: its width; taller than the screen then: its height and the width for it.
        {"wider", 32.0f / 9.0f, QRect(0, 0, 1000, 1000), screen, QRect(0, 0, 1920, 564)},
        {"taller", 9.0f / 32.0f, QRect(0, 0, 300, 4000), screen, QRect(0, 0, 317, 1040)},
        // The left edge would leave the screen: it stays at the available area's left side.
        {"left edge", 16.0f / 9.0f, QRect(10, 0, 300, 1040), screen, QRect(0, 0, 1822, 1040)},
        {"second screen", 16.0f / 9.0f, QRect(-1900, 0, 300, 1040), QRect(-1920, 0, 1920, 1040),
         QRect(-1920, 0, 1822, 1040)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh layout, so only the aspect differs from row to row.
        PlrLayout l = layout16x9();
        l.displayAspect = c.aspect;
        EXPECT_EQ(plrGeoRefit(l, c.window, c.avail), c.expected);
    }
}

// The window sits in the bottom right corner of the screen. Its size is given in physical pixels
// and divided by the device pixel ratio, while both rectangles passed in are logical.
TEST(PlrBackendGeometry, MiniPlayerSizeAndCorner) {
    struct Case {
        const char* name;
        double aspect;
        bool banner;
        double dpr;
        QRect screen, avail, expected;
    };
    const QRect fhd(0, 0, 1920, 1080);
    // Landscape is 440 x 280, so on a 1920 x 1080 screen the corner is at 1480, 800. At a ratio of
    // 1.5 it becomes 293 x 186: 440 / 1.5 = 293.3 and 280 / 1.5 = 186.7 both lose their fraction.
    // A banner adds width only, 88 in landscape (528) and 152 in portrait (396 against 244).
    const Case cases[] = {
        {"landscape", 16.0 / 9.0, false, 1.0, fhd, fhd, QRect(1480, 800, 440, 280)},
        {"landscape at 1.5", 16.0 / 9.0, false, 1.5, QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720),
         QRect(987, 534, 293, 186)},
        {"landscape with a banner", 16.0 / 9.0, true, 1.0, fhd, fhd, QRect(1392, 800, 528, 280)},
        {"portrait with a banner", 9.0 / 16.0, true, 1.0, fhd, fhd, QRect(1524, 616, 396, 464)},
        {"square is portrait", 1.0, false, 1.0, fhd, fhd, QRect(1676, 616, 244, 464)},
        // A taskbar at the bottom and one on the right keep the corner clear of them.
        {"bottom taskbar", 16.0 / 9.0, false, 1.0, fhd, QRect(0, 0, 1920, 1040), QRect(1480, 760, 440, 280)},
        {"right taskbar", 16.0 / 9.0, false, 1.0, fhd, QRect(0, 0, 1860, 1080), QRect(1420, 800, 440, 280)},
        // A taskbar on the left moves nothing.
        {"left taskbar", 16.0 / 9.0, false, 1.0, fhd, QRect(60, 0, 1860, 1080), QRect(1480, 800, 440, 280)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plrGeoMiniPlayer(c.aspect, c.banner, c.dpr, c.screen, c.avail), c.expected);
    }
}

// A maximised window gives up the space between the monitor and its work area. Both rectangles are
// in physical pixels, the result in logical ones, so the difference is divided by the ratio: 48 /
// 1.5 = 32 leaves 1280 - 32 = 1248.
TEST(PlrBackendGeometry, MaximisedWindowGivesTheShellItsSpace) {
    struct Case {
        const char* name;
        QRect monitor, work;
        double dpr;
        QRect expected;
    };
    // The corrected rectangle stays at 0, 0 even for a taskbar on the left or at the top; only its
    // width or height shrinks.
    const QRect wanted(0, 0, 1280, 720);
    // When the work area equals the monitor, one row is still given up (720 becomes 719), because
    // a window that covers the whole monitor would keep an auto-hidden taskbar from being reached.
    // In the last row 1 / 2 is half a logical pixel, which is rounded up to one.
    const Case cases[] = {
        {"auto-hidden taskbar", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 1.5, QRect(0, 0, 1280, 719)},
        {"48 px on the left at 1.5", QRect(0, 0, 1920, 1080), QRect(48, 0, 1872, 1080), 1.5, QRect(0, 0, 1248, 720)},
        {"on the right", QRect(0, 0, 1920, 1080), QRect(0, 0, 1872, 1080), 1.0, QRect(0, 0, 1232, 720)},
        {"at the bottom", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1032), 1.0, QRect(0, 0, 1280, 672)},
        {"at the top at 2", QRect(0, 0, 1920, 1080), QRect(0, 60, 1920, 1020), 2.0, QRect(0, 0, 1280, 690)},
        // Less than a logical pixel still takes one.
        {"a sliver", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1079), 2.0, QRect(0, 0, 1280, 719)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plrGeoMaximizedCorrection(wanted, c.monitor, c.work, c.dpr), c.expected);
    }
}

// ---- The backend on the started window ----

class PlrBackendWindowTest : public ::testing::Test {
protected:
    // The tests of the suite share one window, started here once. Whatever a test changes on it or
    // on g_plr therefore has to be put back, in TearDown or by the test itself.
    static void SetUpTestSuite() { plrtest::startWindow(); }
    // Function-local so that it outlives the fixture object, which gtest creates anew for each
    // test.
    static QRect& startGeometry() {
        static QRect r;
        return r;
    }
    void SetUp() override {
        // Only the first test finds the rectangle null and records the geometry. Later tests must
        // not record it again, or they would take over a size that is no longer the starting one.
        if (startGeometry().isNull()) startGeometry() = g_plr->mainWindow->geometry();
        plrfake::reset();
        // Each test gets a backend of its own, so saved frame sizes, pending actions and the eco
        // mode's memory do not carry over. The global pointer has to lead to it as well, since
        // code that goes through g_plr must reach the same object as the test.
        backend_ = std::make_unique<PlrBackend>();
        saved_ = g_plr->plrBackend;
        g_plr->plrBackend = backend_.get();
        plrSetState(Ready);
        g_plr->guestFrameWidth = 1280;
        g_plr->guestFrameHeight = 720;
        g_plr->displayAspect = 16.0f / 9.0f;
        g_plr->orientation = 0;
        plrtest::setForegroundPackage("com.game");
        g_plr->isMuted = false;
        g_plr->guestVolume = 7;
        // The height is derived from the width, so the window starts with a shape that fits the
        // 16:9 display and a later refit has nothing to correct on its own account.
        plrSetMainWindowGeometry(100, 100, 800, plrWindowHeightForWidth(800));
        plrtest::settle();
    }
    void TearDown() override {
        // Full screen is left first, while the global pointer still leads to this test's backend.
        // The switch is queued, so the loop has to run until the flag drops.
        if (g_plr->isFullscreen) {
            backend_->setFullScreen(false);
            tvxtest::pumpUntil([] { return !g_plr->isFullscreen; });
        }
        // Whatever a delayed step still has queued is dropped with the backend.
        ASSERT_TRUE(plrBackendGuestCallsFlushed(10000));
        g_plr->plrBackend = saved_;
        backend_.reset();
        plrSetState(Initializing);
        // The clock, the dialog hook and the cloud reply may hold references to locals of the
        // finished test, such as its list of dialogs, so they are emptied here before anything can
        // call them again.
        plrBackendSetClock({});
        plrSetDialogHook({});
        plrfake2::cloudReply() = {};
        // The device-profile test lets this point to an object on its own stack, which is gone by
        // now.
        g_plr->settingsWindow = nullptr;
        if (g_plr->adsBackend) g_plr->adsBackend->splitAdsPermitted = false;
        // Drops the edits that were never committed, among them fb_width, fb_height and the change
        // made by pendingEdit().
        confDiscard();
        // The window as the other tests find it.
        g_plr->guestFrameWidth = 1280;
        g_plr->guestFrameHeight = 720;
        g_plr->displayAspect = 16.0f / 9.0f;
        g_plr->orientation = 0;
        g_plr->mainWindow->showNormal();
        const QRect r = startGeometry();
        plrSetMainWindowGeometry(r.x(), r.y(), r.width(), r.height());
        // The window system may apply a new geometry later than the call returns, so the next test
        // must not start before it has arrived.
        tvxtest::pumpUntil([r] { return g_plr->mainWindow->geometry() == r; });
        plrRepositionChildWindows();
        plrtest::settle();
    }
    // The calls sent to the guest so far (the sender thread sends them in order).
    static Calls guestCalls(const std::string& prefix = "gcall") {
        EXPECT_TRUE(plrBackendGuestCallsFlushed(10000));
        return plrfake::callsOf(prefix);
    }
    // Runs `work` on a thread of its own, as the guest-call worker would.
    static void onWorker(const std::function<void()>& work) { std::thread(work).join(); }
    // The frame size changes on the main thread after the worker has returned, so this pumps
    // events until it matches and gives false when the time runs out.
    static bool frameIs(int w, int h) {
        return tvxtest::pumpUntil([&] { return g_plr->guestFrameWidth == w && g_plr->guestFrameHeight == h; });
    }
    // An unsaved edit of a settings page: the opposite of what the file holds.
    static void pendingEdit() {
        confSetInstanceBool("enable_vsync", false);
        // When the file already holds false, writing false is no change and the property does not
        // count as modified; true is then the value that differs. Tests use this edit to prove
        // that the backend writes only its own key and leaves the rest of the page unsaved.
        if (!confIsInstancePropModified("enable_vsync")) confSetInstanceBool("enable_vsync", true);
    }
    // Sets the configured display size, against which the strip is measured: 2240 reported with
    // fb_width 1920 makes a strip of 320. Nothing is committed, so confDiscard() in TearDown
    // undoes it.
    void splitAdsInstance(int fbWidth, int fbHeight) {
        confSetInstanceI32("fb_width", fbWidth);
        confSetInstanceI32("fb_height", fbHeight);
        confSetInstanceBool("split_ad_enabled", true);
    }
    std::unique_ptr<PlrBackend> backend_;
    PlrBackend* saved_ = nullptr;
};

// setFullScreen() is a toggle. Its argument is not the wanted state: the same call with false both
// enters and leaves full screen here. Each call has to decide its direction when it runs, not when
// it is queued, or two quick calls would both enter.
TEST_F(PlrBackendWindowTest, TwoQuickFullScreenSwitchesEndWhereTheSecondLeaves) {
    backend_->setFullScreen(false);
    backend_->setFullScreen(false);
    EXPECT_FALSE(g_plr->isFullscreen) << "both switches wait for the caller to return";
    plrtest::settle();
    EXPECT_FALSE(g_plr->isFullscreen);
    EXPECT_NE(g_plr->mainWindow->windowState(), Qt::WindowFullScreen);
    backend_->setFullScreen(false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->windowState() == Qt::WindowFullScreen; }));
    EXPECT_TRUE(g_plr->isFullscreen);
    // The chat window is hidden on entering only, so the two entries of the sequence give two
    // calls and the exit between them gives none.
    EXPECT_EQ(plrfake::callsOf("plrChatWindowHide").size(), 2u) << "on, off, on";
    EXPECT_EQ(plrfake::callsOf("edgeScroll").back(), "edgeScroll(1)") << "full screen scrolls at the edges";
    // From another thread, as the delayed switch calls it.
    onWorker([this] { backend_->setFullScreen(false); });
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !g_plr->isFullscreen; }));
    EXPECT_EQ(plrfake::callsOf("edgeScroll").back(), "edgeScroll(0)");
}

// Unlike setFullScreen(), changeFullScreenState() takes the wanted state, so a call for the state
// already reached does nothing. The maximised flag survives full screen because it is what tells
// the way back which window state to restore.
TEST_F(PlrBackendWindowTest, LeavingFullScreenReturnsToTheMaximisedWindow) {
    backend_->onMaximizeClicked();
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->windowState() == Qt::WindowMaximized; }));
    backend_->changeFullScreenState(false);  // not in full screen: nothing
    plrtest::settle();
    EXPECT_FALSE(g_plr->isFullscreen);
    backend_->changeFullScreenState(true);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->isFullscreen; }));
    EXPECT_TRUE(g_plr->isMaximized) << "full screen keeps the flag";
    backend_->changeFullScreenState(true);  // already there: nothing
    plrtest::settle();
    EXPECT_TRUE(g_plr->isFullscreen);
    backend_->changeFullScreenState(false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !g_plr->isFullscreen; }));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->windowState() == Qt::WindowMaximized; }));
    backend_->onRestoreClicked();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->windowState() == Qt::WindowNoState; }));
    EXPECT_FALSE(g_plr->isMaximized);
}

TEST_F(PlrBackendWindowTest, MiniPlayerTakesTheScreensCornerAndSendsItsStatistic) {
    backend_->resizeToMiniPlayer();
    QScreen* screen = g_plr->mainWindow->screen();
    // The expected rectangle comes from the function whose numbers the table above checks, since
    // the size of the screen the test runs on is not known beforehand.
    const QRect expected = plrGeoMiniPlayer(16.0 / 9.0, false, screen->devicePixelRatio(), screen->geometry(),
                                            screen->availableGeometry());
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return g_plr->mainWindow->geometry() == expected; }))
        << g_plr->mainWindow->geometry().width() << "x" << g_plr->mainWindow->geometry().height();
    EXPECT_EQ(plrfake::callsOf("plrChatFitToPlayer"), Calls{"plrChatFitToPlayer()"});
    EXPECT_EQ(plrfake::callsOf("cldSendMiniModeStats"), Calls{"cldSendMiniModeStats(com.game,0)"});
}

TEST_F(PlrBackendWindowTest, PinCursorAndAspectQueries) {
    // The signal is named by its text signature, so a wrong signature would not fail to compile;
    // the count of one below is what shows that the connection works.
    QSignalSpy pinned(backend_.get(), SIGNAL(plrWinPinToTopChanged(bool)));
    backend_->setPinToTop(true);
    EXPECT_EQ(plrfake::callsOf("kmmOverlaySetPinToTop"), Calls{"kmmOverlaySetPinToTop(1)"});
    ASSERT_EQ(pinned.count(), 1);
    EXPECT_TRUE(pinned.at(0).at(0).toBool());
    g_plr->cursorName = "moba";
    EXPECT_TRUE(backend_->isMobaCursorSupported());
    // The comparison is exact: neither a longer name with the same beginning nor another letter
    // case counts as the moba cursor.
    for (const char* other : {"moba_right", "Moba", "default"}) {
        g_plr->cursorName = other;
        EXPECT_FALSE(backend_->isMobaCursorSupported()) << other;
    }
    g_plr->cursorName = "default";
    EXPECT_NEAR(backend_->getAspectedRatio(), 16.0 / 9.0, 1e-6);
    // With width equal to height neither side is longer, so this pins down the tie: 1 is portrait,
    // the same rule as in the mini player's square row.
    g_plr->guestFrameWidth = g_plr->guestFrameHeight = 1000;
    EXPECT_EQ(backend_->getOrientation(), 1) << "a square frame is portrait";
}

// ---- Split-screen ads and orientation ----

TEST_F(PlrBackendWindowTest, SplitAdsStripWidensTheDisplayAndItsRestoreGivesTheSavedSizeBack) {
    // The configured size, 1920 x 1080, differs on purpose from the current frame of 1280 x 720.
    // The restore below must return to the frame that was saved, and the two sizes tell it apart
    // from a return to the configured one.
    splitAdsInstance(1920, 1080);
    // Small enough to grow on any screen (the offscreen one is 800 wide).
    plrSetMainWindowGeometry(0, 0, 400, plrWindowHeightForWidth(400));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->width() == 400; }));
    const int widthBefore = g_plr->mainWindow->width();
    // Both calls come from the worker in the guest's order: first the announcement of the overlay,
    // then the wider display.
    onWorker([this] {
        backend_->showSplitScreenOverlay(true);
        backend_->changeResolution(2240, 1080);
    });
    ASSERT_TRUE(frameIs(2240, 1080));
    // 2240 - 1920 = 320, in guest pixels. The banner's width below is measured in window pixels
    // instead.
    EXPECT_EQ(backend_->getAdsScreenWidth(), 320);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return g_plr->mainWindow->width() > widthBefore; })) << "the window grows";
    // At an unchanged height the display grows by 2240 / 1920, about a sixth, and the banner gets
    // exactly the pixels the window gained.
    EXPECT_EQ(g_plr->adsBackend->pSplitBannerAdWidth(), g_plr->mainWindow->width() - widthBefore);
    EXPECT_EQ(plrfake::callsOf("plrAdsHideBannerAds"), Calls{"plrAdsHideBannerAds()"});
    // A second report while the strip shows keeps the first saved size.
    onWorker([this] { backend_->changeResolution(2240, 1080); });
    plrtest::settle();
    onWorker([this] { backend_->restoreResolution(); });
    ASSERT_TRUE(frameIs(1280, 720));
    EXPECT_EQ(backend_->getAdsScreenWidth(), 0);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return g_plr->mainWindow->width() == widthBefore; }));
    // The banner's width is the growth of the window but not less than 0, so the negative
    // difference of the restore counts as none.
    EXPECT_EQ(g_plr->adsBackend->pSplitBannerAdWidth(), 0) << "a window that shrinks gives the banner nothing";
    // A restore without a saved size only drops the strip.
    onWorker([this] { backend_->restoreResolution(); });
    plrtest::settle();
    EXPECT_TRUE(frameIs(1280, 720));
    // A portrait instance grows downwards.
    splitAdsInstance(1080, 1920);
    onWorker([this] { backend_->changeResolution(1080, 2240); });
    EXPECT_TRUE(frameIs(1080, 2240));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->orientation == 1; })) << "the display turned portrait";
    onWorker([this] { backend_->restoreResolution(); });
    EXPECT_TRUE(frameIs(1280, 720));
    // A size of 0 changes nothing.
    onWorker([this] { backend_->changeResolution(0, 2240); });
    plrtest::settle();
    EXPECT_TRUE(frameIs(1280, 720));
}

// Moves and resizes reach the strip's width through the window's position messages.
TEST_F(PlrBackendWindowTest, AResizeWithTheStripKeepsItItsShareOfTheNewSize) {
    splitAdsInstance(1920, 1080);
    plrSetMainWindowGeometry(0, 0, 400, plrWindowHeightForWidth(400));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->width() == 400; }));
    onWorker([this] {
        backend_->showSplitScreenOverlay(true);
        backend_->changeResolution(2240, 1080);
    });
    ASSERT_TRUE(frameIs(2240, 1080));
    // The banner's width is set only after the window has been refitted, later than the frame
    // size. Waiting for it also keeps the divisor of the ratio below from being 0.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->adsBackend->pSplitBannerAdWidth() > 0; }));
    const int stripBefore = g_plr->adsBackend->pSplitBannerAdWidth();
    const int heightBefore = g_plr->mainWindow->height();
    // Both sides shrink to three quarters, so a strip of 40 pixels should end near 30.
    g_plr->mainWindow->resize(g_plr->mainWindow->width() * 3 / 4, heightBefore * 3 / 4);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return g_plr->adsBackend->pSplitBannerAdWidth() != stripBefore; }))
        << g_plr->mainWindow->width() << "x" << g_plr->mainWindow->height() << " from " << heightBefore;
    // The share is compared with the height the window really has, as the backend may correct the
    // requested size to keep the aspect. The tolerance of 0.05 covers the rounding to whole
    // pixels, which weighs more on a narrow strip.
    EXPECT_NEAR(double(g_plr->adsBackend->pSplitBannerAdWidth()) / stripBefore,
                double(g_plr->mainWindow->height()) / heightBefore, 0.05);
    onWorker([this] { backend_->restoreResolution(); });
    ASSERT_TRUE(frameIs(1280, 720));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->adsBackend->pSplitBannerAdWidth() == 0; }));
}

// Command 3 takes the ads away and command 2 brings them back. On the way in the command goes
// first and the switch follows later, so that the guest can return to its normal size before the
// window changes; on the way out the switch comes first and the command follows.
TEST_F(PlrBackendWindowTest, FullScreenWithSplitAdsSuspendsThemFirstAndBringsThemBackAfterwards) {
    splitAdsInstance(1920, 1080);
    backend_->checkSplitAdAndSetFullScreen(true);
    EXPECT_EQ(guestCalls("gcallCommonCommand"), Calls{"gcallCommonCommand(3,,)"}) << "the ads go at once";
    EXPECT_FALSE(g_plr->isFullscreen) << "the switch waits for the guest's restore";
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->isFullscreen; }));
    // Clears the command sent on the way in, so that the next checks see only what leaving sends.
    plrfake::clear();
    backend_->checkSplitAdAndSetFullScreen(true);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !g_plr->isFullscreen; })) << "leaving is at once";
    // Read directly after the exit: the command that brings the ads back is still delayed at this
    // point, and the pump in the next step is what lets it out.
    EXPECT_TRUE(guestCalls("gcallCommonCommand").empty());
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("gcallCommonCommand").empty(); }));
    EXPECT_EQ(guestCalls("gcallCommonCommand"), Calls{"gcallCommonCommand(2,,)"}) << "the configured state returns";
    // Without split-screen ads the switch is all there is.
    confSetInstanceBool("split_ad_enabled", false);
    plrfake::clear();
    backend_->checkSplitAdAndSetFullScreen(false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->isFullscreen; }));
    EXPECT_TRUE(guestCalls("gcallCommonCommand").empty());
}

// A rotation requested while the strip shows is kept as a pending action. The restore of the frame
// size releases it, whereas another report of a widened display discards it.
TEST_F(PlrBackendWindowTest, RotationWithTheStripWaitsForTheRestoreAndStaleActionsAreDropped) {
    splitAdsInstance(1920, 1080);
    onWorker([this] { backend_->changeResolution(2240, 1080); });
    ASSERT_TRUE(frameIs(2240, 1080));
    // The flushed list holds the suspend command alone, and the orientation is still 0: the click
    // has been accepted but not carried out.
    backend_->onRotateClicked();
    EXPECT_EQ(guestCalls(), Calls{"gcallCommonCommand(3,,)"}) << "no rotation while the strip shows";
    EXPECT_EQ(g_plr->orientation, 0);
    onWorker([this] { backend_->restoreResolution(); });
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->orientation == 1; })) << "the rotation follows the restore";
    EXPECT_EQ(guestCalls("gcallSetPreferredOrientation"), Calls{"gcallSetPreferredOrientation(1)"});
    // Portrait back to landscape has no strip to wait for.
    plrfake::clear();
    backend_->onRotateClicked();
    EXPECT_EQ(g_plr->orientation, 0);
    EXPECT_EQ(guestCalls(), Calls{"gcallSetPreferredOrientation(0)"});

    // A rotation that waited, but the guest widened its display again instead: it is dropped.
    onWorker([this] { backend_->changeResolution(2240, 1080); });
    ASSERT_TRUE(frameIs(2240, 1080));
    plrfake::clear();
    backend_->onRotateClicked();
    // This repeated report arrives in place of the restore the rotation waits for. The restore
    // after it belongs to a later state and must not set off the old click.
    onWorker([this] { backend_->changeResolution(2240, 1080); });
    plrtest::settle();
    onWorker([this] { backend_->restoreResolution(); });
    ASSERT_TRUE(frameIs(1280, 720));
    // A dropped action gives no signal to wait for. The test lets time pass for a delayed step to
    // fall due, then runs the queued events, and only then checks that nothing was sent.
    std::this_thread::sleep_for(1500ms);
    plrtest::settle();
    EXPECT_EQ(g_plr->orientation, 0);
    EXPECT_TRUE(guestCalls("gcallSetPreferredOrientation").empty());
}

// The call to kmmIsDevModeEnabled serves as the mark that the editor is being opened. It has to be
// missing while the action waits for the strip to go.
TEST_F(PlrBackendWindowTest, EditorOpensAtOnceWithoutAStripAndAfterTheRestoreWithOne) {
    confSetInstanceBool("split_ad_enabled", false);
    backend_->temporarilyToggleSplitAds(false, true);
    EXPECT_TRUE(plrfake::callsOf("kmmIsDevModeEnabled").empty()) << "ads off: nothing to do";
    EXPECT_TRUE(guestCalls().empty());
    splitAdsInstance(1920, 1080);
    backend_->temporarilyToggleSplitAds(false, true);
    EXPECT_EQ(plrfake::callsOf("kmmIsDevModeEnabled").size(), 1u) << "no strip: the editor opens at once";
    EXPECT_EQ(guestCalls(), Calls{"gcallCommonCommand(3,,)"});
    // Takes back the suspension from the step above; without it the second half would begin with
    // the ads already switched off for the editor.
    backend_->resetSplitAdsState();
    onWorker([this] { backend_->changeResolution(2240, 1080); });
    ASSERT_TRUE(frameIs(2240, 1080));
    plrfake::clear();
    backend_->temporarilyToggleSplitAds(false, true);
    EXPECT_TRUE(plrfake::callsOf("kmmIsDevModeEnabled").empty()) << "the strip goes first";
    onWorker([this] { backend_->restoreResolution(); });
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("kmmIsDevModeEnabled").empty(); }));
}

// Three things decide: the permission, the age of the last purchase, and the cloud's time, which
// is the local clock minus serverClockOffset. A purchase date of 0 stands for no purchase and
// passes the age check.
TEST_F(PlrBackendWindowTest, SplitAdsNeedPermissionAndAnOldEnoughPurchaseByTheCloudsClock) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1800000000);
    // A fixed clock makes the boundary exact to the second, which the real time could not.
    plrBackendSetClock([now] { return now; });
    PlrAdsBackend* ads = g_plr->adsBackend.get();
    ads->splitAdsMinIapAgeDays = 60;
    const std::string key = "tvx.instance.Pie64.split_ad_enabled";
    confSetInstanceBool("split_ad_enabled", false);
    ASSERT_EQ(confCommit(), 0);
    struct Case {
        const char* name;
        bool permitted;
        int64_t purchase;
        int clockOffset;
        bool stored;
    };
    const int64_t day = 86400;
    // 60 days are 5184000 s, and an age of exactly that much is enough. With an offset of 5 the
    // same purchase is only 5183995 s old by the cloud's clock and is refused. The first and third
    // rows differ in the permission alone.
    const Case cases[] = {
        {"not permitted", false, 0, 0, false},
        {"purchase 30 days ago", true, now.toSecsSinceEpoch() - 30 * day, 0, false},
        {"never purchased", true, 0, 0, true},
        {"exactly 60 days", true, now.toSecsSinceEpoch() - 60 * day, 0, true},
        {"60 days by the local clock, less by the cloud's", true, now.toSecsSinceEpoch() - 60 * day, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with false in the file, so a true afterwards can only come from its own
        // call. The commit has to come before pendingEdit(), or it would save that edit too.
        confSetInstanceBool("split_ad_enabled", false);
        ASSERT_EQ(confCommit(), 0);
        pendingEdit();
        plrfake::clear();
        ads->splitAdsPermitted = c.permitted;
        ads->serverClockOffset = c.clockOffset;
        confSetI64("tvx.iap_date", c.purchase);
        backend_->enableSplitAds(true);
        EXPECT_EQ(confGetInstanceBool("split_ad_enabled"), c.stored);
        EXPECT_EQ(guestCalls(), c.stored ? Calls{"gcallCommonCommand(2,,)"} : Calls{});
        // Holds for the refused cases as well, because they change nothing.
        EXPECT_FALSE(confIsPropModified(key)) << "written at once when stored";
        EXPECT_TRUE(confIsInstancePropModified("enable_vsync")) << "the page's own edit stays unsaved";
    }
    // TearDown withdraws the permission but leaves the offset as it is, so it is put back here.
    ads->serverClockOffset = 0;
    plrfake::clear();
    backend_->enableSplitAds(false);
    EXPECT_FALSE(confGetInstanceBool("split_ad_enabled"));
    EXPECT_EQ(guestCalls(), Calls{"gcallCommonCommand(3,,)"});
}

TEST_F(PlrBackendWindowTest, GameOrientationStopsTheAppThenSendsItsJson) {
    // The app is stopped before the new orientation goes out; the list compares the order as well
    // as the calls.
    backend_->setGameOrientation(QStringLiteral("Portrait"));
    EXPECT_EQ(guestCalls(),
              (Calls{"gcallStopApp(com.game)",
                     R"(gcallSetCustomAppOrientation([{"packageName":"com.game","orientation":"Portrait"}]))"}));
    // Texts with quotes stay one well-formed member each.
    plrfake::clear();
    // A quote in the package name or the orientation has to be escaped in the JSON. Text joined
    // without escaping would end the string early and change the structure of the message.
    plrtest::setForegroundPackage("com.\"odd");
    backend_->setGameOrientation(QStringLiteral("Land\"scape"));
    EXPECT_EQ(guestCalls("gcallSetCustomAppOrientation"),
              Calls{R"(gcallSetCustomAppOrientation([{"packageName":"com.\"odd","orientation":"Land\"scape"}]))"});
    EXPECT_FALSE(backend_->isGameOrientationSupported()) << "no app cache: no user app";
}

// ---- Engine settings ----

TEST_F(PlrBackendWindowTest, EcoModeMutesOnlyAnAudibleGuestAndRestoresItsState) {
    struct Step {
        bool mutedBefore;
        bool enable;
        int fps;
        Calls calls;
    };
    // The rows build on each other. Rows two and four have the same input, a muted guest and eco
    // mode going off, yet only row four unmutes, since only in row three was it eco mode that did
    // the muting. Reordering the rows changes their meaning.
    const Step steps[] = {
        // Muted already: no volume call either way.
        {true, true, 10, {"gcallSetMaxFps(10)"}},
        {true, false, 0, {"gcallSetMaxFps(60)"}},
        // Audible: muted for eco mode, unmuted after the guest reported the mute.
        {false, true, 5, {"gcallSetVolume(1,7)", "gcallSetMaxFps(5)"}},
        {true, false, 0, {"gcallSetVolume(0,7)", "gcallSetMaxFps(60)"}},
    };
    pendingEdit();
    for (const Step& s : steps) {
        plrfake::clear();
        // Takes the place of the guest's own report of its mute state, which the fakes do not
        // send.
        g_plr->isMuted = s.mutedBefore;
        backend_->enableEcoMode(s.enable, s.fps);
        EXPECT_EQ(guestCalls(), s.calls);
        EXPECT_EQ(g_plr->ecoMode.load(), s.enable);
        // Switching off passes 0 as the frame rate, which is no setting to keep, so the stored
        // value is checked only after switching on.
        if (s.enable) {
            EXPECT_EQ(backend_->getEcoModeMaxFps(), s.fps);
        }
    }
    EXPECT_FALSE(confIsInstancePropModified("eco_mode_max_fps")) << "its frame rate is written at once";
    EXPECT_TRUE(confIsInstancePropModified("enable_vsync")) << "nothing else is";
    plrfake::clear();
    backend_->setEcoModeMaxFps(12);
    EXPECT_EQ(guestCalls(), Calls{"gcallSetMaxFps(12)"});
    EXPECT_FALSE(confIsInstancePropModified("eco_mode_max_fps"));
    plrfake::clear();
    backend_->enableHighFps(true);
    EXPECT_TRUE(guestCalls().empty()) << "high frame rates only change the setting";
    EXPECT_TRUE(confIsInstancePropModified("enable_high_fps"));
}

// The limit is 7 * 86400 = 604800 s and has to be exceeded: exactly seven days give no advice, one
// second more does.
TEST_F(PlrBackendWindowTest, AirplaneModeAdvisesARestartOnlyAfterMoreThanSevenDays) {
    // The clocks go forward in much of Europe on this day. In such a zone 604800 s earlier is
    // 11:00 on the clock, not 12:00, so the limit holds only when elapsed seconds are compared
    // rather than days and times of day.
    const QDateTime now = QDateTime(QDate(2026, 3, 29), QTime(12, 0, 0));
    plrBackendSetClock([now] { return now; });
    std::vector<PlrDialogInfo> dialogs;
    // The hook collects the dialogs instead of showing them, so no window waits for an answer. It
    // refers to a local vector, and TearDown removes it.
    plrSetDialogHook([&](const PlrDialogInfo& info) { dialogs.push_back(info); });
    backend_->setAirplaneModeSetting(true);
    EXPECT_EQ(confGetInstanceString("airplane_mode_active_time"), "20260329T120000");
    EXPECT_EQ(guestCalls(), Calls{"gcallSetAirplaneMode(1)"});
    EXPECT_EQ(plrfake::callsOf("cldSendAirplaneModeStats"), Calls{"cldSendAirplaneModeStats(com.game,enable)"});
    struct Case {
        const char* name;
        std::string since;
        bool advised;
    };
    // A text that does not fit the stored format gives no time to count from, and a time in the
    // future gives a negative age. Neither leads to the advice.
    const Case cases[] = {
        {"604800 s", now.addSecs(-604800).toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toStdString(), false},
        {"604801 s", now.addSecs(-604801).toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toStdString(), true},
        {"never switched on", "", false},
        {"malformed", "2026-03-01 12:00", false},
        {"in the future", "20270101T000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        plrfake::clear();
        confSetInstanceString("airplane_mode_active_time", c.since);
        // The mode is not switched on again between the rows, so from the second row on the advice
        // depends on the stored time alone and not on a real change from on to off.
        backend_->setAirplaneModeSetting(false);
        ASSERT_EQ(dialogs.size(), c.advised ? 1u : 0u);
        EXPECT_EQ(confGetInstanceString("airplane_mode_active_time"), c.since) << "the stored time stays";
        EXPECT_FALSE(confIsInstancePropModified("airplane_mode_active"));
        EXPECT_EQ(guestCalls(), Calls{"gcallSetAirplaneMode(0)"});
    }
    backend_->setAirplaneModeSetting(false);
    // 700000 s are a little over eight days, well past the limit, so this call must produce the
    // dialog whose texts are checked below.
    confSetInstanceString("airplane_mode_active_time",
                          now.addSecs(-700000).toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toStdString());
    dialogs.clear();
    backend_->setAirplaneModeSetting(false);
    ASSERT_EQ(dialogs.size(), 1u);
    const PlrDialogInfo& d = dialogs[0];
    EXPECT_EQ(d.type, 4);
    EXPECT_EQ(d.title, "Restart required");
    EXPECT_EQ(d.description,
              "We recommend restarting Tarvix because you have been in Airplane mode for an extended "
              "period of time.");
    EXPECT_EQ(d.image, "Restart");
    EXPECT_EQ(d.button1Text, "Restart");
    EXPECT_TRUE(d.button2Text.isEmpty());
    EXPECT_EQ(d.buttonSize, "medium");
    // Only the presence of the action is checked. It is not run, because its button is the one
    // that restarts.
    EXPECT_TRUE(bool(d.button1Action));
}

// Kept outside the test because the fake that returns it is a lambda without captures.
bool g_vulkan = false;
TEST_F(PlrBackendWindowTest, RendererQueriesAndTheVulkanAnswerWrittenAlone) {
    GrApi* api = grGetApi();
    // The renderer table is shared by the whole program, so it is copied as a whole and put back
    // below. Up to that point the test uses only EXPECT: an ASSERT that failed would return early
    // and leave the fakes in place.
    const GrApi saved = *api;
    EXPECT_EQ(backend_->getGraphicsRendererName(), QString()) << "no renderer: no name";
    EXPECT_FALSE(backend_->getIsVulkanSupported());
    // The two bytes are the UTF-8 form of one letter. Read as Latin-1 they would become two
    // characters, and the comparison below would fail.
    api->getRendererName = [] { return "Soft GPU \xC3\xA9"; };
    api->isHwAstcSupported = [] { return true; };
    api->isVulkanSupported = [] { return g_vulkan; };
    g_vulkan = true;
    pendingEdit();
    EXPECT_EQ(backend_->getGraphicsRendererName(), QStringLiteral("Soft GPU \u00e9"));
    EXPECT_EQ(backend_->getPgaIsHwAstcSupported(), 1);
    EXPECT_TRUE(backend_->getIsVulkanSupported());
    // The query has a side effect: it stores the answer in the settings and commits that key
    // alone, so that a page's unsaved edits are not written along with it.
    EXPECT_TRUE(confGetInstanceBool("vulkan_supported"));
    EXPECT_FALSE(confIsInstancePropModified("vulkan_supported")) << "written at once";
    EXPECT_TRUE(confIsInstancePropModified("enable_vsync")) << "the other pending change is not";
    *api = saved;
    // The frame rate goes to the guest at once, but its setting stays an unsaved change, unlike
    // the one for eco mode.
    backend_->setMaxFps(45);
    EXPECT_EQ(guestCalls(), Calls{"gcallSetMaxFps(45)"});
    EXPECT_TRUE(confIsInstancePropModified("max_fps"));
}

TEST_F(PlrBackendWindowTest, FoldersProfilesAndFeatureSwitches) {
    // Pictures alone is enough for access, and the names are compared with their letter case, so
    // "pictures,documents" does not count.
    for (const auto& [list, allowed] : std::vector<std::pair<std::string, bool>>{
             {"DiderOvozar,TvxSharedFolder", false}, {"Pictures", true}, {"pictures,documents", false}, {"", false}}) {
        confSetListString("tvx.shared_folders", list);
        EXPECT_EQ(backend_->canAccessWindowsFolder(), allowed) << list;
    }
    backend_->setAccessWindowsFolder(true);
    // Granting access puts the two Windows folders in front and keeps the entries that were there;
    // withdrawing it removes just those two.
    EXPECT_EQ(confGetListString("tvx.shared_folders"), "Documents,Pictures,DiderOvozar,TvxSharedFolder");
    backend_->setAccessWindowsFolder(false);
    EXPECT_EQ(confGetListString("tvx.shared_folders"), "DiderOvozar,TvxSharedFolder");
    backend_->setDeviceProfile(QStringLiteral("p1"), QStringLiteral("ca"));
    backend_->enableAdbAccess(true);
    backend_->setEnableRootAccess(true);
    // The first argument is the old locale, which is only remembered in previousLocale; the second
    // is the one the guest receives.
    backend_->setPlayerLocale(QStringLiteral("en-US"), QStringLiteral("de-DE"));
    EXPECT_EQ(guestCalls(), (Calls{"gcallSetDeviceProfile(p1,ca)", "gcallEnableAdb(1)", "gcallRootDevice(1)",
                                   "gcallSetLocale(de-DE)"}));
    EXPECT_EQ(g_plr->profileCode, "p1");
    EXPECT_TRUE(g_plr->requestedAdbAccess);
    EXPECT_EQ(g_plr->previousLocale, "en-US");
    // Asking the guest for root access does not change this answer. It is read from the
    // tvx.feature.rooting setting, which the next step sets.
    EXPECT_FALSE(backend_->getRootAccessEnabled());
    confSetBool("tvx.feature.rooting", true);
    EXPECT_TRUE(backend_->getRootAccessEnabled());
}

TEST_F(PlrBackendWindowTest, DeviceProfileReplyReachesThePageOnlyWhenItSucceeded) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nQtObject { objectName: \"deviceProfile\"; property var got: []\n"
        "function fSetDeviceProfile(text) { got = got.concat([\"set \" + text]) }\n"
        "function fDeviceProfileReceiveFailed() { got = got.concat([\"failed\"]) } }",
        QUrl());
    std::unique_ptr<QObject> page(component.create());
    ASSERT_TRUE(page) << component.errorString().toStdString();
    QObject settings;
    // The settings window is a plain object with the one property the lookup needs, a list of its
    // pages; the page is recognised by its objectName.
    settings.setProperty("pSettingsItems", QVariantList{QVariant::fromValue(page.get())});
    g_plr->settingsWindow = &settings;
    struct Case {
        const char* name;
        int error;
        QByteArray body;
        QString shown;
    };
    const QByteArray good = R"({"success":true,"device_profile_list":[]})";
    // The first row carries a good body together with an error code, so the code has to be checked
    // before the body. In the fifth row success is the text "true" and not a boolean, which must
    // not pass.
    const Case cases[] = {
        {"network error", 5, good, QStringLiteral("failed")},
        {"not JSON", 0, "<html>", QStringLiteral("failed")},
        {"success false", 0, R"({"success":false})", QStringLiteral("failed")},
        {"success missing", 0, R"({"device_profile_list":[]})", QStringLiteral("failed")},
        {"success as text", 0, R"({"success":"true"})", QStringLiteral("failed")},
        {"success", 0, good, QStringLiteral("set ") + QString::fromUtf8(good)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->setProperty("got", QVariantList{});
        plrfake2::cloudReply() = [c](CldResponseCallback callback) {
            // The callback runs on a foreign thread, where QML objects must not be touched. The
            // backend has to pass the result to the main thread, which is why the test pumps the
            // loop before it reads the page.
            std::thread([callback, c] { callback(c.error, c.body); }).join();  // the cloud client's thread
        };
        backend_->getDeviceProfileList();
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return !page->property("got").toList().isEmpty(); }));
        EXPECT_EQ(page->property("got").toList(), QVariantList{c.shown});
    }
    // Without the page the reply is dropped.
    g_plr->settingsWindow = nullptr;
    page->setProperty("got", QVariantList{});
    backend_->getDeviceProfileList();
    std::this_thread::sleep_for(300ms);
    plrtest::settle();
    EXPECT_TRUE(page->property("got").toList().isEmpty());
}

TEST_F(PlrBackendWindowTest, MemoryTrimShowsItsToastOnlyForAWholeMebibyte) {
    // One byte short of a mebibyte: the division gives 0 whole ones, and a toast about 0 MB would
    // tell the user nothing.
    plrfake2::trimmedBytes() = 1048575;
    backend_->onTrimMemoryClicked();
    std::this_thread::sleep_for(300ms);
    plrtest::settle();
    for (const QString& text : plrqml::toasts()) EXPECT_FALSE(text.startsWith(QStringLiteral("Memory trimmed:")));
    // 3145733 / 1048576 is 3 with 5 bytes left over, and the rest is dropped from the text.
    plrfake2::trimmedBytes() = 3 * 1048576 + 5;
    backend_->onTrimMemoryClicked();
    EXPECT_TRUE(plrqml::toastShown(QStringLiteral("Memory trimmed: 3 MB freed")));
    // Closes what the trim opened, since the window is shared with the tests that follow.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fCloseAllChildWindows");
}

// ---- What the user sees ----

QString scaled(const char* name) {
    return QStringLiteral("%1_%2x").arg(QLatin1String(name)).arg(plrGetQtScaleFactor());
}

TEST_F(PlrBackendWindowTest, ScreenshotFullScreenAndMiniPlayer) {
    // On other platforms, such as offscreen, the test is skipped; TearDown still runs.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    g_plr->mainWindow->setProperty("pBooting", false);
    QScreen* screen = g_plr->mainWindow->screen();
    backend_->setFullScreen(false);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return g_plr->mainWindow->geometry() == screen->geometry(); }));
    // The geometry is right before the content has been drawn in its new size, so the picture is
    // taken after a pause and another run of the queued events.
    std::this_thread::sleep_for(300ms);
    plrtest::settle();
    plrtest::expectScreenshot(g_plr->mainWindow, scaled("plr_full_screen"));
    backend_->setFullScreen(false);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return !g_plr->isFullscreen; }));
    g_plr->mainWindow->setProperty("pSideBarEnabled", false);
    backend_->resizeToMiniPlayer();
    const QRect mini = plrGeoMiniPlayer(16.0 / 9.0, false, screen->devicePixelRatio(), screen->geometry(),
                                        screen->availableGeometry());
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return g_plr->mainWindow->geometry() == mini; }));
    std::this_thread::sleep_for(300ms);
    plrtest::settle();
    plrtest::expectScreenshot(g_plr->mainWindow, scaled("plr_mini_player"));
    // Both properties belong to the shared window and TearDown does not reset them, so the test
    // returns them itself.
    g_plr->mainWindow->setProperty("pSideBarEnabled", true);
    g_plr->mainWindow->setProperty("pBooting", true);
}

}  // namespace
