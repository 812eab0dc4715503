// The key-map editor against its real QML over a stand-in player window: the
// player window beside the panel, the items a scheme makes, editing and the
// first edit of a built-in scheme, Reset and close, new controls, key capture,
// the script editor, scheme operations, export and import, the cloud update
// and the backend's meta-object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <boost/json/parse.hpp>

#include <filesystem>
#include <fstream>

#include "GuiTestSupport.h"
#include "KmmHostFake.h"
#include "LogCapture.h"
#include "PlrQmlContract.h"
#include "QmlWarnings.h"
#include "QtTestSupport.h"
#include "ScreenshotCompare.h"
#include "ScriptedFilePicker.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/KmmEditor.h"
#include "kmm/KmmImportSchemesViewModel.h"
#include "kmm/KmmOverlay.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "xpl/Xpl.h"

namespace fs = std::filesystem;

namespace {

const char* kPlayerQml = R"(
import QtQuick
Window {
    color: "#20242C"
    Repeater {
        model: [[17.19, 37.5], [39.06, 37.5], [60.94, 37.5], [82.81, 37.5],
                [17.19, 62.5], [39.06, 62.5], [60.94, 62.5], [82.81, 62.5]]
        Rectangle {
            required property var modelData
            width: 80; height: 80; radius: 12
            x: 1 + (parent.width - 34) * modelData[0] / 100 - 40
            y: 33 + (parent.height - 34) * modelData[1] / 100 - 40
            color: "#3A7BD5"
        }
    }
}
)";

const std::string kPackage = "com.tarvix.launcher";

// Pastes its arguments into the JSON as they are, so a name must not need escaping. `controls` is
// the inside of the array: objects joined by commas without the brackets; left empty it gives a
// scheme without controls.
std::string scheme(const std::string& name, bool builtIn, bool selected, const std::string& controls = "") {
    return R"({"Name":")" + name + R"(","BuiltIn":)" + (builtIn ? "true" : "false") + R"(,"Selected":)" +
           (selected ? "true" : "false") + R"(,"GameControls":[)" + controls + R"(],"Images":[]})";
}

// `schemes` is again a comma-joined list without brackets, and `skill` is a whole JSON value. With
// an empty `skill` the SkillData key is left out altogether, which is how the tests describe an
// app without skill data.
std::string cfgText(const std::string& schemes, const std::string& version = "17", const std::string& skill = "") {
    return R"({"MetaData":{"ParserVersion":")" + version + R"("},"ControlSchemes":[)" + schemes + R"(],"Strings":{})" +
           (skill.empty() ? "" : R"(,"SkillData":)" + skill) + "}";
}

// The parser version is fixed at 17, the same number fakeCloud() expects in a request. Text that
// is not valid JSON throws out of parse(), so a mistake in a test's key map ends that test at
// once.
KmmCfg cfgOf(const std::string& schemes, const std::string& skill = "") {
    return KmmCfg(kPackage, boost::json::parse(cfgText(schemes, "17", skill)));
}

// std::to_string writes six decimals, so 17.19 becomes 17.190000 and a difference as small as the
// 20.004 of the swipe test survives the trip through the text.
std::string tap(double x, double y, const std::string& key) {
    return R"({"Type":"Tap","X":)" + std::to_string(x) + R"(,"Y":)" + std::to_string(y) + R"(,"Key":")" + key + R"("})";
}

// X1 / Y1 is the start and X2 / Y2 the end, in percent with Y growing downwards: 50,50 to 50,40 is
// a swipe up. Swipes given the same start point end up on one editor item.
std::string swipe(double x1, double y1, double x2, double y2, const std::string& key) {
    return R"({"Type":"Swipe","X1":)" + std::to_string(x1) + R"(,"Y1":)" + std::to_string(y1) + R"(,"X2":)" +
           std::to_string(x2) + R"(,"Y2":)" + std::to_string(y2) + R"(,"Key":")" + key + R"("})";
}

// A click on an item of a window, as the user gives it.
void clickOn(QQuickItem* target) {
    // A failed ASSERT here returns from this helper and not from the test that called it, so the
    // test goes on with the click not made. The null check has to come first because the next
    // lines use the target.
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->isVisible()) << target->objectName().toStdString();
    // The event goes to the window the item lives in, so one helper serves the editor, its
    // settings windows and the script editor. mapToScene turns the item's own centre into that
    // window's coordinates.
    QTest::mouseClick(target->window(), Qt::LeftButton, {},
                      target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}

// A stand-in for the cloud client: the test answers through `reply`.
std::function<void(int, const QByteArray&)> g_reply;
// Counts the calls of fakeCloud() alone; a hook a test puts in its place does not add to it.
// SetUp() sets it back to zero.
int g_requests = 0;
// Returns 0 for a request that was made and keeps the callback instead of calling it. The test
// decides when the answer comes and what it holds by calling g_reply, so it can also change the
// editor between the request and its reply.
int fakeCloud(int version, const std::string& package, int64_t known, std::function<void(int, const QByteArray&)> cb) {
    EXPECT_EQ(version, 17);
    EXPECT_EQ(package, kPackage);
    EXPECT_EQ(known, 0);
    ++g_requests;
    g_reply = std::move(cb);
    return 0;
}
// The default hook for statistics: accepts the event and drops it. The crosshair test swaps in
// recordStats() to look at what is sent.
int noStats(const std::string&, const std::string&, const std::string&, const std::string&) { return 0; }

using tvxtest::ScriptedPickers;

// The two parts of an event that the tests compare: its name and its first argument.
struct Stat {
    std::string event, arg1;
};
// SetUp() does not empty this list, so a test that installs recordStats() has to clear it before
// it counts events.
std::vector<Stat> g_stats;
int recordStats(const std::string& event, const std::string&, const std::string& arg1, const std::string&) {
    g_stats.push_back({event, arg1});
    return 0;
}

// By the item tree: a Repeater's rows are items of their parent, not its QObject children.
QQuickItem* findItem(QQuickItem* root, const char* name) {
    // Depth first, with the root itself tested before its children, so of several items with one
    // name the first in tree order is returned. A null root gives nullptr, which lets a failed
    // lookup be passed on to clickOn(), where it is reported.
    if (root == nullptr) return nullptr;
    if (root->objectName() == QLatin1String(name)) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* hit = findItem(child, name)) return hit;
    return nullptr;
}
// A window is not an item itself; its tree starts at the content item. Unlike the overload above,
// this one needs a window that is not null.
QQuickItem* findItem(QQuickWindow* window, const char* name) { return findItem(window->contentItem(), name); }

// One player window serves all tests, while the key map, the host's record, the hooks and the
// settings are set anew for each. A test sets its key map with setActive() first and then calls
// open(), because the editor works on its own copy taken at opening. TearDown() closes the editor,
// deletes its window and fails the test on QML warnings gathered meanwhile.
class KmmEditor : public testing::Test {
protected:
    // Made once by SetUpTestSuite() and kept for the whole run, since the overlay and the editor
    // are initialised with this very window.
    static inline QQuickWindow* player = nullptr;
    // Owned by the fixture: open() replaces it and TearDown() deletes it. kmmEditorClose() leaves
    // the object alive, so a test may still read its properties after closing.
    QQuickWindow* editor = nullptr;
    // Gathers the warnings that match qrc:/Kmm from SetUp() on, before the editor's QML is loaded,
    // until TearDown() has checked them.
    std::unique_ptr<tvxtest::QmlWarnings> qmlWarnings_;

    static void SetUpTestSuite() {
        // The screenshot fixture derives from this one and is a suite of its own, so googletest
        // runs this function a second time for it. Without the early return the configuration and
        // the UI would be initialised twice and a second player window made.
        if (player != nullptr) return;
        const std::string path = tvxtest::testRoot() + "/kmm-editor.conf";
        tvxtest::writeFile(path, "");
        ASSERT_EQ(confInit(path, false, false), 0);
        // The data folder is pointed into the test root before kmmCfgDir() is asked for below, so
        // that the folders made and removed by the tests belong to the test run.
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", tvxtest::testRoot() + "/data");
        fs::create_directories(kmmCfgDir());
        tvxtest::guiApp();
        uiSetQtRenderer("Auto");
        uiInit();
        // QML resolves type names while it loads a file, so the control types and the backend are
        // registered before any editor QML is loaded.
        kmmRegisterControlTypes();
        kmmRegisterBackend();
        QQmlComponent component(uiGetQmlEngine());
        component.setData(kPlayerQml, QUrl());
        // An error in the QML text makes create() return null, and the cast passes that on. The
        // object belongs to the caller, so it outlives the local component.
        player = qobject_cast<QQuickWindow*>(component.create());
        ASSERT_NE(player, nullptr) << component.errorString().toStdString();
        player->setGeometry(40, 40, 834, 484);  // a guest picture of 800 x 450
        player->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(player));
        // The overlay and the editor both get the player window that is already on the screen. The
        // empty callback is enough here, as no test depends on it being called.
        kmmOverlayInit(player, [] {});
        kmmEditorInit(player);
    }

    void SetUp() override {
        // The whole record is replaced, its window included, so the window has to be set again
        // right after. Calls, geometries and folders left by an earlier test would otherwise be
        // counted in this one.
        kmmhost::record() = {};
        kmmhost::record().window = player;
        // The hooks are global and some tests replace them: the cloud test ends with a request
        // that fails and the crosshair test records statistics. Setting them here undoes that for
        // the next test.
        kmmHooks().getPackageCfg = fakeCloud;
        kmmHooks().sendCrosshairStats = noStats;
        g_reply = nullptr;
        g_requests = 0;
        // The key capture test switches gamepad detection off, and this brings it back on.
        confSetBool("tvx.enable_gamepad_detection", true);
        confSetBool("tvx.key_controls_overlay_enabled", true);
        g_kmm->gamepadConnected = false;
        g_kmm->devModeEnabled = false;
        // Has to exist before open(), or warnings given while the editor's QML loads would be
        // missed.
        qmlWarnings_ = std::make_unique<tvxtest::QmlWarnings>(QStringList{QStringLiteral("qrc:/Kmm")});
        // Tests check that a user key map is absent before a save and that opening the folder
        // creates it, so what an earlier test saved must be gone.
        fs::remove_all(kmmCfgDir() / "UserFiles");
        // The rotation test leaves the player window in portrait; other tests count on 834 x 484.
        player->setGeometry(40, 40, 834, 484);
        // The default key map is the launcher's own file, with eight taps and one scroll point. A
        // file that cannot be opened reads as empty text, which the JSON parser refuses with an
        // exception.
        std::ifstream in(KMM_LAUNCHER_CFG);
        setActive(KmmCfg(kPackage, boost::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}))));
    }

    // The order matters: the editor is closed while its window still exists, then the window is
    // deleted, then flush() carries out pending deletions. The warnings are looked at after that,
    // so those given during the teardown count as well. Closing here is also done after tests that
    // have closed the editor themselves.
    void TearDown() override {
        kmmEditorClose();
        if (editor != nullptr) delete editor;
        flush();
        EXPECT_THAT(qmlWarnings_->lines(), testing::IsEmpty());
        qmlWarnings_.reset();
    }

    // Replaces the active key map under its lock, as the product code shares it. An editor that is
    // already open keeps its own copy and does not notice, which ACommitHandsTheCopyBackOnce makes
    // use of.
    static void setActive(KmmCfg cfg) {
        XplLock lock(g_kmm->lock);
        g_kmm->activePackage = kPackage;
        g_kmm->activeCfg = std::move(cfg);
    }

    // processEvents() alone does not carry out deleteLater() when it is called outside an event
    // loop, so the deferred deletions are sent by hand. They come second because the events
    // handled first may be the ones that ask for them.
    static void flush() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the editor as the side bar does: the window, then the start.
    void open() {
        delete editor;  // a second opening in one test
        editor = nullptr;
        // pPlayer is given as an initial property, so it is already set when the window's bindings
        // are first evaluated. If the file does not load, `editor` stays null and the component's
        // error text is in the failure message.
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/KmmEditorWindow.qml")));
        QObject* object =
            component.createWithInitialProperties({{QStringLiteral("pPlayer"), QVariant::fromValue<QObject*>(player)}});
        editor = qobject_cast<QQuickWindow*>(object);
        ASSERT_NE(editor, nullptr) << component.errorString().toStdString();
        editor->setParent(player);
        editor->setTransientParent(player);
        // The window lives in this thread, so fOpen has returned before the next line. flush()
        // then handles what it queued, and tests can look for the items straight after open().
        QMetaObject::invokeMethod(editor, "fOpen");  // as the side bar opens it
        flush();
    }

    static std::vector<QQuickItem*> itemsOf(const char* type) {
        std::vector<QQuickItem*> out;
        QSet<QQuickItem*> seen;
        // The map goes from control to item, and several swipes can share one item, hence the set
        // of items already seen. QML appends a suffix to the class name of a type defined in a
        // file, so the name is compared by its beginning. The result follows the map's order,
        // which need not be that of the scheme.
        for (const QPointer<QQuickItem>& item : std::as_const(g_kmmEditor->visualItems))
            if (item != nullptr && !seen.contains(item) &&
                QString::fromUtf8(item->metaObject()->className()).startsWith(QLatin1String(type))) {
                seen.insert(item);
                out.push_back(item);
            }
        return out;
    }

    // Opens the editor, then the settings window of its one item of `itemType` with the item's button.
    QQuickWindow* openSettings(const char* itemType, const char* windowName) {
        // Works on a key map with exactly one item of the type, so there is no doubt whose button
        // is clicked. It uses EXPECT with an explicit return because ASSERT is not possible in a
        // function that returns a value; the caller has to check for nullptr.
        open();
        const auto items = itemsOf(itemType);
        EXPECT_EQ(items.size(), 1u);
        if (items.size() != 1) return nullptr;
        clickOn(findItem(items[0], "kmmEditorSettingsButton"));
        auto* w = editor->findChild<QQuickWindow*>(QString::fromLatin1(windowName));
        EXPECT_NE(w, nullptr) << windowName;
        // The window is handed over once it is exposed, so a test can click in it at once. A
        // window that does not appear in time counts as a failure and gives nullptr.
        if (w != nullptr && !QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }

    // A copy, so a result kept in a variable does not change with later saves. In a one-line check
    // the temporary lives until the end of the statement, which is long enough to follow pointers
    // into it.
    static KmmCfg activeCopy() { return kmmCopyActiveCfg(); }
    // A property the window does not have reads as false, so a renamed property would still pass
    // an EXPECT_FALSE.
    bool flag(const char* name) const { return editor->property(name).toBool(); }
};

// --- The player window beside the panel

TEST(KmmEditorGeometry, PlayerWindowBesideThePanel) {
    // (width - 34) / (height - 34) = 16 / 9.
    const QRect player(100, 50, 1634, 934);
    // In the first case the width is the limit: 1920 less the 226 px panel leaves 1694, and (1694
    // - 34) * 9 / 16 + 34 = 967.75 is the height. In the second the height is: 900 gives (900 -
    // 34) * 16 / 9 + 34 = 1573.555 of width, and the top moves from 50 to 0.
    struct Case {
        QRect available;
        QRectF expected;
    } cases[] = {
        {QRect(0, 0, 1920, 1040), QRectF(100, 50, 1694, 967.75)},
        {QRect(0, 0, 1920, 900), QRectF(100, 0, 1573.555, 900)},
    };
    for (const Case& c : cases) {
        const KmmEditorFit fit = kmmEditorFitBesidePanel(c.available, player);
        // Width and height are compared in whole pixels because 1573.555 is itself a rounded
        // number. The x of the expected rectangle is not compared; the check on the panel below
        // limits it.
        EXPECT_EQ(static_cast<int>(fit.width), static_cast<int>(c.expected.width()));
        EXPECT_EQ(static_cast<int>(fit.height), static_cast<int>(c.expected.height()));
        EXPECT_NEAR(fit.height, c.expected.height(), 0.01);
        // QRect::right() is one less than x + width, so the 1.0 turns it into the true edge: 1920
        // for a screen that starts at 0.
        EXPECT_LE(fit.x + fit.width + kKmmEditorPanelWidth, c.available.right() + 1.0) << "the panel fits";
        EXPECT_EQ(fit.y, c.expected.y());
    }
    // Pushed back onto the screen from the right.
    const KmmEditorFit right = kmmEditorFitBesidePanel(QRect(0, 0, 1920, 1040), QRect(900, 10, 1634, 934));
    // Window and panel together are 1694 + 226 = 1920 wide, the full screen, so from x = 900 the
    // only place left is 0.
    EXPECT_DOUBLE_EQ(right.x, 0);
    // A relayout keeps the stored height and centre with the new aspect ratio (9:16).
    const QRect refit = kmmEditorRefitSaved(QRect(100, 50, 1634, 934), 9.0 / 16.0);
    // The height of 934 stays and the width follows: 900 * 9 / 16 + 34 = 540.25, cut to 540. The
    // old centre was 100 + 817 = 917, so the new x is about 917 - 270 = 647; the tolerance of one
    // pixel allows for the rounding.
    EXPECT_EQ(refit.height(), 934);
    EXPECT_EQ(refit.width(), static_cast<int>((934 - 34) * 9.0 / 16.0 + 34));
    EXPECT_NEAR(refit.x() + refit.width() / 2.0, 100 + 1634 / 2.0, 1.0);
}

TEST_F(KmmEditor, OpensBesideTheShrunkPlayerAndCloseRestoresIt) {
    // The host reports a maximised player, so closing has to maximise it again besides restoring
    // the geometry.
    kmmhost::record().maximized = true;
    open();
    ASSERT_EQ(g_kmmEditor->editorWindow, editor);
    // What is remembered is the geometry from before the shrinking, taken when the editor opens;
    // closing gives back exactly this.
    EXPECT_EQ(g_kmmEditor->savedGeometry, QRect(40, 40, 834, 484));
    ASSERT_FALSE(kmmhost::record().geometries.empty());
    const QRect shrunk = kmmhost::record().geometries.back();
    const QRect available = player->screen()->availableGeometry();
    EXPECT_LE(shrunk.right() + 1 + kKmmEditorPanelWidth, available.right() + 1);
    EXPECT_FALSE(g_kmmOverlay->enabled) << "the overlay hides while the editor is open";
    // The launcher's eight taps and its scroll point.
    EXPECT_EQ(itemsOf("KmmEditorTap").size(), 8u);
    EXPECT_EQ(itemsOf("KmmEditorScroll").size(), 1u);
    EXPECT_EQ(editor->property("pSchemes").toStringList(), QStringList{QStringLiteral("Launcher")});

    // The calls made by opening are dropped, so the list below holds those of the close alone. It
    // is compared with its order: the geometry is restored first and the window maximised last.
    kmmhost::record().calls.clear();
    kmmEditorClose();
    EXPECT_EQ(g_kmmEditor->editorWindow, nullptr);
    EXPECT_TRUE(g_kmmEditor->visualItems.isEmpty());
    EXPECT_EQ(kmmhost::record().geometries.back(), QRect(40, 40, 834, 484));
    EXPECT_EQ(kmmhost::record().calls,
              (std::vector<std::string>{"plrSetMainWindowGeometry", "plrAdsOnEditorWindowClosed", "plrShowMaximized"}));
    EXPECT_TRUE(g_kmmOverlay->enabled);
}

// Opened in the moment between the boot's end and the editor's init: nothing is edited, and
// the maximised player window stays as it is.
TEST_F(KmmEditor, BeforeItsInitTheEditorLeavesThePlayerWindowAlone) {
    kmmhost::record().maximized = true;
    // kmmEditorInit() runs once for the whole suite, so the pointer is put back right after
    // open(). Left at null it would keep the editor from opening in every later test.
    QWindow* const initialised = g_kmmEditor->playerWindow;
    g_kmmEditor->playerWindow = nullptr;
    open();
    g_kmmEditor->playerWindow = initialised;
    EXPECT_EQ(g_kmmEditor->editorWindow, nullptr);
    EXPECT_TRUE(g_kmmEditor->visualItems.isEmpty());
    // The message is evaluated when the check fails, that is when there is at least one call, so
    // front() is not reached on an empty list.
    EXPECT_TRUE(kmmhost::record().calls.empty()) << kmmhost::record().calls.front();
    EXPECT_TRUE(g_kmmOverlay->enabled) << "the overlay stays";
}

// The guest turns while the editor is open: the player window relays it, the
// editor refits beside the turned window and closing restores the old size
// with the new aspect (its height and centre kept).
TEST_F(KmmEditor, ARotationWhileOpenRefitsTheWindowToRestore) {
    open();
    ASSERT_EQ(g_kmmEditor->savedGeometry, QRect(40, 40, 834, 484));
    // The new picture is 272 x 450, taller than wide. The test resizes the window itself and then
    // reports the change, in place of the player turning with its guest.
    player->setGeometry(300, 40, 306, 484);  // portrait: (306 - 34) / (484 - 34)
    kmmOnPlayerWindowResized(true, true);
    flush();
    const QRect fitted = kmmhost::record().geometries.back();
    const QRect available = player->screen()->availableGeometry();
    EXPECT_LE(fitted.right() + 1 + kKmmEditorPanelWidth, available.right() + 1) << "the panel stays on the screen";
    EXPECT_LT(fitted.width(), fitted.height()) << "portrait";
    // The editor window spans the player and the panel beside it, so its width has to follow the
    // turned player.
    EXPECT_EQ(editor->width(), player->width() + kKmmEditorPanelWidth);
    kmmEditorClose();
    // The old centre is 40 + 834 / 2 = 457. With the new width of 306 the left edge is 40 + 264 =
    // 304, and 304 + 153 is 457 again; top and height are the old ones.
    EXPECT_EQ(kmmhost::record().geometries.back(), QRect(40 + (834 - 306) / 2, 40, 306, 484));
}

// --- The crosshair's settings

// A custom picture picked in the crosshair window (a too large one refused), saved
// with the editor's Save, shown by the overlay, then replaced by a new pick of the
// same name.
TEST_F(KmmEditor, ACustomCrosshairPictureIsSavedShownAndReplaced) {
    kmmHooks().sendCrosshairStats = recordStats;
    g_stats.clear();
    const fs::path saved = kmmCfgDir() / "Crosshair", staging = kmmCfgDir() / "Crosshair_temp";
    // SetUp() clears the UserFiles folder but not this one. A picture left by an interrupted run
    // would make the later checks for the saved file pass without a save.
    fs::remove_all(saved);
    tvxtest::TempDir dir;
    fs::create_directories(dir.file("first"));
    fs::create_directories(dir.file("second"));
    // Two pictures with the same file name and opposite shapes, 64 x 32 and 32 x 64, so the size
    // alone tells which of them is saved or shown.
    ASSERT_TRUE(QImage(64, 32, QImage::Format_ARGB32).save(QString::fromStdString(dir.file("first/aim.png"))));
    ASSERT_TRUE(QImage(32, 64, QImage::Format_ARGB32).save(QString::fromStdString(dir.file("second/aim.png"))));
    // 5 * 1024 * 1024 = 5242880 bytes, which the window refuses for the size. The content is no
    // picture, and it does not have to be.
    tvxtest::writeFile(dir.file("big.png"), std::string(5 * 1024 * 1024, 'x'));
    const std::string pan =
        R"({"Type":"Pan","X":50,"Y":50,"KeyStartStop":"F1","IsCrosshairEnabled":true,"ShowOnOverlay":true})";
    setActive(cfgOf(scheme("S", false, true, pan)));
    ScriptedPickers pickers;

    // Looks the control up at each use instead of keeping a pointer, because the editor is closed
    // and opened again in between and then works on a new copy of the key map.
    const auto control = [] {
        return static_cast<KmmControlPan*>(g_kmmEditor->cfg.selectedScheme().gameControls.at(0));
    };
    // The overlay's crosshair as the Pan runtime asks for it when shooting starts.
    const auto overlayPicture = [&]() -> QQuickItem* {
        kmmOverlayShowCrosshair(true);
        flush();
        if (g_kmmOverlay->crosshairItem == nullptr) return nullptr;
        EXPECT_EQ(g_kmmOverlay->crosshairItem->property("pCrosshairImagePath").toString(),
                  QString::fromStdString((saved / "aim.png").string()));
        // The image is recognised by its class name, which needs no private Qt header. A crosshair
        // drawn without a picture has no such child and gives nullptr.
        for (QQuickItem* child : g_kmmOverlay->crosshairItem->childItems())
            if (child->inherits("QQuickImage")) return child;
        return nullptr;
    };

    QQuickWindow* settings = openSettings("KmmEditorPan", "kmmCrosshairWindow");
    ASSERT_NE(settings, nullptr);
    clickOn(findItem(settings, "kmmCrosshairImageButton"));
    pickers.pick(dir.file("big.png"));
    EXPECT_TRUE(findItem(settings, "kmmCrosshairImageError")->isVisible()) << "Image size too large";
    // The refused file's name is still shown beside the error, but neither the control nor the
    // staging folder takes it over.
    EXPECT_EQ(findItem(settings, "kmmCrosshairImageName")->property("text").toString(), QStringLiteral("big.png"));
    EXPECT_EQ(control()->property("crosshairImage").toString(), QString());
    EXPECT_FALSE(fs::exists(staging / "big.png"));

    clickOn(findItem(settings, "kmmCrosshairImageButton"));
    pickers.pick(dir.file("first/aim.png"));
    EXPECT_FALSE(findItem(settings, "kmmCrosshairImageError")->isVisible());
    EXPECT_TRUE(fs::exists(staging / "aim.png")) << "staged until the save";
    EXPECT_EQ(control()->property("crosshairImage").toString(), QStringLiteral("aim.png"));
    EXPECT_EQ(control()->property("crosshairType").toString(), QStringLiteral("Custom"));
    // Status 1 is Image.Ready: the file was found and decoded, and not merely set as the source.
    EXPECT_EQ(findItem(settings, "kmmCrosshairPreview")->property("status").toInt(), 1) << "the preview shows it";

    clickOn(findItem(editor, "kmmEditorSaveButton"));
    flush();
    EXPECT_TRUE(fs::exists(saved / "aim.png"));
    // The save puts the picture in its final folder and removes the staging folder, so nothing of
    // the pick is left there.
    EXPECT_FALSE(fs::exists(staging));
    // One event for the whole round, sent with the type that was saved; the refused pick adds
    // none.
    ASSERT_EQ(g_stats.size(), 1u);
    EXPECT_EQ(g_stats[0].event, "crosshair_type_changed");
    EXPECT_EQ(g_stats[0].arg1, "Custom");
    // The overlay is hidden while the editor is open, so the editor is closed before the crosshair
    // is looked at.
    clickOn(findItem(editor, "kmmEditorCloseButton"));
    QQuickItem* shown = overlayPicture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("status").toInt(), 1);
    EXPECT_GT(shown->implicitWidth(), shown->implicitHeight()) << "the first, wide picture";

    // A new picture of the same name replaces the saved one, on the overlay too.
    settings = openSettings("KmmEditorPan", "kmmCrosshairWindow");
    ASSERT_NE(settings, nullptr);
    clickOn(findItem(settings, "kmmCrosshairImageButton"));
    pickers.pick(dir.file("second/aim.png"));
    clickOn(findItem(editor, "kmmEditorSaveButton"));
    flush();
    // The saved file is checked apart from the overlay. The path is the same as before, and a QML
    // image may be served from Qt's cache by its URL, so the right file on the disk does not yet
    // prove that the new picture is shown.
    EXPECT_EQ(QImage(QString::fromStdString((saved / "aim.png").string())).size(), QSize(32, 64));
    clickOn(findItem(editor, "kmmEditorCloseButton"));
    shown = overlayPicture();
    ASSERT_NE(shown, nullptr);
    EXPECT_LT(shown->implicitWidth(), shown->implicitHeight()) << "the second, tall picture";
    // Crosshair and folder are outside what SetUp() resets, so both are put back here for the
    // tests that follow.
    kmmOverlayShowCrosshair(false);
    fs::remove_all(saved);
}

// A MOBA skill's settings window: the radius types of the app's skill data, and
// its cancel key bound on the gamepad tab through the window; the gamepad tab
// says when no gamepad is connected.
TEST_F(KmmEditor, MobaSkillRadiusTypeAndCancelKeyInItsWindow) {
    // Set before the window opens: with a gamepad connected the editor starts on the gamepad tab,
    // which is checked below and on which captured buttons are accepted.
    g_kmm->gamepadConnected = true;
    setActive(
        cfgOf(scheme("S", false, true, R"({"Type":"MOBASkill","X":60,"Y":60,"KeyActivate":"Q","KeyCancel":"Space"})"),
              R"({"Circle":[1,2],"Cone":[3]})"));
    QQuickWindow* settings = openSettings("KmmEditorMobaSkill", "kmmMobaSkillWindow");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(g_kmmEditor->gamepadTabSelected);
    auto* control = qobject_cast<KmmControlMOBASkill*>(settings->property("pKmmControl").value<QObject*>());
    ASSERT_NE(control, nullptr);
    // Two names come from the skill data of this key map; Default is added to them by the editor.
    for (const char* name : {"kmmSkillRadius_Circle", "kmmSkillRadius_Cone", "kmmSkillRadius_Default"})
        EXPECT_NE(findItem(settings, name), nullptr) << name;
    clickOn(findItem(settings, "kmmSkillRadius_Cone"));
    EXPECT_EQ(control->property("selectedSkillType").toString(), QStringLiteral("Cone"));
    EXPECT_TRUE(flag("pEnableSave"));
    clickOn(findItem(settings, "kmmSkillRadius_Default"));
    EXPECT_EQ(control->property("selectedSkillType").toString(), QString()) << "Default is none";

    // The cancel key's field: gamepad buttons go to this window, and its key events are taken.
    QQuickItem* field = findItem(settings, "kmmEditorKeyField");
    ASSERT_NE(field, nullptr);
    clickOn(field);
    // Focus arrives through the event loop after the click, and a button captured before that
    // would have no field to go to.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return field->hasActiveFocus(); }));
    EXPECT_EQ(g_kmmEditor->focusedWindow, settings);
    kmmCaptureKey("GamepadB", true);
    kmmCaptureKey("GamepadB", false);
    // A key property holds two names: index 0 for the keyboard and index 1 for the gamepad.
    // Capturing on the gamepad tab may change the second alone.
    const auto keys = control->property("keyCancel").value<std::vector<QString>>();
    EXPECT_EQ(keys.at(1), QStringLiteral("GamepadB"));
    EXPECT_EQ(keys.at(0), QStringLiteral("Space")) << "keyboard kept";
    // The same key is taken when it comes from the focused settings window and left alone when it
    // comes from the editor window, for the press and for the release.
    EXPECT_TRUE(kmmEditorOnKeyEvent(settings->winId(), UI_KEY_EVENT_PRESS, 30, 0));
    EXPECT_TRUE(kmmEditorOnKeyEvent(settings->winId(), UI_KEY_EVENT_RELEASE, 30, 0));
    EXPECT_FALSE(kmmEditorOnKeyEvent(editor->winId(), UI_KEY_EVENT_PRESS, 30, 0));
    EXPECT_FALSE(kmmEditorOnKeyEvent(editor->winId(), UI_KEY_EVENT_RELEASE, 30, 0));
    clickOn(findItem(settings, "kmmMobaSkillClose"));
    flush();
    // Closing the settings window has to clear this pointer, or later gamepad buttons would be
    // sent to a window that is gone.
    EXPECT_EQ(g_kmmEditor->focusedWindow, nullptr);

    // The gamepad tab without a gamepad says so.
    EXPECT_FALSE(findItem(editor, "kmmEditorNoGamepad")->isVisible());
    // The flag is changed without any signal, so the test leaves the gamepad tab and comes back,
    // and the tab is chosen again with the flag already false.
    g_kmm->gamepadConnected = false;
    clickOn(findItem(editor, "kmmEditorKeyboardTab"));
    clickOn(findItem(editor, "kmmEditorGamepadTab"));
    EXPECT_TRUE(findItem(editor, "kmmEditorNoGamepad")->isVisible());
}

// --- Items of a scheme

TEST_F(KmmEditor, SwipesShareAnItemByTheirStartPoint) {
    // W, S, A and D start at 50,50 and go up, down, left and right, so they fill the four slots of
    // one item. X and Y start at 20,20: X goes 0.004 sideways and 10 down, which counts as down,
    // and Y then claims the same slot.
    setActive(cfgOf(scheme("S", false, true,
                           swipe(50, 50, 50, 40, "W") + "," + swipe(50, 50, 50, 60, "S") + "," +
                               swipe(50, 50, 40, 50, "A") + "," + swipe(50, 50, 60, 50, "D") + "," +
                               // Less than 0.005 to the left: vertical (down), and a repeat of the down slot.
                               swipe(20, 20, 20.004, 30, "X") + "," + swipe(20, 20, 20, 35, "Y"))));
    open();
    const auto items = itemsOf("KmmEditorSwipe");
    ASSERT_EQ(items.size(), 2u);
    // The order of the items is not fixed, so they are told apart by the up slot, which is filled
    // in the group of four alone.
    QQuickItem* four = items[0]->property("pKmmControlUp").value<QObject*>() != nullptr ? items[0] : items[1];
    QQuickItem* one = four == items[0] ? items[1] : items[0];
    const KmmScheme& s = g_kmmEditor->cfg.selectedScheme();
    EXPECT_EQ(four->property("pKmmControlUp").value<QObject*>(), s.gameControls[0]);
    EXPECT_EQ(four->property("pKmmControlDown").value<QObject*>(), s.gameControls[1]);
    EXPECT_EQ(four->property("pKmmControlLeft").value<QObject*>(), s.gameControls[2]);
    EXPECT_EQ(four->property("pKmmControlRight").value<QObject*>(), s.gameControls[3]);
    EXPECT_EQ(one->property("pKmmControlDown").value<QObject*>(), s.gameControls[5]) << "the later one";
    // The 0.004 of the X swipe did not make it a swipe to the right.
    EXPECT_EQ(one->property("pKmmControlRight").value<QObject*>(), nullptr);
    // The swipe that lost its slot stays in the scheme, but no item stands for it.
    EXPECT_FALSE(g_kmmEditor->visualItems.contains(s.gameControls[4]));
    // The groups by start point are needed while the items are being built and must be empty
    // afterwards, or a later build would join swipes to old items.
    EXPECT_TRUE(g_kmmEditor->swipeGroups.empty());
}

TEST_F(KmmEditor, WithoutASelectedSchemeTheFirstIsChosenAndNoSchemesMeansNoItems) {
    // B stands before A in the list, so the choice is seen to go by position and not by name.
    setActive(cfgOf(scheme("B", false, false, tap(10, 10, "Q")) + "," + scheme("A", false, false)));
    open();
    ASSERT_TRUE(g_kmmEditor->cfg.hasSelectedScheme());
    EXPECT_EQ(g_kmmEditor->cfg.selectedScheme().name, QStringLiteral("B"));
    EXPECT_EQ(itemsOf("KmmEditorTap").size(), 1u);
    kmmEditorClose();
    setActive(cfgOf(""));
    open();
    EXPECT_TRUE(g_kmmEditor->visualItems.isEmpty());
}

// --- Edits, the first edit of a built-in scheme, Reset and close

TEST_F(KmmEditor, FirstEditOfABuiltInSchemeThenSaveResetAndClose) {
    open();
    EXPECT_FALSE(flag("pEnableSave"));
    // The pointer stays good through the first edit: the scheme it belongs to becomes the user's
    // copy, and it is the built-in scheme that is set aside as a second entry.
    auto* first = static_cast<KmmControlTap*>(g_kmmEditor->cfg.selectedScheme().gameControls[0]);
    first->setProperty("x", 30.0);  // as the item's drag does
    // A reference to the editor's own copy, so the checks below see the edit without asking again.
    const KmmCfg& cfg = g_kmmEditor->cfg;
    ASSERT_EQ(cfg.schemes.size(), 2u);
    EXPECT_FALSE(cfg.schemes[0].builtIn) << "the edited scheme is the user's";
    EXPECT_TRUE(cfg.schemes[0].selected);
    EXPECT_TRUE(cfg.schemes[1].builtIn);
    EXPECT_FALSE(cfg.schemes[1].selected);
    // The built-in scheme kept behind the user's has the value from before the edit; this is what
    // Reset goes back to.
    EXPECT_EQ(static_cast<ImapControlTap*>(cfg.schemes[1].gameControls[0]->imapControl())->x, 17.19);
    EXPECT_TRUE(flag("pEnableSave"));
    EXPECT_FALSE(flag("pEnableReset")) << "nothing saved yet";

    kmmEditorSaveAndReload();
    const fs::path user = kmmUserCfgPath(kPackage);
    ASSERT_TRUE(fs::exists(user));
    // Reads the file again at each call, so the same check serves after the save and after the
    // reset. at() throws if the file holds no scheme or no control, which also fails the test.
    const auto savedX = [&] {
        const KmmCfg saved(kPackage, xjsonReadFromFile(user));
        return static_cast<ImapControlTap*>(saved.schemes.at(0).gameControls.at(0)->imapControl())->x;
    };
    EXPECT_EQ(savedX(), 30);
    EXPECT_EQ(activeCopy().schemes.size(), 2u);
    EXPECT_TRUE(flag("pEnableReset"));

    // Opened again, Reset is offered for the saved scheme that shadows the built-in one.
    kmmEditorClose();
    open();
    EXPECT_TRUE(flag("pEnableReset"));
    EXPECT_FALSE(flag("pEnableSave"));

    // Reset from its button: the built-in scheme alone again.
    clickOn(editor->findChild<QQuickItem*>(QStringLiteral("kmmEditorResetButton")));
    flush();
    EXPECT_FALSE(flag("pEnableReset"));
    EXPECT_EQ(editor->findChild<QObject*>(QStringLiteral("kmmEditorToast"))->property("pText").toString(),
              QStringLiteral("Controls reset"));
    // One copy is taken and used for all checks below, so they describe the same moment.
    const KmmCfg active = activeCopy();
    ASSERT_EQ(active.schemes.size(), 1u);
    EXPECT_TRUE(active.schemes[0].builtIn);
    EXPECT_TRUE(active.schemes[0].selected);
    EXPECT_EQ(static_cast<ImapControlTap*>(active.schemes[0].gameControls[0]->imapControl())->x, 17.19);
    // Reset does not just change the key map in memory: the user's file still exists and now holds
    // the built-in value.
    EXPECT_EQ(savedX(), 17.19);

    // Close without saving drops the edit.
    static_cast<KmmControlTap*>(g_kmmEditor->cfg.selectedScheme().gameControls[0])->setProperty("y", 90.0);
    kmmEditorClose();
    // The active key map has the 37.5 of the launcher's file and not the 90 of the dropped edit;
    // the editor's own copy is marked invalid by the close.
    EXPECT_EQ(static_cast<ImapControlTap*>(activeCopy().selectedScheme().gameControls[0]->imapControl())->y, 37.5);
    EXPECT_FALSE(g_kmmEditor->cfg.valid);
}

TEST_F(KmmEditor, ACommitHandsTheCopyBackOnce) {
    open();
    // The first save gives the editor's copy away. The key map set next stands for one that became
    // active meanwhile, and a second save must not overwrite it with an empty or outdated copy.
    kmmEditorSave();
    setActive(cfgOf(scheme("Other", false, true)));
    kmmEditorSave();  // spent: the other key map stays
    EXPECT_EQ(activeCopy().selectedScheme().name, QStringLiteral("Other"));
}

// --- New controls

TEST_F(KmmEditor, NewControlsTakeTheirStartingValues) {
    // The pad's unusual origin of 33.5 / 66.5 makes it clear later that the new skill took its
    // values from here and not from a default. The scheme is the user's, so adding controls does
    // not put a second scheme in the list.
    setActive(cfgOf(scheme("S", false, true, R"({"Type":"MOBADpad","X":20,"Y":70,"OriginX":33.5,"OriginY":66.5})")));
    open();
    struct Case {
        const char* type;
        ImapControlType expected;
    } cases[] = {{"Tap", ImapControlType::Tap},
                 {"Dpad", ImapControlType::Dpad},
                 {"SwipeLeft", ImapControlType::Swipe},
                 {"Scroll", ImapControlType::Scroll},
                 {"EdgeScroll", ImapControlType::EdgeScroll},
                 {"SmartScroll", ImapControlType::SmartScroll},
                 {"Callback", ImapControlType::Callback}};
    for (const Case& c : cases) {
        // This function only makes the control and leaves it to the caller, hence the unique_ptr.
        // kmmGetNewControl(), used further down, also puts the control into the selected scheme,
        // which then owns it.
        std::unique_ptr<KmmControl> control(kmmEditorMakeControl(QString::fromLatin1(c.type)));
        ASSERT_NE(control, nullptr) << c.type;
        EXPECT_EQ(control->controlType(), c.expected) << c.type;
    }
    EXPECT_EQ(kmmEditorMakeControl(QStringLiteral("tap")), nullptr) << "names are exact";
    std::unique_ptr<KmmControl> scroll(kmmEditorMakeControl(QStringLiteral("Scroll")));
    const auto& sm = static_cast<const ImapControlScroll&>(*scroll->imapControl());
    EXPECT_EQ(sm.speed, 100);
    EXPECT_EQ(sm.amplitude, 20);
    EXPECT_TRUE(sm.override);
    std::unique_ptr<KmmControl> edge(kmmEditorMakeControl(QStringLiteral("EdgeScroll")));
    const auto& em = static_cast<const ImapControlEdgeScroll&>(*edge->imapControl());
    EXPECT_EQ(em.xActiveMargin, 3);
    EXPECT_EQ(em.resetDelay, 150);
    EXPECT_EQ(em.speedUpWaitTime, 200);
    std::unique_ptr<KmmControl> smart(kmmEditorMakeControl(QStringLiteral("SmartScroll")));
    EXPECT_TRUE(static_cast<const ImapControlSmartScroll&>(*smart->imapControl()).swipes.empty());

    // The skill takes the pad's origin; the Pan turns the crosshair on.
    kmmGetNewControl(nullptr, QStringLiteral("MOBASkill"));
    kmmGetNewControl(nullptr, QStringLiteral("Pan"));
    const auto& controls = g_kmmEditor->cfg.selectedScheme().gameControls;
    ASSERT_EQ(controls.size(), 3u);
    const auto& skill = static_cast<const ImapControlMOBASkill&>(*controls[1]->imapControl());
    EXPECT_EQ(skill.originX, 33.5);
    EXPECT_EQ(skill.originY, 66.5);
    EXPECT_TRUE(static_cast<const ImapControlPan&>(*controls[2]->imapControl()).isCrosshairEnabled);
    {
        // The block gives the lock back before the editor functions below are called.
        XplLock lock(g_kmm->lock);
        EXPECT_TRUE(g_kmm->crosshairEnabled);
    }
    EXPECT_TRUE(g_kmmEditor->panAdded);
    EXPECT_TRUE(flag("pEnableSave"));
    // Moving the hero point moves every skill's origin and marks nothing.
    editor->setProperty("pEnableSave", false);
    kmmAssignMOBASkillCoords(10, 11);
    // `skill` refers to the control inside the scheme, so the moved origin shows without another
    // lookup. It equals the 10 passed in, not the old 33.5.
    EXPECT_EQ(skill.originX, 10);
    EXPECT_FALSE(flag("pEnableSave"));
    kmmGetNewControl(nullptr, QStringLiteral("Bogus"));
    // An unknown type name adds nothing, not even an empty entry.
    EXPECT_EQ(controls.size(), 3u);
}

TEST_F(KmmEditor, AFirstControlInAnEmptyKeyMapMakesTheCustomScheme) {
    setActive(cfgOf(""));
    open();
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/KmmEditorTap.qml")));
    // Made the way the palette makes an item, without a parent. kmmGetNewControl() links it to the
    // new control and places it in the editor's content item, and deleting the control removes it
    // again.
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr);
    kmmGetNewControl(item, QStringLiteral("Tap"));
    ASSERT_EQ(g_kmmEditor->cfg.schemes.size(), 1u);
    EXPECT_EQ(g_kmmEditor->cfg.schemes[0].name, QStringLiteral("Custom"));
    EXPECT_EQ(g_kmmEditor->cfg.selectedIndex, 0);
    EXPECT_EQ(editor->property("pSchemes").toStringList(), QStringList{QStringLiteral("Custom")});
    EXPECT_EQ(editor->property("pSchemeIndex").toInt(), 0);
    EXPECT_TRUE(flag("pEnableSave"));
    EXPECT_EQ(item->property("pKmmControl").value<QObject*>(), g_kmmEditor->cfg.schemes[0].gameControls[0]);
    EXPECT_EQ(item->parentItem(), editor->contentItem());
    // Deleting it frees the control and its item.
    kmmEditorDeleteControl(g_kmmEditor->cfg.schemes[0].gameControls[0]);
    EXPECT_TRUE(g_kmmEditor->cfg.schemes[0].gameControls.empty());
    EXPECT_TRUE(g_kmmEditor->visualItems.isEmpty());
}

TEST_F(KmmEditor, DroppedPaletteTapIsPlacedWhereItFell) {
    open();
    // The picture inside the editor window: the 226 px panel and the 34 px frame are taken off the
    // width, the frame off the height, and the corner is at (1, 33). The drop at a quarter of its
    // width and half its height must read 25 and 50, whatever size the window has.
    const QRectF guest = editor->property("width").toDouble() > 0
                             ? QRectF(1, 33, editor->width() - 226 - 34, editor->height() - 34)
                             : QRectF();
    QMetaObject::invokeMethod(editor, "fDropControl", Q_ARG(QVariant, QStringLiteral("Tap")),
                              Q_ARG(QVariant, guest.x() + guest.width() / 4),
                              Q_ARG(QVariant, guest.y() + guest.height() / 2));
    // Taken after the drop. The launcher's scheme is built in, so this first edit adds a scheme to
    // the list, and a reference from before might not lead to the selected one. The 10 controls
    // are the launcher's nine and the new tap.
    const auto& controls = g_kmmEditor->cfg.selectedScheme().gameControls;
    ASSERT_EQ(controls.size(), 10u);
    const auto& tap = static_cast<const ImapControlTap&>(*controls.back()->imapControl());
    EXPECT_NEAR(tap.x, 25, 0.01);
    EXPECT_NEAR(tap.y, 50, 0.01);
    EXPECT_EQ(itemsOf("KmmEditorTap").size(), 9u);
}

// The key covers a Tap's centre: pressed and moved it drags the control as the plate does.
TEST_F(KmmEditor, ATapDraggedByItsKeyMoves) {
    open();
    KmmControl* control = g_kmmEditor->cfg.selectedScheme().gameControls[0];
    QQuickItem* item = g_kmmEditor->visualItems.value(control);
    ASSERT_NE(item, nullptr);
    QQuickItem* field = nullptr;
    for (QQuickItem* child : item->childItems())
        if (child->objectName() == QLatin1String("kmmEditorKeyField")) field = child;
    ASSERT_NE(field, nullptr);
    const QPoint start = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
    QTest::mousePress(editor, Qt::LeftButton, {}, start);
    // Twenty moves of 4 and 2 px, as a hand would make them. A drag begins after some movement, so
    // a single jump to the end would not act like a real one.
    for (int i = 1; i <= 20; ++i) QTest::mouseMove(editor, start + QPoint(4 * i, 2 * i));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, start + QPoint(80, 40));
    flush();
    // 80 and 40 px further on the guest picture, less up to the drag's first step (4 px).
    QVariant rect;
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "fGuestRect", Q_RETURN_ARG(QVariant, rect)));
    const QRectF guest = rect.toRectF();
    const auto& tap =
        static_cast<const ImapControlTap&>(*g_kmmEditor->cfg.selectedScheme().gameControls[0]->imapControl());
    // The item moves between 76 and 80 px across, so the check takes the middle, 78, with 2 px
    // either way; down it is 39 with 1 px. On an 800 px wide picture 78 px are 9.75 %, which gives
    // 26.94. The 0.01 covers the rounding to hundredths.
    EXPECT_NEAR(tap.x, 17.19 + 78 * 100 / guest.width(), 2 * 100 / guest.width() + 0.01);
    EXPECT_NEAR(tap.y, 37.5 + 39 * 100 / guest.height(), 100 / guest.height() + 0.01);
    EXPECT_TRUE(flag("pEnableSave"));
}

// Dragged past the guest picture's corners, a control stays on its edge (0 or 100 %); a drop inside
// keeps hundredths of a percent, as the file stores them.
TEST_F(KmmEditor, ATapDraggedOffThePictureStaysOnItsEdge) {
    open();
    QVariant rect;
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "fGuestRect", Q_RETURN_ARG(QVariant, rect)));
    const QRectF guest = rect.toRectF();
    // Both targets lie 60 px or more beyond a corner, and the window keeps getting the moves
    // because the button was pressed inside it. The second round starts from the corner where the
    // first one ended.
    const struct {
        QPoint to;
        double x, y;
    } cases[] = {
        {QPoint(-60, -60), 0, 0},
        {guest.bottomRight().toPoint() + QPoint(60, 60), 100, 100},
    };
    for (const auto& c : cases) {
        // Control and item are looked up in each round, because the first drag edits a built-in
        // scheme and so changes the list of schemes.
        KmmControl* control = g_kmmEditor->cfg.selectedScheme().gameControls[0];
        QQuickItem* item = g_kmmEditor->visualItems.value(control);
        ASSERT_NE(item, nullptr);
        QQuickItem* plate = findItem(item, "kmmEditorPlate");
        ASSERT_NE(plate, nullptr);
        // The plate's rim, clear of the key field over its centre.
        const QPoint start = plate->mapToScene(QPointF(plate->width() / 2, 4)).toPoint();
        QTest::mousePress(editor, Qt::LeftButton, {}, start);
        // Goes in twenty even steps from the start to the target; at i = 20 the division comes out
        // whole and the last move is exactly the point of the release.
        for (int i = 1; i <= 20; ++i) QTest::mouseMove(editor, start + (c.to - start) * i / 20);
        QTest::mouseRelease(editor, Qt::LeftButton, {}, c.to);
        flush();
        const auto& tap =
            static_cast<const ImapControlTap&>(*g_kmmEditor->cfg.selectedScheme().gameControls[0]->imapControl());
        // Compared exactly: the value is held at the limit, so no rounding error is left over.
        EXPECT_EQ(tap.x, c.x);
        EXPECT_EQ(tap.y, c.y);
    }
    QMetaObject::invokeMethod(editor, "fDropControl", Q_ARG(QVariant, QStringLiteral("Tap")),
                              Q_ARG(QVariant, guest.x() + guest.width() / 3), Q_ARG(QVariant, guest.y() + 100.0));
    const auto& dropped =
        static_cast<const ImapControlTap&>(*g_kmmEditor->cfg.selectedScheme().gameControls.back()->imapControl());
    // A third of the width is 33.333... % and is kept as 33.33. The height is rounded in the same
    // way: on a 450 px picture 100 px give round(2222.22) / 100 = 22.22.
    EXPECT_DOUBLE_EQ(dropped.x, 33.33);
    EXPECT_DOUBLE_EQ(dropped.y, std::round(100.0 * 10000 / guest.height()) / 100);
}

// --- Key capture

TEST_F(KmmEditor, GamepadCaptureHandsOneOrTwoNamesToTheFocusedField) {
    g_kmm->gamepadConnected = true;
    open();
    ASSERT_TRUE(g_kmmEditor->gamepadTabSelected);
    QQuickItem* item = itemsOf("KmmEditorTap").front();
    auto* control = qobject_cast<KmmControlTap*>(item->property("pKmmControl").value<QObject*>());
    ASSERT_NE(control, nullptr);
    // Remembered to show that capturing gamepad buttons leaves the keyboard's entry alone.
    const QString keyboard = control->property("key").value<std::vector<QString>>().at(0);
    kmmEditorSetFocusedVisualItem(item);
    EXPECT_TRUE(kmmEditorIsCapturingGamepadKey());
    QQuickItem* field = nullptr;
    for (QQuickItem* child : item->childItems())
        if (child->objectName() == QLatin1String("kmmEditorKeyField")) field = child;
    ASSERT_NE(field, nullptr);
    // Capturing needs both: the item named as the focused one and its key field with the active
    // focus, which receives the name.
    field->forceActiveFocus();
    kmmCaptureKey("GamepadStart", true);  // ignored
    kmmCaptureKey("GamepadA", true);
    kmmCaptureKey("GamepadB", true);
    // Two buttons held together become one entry joined with a plus sign. The ignored Start button
    // pressed before them is not part of it.
    EXPECT_EQ(control->property("key").value<std::vector<QString>>().at(1), QStringLiteral("GamepadA + GamepadB"));
    EXPECT_EQ(control->property("key").value<std::vector<QString>>().at(0), keyboard) << "keyboard kept";
    kmmCaptureKey("GamepadA", false);
    kmmCaptureKey("GamepadB", false);
    // After both buttons are released the next press begins a new entry, so the pair is replaced
    // by GamepadX instead of being extended.
    kmmCaptureKey("GamepadX", true);
    kmmCaptureKey("GamepadX", false);
    EXPECT_EQ(control->property("key").value<std::vector<QString>>().at(1), QStringLiteral("GamepadX"));
    confSetBool("tvx.enable_gamepad_detection", false);
    kmmCaptureKey("GamepadY", true);
    // With detection switched off in the settings the button is not taken and the former name
    // stays.
    EXPECT_EQ(control->property("key").value<std::vector<QString>>().at(1), QStringLiteral("GamepadX"));
    // On the keyboard tab key events are not the editor's.
    kmmEditorSetGamepadTabSelected(false);
    EXPECT_FALSE(kmmEditorOnKeyEvent(1, UI_KEY_EVENT_PRESS, 30, 0));
}

// --- Script editor

TEST_F(KmmEditor, ScriptCheckAndThePointerPosition) {
    setActive(cfgOf(scheme("S", false, true, R"({"Type":"Script","X":50,"Y":50,"Key":"K","Commands":["tap 10 10"]})")));
    open();
    QQuickItem* item = itemsOf("KmmEditorScript").front();
    QMetaObject::invokeMethod(editor, "fOpenScriptEditor", Q_ARG(QVariant, item->property("pKmmControl")));
    flush();
    ASSERT_NE(g_kmmEditor->scriptEditorWindow, nullptr);
    EXPECT_FALSE(editor->isVisible()) << "the editor hides for the script editor";
    ASSERT_NE(g_kmmEditor->pointerToolTip, nullptr);
    QQuickWindow* script = g_kmmEditor->scriptEditorWindow;
    auto* text = script->findChild<QObject*>(QStringLiteral("kmmScriptCommands"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("tap 10 10"));

    tvxtest::LogCapture log;
    // The first two lines are valid and the third is not. Lines are counted from 0, so the log is
    // expected to name index 2. The capture starts just before, so it holds the messages of this
    // check.
    kmmEditorValidateScriptCommands(QStringLiteral("tap 50 50\nwait 100\nbogus 1"));
    EXPECT_FALSE(script->property("pValid").toBool());
    bool logged = false;
    for (const auto& line : log.lines(XLOG_MODULE_KMM))
        logged = logged || line.text.find("Error Index : 2") != std::string::npos;
    EXPECT_TRUE(logged);

    // The first click only starts tracking; a right click at the centre inserts "50 50".
    const int rect[4] = {100, 100, 900, 550};
    UiMouseEvent centre;
    centre.screenX = 500;
    centre.screenY = 325;
    text->setProperty("text", QString());
    kmmEditorOnMouseEvent(UI_MOUSE_LBUTTON_DOWN, centre, 0, rect, 1.0);
    EXPECT_TRUE(g_kmmEditor->pointerTracking);
    EXPECT_EQ(text->property("text").toString(), QString());
    kmmEditorOnMouseEvent(UI_MOUSE_MOVE, centre, 0, rect, 1.0);
    EXPECT_EQ(g_kmmEditor->pointerToolTip->property("toolTipText").toString(), QStringLiteral("X: 50, Y: 50"));
    kmmEditorOnMouseEvent(UI_MOUSE_RBUTTON_DOWN, centre, 0, rect, 1.0);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("50 50"));
    UiMouseEvent outside = centre;
    // 50 is left of the picture's edge at 100, so there is no position to show and the tooltip
    // goes away.
    outside.screenX = 50;
    kmmEditorOnMouseEvent(UI_MOUSE_MOVE, outside, 0, rect, 1.0);
    EXPECT_FALSE(g_kmmEditor->pointerToolTip->property("visible").toBool());

    // The host clipboard's text goes in at the cursor.
    text->setProperty("text", QString());
    kmmSetClipboardText("tap 7 8");
    clickOn(findItem(script, "kmmScriptPasteButton"));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("tap 7 8"));

    text->setProperty("text", QStringLiteral("tap 20 30\nwait 5"));
    // With the save button focused, a valid check also stores the commands, one entry per line,
    // closes the script editor and brings the editor back. The earlier check with the faulty line
    // left the script editor open.
    QMetaObject::invokeMethod(script->findChild<QObject*>(QStringLiteral("kmmScriptSaveButton")), "forceActiveFocus");
    kmmEditorValidateScriptCommands(QStringLiteral("tap 20 30\nwait 5"));
    flush();
    auto* control = qobject_cast<KmmControlScript*>(item->property("pKmmControl").value<QObject*>());
    EXPECT_EQ(control->property("commands").value<std::vector<QString>>(),
              (std::vector<QString>{QStringLiteral("tap 20 30"), QStringLiteral("wait 5")}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(g_kmmEditor->pointerToolTip, nullptr);
}

// --- Schemes

TEST_F(KmmEditor, CloneRenameAndDeleteSchemes) {
    setActive(cfgOf(scheme("Default", true, true, tap(10, 10, "Q")) + "," + scheme("Default (1)", false, false) + "," +
                    scheme("Custom", false, false)));
    open();
    // The functions on schemes return two values: the index of the selected scheme in the list and
    // the list of names itself. Default (1) is taken, so the copy gets the next free number.
    QVariantList list = kmmEditorCloneScheme(QStringLiteral("Default"));
    EXPECT_EQ(list[1].toStringList().last(), QStringLiteral("Default (2)"));
    EXPECT_EQ(list[0].toInt(), list[1].toStringList().indexOf(QStringLiteral("Default (2)")));
    EXPECT_EQ(g_kmmEditor->cfg.selectedScheme().gameControls.size(), 1u) << "a copy of the source";
    EXPECT_TRUE(flag("pEnableSave"));
    // An empty source name asks for a new scheme without controls. Its name is based on Custom,
    // which exists already, so it becomes Custom (1).
    list = kmmEditorCloneScheme(QString());
    EXPECT_EQ(list[1].toStringList().last(), QStringLiteral("Custom (1)"));
    EXPECT_TRUE(g_kmmEditor->cfg.selectedScheme().gameControls.empty());

    list = kmmEditorRenameScheme(QStringLiteral("Custom (1)"), QStringLiteral("Night"));
    EXPECT_TRUE(list[1].toStringList().contains(QStringLiteral("Night")));

    // Deleting the selected user scheme selects the first scheme of the list.
    kmmEditorDeleteScheme(QStringLiteral("Night"));
    EXPECT_EQ(g_kmmEditor->cfg.selectedScheme().name, QStringLiteral("Default"));
    EXPECT_EQ(g_kmmEditor->cfg.selectedIndex, 0);
    // Built-in names are never deleted.
    const size_t before = g_kmmEditor->cfg.schemes.size();
    kmmEditorDeleteScheme(QStringLiteral("Default"));
    EXPECT_EQ(g_kmmEditor->cfg.schemes.size(), before);

    // A user scheme shadowing a built-in one: the selected one (the user's) takes the new name.
    kmmEditorClose();
    setActive(cfgOf(scheme("Race", true, false) + "," + scheme("Race", false, true, tap(10, 10, "Q"))));
    open();
    list = kmmEditorRenameScheme(QStringLiteral("Race"), QStringLiteral("Dusk"));
    // The two schemes named Race appear as one entry while the user's hides the built-in one.
    // After the rename the built-in Race is visible again and both names are listed.
    EXPECT_EQ(list[1].toStringList(), (QStringList{QStringLiteral("Race"), QStringLiteral("Dusk")}));
    EXPECT_EQ(g_kmmEditor->cfg.selectedScheme().name, QStringLiteral("Dusk"));
    EXPECT_FALSE(g_kmmEditor->cfg.selectedScheme().builtIn);

    // The slot drops the list entry only inside the list.
    const QStringList names{QStringLiteral("a"), QStringLiteral("b")};
    // The entry is removed by its index, not by its name: 5 is outside the list and changes
    // nothing, while 0 drops "a" although the name given is another one.
    EXPECT_EQ(g_kmm->backend->deleteScheme(names, QStringLiteral("zzz"), 5), names);
    EXPECT_EQ(g_kmm->backend->deleteScheme(names, QStringLiteral("zzz"), 0), QStringList{QStringLiteral("b")});
}

TEST_F(KmmEditor, DeletingTheSelectedSchemePrefersTheUserNamesakeOfTheFirst) {
    // After Z is deleted the first scheme is the built-in A. The user's scheme of that name stands
    // for it, so it is the one to be selected, although it comes later.
    setActive(cfgOf(scheme("A", true, false) + "," + scheme("Z", false, true) + "," + scheme("A", false, false)));
    open();
    kmmEditorDeleteScheme(QStringLiteral("Z"));
    ASSERT_TRUE(g_kmmEditor->cfg.hasSelectedScheme());
    EXPECT_FALSE(g_kmmEditor->cfg.selectedScheme().builtIn);
    EXPECT_EQ(g_kmmEditor->cfg.selectedScheme().name, QStringLiteral("A"));
}

TEST_F(KmmEditor, SkillRadiusTypesComeFromTheSkillData) {
    setActive(cfgOf(scheme("S", false, true)));
    open();
    // Without skill data the list is empty and does not even offer Default; with data, Default
    // follows the types found there.
    EXPECT_TRUE(g_kmm->backend->skillRadiusTypes().isEmpty());
    kmmEditorClose();
    setActive(cfgOf(scheme("S", false, true), R"({"Circle":[1,2]})"));
    open();
    const QVariantList types = g_kmm->backend->skillRadiusTypes();
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types[0].toMap()[QStringLiteral("value")], QStringLiteral("Circle"));
    EXPECT_EQ(types[1].toMap()[QStringLiteral("value")], QStringLiteral("Default"));
}

// --- Export and import

TEST_F(KmmEditor, ExportTellsEditedSchemesApart) {
    setActive(cfgOf(scheme("Race", true, true, tap(1, 1, "Q")) + "," + scheme("Race", false, false, tap(2, 2, "W")) +
                    "," + scheme("Night", false, false)));
    open();
    const QVariantList offered = kmmGetExportSchemes();
    // The user's Race would have the same name as the built-in one in the exported file, so it is
    // offered as Race (Edited). The second value of the result is the package name.
    EXPECT_EQ(offered[0].toStringList(),
              (QStringList{QStringLiteral("Race"), QStringLiteral("Night"), QStringLiteral("Race (Edited)")}));
    EXPECT_EQ(offered[1].toString(), QString::fromStdString(kPackage));
    tvxtest::TempDir dir;
    const QString path = QString::fromStdString(dir.file("out.cfg"));
    kmmExportSchemes(QUrl::fromLocalFile(path), {QStringLiteral("Race"), QStringLiteral("Race (Edited)")});
    const KmmCfg written(kPackage, xjsonReadFromFile(path.toStdString()));
    ASSERT_EQ(written.schemes.size(), 2u);
    EXPECT_EQ(written.schemes[0].name, QStringLiteral("Race"));
    EXPECT_EQ(written.schemes[1].name, QStringLiteral("Race (Edited)"));
    // Exported schemes are written as the user's, including the one that came from a built-in
    // scheme, so an import does not bring in built-in schemes.
    EXPECT_FALSE(written.schemes[0].builtIn);
    EXPECT_FALSE(written.schemes[1].builtIn);
    EXPECT_EQ(written.metaData.parserVersion, QStringLiteral("17"));
    // The same path again: the file is replaced, and a name that matches nothing gives a valid
    // file without schemes.
    kmmExportSchemes(QUrl::fromLocalFile(path), {QStringLiteral("nothing")});
    EXPECT_TRUE(KmmCfg(kPackage, xjsonReadFromFile(path.toStdString())).schemes.empty());
}

TEST_F(KmmEditor, ImportChecksVersionAndNames) {
    setActive(cfgOf(scheme("Day", false, true)));
    open();
    tvxtest::TempDir dir;
    const auto file = [&](const std::string& name, const std::string& text) {
        tvxtest::writeFile(dir.file(name), text);
        return QUrl::fromLocalFile(QString::fromStdString(dir.file(name)));
    };
    // Version 15 is refused, while the 16 used further down is accepted beside the current 17. The
    // other two files fail in parsing: one is broken JSON and missing.cfg exists but is empty.
    EXPECT_FALSE(kmmLoadImportSchemes(file("old.cfg", cfgText(scheme("A", false, false), "15"))));
    EXPECT_FALSE(kmmLoadImportSchemes(file("bad.cfg", "{not json")));
    EXPECT_FALSE(kmmLoadImportSchemes(file("missing.cfg", "")));
    ASSERT_TRUE(kmmLoadImportSchemes(
        file("new.cfg", cfgText(scheme("Night", false, false, tap(5, 5, "N")) + "," + scheme("night", false, false) +
                                    "," + scheme("Day", false, false),
                                "16", R"({"Cone":[3]})"))));
    KmmImportSchemesViewModel* model = g_kmmEditor->importModel;
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    // Day is already in the open key map, so a new name is suggested while loading, before
    // anything is chosen.
    EXPECT_TRUE(model->getScheme(2).isRenameRequired);
    EXPECT_EQ(model->getScheme(2).updatedName, QStringLiteral("Day (1)"));

    // Night and night: the second conflicts and nothing is imported.
    EXPECT_FALSE(kmmImportSchemes({0, 1}));
    EXPECT_FALSE(model->getScheme(1).isUpdatedNameValid);
    EXPECT_TRUE(model->getScheme(0).isUpdatedNameValid);
    EXPECT_EQ(g_kmmEditor->cfg.schemes.size(), 1u);
    EXPECT_FALSE(fs::exists(kmmUserCfgPath(kPackage)));

    ASSERT_TRUE(kmmImportSchemes({0, 2}));
    // The chosen schemes follow the existing one in the order of their rows, and they are not
    // selected, so the user's selection stays. The skill data of the file is taken over too.
    const KmmCfg active = activeCopy();
    ASSERT_EQ(active.schemes.size(), 3u);
    EXPECT_EQ(active.schemes[1].name, QStringLiteral("Night"));
    EXPECT_EQ(active.schemes[1].gameControls.size(), 1u);
    EXPECT_EQ(active.schemes[2].name, QStringLiteral("Day (1)"));
    EXPECT_FALSE(active.schemes[1].selected);
    EXPECT_EQ(active.skillData.count("Cone"), 1u);
    EXPECT_TRUE(fs::exists(kmmUserCfgPath(kPackage)));
    EXPECT_EQ(editor->property("pSchemes").toStringList().size(), 3);
    EXPECT_FALSE(kmmImportSchemes({0})) << "an offer is imported once";
}

TEST_F(KmmEditor, ImportIntoAKeyMapWithoutSelectionSelectsTheFirst) {
    setActive(cfgOf(""));
    open();
    tvxtest::TempDir dir;
    tvxtest::writeFile(dir.file("a.cfg"), cfgText(scheme("One", false, false), "16"));
    ASSERT_TRUE(kmmLoadImportSchemes(QUrl::fromLocalFile(QString::fromStdString(dir.file("a.cfg")))));
    ASSERT_TRUE(kmmImportSchemes({0}));
    // An imported scheme is normally left unselected; here there was none to keep selected, so the
    // first takes that place.
    EXPECT_TRUE(activeCopy().schemes[0].selected);
}

// --- The cloud update

TEST_F(KmmEditor, CloudUpdateReplies) {
    open();
    auto toast = [&] {
        return editor->findChild<QObject*>(QStringLiteral("kmmEditorToast"))->property("pText").toString();
    };
    // What each answer means to the user: a negative result or a body that cannot be parsed is an
    // error, while an empty body or a positive result such as 7 means there is nothing to offer,
    // whatever the body says.
    struct Case {
        int result;
        QByteArray body;
        const char* message;
    } cases[] = {
        {-1, "", "An unexpected error has occurred while updating controls."},
        {0, "", "There are currently no control schemes available for this app."},
        {7, "ignored", "There are currently no control schemes available for this app."},
        {0, "not json", "An unexpected error has occurred while updating controls."},
    };
    for (const Case& c : cases) {
        kmmOnUpdateCfgClicked();
        ASSERT_TRUE(g_reply);
        // The answer is given by hand, and flush() handles what it leaves in the event queue
        // before the message is read.
        g_reply(c.result, c.body);
        flush();
        EXPECT_EQ(toast(), QString::fromLatin1(c.message)) << c.result << " " << c.body.toStdString();
        EXPECT_FALSE(fs::exists(kmmUserCfgPath(kPackage)));
    }
    // A key map: merged, saved, made active; the editor restarts on it (unsaved edits dropped).
    static_cast<KmmControlTap*>(g_kmmEditor->cfg.selectedScheme().gameControls[0])->setProperty("x", 3.0);
    kmmOnUpdateCfgClicked();
    g_reply(0, QByteArray::fromStdString(cfgText(scheme("Cloud", true, true, tap(44, 44, "C")))));
    flush();
    EXPECT_EQ(toast(), QStringLiteral("CFG has been updated"));
    EXPECT_EQ(activeCopy().selectedScheme().name, QStringLiteral("Cloud"));
    EXPECT_EQ(g_kmmEditor->cfg.selectedScheme().name, QStringLiteral("Cloud"));
    EXPECT_FALSE(flag("pEnableSave"));
    // Four failed answers and the one key map.
    EXPECT_EQ(g_requests, 5);

    // From the buttons, with a request that is not made (no cloud address): the busy mark ends
    // with the failure at once, for no reply comes.
    kmmHooks().getPackageCfg = [](int, const std::string&, int64_t, std::function<void(int, const QByteArray&)>) {
        return -1;
    };
    for (const char* button : {"kmmEditorUpdateButton", "kmmEditorUpdateConfirm"})
        clickOn(editor->findChild<QQuickItem*>(QString::fromLatin1(button)));
    flush();
    EXPECT_FALSE(editor->property("pBusy").toBool());
    EXPECT_EQ(toast(), QStringLiteral("An unexpected error has occurred while updating controls."));
}

// The export window's Cancel closes it by itself: the close button still closes the editor after.
TEST_F(KmmEditor, TheCloseButtonClosesAfterAChildWindowClosedItself) {
    // Starts before the window is loaded, so that a TypeError logged at any point of the open and
    // close is found at the end.
    tvxtest::LogCapture log;
    open();
    clickOn(editor->findChild<QQuickItem*>(QStringLiteral("kmmEditorExportButton")));
    auto* exportWindow = editor->findChild<QQuickWindow*>(QStringLiteral("kmmExportWindow"));
    ASSERT_NE(exportWindow, nullptr);
    clickOn(exportWindow->findChild<QQuickItem*>(QStringLiteral("kmmExportCancel")));
    flush();
    // The window is removed by a deferred deletion, which flush() has carried out; a closed window
    // that still existed would be found here.
    EXPECT_EQ(editor->findChild<QQuickWindow*>(QStringLiteral("kmmExportWindow")), nullptr);
    clickOn(editor->findChild<QQuickItem*>(QStringLiteral("kmmEditorCloseButton")));
    EXPECT_EQ(g_kmmEditor->editorWindow, nullptr) << "closed";
    // The editor's window object is still owned by the fixture, so it can be asked; the close has
    // hidden it.
    EXPECT_FALSE(editor->isVisible());
    for (const tvxtest::LoggedLine& line : log.lines(XLOG_MODULE_UI))
        EXPECT_EQ(line.text.find("TypeError"), std::string::npos) << line.text;
}

TEST_F(KmmEditor, OpenFolderMakesTheUserFilesFolder) {
    kmmOpenUserFilesFolder();
    // SetUp() removed this folder, so its being there shows that the call made it before handing
    // it to the host.
    EXPECT_TRUE(fs::is_directory(kmmCfgDir() / "UserFiles"));
    ASSERT_EQ(kmmhost::record().folders.size(), 1u);
    EXPECT_EQ(kmmhost::record().folders[0], (kmmCfgDir() / "UserFiles").string());
}

// --- The backend as QML sees it

TEST_F(KmmEditor, QmlFunctionsOfTheContract) {
    int checked = 0;
    for (const plrcontract::Row& row : plrcontract::rows()) {
        // The table also has rows for other owners, which are not the editor's to provide.
        if (row.owner != plrcontract::Owner::Editor) continue;
        QQmlComponent component(uiGetQmlEngine(), QUrl(QString::fromLatin1(row.object)));
        std::unique_ptr<QObject> made(component.create());
        ASSERT_NE(made, nullptr) << row.object << ": " << component.errorString().toStdString();
        const QMetaObject* meta = made->metaObject();
        bool found = false;
        // Name and number of arguments must both match, since QML finds a function by its name and
        // a call with a different count would still be a mistake. The loop starts at 0 and so
        // includes inherited methods.
        for (int i = 0; i < meta->methodCount(); ++i)
            found =
                found || (meta->method(i).name() == row.member && meta->method(i).parameterCount() == row.arguments);
        EXPECT_TRUE(found) << row.object << "." << row.member;
        ++checked;
    }
    // Guards against a table without editor rows, with which the loop above would pass without
    // having checked anything.
    EXPECT_GT(checked, 10);
    // Every item kind's file loads.
    for (int i = 0; i < kKmmEditorItemCount; ++i) {
        QQmlComponent* component = g_kmmEditor->components[static_cast<size_t>(i)];
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->isReady())
            << kmmEditorItemResource(static_cast<KmmEditorItem>(i)) << ": " << component->errorString().toStdString();
    }
}

TEST(KmmBackendMeta, PropertiesSignalsAndSlotsInOrder) {
    const QMetaObject& m = KmmBackend::staticMetaObject;
    const char* properties[] = {"clipboardText",           "gamepadConnectedState", "gamepadTabSelected",
                                "gamepadControlsSelected", "hasGamepadControls",    "mouseSensitivityX",
                                "mouseSensitivityY",       "popupSchemes",          "editorSchemes",
                                "exportSchemesModel",      "devModeEnabled",        "crosshairEnabled",
                                "skillRadiusTypes"};
    // propertyOffset() skips what QObject brings along, so the 13 are the backend's own. A
    // property added or moved has to be entered in the list at the same place.
    ASSERT_EQ(m.propertyCount() - m.propertyOffset(), 13);
    for (int i = 0; i < 13; ++i) EXPECT_STREQ(m.property(m.propertyOffset() + i).name(), properties[i]) << i;
    EXPECT_TRUE(m.property(m.propertyOffset() + 12).isConstant());
    // The signatures are in the normalised form that moc stores: no spaces and no const
    // references. Signals come first because moc places them before the slots. The position is
    // part of the check.
    const char* methods[] = {"clipboardTextChanged()",
                             "gamepadTabSelectedChanged()",
                             "gamepadControlsSelectedChanged()",
                             "devModeEnabledChanged()",
                             "crosshairEnabledChanged()",
                             "setActiveScheme(QString)",
                             "saveOverlayOpacityInConf(int)",
                             "toggleOverlayVisibility(bool,bool)",
                             "setOverlayTransparency(int)",
                             "kmmPopupStart()",
                             "kmmEditorStart()",
                             "kmmEditorStartAdjust()",
                             "kmmPopupCommit()",
                             "hasPanControl()",
                             "setMouseSensitivity(double,double)",
                             "kmmEditorDeleteControl(QObject*)",
                             "getNewControl(QQuickItem*,QString)",
                             "onOpenUserfilesFolderClick()",
                             "onSchemesExport(QUrl,QVariantList)",
                             "getImportSchemesModel(QUrl)",
                             "onImportClick(QVariantList)",
                             "deleteScheme(QStringList,QString,int)",
                             "cloneScheme(QString)",
                             "schemeChanged(QString)",
                             "kmmEditorSave()",
                             "kmmEditorSaveAndReload()",
                             "kmmEditorClose()",
                             "kmmEditorResetAndReload()",
                             "onSchemeNameChanged(QString,QString)",
                             "kmmEditorCreateVisualItem(QString,QVariant)",
                             "kmmEditorDeleteVisualItem(QQuickItem*)",
                             "onUpdateCfgClicked()",
                             "keyToUnicodeKey(std::string)",
                             "getKeyList(QString)",
                             "getCurrentCombo()",
                             "isEditing(bool)",
                             "kmmEditorSetVisibility(bool)",
                             "kmmEditorHideScriptTooltip()",
                             "kmmEditorValidateScriptCommands(QString)",
                             "setFocusedVisualItem(QQuickItem*)",
                             "setFocusedWindow(QQuickWindow*)",
                             "setKeyMappingState(bool)",
                             "setMOBASkillOriginCoordinates(double,double)",
                             "getCrosshairImagePath(QString)",
                             "saveCrosshairImageInTempPath(QString)",
                             "saveCrosshairImage()",
                             "checkCrosshairImageSize(QString)",
                             "setCrosshairTypeChanged(QString,bool)",
                             "toggleSmartScrollOverlayVisibility(bool)",
                             "kmmSetSmartScrollPos(double,double)"};
    const int count = static_cast<int>(std::size(methods));
    // More methods after the listed ones are allowed; the listed ones must keep their index. The
    // ASSERT keeps the loop from asking for methods that do not exist.
    ASSERT_GE(m.methodCount() - m.methodOffset(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(m.method(m.methodOffset() + i).methodSignature().toStdString(), methods[i]) << i;
}

// --- Under Xvfb: the editor, the script editor and the import window

class KmmEditorScreenshot : public KmmEditor {
protected:
    // Pictures are taken from the screen, which needs a real X11 display; on other platforms the
    // tests of this fixture skip themselves.
    static bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    static QImage grab(const QRect& r) {
        // The wait lets the windows finish painting. Window 0 stands for the whole screen, so the
        // rectangle is in screen coordinates and shows what lies on top there, other windows
        // included.
        QTest::qWait(500);
        return player->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }
    void SetUp() override {
        // The base has to run first, because it moves the player to 40, 40 and sets the record and
        // the key map.
        KmmEditor::SetUp();
        // The host's geometry call reaches the stand-in player window.
        player->setGeometry(0, 0, 834, 484);
    }
};

TEST_F(KmmEditorScreenshot, EditorScriptEditorAndImportWindow) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (kmm_editor_screenshots_xvfb)";
    // One of each kind in a small space: taps, a pad, two swipes that share an item and a script,
    // which the second part opens.
    setActive(
        cfgOf(scheme("Launcher", true, true,
                     tap(17.19, 37.5, "1") + "," + tap(39.06, 37.5, "2") + "," + tap(60.94, 37.5, "3") + "," +
                         R"({"Type":"Dpad","X":20,"Y":75,"KeyUp":"W","KeyDown":"S","KeyLeft":"A","KeyRight":"D"})" +
                         "," + swipe(70, 70, 70, 60, "Up") + "," + swipe(70, 70, 70, 80, "Down") + "," +
                         R"({"Type":"Script","X":85,"Y":20,"Key":"K","Commands":["tap 10 10"]})")));
    open();
    // The items over the guest picture (the panel beside it is checked in the running player).
    const QRect shown(player->x(), player->y(), player->width(), player->height());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    const QString refs = QStringLiteral(KMM_EDITOR_TEST_DIR "/screenshots");
    const QString out = QStringLiteral(KMM_EDITOR_OUT_DIR "/screenshots");
    EXPECT_FALSE(editor->mask().isEmpty()) << "masked to the panel and items without a compositor";
    tvxtest::expectScreenshot(grab(shown), refs, "editor", out);

    QQuickItem* script = itemsOf("KmmEditorScript").front();
    QMetaObject::invokeMethod(editor, "fOpenScriptEditor", Q_ARG(QVariant, script->property("pKmmControl")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g_kmmEditor->scriptEditorWindow));
    QQuickWindow* se = g_kmmEditor->scriptEditorWindow;
    // The faulty second line puts the script editor into its error state, which is then part of
    // the picture.
    kmmEditorValidateScriptCommands(QStringLiteral("tap 10 10\nbogus"));
    tvxtest::expectScreenshot(grab(se->geometry()), refs, "script_editor", out);
    QMetaObject::invokeMethod(se, "fClose");
    flush();

    tvxtest::TempDir dir;
    // Launcher is also the name of the active scheme, so the import window is shown with one row
    // that needs a new name and one that does not.
    tvxtest::writeFile(dir.file("a.cfg"),
                       cfgText(scheme("Launcher", false, false) + "," + scheme("Night", false, false), "16"));
    ASSERT_TRUE(kmmLoadImportSchemes(QUrl::fromLocalFile(QString::fromStdString(dir.file("a.cfg")))));
    QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/KmmSchemesImportWindow.qml")));
    // Declared after the component and owned here, so the window is destroyed first and is gone
    // before TearDown() closes the editor it is attached to.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("transientParent"), QVariant::fromValue<QObject*>(editor)}}));
    auto* importWindow = qobject_cast<QQuickWindow*>(object.get());
    ASSERT_NE(importWindow, nullptr) << component.errorString().toStdString();
    importWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(importWindow));
    tvxtest::expectScreenshot(grab(importWindow->geometry()), refs, "import_window", out);
}

// The aim item with its crosshair button over the picture, and its crosshair window.
TEST_F(KmmEditorScreenshot, CrosshairWindow) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (kmm_editor_screenshots_xvfb)";
    // The crosshair is at 60 while the aim item is at 40, so the two do not cover each other in
    // the picture.
    setActive(cfgOf(scheme(
        "S", false, true,
        R"({"Type":"Pan","X":40,"Y":50,"KeyStartStop":"F1","IsCrosshairEnabled":true,"CrosshairX":60,"CrosshairY":50,)"
        R"("CrosshairType":"CrossDot","CrosshairColor":"#40E070","ShowOnOverlay":true})")));
    QQuickWindow* settings = openSettings("KmmEditorPan", "kmmCrosshairWindow");
    ASSERT_NE(settings, nullptr);
    const QString refs = QStringLiteral(KMM_EDITOR_TEST_DIR "/screenshots");
    const QString out = QStringLiteral(KMM_EDITOR_OUT_DIR "/screenshots");
    tvxtest::expectScreenshot(grab(settings->geometry()), refs, "crosshair_window", out);
    tvxtest::expectScreenshot(grab(QRect(player->x(), player->y(), player->width(), player->height())), refs,
                              "crosshair_item", out);
}

// A MOBA skill's settings window with the app's radius types, on the gamepad tab without a gamepad.
TEST_F(KmmEditorScreenshot, MobaSkillWindow) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display (kmm_editor_screenshots_xvfb)";
    // SetUp() leaves the gamepad disconnected, so the settings window opens from the keyboard tab,
    // and the gamepad tab chosen later shows its notice.
    setActive(cfgOf(scheme("S", false, true,
                           R"({"Type":"MOBASkill","X":40,"Y":50,"KeyActivate":"Q","KeyCancel":"Space",)"
                           R"("SelectedSkillType":"Cone"})"),
                    R"({"Circle":[1,2],"Cone":[3]})"));
    QQuickWindow* settings = openSettings("KmmEditorMobaSkill", "kmmMobaSkillWindow");
    ASSERT_NE(settings, nullptr);
    const QString refs = QStringLiteral(KMM_EDITOR_TEST_DIR "/screenshots");
    const QString out = QStringLiteral(KMM_EDITOR_OUT_DIR "/screenshots");
    tvxtest::expectScreenshot(grab(settings->geometry()), refs, "moba_skill_window", out);
    // The settings window is closed first, so the click on the tab goes to an editor without a
    // window in front of it.
    clickOn(findItem(settings, "kmmMobaSkillClose"));
    clickOn(findItem(editor, "kmmEditorGamepadTab"));
    // The panel from the window's own rendering (the screen shows it only where the mask lets it).
    QTest::qWait(300);
    const QImage window = editor->grabWindow();
    const double ratio = editor->devicePixelRatio();
    // The panel is the right-hand part of the window. The grabbed image is in device pixels, so
    // each measure is multiplied by the ratio: an editor 1060 wide with the 226 px panel is cut
    // from 834 on at ratio 1 and from 1668 on at ratio 2.
    tvxtest::expectScreenshot(window.copy(QRect(int((editor->width() - kKmmEditorPanelWidth) * ratio), 0,
                                                int(kKmmEditorPanelWidth * ratio), int(editor->height() * ratio))),
                              refs, "panel_gamepad_tab", out);
}

}  // namespace
