// The onboarding overlay over the guest view: its show (one instance at a time for
// an onboarding that asks so), images, hit-test, actions, close and following.
#include <QEvent>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <boost/json.hpp>

#include <sstream>
#include <thread>

#include "appc/Appc.h"
#include "gcall/Gcall.h"
#include "kmm/Kmm.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrWindow.h"
#include "plr/onboard/PlrOnboardingInt.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "ui/UiNative.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
// Puts the selected onboarding on screen as a QML window over the guest view and turns clicks on
// it into actions. A posted show runs on the GUI thread, checks the selection again, takes the
// cross-instance mutex where needed, creates the window and hands it the first image. An event
// filter converts pointer positions to percent of the overlay's size, the unit of the button
// boxes, and passes left releases to the hit-test, which performs the button's actions. The
// record, its current onboarding and that onboarding's current image are shared state, so code
// reads them afresh after anything that may change them.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kStore = "com.android.vending";
constexpr const char* kGameCenter = "com.tarvix.gamecenter";
constexpr const char* kGameCenterSource = "GameCenterApkInstallationGameOnboarding";

// All four edges belong to the button, and coordinates are percentages from 0 to 100.
bool inside(const PlrOnboardingButton& b, double x, double y) {
    return x >= b.topLeftX && x <= b.bottomRightX && y >= b.topLeftY && y <= b.bottomRightY;
}

// The current image of the selected record's current onboarding, or null.
const PlrOnboardingImage* currentImage(const PlrPackageOnboardings* record) {
    if (!record) return nullptr;
    // Loaded once, so the range test and the access use the same index even if another thread
    // moves it; -1, nothing tried yet, gives null. The returned pointer lies inside the record, so
    // the caller must hold its shared_ptr while using it.
    const int index = record->currentIndex.load();
    const PlrOnboarding* ob =
        index >= 0 && index < int(record->onboardings.size()) ? record->onboardings[index].get() : nullptr;
    if (!ob || ob->currentImage < 0 || ob->currentImage >= int(ob->images.size())) return nullptr;
    return &ob->images[ob->currentImage];
}

// The guest view's rectangle in the overlay's logical coordinates.
QRect renderRect(const QWindow* w) {
    if (!g_plr || g_plr->inputWindowHandle == 0) return {};
    const UiWindowRect r = uiGetWindowRect(g_plr->inputWindowHandle);
    if (r.right <= r.left || r.bottom <= r.top) return {};
    // Native pixels are divided by the window's pixel ratio: a view 1920 wide at 1.5 becomes 1280.
    // Without a window the ratio is 1. A missing or empty guest view has already returned a
    // rectangle that is not valid.
    const double d = w && w->devicePixelRatio() > 0 ? w->devicePixelRatio() : 1.0;
    return QRect(int(r.left / d), int(r.top / d), int((r.right - r.left) / d), int((r.bottom - r.top) / d));
}

void moveOntoGuestView(QWindow* w) {
    const QRect r = renderRect(w);
    // With no usable guest rectangle the overlay keeps its place.
    if (!w || !r.isValid()) return;
    w->setGeometry(r);
    w->requestUpdate();
}

// An app found in the cache is started directly; extras and source matter only on the store route.
void launchOrStore(const std::string& package, const char* store, const std::string& extras, const char* source) {
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    if (cache && cache->getUserApp(package, app) == 0)
        gcallLaunchActivityRpc(package, app.activity, "");
    else
        plrLaunchAppStore(store, package, extras, source, false);
}

bool strictIndex(const std::string& text, int* index) {
    // Nine digits at most keep the value within an int, 999999999 being the largest. Signs, spaces
    // and empty text are refused and *index stays untouched, so a malformed target does not turn
    // into image 0.
    if (text.empty() || text.size() > 9) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    *index = value;
    return true;
}

// Hover moves set the pointing hand over a button; a left release runs the hit-test and
// is kept from the QML items when a button took it (the close button's box never does).
class OverlayFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::HoverMove && type != QEvent::MouseButtonRelease) return false;
        // The cast is unchecked, so this filter may be installed only on a QWindow.
        auto* window = static_cast<QWindow*>(watched);
        const int w = window->width(), h = window->height();
        if (w <= 0 || h <= 0) return false;
        QPointF pos;
        if (type == QEvent::HoverMove)
            pos = static_cast<QHoverEvent*>(event)->position();
        else
            pos = static_cast<QMouseEvent*>(event)->position();
        // A position of 640 in a window 1280 wide becomes 50.
        const float x = float(pos.x()) * 100.0f / float(w);
        const float y = float(pos.y()) * 100.0f / float(h);
        if (type == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            // Nothing may touch the window after this call, as an action can close it.
            return plrOnboardingHandleClick(x, y);
        }
        bool hand = false;
        for (const Rect& r : buttons_) hand = hand || (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom);
        // The cursor is set only when the pointer enters or leaves the buttons, not at each move.
        if (hand != pointing_) {
            pointing_ = hand;
            if (hand)
                window->setCursor(Qt::PointingHandCursor);
            else
                window->unsetCursor();
        }
        // Moves go on to the QML items even over a button.
        return false;
    }

    // The shown image's buttons (GUI thread): hover moves read them without the selection's atomics.
    void setButtons(const std::vector<PlrOnboardingButton>& buttons) {
        buttons_.clear();
        for (const PlrOnboardingButton& b : buttons)
            buttons_.push_back({b.topLeftX, b.topLeftY, b.bottomRightX, b.bottomRightY});
    }

private:
    struct Rect {
        double left, top, right, bottom;
    };
    std::vector<Rect> buttons_;
    bool pointing_ = false;
};

OverlayFilter* overlayFilter() {
    static OverlayFilter* filter = new OverlayFilter;  // GUI thread; lives with the process
    return filter;
}
}  // namespace

QObject* plrOnboardingEventFilter() { return overlayFilter(); }

QWindow* plrOnboardingWindow() { return plrOnboardingGlobal().window.data(); }

// Callers hold the module lock here. The queued call runs later from the event loop, even when
// posted from the GUI thread, so the window is not built inside their hold. The package is copied
// into the call because the caller's string may be gone by then.
void plrOnboardingPostShow(const std::string& package) {
    plrPostToGui([package] { plrOnboardingShowWindow(package); }, Qt::QueuedConnection);
}

// The selection may have changed between the post and this call, so everything is tested again
// before anything is created. Each early return after the mutex is taken has to release it, or
// other instances could not show this onboarding.
void plrOnboardingShowWindow(const std::string& package) {
    XPL_ASSERT_GUI_THREAD();
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::shared_ptr<PlrPackageOnboardings> record = g.selected.load();
    if (!record || record->currentIndex == -1 || g.window) return;
    if (!g_plr || !g_plr->mainWindow || g_plr->mainWindow->visibility() == QWindow::Hidden) return;
    const std::string foreground = plrGetCurrentPackage();
    // Shown over the launcher, over the package itself, or over another app when a command-line
    // package is set. That last exception works once, as the next line clears it.
    if (!utlIsLauncherPackage(foreground) && g_plr->cmdLinePackage.empty() && foreground != package) return;
    g_plr->cmdLinePackage.clear();
    std::shared_ptr<PlrOnboarding> ob = record->current();
    if (!ob || ob->images.empty() || !ob->imagesReady || record->package_name != package) return;
    if (!ob->show_multiple_instances) {
        // The mutex's name depends on package and onboarding, so a hold left from an earlier show
        // is given up before the object is set up under the new name.
        if (g.singleShowOwned && g.singleShowHolder) {
            g.singleShowHolder->unlock();
            g.singleShowOwned = false;
        }
        if (g.singleShow.init(utlGetGlobalObjectName("plr_onboarding_" + package + "_" + ob->onboarding_id)) != 0)
            return;
        g.singleShowHolder = &g.singleShow;
        // Does not wait: if another instance holds the name, this one gives up the show rather
        // than block the GUI thread.
        g.singleShowOwned = g.singleShow.try_lock();
        if (!g.singleShowOwned) return;  // another instance shows it
    }
    auto releaseSingleShow = [&g] {
        if (g.singleShowOwned && g.singleShowHolder) g.singleShowHolder->unlock();
        g.singleShowOwned = false;
    };
    {
        // plrOnboardingIsEligible compares this count with max_session_count under the same lock.
        std::lock_guard lock(g.lock);
        ++ob->showsThisRun;
    }
    XLOGFI(kLogModule, "Showing onboarding for package : {}", package);
    QQmlEngine* engine = uiGetQmlEngine();
    if (!engine) {
        releaseSingleShow();
        return;
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/PlrOnboardingWindow.qml")));
    // The overlay does not exist yet, so the main window's pixel ratio is used; moveOntoGuestView
    // computes the rectangle again with the overlay's own.
    const QRect rect = renderRect(g_plr->mainWindow);
    QObject* object =
        component.isReady()
            ? component.createWithInitialProperties(
                  {{QStringLiteral("transientParent"), QVariant::fromValue(static_cast<QObject*>(g_plr->mainWindow))},
                   {QStringLiteral("width"), rect.width()},
                   {QStringLiteral("height"), rect.height()},
                   {QStringLiteral("x"), rect.left()},
                   {QStringLiteral("y"), rect.top()}})
            : nullptr;
    auto* w = qobject_cast<QQuickWindow*>(object);
    if (!w) {
        XLOGFE(kLogModule, "{}: no onboarding window: {}", __func__, component.errorString().toStdString());
        // The component may have produced an object that is not a window; deleting null is
        // harmless when it produced none.
        delete object;
        releaseSingleShow();
        return;
    }
    // Must be set before plrOnboardingShowImage, which reaches the window through it. As a
    // QPointer it turns null by itself when the window is destroyed.
    g.window = w;
    g.windowHandle = w->winId();
    // From here on, detector reports are turned away.
    g.windowOpen = true;
    w->installEventFilter(plrOnboardingEventFilter());
    // The first image is set before the window is shown, so it does not appear empty.
    plrOnboardingShowImage(0);
    w->show();
    w->setFlag(Qt::WindowStaysOnTopHint, plrMainPinnedToTop());
    moveOntoGuestView(w);
    // Runs on a thread of its own so the GUI thread does not wait for the record; it captures
    // copies because it may outlast this function.
    std::thread([id = ob->onboarding_id, package] { plrOnboardingRecordShown(id, package); }).detach();
    if (std::shared_ptr<PlrPackageOnboardings> still = g.selected.load())
        if (std::shared_ptr<PlrOnboarding> shown = still->current())
            plrOnboardingSendStats("onboarding_shown", shown->onboarding_id, "");
}

// An index outside the image list changes nothing. The image is copied under the lock, and buttons
// and QML then work from that copy, so both describe the same state.
void plrOnboardingShowImage(int index) {
    XPL_ASSERT_GUI_THREAD();
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::shared_ptr<PlrPackageOnboardings> record = g.selected.load();
    if (!record) return;
    std::shared_ptr<PlrOnboarding> ob = record->current();
    if (!ob || index < 0 || index >= int(ob->images.size())) return;
    ob->currentImage = index;
    PlrOnboardingImage image;
    {
        std::lock_guard lock(g.lock);  // a second download pass may set the paths again
        image = ob->images[index];
    }
    overlayFilter()->setButtons(image.buttons);
    QWindow* w = g.window.data();
    if (!w) return;
    const bool close = image.show_close_button;
    // The QML function takes its arguments by position, so their order must match its parameters.
    // Without a close button, its position and timer go over as -1.
    QMetaObject::invokeMethod(
        w, "fSetOnboardingImage", Q_ARG(QVariant, QString::fromStdString(image.localPath)),
        Q_ARG(QVariant, QString::fromStdString(image.fill_type)),
        Q_ARG(QVariant, QString::fromStdString(image.horizontal_alignment)),
        Q_ARG(QVariant, QString::fromStdString(image.vertical_alignment)),
        Q_ARG(QVariant, QString::fromStdString(image.band_transparency)), Q_ARG(QVariant, image.do_not_show_again),
        Q_ARG(QVariant, close ? int(image.closeButtonX) : -1), Q_ARG(QVariant, close ? int(image.closeButtonY) : -1),
        Q_ARG(QVariant, close ? image.close_button_timer : -1));
}

void plrOnboardingRepositionWindow() {
    // The flag can be read from any thread; the window itself is touched only in the posted call.
    // It may be gone by then, which moveOntoGuestView accepts.
    if (!plrOnboardingGlobal().windowOpen) return;
    plrPostToGui([] { moveOntoGuestView(plrOnboardingGlobal().window.data()); });
}

bool plrOnboardingHitsButton(double xPercent, double yPercent) {
    // This shared_ptr keeps the image alive during the loop, even if the selection changes.
    const std::shared_ptr<PlrPackageOnboardings> record = plrOnboardingGlobal().selected.load();
    const PlrOnboardingImage* image = currentImage(record.get());
    if (!image) return false;
    for (const PlrOnboardingButton& b : image->buttons)
        if (inside(b, xPercent, yPercent)) return true;
    return false;
}

// The result tells the event filter whether to keep the release from the QML items: true only when
// a button took it.
bool plrOnboardingHandleClick(double xPercent, double yPercent) {
    const std::shared_ptr<PlrPackageOnboardings> record = plrOnboardingGlobal().selected.load();
    const PlrOnboardingImage* image = currentImage(record.get());
    if (!image) return false;
    // The 32-pixel close button, measured against the main window as the overlay's QML places it.
    const int mainW = g_plr && g_plr->mainWindow ? g_plr->mainWindow->width() : 0;
    const int mainH = g_plr && g_plr->mainWindow ? g_plr->mainWindow->height() : 0;
    if (mainW > 0 && mainH > 0) {
        // 3200 / width is 32 pixels in percent. With a 1280 by 720 main window the box measures
        // 2.5 by about 4.44, so a close button at 95, 2 covers 95 to 97.5 across and 2 to 6.44
        // down. A click there returns false and reaches the QML item, even if a button lies
        // beneath.
        const double cx = image->closeButtonX, cy = image->closeButtonY;
        if (xPercent >= cx && xPercent <= cx + 3200.0 / mainW && yPercent >= cy && yPercent <= cy + 3200.0 / mainH)
            return false;
    }
    // Where buttons overlap, the first in the list wins. A button without actions still takes the
    // click.
    for (const PlrOnboardingButton& b : image->buttons) {
        if (!inside(b, xPercent, yPercent)) continue;
        // A copy: an action may switch the image or close the overlay.
        const std::vector<PlrOnboardingAction> actions = b.actions;
        for (const PlrOnboardingAction& a : actions) plrOnboardingPerformAction(a);
        return true;
    }
    return false;
}

void plrOnboardingPerformAction(const PlrOnboardingAction& action) {
    XPL_ASSERT_GUI_THREAD();
    // Both are references into the caller's action and are used after the action has run, so that
    // action must not live in anything an image switch or a close could free.
    const std::string& word = action.action;
    const std::string& data = action.action_data;
    if (word == "SetScheme") {
        kmmSetActiveScheme(data);
    } else if (word == "OpenPlayStore") {
        launchOrStore(data, kStore, "", "game_onboarding");
    } else if (word == "OpenGameCenter") {
        // The tracking call and the store's extras carry the same id, so the two can be matched.
        // The tracking call goes out whether or not the app is installed; the extras are used only
        // on the store route.
        const std::string attempt = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        gcallAffiliateTrackingForPackageRpc(data, kGameCenterSource, attempt);
        boost::json::object extras;
        extras["app_name"] = "";
        extras["is_auto_install"] = false;
        extras["is_exit_popup"] = false;
        extras["attempt_id"] = attempt;
        std::ostringstream text;
        xjsonWritePretty(extras, text);
        launchOrStore(data, kGameCenter, text.str(), kGameCenterSource);
    } else if (word == "UserBrowser" || word == "ApplicationBrowser") {
        // Outside input: only web pages, never a file or another handler's scheme.
        const QUrl url(QString::fromStdString(data));
        if (!uiIsWebLink(url)) {
            XLOGFW(kLogModule, "{}: {} refused for a link that is not a web page", __func__, word);
        } else if (word == "UserBrowser") {
            uiOpenUrl(url);
        } else {
            gcallLaunchUrlRpc(data);
        }
    } else if (word == "CloseOnboarding") {
        plrOnboardingCloseWindow();
    } else if (word == "GoToOnboardingImage") {
        int index = 0;
        if (strictIndex(data, &index)) plrOnboardingShowImage(index);
    } else if (word == "DoNotShowAgain") {
        if (std::shared_ptr<PlrPackageOnboardings> record = plrOnboardingSelected())
            if (std::shared_ptr<PlrOnboarding> ob = record->current()) {
                // plrOnboardingShowImage copies images under this lock. The guard ends with the
                // block, before the two calls below.
                std::lock_guard lock(plrOnboardingGlobal().lock);
                if (ob->currentImage >= 0 && ob->currentImage < int(ob->images.size()))
                    ob->images[ob->currentImage].do_not_show_again = true;
            }
        plrOnboardingDoNotShowAgain(false);
        plrOnboardingCloseWindow();
    }
    // Read again because the action may have changed or cleared the selection; with none left, no
    // click is reported. A word that no branch knows does nothing but is still reported.
    if (std::shared_ptr<PlrPackageOnboardings> record = plrOnboardingSelected())
        if (std::shared_ptr<PlrOnboarding> ob = record->current())
            plrOnboardingSendStats("onboarding_clicked", ob->onboarding_id, word);
}
