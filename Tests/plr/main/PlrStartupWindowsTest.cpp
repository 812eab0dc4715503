// What a user sees of a failed start against the real QML: each start-up
// dialog (one button, in the accent slot) and the data-disk repair's progress
// window with its outcome. Screenshot cases run under Xvfb
// (plr_main_screenshots_xvfb); the flows run on any platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>

#include "DiskTools.h"
#include "GuiTestSupport.h"
#include "QtTestSupport.h"
#include "ScreenshotCompare.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrDisk.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMain.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "ui/UiWindow.h"
#include "xpl/Xpl.h"

namespace {

namespace fs = std::filesystem;

// True only on Qt's X11 platform plugin. On another platform the screenshot cases skip, while the
// cases that check flow and text still run.
bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// One application, engine and stand-in main window for the process.
void startUi() {
    // SetUp calls this before each case, so the flag makes later calls return at once and keeps
    // the first engine and main window for the whole process.
    static bool started = false;
    if (started) return;
    started = true;
    tvxtest::guiApp();
    uiInit();
    // No case deletes this window: g_plr->mainWindow points to it between cases, and
    // PlrRepairWindow::TearDown spares it when it closes the others.
    auto* main = new QQuickWindow();
    main->setGeometry(10, 10, 960, 540);
    main->setColor(QColor(0x20, 0x22, 0x28));
    main->show();
    g_plr->mainWindow = main;
}

// Runs events for at least 300 ms (30 rounds of 10 ms) so that bindings and short animations come
// to rest before a grab. It waits for no condition, unlike pumpUntil.
void settle() {
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// The cast goes by the meta-object, so T = QQuickWindow also matches derived classes: the result
// then holds the main window and the message dialogs too.
template <typename T>
std::vector<T*> topLevel() {
    std::vector<T*> found;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) found.push_back(t);
    return found;
}

// The one visible message dialog, waiting for it while the events run.
UiDialogWindow* shownDialog() {
    // The wait's result is not checked here. After a timeout the dialogs are counted again, the
    // failure reports the number found, such as 0 or 2, and the caller gets null, which it must
    // assert on before use.
    tvxtest::pumpUntil([] { return topLevel<UiDialogWindow>().size() == 1; });
    std::vector<UiDialogWindow*> dialogs = topLevel<UiDialogWindow>();
    EXPECT_EQ(dialogs.size(), 1u);
    return dialogs.size() == 1 ? dialogs[0] : nullptr;
}

std::vector<QString> buttonTexts(UiDialogWindow* dialog) {
    std::vector<QString> texts;
    if (dialog->buttonsList() != nullptr)
        for (UiDialogButtonModel* b : dialog->buttonsList()->list()) texts.push_back(b->text());
    return texts;
}

// Follows the theme's properties by name to the accent colour object. The cases compare that
// pointer with a button's color(), so another object of the same shade does not pass. Each step
// but the last must exist, since its result is dereferenced at once.
QObject* accent() {
    return uiGetTheme()
        ->property("buttons")
        .value<QObject*>()
        ->property("colors")
        .value<QObject*>()
        ->property("accent")
        .value<QObject*>();
}

// The ASSERT leaves only this helper: a window that is not exposed in time fails the case without
// a comparison, and the caller goes on to its next line.
void expectShot(QQuickWindow* window, const QString& name) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    settle();
    tvxtest::expectScreenshot(window->grabWindow(), QStringLiteral(TVX_PLR_MAIN_TEST_DIR "/screenshots"), name,
                              QStringLiteral(TVX_PLR_MAIN_OUT_DIR));
}

void closeAll() {
    // topLevel returns its own vector, so deleting inside the loop is fine. The delete is
    // immediate, so the next shownDialog does not count an old dialog.
    for (UiDialogWindow* d : topLevel<UiDialogWindow>()) {
        d->close();
        delete d;
    }
}

struct StartupDialog {
    PlrStartupDialog kind;
    const char* shot;
    const char* button;
};
// Captions are compared exactly: Backup says "Ok" where the other plain acknowledgements say
// "Okay", and two kinds name an article instead.
const StartupDialog kStartupDialogs[] = {
    {PlrStartupDialog::Configuration, "startup_configuration", "Okay"},
    {PlrStartupDialog::Compaction, "startup_compaction", "Okay"},
    {PlrStartupDialog::Optimisation, "startup_optimisation", "Okay"},
    {PlrStartupDialog::Backup, "startup_backup", "Ok"},
    {PlrStartupDialog::ErrorCode, "startup_error_code", "Okay"},
    {PlrStartupDialog::Vpn, "startup_vpn", "Read article"},
    {PlrStartupDialog::FirstGraphics, "startup_first_graphics", "Okay"},
    {PlrStartupDialog::SecondGraphics, "startup_second_graphics", "View article"},
};

class PlrStartupWindows : public testing::Test {
protected:
    void SetUp() override {
        startUi();
        g_plr->isHidden = false;
        g_plr->coreSvcErr = 0;
        plrSetState(Initializing);
    }
    void TearDown() override { closeAll(); }
};

TEST_F(PlrStartupWindows, EachStartupDialogShowsItsOneButtonInTheAccentColour) {
    for (const StartupDialog& c : kStartupDialogs) {
        SCOPED_TRACE(c.shot);
        plrShowStartupDialog(c.kind, 1001);
        UiDialogWindow* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(buttonTexts(dialog), std::vector<QString>{c.button});
        EXPECT_EQ(dialog->buttonsList()->list()[0]->color(), accent());
        // Without this the next round would find two dialogs and shownDialog would return null. If
        // an ASSERT leaves the loop early, TearDown does the closing.
        closeAll();
    }
}

TEST_F(PlrStartupWindows, ScreenshotStartupDialogs) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display";
    for (const StartupDialog& c : kStartupDialogs) {
        SCOPED_TRACE(c.shot);
        plrShowStartupDialog(c.kind, 1001);
        UiDialogWindow* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        expectShot(dialog, QString::fromLatin1(c.shot));
        closeAll();
    }
}

// The repair against the real progress window: the engine's tool stand-in ends
// with the case's code, the prompt shows, and its "Okay" quits the application.
class PlrRepairWindow : public PlrStartupWindows {
protected:
    void SetUp() override {
        PlrStartupWindows::SetUp();
        ASSERT_EQ(xplInit(nullptr, dir_.file("plr.log"), false), 0);
        disktest::dataDir();
        disktest::installTool("KvrtVMMgr");
        disktest::resetTools();
        tvxtest::writeFile(dir_.file("tarvix.conf"), "tvx.instance.Pie64.display_name=\"Pie64\"\n");
        ASSERT_EQ(confInit(dir_.file("tarvix.conf"), false, false), 0);
        g_plr->instanceName = "Pie64";
        std::error_code ec;
        // An earlier case's disk files must not reach this one. The error-code overload keeps a
        // failed removal from throwing.
        fs::remove_all(disktest::instanceDir("Pie64"), ec);
        disktest::writeInstance("Pie64", "Data.vhdx", "VHDX");
        // quitProbe_ is the connection's context: it dies with the fixture and so cuts the
        // connection. The engine outlives each case, and without the context a later quit would
        // run the lambda on a destroyed fixture.
        QObject::connect(uiGetQmlEngine(), &QQmlEngine::quit, &quitProbe_, [this] { ++quits_; });
    }
    void TearDown() override {
        // The environment belongs to the process, so a leftover exit code of 1 would make the next
        // case's repair fail.
        unsetenv("TVX_KVRTVMMGR_REPAIRHD_EXIT");
        unsetenv("TVX_KVRTVMMGR_REPAIRHD_DELAY_MS");
        PlrStartupWindows::TearDown();
        for (QQuickWindow* w : topLevel<QQuickWindow>())
            if (w != g_plr->mainWindow) w->close();
        g_plr->isHidden = false;
    }
    // The progress window, shown and titled, once the repair has started.
    QQuickWindow* progressWindow() {
        QQuickWindow* found = nullptr;
        // Searches by title, since the main window and the dialogs are QQuickWindows too. The
        // prompt replaces this window once the tool ends, so a case that needs it sets a delay
        // first.
        tvxtest::pumpUntil([&] {
            for (QQuickWindow* w : topLevel<QQuickWindow>())
                if (w->title() == QLatin1String("Minor repair in progress")) found = w;
            return found != nullptr;
        });
        return found;
    }
    // Emits the button model's signal directly, so the result depends on neither pointer position
    // nor layout.
    void clickOkay(UiDialogWindow* dialog) {
        ASSERT_EQ(dialog->buttonsList()->list().size(), 1);
        emit dialog->buttonsList()->list()[0]->clicked();
    }

    tvxtest::TempDir dir_;
    QObject quitProbe_;
    int quits_ = 0;
};

TEST_F(PlrRepairWindow, ASuccessfulRepairShowsItsPromptAndOkayQuits) {
    setenv("TVX_KVRTVMMGR_REPAIRHD_DELAY_MS", "300", 1);
    plrStartDataDiskRepair();
    EXPECT_TRUE(g_plr->isHidden);
    QQuickWindow* progress = progressWindow();
    ASSERT_NE(progress, nullptr) << "the progress window exists in the resources";
    EXPECT_EQ(progress->width(), 320);
    EXPECT_EQ(progress->flags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    EXPECT_EQ(progress->modality(), Qt::ApplicationModal);

    // Waits past the tool's delay. progress is read again below, so the window object has to
    // outlive its being hidden.
    UiDialogWindow* prompt = shownDialog();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title(), "Repair successful");
    EXPECT_EQ(prompt->description(), "You can now start Tarvix.");
    EXPECT_EQ(prompt->dialogImageSource(), "SuccessIcon");
    EXPECT_EQ(prompt->dialogType(), UiDialogWindow::Simple);
    EXPECT_EQ(buttonTexts(prompt), std::vector<QString>{"Okay"});
    EXPECT_EQ(prompt->buttonsList()->list()[0]->color(), accent());
    EXPECT_FALSE(progress->isVisible()) << "the prompt replaces the progress window";
    EXPECT_EQ(quits_, 0);
    clickOkay(prompt);
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return quits_ == 1; })) << "Okay quits the hidden player";
}

TEST_F(PlrRepairWindow, AFailedRepairNamesTheSupportAddressAndClosingItQuits) {
    // No delay is set, so the progress window may be gone quickly and the case does not look for
    // it.
    setenv("TVX_KVRTVMMGR_REPAIRHD_EXIT", "1", 1);
    plrStartDataDiskRepair();
    UiDialogWindow* prompt = shownDialog();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->title(), "Something went wrong");
    EXPECT_EQ(prompt->dialogType(), UiDialogWindow::DescriptiveNarrow);
    EXPECT_EQ(prompt->dialogImageSource(), "WarningIcon");
    EXPECT_EQ(prompt->description(),
              "Please contact <a href=\"mailto:support@tarvix.com\">support@tarvix.com</a> for further assistance.");
    EXPECT_EQ(buttonTexts(prompt), std::vector<QString>{"Okay"});
    // The close control too: a hidden player with no window left must end.
    prompt->close();
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return quits_ == 1; }));
}

TEST_F(PlrRepairWindow, ScreenshotRepairWindows) {
    if (!hasDisplay()) GTEST_SKIP() << "needs a display";
    // Four seconds leave time to find the window, stop the spinner and settle for 300 ms before
    // the failure prompt takes its place.
    setenv("TVX_KVRTVMMGR_REPAIRHD_DELAY_MS", "4000", 1);
    setenv("TVX_KVRTVMMGR_REPAIRHD_EXIT", "1", 1);
    plrStartDataDiskRepair();
    QQuickWindow* progress = progressWindow();
    ASSERT_NE(progress, nullptr);
    // A still spinner: the grab must not depend on the animation's frame.
    QObject* spinner = progress->findChild<QObject*>("repairSpinner");
    ASSERT_NE(spinner, nullptr);
    // Stop first, then set the angle: a running animation would overwrite the rotation.
    spinner->setProperty("running", false);
    spinner->setProperty("rotation", 0);
    expectShot(progress, "repair_progress");
    UiDialogWindow* failure = shownDialog();
    ASSERT_NE(failure, nullptr);
    expectShot(failure, "repair_failure");
    failure->close();
    tvxtest::pumpUntil([&] { return quits_ == 1; });

    unsetenv("TVX_KVRTVMMGR_REPAIRHD_DELAY_MS");
    unsetenv("TVX_KVRTVMMGR_REPAIRHD_EXIT");
    plrStartDataDiskRepair();
    // Waits for the title, not a count, so that the failure dialog on its way out cannot be taken
    // for the new prompt.
    tvxtest::pumpUntil([] {
        for (UiDialogWindow* d : topLevel<UiDialogWindow>())
            if (d->title() == QLatin1String("Repair successful")) return true;
        return false;
    });
    UiDialogWindow* success = shownDialog();
    ASSERT_NE(success, nullptr);
    expectShot(success, "repair_success");
}

}  // namespace
