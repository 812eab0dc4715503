// The real player-window QML against what the native side calls on it: the
// contract table, the side bar's and top bar's buttons (clicked with QTest, and
// with XTest on a real X server), the pop-ups, toasts and dialogs the handlers
// show, and screenshots of them under Xvfb.
#include <gtest/gtest.h>

#include <private/qqmlmetatype_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <QDateTime>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "DiskTools.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "PlrQmlClick.h"
#include "PlrQmlContract.h"
#include "PlrQmlSupport.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "ScriptedFilePicker.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "conf/Conf.h"
#include "mns/MnsBackend.h"
#include "mns/MnsSync.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiFolderDialog.h"
#include "ui/UiInput.h"
#include "ui/UiLinks.h"
#include "utl/UtlDirs.h"

// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef Bool
#undef None
#undef Status

// Records the links the QML asks the desktop to open.
class PlrUrlRecorder : public QObject {
    Q_OBJECT
public:
    // The full text of the opened links in order of arrival. Nothing clears it, so a test that
    // opens one link and then expects no more compares the size with 1 again at its end.
    std::vector<QString> urls;
    // QDesktopServices finds this by the name "open" given to setUrlHandler and calls it through
    // the meta-object, so it has to stay Q_INVOKABLE and take one QUrl. A rename must be made in
    // the setUrlHandler calls too, where the compiler cannot notice it.
    Q_INVOKABLE void open(const QUrl& url) { urls.push_back(url.toString()); }
};

namespace {

using Calls = std::vector<std::string>;
using plrcontract::Owner;

using tvxtest::ScriptedPickers;

// True on a real X server or Xvfb. The XTest case and the screenshot cases skip themselves when it
// is false, as on Qt's offscreen platform, so a run without a display still passes.
bool onXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A negative argument count in a contract row means a property, looked up by name alone. Zero or
// more means a method with exactly that many parameters. Both lookups cover inherited members,
// because Qt's meta-object indexes include the base classes.
bool hasMember(QObject* object, const char* member, int arguments) {
    const QMetaObject* meta = object->metaObject();
    if (arguments < 0) return meta->indexOfProperty(member) >= 0;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Name and count must match in the same method; a match of the name alone lets the loop go
        // on to the next overload. Parameter types are not compared, so a function declared with
        // two parameters fails a row that says three, but one with other types passes.
        if (method.name() == member && method.parameterCount() == arguments) return true;
    }
    return false;
}

// Searches the main window's descendants by object name anew at each call and gives null when
// there is none. Objects made on demand, such as controlsEditorWin, are therefore null until they
// open, which some cases use as the check that nothing opened.
QObject* child(const char* name) { return g_plr->mainWindow->findChild<QObject*>(QString::fromLatin1(name)); }

// Like child(), but it matches Qt Quick items only, so the result has a size and a place to click.
// click() reports a null result as a failure; code that uses the pointer directly relies on the
// name being there.
QQuickItem* item(const char* name) { return g_plr->mainWindow->findChild<QQuickItem*>(QString::fromLatin1(name)); }

using plrqml::shownToast;
using plrqml::shownWindow;
using plrqml::toasts;
using plrqml::toastShown;
using plrqml::waitForWindow;
using plrqml::waitGone;

using plrqml::buttonWithText;

// Clicks the middle of an item in whatever window the item belongs to, so it serves the bars and
// the pop-ups alike. The assertion returns from this helper only: a null target marks the test as
// failed, and the test goes on with its next line.
void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    // Scene coordinates are the window's own coordinates, which QTest expects. An item of 40 by 40
    // at scene position (10, 100) is clicked at (30, 120). The event goes to whatever lies at that
    // point, so a button scrolled out of view or covered would not get it; cases that need room
    // resize the window first.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
}

// The recorded calls without the focus reports that the pop-ups' own activation causes.
Calls actions() {
    Calls out;
    // rfind with position 0 tests only the beginning of the string, so a call is dropped when its
    // name starts with one of the three prefixes, whatever its arguments are. The rest keep their
    // order, and comparing the whole list also catches an action that should not have been sent.
    for (const std::string& c : plrfake::calls())
        if (c.rfind("editorFocus", 0) != 0 && c.rfind("imapFocus", 0) != 0 && c.rfind("effectActivate", 0) != 0)
            out.push_back(c);
    return out;
}

// Calls a QML function by name with up to three arguments. QML functions take their parameters as
// QVariant, hence Q_ARG(QVariant, ...) whatever the value is. A longer list would lose what
// follows the third, so the five arguments of fShowQuestNotificationWindow are passed by
// invokeMethod directly.
void invoke(QObject* target, const char* function, std::initializer_list<QVariant> args = {}) {
    ASSERT_NE(target, nullptr);
    std::vector<QVariant> a(args);
    bool ok = false;
    switch (a.size()) {
        case 0: ok = QMetaObject::invokeMethod(target, function); break;
        case 1: ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0])); break;
        case 2: ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1])); break;
        default:
            ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, a[0]), Q_ARG(QVariant, a[1]),
                                           Q_ARG(QVariant, a[2]));
    }
    // invokeMethod returns false when no function has this name with this number of arguments.
    // Without the check a renamed QML function would do nothing, and the cases that expect nothing
    // to happen would pass for the wrong reason.
    ASSERT_TRUE(ok) << function;
}

// The recording backend behind the QML's "plrBackend" too, the guest booted, no window of an earlier case left.
class PlrQmlTest : public plrfake::RecordingTest {
protected:
    // Started once for the whole suite. The cases share one window and its QML state, which is why
    // they put back the properties, hooks and settings they change before they end.
    static void SetUpTestSuite() { plrtest::startWindow(); }
    void SetUp() override {
        RecordingTest::SetUp();
        uiSetContextProperty(QStringLiteral("plrBackend"), &backend_);
        // Chosen before: the screenshot button takes the screenshot without asking where (committed: a
        // settings window that closes drops what is pending).
        confSetString("tvx.media_folder", "/tmp/tvx-shots");
        confCommit();
        g_plr->mainWindow->show();
        // The false says that the boot data asks for no offer to allow ads. With true the
        // adsPreferencePrompt would open over the window, as the case about the ads prompts shows.
        invoke(g_plr->qmlRoot, "fUiHideBootProgressBar", {false});
        invoke(g_plr->qmlRoot, "fUiShowNormal");
        // Lets the shown window lay itself out first: click() computes its point from the items'
        // current positions.
        plrtest::settle();
    }
    void TearDown() override {
        // Windows are found by object name, so a pop-up or toast left open here could be taken by
        // the next case for its own.
        invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
        g_plr->mainWindow->setProperty("pBooting", true);  // as the other suites expect the frame
        plrtest::settle();
        // The QML lives on after the case while backend_ belongs to the fixture, so the context
        // property goes back to the earlier value before the base class tears down.
        uiSetContextProperty(QStringLiteral("plrBackend"), saved_);
        confSetString("tvx.media_folder", "");
        confCommit();
        RecordingTest::TearDown();
    }
};

// --- The contract ---

TEST_F(PlrQmlTest, EveryNameTheNativeSideCallsExistsWithItsArguments) {
    // The settings window: opened as the gear opens it; its rows need the real window, not the stub.
    invoke(g_plr->qmlRoot, "fOpenSettingsWindow");
    // The window does not have to exist when the function returns, so the pointer is awaited while
    // events are processed. The same wait follows the other ways of opening it.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
    // Real window and stub are told apart by a property that the stub lacks. The answer is taken
    // once, before the loop, and decides whether the settings rows are checked or noted as
    // skipped.
    const bool realSettings = g_plr->settingsWindow->metaObject()->indexOfProperty("pSettingsItems") >= 0;
    std::unique_ptr<QObject> disk;
    // The repair progress window is part of the check only when its QML is among the program's
    // resources; otherwise its rows are noted as skipped. It is created here directly because
    // nothing in the main window leads to it in this test.
    if (QFile::exists(QStringLiteral(":/PlrDataDiskCorruptionProgress.qml"))) {
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/PlrDataDiskCorruptionProgress.qml")));
        disk.reset(component.create());
        // create() returns null when the file does not load, and errorString() then names the QML
        // error. The object has no parent, so the unique_ptr destroys it at the end of the test.
        ASSERT_NE(disk, nullptr) << component.errorString().toStdString();
    }
    // A set, so that many rows skipped for one reason give a single note at the end.
    std::set<std::string> skipped;
    // Finds the object a row speaks of by the row's owner and then checks the member on it. An
    // owner with tests of its own is skipped here; one without a branch falls through to child(),
    // so it is expected below the main window.
    for (const plrcontract::Row& row : plrcontract::rows()) {
        const std::string object = row.object;
        QObject* target = nullptr;
        if (object == "root") {
            target = g_plr->qmlRoot;
        } else if (row.owner == Owner::Settings) {
            if (!realSettings) {
                skipped.insert("settings window (the stub has no pSettingsItems)");
                continue;
            }
            // The settings window's own members are looked up on the window; another object name
            // in such a row is searched for among the settings items.
            target = object == "settingsWindow" ? g_plr->settingsWindow.data()
                                                : plrFindSettingsItem(QString::fromStdString(object));
        } else if (row.owner == Owner::Disk) {
            if (!disk) {
                skipped.insert("repair progress window (no qrc:/PlrDataDiskCorruptionProgress.qml)");
                continue;
            }
            target = disk.get();
        } else if (row.owner == Owner::Browser) {
            // Web views need Qt WebEngine set up before the application: Tests/plr/browser checks these.
            skipped.insert("browser window (checked by the browser tests)");
            continue;
        } else if (row.owner == Owner::Chat) {
            skipped.insert("chat window (checked by the chat tests)");
            continue;
        } else if (row.owner == Owner::Overlay) {
            skipped.insert("key-controls overlay (checked by the overlay tests)");
            continue;
        } else if (row.owner == Owner::Ads) {
            skipped.insert("interstitial flyer (checked by the ads tests)");
            continue;
        } else if (row.owner == Owner::Onboard) {
            skipped.insert("onboarding overlay (checked by the onboarding tests)");
            continue;
        } else if (row.owner == Owner::Editor) {
            skipped.insert("key-map editor (checked by the editor tests)");
            continue;
        } else if (row.owner == Owner::Gallery) {
            skipped.insert("media gallery window (checked by the gallery tests)");
            continue;
        } else {
            target = child(row.object);
        }
        // A missing object ends the test at once, since there is nothing to look the member up on.
        // A missing member is only an EXPECT, so one run lists the wrong members of the objects it
        // reaches.
        ASSERT_NE(target, nullptr) << "no object " << object << " for " << row.member;
        EXPECT_TRUE(hasMember(target, row.member, row.arguments))
            << object << "." << row.member << " with " << row.arguments << " arguments is missing";
    }
    // Printed although the test passes, so that the log shows how much of the contract this run
    // left unchecked.
    for (const std::string& s : skipped) std::cout << "[ NOTE     ] not checked yet: " << s << "\n";
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
}

// Each QML function named in the native sources has a row, so a new call cannot miss the check above.
TEST(PlrQmlContract, EveryFunctionNameInTheSourcesHasARow) {
    // Matches a quoted name of an f, a capital and at least one more letter or digit:
    // "fOpenHelpMenu" is found, "format" is not, because its second letter is small. A name put
    // together from pieces at run time escapes this search, so the native side should write its
    // function names out in full.
    const QRegularExpression name(QStringLiteral("\"(f[A-Z][A-Za-z0-9]+)\""));
    std::set<std::string> missing;
    int files = 0;
    QDirIterator it(QStringLiteral(TVX_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = name.globalMatch(text); match.hasNext();) {
            const std::string function = match.next().captured(1).toStdString();
            bool found = false;
            // Compares the function's name only. Whether the object and the number of arguments
            // are right is checked against the living QML by the test above.
            for (const plrcontract::Row& row : plrcontract::rows()) found = found || function == row.member;
            if (!found) missing.insert(function);
        }
    }
    // Guards against a wrong source directory: with no files the loop finds no names, and the test
    // would pass without having looked at anything.
    EXPECT_GT(files, 100);
    // The message is evaluated only when the expectation fails, and then the set has a first
    // element; so begin() is not dereferenced on an empty set.
    EXPECT_TRUE(missing.empty()) << "no contract row for " << *missing.begin();
}

// A function left empty serves a module that is not built yet, and says so in Source/PENDING.md.
TEST(PlrQmlContract, EmptyFunctionsAreListedAsPending) {
    QFile pendingFile(QStringLiteral(TVX_SOURCE_DIR "/PENDING.md"));
    ASSERT_TRUE(pendingFile.open(QIODevice::ReadOnly));
    const QString pending = QString::fromUtf8(pendingFile.readAll());
    // Matches a function whose body holds nothing but white space, over several lines too:
    // "function fClose() { }" counts as empty. A comment between the braces is enough for it not
    // to match.
    const QRegularExpression empty(QStringLiteral("function (f[A-Z][A-Za-z0-9]*)\\([^)]*\\)\\s*\\{\\s*\\}"));
    int files = 0;
    // The main window and its bars and pop-ups (the settings pages keep their own list).
    for (const char* name : {":/plr.qml", ":/PlrTopbar.qml", ":/PlrSidebar.qml", ":/PlrVolumePopup.qml",
                             ":/PlrMediaSavedPopup.qml", ":/PlrMessageDialog.qml", ":/PlrToolTipWindow.qml"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = empty.globalMatch(text); match.hasNext();) {
            const QString function = match.next().captured(1);
            // The back-quotes are part of the search. Without them the pending entry of a longer
            // name would also excuse a shorter one that it begins with.
            EXPECT_TRUE(pending.contains(QLatin1Char('`') + function + QLatin1Char('`')))
                << file.fileName().toStdString() << ": " << function.toStdString() << " is empty and not pending";
        }
    }
    // Follows the list of files above: adding a file to the list means changing this number with
    // it.
    EXPECT_EQ(files, 7);
}

// Every QML file of the player's resources comes compiled ahead into the program, so that no
// window parses and compiles its QML when it is first made (nor depends on a disk cache that
// other builds of the player overwrite). A resource set added without the compilation fails here.
TEST(PlrQmlContract, EveryResourceQmlFileIsCompiledAhead) {
    std::vector<std::string> notCompiled;
    int files = 0;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(QLatin1String(":/qt-project.org/"))) continue;  // Qt's own
        ++files;
        QQmlMetaType::CachedUnitLookupError error = QQmlMetaType::CachedUnitLookupError::NoError;
        // The compiled units are registered under their resource URL, while the iterator gives the
        // file path. Putting "qrc" in front turns ":/plr.qml" into "qrc:/plr.qml". A null result
        // means that the engine has no unit it can use and would compile the source at run time.
        if (QQmlMetaType::findCachedCompilationUnit(QUrl(QLatin1String("qrc") + path), &error) == nullptr)
            notCompiled.push_back(path.toStdString());
    }
    // The window's, the toolkit's, the key-map editor's and the macro windows' files at least.
    EXPECT_GT(files, 120);
    // As above, front() is reached only on failure, when the list has at least one entry.
    EXPECT_TRUE(notCompiled.empty()) << notCompiled.size() << " not compiled ahead, e.g. " << notCompiled.front();
}

// --- The bars' buttons (QTest clicks; XvfbClicks below does the same with real X input) ---

TEST_F(PlrQmlTest, GearOpensTheSettingsWindowAndClosingItDropsIt) {
    click(item("settingsButton"));
    // The click returns before the window is there, so its pointer is awaited; the assertion keeps
    // the lines below from using a null one.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
    auto* settings = qobject_cast<QWindow*>(g_plr->settingsWindow);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->objectName(), QStringLiteral("settingsWindow"));
    EXPECT_FALSE(backend_.settingWindowInitializing()) << "built";
    // A second click keeps the one window.
    click(item("settingsButton"));
    plrtest::settle();
    // Compares addresses: a second window would have replaced the first one in
    // g_plr->settingsWindow.
    EXPECT_EQ(g_plr->settingsWindow, settings);
    settings->close();
    // Closing is not finished when close() returns. The pointer turns null later, and from then on
    // the next opening has to build a new window, which the lines below rely on.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow == nullptr; }));
    // The shortcut's function opens it again.
    invoke(g_plr->qmlRoot, "fOpenSettingsWindow");
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow == nullptr; }));
}

// Takes the volume pop-up through its life in one case: values in, controls out, and then the ways
// to close it. The recorded calls are cleared before each action whose calls are compared, so an
// expected list holds the calls of that action alone.
TEST_F(PlrQmlTest, VolumeButtonOpensThePopupWhoseControlsSetTheVolume) {
    QObject* sidebar = child("sidebar");
    // The arguments are muted, current level and highest level. With 5 of 15 the slider must stand
    // at 5 when the pop-up opens, which shows that it takes its value from the side bar's
    // properties.
    invoke(sidebar, "fInitVolume", {false, 5, 15});
    EXPECT_EQ(sidebar->property("pCurrentVolumeLevel").toInt(), 5);
    EXPECT_EQ(sidebar->property("pMaxVolumeLevel").toInt(), 15);
    click(item("volumeButton"));
    QQuickWindow* popup = waitForWindow(QStringLiteral("volumePopup"));
    ASSERT_NE(popup, nullptr);
    auto* slider = popup->findChild<QQuickItem*>(QStringLiteral("volumeSlider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("value").toInt(), 5);
    plrfake::clear();
    // The recording backend only notes the request. The shown volume does not follow from this
    // click but from the guest's report, which the test sends itself with fVolumeChangedCb.
    click(popup->findChild<QQuickItem*>(QStringLiteral("muteButton")));
    EXPECT_EQ(actions(), Calls{"muteUnmuteVolume()"});
    // A click at the slider's right end asks for the top step (unmuted).
    plrfake::clear();
    // Two pixels inside the right edge, because a point at the full width already lies outside the
    // item. The slider rounds this to its top step, 15.
    const QPointF end = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2));
    QTest::mouseClick(popup, Qt::LeftButton, {}, end.toPoint());
    EXPECT_EQ(actions(), Calls{"macroVolume(0,15,15)"});
    // The guest's report moves the slider.
    invoke(sidebar, "fVolumeChangedCb", {false, 9});
    EXPECT_EQ(slider->property("value").toInt(), 9);
    // A second click on the button closes it; so does a rotation; in full screen it does not open.
    click(item("volumeButton"));
    EXPECT_TRUE(waitGone(QStringLiteral("volumePopup")));
    invoke(sidebar, "fOpenVolumePopup", {true});
    ASSERT_NE(waitForWindow(QStringLiteral("volumePopup")), nullptr);
    invoke(sidebar, "fCloseAllPopupsOnOrientationChange");
    EXPECT_TRUE(waitGone(QStringLiteral("volumePopup")));
    // Opened by a shortcut it closes itself.
    invoke(sidebar, "fOpenVolumePopup", {true});
    ASSERT_NE(waitForWindow(QStringLiteral("volumePopup")), nullptr);
    // Nothing closes it here, so it has to disappear by itself. waitGone() gives up after five
    // seconds, which means that the pop-up's own delay has to stay below that.
    EXPECT_TRUE(waitGone(QStringLiteral("volumePopup")));
    g_plr->mainWindow->setProperty("pFullScreen", true);
    invoke(sidebar, "fOpenVolumePopup", {true});
    // For something that must not appear there is no event to wait for. The test lets the pending
    // events run and then looks once; the other checks that nothing opens work the same way.
    plrtest::settle();
    EXPECT_EQ(shownWindow(QStringLiteral("volumePopup")), nullptr);
    g_plr->mainWindow->setProperty("pFullScreen", false);
    // "Mute all instances" asks every instance's player, and the pop-up has done its part.
    click(item("volumeButton"));
    // Looked up again, since the pop-up of the first part has been closed several times since and
    // the old pointers must not be used any more.
    popup = waitForWindow(QStringLiteral("volumePopup"));
    ASSERT_NE(popup, nullptr);
    plrfake::clear();
    click(popup->findChild<QQuickItem*>(QStringLiteral("muteAllButton")));
    // callsOf() is given the beginning of a name here and finds the longer one. Unlike actions()
    // it leaves other calls out of the comparison.
    EXPECT_EQ(plrfake::callsOf("enableMuteMode"), Calls{"enableMuteModeForRunningInstances(1)"});
    EXPECT_TRUE(waitGone(QStringLiteral("volumePopup")));
}

TEST_F(PlrQmlTest, EcoModeButtonOpensThePopupWhoseSwitchesSetEcoModeAndSound) {
    // Stored before the pop-up opens, which is when the slider takes its value. The configuration
    // setters return 0 on success.
    ASSERT_EQ(confSetInstanceI32("eco_mode_max_fps", 5), 0);
    QObject* sidebar = child("sidebar");
    invoke(sidebar, "fInitVolume", {false, 5, 15});
    click(item("ecoModeButton"));
    QQuickWindow* popup = waitForWindow(QStringLiteral("ecoModePopup"));
    ASSERT_NE(popup, nullptr);
    auto* slider = popup->findChild<QQuickItem*>(QStringLiteral("ecoFpsSlider"));
    auto* eco = popup->findChild<QQuickItem*>(QStringLiteral("ecoModeSwitch"));
    auto* sound = popup->findChild<QQuickItem*>(QStringLiteral("ecoSoundSwitch"));
    // The three lookups are checked together before the first use: a null one would otherwise
    // crash the whole test program instead of failing this case.
    ASSERT_TRUE(slider && eco && sound);
    EXPECT_EQ(slider->property("value").toInt(), 5) << "the stored eco-mode frame rate";
    EXPECT_FALSE(eco->property("checked").toBool());
    EXPECT_TRUE(sound->property("checked").toBool());
    // The slider's right end, then the switch: eco mode on at 30 frames per second.
    plrfake::clear();
    const QPointF end = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2));
    QTest::mouseClick(popup, Qt::LeftButton, {}, end.toPoint());
    click(eco);
    // Moving the slider while eco mode is off sends nothing by itself: the one recorded action is
    // the switch's call, and it carries the 30 chosen just before.
    EXPECT_EQ(actions(), Calls{"enableEcoMode(1,30)"});
    EXPECT_TRUE(sidebar->property("pEcoMode").toBool());
    // The sound switch mutes the guest; the guest's report turns it.
    plrfake::clear();
    // The switch stands for sound on, so switching it off asks for a forced mute, the argument 1.
    // The click is a request only; what the switch shows is checked after the guest's report
    // below.
    click(sound);
    EXPECT_EQ(actions(), Calls{"forceMuteUnmute(1)"});
    invoke(sidebar, "fVolumeChangedCb", {true, 5});
    EXPECT_FALSE(sound->property("checked").toBool());
    // A frame rate moved while eco mode is on is applied when the pop-up closes.
    const QPointF start = slider->mapToScene(QPointF(2, slider->height() / 2));
    // Two pixels from the left edge gives the lowest step, 1. The calls are cleared after this
    // click and before the pop-up is closed, so a setEcoModeMaxFps found afterwards must come from
    // the closing.
    QTest::mouseClick(popup, Qt::LeftButton, {}, start.toPoint());
    plrfake::clear();
    click(item("ecoModeButton"));
    EXPECT_TRUE(waitGone(QStringLiteral("ecoModePopup")));
    EXPECT_EQ(plrfake::callsOf("setEcoModeMaxFps"), Calls{"setEcoModeMaxFps(1)"});
    // Opened again, the switch shows eco mode on; off passes no frame rate.
    click(item("ecoModeButton"));
    popup = waitForWindow(QStringLiteral("ecoModePopup"));
    ASSERT_NE(popup, nullptr);
    // The pop-up was closed and opened again, so its switch is looked up in the window that shows
    // now.
    eco = popup->findChild<QQuickItem*>(QStringLiteral("ecoModeSwitch"));
    EXPECT_TRUE(eco->property("checked").toBool());
    plrfake::clear();
    click(eco);
    EXPECT_EQ(actions(), Calls{"enableEcoMode(0,0)"});
    invoke(sidebar, "fCloseAllPopups");
    EXPECT_TRUE(waitGone(QStringLiteral("ecoModePopup")));
    // The side bar is shared by the cases, so the mute reported above is taken back.
    invoke(sidebar, "fVolumeChangedCb", {false, 5});
}

// A quest's notification bar: its button performs the notification's action and reports the click; the
// check of the game effects says it runs.
TEST_F(PlrQmlTest, AQuestNotificationBarsButtonPerformsItsAction) {
    // The same text goes in as the notification's data and is expected back unchanged in the
    // recorded calls. The package and the promotion id are also picked out of it for the click
    // report.
    const QString json = QStringLiteral(R"({"packageName":"com.quest","promotionId":"p7","tag":["notification_bar"]})");
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowQuestNotificationWindow", Q_ARG(QVariant, json),
                              Q_ARG(QVariant, QStringLiteral("Daily quest")),
                              Q_ARG(QVariant, QStringLiteral("Play 10 minutes")), Q_ARG(QVariant, QString()),
                              Q_ARG(QVariant, false));
    QQuickWindow* bar = waitForWindow(QStringLiteral("notificationBarWindow"));
    ASSERT_NE(bar, nullptr);
    // Title and text are joined with a middle dot between them. The empty fourth argument is the
    // button's text.
    EXPECT_EQ(bar->property("pText").toString(), QStringLiteral("Daily quest · Play 10 minutes"));
    EXPECT_EQ(bar->property("pButtonText").toString(), QString());
    // A second one while it shows is dropped.
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowQuestNotificationWindow", Q_ARG(QVariant, json),
                              Q_ARG(QVariant, QStringLiteral("Another")), Q_ARG(QVariant, QString()),
                              Q_ARG(QVariant, QStringLiteral("Claim")), Q_ARG(QVariant, false));
    plrtest::settle();
    EXPECT_EQ(bar->property("pText").toString(), QStringLiteral("Daily quest · Play 10 minutes"));
    // As a second notification is dropped while the bar shows, the bar has to be gone before the
    // next one is sent.
    bar->close();
    ASSERT_TRUE(waitGone(QStringLiteral("notificationBarWindow")));
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowQuestNotificationWindow", Q_ARG(QVariant, json),
                              Q_ARG(QVariant, QStringLiteral("Daily quest")), Q_ARG(QVariant, QStringLiteral("Done")),
                              Q_ARG(QVariant, QStringLiteral("Claim")), Q_ARG(QVariant, true));
    bar = waitForWindow(QStringLiteral("notificationBarWindow"));
    ASSERT_NE(bar, nullptr);
    // This third notification is the one sent with true as its last argument, and the top bar's
    // red dot is expected on. It is switched off again below, because the top bar outlives the
    // case.
    EXPECT_TRUE(child("topbar")->property("pRewardsRedDot").toBool());
    plrfake::clear();
    click(bar->findChild<QQuickItem*>(QStringLiteral("notificationButton")));
    // The action gets the notification's whole JSON, not just its package name, so what performs
    // it can read the fields it needs.
    EXPECT_EQ(plrfake::callsOf("perform"), Calls{"perform(" + json.toStdString() + ")"});
    // The parenthesis in the search text ends the name, so that longer names with the same
    // beginning are not counted. The report's fields are parted by bars: the event, the package
    // com.quest, the promotion p7, an empty field, then the JSON.
    EXPECT_EQ(plrfake::callsOf("notification("),
              Calls{"notification(notification_bar_claimBtn_clicked|com.quest|p7||" + json.toStdString() + ")"});
    EXPECT_TRUE(waitGone(QStringLiteral("notificationBarWindow")));
    child("topbar")->setProperty("pRewardsRedDot", false);
    invoke(g_plr->qmlRoot, "fShowCheckEffectUpgrade");
    EXPECT_TRUE(toastShown(QStringLiteral("Checking for game effect updates…")));
}

// The game's orientation: chosen, confirmed with "Save and Restart", then sent; nothing without a game.
TEST_F(PlrQmlTest, GameOrientationIsChosenThenConfirmedForTheForegroundGame) {
    backend_.gameOrientation = false;
    click(item("gameOrientationButton"));
    EXPECT_TRUE(toastShown(QStringLiteral("Open a game first: each game keeps its own orientation.")));
    // The toast before it shows that the click has been handled, so the missing prompt is an
    // answer and not a matter of being too early.
    EXPECT_EQ(shownWindow(QStringLiteral("gameOrientationPrompt")), nullptr);
    backend_.gameOrientation = true;
    click(item("gameOrientationButton"));
    QQuickWindow* prompt = waitForWindow(QStringLiteral("gameOrientationPrompt"));
    ASSERT_NE(prompt, nullptr);
    // The choice leads to a second window instead of to the backend. buttonWithText() gives null
    // when the prompt has no such button, and click() turns that into a failure.
    click(buttonWithText(prompt, QStringLiteral("Portrait")));
    QQuickWindow* confirm = waitForWindow(QStringLiteral("gameOrientationConfirm"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(plrfake::callsOf("setGameOrientation").empty()) << "not before the confirmation";
    click(buttonWithText(confirm, QStringLiteral("Save and Restart")));
    EXPECT_TRUE(waitGone(QStringLiteral("gameOrientationConfirm")));
    EXPECT_EQ(plrfake::callsOf("setGameOrientation"), Calls{"setGameOrientation(Portrait)"});
    // Cancel sends nothing.
    plrfake::clear();
    click(item("gameOrientationButton"));
    prompt = waitForWindow(QStringLiteral("gameOrientationPrompt"));
    ASSERT_NE(prompt, nullptr);
    click(buttonWithText(prompt, QStringLiteral("Landscape")));
    confirm = waitForWindow(QStringLiteral("gameOrientationConfirm"));
    ASSERT_NE(confirm, nullptr);
    click(buttonWithText(confirm, QStringLiteral("Cancel")));
    EXPECT_TRUE(waitGone(QStringLiteral("gameOrientationConfirm")));
    EXPECT_TRUE(plrfake::callsOf("setGameOrientation").empty());
}

TEST_F(PlrQmlTest, InstallApkOpensTheFilePickerAndInstallsEveryPickedFile) {
    tvxtest::TempDir dir;
    tvxtest::writeFile(dir.file("game.apk"), "PK");
    // The space in the name is deliberate: it is encoded in the URL and must be a plain space
    // again in the path that the install call receives.
    tvxtest::writeFile(dir.file("other game.xapk"), "PK");
    const QUrl apk = QUrl::fromLocalFile(QString::fromStdString(dir.file("game.apk")));
    const QUrl xapk = QUrl::fromLocalFile(QString::fromStdString(dir.file("other game.xapk")));
    // Has to exist before the button is clicked, so that the dialog gets a picker the test can
    // steer instead of opening the desktop's own.
    ScriptedPickers pickers;
    click(item("installApkButton"));
    // The dialog belongs to the main window's QML and is found by name, while the picker it opens
    // is reached through pickers.last. The wait below is for the QML side to say that it shows.
    auto* picker = qobject_cast<UiFileDialog*>(child("installApkFileDialog"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return picker->property("visible").toBool(); }));
    // The platform's own picker, a window of its own over the player (never a
    // scene item, which the guest view would cover and whose keys reach the guest).
    ASSERT_NE(pickers.last, nullptr);
    EXPECT_EQ(pickers.last->shows, 1);
    EXPECT_EQ(pickers.last->shownParent, g_plr->mainWindow);
    EXPECT_TRUE(pickers.last->shownFlags & Qt::Dialog);
    ASSERT_TRUE(pickers.last->options());
    EXPECT_EQ(pickers.last->options()->windowTitle(), QStringLiteral("Choose an APK file"));
    EXPECT_EQ(pickers.last->options()->nameFilters(), QStringList{QStringLiteral("Android apps (*.apk *.xapk)")});
    // Several files may be picked, but only ones that exist, so a typed name without a file never
    // reaches the installer.
    EXPECT_EQ(pickers.last->options()->fileMode(), QFileDialogOptions::ExistingFiles);
    // The user's pick: two files, each installed.
    pickers.last->selected = {apk, xapk};
    emit pickers.last->accept();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return plrfake::callsOf("installApkFromFile").size() == 2; }));
    // The order of the picked files is kept, one call for each. The extra parentheses keep the
    // commas of the braces from being taken for macro arguments.
    EXPECT_EQ(plrfake::callsOf("installApkFromFile"),
              (Calls{"installApkFromFile(" + dir.file("game.apk") + ")",
                     "installApkFromFile(" + dir.file("other game.xapk") + ")"}));
    // The real backend installs it on a worker with the side bar as the source.
    PlrBackend real;
    // Here the real backend replaces the recording one. What is recorded is the next call down,
    // plrInstallApk, and it arrives from a worker, hence the wait.
    real.installApkFromFile(apk);
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("plrInstallApk").empty(); }));
    EXPECT_EQ(plrfake::callsOf("plrInstallApk"),
              Calls{"plrInstallApk(" + dir.file("game.apk") + ",0,sidebar_install_apk)"});
    real.installApkFromFile(QUrl());
    plrtest::settle();
    // The count is still the 1 of the install before, so the empty URL has added none.
    EXPECT_EQ(plrfake::callsOf("plrInstallApk").size(), 1u) << "no pick, no install";
}

// The first screenshot asks where screenshots go: "Use current" keeps the default folder; a chosen folder is
// taken, and stored, only when it can hold a file and lies outside the product's own folders.
TEST_F(PlrQmlTest, TheCameraButtonAsksWhereToSaveTheFirstTime) {
    testInstallDir();
    tvxtest::TempDir dir;
    ScriptedPickers pickers;
    // Brings back the state of a first screenshot: no folder stored, no calls recorded. Then it
    // clicks the button and returns the prompt, or null after the wait's bound. The rounds below
    // can so be repeated in one case although a stored folder ends the asking.
    auto ask = [] {
        confSetString("tvx.media_folder", "");
        confCommit();
        plrfake::clear();
        click(item("screenshotButton"));
        return waitForWindow(QStringLiteral("screenshotFolderPrompt"));
    };
    QQuickWindow* prompt = ask();
    ASSERT_NE(prompt, nullptr);
    // With no folder stored the backend answers with its default folder. The prompt must name this
    // folder and "Use current" must store it.
    const QString fallback = backend_.getMediaFolder();
    EXPECT_TRUE(prompt->property("pDescription").toString().contains(fallback));
    click(buttonWithText(prompt, QStringLiteral("Use current")));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("gcallTakeScreenshot").empty(); }));
    // The default is written out as the user's choice. The stored text being non-empty is what
    // keeps the next click from asking, as the following step shows.
    EXPECT_EQ(confGetString("tvx.media_folder"), fallback.toStdString());
    EXPECT_FALSE(confIsPropModified("tvx.media_folder")) << "committed";
    // From now on it asks no more.
    plrfake::clear();
    click(item("screenshotButton"));
    plrtest::settle();
    // No prompt this time: the button goes straight to the backend, whose call is the only one
    // looked at.
    EXPECT_EQ(plrfake::callsOf("takeScreenshot"), Calls{"takeScreenshot()"});
    EXPECT_EQ(shownWindow(QStringLiteral("screenshotFolderPrompt")), nullptr);

    tvxtest::writeFile(dir.file("file"), "x");
    // Three reasons to refuse: a folder that does not exist, a plain file, and the product's own
    // data folder, which exists but is not allowed. A refusal must store nothing and take no
    // screenshot.
    for (const std::string& refused : {dir.file("missing"), dir.file("file"), utlDataDir().string()}) {
        prompt = ask();
        ASSERT_NE(prompt, nullptr);
        click(buttonWithText(prompt, QStringLiteral("Choose folder")));
        // The picker object may have been shown in an earlier round, so being non-null is not
        // enough. Waiting until it was shown more often than it was answered finds the dialog of
        // this round: in the second round that is 2 shows against 1 pick.
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return pickers.last && pickers.last->shows > pickers.picked; }));
        pickers.pick(refused);
        EXPECT_TRUE(toastShown(QStringLiteral("Screenshots cannot be saved in this folder. Choose another one.")))
            << refused;
        EXPECT_EQ(confGetString("tvx.media_folder"), "") << refused;
        EXPECT_TRUE(plrfake::callsOf("gcallTakeScreenshot").empty()) << refused;
    }
    prompt = ask();
    ASSERT_NE(prompt, nullptr);
    click(buttonWithText(prompt, QStringLiteral("Choose folder")));
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return pickers.last && pickers.last->shows > pickers.picked; }));
    // A folder that exists, can be written to and lies outside the product's folders. The stored
    // path must be the picked one, and the screenshot goes on without another click.
    pickers.pick(dir.path());
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("gcallTakeScreenshot").empty(); }));
    EXPECT_EQ(confGetString("tvx.media_folder"), dir.path());
    EXPECT_FALSE(confIsPropModified("tvx.media_folder"));
    // The accepted folder started a screenshot, and no guest answers here. Reporting the answer
    // ends the wait for it, so that its time-out message does not turn up in a later case.
    plrGuestAnswered(PlrGuestWait::Screenshot, "");
    confSetString("tvx.media_folder", "");
    confCommit();
}

TEST_F(PlrQmlTest, CloseButtonAndAltF4AskBeforeTheWindowCloses) {
    QObject* topbar = child("topbar");
    // The signal is declared in QML and has no C++ member to point at, so the spy needs the
    // SIGNAL() text form.
    QSignalSpy closed(topbar, SIGNAL(closeClicked()));
    click(item("closeButton"));
    QQuickWindow* prompt = waitForWindow(QStringLiteral("closePlayerPrompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->property("title").toString(), QStringLiteral("Close Tarvix?"));
    // Asking again while it is open keeps the one prompt.
    invoke(topbar, "fShowClosePlrMsg");
    plrtest::settle();
    // Counts the visible windows of this name, each comparison adding 0 or 1. waitForWindow()
    // returns the first match and could not tell one prompt from two.
    int prompts = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        prompts += w->objectName() == QLatin1String("closePlayerPrompt") && w->isVisible();
    EXPECT_EQ(prompts, 1);
    click(buttonWithText(prompt, QStringLiteral("Cancel")));
    EXPECT_TRUE(waitGone(QStringLiteral("closePlayerPrompt")));
    // Cancelling must leave no trace: no closeClicked signal, and the window still shows.
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(g_plr->mainWindow->isVisible());
    // Alt+F4 asks the same; "Close" stops the player as the user's close.
    std::vector<std::string> reasons;
    // The hook writes into a local vector by reference, so it is taken away at the end of the
    // test; a later stop would otherwise write into a vector that is gone. The second hook of the
    // pair is left empty.
    plrSetStopHooks({[&](bool, const std::string& reason, bool) { reasons.push_back(reason); }, {}});
    // Fed in where the native input code reports keys, with the input window's handle. The flag
    // marks the combination, and the true result says that the key was consumed and is not passed
    // on.
    EXPECT_TRUE(
        plrOnKeyEvent(g_plr->inputWindowHandle, UI_KEY_EVENT_PRESS, static_cast<UiKeyCode>(8), UI_KEY_FLAG_ALT_F4));
    prompt = waitForWindow(QStringLiteral("closePlayerPrompt"));
    ASSERT_NE(prompt, nullptr);
    click(buttonWithText(prompt, QStringLiteral("Close")));
    // The spy has been counting since the start of the test, so exactly 1 also shows that neither
    // opening nor cancelling the first prompt emitted the signal.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return closed.count() == 1; }));
    EXPECT_EQ(reasons, (Calls{"Close_by_user"}));
    plrSetStopHooks({});
}

// Closing with a game in front that asks for feedback: offered once per game in place of the question;
// "Share feedback" opens the game's survey and the player stays, "Not now" goes on to the question.
TEST_F(PlrQmlTest, TheFeedbackPopupIsOfferedOncePerGameOnClose) {
    PlrUrlRecorder recorder;
    // The survey opens through the desktop's URL service. With a handler for the scheme the link
    // ends in the recorder and no browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // The survey's address is built from this setting, so the expected link below begins with it.
    // Its scheme has to be the one the handler above was registered for.
    confSetString("tvx.tarvix_cloud_url", "https://cloud.test");
    // An empty list means that no game has been offered the pop-up yet, whatever an earlier case
    // left there.
    confSetList("tvx.feedback_popup_ignored_apps", {});
    QObject* topbar = child("topbar");
    // This shows nothing by itself. It tells the top bar which game is in front, what to call it
    // and whether it asks for feedback; the pop-up comes with the next close.
    invoke(topbar, "fShowFeedbackPopup", {QStringLiteral("com.game"), QStringLiteral("Game"), true});
    click(item("closeButton"));
    QQuickWindow* feedback = waitForWindow(QStringLiteral("feedbackPopup"));
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->property("title").toString(), QStringLiteral("How was Game?"));
    // The game is listed as soon as the pop-up shows, before any answer. A user who ignores the
    // pop-up is therefore not asked again either.
    EXPECT_EQ(confGetList("tvx.feedback_popup_ignored_apps"), Calls{"com.game"});
    EXPECT_FALSE(confIsPropModified("tvx.feedback_popup_ignored_apps")) << "committed";
    click(buttonWithText(feedback, QStringLiteral("Share feedback")));
    EXPECT_TRUE(waitGone(QStringLiteral("feedbackPopup")));
    ASSERT_EQ(recorder.urls.size(), 1u);
    EXPECT_TRUE(recorder.urls[0].startsWith(QStringLiteral("https://cloud.test/loft_player/open_app_survey?")))
        << recorder.urls[0].toStdString();
    // The ampersands on both sides make sure that the value is the complete package name and not
    // the beginning of a longer one.
    EXPECT_TRUE(recorder.urls[0].contains(QStringLiteral("&app_package=com.game&")));
    plrtest::settle();
    // Sharing feedback ends the close: the question must not follow as it does after "Not now".
    EXPECT_EQ(shownWindow(QStringLiteral("closePlayerPrompt")), nullptr) << "the player stays";

    // The same game again: the question.
    click(item("closeButton"));
    // The offer is still set from before, so it is the list of games already asked that leads
    // straight to the question.
    ASSERT_NE(waitForWindow(QStringLiteral("closePlayerPrompt")), nullptr);
    EXPECT_EQ(shownWindow(QStringLiteral("feedbackPopup")), nullptr);
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    ASSERT_TRUE(waitGone(QStringLiteral("closePlayerPrompt")));

    // Another game: "Not now" leads to the question; a game that asks for none gets none.
    invoke(topbar, "fShowFeedbackPopup", {QStringLiteral("com.other"), QString(), true});
    click(item("closeButton"));
    feedback = waitForWindow(QStringLiteral("feedbackPopup"));
    ASSERT_NE(feedback, nullptr);
    // Without a name the title falls back to the package name.
    EXPECT_EQ(feedback->property("title").toString(), QStringLiteral("How was com.other?"));
    click(buttonWithText(feedback, QStringLiteral("Not now")));
    ASSERT_NE(waitForWindow(QStringLiteral("closePlayerPrompt")), nullptr);
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    ASSERT_TRUE(waitGone(QStringLiteral("closePlayerPrompt")));
    invoke(topbar, "fShowFeedbackPopup", {QStringLiteral("com.quiet"), QStringLiteral("Quiet"), false});
    click(item("closeButton"));
    ASSERT_NE(waitForWindow(QStringLiteral("closePlayerPrompt")), nullptr);
    EXPECT_EQ(shownWindow(QStringLiteral("feedbackPopup")), nullptr);
    // The quiet game is not listed, because it was never offered the pop-up. The two others stand
    // in the order in which they were asked.
    EXPECT_EQ(confGetList("tvx.feedback_popup_ignored_apps"), (Calls{"com.game", "com.other"}));
    EXPECT_EQ(recorder.urls.size(), 1u);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Takes the offer back, because the top bar is shared: the next case that clicks the close
    // button expects the plain question.
    invoke(topbar, "fShowFeedbackPopup", {QString(), QString(), false});
    confSetList("tvx.feedback_popup_ignored_apps", {});
    confCommit();
}

TEST_F(PlrQmlTest, TheWindowSystemsCloseAsksFirstAndTheSessionsEndClosesAtOnce) {
    std::vector<std::string> reasons;
    // Collects the reason given for each stop in a local vector. The empty hooks set at the end of
    // the case end this before the vector is gone.
    plrSetStopHooks({[&](bool, const std::string& reason, bool) { reasons.push_back(reason); }, {}});
    // The window manager's close (its title bar, its Alt+F4): the question, the window stays.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(g_plr->mainWindow);
    QQuickWindow* prompt = waitForWindow(QStringLiteral("closePlayerPrompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(g_plr->mainWindow->isVisible());
    // The close event was refused and turned into the question, so no stop may have been asked for
    // yet.
    EXPECT_TRUE(reasons.empty());
    click(buttonWithText(prompt, QStringLiteral("Cancel")));
    EXPECT_TRUE(waitGone(QStringLiteral("closePlayerPrompt")));
    EXPECT_TRUE(g_plr->mainWindow->isVisible());
    EXPECT_TRUE(reasons.empty());
    // Asked again (QWindow::close goes the same way), "Close" stops the player as the user's close.
    g_plr->mainWindow->close();
    prompt = waitForWindow(QStringLiteral("closePlayerPrompt"));
    ASSERT_NE(prompt, nullptr);
    click(buttonWithText(prompt, QStringLiteral("Close")));
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return !reasons.empty(); }));
    EXPECT_EQ(reasons, (Calls{"Close_by_user"}));
    reasons.clear();
    // The steps below check that the window disappears, so it has to be on screen before them.
    g_plr->mainWindow->show();
    plrtest::settle();
    // While the player stops, the window system's close goes through without a question.
    plrSetState(Stopping);
    // Synchronous delivery handles the event before the call returns, so the state set one line
    // above is the one that the close meets.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(g_plr->mainWindow);
    plrtest::settle();
    EXPECT_FALSE(g_plr->mainWindow->isVisible());
    EXPECT_EQ(shownWindow(QStringLiteral("closePlayerPrompt")), nullptr);
    // The player is stopping already, so this close must not ask for a second stop.
    EXPECT_TRUE(reasons.empty());
    plrSetState(Ready);
    g_plr->mainWindow->show();
    plrtest::settle();
    // At the session's end the close goes on at once and says why.
    uiSetOsShuttingDown(true);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(g_plr->mainWindow);
    plrtest::settle();
    // The reason differs from the user's close, and it is given although nobody was asked. The
    // list was cleared earlier, so it holds this one entry.
    EXPECT_EQ(reasons, (Calls{"OS_shutting_down"}));
    EXPECT_EQ(shownWindow(QStringLiteral("closePlayerPrompt")), nullptr);
    EXPECT_FALSE(g_plr->mainWindow->isVisible());
    // Program-wide state: left on, the closes of later cases would skip the question.
    uiSetOsShuttingDown(false);
    plrSetStopHooks({});
    g_plr->mainWindow->show();
    plrtest::settle();
    // Closing a window destroys its native window, and showing it creates a new one. The handles
    // stored in g_plr are renewed, since the input path takes the handle to tell which window a
    // key belongs to.
    g_plr->mainWindowHandle = g_plr->mainWindow->winId();
    g_plr->inputWindowHandle = g_plr->inputWindow->winId();
}

TEST_F(PlrQmlTest, SideBarButtonsRunTheirActionsAndTheShortcutTestsFollowThem) {
    struct Case {
        const char* button;
        Calls calls;
    };
    // One click each, compared with the complete list of actions, so a button that sends a second
    // call fails too. The airplane mode starts off, hence the 1; the side bar's property is
    // checked after the loop.
    const Case cases[] = {
        {"screenshotButton", {"takeScreenshot()"}},
        {"rotateButton", {"onRotateClicked()"}},
        {"shakeButton", {"shake()"}},
        {"airplaneModeButton", {"setAirplaneModeSetting(1)"}},
        {"trimMemoryButton", {"onTrimMemoryClicked()"}},
        {"lockCursorButton", {"onLockMouseCursorClicked()"}},
        {"fullScreenButton", {"checkSplitAdAndSetFullScreen(1)"}},
    };
    // Tall enough for every button of the column (a short window cuts it off).
    const QRect start = g_plr->mainWindow->geometry();
    plrSetMainWindowGeometry(0, 0, plrWindowWidthForHeight(640), 640);
    // The window system resizes in its own time. Clicking before the new height has arrived would
    // use positions from the old layout.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->height() == 640; }));
    plrtest::settle();
    for (const Case& c : cases) {
        plrfake::clear();
        click(item(c.button));
        EXPECT_EQ(actions(), c.calls) << c.button;
    }
    plrSetMainWindowGeometry(start.x(), start.y(), start.width(), start.height());
    plrtest::settle();
    QObject* sidebar = child("sidebar");
    EXPECT_TRUE(sidebar->property("pAirplaneMode").toBool());
    // Waits only 300 ms instead of the default five seconds, because the expected result is that
    // no toast comes and the full bound is spent each time.
    EXPECT_FALSE(toastShown(QStringLiteral("Memory trimmed"), std::chrono::milliseconds(300)))
        << "the amount comes later, and only when something was freed";
    // Unbuilt modules: their buttons are disabled, but every test says yes, so that their
    // shortcuts take the key and say what is missing.
    EXPECT_TRUE(item("recordButton")->isEnabled());
    EXPECT_TRUE(item("macroButton")->isEnabled());
    // Goes through the contract instead of a list of its own: a new fGet function of the side bar
    // is covered as soon as it has its row.
    for (const plrcontract::Row& row : plrcontract::rows()) {
        if (std::string(row.object) != "sidebar" || std::string(row.member).rfind("fGet", 0) != 0) continue;
        QVariant answer;
        // A QML function returns its value as a QVariant, so the receiving variable has to be one
        // even where a yes or no is meant.
        ASSERT_TRUE(QMetaObject::invokeMethod(sidebar, row.member, Q_RETURN_ARG(QVariant, answer)));
        EXPECT_TRUE(answer.toBool()) << row.member;
    }
    // While the guest boots the guest's buttons are off.
    g_plr->mainWindow->setProperty("pBooting", true);
    QVariant answer;
    ASSERT_TRUE(QMetaObject::invokeMethod(sidebar, "fGetScreenshotBtnEnabled", Q_RETURN_ARG(QVariant, answer)));
    EXPECT_FALSE(answer.toBool());
    // The controls editor neither: its items are made once the guest has booted.
    EXPECT_FALSE(item("controlsEditorButton")->isEnabled());
    // Two ways in: the click on the disabled button and the direct call of the function. The
    // second shows that the function checks for the boot itself and does not rely on the button.
    click(item("controlsEditorButton"));
    QMetaObject::invokeMethod(sidebar, "fOpenControlsEditorWindow",
                              Q_ARG(QVariant, false));  // the resolution's reopening
    plrtest::settle();
    EXPECT_EQ(child("controlsEditorWin"), nullptr);
    EXPECT_EQ(sidebar->property("pControlsEditorWindow").value<QObject*>(), nullptr);
    g_plr->mainWindow->setProperty("pBooting", false);
    // With the split-screen ads' strip shown the ads go first; the backend reopens the editor after.
    backend_.adsWidth = 320;
    plrfake::clear();
    click(item("controlsEditorButton"));
    plrtest::settle();
    // The click hides the ad strip and stops there. The recording backend does not act on the
    // request, so in this test the editor stays closed.
    EXPECT_EQ(plrfake::callsOf("temporarilyToggleSplitAds"), Calls{"temporarilyToggleSplitAds(0,1)"});
    EXPECT_EQ(child("controlsEditorWin"), nullptr);
    backend_.adsWidth = 0;
    // The controls editor opens beside the player window (Tests/kmm/editor checks it); closed, the
    // guest's ads come back as configured.
    click(item("controlsEditorButton"));
    // With the ads' width at 0 again the same click opens the editor directly.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return child("controlsEditorWin") != nullptr; }));
    ASSERT_TRUE(g_plr->adsBackend);
    EXPECT_TRUE(g_plr->adsBackend->editorWindowVisible()) << "no banner over the editor";
    plrfake::clear();
    // fClose is the editor's own way out, and the ads' reset awaited below depends on it. Were the
    // editor not found, nothing would be called and that wait would report it.
    if (QObject* editor = child("controlsEditorWin")) QMetaObject::invokeMethod(editor, "fClose");
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("resetSplitAdsState").empty(); }));
    // However the key-map side took the close (here its editor was never set up), the banners may come back.
    EXPECT_FALSE(g_plr->adsBackend->editorWindowVisible());
    // The chat button shows where the cloud turned the chat on, once the guest has booted; it toggles the chat.
    EXPECT_FALSE(item("chatButton")->isVisible());
    ASSERT_EQ(confSetBool("tvx.feature.ai_chat", true), 0);
    // Changing the setting alone does not make the button appear. Going into booting and out again
    // repeats the end of a boot, the moment from which the button may show.
    g_plr->mainWindow->setProperty("pBooting", true);
    g_plr->mainWindow->setProperty("pBooting", false);
    EXPECT_TRUE(item("chatButton")->isVisible());
    plrfake::clear();
    click(item("chatButton"));
    EXPECT_EQ(plrfake::callsOf("showChatWindow"), Calls{"showChatWindow()"});
    // The chat feature was set but not committed, so discarding restores the stored value.
    confDiscard();
    // The media-folder button opens the gallery (Tests/plr/gallery checks the window itself).
    click(item("mediaFolderButton"));
    EXPECT_TRUE(tvxtest::pumpUntil(
        [] { return g_plr->mainWindow->property("pMediaGalleryWindow").value<QObject*>() != nullptr; }));
    // Closes the gallery here, as it is held in a property of the main window and was opened by
    // this case.
    QMetaObject::invokeMethod(g_plr->mainWindow, "fCloseMediaGalleryWindow");
}

// --- What the handlers show ---

// A flow whose guest never answers ends with a message after its bound; an
// answered one says nothing more.
TEST_F(PlrQmlTest, AFlowTheGuestNeverAnswersEndsWithAMessage) {
    // Created before the first wait starts, as it can only find lines written while it exists.
    tvxtest::LogCapture log;
    using namespace std::chrono_literals;
    struct Case {
        PlrGuestWait kind;
        // The key identifies the wait and is what the log names; the other text is what the user
        // reads. For the install these are "Tvx-5game.apk" and "game.apk".
        std::string key, shown;
        QString text;
    };
    const Case cases[] = {
        {PlrGuestWait::Screenshot, "", "", QStringLiteral("The screenshot was not taken: Android did not answer.")},
        {PlrGuestWait::Install, "Tvx-5game.apk", "game.apk",
         QStringLiteral("Android did not finish installing game.apk.")},
        {PlrGuestWait::Import, "Tvx-6", "", QStringLiteral("Android did not finish importing the files.")},
    };
    for (const Case& c : cases) {
        // A tenth of a second in place of the real bound, set before the wait begins so that the
        // wait uses it.
        plrSetGuestAnswerTimeout(c.kind, 100ms);
        plrAwaitGuestAnswer(c.kind, c.key, c.shown);
        EXPECT_TRUE(toastShown(c.text)) << c.text.toStdString();
    }
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "no answer of the guest to the install of Tvx-5game.apk"));
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    // The messages of the first part have to be gone, or the empty list at the end would prove
    // nothing.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return toasts().empty(); }));
    // Answered within the bound (another key's answer does not count): no message.
    plrAwaitGuestAnswer(PlrGuestWait::Install, "Tvx-7a.apk", "a.apk");
    plrGuestAnswered(PlrGuestWait::Install, "Tvx-8b.apk");
    plrGuestAnswered(PlrGuestWait::Install, "Tvx-7a.apk");
    // The first answer carries another key and must leave the wait alone; the second one ends it.
    // A count of 0 after both shows that the right key was found and that the foreign one added
    // nothing.
    EXPECT_EQ(plrGuestAnswersAwaited(), 0u);
    // Sleeps past the 100 ms bound without handling events; settle() then delivers a timer that
    // might still have been running. No toast after that means that the answer cancelled it.
    QThread::msleep(150);
    plrtest::settle();
    EXPECT_TRUE(toasts().empty());
    // The bounds belong to the program and not to this case, so the short ones are replaced by
    // long ones again before the next case waits for a guest.
    plrSetGuestAnswerTimeout(PlrGuestWait::Screenshot, 30s);
    plrSetGuestAnswerTimeout(PlrGuestWait::Install, 5min);
    plrSetGuestAnswerTimeout(PlrGuestWait::Import, 2min);
}

TEST_F(PlrQmlTest, HandlersShowTheirToastsAndDialogs) {
    tvxtest::LogCapture log;
    QObject* root = g_plr->qmlRoot;
    struct Toast {
        const char* function;
        QString text;
    };
    const Toast cases[] = {
        {"fShowImportSuccessPopup", QStringLiteral("File(s) imported to Media Manager")},
        {"fShowAllImportFailedPopup", QStringLiteral("Error importing files to Media Manager")},
        {"fShowPartialImportFailedPopup", QStringLiteral("Error importing some files. Check Media Manager to review")},
        {"fShowExitFullScreenPopup", QStringLiteral("Press F11 to exit full screen")},
        {"fGamepadDetectionMessage", QStringLiteral("Gamepad detected. Its controls are ready to use")},
        {"fShowEffectUpgradeFinished", QStringLiteral("Game effects were updated")},
    };
    for (const Toast& t : cases) {
        // These functions take no arguments and answer with a toast. Toasts of earlier rounds may
        // still show, which is why toastShown() searches the list and does not look at the latest
        // one.
        invoke(root, t.function);
        EXPECT_TRUE(toastShown(t.text)) << t.function;
    }
    invoke(root, "fUiShowPanControlTooltip", {QStringLiteral("Alt")});
    // The key's name comes from the caller, and the braces around it are part of the shown text.
    EXPECT_TRUE(toastShown(QStringLiteral("Press {Alt} to use mouse for look around.")));

    invoke(root, "fShowInstallApkFailureMsg");
    QQuickWindow* failure = waitForWindow(QStringLiteral("installApkFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->property("title").toString(), QStringLiteral("Installation error"));
    EXPECT_EQ(failure->property("pDescription").toString(),
              QStringLiteral("Unfortunately, this app could not be installed. Please verify the installation file "
                             "before trying again."));
    click(buttonWithText(failure, QStringLiteral("Ok")));
    EXPECT_TRUE(waitGone(QStringLiteral("installApkFailure")));

    // Covers what was logged so far, by the toasts and the failure dialog. The settings window
    // opened further down is outside this check.
    EXPECT_EQ(uitest::problems(log), std::vector<std::string>{});

    // The camera notice's first button opens the settings window.
    invoke(root, "fShowMultipleCameraDetectedPrompt");
    QQuickWindow* cameras = waitForWindow(QStringLiteral("multipleCameras"));
    ASSERT_NE(cameras, nullptr);
    click(buttonWithText(cameras, QStringLiteral("Open settings")));
    // Left open on purpose: closing the child windows below has to take it along with the dialog
    // and the toasts.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));

    // Closing the child windows closes every one of them.
    invoke(root, "fShowInstallApkFailureMsg");
    ASSERT_NE(waitForWindow(QStringLiteral("installApkFailure")), nullptr);
    invoke(root, "fCloseAllChildWindows");
    EXPECT_TRUE(waitGone(QStringLiteral("installApkFailure")));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return toasts().empty() && g_plr->settingsWindow == nullptr; }));
}

// The power check's part: this instance holds the charger-warning lock.
void takeChargerWarningLock() {
    // Made once and shared by the cases that need the lock, because the named mutex must be
    // initialised a single time. The check inside is an EXPECT, as an ASSERT cannot be used in a
    // lambda that returns a value.
    static XmutexNamed* mutex = [] {
        auto* m = new XmutexNamed;  // outlives a lock left behind by a failed step
        EXPECT_EQ(m->init("plrDisplayChargerWarning_qml"), 0);
        return m;
    }();
    // Does not block when another process holds the mutex; the lock is then simply not owned,
    // which a caller can see with owns_lock(). An earlier lock has to be released before the call,
    // since the new attempt is made before the assignment drops the old one.
    g_plr->chargerWarningLock = std::unique_lock<XmutexNamed>(*mutex, std::try_to_lock);
}

// One core only: the guest's first report shows the backend's warning once and for all; after it the top
// bar's icon brings the same warning back.
TEST_F(PlrQmlTest, RawModeWarningFromTheGuestsReportAndTheTopBarsIcon) {
    std::vector<std::string> dialogs;
    // This warning comes from the backend as a dialog and not as a QML window, so it cannot be
    // found by an object name. The hook notes the titles instead, in a local list, and is removed
    // before that list goes.
    plrSetDialogHook([&dialogs](const PlrDialogInfo& info) { dialogs.push_back(info.title.toStdString()); });
    QQuickItem* icon = item("rawModeWarningButton");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    confSetBool("tvx.show_raw_mode_warning", true);
    invoke(g_plr->qmlRoot, "fShowRawModeWarning", {true});
    EXPECT_EQ(dialogs, Calls{"Performance warning"});
    // Showing the warning switches its own setting off and saves that, which is what makes the
    // report's warning a single one.
    EXPECT_FALSE(confGetBool("tvx.show_raw_mode_warning"));
    EXPECT_FALSE(confIsPropModified("tvx.show_raw_mode_warning")) << "committed";
    invoke(g_plr->qmlRoot, "fUpdateForRawMode");
    EXPECT_TRUE(icon->isVisible());
    // Clicked once the bar has made room for it left of the help button.
    ASSERT_TRUE(tvxtest::pumpUntil([&] {
        // The icon's right edge must have reached the left edge of the help button or lie before
        // it. While the row is still making room the two overlap, and a click at the icon's centre
        // could hit the wrong button.
        return icon->width() > 0 &&
               icon->mapToScene(QPointF(icon->width(), 0)).x() <= item("helpButton")->mapToScene(QPointF(0, 0)).x();
    }));
    plrtest::settle();
    click(icon);
    // The second entry comes although the setting is off by now: the icon does not ask it.
    EXPECT_EQ(dialogs, (Calls{"Performance warning", "Performance warning"}));
    plrSetDialogHook(nullptr);
    g_plr->mainWindow->setProperty("pRawMode", false);
    confSetBool("tvx.show_raw_mode_warning", true);
    confCommit();
}

TEST_F(PlrQmlTest, ChargerWarningShowsWhenDueAndEveryWayOutReleasesTheLock) {
    QObject* root = g_plr->qmlRoot;
    auto take = takeChargerWarningLock;
    // Counts the visible warnings, so the test can tell none, one and two apart.
    auto shown = [] {
        int n = 0;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            n += w->objectName() == QLatin1String("chargerWarning") && w->isVisible();
        return n;
    };
    // The two conditions for a due warning: it is switched on and no last display time is stored.
    // Committed, so that nothing is pending when the handler saves its own values.
    confSetBool("tvx.show_charger_warning", true);
    confSetString("tvx.charger_warning_last_display_time", "");
    confCommit();
    take();
    ASSERT_TRUE(g_plr->chargerWarningLock.owns_lock());
    invoke(root, "fShowChargerWarning");
    QQuickWindow* warning = waitForWindow(QStringLiteral("chargerWarning"));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->property("pDescription").toString(),
              QStringLiteral("Your computer runs on battery. Plug in the charger for the best performance"));
    EXPECT_TRUE(g_plr->chargerWarningLock.owns_lock()) << "held while the warning shows";
    invoke(root, "fShowChargerWarning");
    plrtest::settle();
    EXPECT_EQ(shown(), 1) << "one warning at a time";
    click(buttonWithText(warning, QStringLiteral("Ok")));
    EXPECT_TRUE(waitGone(QStringLiteral("chargerWarning")));
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock()) << "closing releases it";
    EXPECT_TRUE(confGetBool("tvx.show_charger_warning"));

    // Within a day it is not due: nothing shows and the lock goes at once.
    take();
    invoke(root, "fShowChargerWarning");
    plrtest::settle();
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());

    // "Do not show this again" turns it off.
    confSetString("tvx.charger_warning_last_display_time", "");
    confCommit();
    take();
    invoke(root, "fShowChargerWarning");
    warning = waitForWindow(QStringLiteral("chargerWarning"));
    ASSERT_NE(warning, nullptr);
    // Searched by type, as the box has no text to look it up by until it is found. The size is
    // checked before the first element is used.
    const auto boxes = uitest::visibleItems(warning->contentItem(), "UiCheckBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->property("text").toString(), QStringLiteral("Do not show this again"));
    click(boxes[0]);
    click(buttonWithText(warning, QStringLiteral("Ok")));
    EXPECT_TRUE(waitGone(QStringLiteral("chargerWarning")));
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    EXPECT_FALSE(confGetBool("tvx.show_charger_warning"));
    // Clears the time stored by the last warning. With no time in the way, only the switched-off
    // setting can explain that nothing shows.
    confSetString("tvx.charger_warning_last_display_time", "");
    confCommit();
    take();
    invoke(root, "fShowChargerWarning");
    plrtest::settle();
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    confSetBool("tvx.show_charger_warning", true);
    confCommit();
    // Assigning an empty lock releases whatever a failed step above may have left held.
    g_plr->chargerWarningLock = {};
}

TEST_F(PlrQmlTest, MediaSavedPopupOncePointingAtTheMediaButton) {
    QObject* sidebar = child("sidebar");
    invoke(sidebar, "fShowMediaSavedPopup", {QStringLiteral("Your screenshot is saved.")});
    QQuickWindow* popup = waitForWindow(QStringLiteral("mediaSavedPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->property("text").toString(), QStringLiteral("Your screenshot is saved.\nView it from here."));
    // The pop-up is a window of its own, so both positions are compared in screen coordinates. Its
    // right edge may reach up to 20 pixels into the button's column.
    const QPoint button = item("mediaFolderButton")->mapToGlobal(QPointF(0, 0)).toPoint();
    EXPECT_LE(popup->x() + popup->width(), button.x() + 20) << "left of the button";
    // A second one while it is open is dropped; it closes itself.
    invoke(sidebar, "fShowMediaSavedPopup", {QStringLiteral("Your video is saved.")});
    // The text is still that of the first message: the second neither replaces it nor waits for
    // its turn.
    EXPECT_EQ(popup->property("text").toString(), QStringLiteral("Your screenshot is saved.\nView it from here."));
    EXPECT_TRUE(waitGone(QStringLiteral("mediaSavedPopup")));
    // Nothing in full screen.
    g_plr->mainWindow->setProperty("pFullScreen", true);
    invoke(sidebar, "fShowMediaSavedPopup", {QStringLiteral("Your screenshot is saved.")});
    plrtest::settle();
    EXPECT_EQ(shownWindow(QStringLiteral("mediaSavedPopup")), nullptr);
    g_plr->mainWindow->setProperty("pFullScreen", false);
}

TEST_F(PlrQmlTest, FullScreenBlurbPointsAtTheFullScreenButtonAndNeverShowsInFullScreen) {
    QObject* sidebar = child("sidebar");
    invoke(sidebar, "fShowFullScreenBlurbPrompt");
    // The hint uses the same pop-up window as the saved message, hence this object name. The two
    // can therefore not be told apart by name, only by their text.
    QQuickWindow* popup = waitForWindow(QStringLiteral("mediaSavedPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->property("text").toString(), QStringLiteral("Play in full screen from here."));
    const QPoint button = item("fullScreenButton")->mapToGlobal(QPointF(0, 0)).toPoint();
    EXPECT_LE(popup->x() + popup->width(), button.x() + 20) << "left of the button";
    EXPECT_TRUE(waitGone(QStringLiteral("mediaSavedPopup")));
    g_plr->mainWindow->setProperty("pFullScreen", true);
    invoke(sidebar, "fShowFullScreenBlurbPrompt");
    plrtest::settle();
    EXPECT_EQ(shownWindow(QStringLiteral("mediaSavedPopup")), nullptr);
    g_plr->mainWindow->setProperty("pFullScreen", false);
}

// --- The real backend's side-bar actions ---

TEST_F(PlrQmlTest, GameControlsUpdatedPromptOnceWithItsButton) {
    // Where the prompt's button would open a link: recorded instead.
    PlrUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // The file scheme is recorded as well, so that a local address which should be refused would
    // show up in the list if it were opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const QString name = QStringLiteral("gameControlsUpdatedPrompt");

    invoke(g_plr->qmlRoot, "fShowGameControlsUpdatedInfo", {QStringLiteral("https://help.example/controls")});
    QQuickWindow* prompt = waitForWindow(name);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->property("title").toString(), QStringLiteral("Game controls updated"));
    invoke(g_plr->qmlRoot, "fShowGameControlsUpdatedInfo", {QStringLiteral("https://help.example/other")});
    plrtest::settle();
    int shown = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows()) shown += w->objectName() == name && w->isVisible();
    EXPECT_EQ(shown, 1) << "not while one is open";
    // The button depends on the address: with a web address there is "Know more" and no "Okay",
    // without one it is the other way round.
    EXPECT_EQ(buttonWithText(prompt, QStringLiteral("Okay")), nullptr);
    click(buttonWithText(prompt, QStringLiteral("Know more")));
    EXPECT_TRUE(waitGone(name));
    // One link, the first call's: the second call was dropped and did not replace the address
    // behind the open prompt.
    EXPECT_EQ(recorder.urls, std::vector<QString>{QStringLiteral("https://help.example/controls")});

    // No key, or one that is not a web address: "Okay", and nothing is opened.
    for (const QString& key : {QString(), QStringLiteral("file:///etc/passwd")}) {
        invoke(g_plr->qmlRoot, "fShowGameControlsUpdatedInfo", {key});
        prompt = waitForWindow(name);
        ASSERT_NE(prompt, nullptr) << key.toStdString();
        EXPECT_EQ(buttonWithText(prompt, QStringLiteral("Know more")), nullptr) << key.toStdString();
        click(buttonWithText(prompt, QStringLiteral("Okay")));
        EXPECT_TRUE(waitGone(name)) << key.toStdString();
    }
    // Still the one link from above, so neither the empty key nor the file address has opened
    // anything.
    EXPECT_EQ(recorder.urls.size(), 1u);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The banner's ad-info icon explains the ads; at boot the offer to allow them again counts
// which way out the user took.
TEST_F(PlrQmlTest, AdsInfoPromptAndTheBootOfferToAllowAds) {
    const QString info = QStringLiteral("adsInfoPrompt"), offer = QStringLiteral("adsPreferencePrompt");
    // The false asks for the explanation; with true the same function shows the offer to allow
    // ads.
    invoke(g_plr->qmlRoot, "fShowAdsInfoPrompt", {false});
    QQuickWindow* prompt = waitForWindow(info);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->property("title").toString(), QStringLiteral("About these ads"));
    invoke(g_plr->qmlRoot, "fShowAdsInfoPrompt", {false});
    plrtest::settle();
    int shown = 0;
    for (QWindow* w : QGuiApplication::topLevelWindows()) shown += w->objectName() == info && w->isVisible();
    EXPECT_EQ(shown, 1) << "not while one is open";
    click(buttonWithText(prompt, QStringLiteral("Okay")));
    EXPECT_TRUE(waitGone(info));

    struct Way {
        const char* button;  // none: the window's own close
        const char* answer;
        bool allowed;
    };
    for (const Way& way : {Way{"Allow ads", "enable_btn_clicked", true}, Way{"Not now", "disable_btn_clicked", false},
                           Way{nullptr, "close_btn_clicked", false}}) {
        SCOPED_TRACE(way.answer);
        // Off at the start of each round, so that a true at the end can only come from the answer
        // given in this round.
        confSetBool("tvx.enable_programmatic_ads", false);
        plrfake::clear();
        invoke(g_plr->qmlRoot, "fUiHideBootProgressBar", {true});
        prompt = waitForWindow(offer);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->property("title").toString(), QStringLiteral("Allow ads?"));
        if (way.button)
            click(buttonWithText(prompt, QString::fromLatin1(way.button)));
        else
            prompt->close();
        EXPECT_TRUE(waitGone(offer));
        EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("setting(").empty(); }));
        // Exactly one report for each way out. Clicking a button also closes the window, and that
        // must not add a second report saying it was closed.
        ASSERT_EQ(plrfake::callsOf("setting(").size(), 1u);
        // Only the beginning is compared, up to the answer; rfind gives 0 when the call starts
        // with this text. What follows the answer is left open.
        EXPECT_EQ(plrfake::callsOf("setting(")[0].rfind(
                      std::string("setting(programmatic_ads_preference_popup|allow_ads|") + way.answer, 0),
                  0u)
            << plrfake::callsOf("setting(")[0];
        EXPECT_EQ(confGetBool("tvx.enable_programmatic_ads"), way.allowed);
    }
    // The counterpart of the loop: the same function with false must bring no offer, although the
    // last round left the ads switched off.
    invoke(g_plr->qmlRoot, "fUiHideBootProgressBar", {false});
    plrtest::settle();
    for (QWindow* w : QGuiApplication::topLevelWindows())
        EXPECT_FALSE(w->objectName() == offer && w->isVisible()) << "no offer unless the boot data asked for it";
}

TEST_F(PlrQmlTest, BackendActionsReachTheGuestAndTheConfiguration) {
    tvxtest::TempDir dir;
    confSetString("tvx.media_folder", dir.file("Media"));
    PlrBackend real;
    real.takeScreenshot();
    // The backend makes the missing folder before it returns, so this needs no wait. The call to
    // the guest comes later and does.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("Media")));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("gcallTakeScreenshot").empty(); }));
    real.setAirplaneModeSetting(true);
    // The setting is written at once, while the guest is told in the background. The test
    // therefore reads the one directly and waits for the other.
    EXPECT_TRUE(confGetInstanceBool("airplane_mode_active"));
    EXPECT_TRUE(tvxtest::pumpUntil([] { return !plrfake::callsOf("gcallSetAirplaneMode").empty(); }));
    EXPECT_EQ(plrfake::callsOf("gcallSetAirplaneMode"), Calls{"gcallSetAirplaneMode(1)"});
    real.setAirplaneModeSetting(false);
    EXPECT_FALSE(confGetInstanceBool("airplane_mode_active"));
    // A media folder that cannot be made asks the guest for nothing.
    tvxtest::writeFile(dir.file("File"), "x");
    // A path below a plain file: no folder can be made there, whatever the rights of the user
    // running the test.
    confSetString("tvx.media_folder", dir.file("File") + "/Media");
    plrfake::clear();
    tvxtest::LogCapture log;
    real.takeScreenshot();
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "cannot be made"));
    plrtest::settle();
    EXPECT_TRUE(plrfake::callsOf("gcallTakeScreenshot").empty());
    confSetString("tvx.media_folder", "");
}

// The window shows what the preferences page saved; the top bar's pin is the same saved choice.
TEST_F(PlrQmlTest, SideBarAndPinFollowTheSavedPreferences) {
    QObject* root = g_plr->qmlRoot;
    QQuickItem* bar = item("sidebar");
    ASSERT_TRUE(bar->isVisible());
    // Saved in the settings window: the bar goes, the guest view takes its room.
    invoke(root, "fOpenSettingsWindow");
    QObject* settings = nullptr;
    // The assignment inside the condition is intended: it keeps the pointer for use below, and the
    // wait ends once it is not null.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return (settings = root->property("pSettingsWindow").value<QObject*>()); }));
    ASSERT_EQ(confSetInstanceBool("show_sidebar", false), 0);
    // The settings window's save commits the changed setting and makes the main window apply it;
    // the three checks below look at both without waiting.
    invoke(settings, "fSaveChanges");
    EXPECT_FALSE(confIsModified());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(root->property("pRight").toInt(), 1);
    // The mini player's own pin and side-bar state are not the user's.
    invoke(root, "fToggleMiniPlayer");
    // Into the mini player and back again. The bar must stay hidden and the pin off, so the round
    // trip must not write its temporary state over the saved choice.
    invoke(root, "fToggleMiniPlayer");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(confGetInstanceBool("pin_to_top"));
    EXPECT_FALSE(plrMainPinnedToTop());
    EXPECT_FALSE(g_plr->mainWindow->flags() & Qt::WindowStaysOnTopHint) << "the pin leaves the flags alone";
    // The pin is written and committed at once, unless the settings window holds changes of its own.
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    click(item("pinButton"));
    EXPECT_TRUE(confGetInstanceBool("pin_to_top"));
    EXPECT_FALSE(confIsModified());
    EXPECT_TRUE(plrMainPinnedToTop());
    EXPECT_FALSE(g_plr->mainWindow->flags() & Qt::WindowStaysOnTopHint) << "the pin leaves the flags alone";
    // Leaves an unrelated change pending, as an open settings window would. The pin's click then
    // changes its value without committing, because a commit would save this change as well.
    ASSERT_EQ(confSetInstanceBool("enable_vsync", true), 0);
    click(item("pinButton"));
    EXPECT_FALSE(confGetInstanceBool("pin_to_top"));
    EXPECT_TRUE(confIsModified());
    // Drops both pending changes. The saved pin is the one committed by the first click, so it is
    // on again, and the next step expects exactly that.
    confDiscard();
    // A start with the saved choices applies them.
    invoke(root, "fApplyWindowPreferences");
    EXPECT_TRUE(root->property("pPinnedToTop").toBool());
    ASSERT_EQ(confSetInstanceBool("show_sidebar", true), 0);
    ASSERT_EQ(confSetInstanceBool("pin_to_top", false), 0);
    ASSERT_EQ(confCommit(), 0);
    // The window follows the stored values only when it is told to apply them; the commit alone
    // does not move the bar or the pin.
    invoke(root, "fApplyWindowPreferences");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(root->property("pPinnedToTop").toBool());
}

// The boot bar paces itself by the boot's expected duration (30 s here): full after 1.1 times it.
TEST_F(PlrQmlTest, BootProgressFollowsTheElapsedTime) {
    QObject* boot = child("bootScreen");
    ASSERT_NE(boot, nullptr);
    // The bar is full after 30 s times 1.1, that is 33000 ms. So 16500 ms give 0.5 and 29700 ms
    // give 0.9, and at 90000 ms the value is held at 1.0.
    const struct {
        qint64 elapsedMs;
        double progress;
    } cases[] = {{0, 0.0}, {16500, 0.5}, {29700, 0.9}, {33000, 1.0}, {90000, 1.0}};
    for (const auto& c : cases) {
        // The start is moved back instead of waiting for real time. The value is passed as a
        // double because milliseconds since 1970 do not fit into a 32-bit integer.
        boot->setProperty("pStartedMs", double(QDateTime::currentMSecsSinceEpoch() - c.elapsedMs));
        invoke(boot, "fAdvance");
        // The tolerance of 0.01 is worth 330 ms of boot time, which covers what passes between
        // setting the start and reading the result.
        EXPECT_NEAR(boot->property("pProgress").toDouble(), c.progress, 0.01) << c.elapsedMs;
    }
    // Shown, it moves on by itself.
    boot->setProperty("pStartedMs", double(QDateTime::currentMSecsSinceEpoch() - 3300));
    g_plr->mainWindow->setProperty("pBooting", true);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return boot->property("pProgress").toDouble() > 0.1; }));
    g_plr->mainWindow->setProperty("pBooting", false);
}

// The help button's menu: the help pages, and the problem report by the log collector. A page of
// an unconfigured cloud says so instead of opening nothing.
TEST_F(PlrQmlTest, HelpMenuOpensHelpAndReportsAProblem) {
    std::vector<QUrl> opened;
    // The opener writes into a local list, so it is reset before the test ends. While it is set,
    // no browser is started.
    uiSetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    ASSERT_EQ(confSetString("tvx.tarvix_cloud_url", ""), 0);
    click(item("helpButton"));
    QQuickWindow* menu = waitForWindow(QStringLiteral("helpMenu"));
    ASSERT_NE(menu, nullptr);
    click(menu->findChild<QQuickItem*>(QStringLiteral("helpEntry")));
    EXPECT_TRUE(toastShown(QStringLiteral("This page is on the product's cloud, and no cloud address is configured.")));
    // Checked after the toast, when the click has been handled for certain.
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(confSetString("tvx.tarvix_cloud_url", "https://cloud.example.com"), 0);
    click(item("helpButton"));
    menu = waitForWindow(QStringLiteral("helpMenu"));
    ASSERT_NE(menu, nullptr);
    click(menu->findChild<QQuickItem*>(QStringLiteral("helpEntry")));
    ASSERT_EQ(opened.size(), 1u);
    // The query is cut off before comparing, so the test fixes the page but not the parameters
    // sent along.
    EXPECT_EQ(opened[0].toString(QUrl::RemoveQuery), QStringLiteral("https://cloud.example.com/tv3/help_articles"));
    // The cloud address was set but never committed, so this brings the stored one back.
    confDiscard();
    uiSetUrlOpener({});

    disktest::installTool("QV-LogCollector");
    // Forgets the runs recorded by earlier tests, because the wait below counts to exactly 1.
    disktest::resetTools();
    click(item("helpButton"));
    menu = waitForWindow(QStringLiteral("helpMenu"));
    ASSERT_NE(menu, nullptr);
    click(menu->findChild<QQuickItem*>(QStringLiteral("reportProblemEntry")));
    EXPECT_TRUE(toastShown(QStringLiteral("Collecting a problem report…")));
    // The collector is started as a separate process, so its run is noted some time after the
    // toast.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return disktest::toolRuns().size() == 1; }));
    // The recorded run begins with the tool's name, followed by its arguments. The instance is
    // named so that the report covers this player and not another one.
    EXPECT_EQ(disktest::toolRuns()[0],
              (std::vector<std::string>{"QV-LogCollector", "-instance=" + g_plr->instanceName}));
}

// --- Real X input: XTest clicks on the bars (run by the plr_window_clicks_xvfb entry) ---

class XPointer {
public:
    // Opens its own connection to the display named by the environment, apart from Qt's. It is
    // null when there is none, so ok() has to be asked before the first move or click.
    XPointer() : display_(XOpenDisplay(nullptr)) {}
    ~XPointer() {
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    // Moves the real pointer to the middle of an item, so hovering and tooltips behave as for a
    // user. X counts in device pixels and Qt in scaled ones: with a ratio of 2 the point (100, 50)
    // becomes (200, 100).
    void move(QQuickItem* target) {
        const qreal dpr = target->window()->devicePixelRatio();
        const QPointF centre = target->mapToGlobal(QPointF(target->width() / 2, target->height() / 2));
        XTestFakeMotionEvent(display_, -1, static_cast<int>(centre.x() * dpr), static_cast<int>(centre.y() * dpr),
                             CurrentTime);
        // Xlib collects requests in a buffer. Without the flush the motion could still be waiting
        // there while the test looks for its effect.
        XFlush(display_);
        plrtest::settle();
    }
    void click(QQuickItem* target) {
        // The pointer has to be in place before the button goes down, as X sends a press to
        // whatever window is under the pointer at that moment.
        move(target);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        // Sends press and release together and returns without waiting. The caller waits for the
        // result it expects, since the events come back through the X server.
        XFlush(display_);
    }

private:
    // Owned by this object: opened in the constructor and closed in the destructor.
    Display* display_;
};

// The overlay that covers a display-size change is no window of the start (it is built when first
// shown): it covers the guest view, hides at the guest's report, and the one window serves again.
TEST_F(PlrQmlTest, SplitScreenOverlayCoversTheGuestViewAndHidesAgain) {
    QObject* root = g_plr->qmlRoot;
    invoke(root, "fShowSplitScreenOverlay", {false});  // a hide with none shown is harmless
    invoke(root, "fShowSplitScreenOverlay", {true});
    QQuickWindow* overlay = waitForWindow(QStringLiteral("splitScreenOverlay"));
    ASSERT_NE(overlay, nullptr);
    // Before it is sized the overlay could be visible and still cover nothing, so being shown is
    // not enough. Its width is also bounded by the main window's.
    EXPECT_GT(overlay->width(), 1) << "it covers the guest view";
    EXPECT_LE(overlay->width(), g_plr->mainWindow->width());
    invoke(root, "fShowSplitScreenOverlay", {false});
    EXPECT_TRUE(waitGone(QStringLiteral("splitScreenOverlay")));
    invoke(root, "fShowSplitScreenOverlay", {true});
    // Compares addresses: the window found the second time is the object made the first time.
    EXPECT_EQ(waitForWindow(QStringLiteral("splitScreenOverlay")), overlay) << "the one window serves again";
    invoke(root, "fShowSplitScreenOverlay", {false});
}

TEST_F(PlrQmlTest, XvfbClicksOnTheBars) {
    if (!onXcb()) GTEST_SKIP() << "needs an X display";
    XPointer pointer;
    ASSERT_TRUE(pointer.ok());
    // Real clicks need the window to be mapped on the screen. The QTest clicks of the other cases
    // go to the window object and work without that.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->isExposed(); }));
    // A bar's tooltip opens in its own window beside the button, outside the guest view.
    pointer.move(item("settingsButton"));
    QQuickWindow* tip = waitForWindow(QStringLiteral("plrToolTip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(), QStringLiteral("Settings  (Ctrl + Shift + I)"));
    // The tooltip's right edge must not pass the button's left edge, in screen coordinates as the
    // two are in different windows.
    EXPECT_LE(tip->x() + tip->width(), item("settingsButton")->mapToGlobal(QPointF(0, 0)).x());
    pointer.click(item("settingsButton"));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow == nullptr; }));

    pointer.click(item("volumeButton"));
    ASSERT_NE(waitForWindow(QStringLiteral("volumePopup")), nullptr);
    // Closed before going on: an open pop-up could lie over the next button, and a real click
    // would land on it.
    invoke(child("sidebar"), "fCloseAllPopups");
    ASSERT_TRUE(waitGone(QStringLiteral("volumePopup")));

    plrfake::clear();
    pointer.click(item("screenshotButton"));
    // (The pointer's own moves reach the editor's mouse path too.)
    EXPECT_TRUE(tvxtest::pumpUntil([] { return plrfake::callsOf("takeScreenshot") == Calls{"takeScreenshot()"}; }));

    // Set up before the click on the install button, so that no desktop dialog opens over the
    // window and takes the following clicks.
    ScriptedPickers pickers;
    pointer.click(item("installApkButton"));
    QObject* picker = child("installApkFileDialog");
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return picker->property("visible").toBool(); }));
    // Ends the dialog as a cancel would, so it is not in the way of the close button that follows.
    QMetaObject::invokeMethod(picker, "reject");
    plrtest::settle();

    pointer.click(item("closeButton"));
    QQuickWindow* prompt = waitForWindow(QStringLiteral("closePlayerPrompt"));
    ASSERT_NE(prompt, nullptr);
    QQuickItem* cancel = buttonWithText(prompt, QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    // Visible is not yet mapped. A real click sent too early would go through to the window behind
    // the prompt.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return prompt->isExposed(); }));
    pointer.click(cancel);
    EXPECT_TRUE(waitGone(QStringLiteral("closePlayerPrompt")));
    EXPECT_TRUE(g_plr->mainWindow->isVisible());
}

// --- Screenshots (run by the plr_window_screenshots_xvfb entries) ---

using plrqml::pause;
using plrqml::scaled;

// The main window's pixels under one of its items (a bar).
QImage itemImage(const char* name) {
    // Grabs the whole window and cuts the item's rectangle out. The item must exist, because its
    // pointer is used unchecked.
    QQuickItem* bar = item(name);
    const qreal dpr = g_plr->mainWindow->devicePixelRatio();
    // The rectangle is in scaled units and the grabbed image in device pixels, so it is multiplied
    // by the ratio: a bar at x 760 and 40 wide is cut at 1520 and 80 wide when the ratio is 2.
    const QRectF r(bar->mapToScene(QPointF(0, 0)), QSizeF(bar->width(), bar->height()));
    return g_plr->mainWindow->grabWindow().copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect());
}

TEST_F(PlrQmlTest, ScreenshotSideBarAndVolumePopup) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    // A fixed size, since a reference image can only be compared with a picture of the same
    // dimensions. The other screenshot cases of the main window set theirs for the same reason.
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    invoke(child("sidebar"), "fInitVolume", {false, 9, 15});
    pause();
    plrtest::expectImage(itemImage("sidebar"), scaled("plr_sidebar"));
    // The false opens it as the button does. With true, as for a shortcut, it would close itself,
    // perhaps before the picture is taken.
    invoke(child("sidebar"), "fOpenVolumePopup", {false});
    QQuickWindow* popup = waitForWindow(QStringLiteral("volumePopup"));
    ASSERT_NE(popup, nullptr);
    pause();
    plrtest::expectScreenshot(popup, scaled("plr_volume_popup"));
    invoke(child("sidebar"), "fCloseAllPopups");
    ASSERT_TRUE(waitGone(QStringLiteral("volumePopup")));
    invoke(child("sidebar"), "fOpenEcoModePopup");
    popup = waitForWindow(QStringLiteral("ecoModePopup"));
    ASSERT_NE(popup, nullptr);
    pause();
    plrtest::expectScreenshot(popup, scaled("plr_eco_mode_popup"));
    invoke(child("sidebar"), "fCloseAllPopups");
}

// A window 450 px high cuts the tool column short: the wheel over it brings the last
// buttons (live stream, macros, sync) into view above the settings button, and back.
TEST_F(PlrQmlTest, ScreenshotAShortWindowsSideBarScrollsToItsLastButtons) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, plrWindowWidthForHeight(450), 450);
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->height() == 450; }));
    pause();
    QQuickItem* view = item("sideBarTools");
    // Tells whether a button lies completely within the visible part of the tool column, measured
    // from the column's top. A button cut off at either edge counts as out of view.
    const auto inView = [&](const char* name) {
        QQuickItem* button = item(name);
        const QPointF top = button->mapToItem(view, QPointF(0, 0));
        return top.y() >= 0 && top.y() + button->height() <= view->height();
    };
    // A condition of the test: if the column fitted at this height, scrolling would have nothing
    // to do and the checks below would say nothing.
    ASSERT_FALSE(inView("syncButton")) << "the column is cut short";
    const QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
    // Sends one wheel notch at a time, 120 being Qt's unit for one; a negative number turns the
    // wheel towards the user and moves the column to its end. Each notch gets its pause so that
    // the scrolling settles before the next.
    const auto wheel = [&](int steps) {
        for (int i = 0; i < std::abs(steps); ++i) {
            QWheelEvent e(at, g_plr->mainWindow->mapToGlobal(at), QPoint(), QPoint(0, steps < 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(g_plr->mainWindow, &e);
            pause();
        }
    };
    // More notches than needed, so that the column ends at its stop and the picture does not
    // depend on how far one notch scrolls.
    wheel(-20);
    for (const char* name : {"streamButton", "macroButton", "syncButton"}) EXPECT_TRUE(inView(name)) << name;
    EXPECT_FALSE(inView("volumeButton"));
    plrtest::expectImage(itemImage("sidebar"), scaled("plr_sidebar_short"));
    wheel(20);
    EXPECT_TRUE(inView("volumeButton"));
    // The case needs the short window for itself alone; the size used by the other screenshots is
    // restored.
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    pause();
}

TEST_F(PlrQmlTest, ScreenshotHelpMenuAndTheWindowWithoutSideBar) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    // The menu is given the item it belongs to. The pointer is wrapped as a QObject* because that
    // is the form QML can use from a QVariant.
    invoke(child("topbar"), "fOpenHelpMenu", {QVariant::fromValue<QObject*>(item("helpButton"))});
    QQuickWindow* menu = waitForWindow(QStringLiteral("helpMenu"));
    ASSERT_NE(menu, nullptr);
    pause();
    plrtest::expectScreenshot(menu, scaled("plr_help_menu"));
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    g_plr->mainWindow->setProperty("pSideBarEnabled", false);
    pause();
    plrtest::expectScreenshot(g_plr->mainWindow, scaled("plr_without_sidebar"));
    // The property belongs to the shared main window, and later cases look for the side bar's
    // buttons.
    g_plr->mainWindow->setProperty("pSideBarEnabled", true);
}

TEST_F(PlrQmlTest, ScreenshotClosePromptAndMediaSavedPopup) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    invoke(child("topbar"), "fShowClosePlrMsg");
    QQuickWindow* prompt = waitForWindow(QStringLiteral("closePlayerPrompt"));
    ASSERT_NE(prompt, nullptr);
    pause();
    plrtest::expectScreenshot(prompt, scaled("plr_close_prompt"));
    // The prompt goes first, so that the pop-up is the only child window left for the second
    // picture.
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    invoke(child("sidebar"), "fShowMediaSavedPopup", {QStringLiteral("Your screenshot is saved.")});
    QQuickWindow* saved = waitForWindow(QStringLiteral("mediaSavedPopup"));
    ASSERT_NE(saved, nullptr);
    pause();
    plrtest::expectScreenshot(saved, scaled("plr_media_saved_popup"));
}

TEST_F(PlrQmlTest, ScreenshotQuestNotificationBar) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    // The bar spans the game area: a window of a known width.
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    // The bar takes its width from the main window, so that has to have its final size before the
    // bar opens.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->width() == 800; }));
    pause();
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fShowQuestNotificationWindow",
                              Q_ARG(QVariant, QStringLiteral(R"({"packageName":"com.quest"})")),
                              Q_ARG(QVariant, QStringLiteral("Daily quest")),
                              Q_ARG(QVariant, QStringLiteral("Play 10 minutes today")),
                              Q_ARG(QVariant, QStringLiteral("Claim")), Q_ARG(QVariant, false));
    QQuickWindow* bar = waitForWindow(QStringLiteral("notificationBarWindow"));
    ASSERT_NE(bar, nullptr);
    pause();
    plrtest::expectScreenshot(bar, scaled("plr_quest_notification_bar"));
    bar->close();
}

TEST_F(PlrQmlTest, ScreenshotFullScreenBlurb) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    invoke(child("sidebar"), "fShowFullScreenBlurbPrompt");
    QQuickWindow* blurb = waitForWindow(QStringLiteral("mediaSavedPopup"));
    ASSERT_NE(blurb, nullptr);
    pause();
    plrtest::expectScreenshot(blurb, scaled("plr_fullscreen_blurb"));
}

TEST_F(PlrQmlTest, ScreenshotTheRawModeIconTheFeedbackOfferAndTheScreenshotFolderPrompt) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->mainWindow->width() == 800; }));
    // Shows the icon in the top bar without the warning dialog, which would need a hook as in the
    // case above. The flag is taken back after the picture.
    invoke(g_plr->qmlRoot, "fUpdateForRawMode");
    pause();
    plrtest::expectImage(itemImage("topbar"), scaled("plr_topbar_raw_mode"));
    g_plr->mainWindow->setProperty("pRawMode", false);

    confSetList("tvx.feedback_popup_ignored_apps", {});
    invoke(child("topbar"), "fShowFeedbackPopup", {QStringLiteral("com.game"), QStringLiteral("Sky Racer"), true});
    // Asks to close through the function instead of the button. The feedback offer set one line
    // above takes the place of the question here too.
    invoke(child("topbar"), "fShowClosePlrMsg");
    QQuickWindow* feedback = waitForWindow(QStringLiteral("feedbackPopup"));
    ASSERT_NE(feedback, nullptr);
    plrtest::expectScreenshot(feedback, scaled("plr_feedback_popup"));
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
    // Clears the offer and, below, the list that the pop-up has just added its game to, so that a
    // later close behaves as if neither had been there.
    invoke(child("topbar"), "fShowFeedbackPopup", {QString(), QString(), false});
    confSetList("tvx.feedback_popup_ignored_apps", {});
    confCommit();

    // An empty folder makes the handler ask. The description is replaced before the picture
    // because the real one names the home folder of whoever runs the test.
    confSetString("tvx.media_folder", "");
    invoke(child("sidebar"), "fHandleScreenshotBtnClicked");
    QQuickWindow* where = waitForWindow(QStringLiteral("screenshotFolderPrompt"));
    ASSERT_NE(where, nullptr);
    // The folder as on every machine.
    where->setProperty("pDescription", QStringLiteral("Screenshots are saved in /home/user/Pictures/Tarvix. Keep this "
                                                      "folder or choose another one."));
    plrtest::expectScreenshot(where, scaled("plr_screenshot_folder_prompt"));
    invoke(g_plr->qmlRoot, "fCloseAllChildWindows");
}

TEST_F(PlrQmlTest, ScreenshotGameControlsUpdatedPrompt) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    invoke(g_plr->qmlRoot, "fShowGameControlsUpdatedInfo", {QStringLiteral("https://help.example/controls")});
    QQuickWindow* prompt = waitForWindow(QStringLiteral("gameControlsUpdatedPrompt"));
    ASSERT_NE(prompt, nullptr);
    pause();
    plrtest::expectScreenshot(prompt, scaled("plr_game_controls_updated"));
}

TEST_F(PlrQmlTest, ScreenshotAdsPrompts) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    // The flag selects the prompt, so both pictures go through one path: false for the
    // explanation, true for the offer made at boot.
    for (const auto& [boot, name, shot] : {std::tuple{false, "adsInfoPrompt", "plr_ads_info_prompt"},
                                           std::tuple{true, "adsPreferencePrompt", "plr_ads_preference_prompt"}}) {
        invoke(g_plr->qmlRoot, "fShowAdsInfoPrompt", {boot});
        QQuickWindow* prompt = waitForWindow(QString::fromLatin1(name));
        ASSERT_NE(prompt, nullptr) << name;
        pause();
        plrtest::expectScreenshot(prompt, scaled(shot));
        prompt->close();
        // Waits until the first prompt is gone, as it could otherwise still be on screen while the
        // second is being drawn.
        EXPECT_TRUE(waitGone(QString::fromLatin1(name)));
    }
}

TEST_F(PlrQmlTest, ScreenshotChargerWarningAndPanTooltip) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    confSetBool("tvx.show_charger_warning", true);
    confSetString("tvx.charger_warning_last_display_time", "");
    confCommit();
    // The power check takes this lock before it asks for the warning, so the test does the same.
    // Closing the warning must release it, which is checked after the picture.
    takeChargerWarningLock();
    invoke(g_plr->qmlRoot, "fShowChargerWarning");
    QQuickWindow* warning = waitForWindow(QStringLiteral("chargerWarning"));
    ASSERT_NE(warning, nullptr);
    pause();
    plrtest::expectScreenshot(warning, scaled("plr_charger_warning"));
    warning->close();
    EXPECT_TRUE(waitGone(QStringLiteral("chargerWarning")));
    EXPECT_FALSE(g_plr->chargerWarningLock.owns_lock());
    g_plr->chargerWarningLock = {};

    invoke(g_plr->qmlRoot, "fUiShowPanControlTooltip", {QStringLiteral("Tab")});
    ASSERT_TRUE(toastShown(QStringLiteral("Press {Tab} to use mouse for look around.")));
    // The wait answers only yes or no, so the window itself is fetched in a second step for the
    // picture.
    QQuickWindow* toast = shownToast(QStringLiteral("Press {Tab} to use mouse for look around."));
    ASSERT_NE(toast, nullptr);
    pause();
    plrtest::expectScreenshot(toast, scaled("plr_pan_tooltip"));
}

TEST_F(PlrQmlTest, ScreenshotToastAndToolTip) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    invoke(g_plr->qmlRoot, "fShowImportSuccessPopup");
    ASSERT_TRUE(toastShown(QStringLiteral("File(s) imported to Media Manager")));
    QQuickWindow* toast = shownToast(QStringLiteral("File(s) imported to Media Manager"));
    ASSERT_NE(toast, nullptr);
    pause();
    plrtest::expectScreenshot(toast, scaled("plr_toast"));
    // The side bar's tooltip window, as hovering the settings button opens it.
    QObject* tip = nullptr;
    // Searches the side bar alone, since another bar may have a tooltip window of the same name.
    // Where several match, the last one is kept.
    for (QObject* o : child("sidebar")->findChildren<QObject*>(QStringLiteral("plrToolTip"))) tip = o;
    ASSERT_NE(tip, nullptr);
    // Called directly in place of a hover, so the picture needs no real pointer. The arguments are
    // the item to stand beside, the text, and 0 as the third value.
    ASSERT_TRUE(QMetaObject::invokeMethod(tip, "fShowFor", Q_ARG(QVariant, QVariant::fromValue(item("settingsButton"))),
                                          Q_ARG(QVariant, QStringLiteral("Settings  (Ctrl + Shift + I)")),
                                          Q_ARG(QVariant, 0)));
    QQuickWindow* shown = waitForWindow(QStringLiteral("plrToolTip"));
    ASSERT_NE(shown, nullptr);
    pause();
    plrtest::expectScreenshot(shown, scaled("plr_tooltip"));
}

// The sync window listing two idle instances, one ticked, and the top bar's
// sync control of a leader and of a follower.
TEST_F(PlrQmlTest, ScreenshotSyncWindowAndTopBarSyncControl) {
    if (!onXcb()) GTEST_SKIP() << "needs a display";
    plrSetMainWindowGeometry(20, 20, 800, plrWindowHeightForWidth(800));
    // The list and the backend are local objects that the QML reaches through context properties.
    // They have to be set before the window opens and taken away before the test returns.
    MnsSyncViewModel list;
    list.addInstance("Pie64_1");
    list.addInstance("Pie64_2");
    // Ticks the first of the two, so that the picture shows a chosen row beside one that is not.
    list.setData(list.index(0), true, MnsSyncViewModel::IsCheckedRole);
    MnsBackend backend(nullptr, std::make_shared<MnsMacroViewModel>());
    uiSetContextProperty(QStringLiteral("mnsSyncViewModel"), &list);
    uiSetContextProperty(QStringLiteral("mnsBackend"), &backend);
    invoke(g_plr->qmlRoot, "fOpenSyncOperationsWindow");
    QQuickWindow* window = waitForWindow(QStringLiteral("iSyncWindow"));
    ASSERT_NE(window, nullptr);
    pause();
    plrtest::expectScreenshot(window, scaled("mns_sync_window"));
    // The first value says that a sync runs and the second that this instance leads it: true and
    // true is the leader, true and false the follower, false and false no sync.
    invoke(g_plr->qmlRoot, "fUpdateSyncUiState", {true, true});
    pause();
    plrtest::expectScreenshot(window, scaled("mns_sync_window_leading"));
    plrtest::expectImage(itemImage("topbar"), scaled("plr_topbar_sync_leader"));
    invoke(g_plr->qmlRoot, "fCloseSyncWindow");
    invoke(g_plr->qmlRoot, "fUpdateSyncUiState", {true, false});
    pause();
    EXPECT_FALSE(item("syncButton")->isEnabled()) << "a follower starts no sync of its own";
    plrtest::expectImage(itemImage("topbar"), scaled("plr_topbar_sync_follower"));
    invoke(g_plr->qmlRoot, "fUpdateSyncUiState", {false, false});
    // The QML outlives both local objects, so the properties are cleared while these still exist.
    // The pause after it lets pending events run before they are destroyed.
    uiSetContextProperty(QStringLiteral("mnsBackend"), nullptr);
    uiSetContextProperty(QStringLiteral("mnsSyncViewModel"), nullptr);
    pause();
}

}  // namespace

#include "PlrQmlTest.moc"
