// The backend's launches: apps and store pages in the guest, the companion
// programs on the host, APK installs, and every configured instance's player
// with the arrangement of their windows.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QUuid>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "ipc/Ipc.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/client/PlrClient.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kGameCenter = "com.tarvix.gamecenter";
constexpr const char* kGameCenterActivity = "com.tarvix.gamecenter.AppCenterActivity";
// The player window's frame around the guest display: left, right (side bar), top (top bar), bottom.
constexpr int kFrameLeft = 1, kFrameRight = 33, kFrameTop = 33, kFrameBottom = 1;
// These minimums win over the grid's cells, so on a crowded screen windows overlap instead of
// shrinking further.
constexpr double kMinArrangedWidth = 300;
constexpr double kMinArrangedHeight = 185;
// An instance without a usable frame-buffer size is arranged as the common 16:9 display.
constexpr double kFallbackAspect = 16.0 / 9.0;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string programPath(const char* name) { return (utlInstallDir() / name).string(); }

// Guards placerCell, which is set by plrSetArrangePlacer and read by the thread that arranges.
std::mutex& placerMutex() {
    static std::mutex mutex;
    return mutex;
}
PlrArrangePlacer& placerCell() {
    static PlrArrangePlacer placer;
    return placer;
}

// Resizes an instance's window over its player's endpoint and brings it to the front.
bool placeOverIpc(const std::string& instance, int x, int y, int width, int height) {
    IpcClient client;
    // Fails when no player answers at this endpoint; the caller can then go on with the next
    // instance.
    if (client.ipcClientInit(utlGetObjectName("plr_" + instance)) != 0) return false;
    plrResizeWindowRpc(&client, x, y, width, height);
    plrBringToFrontRpc(&client);
    return true;
}

bool place(const std::string& instance, int x, int y, int width, int height) {
    PlrArrangePlacer placer;
    {
        std::lock_guard<std::mutex> lock(placerMutex());
        placer = placerCell();
    }
    // Called on the copy, outside the lock, so a slow placer blocks nobody and may itself call
    // plrSetArrangePlacer. With no placer set, the window is moved over IPC.
    return placer ? placer(instance, x, y, width, height) : placeOverIpc(instance, x, y, width, height);
}

double heightForWidth(double width, double aspect) {
    return uiHeightForWidth(width, kFrameLeft, kFrameRight, kFrameTop, kFrameBottom, aspect);
}
double widthForHeight(double height, double aspect) {
    return uiWidthForHeight(height, kFrameLeft, kFrameRight, kFrameTop, kFrameBottom, aspect);
}

// The guest display's width over its height: 1920x1080 gives about 1.78, 1080x1920 about 0.56.
// Both values must be positive, which also keeps the division from a zero height.
double instanceAspect(const std::string& instance) {
    const int32_t width = confGetI32("tvx.instance." + instance + ".fb_width");
    const int32_t height = confGetI32("tvx.instance." + instance + ".fb_height");
    XLOGFI(kLogModule, "Instance name={}  conf width={}  conf height={}", instance, width, height);
    if (width > 0 && height > 0) return double(width) / double(height);
    XLOGFW(kLogModule, "{}: no usable frame-buffer size for {}, arranged as 16:9", __func__, instance);
    return kFallbackAspect;
}

// What the arrangement needs of the GUI, read there before the worker starts.
struct ArrangeInputs {
    // Stays a null rectangle when no screen is found.
    QRect screen;
    PlrLayout layout;
};

// Call it on the GUI thread, as it reads windows and screens.
ArrangeInputs captureArrangeInputs() {
    ArrangeInputs inputs;
    // With a main window, the arrangement uses the screen that window is on and the recorded
    // layout. Without one it falls back to the primary screen and a default PlrLayout.
    if (g_plr && g_plr->mainWindow) {
        if (QScreen* screen = g_plr->mainWindow->screen()) inputs.screen = screen->availableGeometry();
        inputs.layout = plrLayoutFromRecord();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        inputs.screen = screen->availableGeometry();
    }
    return inputs;
}

}  // namespace

// ---- Guest apps ----

void PlrBackend::launchApp(const QString& pkgName, const QString& activity) {
    gcallLaunchActivityRpc(utf8(pkgName), utf8(activity), "");
}

void PlrBackend::launchAppStore(const QString& store, const QString& packageName, const QString& extraData,
                                const QString& source) {
    gcallLaunchAppStoreRpc(utf8(store), utf8(packageName), utf8(extraData), utf8(source));
}

void PlrBackend::clearAppData(const QString& packageList) { gcallClearAppDataRpc(utf8(packageList)); }

void PlrBackend::openLocationProvider() {
    gcallLaunchActivityRpc("com.location.provider", "com.location.provider.MapsActivity", "");
}

void PlrBackend::openPlayTogetherStore() {
    // Stopped first so that the launch below starts the app afresh with this request, not on a
    // page left open.
    gcallStopAppRpc(kGameCenter);
    boost::json::object request;
    request["section"] = "viewAll";
    request["type"] = "collectionGame";
    request["collection"] = "Play together";
    std::ostringstream text;
    xjsonWritePretty(request, text);
    gcallLaunchActivityRpc(kGameCenter, kGameCenterActivity, text.str());
}

// ---- Companion programs ----

void PlrBackend::launchQelmora(const QString& param) {
    // The click is counted only when the program started; otherwise the guest's app center opens
    // and no statistic is sent.
    if (plrLaunchQlo(utf8(param))) {
        cldSendAppClickStats("Qelmora", "com.tarvix.qlolauncher", 1, "", false, nullptr);
        return;
    }
    // Not installed, or it would not start: the guest's own app center instead.
    gcallLaunchActivityRpc(kGameCenter, kGameCenterActivity, "");
}

void PlrBackend::openKelvaneOnQelmora() { launchQelmora(QStringLiteral("-kelvane")); }

// True only if the registry names a program and that file exists. The error_code overload keeps a
// bad path from throwing; it just counts as absent.
bool PlrBackend::isKelvaneButtonVisble() {
    const std::string program = utlGetQelmoraRegString("run", "");
    if (program.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(program, ec);
}

void PlrBackend::launchMultiInstanceManager() {
    const int err = xprocCreate(nullptr, {programPath("QV-MultiInstanceManager")});
    if (err == 0) return;
    XLOGE(kLogModule, "Failed to launch Multi-instance Manager: %d", err);
    plrShowCannotOpen(QCoreApplication::translate("PlrBackend", "The instance manager could not be started"));
}

// param comes without its dash: "backup" is passed on as "-backup". The instance name is empty
// when there is no g_plr.
void PlrBackend::launchDataManagerBinary(const QString& param) {
    const std::string instance = g_plr ? g_plr->instanceName : std::string();
    const int err =
        xprocCreate_elevated(nullptr, {programPath("QV-DataManager"), "--instance", instance, "-" + utf8(param)});
    if (err == 0) return;
    // A refused elevation or a missing tool: the button must not end in silence.
    XLOGE(kLogModule, "Failed to launch the data manager: %d", err);
    plrShowCannotOpen(QCoreApplication::translate("PlrBackend", "The backup tool could not be started"));
}

// False means only that no program is registered. A failed start is logged and still returns true;
// the statistic goes out only after a successful start.
bool PlrBackend::runTarvixServicesNotificationManager() {
    const std::string program = xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\TarvixServices", "Run", "");
    if (program.empty()) {
        XLOGE(kLogModule,
              "Failed to launch Tarvix Services Push Notification settings: Path/Registry does not exist!!!");
        return false;
    }
    const int err =
        xprocCreate(nullptr, {program, "--manage-notification", "--hidden", "--trigger-point=tv5_settings"});
    if (err != 0)
        XLOGE(kLogModule, "%s: Failed to launch Tarvix Services Push Notification settings: err %d",
              "runTarvixServicesNotificationManager", err);
    else
        cldSendServicesNotifyStats("manage_notifications_clicked", "tv5", "tv5_settings");
    return true;
}

// ---- APK installs and counts ----

void PlrBackend::onInstallApkClicked(const QString& apkfilePath) {
    const std::string path = utf8(apkfilePath);
    // The worker gets its own copy of the path, because the QString reference is valid only during
    // this call.
    plrBackendStartWorker("onInstallApkClicked", [path] {
        // A new id for each click keeps two installs of the same file apart.
        const std::string attempt = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        plrInstallApk(path, false, attempt, "sidebar_install_apk", "", "", false);
    });
}

int PlrBackend::getInstancesCount() { return static_cast<int>(confGetInstanceNames().size()); }

// Despite its name it returns no number, only whether at least one user app is known; without an
// app cache it is false.
bool PlrBackend::getInstalledAppsCount() {
    AppcInstance* apps = appcGetInstance();
    return apps != nullptr && !apps->getUserApps().empty();
}

// ---- Every instance's player and the arrangement of their windows ----

int plrBatchPauseMs() { return std::max(confGetI32("tvx.mim.batch_operation_interval"), 1000); }

// An empty placer brings back the placing over IPC. Since place() copies the placer for each
// window, a change during an arrangement takes effect from the next window.
void plrSetArrangePlacer(PlrArrangePlacer placer) {
    std::lock_guard<std::mutex> lock(placerMutex());
    placerCell() = std::move(placer);
}

// Fills the rows from left to right in the sorted order of the instance names. Five instances at
// two per row make three rows; on a 1920x1080 screen each cell is then 960x360.
void plrArrangeInstanceInGridLayout(const QRect& screen) {
    const std::set<std::string> names = confGetInstanceNames();
    const int columns = confGetI32("tvx.mim.instances_per_row");
    // The test for columns avoids a division by zero, and rows is 0 when there are no instances;
    // both cases end below.
    const double rows = columns > 0 ? std::ceil(double(names.size()) / double(columns)) : 0;
    if (columns <= 0 || rows <= 0) {
        XLOGFE(kLogModule, "Arrange window incorrect row/column rows: {}, columns: {}", rows, columns);
        return;
    }
    const double x0 = screen.x(), y0 = screen.y(), width = screen.width(), height = screen.height();
    XLOGFI(kLogModule, "screen x:y {}:{} width:height {}:{} right:bottom {}:{}", x0, y0, width, height, x0 + width,
           y0 + height);
    const double cellW = width / columns, cellH = height / rows;
    auto next = names.begin();
    // Positions add up as doubles and are cut to whole pixels only when a window is placed, so the
    // fractions of cells such as 1920 / 7 are not lost at each step.
    double y = y0;
    for (int row = 0; row < rows && next != names.end(); ++row) {
        double x = x0, rowHeight = height;
        for (int column = 0; column < columns && next != names.end(); ++column, ++next) {
            const double r = instanceAspect(*next);
            double w = cellW, h = heightForWidth(cellW, r);
            // The window first takes the full cell width. If its height for that does not fit, as
            // with a portrait display in a wide cell, the height is fixed to the cell and the
            // width follows.
            if (h > cellH) {
                h = cellH;
                w = widthForHeight(cellH, r);
            }
            if (w < kMinArrangedWidth) {
                w = kMinArrangedWidth;
                h = heightForWidth(w, r);
            }
            // Comes after the width check: raising the height also widens the window, so the
            // minimum width still holds.
            if (h < kMinArrangedHeight) {
                h = kMinArrangedHeight;
                w = widthForHeight(h, r);
            }
            // An unreachable player is skipped; its cell is used all the same.
            place(*next, int(x), int(y), int(w), int(h));
            XLOGFI(kLogModule, "calculated window properties: x={} y={} width={} height={}", x, y, w, h);
            // A narrow window pulls its neighbour closer, while a wide one moves it by no more
            // than a cell. With ten columns on 1920 pixels the cell is 192 wide, so windows of 300
            // overlap by 108.
            x += std::min(cellW, w);
            rowHeight = std::min(rowHeight, h);
        }
        // The row advances by its lowest window, at most one cell: heights of 300 and 360 in cells
        // of 360 put the next row 300 further down.
        y += std::min(cellH, rowHeight);
    }
}

void plrArrangeInstanceInCascadeLayout(const QRect& screen, const PlrLayout& layout) {
    const int x0 = screen.x(), y0 = screen.y();
    // Starts at a third of the screen, 640x360 on 1920x1080. The size is kept across the loop, so
    // a correction made for the first window serves the later ones too.
    int w = screen.width() / 3, h = screen.height() / 3;
    int x = x0, y = y0;
    constexpr int kStep = 40;
    for (const std::string& name : confGetInstanceNames()) {
        // The sizes depend on this player's frame alone, so adjusting them before
        // knowing whether the player answers changes no placed window.
        if (w < layout.minimumWidth) {
            w = layout.minimumWidth;
            h = plrGeoHeightForWidth(layout, w);
        }
        if (h < kMinArrangedHeight) {
            h = int(kMinArrangedHeight);
            w = plrGeoWidthForHeight(layout, h);
        }
        place(name, x, y, w, h);
        x += kStep;
        y += kStep;
        // On a screen 1080 high, the 27th step brings y to the bottom edge, so the 28th window
        // starts again at the top, 40 pixels to the right of the first.
        if (y >= y0 + screen.height() || x >= x0 + screen.width()) {
            x = x0 + kStep;
            y = y0;
        }
    }
}

void PlrBackend::launchAndArrangeAllInstances() {
    // Instances that other programs created since the start count too.
    confReload();
    // Read before the worker starts, because the worker must not touch the GUI's windows.
    const ArrangeInputs inputs = captureArrangeInputs();
    plrBackendStartWorker("launchAndArrangeAllInstances", [inputs] {
        const int pause = plrBatchPauseMs();
        const std::string player = programPath("QV-Player");
        for (const std::string& name : confGetInstanceNames()) {
            // A player that runs already takes the request over itself.
            xprocCreate(nullptr, {player, "--instance", name});
            // Also waits after the last player, so that it has time to open its endpoint before
            // the windows are placed. Five instances take at least five seconds, too long for the
            // GUI thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
        // The program may have begun to end during the pauses; the arrangement is then dropped.
        if (!plrBackendAppAlive()) return;
        // A value other than "grid", an unset one included, gives the cascade.
        if (confGetString("tvx.mim.instance_arrangement_layout") == "grid")
            plrArrangeInstanceInGridLayout(inputs.screen);
        else
            plrArrangeInstanceInCascadeLayout(inputs.screen, inputs.layout);
    });
}
