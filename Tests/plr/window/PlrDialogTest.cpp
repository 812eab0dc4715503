// The dialog service through the real message dialog, the hidden player's
// path, and the guest services: UI events, volume, mute, clipboard, gamepad.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QThread>

#include <climits>
#include <thread>

#include "LogCapture.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "UiTestSupport.h"
#include "kmm/Kmm.h"
#include "plr/PlrWindow.h"
#include "ui/UiWindow.h"

namespace {

using Calls = std::vector<std::string>;

// The window is started once for the suite, not for each test, so the tests share g_plr. They call
// the plr functions directly and mostly compare the recorded calls as a whole ordered list, so an
// extra call or a changed order fails a test just as a missing call does.
class PlrServiceTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
};

// Returns the first visible UiButton whose text matches exactly, or null. Callers must check the
// result before passing it to click(), which dereferences it.
QQuickItem* buttonWithText(QQuickWindow* dialog, const QString& text) {
    for (QQuickItem* button : uitest::visibleItems(dialog->contentItem(), "UiButton"))
        if (button->property("text").toString() == text) return button;
    return nullptr;
}

void click(QQuickItem* item) {
    // mouseClick() takes window coordinates, so the item's own centre is mapped to the scene
    // first; a fixed point would miss once the layout or the scale changes.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

// The recorded calls without the reports of the dialog's own activation: the
// editor's focus, the main window's deactivation, and its activation again when
// it takes the keys back from the closed dialog (which releases the touches).
Calls actions() {
    Calls out;
    // rfind(prefix, 0) can match only at position 0, so these are "starts with" tests that cover
    // any arguments. The last name is compared whole. The remaining calls keep their order, which
    // the tests check.
    for (const std::string& c : plrfake::calls())
        if (c.rfind("editorFocus", 0) != 0 && c.rfind("imapFocus", 0) != 0 && c.rfind("effectActivate", 0) != 0 &&
            c.rfind("chargerWarning", 0) != 0 && c != "imapClearTouches()")
            out.push_back(c);
    return out;
}

// Pumps until the dialog has been created (or a second has passed).
void waitFor(QObject* const& dialog) {
    // The pointer is taken by reference because it is written while the events run here; a copy
    // would stay null for the whole loop. The loop also ends on a timeout, so callers check the
    // pointer afterwards.
    for (int i = 0; i < 100 && !dialog; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

TEST_F(PlrServiceTest, DialogFromAnotherThreadIsShownAndItsClickedActionRuns) {
    // Static, so that a lambda without captures can use it and its address stays valid however
    // late the dialog is created. The initialiser runs only once per process, hence the separate
    // reset for repeated runs.
    static QObject* dialogOut = nullptr;
    dialogOut = nullptr;
    // The info is a local of the worker and is gone when join() returns, before this thread pumps
    // any events. What the dialog shows and runs later therefore cannot depend on that object
    // still existing.
    std::thread([] {
        PlrDialogInfo info;
        info.type = UiDialogWindow::Descriptive;
        info.title = "Restart required";
        info.description = "The engine restarts to apply the change.";
        info.button1Text = "Restart";
        info.button1Action = [] { plrfake::record("button1"); };
        info.button2Text = "Later";
        info.button2Color = "secondary";
        info.button2Action = [] { plrfake::record("button2"); };
        info.buttonSize = "medium";
        info.closedAction = [] { plrfake::record("closed"); };
        info.closeClickedAction = [] { plrfake::record("closeClicked"); };
        info.dialogOut = &dialogOut;
        plrShowDialog(info);
    }).join();
    waitFor(dialogOut);
    ASSERT_NE(dialogOut, nullptr);
    auto* dialog = qobject_cast<UiDialogWindow*>(dialogOut);
    ASSERT_NE(dialog, nullptr);
    // A QPointer turns null when its object is destroyed, so the deletion can be checked after the
    // click without touching the dialog itself.
    QPointer<UiDialogWindow> alive(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->title(), "Restart required");
    EXPECT_EQ(dialog->subtitle(), "");
    EXPECT_EQ(dialog->transientParent(), g_plr->mainWindow);
    ASSERT_EQ(dialog->buttonsList()->list().size(), 2);
    QObject* theme = uiGetTheme();
    QObject* colors = theme->property("buttons").value<QObject*>()->property("colors").value<QObject*>();
    // Colours are compared as theme objects, not as values. The first button was given no colour
    // and gets the accent one; the second asked for "secondary".
    EXPECT_EQ(dialog->buttonsList()->list()[0]->color(), colors->property("accent").value<QObject*>());
    EXPECT_EQ(dialog->buttonsList()->list()[1]->color(), colors->property("secondary").value<QObject*>());
    QQuickItem* later = buttonWithText(dialog, "Later");
    ASSERT_NE(later, nullptr);
    click(later);
    // deleteLater() only posts a DeferredDelete event, and no event loop runs here to handle it,
    // so the events are sent by hand. Further rounds catch deletions that were posted by an
    // earlier one.
    for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The clicked button's action comes before the closed action. closeClicked must be absent: it
    // belongs to the close button, not to a dialog that ends through one of its text buttons.
    EXPECT_EQ(actions(), (Calls{"button2", "closed"}));
    EXPECT_TRUE(alive.isNull()) << "deleted after the click";
    EXPECT_EQ(dialogOut, nullptr) << "the caller's pointer does not dangle";
}

TEST_F(PlrServiceTest, OneButtonDialogAndItsCloseButton) {
    static QObject* dialogOut = nullptr;
    dialogOut = nullptr;
    PlrDialogInfo info;
    info.title = "Cannot install APK";
    info.button1Text = "OK";
    info.buttonSize = "medium";
    info.closedAction = [] { plrfake::record("closed"); };
    info.closeClickedAction = [] { plrfake::record("closeClicked"); };
    info.dialogOut = &dialogOut;
    plrShowDialog(info);
    EXPECT_EQ(dialogOut, nullptr) << "always queued, also from the GUI thread";
    waitFor(dialogOut);
    auto* dialog = qobject_cast<UiDialogWindow*>(dialogOut);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Only button1Text was set, so the empty second text must not produce a button.
    ASSERT_EQ(dialog->buttonsList()->list().size(), 1);
    // Image buttons carry no text, so the close button is found by its asset name. Exactly one
    // match is required, or the click below could hit the wrong button.
    std::vector<QQuickItem*> closers;
    for (QQuickItem* button : uitest::visibleItems(dialog->contentItem(), "UiImageButton"))
        if (button->property("asset").toString() == "Close") closers.push_back(button);
    ASSERT_EQ(closers.size(), 1u);
    click(closers[0]);
    for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With a real window, closed runs before closeClicked. The hidden player's path runs the same
    // two the other way round, so code that relies on the order must know which path it is on.
    EXPECT_EQ(actions(), (Calls{"closed", "closeClicked"}));
    EXPECT_EQ(dialogOut, nullptr);
}

TEST_F(PlrServiceTest, HiddenPlayerRunsTheCloseActionsWithoutAWindow) {
    static QObject* dialogOut = nullptr;
    dialogOut = nullptr;
    g_plr->isHidden = true;
    PlrDialogInfo info;
    info.title = "Start-up failed";
    info.button1Action = [] { plrfake::record("button1"); };
    info.closedAction = [] { plrfake::record("closed"); };
    info.closeClickedAction = [] { plrfake::record("closeClicked"); };
    info.dialogOut = &dialogOut;
    plrShowDialog(info);
    plrtest::settle();
    // The full record is compared here, not actions(): no window is activated, so there are no
    // focus calls to filter out. button1 was set but must not run, as nobody chose it.
    EXPECT_EQ(plrfake::calls(), (Calls{"closeClicked", "closed"}));
    EXPECT_EQ(dialogOut, nullptr);
    EXPECT_EQ(plrGetState(), Ready);
    // The same info is shown again with only this flag changed. The state was still Ready after
    // the first pass, so the move to Stopping comes from quitOnClose.
    info.quitOnClose = true;
    plrShowDialog(info);
    plrtest::settle();
    EXPECT_EQ(plrGetState(), Stopping);
    // The game-rule dialog is not posted either, and the onboarding flag stays.
    tvxtest::LogCapture log;
    // Set to true beforehand, so that the check after the call can tell a flag left alone from one
    // that was cleared.
    g_plr->homeOnboardingAllowed = true;
    plrShowGrmDialog("com.game", nullptr);
    EXPECT_TRUE(g_plr->homeOnboardingAllowed);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Not showing grm popup since the mainwindow is not visible"));
}

TEST_F(PlrServiceTest, GuestVolumeScaling) {
    // The level is scaled to the guest's range as level * 15 / maxLevel, rounded down and capped
    // at 15. So 5 of 10 gives 7.5 and sends 7, 20 of 10 gives 30 and sends 15, and INT_MAX - 1 of
    // INT_MAX falls just short of 15 and sends 14. A negative level, or a maximum of zero or less,
    // sends nothing.
    g_plr->guestMaxVolume = 15;
    struct Case {
        int level, maxLevel;
        const char* sent;  // null: refused
    };
    // clang-format off
    const Case cases[] = {
        {7, 15, "gcallSetVolume(0,7)"},  {5, 10, "gcallSetVolume(0,7)"}, {10, 10, "gcallSetVolume(0,15)"},
        {0, 10, "gcallSetVolume(0,0)"},  {20, 10, "gcallSetVolume(0,15)"}, {-3, 10, nullptr},
        {40, 15, "gcallSetVolume(0,15)"}, {5, 0, nullptr},               {5, -4, nullptr},
        // A peer's extremes: the scaling must not overflow before the clamp.
        {INT_MAX, 1, "gcallSetVolume(0,15)"}, {INT_MAX, INT_MAX, "gcallSetVolume(0,15)"},
        {INT_MAX - 1, INT_MAX, "gcallSetVolume(0,14)"}, {INT_MIN, 1, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The record is emptied for each case, so a refused one must leave it empty and cannot
        // pass or fail on the call of the case before.
        plrfake::reset();
        plrSetGuestVolume(false, c.level, c.maxLevel);
        EXPECT_EQ(plrfake::calls(), c.sent ? Calls{c.sent} : Calls{}) << c.level << "/" << c.maxLevel;
    }
    plrfake::reset();
    // The flag is sent as the first number: false gave 0 in the table, true gives 1. A level of 3
    // with a maximum of 15 equals the guest's range and goes through unchanged.
    plrSetGuestVolume(true, 3, 15);
    EXPECT_EQ(plrfake::calls(), Calls{"gcallSetVolume(1,3)"});
}

TEST_F(PlrServiceTest, UiEventsAndVolumeSteps) {
    // In the expected list, events 0, 1 and 2 each give a press and a release of one key, 5 gives
    // the two imapKey calls, and 9 adds nothing.
    plrInjectUiEvent(0);
    plrInjectUiEvent(1);
    plrInjectUiEvent(2);
    plrInjectUiEvent(5);
    plrInjectUiEvent(9);
    // A shake is performed only: not the backend's, which would mirror and record it once more.
    EXPECT_EQ(plrfake::calls(),
              (Calls{"inpSendKey(E06A,1)", "inpSendKey(E06A,0)", "inpSendKey(E010,1)", "inpSendKey(E010,0)",
                     "inpSendKey(E019,1)", "inpSendKey(E019,0)", "imapKey(1,135)", "imapKey(2,135)"}));
    QObject* sidebar = g_plr->mainWindow->findChild<QObject*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    tvxtest::LogCapture log;
    // Puts the sidebar at 15 of 15, the level from which the steps are computed. A step up then
    // only logs, while a step down sends 14.
    QMetaObject::invokeMethod(sidebar, "fInitVolume", Q_ARG(QVariant, true), Q_ARG(QVariant, 15), Q_ARG(QVariant, 15));
    plrfake::reset();
    plrInjectUiEvent(3);
    EXPECT_TRUE(plrfake::calls().empty());
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Current volume already maximum!"));
    plrInjectUiEvent(4);
    EXPECT_EQ(plrfake::calls(), Calls{"macroVolume(0,14,15)"}) << "a step also unmutes";
    QMetaObject::invokeMethod(sidebar, "fInitVolume", Q_ARG(QVariant, false), Q_ARG(QVariant, 0), Q_ARG(QVariant, 15));
    plrfake::reset();
    plrInjectUiEvent(4);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Current volume already minimum!"));
    // From the macro player's thread the sidebar is read on the GUI thread.
    std::atomic<bool> done{false};
    // The worker's step needs this thread's event loop to read the sidebar, so events are pumped
    // until done is set and only then is the thread joined. Joining first would leave the two
    // threads waiting for each other.
    std::thread worker([&] {
        plrInjectUiEvent(3);
        done = true;
    });
    while (!done) QCoreApplication::processEvents();
    worker.join();
    // The level was 0 of 15, so one step up sends 1. The refused step down before it must not have
    // recorded anything either, since the record was not reset in between.
    EXPECT_EQ(plrfake::calls(), Calls{"macroVolume(0,1,15)"});
}

TEST_F(PlrServiceTest, MuteClipboardAndGamepadState) {
    // The recorded call carries no target state, so it may be made only when the wanted state
    // differs from the current one. Asking for mute while muted must therefore send nothing.
    g_plr->isMuted = true;
    plrSetMuted(true);
    EXPECT_TRUE(plrfake::calls().empty());
    plrSetMuted(false);
    EXPECT_EQ(plrfake::calls(), Calls{"muteUnmuteVolume()"});
    g_plr->isMuted = false;

    struct Clip {
        const char* what;
        QString text;
        size_t bytes;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 2 units, 4 bytes
    const QString accent = QString::fromUtf8("e\xCC\x81");        // e + combining acute: 2 units, 3 bytes
    // Two cuts apply: 4000 UTF-16 units, then 4000 UTF-8 bytes. 3999 letters and an emoji are 4001
    // units, and the cut drops the whole pair. 1400 three-byte characters shrink to 1333, or 3999
    // bytes. The combining text is 4000 units: 1334 letters leave 2666 bytes, room for 888
    // sequences of 3 bytes and one bare "e", 3999 in all. So an accent may be cut from its letter,
    // but no code point is split.
    const Clip clips[] = {
        {"5000 ASCII characters", QString(5000, 'a'), 4000},
        {"an emoji across the unit limit", QString(3999, 'a') + emoji, 3999},
        {"an emoji across the byte limit", QString(3998, 'a') + emoji, 3998},
        {"three-byte characters", QString(1400, QChar(0x4E2D)), 3999},
        {"combining sequences",
         QString(1334, QChar(0x61)) + QString(1400, QChar(0x78)).replace(QChar(0x78), accent).left(2666), 3999},
        {"empty", QString(), 0},
    };
    // Not Ready: the clipboard's own change handler sends nothing, only the sync does.
    plrSetState(StartingAndroid);
    for (const Clip& c : clips) {
        plrfake::reset();
        QGuiApplication::clipboard()->setText(c.text, QClipboard::Clipboard);
        plrSyncClipboardToGuest();
        const Calls sent = plrfake::callsOf("gcallSetClipboardText(");
        ASSERT_EQ(sent.size(), 1u) << c.what;
        // The prefix "gcallSetClipboardText(" is 22 characters long; the closing bracket is the
        // 23rd one to leave out. What remains is the text as sent, and it may be empty.
        const std::string text = sent[0].substr(22, sent[0].size() - 23);
        EXPECT_EQ(text.size(), c.bytes) << c.what;
        // Decoding a broken UTF-8 sequence yields replacement characters, so a text cut inside a
        // character would not come back the same.
        EXPECT_TRUE(QString::fromStdString(text).toStdString() == text) << c.what << ": a cut sequence";
    }

    plrSetState(StartingAndroid);
    plrfake::reset();
    plrSyncGamepadState();
    EXPECT_TRUE(plrfake::calls().empty());
    plrSetState(Ready);
    // Three syncs while Ready: no gamepad sends 0, a gamepad with the setting at 0 still sends 0,
    // and a gamepad with the setting at 2 sends 1. Both conditions are needed for a 1.
    kmmSetGamepadConnectedState(false);
    plrSyncGamepadState();
    kmmSetGamepadConnectedState(true);
    confSetI32("tvx.enable_native_gamepad", 0);
    plrSyncGamepadState();
    confSetI32("tvx.enable_native_gamepad", 2);
    plrSyncGamepadState();
    EXPECT_EQ(plrfake::calls(),
              (Calls{"gcallSetGamepadState(0)", "gcallSetGamepadState(0)", "gcallSetGamepadState(1)"}));
    kmmSetGamepadConnectedState(false);
    confDiscard();
}

// Under Xvfb (plr_window_screenshots_xvfb runs it at QT_SCALE_FACTOR 1 and 2).
TEST_F(PlrServiceTest, ScreenshotServiceDialog) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    static QObject* dialogOut = nullptr;
    dialogOut = nullptr;
    PlrDialogInfo info;
    info.type = UiDialogWindow::Descriptive;
    info.title = "Restart required";
    info.description = "The engine restarts to apply the new display settings.";
    info.button1Text = "Restart now";
    info.button2Text = "Later";
    info.button2Color = "secondary";
    info.buttonSize = "medium";
    info.checkBoxText = "Do not ask again";
    info.dialogOut = &dialogOut;
    plrShowDialog(info);
    waitFor(dialogOut);
    auto* dialog = qobject_cast<UiDialogWindow*>(dialogOut);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // About 300 ms of event handling, so that the picture is taken of a settled dialog and not of
    // its first frame.
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    // The scale factor is part of the name, so each scale is compared under a name of its own.
    plrtest::expectScreenshot(dialog, QStringLiteral("plr_service_dialog_%1x").arg(plrGetQtScaleFactor()));
    dialog->close();
    // Deleting a QObject also drops the events still posted to it, so a deletion queued by close()
    // cannot run a second time.
    delete dialog;
}

TEST(PlrTextCut, CutsOnlyOnCodePointBoundaries) {
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The emoji takes units 3 and 4. A limit of 3 would keep half of the pair, so the result falls
    // back to "ab"; a limit of 4 keeps it whole.
    EXPECT_EQ(plrCutUtf16(QStringLiteral("ab") + pair, 3), QStringLiteral("ab"));
    EXPECT_EQ(plrCutUtf16(QStringLiteral("ab") + pair, 4), QStringLiteral("ab") + pair);
    EXPECT_EQ(plrCutUtf16(QStringLiteral("abc"), 0), QString());
    const std::string s = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";  // 1 + 3 + 4 bytes
    // Characters end at bytes 1, 4 and 8, and a cut gives the largest of these ends, or 0, within
    // the limit: 3 falls back to 1 and 7 to 4. A limit beyond the text, 9, leaves all 8 bytes.
    const std::pair<size_t, size_t> cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 4}, {5, 4}, {7, 4}, {8, 8}, {9, 8}};
    for (auto [limit, expected] : cuts) EXPECT_EQ(plrCutUtf8(s, limit).size(), expected) << limit;
}

}  // namespace
