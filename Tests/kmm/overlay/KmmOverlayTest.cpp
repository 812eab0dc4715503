// The key-controls overlay against its real QML: the window's show rule,
// geometry and flags, the items a rebuild makes, the crosshair and its files,
// the smart-scroll popup's rows, the scheme order and the game-controls popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <boost/json/parse.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "GuiTestSupport.h"
#include "LogCapture.h"
#include "PlrQmlContract.h"
#include "QmlWarnings.h"
#include "ScreenshotCompare.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/KmmOverlay.h"
#include "kmm/KmmSmartScrollViewModel.h"
#include "ui/Ui.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;
// POSIX leaves it to the program to declare this variable. LauncherLabelsBesideTheTiles hands it
// to posix_spawnp, so the compositing manager it starts inherits the test's environment, including
// the DISPLAY it has to attach to.
extern char** environ;

namespace {

// A stand-in for the player window: the launcher's eight tiles on a dark page.
const char* kPlayerQml = R"(
import QtQuick
Window {
    color: "#20242C"
    Repeater {
        model: [[17.19, 37.5], [39.06, 37.5], [60.94, 37.5], [82.81, 37.5],
                [17.19, 62.5], [39.06, 62.5], [60.94, 62.5], [82.81, 62.5]]
        Rectangle {
            required property var modelData
            width: 90; height: 90; radius: 12
            x: parent.width * modelData[0] / 100 - 45
            y: parent.height * modelData[1] / 100 - 45
            color: "#3A7BD5"
        }
    }
}
)";

// Glues the pieces together without any escaping, so name must hold no quotes or backslashes, and
// controls must already be a comma-separated run of JSON objects without the outer brackets. An
// empty controls string gives a scheme with an empty GameControls array.
std::string schemeText(const std::string& name, bool builtIn, bool selected, const std::string& controls) {
    return R"({"Name":")" + name + R"(","BuiltIn":)" + (builtIn ? "true" : "false") + R"(,"Selected":)" +
           (selected ? "true" : "false") + R"(,"GameControls":[)" + controls + R"(],"Images":[]})";
}

// Takes one or more schemeText results joined by commas. The package is "p", the same one SetUp
// makes active, so the state the tests store under "p" applies to these configurations. Malformed
// text makes boost::json::parse throw, which fails the test at once.
KmmCfg cfgOfSchemes(const std::string& schemes) {
    const std::string text =
        R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[)" + schemes + R"(],"Strings":{}})";
    return KmmCfg("p", boost::json::parse(text));
}

// The single scheme is a user scheme and already selected, so selectedScheme() is the one that
// holds the given controls.
KmmCfg cfgOf(const std::string& controls) { return cfgOfSchemes(schemeText("S", false, true, controls)); }

// A file that can't be opened reads as an empty string, so a missing file shows up as a failed
// text comparison and not as an exception.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct StatsCall {
    std::string event, package, arg1, arg2;
};
// Filled by recordStats and emptied by SetUp, and once more per case in CrosshairStatistics. It
// has no lock of its own, which works because the tests call kmmSendCrosshairStats from the test
// thread alone.
std::vector<StatsCall> g_stats;
int recordStats(const std::string& e, const std::string& p, const std::string& a1, const std::string& a2) {
    g_stats.push_back({e, p, a1, a2});
    return 0;
}

// Shares one player window, one overlay and one configuration file between all tests, since
// SetUpTestSuite builds them a single time. SetUp therefore has to put the changeable state back
// before each test: package, crosshair edits, switches, opacity and geometry. A test that stores a
// setting or leaves files behind must restore them itself. TearDown fails the test if the
// key-controls or popup QML logged a warning while it ran.
class KmmOverlay : public testing::Test {
protected:
    static inline QQuickWindow* player = nullptr;
    // Counts the calls of the callback given to kmmOverlayInit. It is not reset between tests, so
    // the value 1 that ShowRule expects holds for the whole run, whichever test did the first
    // rebuild.
    static inline int firstShown = 0;
    std::unique_ptr<tvxtest::QmlWarnings> qmlWarnings_;

    static void SetUpTestSuite() {
        // GoogleTest runs this function again for KmmOverlayScreenshot, which inherits it together
        // with the same static player. Without the early return the configuration, the QML engine
        // and the overlay would be initialised a second time.
        if (player != nullptr) return;
        const std::string path = tvxtest::testRoot() + "/kmm-overlay.conf";
        // An empty file makes the run start from the built-in defaults, such as the overlay
        // opacity of 80 that one test reads back.
        tvxtest::writeFile(path, "");
        ASSERT_EQ(confInit(path, false, false), 0);
        // Set before uiInit and kmmRegisterBackend, so that whatever looks up the user's data
        // directory from there on is pointed below the test root.
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", tvxtest::testRoot() + "/data");
        tvxtest::guiApp();
        uiSetQtRenderer("Auto");
        uiInit();
        kmmRegisterBackend();
        QQmlComponent component(uiGetQmlEngine());
        component.setData(kPlayerQml, QUrl());
        player = qobject_cast<QQuickWindow*>(component.create());
        ASSERT_NE(player, nullptr) << component.errorString().toStdString();
        // The size keeps the expected numbers easy to follow: one percent of X is 10 pixels and
        // one percent of Y is 5, so a control at X 30, Y 60 sits at (300, 300).
        player->setGeometry(100, 100, 1000, 500);
        player->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(player));
        g_kmm->keyMappingEnabled = true;
        kmmOverlayInit(player, [] { ++firstShown; });
        ASSERT_NE(kmmOverlayGetWindow(), nullptr);
    }

    void SetUp() override {
        g_stats.clear();
        kmmHooks().sendCrosshairStats = recordStats;
        g_kmm->keyMappingEnabled = true;
        {
            // The guest-call worker may write the same fields, so they are changed under the lock.
            // The block ends before the overlay calls below, which run without it.
            XplLock lock(g_kmm->lock);
            g_kmm->activePackage = "p";
            g_kmm->gameControlsState.clear();
            g_kmm->crosshairEnabled = false;
            g_kmm->crosshairTypeChanged = false;
            g_kmm->crosshairType.clear();
        }
        confSetBool("tvx.enable_gamepad_detection", true);
        player->show();
        // The second argument tells whether the switch is also written to the configuration. It is
        // false here, so resetting the overlay leaves the stored setting alone.
        kmmOverlaySetEnabled(true, false);
        kmmOverlaySetOpacity(80);
        kmmOverlaySetContentOrigin(0, 0);
        // Screen coordinates that match the player's own rectangle. Together with the origin (0,
        // 0) set just before, the overlay covers the player exactly and a control's percentages
        // map straight to window pixels.
        kmmOverlaySetGeometry(100, 100, 1000, 500);
        kmmOverlayShowCrosshair(false);
        flush();
        // Created last, after the flush, so warnings from undoing the previous test's state are
        // not charged to this one. The two prefixes limit the check to the overlay's own files and
        // the game-controls popup.
        qmlWarnings_ = std::make_unique<tvxtest::QmlWarnings>(
            QStringList{QStringLiteral("qrc:/Kmm"), QStringLiteral("qrc:/PlrGameControlsPopup")});
    }

    void TearDown() override {
        // Deletions still pending run first, so a binding that breaks while an item is torn down
        // is caught by the check that follows.
        flush();
        EXPECT_THAT(qmlWarnings_->lines(), testing::IsEmpty());
        qmlWarnings_.reset();
    }

    static QQuickWindow* overlay() { return kmmOverlayGetWindow(); }

    // Processing events is not enough for objects released with deleteLater: without a running
    // event loop their DeferredDelete events stay queued. The second call delivers them
    // explicitly, and tests rely on it before they check that an item or model is gone.
    static void flush() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Moves the configuration into g_kmm first and rebuilds from that stored object, all under one
    // lock, so the overlay and the active configuration can't disagree. The parameter is taken by
    // value, which lets a test pass the same const configuration several times.
    static void rebuild(KmmCfg cfg) {
        XplLock lock(g_kmm->lock);
        g_kmm->activeCfg = std::move(cfg);
        kmmOverlayRebuild(g_kmm->activeCfg);
    }

    // The items a rebuild left, by the file they were made from.
    static std::vector<QQuickItem*> items(const QString& component = QString()) {
        std::vector<QQuickItem*> out;
        for (auto it = g_kmmOverlay->placements.cbegin(); it != g_kmmOverlay->placements.cend(); ++it) {
            // The class name of a QML type is the file's name followed by a generated suffix, so
            // only the beginning can be compared. An empty component selects every placed item,
            // the crosshair included.
            const QString type = QString::fromUtf8(it.key()->metaObject()->className());
            if (component.isEmpty() || type.startsWith(component)) out.push_back(it.key());
        }
        return out;
    }
    // A label's size before it learns the screen's.
    static QSizeF defaultSize(const QString& text) {
        // Makes a spare label from the component the overlay itself uses and destroys it on
        // return. The text is set before the size is read, so the result fits that text. Tests
        // need this size because the rebuild shifts a label that stands beside its point by half
        // of it.
        std::unique_ptr<QObject> object(g_kmmOverlay->itemComponent->create());
        auto* item = qobject_cast<QQuickItem*>(object.get());
        item->setProperty("pKeyText", text);
        return item->size();
    }
    // Expects the text as shown, so callers pass keys through kmmComboToDisplayText first. Returns
    // the first match, or null when no label has that text.
    static QQuickItem* labelWithText(const QString& text) {
        for (QQuickItem* item : items("KmmOverlayItem"))
            if (item->property("pKeyText").toString() == text) return item;
        return nullptr;
    }
};

// Item of 60 pixels, wanted left edge = shift - 30. In a window of 1000, shift 1010 asks for 980
// and is cut to 1000 - 60 = 940; shift 18 asks for -12 and is raised to 0. In a window of 40 the
// far edge gives 40 - 60 = -20, and that stands: an item wider than its window sticks out on the
// left and is not pulled back to 0.
TEST_F(KmmOverlay, PlacementRuleClampsTheFarEdgeFirst) {
    struct Case {
        int window;
        double shift;  // a 60-pixel item at 0 percent asks for left = shift - 30
        double left;
    } cases[] = {{1000, 1010, 940}, {1000, 18, 0}, {40, 18, -20}, {1000, 530, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(kmmOverlayPlace(c.window, 60, 0, c.shift), c.left) << c.window << " " << c.shift;
}

TEST_F(KmmOverlay, ShowRule) {
    // The window also stays hidden while it has nothing to show, so one label must exist before
    // the three switches can be tested.
    rebuild(cfgOf(R"({"Type":"Tap","X":50,"Y":50,"Key":"A","ShowOnOverlay":true})"));
    struct Case {
        bool playerVisible, enabled, keyMapping, shown;
    } cases[] = {
        {true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
    // The first row has everything on and each other row turns one condition off, so each
    // condition alone is shown to hide the window. kmmOverlaySetEnabled comes last because
    // keyMappingEnabled is a plain field here, and this call is what makes the overlay look at it
    // again.
    for (const Case& c : cases) {
        c.playerVisible ? player->show() : player->hide();
        g_kmm->keyMappingEnabled = c.keyMapping;
        kmmOverlaySetEnabled(c.enabled, false);
        EXPECT_EQ(overlay()->isVisible(), c.shown) << c.playerVisible << c.enabled << c.keyMapping;
        EXPECT_EQ(g_kmmOverlay->enabled, c.enabled) << "the switch is kept while the window stays hidden";
        // A direct request to show must obey the same rule: it can't bring the window up while one
        // of the conditions is off.
        kmmOverlayShow(true);
        EXPECT_EQ(overlay()->isVisible(), c.shown);
    }
    player->show();
    g_kmm->keyMappingEnabled = true;
    kmmOverlaySetEnabled(false, true);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(confGetBool("tvx.key_controls_overlay_enabled")) << "persisted";
    kmmOverlaySetEnabled(true, true);
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_TRUE(confGetBool("tvx.key_controls_overlay_enabled"));
    EXPECT_EQ(firstShown, 1) << "the first rebuild with items relaid the player out, once";
}

TEST_F(KmmOverlay, OpacityReachesEveryItemButTheCrosshair) {
    // SetUp's kmmOverlaySetOpacity(80) is not where this value comes from, since that call stores
    // nothing. It is the default of the empty configuration file, or the 80 that
    // BackendWritesNotifyEveryTime puts back when it is done.
    EXPECT_EQ(confGetI32("tvx.key_controls_overlay_opacity"), 80);
    rebuild(
        cfgOf(R"({"Type":"Tap","X":50,"Y":50,"Key":"A","ShowOnOverlay":true},)"
              R"({"Type":"Pan","X":20,"Y":20,"KeyStartStop":"F1","IsCrosshairEnabled":true,"ShowOnOverlay":true})"));
    kmmOverlayShowCrosshair(true);
    // The Tap gives the label for A and the Pan the one for F1. The crosshair comes from another
    // QML file and is not counted, which is why it can be checked apart from the labels below.
    ASSERT_EQ(items("KmmOverlayItem").size(), 2u);
    for (QQuickItem* item : items("KmmOverlayItem")) EXPECT_DOUBLE_EQ(item->property("controlOpacity").toDouble(), 0.8);
    kmmOverlaySetOpacity(0);
    for (QQuickItem* item : items("KmmOverlayItem")) EXPECT_DOUBLE_EQ(item->property("controlOpacity").toDouble(), 0.0);
    ASSERT_NE(g_kmmOverlay->crosshairItem, nullptr);
    EXPECT_DOUBLE_EQ(g_kmmOverlay->crosshairItem->opacity(), 1.0) << "its own opacity (100 %)";
    EXPECT_EQ(confGetI32("tvx.key_controls_overlay_opacity"), 80) << "not stored";
}

// A child of the player window: placed from screen coordinates, it moves with the player.
TEST_F(KmmOverlay, FollowsThePlayerWindowFromTheContentOrigin) {
    // The origin is set before the geometry, because the overlay's place inside the player follows
    // from both. The geometry is in screen coordinates, so asking for the player's position plus
    // (10, 20) must leave the child window at (10, 20).
    kmmOverlaySetContentOrigin(10, 20);
    kmmOverlaySetGeometry(player->x() + 10, player->y() + 20, 980, 480);
    flush();
    EXPECT_EQ(overlay()->parent(), player);
    EXPECT_EQ(overlay()->position(), QPoint(10, 20));
    player->setPosition(300, 200);
    // Moving a window is asynchronous on a windowing system, so the test polls. The expected point
    // is the new player position plus the origin: 300 + 10 and 200 + 20.
    EXPECT_TRUE(QTest::qWaitFor([] { return overlay()->mapToGlobal(QPoint()) == QPoint(310, 220); }))
        << overlay()->mapToGlobal(QPoint()).x() << "," << overlay()->mapToGlobal(QPoint()).y();
    player->setPosition(100, 100);
    EXPECT_TRUE(QTest::qWaitFor([] { return overlay()->mapToGlobal(QPoint()) == QPoint(110, 120); }));
}

// A move leaves the labels and the mask where they are; a resize moves both, whether it comes
// from the layout or from the window's own size.
TEST_F(KmmOverlay, TheMaskFollowsTheLabelsThroughMovesAndResizes) {
    rebuild(cfgOf(R"({"Type":"Tap","X":50,"Y":50,"Key":"A","ShowOnOverlay":true})"));
    flush();
    QQuickItem* label = labelWithText(kmmComboToDisplayText("A"));
    ASSERT_NE(label, nullptr);
    // Works the rectangle out anew on each call, so after a resize it gives the label's current
    // place. Rounding outwards to whole pixels means the mask has to cover partly filled edge
    // pixels too.
    const auto labelRect = [label] { return label->mapRectToScene(label->boundingRect()).toAlignedRect(); };
    const QPointF at = label->position();
    const QRegion mask = overlay()->mask();
    ASSERT_TRUE(mask.contains(labelRect()));

    // Same size, shifted by (40, 30). Positions inside the window are relative to it, so neither
    // the label nor the mask may change.
    kmmOverlaySetGeometry(140, 130, 1000, 500);
    flush();
    EXPECT_EQ(label->position(), at);
    EXPECT_EQ(overlay()->mask(), mask);

    kmmOverlaySetGeometry(100, 100, 600, 300);
    flush();
    ASSERT_EQ(overlay()->size(), QSize(600, 300));
    // The point at 50 percent is now at 300 pixels. Both sides contain half the label's width, so
    // the check amounts to the label's left edge lying at x = 300.
    EXPECT_NEAR(label->x() + label->width() / 2, 300 + label->width() / 2, 0.01) << "centred on the new middle";
    EXPECT_TRUE(overlay()->mask().contains(labelRect()));
    // The former corner, near (500, 250), still lies inside the 600 x 300 window, so this tells a
    // recomputed mask from one that only grew by the new rectangle.
    EXPECT_FALSE(overlay()->mask().intersects(QRect(at.toPoint(), QSize(1, 1)))) << "the old place is unmasked";

    // Resizes the window itself without going through kmmOverlaySetGeometry. Returning to the
    // first size must give exactly the first position and mask, so repeated resizes leave no
    // drift.
    overlay()->resize(1000, 500);
    flush();
    EXPECT_EQ(label->position(), at);
    EXPECT_EQ(overlay()->mask(), mask);
}

// Compares the complete flag set before and after, not just the top-most bit. Setting the flags
// afresh could drop WindowTransparentForInput, and the overlay would then swallow the clicks meant
// for the player beneath it.
TEST_F(KmmOverlay, PinToTopKeepsTheWindowsOtherFlags) {
    const Qt::WindowFlags before = overlay()->flags();
    ASSERT_TRUE(before.testFlag(Qt::Tool));
    ASSERT_TRUE(before.testFlag(Qt::WindowTransparentForInput));
    kmmOverlaySetPinToTop(true);
    EXPECT_EQ(overlay()->flags(), before | Qt::WindowStaysOnTopHint);
    kmmOverlaySetPinToTop(false);
    EXPECT_EQ(overlay()->flags(), before & ~Qt::WindowFlags(Qt::WindowStaysOnTopHint));
}

// What each control type puts on the overlay: the items' files, texts and places.
TEST_F(KmmOverlay, RebuildMakesTheItemsOfEachControl) {
    const QString ctrlA = kmmComboToDisplayText("Ctrl + A");
    const QString stick = kmmComboToDisplayText("LeftStick");
    const QString lButton = kmmComboToDisplayText("MouseLButton");
    const QString space = kmmComboToDisplayText("Space");
    // A negative cx selects the second kind of check, where x and y name the control's point and
    // the centre is derived from the label's default size. With cx set, x and y are not used.
    struct Label {
        QString text;
        double cx, cy;  // the expected centre in window pixels (1000 x 500), or -1: beside (x, y)
        double x = -1, y = -1;
    };
    // Percentages turn into pixels of the 1000 x 500 window. The Tap with offset 2 is centred at
    // 520: its point at 500 plus 2 percent of the width. The Dpad's stick label at 30, 60 is
    // centred at (300, 300). In two of the gamepad cases a second control, a Pan without
    // ShowOnOverlay, only carries a gamepad key and adds no item of its own.
    struct Case {
        const char* name;
        std::string controls;
        bool gamepad;
        std::vector<Label> labels;
        std::map<QString, int> others;  // further items by file
    } cases[] = {
        {"tap beside its point",
         R"({"Type":"Tap","X":50,"Y":50,"Key":"Ctrl + A","ShowOnOverlay":true})",
         false,
         {{ctrlA, -1, -1, 500, 250}},
         {}},
        {"offset 2 centres the label",
         R"({"Type":"Tap","X":50,"Y":50,"Key":"Ctrl + A","XOverlayOffset":"2","ShowOnOverlay":true})",
         false,
         {{ctrlA, 520, 250}},
         {}},
        {"gamepad tap without a gamepad key",
         R"({"Type":"Tap","X":50,"Y":50,"Key":"A","Key_alt1":"",)"
         R"("ShowOnOverlay":true},{"Type":"Pan","X":1,"Y":1,"KeyStartStop_alt1":"GamepadA"})",
         true,
         {},
         {}},
        {"gamepad dpad with a stick",
         R"({"Type":"Dpad","X":30,"Y":60,"KeyUp":"W","KeyDown":"S","KeyLeft":"A",)"
         R"("KeyRight":"D","GamepadStick":"LeftStick","XRadius":8,"ShowOnOverlay":true},)"
         R"({"Type":"Pan","X":1,"Y":1,"KeyStartStop_alt1":"GamepadA"})",
         true,
         {{stick, 300, 300}},
         {}},
        {"keyboard dpad",
         R"({"Type":"Dpad","X":30,"Y":60,"KeyUp":"W","KeyDown":"S","KeyLeft":"A","KeyRight":"D",)"
         R"("GamepadStick":"LeftStick","XRadius":8,"ShowOnOverlay":true})",
         false,
         {},
         {{"KmmOverlayDpad", 1}}},
        {"pan shoot point",
         R"({"Type":"Pan","X":50,"Y":50,"KeyStartStop":"F1","LButtonX":30,"LButtonY":40,)"
         R"("IsShootOnClickEnabled":true,"ShowOnOverlay":true})",
         false,
         {{lButton, -1, -1, 300, 200}},
         {}},
        {"pan shoot point in gamepad mode",
         R"({"Type":"Pan","X":50,"Y":50,"KeyStartStop":"F1","KeyStartStop_alt1":"GamepadA","LButtonX":30,)"
         R"("LButtonY":40,"IsShootOnClickEnabled":true,"ShowOnOverlay":true})",
         true,
         {},
         {}},
        {"moba pad, cancel without a key",
         R"({"Type":"MOBADpad","X":20,"Y":70,"CancelX":80,"CancelY":20,)"
         R"("IsCancelSkillEnabled":true,"ShowOnOverlay":true})",
         false,
         {},
         {{"KmmOverlayMOBADpad", 1}}},
        {"moba pad, cancel key centred",
         R"({"Type":"MOBADpad","X":20,"Y":70,"CancelX":80,"CancelY":20,)"
         R"("KeyCancel":"Space","IsCancelSkillEnabled":true,"ShowOnOverlay":true})",
         false,
         {{space, 800.005, 100.002}},
         {{"KmmOverlayMOBADpad", 1}}},
        {"hidden from the overlay", R"({"Type":"Tap","X":50,"Y":50,"Key":"A","ShowOnOverlay":false})", false, {}, {}},
        {"centred item at X 0 clamps",
         R"({"Type":"Rotate","X":0,"Y":50,"KeyClock":"E","KeyAntiClock":"Q",)"
         R"("ShowOnOverlay":true})",
         false,
         {},
         {{"KmmOverlayRotate", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            XplLock lock(g_kmm->lock);
            // Chooses gamepad (1) or keyboard (0) labels for the package. It has to be set before
            // the rebuild, as the items are made for the mode in force at that moment.
            g_kmm->gameControlsState["p"] = c.gamepad ? 1 : 0;
        }
        rebuild(cfgOf(c.controls));
        const std::vector<QQuickItem*> labels = items("KmmOverlayItem");
        ASSERT_EQ(labels.size(), c.labels.size());
        for (const Label& l : c.labels) {
            QQuickItem* item = labelWithText(l.text);
            ASSERT_NE(item, nullptr) << l.text.toStdString();
            if (l.cx >= 0) {
                EXPECT_NEAR(item->x() + item->width() / 2, l.cx, 0.01);
                EXPECT_NEAR(item->y() + item->height() / 2, l.cy, 0.01);
            } else {
                // Beside: the centre sits half the label's size at the component's defaults past the point.
                const QSizeF base = defaultSize(l.text);
                EXPECT_NEAR(item->x() + item->width() / 2, l.x + base.width() / 2, 0.01);
                EXPECT_NEAR(item->y() + item->height() / 2, l.y + base.height() / 2, 0.01);
            }
        }
        size_t others = 0;
        for (const auto& [file, count] : c.others) {
            EXPECT_EQ(items(file).size(), static_cast<size_t>(count)) << file.toStdString();
            others += static_cast<size_t>(count);
        }
        // Labels plus the listed other items must make up all the placements, so an item of an
        // unexpected kind fails the case even though nothing names it.
        EXPECT_EQ(g_kmmOverlay->placements.size(), static_cast<qsizetype>(labels.size() + others));
        // A rebuild that leaves no items hides the window, and the next one with items shows it
        // again. The cases alternate between the two, so both directions are exercised.
        EXPECT_EQ(overlay()->isVisible(), !g_kmmOverlay->placements.isEmpty());
        // Centred on X 0, half of the item would lie left of the window, so the placement rule
        // moves its left edge to 0.
        if (c.others.count("KmmOverlayRotate")) {
            EXPECT_EQ(items("KmmOverlayRotate")[0]->x(), 0) << "clamped";
        }
    }
}

TEST_F(KmmOverlay, RebuildsReplaceTheirItemsAndKeepTheCrosshair) {
    const KmmCfg cfg =
        cfgOf(R"({"Type":"Tap","X":10,"Y":10,"Key":"A","ShowOnOverlay":true},)"
              R"({"Type":"Tap","X":20,"Y":10,"Key":"B","ShowOnOverlay":true},)"
              R"({"Type":"Pan","X":50,"Y":50,"KeyStartStop":"F1","IsCrosshairEnabled":true,"CrosshairType":"Dot",)"
              R"("CrosshairX":40,"ShowOnOverlay":true})");
    rebuild(cfg);
    // The repeated call must not create a second crosshair; the count of four placements further
    // down would show it.
    kmmOverlayShowCrosshair(true);
    kmmOverlayShowCrosshair(true);
    // A QPointer turns null when the item is destroyed. That lets the test check both that
    // rebuilds keep this very item and that hiding the crosshair really deletes it.
    QPointer<QQuickItem> crosshair = g_kmmOverlay->crosshairItem;
    ASSERT_FALSE(crosshair.isNull());
    EXPECT_EQ(crosshair->property("pCrosshairImagePath").toString(), "CrosshairDot");
    rebuild(cfg);
    rebuild(cfg);
    flush();
    EXPECT_EQ(items("KmmOverlayItem").size(), 3u);
    EXPECT_EQ(g_kmmOverlay->placements.size(), 4) << "three labels and the crosshair";
    EXPECT_EQ(g_kmmOverlay->crosshairItem, crosshair.data());
    // Counts what the window really contains, where placements only shows what the overlay keeps
    // track of. It relies on the flush above, because replaced items may live on until their
    // deferred deletion has run.
    int children = 0;
    for (QQuickItem* child : overlay()->contentItem()->childItems()) children += child->isVisible();
    EXPECT_EQ(children, 4) << "the earlier items are gone";
    // A new point and a resize: one placement, centred on the new point.
    KmmCfg moved = cfg;
    // Index 2 is the Pan, the third control in the JSON above. The cast is unchecked, so
    // reordering those controls would have to change the index as well.
    static_cast<ImapControlPan*>(moved.selectedScheme().gameControls[2]->imapControl())->crosshairX = 60;
    rebuild(moved);
    kmmOverlayShowCrosshair(true);
    // The placement keeps the point in percent and not in pixels, which is what lets a later
    // resize place the item again. At a width of 800, 60 percent gives the 480 expected below.
    EXPECT_EQ(g_kmmOverlay->placements.value(crosshair)[0], 60);
    kmmOverlaySetGeometry(100, 100, 800, 400);
    EXPECT_NEAR(crosshair->x() + crosshair->width() / 2, 480, 0.01);
    kmmOverlayShowCrosshair(false);
    flush();
    EXPECT_TRUE(crosshair.isNull());
    EXPECT_EQ(g_kmmOverlay->placements.size(), 3);
}

TEST_F(KmmOverlay, CrosshairImagePaths) {
    // A name present in both folders resolves to the saved file, and the staged one is used only
    // when no saved file has that name. A built-in type needs no file: its path is just
    // "Crosshair" followed by the type.
    const fs::path saved = kmmCfgDir() / "Crosshair";
    const fs::path staging = kmmCfgDir() / "Crosshair_temp";
    fs::create_directories(saved);
    fs::create_directories(staging);
    tvxtest::writeFile((saved / "both.png").string(), "s");
    tvxtest::writeFile((staging / "both.png").string(), "t");
    tvxtest::writeFile((staging / "staged.png").string(), "t");
    EXPECT_EQ(kmmCrosshairImagePath("Dot", ""), "CrosshairDot");
    EXPECT_EQ(kmmCrosshairImagePath("Custom", "both.png"), QString::fromStdString((saved / "both.png").string()));
    EXPECT_EQ(kmmCrosshairImagePath("Custom", "staged.png"), QString::fromStdString((staging / "staged.png").string()));
    EXPECT_EQ(kmmCrosshairImagePath("Custom", ""), "");
    EXPECT_EQ(kmmCrosshairImagePath("Custom", "../both.png"), "") << "only a plain file name";
    // Both folders are removed again because StagedCrosshairImagesReplaceTheSavedOnes works in the
    // same places and checks that the staging folder does not exist.
    fs::remove_all(saved);
    fs::remove_all(staging);
}

TEST_F(KmmOverlay, CrosshairImageSizeLimit) {
    const fs::path dir = tvxtest::testRoot() + "/sizes";
    fs::create_directories(dir);
    // The limit is 5 * 1024 * 1024 = 5242880 bytes and is itself refused, so 5242879 is the
    // largest size that passes. An empty file is refused too.
    for (auto [size, accepted] : {std::pair<size_t, bool>{0, false}, {1, true}, {5242879, true}, {5242880, false}}) {
        const fs::path file = dir / ("image" + std::to_string(size));
        tvxtest::writeFile(file.string(), std::string(size, 'x'));
        EXPECT_EQ(kmmCheckCrosshairImageSize(QString::fromStdString(file.string())), accepted) << size;
        EXPECT_EQ(kmmCheckCrosshairImageSize(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString()),
                  accepted)
            << "as a file URL";
    }
    tvxtest::LogCapture log;
    EXPECT_FALSE(kmmCheckCrosshairImageSize(QString::fromStdString((dir / "missing").string())));
    EXPECT_TRUE(log.contains(XLOG_MODULE_KMM, "Error in reading crosshair image file, path: "));
}

// Follows an image through its stages: a pick is copied to the staging folder, saving moves it to
// the saved folder, and dropping the edit discards it. The source is given once as a file URL and
// later as a plain path, and both forms must work.
TEST_F(KmmOverlay, StagedCrosshairImagesReplaceTheSavedOnes) {
    const fs::path saved = kmmCfgDir() / "Crosshair";
    const fs::path staging = kmmCfgDir() / "Crosshair_temp";
    const fs::path picked = fs::path(tvxtest::testRoot()) / "picked";
    fs::create_directories(picked);
    tvxtest::writeFile((picked / "aim.png").string(), "first");
    kmmSaveCrosshairImageInTempPath(
        QUrl::fromLocalFile(QString::fromStdString((picked / "aim.png").string())).toString());
    EXPECT_EQ(readText(staging / "aim.png"), "first") << "staged under its base name";
    kmmSaveCrosshairImage();
    EXPECT_EQ(readText(saved / "aim.png"), "first");
    EXPECT_FALSE(fs::exists(staging)) << "saving drops the staging folder";
    tvxtest::writeFile((picked / "aim.png").string(), "second");
    // Picking the same file twice before saving must overwrite the staged copy. The save after it
    // must in turn overwrite the "first" already stored under that name.
    kmmSaveCrosshairImageInTempPath(QString::fromStdString((picked / "aim.png").string()));
    kmmSaveCrosshairImageInTempPath(QString::fromStdString((picked / "aim.png").string()));
    kmmSaveCrosshairImage();
    EXPECT_EQ(readText(saved / "aim.png"), "second") << "a newer pick of the name shows";
    tvxtest::writeFile((picked / "other.png").string(), "x");
    kmmSaveCrosshairImageInTempPath(QString::fromStdString((picked / "other.png").string()));
    kmmEditorDeleteCrosshairTempFolder();
    EXPECT_FALSE(fs::exists(staging)) << "an abandoned edit leaves nothing";
    EXPECT_FALSE(fs::exists(saved / "other.png"));
    fs::remove_all(saved);
}

TEST_F(KmmOverlay, CrosshairStatistics) {
    const std::string pan = R"({"Type":"Pan","X":50,"Y":50,"IsCrosshairEnabled":false,"CrosshairType":"Dot"})";
    const std::string panOn = R"({"Type":"Pan","X":50,"Y":50,"IsCrosshairEnabled":true,"CrosshairType":"Dot"})";
    // The flags and the type stand for what the editor recorded, and activeControls for what was
    // in force before. An empty sent means that no report may go out. In "same type again" the
    // type was touched but is still Dot, as in the active scheme, so nothing is reported; when the
    // type is empty and the scheme is the same, the Dot of its own Pan is reported.
    struct Case {
        const char* name;
        bool enabled, typeChanged;
        QString type;
        std::string activeScheme, activeControls, editedScheme;
        bool panAdded;
        std::vector<std::string> sent;  // event, arg1
    } cases[] = {
        {"nothing changed", false, false, "", "S", pan, "S", false, {}},
        {"switched on", true, false, "Circle", "S", pan, "S", false, {"crosshair_enabled", "Circle"}},
        {"switched on, type unchanged", true, false, "", "S", pan, "S", false, {"crosshair_enabled", "Dot"}},
        {"same type again", false, true, "Dot", "S", panOn, "S", false, {}},
        {"new type", false, true, "Cross", "S", panOn, "S", false, {"crosshair_type_changed", "Cross"}},
        {"another scheme", true, false, "", "S", panOn, "T", false, {"crosshair_enabled", "Cross"}},
        {"a pan added", false, true, "Circle", "S", panOn, "S", true, {"crosshair_type_changed", "Circle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_stats.clear();
        {
            XplLock lock(g_kmm->lock);
            g_kmm->crosshairEnabled = c.enabled;
            g_kmm->crosshairTypeChanged = c.typeChanged;
            g_kmm->crosshairType = c.type;
        }
        const KmmCfg active = cfgOfSchemes(schemeText(c.activeScheme, false, true, c.activeControls));
        // Built from the same controls as the active configuration, so the two differ at most in
        // the scheme's name. A change of type therefore reaches the function only through the
        // g_kmm fields set above.
        const KmmCfg edited = cfgOfSchemes(schemeText(c.editedScheme, false, true, c.activeControls));
        kmmSendCrosshairStats(active, edited, c.panAdded);
        if (c.sent.empty()) {
            EXPECT_TRUE(g_stats.empty());
            continue;
        }
        ASSERT_EQ(g_stats.size(), 1u);
        EXPECT_EQ(g_stats[0].event, c.sent[0]);
        EXPECT_EQ(g_stats[0].package, "p");
        EXPECT_EQ(g_stats[0].arg1, c.sent[1]);
        EXPECT_EQ(g_stats[0].arg2, "");
    }
}

// The guest-call worker switches the package under the lock: the statistics wait
// for it and report the package it set, not the one it was replacing.
TEST_F(KmmOverlay, CrosshairStatisticsReadThePackageUnderTheLock) {
    {
        XplLock lock(g_kmm->lock);
        g_kmm->crosshairEnabled = true;
    }
    // Tells the test thread that the worker owns the lock. Without this handshake the statistics
    // call could take the lock first and correctly report "p", and the test would fail by chance.
    std::atomic<bool> held{false};
    std::thread worker([&] {
        XplLock lock(g_kmm->lock);
        held = true;
        // Keeps the old package in place for a while with the lock held. A reader that did not
        // wait for the lock would pick up "p" during this time.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        g_kmm->activePackage = "q";
    });
    while (!held) std::this_thread::yield();
    // Two empty configurations have no Pan to compare, so the event comes from crosshairEnabled
    // alone, and the package name is the only thing that depends on the worker.
    kmmSendCrosshairStats(KmmCfg(), KmmCfg(), false);
    worker.join();
    ASSERT_EQ(g_stats.size(), 1u);
    EXPECT_EQ(g_stats[0].event, "crosshair_enabled");
    EXPECT_EQ(g_stats[0].package, "q");
}

// Swipes named "s0".."s<n-1>" with keys F1..; the rows of one request.
std::vector<QString> popupRows(int n, int selected, const std::vector<int>& nameless = {}) {
    std::string swipes;
    for (int i = 0; i < n; ++i) {
        const bool named = std::find(nameless.begin(), nameless.end(), i) == nameless.end();
        swipes += (i ? "," : "") + std::string(R"({"X1":1,"Y1":1,"X2":2,"Y2":2,"Speed":100,"Name":")") +
                  (named ? "s" + std::to_string(i) : "") + R"(","Key":"F)" + std::to_string(i + 1) + R"("})";
    }
    KmmCfg cfg = cfgOf(R"({"Type":"SmartScroll","X":50,"Y":50,"ShowOnOverlay":true,"Swipes":[)" + swipes + "]}");
    // Held until the function returns, so the configuration can't be replaced while the popup is
    // being filled and its rows are read.
    XplLock lock(g_kmm->lock);
    g_kmm->activeCfg = cfg;
    kmmOverlayRebuild(g_kmm->activeCfg);
    std::vector<int> positions;
    for (int i = 0; i < n; ++i) positions.push_back(i);
    // Cleared so that a request with nothing to show can be recognised. Otherwise the model of an
    // earlier call would still be there and its rows would be returned as this call's result.
    g_kmmOverlay->smartScrollModel = nullptr;
    kmmOverlayShowSmartScrollPopup(positions, selected);
    std::vector<QString> rows;
    KmmSmartScrollViewModel* model = g_kmmOverlay->smartScrollModel;
    if (model == nullptr) return rows;
    // Checks the model against the rules Qt sets for item models and ends the process at the first
    // breach. It stays attached while the rows are read below.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int r = 0; r < model->rowCount(); ++r) rows.push_back(model->data(model->index(r), 0).toString());
    return rows;
}

// At most five rows are shown, with the selected swipe in the middle and wrapping at both ends:
// with seven swipes and 0 selected, the rows are 5, 6, 0, 1, 2. Four swipes with 3 selected start
// two before it and wrap once: 1, 2, 3, 0. No swipe is repeated to fill the list, and nameless
// ones are dropped without a replacement.
TEST_F(KmmOverlay, SmartScrollPopupRows) {
    using Rows = std::vector<QString>;
    EXPECT_EQ(popupRows(7, 0), (Rows{"s5", "s6", "s0", "s1", "s2"}));
    EXPECT_EQ(popupRows(4, 3), (Rows{"s1", "s2", "s3", "s0"}));
    EXPECT_EQ(popupRows(1, 0), (Rows{"s0"}));
    EXPECT_EQ(popupRows(3, 1, {0}), (Rows{"s1", "s2"})) << "a nameless swipe gives no row";
    EXPECT_EQ(popupRows(3, 1, {0, 1, 2}), Rows{}) << "nothing to show";
}

TEST_F(KmmOverlay, SmartScrollModelsKeepTheirOwnRows) {
    popupRows(4, 0);
    // Watches the first model's lifetime, since the overlay's own pointer moves on to the second
    // model with the next request.
    QPointer<KmmSmartScrollViewModel> first = g_kmmOverlay->smartScrollModel;
    ASSERT_FALSE(first.isNull());
    QQuickWindow* popup = overlay()->findChild<QQuickWindow*>("kmmSmartScrollPopup");
    QObject* holder = overlay()->property("pPopup").value<QObject*>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(qobject_cast<QWindow*>(holder)->isVisible());
    EXPECT_FALSE(g_kmmOverlay->smartScrollItem->isVisible()) << "the popup stands in for the marker";
    (void)popup;
    const QString firstRow = first->data(first->index(0), 0).toString();
    // A second request: a new model; the first keeps its rows until it is released.
    {
        std::vector<int> positions{0, 1, 2, 3};
        kmmOverlayShowSmartScrollPopup(positions, 2);
    }
    KmmSmartScrollViewModel* second = g_kmmOverlay->smartScrollModel;
    ASSERT_NE(second, first.data());
    // The popup's QML may still be using the old rows when a new request arrives, so the replaced
    // model has to outlive the call and keep its data until the flush below.
    ASSERT_FALSE(first.isNull()) << "released only by the event loop";
    EXPECT_EQ(first->data(first->index(0), 0).toString(), firstRow);
    flush();
    EXPECT_TRUE(first.isNull()) << "the replaced model is released";
    // An unsupported role and a row past the end both give an invalid QVariant and not an empty
    // string.
    EXPECT_FALSE(second->data(second->index(0), 2).isValid());
    EXPECT_FALSE(second->data(second->index(9), 0).isValid());
    EXPECT_TRUE(second->setData(second->index(0), "renamed", 0));
    // An unsupported role is accepted but changes nothing; the name read back below is still
    // "renamed".
    EXPECT_TRUE(second->setData(second->index(0), "ignored", 5));
    const QVariantMap row = second->get(0);
    EXPECT_EQ(row.value("name").toString(), "renamed");
    EXPECT_EQ(row.keys(), (QStringList{"index", "name"}));
    // Hiding the overlay closes the popup, which shows the marker again.
    kmmOverlayShow(false);
    flush();
    EXPECT_FALSE(qobject_cast<QWindow*>(holder)->isVisible());
    EXPECT_TRUE(g_kmmOverlay->smartScrollItem->isVisible());
}

TEST_F(KmmOverlay, SchemeOrderAndList) {
    // Given in mixed order on purpose. Sorting puts the built-in scheme first whatever its name,
    // then the user's schemes by name without regard to case, and selectedIndex must point at "A"
    // in the new order.
    KmmCfg cfg = cfgOfSchemes(schemeText("b", false, false, "") + "," + schemeText("A", false, true, "") + "," +
                              schemeText("a2", false, false, "") + "," + schemeText("Z", true, false, ""));
    cfg.sortSchemes();
    std::vector<QString> names;
    for (const KmmScheme& s : cfg.schemes) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<QString>{"Z", "A", "a2", "b"}));
    EXPECT_EQ(cfg.selectedIndex, 1);
    struct Less {
        const char *a, *b;
        bool less;
    } less[] = {{"a", "a2", true}, {"a2", "a", false}, {" B", "a", false}, {"a", "B", true}, {"x", "x", false}};
    // " B" is not less than "a", so the leading space is ignored; a plain comparison would put it
    // first. Equal names compare as not less in either direction, which std::sort requires of its
    // predicate.
    for (const Less& l : less) EXPECT_EQ(kmmSchemeNameLess(l.a, l.b), l.less) << l.a << " " << l.b;

    // A built-in scheme and the user's copy of it share a name, so the list names them once. The
    // selected user copy at index 2 then appears as entry 0, the place of "Default" in the
    // shortened list.
    KmmCfg shared = cfgOfSchemes(schemeText("Default", true, false, "") + "," + schemeText("Other", true, false, "") +
                                 "," + schemeText("Default", false, true, ""));
    const QVariantList list = kmmSchemeListOf(shared);
    EXPECT_EQ(list[0].toInt(), 0);
    EXPECT_EQ(list[1].toStringList(), (QStringList{"Default", "Other"}));
    EXPECT_EQ(list[2].toInt(), 2);
    KmmCfg none = cfgOfSchemes(schemeText("X", false, false, "") + "," + schemeText("Y", false, false, ""));
    EXPECT_EQ(kmmSchemeListOf(none)[0].toInt(), 0);
    // Building the list can change the configuration passed in: if no scheme is selected, the
    // first one becomes selected. An empty configuration has none to choose and reports -1.
    EXPECT_TRUE(none.schemes[0].selected) << "the first scheme takes the selection";
    KmmCfg empty;
    EXPECT_EQ(kmmSchemeListOf(empty)[0].toInt(), -1);
}

TEST_F(KmmOverlay, SensitivityOfABuiltInSchemeGoesToAUserCopy) {
    {
        XplLock lock(g_kmm->lock);
        g_kmm->activeCfg = cfgOfSchemes(schemeText(
            "Shooter", true, true, R"({"Type":"Pan","X":50,"Y":50,"Sensitivity":1.5,"SensitivityRatioY":2})"));
    }
    kmmPopupStart();
    EXPECT_TRUE(kmmPopupState().hasPanControl);
    EXPECT_DOUBLE_EQ(kmmPopupState().mouseSensitivityX, 1.5);
    // The popup shows Y as a value of its own, while the file stores a ratio to X: 1.5 * 2 = 3.0.
    // Writing goes the other way, so 2.0 and 1.0 below are stored as sensitivity 2.0 and ratio 1.0
    // / 2.0 = 0.5.
    EXPECT_DOUBLE_EQ(kmmPopupState().mouseSensitivityY, 3.0);
    kmmPopupSetMouseSensitivity(2.0, 1.0);
    KmmCfg& copy = kmmPopupCfg();
    // Built-in schemes are not edited. The first change adds a user scheme of the same name, moves
    // the selection to it and writes the values there, while the built-in one keeps its 1.5.
    ASSERT_EQ(copy.schemes.size(), 2u);
    const KmmScheme& builtIn = copy.schemes[0];
    const KmmScheme& user = copy.schemes[1];
    EXPECT_TRUE(builtIn.builtIn);
    EXPECT_FALSE(builtIn.selected);
    EXPECT_DOUBLE_EQ(static_cast<ImapControlPan*>(builtIn.gameControls[0]->imapControl())->sensitivity, 1.5);
    EXPECT_EQ(user.name, "Shooter");
    EXPECT_FALSE(user.builtIn);
    EXPECT_TRUE(user.selected);
    EXPECT_EQ(copy.selectedIndex, 1);
    auto* pan = static_cast<ImapControlPan*>(user.gameControls[0]->imapControl());
    EXPECT_DOUBLE_EQ(pan->sensitivity, 2.0);
    EXPECT_DOUBLE_EQ(pan->sensitivityRatioY, 0.5);
    EXPECT_TRUE(kmmPopupState().popupModified);
    // The second change lands in the user copy that already exists, which is why pan can still be
    // used to read it. X = 0 would make the ratio a division by zero, so it is stored as 0.
    kmmPopupSetMouseSensitivity(0, 1.0);
    EXPECT_DOUBLE_EQ(pan->sensitivity, 0);
    EXPECT_DOUBLE_EQ(pan->sensitivityRatioY, 0) << "x = 0 gives ratio 0";
}

// A built-in scheme with a Pan whose popup shows X and Y, its ratio in the file's
// text form (six decimals), and a user scheme beside it.
KmmCfg sensitivityCfg(double x, double y) {
    // std::to_string writes six decimals, so most ratios lose precision: X 0.15 and Y 0.05 give
    // 0.333333, and multiplying back gives 0.04999995. x must not be 0, because the ratio divides
    // by it.
    return cfgOfSchemes(schemeText("Shooter", true, true,
                                   R"({"Type":"Pan","X":50,"Y":50,"Sensitivity":)" + std::to_string(x) +
                                       R"(,"SensitivityRatioY":)" + std::to_string(y / x) + "}") +
                        "," + schemeText("Other", false, false, R"({"Type":"Tap","X":10,"Y":10,"Key":"A"})"));
}

// The side bar's game-controls popup as its button opens it, over `parent`.
QQuickWindow* openGameControlsPopup(QWindow* parent) {
    // The component may go out of scope once the popup exists. The popup can be destroyed when it
    // closes, so callers keep the result in a QPointer and not in a plain pointer. fOpen takes
    // untyped QML parameters, hence the QVariant arguments.
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrGameControlsPopup.qml")));
    auto* popup = qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{"transientParent", QVariant::fromValue(parent)}}));
    EXPECT_NE(popup, nullptr) << component.errorString().toStdString();
    if (popup != nullptr) {
        QMetaObject::invokeMethod(popup, "fOpen", Q_ARG(QVariant, 200), Q_ARG(QVariant, 150));
        popup->requestActivate();
    }
    return popup;
}

// The popup hands back Y = Sensitivity x SensitivityRatioY: whatever pair of the
// spin boxes' steps is stored, the values shown come back as no change.
TEST_F(KmmOverlay, UnchangedSensitivityChangesNothingForEveryStep) {
    int checked = 0;
    // i starts at 1 because sensitivityCfg divides by x, while y may be 0. The values are
    // multiplied out from the index and not added up step by step, so no rounding error builds up
    // over the 200 steps.
    for (int i = 1; i <= 200; ++i) {
        for (int j = 0; j <= 200; ++j) {
            const double x = i * 0.05, y = j * 0.05;
            {
                XplLock lock(g_kmm->lock);
                g_kmm->activeCfg = sensitivityCfg(x, y);
            }
            kmmPopupStart();
            // Sends back exactly what the popup would display. Since the stored ratio is rounded,
            // an exact comparison would take many of these pairs for edits and create a user copy
            // of the built-in scheme each time.
            kmmPopupSetMouseSensitivity(kmmPopupState().mouseSensitivityX, kmmPopupState().mouseSensitivityY);
            ASSERT_FALSE(kmmPopupState().popupModified) << x << " " << y;
            ASSERT_EQ(kmmPopupCfg().schemes.size(), 2u) << "no user copy of the built-in scheme: " << x << " " << y;
            kmmPopupCommit();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 200 * 201);
    // A changed value still goes to the user's copy.
    kmmPopupStart();
    // One step of the spin box is a real change, so the tolerance that absorbs the rounding must
    // be smaller than 0.05. The third scheme is the new user copy.
    kmmPopupSetMouseSensitivity(kmmPopupState().mouseSensitivityX, kmmPopupState().mouseSensitivityY + 0.05);
    EXPECT_TRUE(kmmPopupState().popupModified);
    EXPECT_EQ(kmmPopupCfg().schemes.size(), 3u);
    kmmPopupCfg().valid = false;
}

// The real popup opened and closed by a press elsewhere, over every step of the X
// box (and the Y box's steps in turn), then a scheme chosen in it: the key-map
// file is not written by the opening, and no hidden user copy of the built-in
// scheme appears.
TEST_F(KmmOverlay, GameControlsPopupOpenedAndClosedWritesNothing) {
    fs::create_directories(kmmCfgDir());
    const fs::path user = kmmUserCfgPath("p");
    // Removed beforehand, so the file's mere existence later proves that something wrote it.
    fs::remove(user);
    const auto setActive = [](double x, double y) {
        XplLock lock(g_kmm->lock);
        g_kmm->activeCfg = sensitivityCfg(x, y);
    };
    const auto openPopup = [] { return openGameControlsPopup(player); };
    for (int i = 1; i <= 200; ++i) {
        // Opening the real popup for every pair would take too long, so each X gets one Y. 37 and
        // 201 have no common factor, so the 200 steps of i reach 200 different Y values, from 0.05
        // to 10.00. For i = 6, 222 % 201 = 21 gives Y = 1.05.
        const double x = i * 0.05, y = ((i * 37) % 201) * 0.05;
        setActive(x, y);
        QPointer<QQuickWindow> popup = openPopup();
        ASSERT_FALSE(popup.isNull());
        ASSERT_TRUE(popup->findChild<QQuickItem*>("sensitivityX")->isVisible());
        QTest::mouseClick(player, Qt::LeftButton, {}, QPoint(20, 20));  // a press elsewhere closes it
        flush();
        // Closing may hide the popup or also destroy it, and either counts as closed.
        ASSERT_TRUE(popup.isNull() || !popup->isVisible()) << x;
        ASSERT_FALSE(fs::exists(user)) << x << " " << y;
        ASSERT_EQ(kmmCopyActiveCfg().schemes.size(), 2u) << x << " " << y;
    }

    // Choosing the other scheme saves the choice, and only the choice.
    setActive(0.8, 0.7);
    QPointer<QQuickWindow> popup = openPopup();
    ASSERT_FALSE(popup.isNull());
    // Repeater rows are items of the column, not QObject children of the window.
    const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
        if (at->objectName() == "scheme_Other") return at;
        // Searches the visual tree depth first. The lambda calls itself, which is why it is stored
        // in a std::function with its type spelled out.
        for (QQuickItem* c : at->childItems())
            if (QQuickItem* hit = find(c)) return hit;
        return nullptr;
    };
    QQuickItem* other = find(popup->contentItem());
    ASSERT_NE(other, nullptr);
    // The click needs a window that is on screen and laid out; before that, the row's position
    // could still be wrong and the press would miss it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(50);
    QTest::mouseClick(popup, Qt::LeftButton, {}, other->mapToScene(QPointF(10, 10)).toPoint());
    flush();
    const KmmCfg active = kmmCopyActiveCfg();
    ASSERT_EQ(active.schemes.size(), 2u) << "no hidden copy of Shooter";
    EXPECT_TRUE(active.schemes[0].builtIn);
    EXPECT_EQ(active.selectedScheme().name, "Other");
    ASSERT_TRUE(fs::exists(user));
    // Reads the file back and doesn't just trust the copy in memory, so a user copy of Shooter
    // that was only written to disk would be noticed as well.
    EXPECT_EQ(KmmCfg("p", xjsonReadFromFile(user.string())).schemes.size(), 2u);
    // Back on Shooter with a changed X: the user's copy holds it, the built-in scheme keeps its own.
    QMetaObject::invokeMethod(popup, "fClose");
    flush();
    {
        XplLock lock(g_kmm->lock);
        // Changes the selection in memory only, to get back to the built-in scheme without using
        // the popup again.
        g_kmm->activeCfg.selectScheme("Shooter");
    }
    popup = openPopup();
    ASSERT_FALSE(popup.isNull());
    auto* box = popup->findChild<QQuickItem*>("sensitivityX");
    ASSERT_NE(box, nullptr);
    // Six pixels in from the right edge at half height is the box's plus button. One press adds
    // 0.05, which turns 0.8 into the 0.85 checked below.
    QTest::mouseClick(popup, Qt::LeftButton, {},
                      box->mapToScene(QPointF(box->width() - 6, box->height() / 2)).toPoint());
    QMetaObject::invokeMethod(popup, "fClose");
    flush();
    const KmmCfg edited = kmmCopyActiveCfg();
    // Only now, after a real edit, is there a third scheme: the user's Shooter, selected and
    // holding the new value.
    ASSERT_EQ(edited.schemes.size(), 3u);
    EXPECT_EQ(edited.selectedScheme().name, "Shooter");
    EXPECT_FALSE(edited.selectedScheme().builtIn);
    EXPECT_DOUBLE_EQ(static_cast<ImapControlPan*>(edited.selectedScheme().gameControls[0]->imapControl())->sensitivity,
                     0.85);
    EXPECT_DOUBLE_EQ(static_cast<ImapControlPan*>(edited.schemes[0].gameControls[0]->imapControl())->sensitivity, 0.8);
    fs::remove(user);
}

TEST_F(KmmOverlay, BackendWritesNotifyEveryTime) {
    KmmBackend* backend = g_kmm->backend;
    ASSERT_NE(backend, nullptr);
    const QMetaObject* meta = backend->metaObject();
    std::vector<std::string> signalNames;
    // Starts at methodOffset to leave out the signals inherited from QObject. The names are
    // compared in order of declaration, so adding, removing or moving a signal means changing this
    // list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalNames.push_back(meta->method(i).name().toStdString());
    EXPECT_EQ(signalNames, (std::vector<std::string>{"clipboardTextChanged", "gamepadTabSelectedChanged",
                                                     "gamepadControlsSelectedChanged", "devModeEnabledChanged",
                                                     "crosshairEnabledChanged"}));
    QSignalSpy crosshair(backend, &KmmBackend::crosshairEnabledChanged);
    QSignalSpy devMode(backend, &KmmBackend::devModeEnabledChanged);
    backend->setProperty("crosshairEnabled", false);
    // The same value written again still has to notify. The setters do not compare with the old
    // value, and the count of 2 below pins that down.
    backend->setProperty("crosshairEnabled", false);
    backend->setProperty("devModeEnabled", false);
    EXPECT_EQ(crosshair.count(), 2);
    EXPECT_EQ(devMode.count(), 1);
    QMetaObject::invokeMethod(backend, "saveOverlayOpacityInConf", Q_ARG(int, 55));
    EXPECT_EQ(confGetI32("tvx.key_controls_overlay_opacity"), 55);
    // Unlike kmmOverlaySetOpacity this call does write the configuration, so the 80 that
    // OpacityReachesEveryItemButTheCrosshair expects is put back.
    QMetaObject::invokeMethod(backend, "saveOverlayOpacityInConf", Q_ARG(int, 80));
}

// The popup from the player's own file, against the backend: schemes listed,
// a scheme chosen, the overlay switch stored.
TEST_F(KmmOverlay, GameControlsPopup) {
    {
        XplLock lock(g_kmm->lock);
        g_kmm->activeCfg = cfgOfSchemes(
            schemeText("Beta", false, false, R"({"Type":"Tap","X":10,"Y":10,"Key":"B","ShowOnOverlay":true})") + "," +
            schemeText("Alpha", true, true, R"({"Type":"Tap","X":10,"Y":10,"Key":"A","ShowOnOverlay":true})"));
    }
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrGameControlsPopup.qml")));
    QObject* popup = component.createWithInitialProperties({{"transientParent", QVariant::fromValue(player)}});
    ASSERT_NE(popup, nullptr) << component.errorString().toStdString();
    QMetaObject::invokeMethod(popup, "fOpen", Q_ARG(QVariant, 200), Q_ARG(QVariant, 150));
    const QVariantList schemes = popup->property("pSchemes").toList();
    ASSERT_EQ(schemes.size(), 3);
    EXPECT_EQ(schemes[1].toStringList(), (QStringList{"Alpha", "Beta"})) << "built-in first";
    EXPECT_EQ(schemes[0].toInt(), 0);
    auto* overlaySwitch = popup->findChild<QObject*>("overlaySwitch");
    ASSERT_NE(overlaySwitch, nullptr);
    EXPECT_TRUE(overlaySwitch->property("checked").toBool());
    delete popup;
}

// The labels show exactly while key mapping and the user's switch are both on, however
// mapping is switched: the pop-up's switch clicked, or the shortcut's toggle.
TEST_F(KmmOverlay, TheLabelsFollowKeyMapping) {
    rebuild(cfgOf(R"({"Type":"Tap","X":50,"Y":50,"Key":"A","ShowOnOverlay":true})"));
    // Both conditions are turned on explicitly, so the test does not depend on what earlier tests
    // stored.
    kmmSetKeyMappingState(true);
    confSetBool("tvx.key_controls_overlay_enabled", true);
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrGameControlsPopup.qml")));
    std::unique_ptr<QObject> popup(
        component.createWithInitialProperties({{"transientParent", QVariant::fromValue(player)}}));
    ASSERT_NE(popup, nullptr) << component.errorString().toStdString();
    auto* popupWindow = qobject_cast<QQuickWindow*>(popup.get());
    ASSERT_NE(popupWindow, nullptr);
    // Opens the popup before every click, because it may have been closed since the last one. An
    // ASSERT in here leaves only the lambda, not the test, so a failed click shows up again in the
    // checks that follow it.
    auto click = [&](const char* name) {
        QMetaObject::invokeMethod(popup.get(), "fOpen", Q_ARG(QVariant, 200), Q_ARG(QVariant, 150));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popupWindow));
        auto* item = popup->findChild<QQuickItem*>(name);
        ASSERT_NE(item, nullptr) << name;
        QTest::mouseClick(popupWindow, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        flush();
    };
    ASSERT_TRUE(overlay()->isVisible());
    click("keyMappingSwitch");
    EXPECT_FALSE(g_kmm->keyMappingEnabled);
    EXPECT_FALSE(overlay()->isVisible()) << "no labels while the keys do nothing";
    // Mapping was switched off by the click, so this toggle turns it on, the next one off and the
    // third on again. The overlay switch is then clicked with mapping on, so the hidden overlay
    // can only be the switch's doing.
    kmmToggleKeyMapping();
    flush();
    EXPECT_TRUE(overlay()->isVisible()) << "the shortcut brings mapping and its labels back";
    kmmToggleKeyMapping();
    flush();
    EXPECT_FALSE(overlay()->isVisible());
    kmmToggleKeyMapping();
    flush();
    click("overlaySwitch");
    EXPECT_FALSE(overlay()->isVisible()) << "the user's switch is off";
    // Two toggles take mapping off and on again. Turning it on must not touch the user's own
    // choice, so the overlay stays hidden.
    kmmToggleKeyMapping();
    kmmToggleKeyMapping();
    flush();
    EXPECT_TRUE(g_kmm->keyMappingEnabled);
    EXPECT_FALSE(overlay()->isVisible()) << "mapping back on keeps the switch's choice";
    // Turns the switch back on and stores it, because the click above left it off in the
    // configuration that later tests share.
    kmmOverlaySetEnabled(true, true);
}

// The functions the native side calls by name exist in the overlay's QML with their argument counts.
TEST_F(KmmOverlay, QmlFunctionsOfTheContract) {
    int checked = 0;
    for (const plrcontract::Row& row : plrcontract::rows()) {
        if (row.owner != plrcontract::Owner::Overlay) continue;
        // Owns an object made for this row, so it lives until its functions have been checked. It
        // stays empty when the row refers to the overlay window, which is not ours to delete.
        std::unique_ptr<QObject> made;
        QObject* target = overlay();
        if (std::string(row.object).rfind("qrc:/", 0) == 0) {
            QQmlComponent component(uiGetQmlEngine(), QUrl(QString::fromLatin1(row.object)));
            made.reset(component.create());
            target = made.get();
        }
        ASSERT_NE(target, nullptr) << row.object;
        const QMetaObject* meta = target->metaObject();
        bool found = false;
        // Looks through inherited methods as well, and a name counts only together with the right
        // number of arguments, since a call by name fails when the number differs.
        for (int i = 0; i < meta->methodCount(); ++i)
            found =
                found || (meta->method(i).name() == row.member && meta->method(i).parameterCount() == row.arguments);
        EXPECT_TRUE(found) << row.object << "." << row.member;
        ++checked;
    }
    // Keeps the loop from passing without having checked anything. The number has to follow when
    // overlay rows are added to or taken from the contract table.
    EXPECT_EQ(checked, 4);
}

// --- Under Xvfb: what the user sees over the player window, masked to the
// labels, with and without a compositing manager (xcompmgr), as a child of the player window.

class KmmOverlayScreenshot : public KmmOverlay {
protected:
    // Other platform plugins, such as offscreen, have no X screen to grab, so the tests of this
    // class skip themselves there.
    static bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    static QImage screenGrab() {
        QTest::qWait(400);
        // Grabs window 0, the whole screen, cut to the player's rectangle. That way the picture
        // has the player and the overlay as the X server shows them together, mask included. The
        // wait before it gives both windows time to paint.
        return player->screen()->grabWindow(0, player->x(), player->y(), player->width(), player->height()).toImage();
    }
};

TEST_F(KmmOverlayScreenshot, LauncherLabelsBesideTheTiles) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (kmm_overlay_screenshots_xvfb)";
    std::ifstream in(KMM_LAUNCHER_CFG);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rebuild(KmmCfg("com.tarvix.launcher", boost::json::parse(text)));
    ASSERT_EQ(items("KmmOverlayItem").size(), 8u);
    QQuickItem* one = labelWithText(kmmComboToDisplayText("1"));
    ASSERT_NE(one, nullptr);
    const QSizeF base = defaultSize(one->property("pKeyText").toString());
    // Tile 1 of the player's page is centred at 17.19 percent of 1000 and 37.5 percent of 500,
    // which is (171.9, 187.5). The label sits beside that point, so half its default size is
    // added.
    EXPECT_NEAR(one->x() + one->width() / 2, 171.9 + base.width() / 2, 0.01) << "beside tile 1";
    EXPECT_NEAR(one->y() + one->height() / 2, 187.5 + base.height() / 2, 0.01);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay()));
    const QString refs = QStringLiteral(KMM_OVERLAY_TEST_DIR "/screenshots");
    const QString out = QStringLiteral(KMM_OVERLAY_OUT_DIR "/screenshots");
    ASSERT_FALSE(uiHasCompositor()) << "Xvfb starts without one";
    EXPECT_FALSE(overlay()->mask().isEmpty()) << "masked to the labels";
    tvxtest::expectScreenshot(screenGrab(), refs, "overlay_masked", out);

    pid_t manager = -1;
    const char* argv[] = {"xcompmgr", nullptr};
    // posix_spawnp searches PATH and returns the error number itself, with 0 for success. The
    // argument array ends in a null pointer, and the cast is needed because the parameter type is
    // older than const strings.
    ASSERT_EQ(posix_spawnp(&manager, "xcompmgr", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    // The process has started but takes a moment to register itself with the X server, so its
    // presence is polled for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(uiHasCompositor(), 10000);
    kmmOverlaySetOpacity(50);
    rebuild(KmmCfg("com.tarvix.launcher", boost::json::parse(text)));
    EXPECT_FALSE(overlay()->mask().isEmpty()) << "a compositing manager composes top-level windows only";
    tvxtest::expectScreenshot(screenGrab(), refs, "overlay_composited", out);
    // The manager must be gone before other screenshots are taken without one. waitpid collects it
    // so no zombie is left behind, and EveryItemKind still waits until the X server no longer
    // reports a compositor.
    kill(manager, SIGTERM);
    waitpid(manager, nullptr, 0);
}

// Each kind of item once, masked: pads, rotation, free look, the MOBA pad
// with its cancel key, a mouse-button label, the smart-scroll marker and a crosshair.
TEST_F(KmmOverlayScreenshot, EveryItemKind) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (kmm_overlay_screenshots_xvfb)";
    QTRY_VERIFY_WITH_TIMEOUT(!uiHasCompositor(), 10000);
    kmmOverlaySetOpacity(100);
    rebuild(cfgOf(
        R"({"Type":"Dpad","X":12,"Y":30,"KeyUp":"W","KeyDown":"S","KeyLeft":"A","KeyRight":"D","XRadius":8,"ShowOnOverlay":true},)"
        R"({"Type":"Rotate","X":35,"Y":30,"KeyClock":"E","KeyAntiClock":"Q","ShowOnOverlay":true},)"
        R"({"Type":"FreeLook","X":58,"Y":30,"KeyUp":"Up","KeyDown":"Down","KeyLeft":"Left","KeyRight":"Right","DeviceType":0,"ShowOnOverlay":true},)"
        R"({"Type":"MOBADpad","X":12,"Y":75,"CancelX":30,"CancelY":75,"KeyCancel":"Space","IsCancelSkillEnabled":true,"ShowOnOverlay":true},)"
        R"({"Type":"Pan","X":50,"Y":50,"LButtonX":50,"LButtonY":75,"IsShootOnClickEnabled":true,"IsCrosshairEnabled":true,)"
        R"("CrosshairType":"CrossDot","CrosshairColor":"#FF4040","CrosshairX":80,"CrosshairY":30,"ShowOnOverlay":true},)"
        R"({"Type":"SmartScroll","X":70,"Y":75,"ShowOnOverlay":true,"Swipes":[{"X1":1,"Y1":1,"X2":2,"Y2":2,"Speed":100,"Name":"Rifle","Key":"1"}]},)"
        R"({"Type":"Tap","X":85,"Y":75,"Key":"Ctrl + A","ShowOnOverlay":true})"));
    // A rebuild does not create the crosshair even if the Pan enables it; it appears only on this
    // request, which therefore has to come after the rebuild.
    kmmOverlayShowCrosshair(true);
    ASSERT_NE(g_kmmOverlay->crosshairItem, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay()));
    tvxtest::expectScreenshot(screenGrab(), QStringLiteral(KMM_OVERLAY_TEST_DIR "/screenshots"), "overlay_item_kinds",
                              QStringLiteral(KMM_OVERLAY_OUT_DIR "/screenshots"));
    kmmOverlayShowCrosshair(false);
}

// The game-controls popup of a scheme with an aim control: the schemes, the switches and the
// two sensitivity boxes, whose values must not read as negative beside their minus buttons.
TEST_F(KmmOverlayScreenshot, GameControlsPopupWithTheMouseSensitivity) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (kmm_overlay_screenshots_xvfb)";
    {
        XplLock lock(g_kmm->lock);
        // The ratio is 0.7 / 0.8 = 0.875, which six decimals hold exactly, so the boxes in the
        // picture show 0.8 and 0.7 without rounding.
        g_kmm->activeCfg = sensitivityCfg(0.8, 0.7);
    }
    QPointer<QQuickWindow> popup = openGameControlsPopup(player);
    ASSERT_FALSE(popup.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(300);
    // Takes the picture from the popup window itself and not from the screen, so nothing lying
    // behind or over it can get into the comparison.
    tvxtest::expectScreenshot(popup->grabWindow(), QStringLiteral(KMM_OVERLAY_TEST_DIR "/screenshots"),
                              "game_controls_popup", QStringLiteral(KMM_OVERLAY_OUT_DIR "/screenshots"));
    QMetaObject::invokeMethod(popup, "fClose");
    flush();
    kmmPopupCfg().valid = false;
}

}  // namespace
