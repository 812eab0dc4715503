// The dialog service: any thread describes a modal message, the GUI thread
// builds it from the shared message dialog and runs the caller's actions.
#include <QCoreApplication>
#include <QQuickWindow>

#include <mutex>

#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiWindow.h"
#include "xpl/Xpl.h"

namespace {
// A request takes one of four ways, tried in this order: a hidden player gets the close callbacks
// without a window, an installed hook takes over the description, a process without an application
// runs the close callbacks on the spot, and otherwise a copy is queued to the GUI thread and built
// there. The live dialog carries the caller's actions as signal handlers, while the windowless
// ways call the close actions directly. Both end in the same stop when the description asks to
// quit on close. The mutex guards only the hook.
constexpr int kLogModule = XLOG_MODULE_PLR;

std::mutex hookMutex;
std::function<void(const PlrDialogInfo&)> dialogHook;

// Stopping is set before the quit because the window's close gate looks at it: in that state a
// close passes without asking the user.
void stopAndQuit() {
    plrSetState(Stopping);
    if (QCoreApplication::instance()) QCoreApplication::quit();
}

// Stands in for a dialog that was dismissed: both callbacks have run before the application is
// told to quit. Empty callbacks are skipped, and no button action is run.
void runHiddenPath(const std::function<void()>& closeClicked, const std::function<void()>& closed, bool quit) {
    if (closeClicked) closeClicked();
    if (closed) closed();
    if (quit) stopAndQuit();
}

void postHiddenPath(const PlrDialogInfo& info) {
    auto closeClicked = info.closeClickedAction;
    auto closed = info.closedAction;
    bool quit = info.quitOnClose;
    // Queued even when the caller is on the GUI thread, so the callbacks run after plrShowDialog
    // has returned. Without an application there is no event loop to post to, and they run before
    // it returns.
    if (QCoreApplication::instance())
        plrPostToGui([=] { runHiddenPath(closeClicked, closed, quit); }, Qt::QueuedConnection);
    else
        runHiddenPath(closeClicked, closed, quit);
}

QObject* themeMember(const char* group, const QString& name) { return plrThemeButtonMember(group, name); }

void addButton(UiDialogWindow* dialog, UiDialogButtonModelList* list, const PlrDialogInfo& info, bool first) {
    auto* button = new UiDialogButtonModel(list);
    button->setSize(themeMember("sizes", info.buttonSize));
    // The first button is accent whatever the description says; only the second takes its colour
    // from it.
    button->setColor(themeMember("colors", first ? QStringLiteral("accent") : info.button2Color));
    button->setText(first ? info.button1Text : info.button2Text);
    button->setSubText(first ? info.button1SubText : info.button2SubText);
    button->setImage(first ? info.button1Image : info.button2Image);
    button->setImageAfterText(info.imageAfterText);
    std::function<void()> action = first ? info.button1Action : info.button2Action;
    QObject::connect(
        button, &UiDialogButtonModel::clicked, dialog,
        [dialog, action] {
            // The action runs while the dialog still exists. The deletion is put off to the event
            // loop because this handler is called from inside the button's own signal.
            if (action) action();
            dialog->close();
            dialog->deleteLater();
        },
        Qt::DirectConnection);
    list->appendButton(button);
}

void buildDialog(const PlrDialogInfo& info) {
    UiDialogWindow* dialog = uiCreateMessageDialog(info.type, info.title.toStdString(), "", info.image.toStdString(),
                                                   info.description.toStdString(), info.hyperlink.toStdString(),
                                                   g_plr ? g_plr->mainWindow : nullptr, info.checkBoxText.toStdString(),
                                                   info.checkBoxInitialState);
    if (!dialog) {
        // Whoever waits on the dialog's outcome must not wait for ever.
        XLOGE(kLogModule, "%s: \"%s\" could not be created; running its close actions", __func__,
              info.title.toUtf8().constData());
        runHiddenPath(info.closeClickedAction, info.closedAction, info.quitOnClose);
        return;
    }
    if (QObject** out = info.dialogOut) {
        *out = dialog;
        // The caller's pointer is cleared with the dialog, so it never dangles.
        QObject::connect(dialog, &QObject::destroyed, [out, dialog](QObject*) {
            // The slot may hold a later dialog by now, and then it must stay as it is. The slot
            // itself has to outlive the dialog, since it is read and written here.
            if (*out == dialog) *out = nullptr;
        });
    }
    auto closed = info.closedAction;
    const bool quit = info.quitOnClose;
    QObject::connect(
        dialog, &UiQuickWindow::closed, dialog,
        [closed, quit] {
            if (closed) closed();
            if (quit) stopAndQuit();
        },
        Qt::DirectConnection);
    auto closeClicked = info.closeClickedAction;
    QObject::connect(
        dialog, &UiDialogWindow::closeClicked, dialog,
        [dialog, closeClicked] {
            if (closeClicked) closeClicked();
            dialog->deleteLater();
        },
        Qt::DirectConnection);
    auto hyperlinkClicked = info.hyperlinkClickedAction;
    QObject::connect(
        dialog, &UiDialogWindow::hyperlinkClicked, dialog,
        [hyperlinkClicked] {
            if (hyperlinkClicked) hyperlinkClicked();
        },
        Qt::DirectConnection);
    auto* list = new UiDialogButtonModelList(dialog);
    addButton(dialog, list, info, true);
    // An empty text means a dialog with one button; the first is added even without a text.
    if (!info.button2Text.isEmpty()) addButton(dialog, list, info, false);
    dialog->setButtonsList(list);
    dialog->show();
}
}  // namespace

// Walks the theme by property names: "sizes" and "medium" read theme.buttons.sizes.medium. A
// missing theme, an unknown property or an empty name gives null.
QObject* plrThemeButtonMember(const char* group, const QString& name) {
    QObject* theme = uiGetTheme();
    QObject* buttons = theme ? theme->property("buttons").value<QObject*>() : nullptr;
    QObject* set = buttons ? buttons->property(group).value<QObject*>() : nullptr;
    return set && !name.isEmpty() ? set->property(name.toUtf8().constData()).value<QObject*>() : nullptr;
}

void plrSetDialogHook(std::function<void(const PlrDialogInfo&)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex);
    dialogHook = std::move(hook);
}

void plrShowDialog(const PlrDialogInfo& info) {
    // Checked before the hook, so a hook does not see the dialogs of a hidden player.
    if (g_plr && g_plr->isHidden) {
        postHiddenPath(info);
        return;
    }
    std::function<void(const PlrDialogInfo&)> hook;
    {
        // The hook is copied out and called after the lock is released: a hook that calls
        // plrSetDialogHook would otherwise block on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(hookMutex);
        hook = dialogHook;
    }
    if (hook) {
        hook(info);
        return;
    }
    if (!QCoreApplication::instance()) {
        XLOGE(kLogModule, "%s: \"%s\" not shown (no application)", __func__, info.title.toUtf8().constData());
        runHiddenPath(info.closeClickedAction, info.closedAction, info.quitOnClose);
        return;
    }
    // The description is copied because the caller's may be gone when the GUI thread gets to it.
    // The copy still holds the caller's raw dialogOut pointer.
    plrPostToGui([copy = info] { buildDialog(copy); }, Qt::QueuedConnection);
}
