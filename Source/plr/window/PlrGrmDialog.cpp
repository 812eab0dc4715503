// The game-rule dialog: its entry with the hidden-window rule, and the window on
// the GUI thread, the standard message dialog or the Android-image preference
// window when a button changes the image or upgrades the engine.
#include <QCoreApplication>
#include <QQuickWindow>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "grm/Grm.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiWindow.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
// Shows one game rule's message at a time. The entry turns the rule away while the player is
// hidden and otherwise queues it to the GUI thread, where the builder translates the texts, picks
// the window by what the buttons would do, and wires each button to the rules engine. The flag
// grmDialogShowing in the shared player state spans the dialog's life: set before building,
// cleared when the window closes or could not be created. Usage statistics are sent only for the
// rules that change the image or upgrade the engine.
constexpr int kLogModule = XLOG_MODULE_PLR;

QString tr(const std::string& key) {
    std::string out;
    // The result of the lookup is not looked at: if it writes nothing, the text is empty.
    grmGetTranslatedString(key, out);
    return QString::fromStdString(out);
}

}  // namespace

// The flags gather over all buttons, so an image change on one button and an engine upgrade on
// another give the combined kind. Null means that neither occurs and the standard message dialog
// is used.
const char* plrGrmDialogKind(const GrmMessageWindow& rule) {
    bool image = false, engine = false;
    for (const GrmButton& button : rule.buttons)
        for (const GrmAction& action : button.actions) {
            image = image || action.actionType == GRM_ACTION_CHANGE_ANDROID_IMAGE;
            engine = engine || action.actionType == GRM_ACTION_UPGRADE_ENGINE;
        }
    if (image && engine) return "upgradeEngineWithChangeAndroidImage";
    if (engine) return "upgradeEngine";
    if (image) return "changeAndroidImage";
    return nullptr;
}

// The words are matched with their case: "Red" gives danger, while "red", an empty word or any
// other gives accent.
QString plrGrmButtonColor(const std::string& word) {
    if (word == "White") return QStringLiteral("secondary");
    if (word == "Red") return QStringLiteral("danger");
    return QStringLiteral("accent");
}

void plrShowGrmDialog(const std::string& package, std::shared_ptr<const GrmMessageWindow> rule) {
    if (!g_plr) return;
    if (g_plr->isHidden) {
        XLOGW(kLogModule, "Not showing grm popup since the mainwindow is not visible");
        return;
    }
    // Set on the calling thread before the dialog is queued, and not set back here if the dialog
    // is then not built.
    g_plr->homeOnboardingAllowed = false;
    if (!QCoreApplication::instance()) return;
    // The captured shared pointer keeps the rule alive until the GUI thread has built the dialog.
    plrPostToGui([rule, package] { plrBuildGrmDialog(rule, package); }, Qt::QueuedConnection);
}

void plrBuildGrmDialog(std::shared_ptr<const GrmMessageWindow> rule, const std::string& package) {
    XPL_ASSERT_GUI_THREAD();
    // A rule that arrives while another dialog is showing is dropped, not kept for later. The test
    // belongs here rather than in the entry because several rules may be queued before the first
    // is built.
    if (!g_plr || !rule || g_plr->grmDialogShowing) return;
    g_plr->grmDialogShowing = true;
    const QString header = tr(rule->headerStringKey);
    const QString message = tr(rule->messageStringKey);
    QString title = header, subtitle = message, description;
    AppcAppInfo app;
    // With a known app each text moves down one place: label "Game", header "Notice" and message
    // "Update" become title, subtitle and description. Otherwise the header is the title, the
    // message the subtitle, and the description stays empty.
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getUserApp(package, app) == 0) {
        title = QString::fromStdString(app.appLabel);
        subtitle = header;
        description = message;
    }
    // The kind stays with this dialog: the rules engine's record is not written here.
    const char* kindText = plrGrmDialogKind(*rule);
    const std::string kind = kindText ? kindText : "";
    // The rules engine is told the special kind if there is one, else the rule's own message type;
    // kind itself stays empty for a plain message, which keeps it out of the statistics.
    const std::string popupType = kindText ? kind : rule->messageType;
    UiDialogWindow* window = nullptr;
    if (kindText) {
        window = plrCreateAppImagePreferenceWindow(title, subtitle, description, g_plr->mainWindow);
    } else {
        const std::string image = rule->messageType == "Info"    ? "Info"
                                  : rule->messageType == "Error" ? "ErrorLarge"
                                                                 : "";
        window = uiCreateMessageDialog(UiDialogWindow::Descriptive, title.toStdString(), subtitle.toStdString(), image,
                                       description.toStdString(), "", g_plr->mainWindow, "", false);
    }
    if (!window) {
        XLOGE(kLogModule, "%s: no game-rule dialog for %s", __func__, package.c_str());
        // Left set, the flag would turn away every later rule, as no window exists whose closing
        // could clear it.
        g_plr->grmDialogShowing = false;
        return;
    }
    if (rule->dontShowOption) window->setCheckBoxText(QCoreApplication::translate("QObject", "Do not show again"));
    // However it closes (a button, its own close, the window system's), it goes: a dialog that stayed
    // would keep its window and render thread for the rest of the run.
    QObject::connect(window, &UiQuickWindow::closed, window, [window] {
        g_plr->grmDialogShowing = false;
        // A button's handler asks for the deletion as well; Qt deletes the object once however
        // often deleteLater is called.
        window->deleteLater();
    });
    QObject::connect(window, &UiDialogWindow::closeClicked, window, [window, kind, package] {
        if (!kind.empty()) cldSendPopupStats(kind, "close_clicked", package, "", "");
        window->deleteLater();
    });
    auto* list = new UiDialogButtonModelList(window);
    const std::string ruleId = rule->ruleId;
    for (const GrmButton& button : rule->buttons) {
        auto* model = new UiDialogButtonModel(list);
        model->setSize(plrThemeButtonMember("sizes", QStringLiteral("medium")));
        model->setColor(plrThemeButtonMember("colors", plrGrmButtonColor(button.buttonColor)));
        model->setText(tr(button.buttonStringKey));
        // The button keeps its own copy of the actions: the rule's window is shared and read-only.
        QObject::connect(model, &UiDialogButtonModel::clicked, window,
                         [window, actions = button.actions, package, ruleId, popupType]() mutable {
                             // The choice and the check box are read at the click, before the
                             // window closes. A window without the pSelectedOption property gives
                             // an empty option.
                             const std::string option = window->property("pSelectedOption").toString().toStdString();
                             const bool checked = window->property("pCheckBoxState").toBool();
                             // The engine takes pointers to modifiable actions, hence the mutable
                             // lambda. They point into the handler's own copy, which lives as long
                             // as the connection, so they must not be kept beyond the window's
                             // life.
                             std::vector<GrmAction*> pointers;
                             for (GrmAction& action : actions) pointers.push_back(&action);
                             grmPerformAction(package, pointers, checked, ruleId, option, popupType);
                             window->close();
                             window->deleteLater();
                         });
        list->appendButton(model);
    }
    window->setButtonsList(list);
    window->show();
    // Counted once the window has been shown, so a rule that was dropped or failed to get a window
    // leaves no impression.
    if (!kind.empty()) cldSendPopupStats(kind, "impression", package, "", "");
}
