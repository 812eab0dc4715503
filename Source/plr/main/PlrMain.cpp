// The steps of the player's start-up that main calls: the replies to the cloud's
// start-up requests, the start-up dialogs, the VPN conflict check and the host
// information log.
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QSysInfo>

#include <boost/json.hpp>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/PlrMain.h"
#include "plr/PlrStop.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

#ifndef TVX_PRODUCT_VERSION
#error "TVX_PRODUCT_VERSION (major.minor.build.revision) comes from the build"
#endif

namespace {

// Gives start-up its helpers, which share little beyond the signal pipe and the routing flag. A
// stop signal passes from the handler through the pipe to a notifier on the GUI thread, and from
// there to plrOnStopSignal and plrStopPlayer, but only once plrRouteStopSignals has switched that
// path on. Cloud replies go through parseObject and checkMember before they touch the
// configuration or g_plr. A start-up dialog is filled in by kind and carries its own way of ending
// the player. The system information is only logged, and nothing in start-up depends on it.
constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kProduct = "Tarvix";

// The values are fixed because they reach PlrDialogInfo as a plain int; 2 is not used here.
enum DialogType : int { SimpleNarrow = 0, Simple = 1, Descriptive = 3 };

void quitApplication() { QCoreApplication::quit(); }
void stopPlayer() { plrStopPlayer(false, "", false); }

// Names the expected kind in checkMember's error line; only the kinds its callers ask for have a
// name of their own.
const char* kindName(boost::json::kind k) {
    switch (k) {
        case boost::json::kind::bool_: return "Bool";
        case boost::json::kind::string: return "String";
        case boost::json::kind::object: return "Object";
        default: return "Other";
    }
}

// The checks of a member that module code looks up itself: false after the
// "json value" line when it is missing, null or of another kind.
bool checkMember(const char* where, int line, const boost::json::object& object, const char* key,
                 boost::json::kind expected, const boost::json::value** out) {
    // if_contains gives a pointer into the object, not a copy, so what the caller gets in out is
    // valid only while that object lives unchanged.
    const boost::json::value* v = object.if_contains(key);
    if (v == nullptr || v->is_null()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Not defined", where, line, key);
        return false;
    }
    if (v->kind() != expected) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", where, line, key, int(v->kind()),
              kindName(expected));
        return false;
    }
    *out = v;
    return true;
}

// The error_code overload makes malformed or empty text a false return instead of an exception.
// Valid JSON that is not an object, such as [], is refused too, and out is written only on
// success.
bool parseObject(const QByteArray& body, boost::json::object* out) {
    boost::system::error_code ec;
    boost::json::value doc = boost::json::parse(std::string_view(body.constData(), size_t(body.size())), ec);
    if (ec || !doc.is_object()) return false;
    *out = std::move(doc.as_object());
    return true;
}

// A missing or unreadable file gives an empty string, the same as an empty file; the callers test
// for that.
std::string readFileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// For " ab\n" the first kept character is at 1 and the last at 2, so two characters remain: "ab".
// Text of blanks alone returns early, before npos could enter the sum.
std::string trimmed(std::string text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The processor's name as the system reports it.
std::string processorName() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests the prefix only. The first match is enough, since the file
        // repeats its block for each logical processor.
        if (line.rfind("model name", 0) == 0) {
            const size_t colon = line.find(':');
            return colon == std::string::npos ? std::string() : trimmed(line.substr(colon + 1));
        }
    }
    // Some architectures have no "model name" line; the log then shows an empty name.
    return {};
}

// The stop signals: the handler only writes the signal's number into the pipe;
// the GUI thread reads it through a socket notifier.
int g_signalPipe[2] = {-1, -1};
// False during early start-up, when a stop signal must end the process at once because no player
// runs yet that could be stopped in order.
std::atomic<bool> g_routeSignals{false};
// A signal handler may only use a lock-free atomic: with a hidden lock it could wait for the very
// thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

// The default action of each of these ends the process, which onStopSignal relies on when routing
// is off.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onStopSignal(int signal) {
    if (!g_routeSignals.load(std::memory_order_relaxed)) {
        // Not this player's yet: the signal's own action, as if none were caught.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the raised one stays pending and
        // ends the process when the handler returns.
        std::raise(signal);
        return;
    }
    // write may change errno, and the interrupted code may be about to read the value of its own
    // failed call.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // write is allowed in a signal handler. The pipe does not block, so a full one drops the byte
    // instead of hanging the interrupted thread.
    [[maybe_unused]] ssize_t written = write(g_signalPipe[1], &number, 1);
    errno = saved;
}

// The text serves both the log line and the reason handed to plrStopPlayer.
const char* signalName(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "signal";
    }
}

}  // namespace

// Needs the application object, which owns the notifier. The handlers go in last, so that the pipe
// exists before a signal can write to it. Returns 0 or the errno of the failed pipe; onSignal runs
// from the event loop, and bytes written before the loop starts wait in the pipe.
int plrInstallStopSignals(std::function<void(int)> onSignal) {
    // O_CLOEXEC keeps both ends out of programs the player starts. O_NONBLOCK serves the writing
    // handler and also lets the reading loop end.
    if (g_signalPipe[0] < 0 && pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Copied first, because logging may overwrite errno.
        const int rc = errno;
        XLOGE(kLogModule, "%s: no signal pipe: err %d", __func__, rc);
        return rc;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal = std::move(onSignal)] {
        // One activation may stand for several signals, so the pipe is read until it is empty; the
        // read then fails instead of blocking, and the loop ends.
        unsigned char number = 0;
        while (read(g_signalPipe[0], &number, 1) == 1) onSignal(number);
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR in code that does not expect it.
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
    return 0;
}

// main switches this on once the process has won the single-instance handover; before that, a
// signal must not start the stop path.
void plrRouteStopSignals(bool route) { g_routeSignals.store(route); }

// Runs on the GUI thread, not in the handler, so it may log and take locks. SIGINT stops the
// player without marking the system as shutting down. coreThreadRuns tells whether the core
// service thread is there to end the event loop.
void plrOnStopSignal(int signal, bool coreThreadRuns) {
    XLOGI(kLogModule, "%s: %s: stopping the player", __func__, signalName(signal));
    // The session ends (logout, shutdown, a closed terminal): as the system's end-of-session notice.
    if (signal == SIGTERM || signal == SIGHUP) uiSetOsShuttingDown(true);
    plrStopPlayer(false, signalName(signal), false);
    // Without a core service thread nothing else posts the quit.
    if (!coreThreadRuns) QCoreApplication::quit();
}

const char* plrProductVersion() { return TVX_PRODUCT_VERSION; }

// The version is part of the name, so players of different versions do not meet in one segment.
std::string plrSharedMemoryName() { return std::string("TvxShm_") + TVX_PRODUCT_VERSION + "_vrd"; }

// With no configured instances the request passes unchanged. Otherwise an unknown name falls back
// to the first in the set's sorted order: "C" with {"A", "B"} gives "A".
std::string plrChooseInstance(const std::string& requested, const std::set<std::string>& configured) {
    if (configured.empty() || configured.count(requested) != 0) return requested;
    return *configured.begin();
}

// Takes the share of the longer side, whichever way the screen is turned, and drops the fraction:
// 33 percent of 1080x1920 is 633. The product is formed in 64 bits so that it cannot overflow an
// int.
int plrAdsScreenWidth(int percentage, int fbWidth, int fbHeight) {
    return static_cast<int>(int64_t{percentage} * std::max(fbWidth, fbHeight) / 100);
}

// Each kind sets exactly one way out, quitOnClose or closedAction. A case with neither would leave
// the event loop running after the dialog, since main turns off quitting on the last closed
// window. The code appears only in the two error-code kinds.
void plrShowStartupDialog(PlrStartupDialog kind, int code) {
    PlrDialogInfo info;
    info.button2Color = "secondary";
    info.buttonSize = "medium";
    // One button: the service's first (accent) slot; the second stays empty.
    auto set = [&](int type, const QString& title, const QString& description, const QString& button) {
        info.type = type;
        info.title = title;
        info.description = description;
        info.button1Text = button;
    };
    const QString product = kProduct;
    switch (kind) {
        case PlrStartupDialog::Configuration:
            set(SimpleNarrow, QObject::tr("Cannot start %1").arg(product),
                QObject::tr("Failed to read configuration file."), QObject::tr("Okay"));
            info.quitOnClose = true;
            break;
        case PlrStartupDialog::Compaction:
            set(SimpleNarrow, QObject::tr("%1 could not be started").arg(product),
                QObject::tr("Please wait for the disk clean up process to complete before launching %1.").arg(product),
                QObject::tr("Okay"));
            info.quitOnClose = true;
            break;
        case PlrStartupDialog::Optimisation:
            set(Simple, QObject::tr("%1 cannot start").arg(product),
                QObject::tr("Please wait for the Disk format check to complete before launching %1.").arg(product),
                QObject::tr("Okay"));
            info.quitOnClose = true;
            break;
        case PlrStartupDialog::Backup:
            set(Simple, QObject::tr("Cannot launch %1").arg(product),
                QObject::tr("Please wait for the backup and restore process to complete before launching %1.")
                    .arg(product),
                QObject::tr("Ok"));
            info.closedAction = quitApplication;
            break;
        case PlrStartupDialog::ErrorCode:
        case PlrStartupDialog::ErrorCodeStop:
            set(SimpleNarrow, QObject::tr("Cannot start %1").arg(product),
                QObject::tr("An unexpected error has occurred (Error code: %1).").arg(code), QObject::tr("Okay"));
            // Same text, different ending: main uses ErrorCode before the core service thread
            // starts, where quitting is enough, and ErrorCodeStop after it, where the player has
            // to be stopped.
            if (kind == PlrStartupDialog::ErrorCode)
                info.quitOnClose = true;
            else
                info.closedAction = stopPlayer;
            break;
        case PlrStartupDialog::Vpn:
            set(Descriptive, QObject::tr("Error starting %1").arg(product),
                QObject::tr("Some Windows configurations are interfering with %1. To resolve this, take a look at our "
                            "detailed guide.")
                    .arg(product),
                QObject::tr("Read article"));
            info.image = "ErrorLarge";
            info.button1Action = plrOpenArticleAction("vpn_hyperv_help");
            info.quitOnClose = true;
            break;
        // main shows this kind when the graphics library returns -1, and SecondGraphics for any
        // other failure.
        case PlrStartupDialog::FirstGraphics:
            set(SimpleNarrow, QObject::tr("Cannot start %1").arg(product),
                QObject::tr("Unable to initialize graphics."), QObject::tr("Okay"));
            info.closedAction = stopPlayer;
            break;
        case PlrStartupDialog::SecondGraphics:
            set(Descriptive, QObject::tr("Unable to launch %1").arg(product),
                QObject::tr(
                    "%1 cannot start because of graphics-related issues. Click on \"View article\" for possible "
                    "solutions.")
                    .arg(product),
                QObject::tr("View article"));
            info.image = "ErrorLarge";
            info.button1Action = plrOpenArticleAction("graphics_init_failed");
            info.closedAction = stopPlayer;
            break;
    }
    plrShowDialog(info);
}

// A network error leaves the stored configuration as it is. For {"properties": {"a": "1", "b":
// "2"}} both values are set and committed together; with a number for b, neither is.
void plrOnConfUpdatesReply(int networkError, const QByteArray& body) {
    static constexpr const char* kWhere = "main::<lambda_3>::operator ()";
    if (networkError != 0) return;
    boost::json::object root;
    if (!parseObject(body, &root)) {
        XLOGE(kLogModule, "%s: the configuration updates are not a JSON object", kWhere);
        return;
    }
    const boost::json::value* properties = nullptr;
    if (!checkMember(kWhere, __LINE__, root, "properties", boost::json::kind::object, &properties)) return;
    const boost::json::object& values = properties->as_object();
    // Every value is checked before any is set: one bad value applies none, so
    // no half of an update waits in the store for some later commit.
    for (const auto& [key, value] : values) {
        const boost::json::value* checked = nullptr;
        const std::string name(key);
        if (!checkMember(kWhere, __LINE__, values, name.c_str(), boost::json::kind::string, &checked)) return;
    }
    // as_string throws on any other kind; the loop above has already shown each value to be a
    // string.
    for (const auto& [key, value] : values) confSetStringUnsafe(std::string(key), std::string(value.as_string()));
    confCommit();
}

// A network error or a false "success" is logged but does not end the handling: the body is still
// parsed, and a string "p_code" in it is still taken. Only a body or member that fails its check
// stops here.
void plrOnCaCodeReply(int networkError, const QByteArray& body) {
    static constexpr const char* kWhere = "main::<lambda_4>::operator ()";
    if (networkError != 0) XLOGE(kLogModule, "Error in receiving caCode");
    boost::json::object root;
    if (!parseObject(body, &root)) {
        XLOGE(kLogModule, "Error while parsing cldGetCaCode result");
        return;
    }
    const boost::json::value* success = nullptr;
    if (!checkMember(kWhere, __LINE__, root, "success", boost::json::kind::bool_, &success)) {
        XLOGE(kLogModule, "Error while parsing cldGetCaCode result");
        return;
    }
    if (!success->as_bool()) XLOGE(kLogModule, "Error in receiving caCode");
    const boost::json::value* code = nullptr;
    if (!checkMember(kWhere, __LINE__, root, "p_code", boost::json::kind::string, &code)) {
        XLOGE(kLogModule, "Error while parsing cldGetCaCode result");
        return;
    }
    const std::string text(code->as_string());
    XLOGFI(kLogModule, "Default device profile code:{}", text);
    // The reply arrives on the cloud client's thread; the phone page reads the code on the GUI thread.
    plrPostToGui([code = QString::fromStdString(text)] {
        // g_plr is tested when the closure runs on the GUI thread, not when it is posted.
        if (g_plr) g_plr->defaultProfileCode = code;
    });
}

// Blocks the calling thread without a time limit until the listing ends. A netsh that cannot be
// started counts as no conflict, so start-up goes on.
bool plrCheckForExistingVpnService() {
    // The catalog comes through the listing's own standard output: a fixed
    // file in the data folder would be shared by two players starting at once.
    QProcess netsh;
    netsh.setProcessChannelMode(QProcess::SeparateChannels);
    netsh.start(QStringLiteral("netsh"),
                {QStringLiteral("winsock"), QStringLiteral("show"), QStringLiteral("catalog")});
    if (!netsh.waitForStarted(-1)) {
        XLOGE(kLogModule, "Error in create process");
        return false;
    }
    // With its input closed, the child reads end-of-file and cannot sit waiting for an answer.
    netsh.closeWriteChannel();
    // QProcess collects the output during this wait, so a long catalog cannot block the child on a
    // full pipe.
    netsh.waitForFinished(-1);
    const QByteArray catalog = netsh.readAllStandardOutput();
    return catalog.contains("ASProxy");
}

// "10.0.22000" gives "Windows 11", as 22000 is above 21999; "10.0.19045" and versions without
// exactly three parts give the product name passed in.
std::string plrOsVersionText(const std::string& version, const std::string& prettyProductName) {
    const std::vector<std::string> parts = xstrSplit(version, ".");
    if (parts.size() == 3 && parts[0] == "10" && parts[1] == "0") {
        char* end = nullptr;
        const long long build = std::strtoll(parts[2].c_str(), &end, 10);
        // An empty part leaves end at the start, and "22000x" leaves it on the x; neither counts
        // as a build number.
        if (end != parts[2].c_str() && *end == '\0' && build > 21999) return "Windows 11";
    }
    return prettyProductName;
}

// main runs this on a detached thread, so slow reads do not hold up start-up. An exception
// escaping from here would end the whole process.
void plrLogSystemInfo() {
    XLOGI(kLogModule, "System info: os_version: %s",
          plrOsVersionText(utlGetOsVersion(), QSysInfo::prettyProductName().toStdString()).c_str());
    XLOGI(kLogModule, "System info: os_arch: %s", QSysInfo::buildCpuArchitecture().toUtf8().constData());
    // Spares the disk query when its line would not be logged.
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_I)) {
        std::error_code ec;
        const std::filesystem::space_info space = std::filesystem::space(utlDataDir(), ec);
        if (!ec)
            XLOGI(kLogModule, "System info: available datadir disk space: %lld bytes",
                  static_cast<long long>(space.available));
    }
    XLOGI(kLogModule, "System info: cpu: %s", processorName().c_str());
    plrLogGpuInfo();
}

// The host's graphics adapters: each DRM card with its PCI ids, its driver's
// version (the module's, else the kernel's) and the kernel's build date.
void plrLogGpuInfo() {
    // The error_code overloads do not cover everything: advancing the directory iterator in the
    // range loop can still throw.
    try {
        const std::filesystem::path drm = "/sys/class/drm";
        std::error_code ec;
        if (!std::filesystem::is_directory(drm, ec)) return;
        std::vector<std::filesystem::path> cards;
        for (const auto& entry : std::filesystem::directory_iterator(drm, ec)) {
            const std::string name = entry.path().filename().string();
            // Keeps "card0" but drops its connectors, such as "card0-HDMI-A-1", and the render
            // nodes, such as "renderD128".
            if (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos) cards.push_back(entry.path());
        }
        // Directory order is unspecified. The order is by text, so card10 comes before card2.
        std::sort(cards.begin(), cards.end());
        utsname kernel{};
        const bool haveKernel = uname(&kernel) == 0;
        for (const auto& card : cards) {
            const std::string vendor = trimmed(readFileText(card / "device" / "vendor"));
            const std::string device = trimmed(readFileText(card / "device" / "device"));
            // The link's last component is the driver's name. A failed read gives an empty path
            // and so an empty name, and the card is skipped below.
            const std::string driver =
                std::filesystem::read_symlink(card / "device" / "driver", ec).filename().string();
            std::string version = trimmed(readFileText(std::filesystem::path("/sys/module") / driver / "version"));
            // Many modules have no version file of their own; the kernel's release stands in for
            // it.
            if (version.empty() && haveKernel) version = kernel.release;
            // A card is logged complete or not at all. Without uname no card is logged, since the
            // date field comes from it.
            if (vendor.empty() || driver.empty() || version.empty() || !haveKernel) continue;
            const std::string caption = driver + " (PCI " + vendor + ":" + device + ")";
            XLOGI(kLogModule, "System info: gpu # date # version: %s # %s # %s ", caption.c_str(), kernel.version,
                  version.c_str());
        }
    } catch (const std::exception& e) {
        XLOGFW(kLogModule, "Error in log gpu info, Ex: {}", e.what());
    }
}
