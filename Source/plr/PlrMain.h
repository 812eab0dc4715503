// The player process's entry: the steps of main that are worth calling on their
// own (the replies to the cloud's start-up requests, the start-up dialogs, the
// VPN conflict check, the host information log) and the names main uses.
#pragma once

#include <QByteArray>

#include <functional>
#include <set>
#include <string>

// Exit codes of main besides the failing init's own.
inline constexpr int PLR_EXIT_CONF_UNREADABLE = 1000;
inline constexpr int PLR_EXIT_CLOUD_FAILED = 1001;
// No installation names the data and install folders (a configuration error).
inline constexpr int PLR_EXIT_NOT_INSTALLED = 78;

// SIGTERM, SIGINT and SIGHUP: once routed, each reaches `onSignal` on the GUI
// thread (a self-pipe read by a socket notifier; the handler itself only
// writes); before plrRouteStopSignals(true) they keep their default action.
// Needs the application object. 0, or the errno of the pipe.
int plrInstallStopSignals(std::function<void(int)> onSignal);
void plrRouteStopSignals(bool route);
// GUI thread: a stop signal asks the player to stop the way its window's close
// does; SIGTERM and SIGHUP also mark the session as ending. Quits the loop when
// no core service thread will.
void plrOnStopSignal(int signal, bool coreThreadRuns);

// The start-up dialogs, each with its texts and close behaviour.
enum class PlrStartupDialog {
    Configuration,
    Compaction,
    Optimisation,
    Backup,
    ErrorCode,      // quits: before the core service thread runs
    ErrorCodeStop,  // closed action stops the player: the core service thread runs
    Vpn,
    FirstGraphics,
    SecondGraphics,
};
// Shows the dialog through plrShowDialog; `code` fills the error-code texts.
void plrShowStartupDialog(PlrStartupDialog dialog, int code = 0);

// The reply to the configuration-updates request: every key of "properties"
// must hold a string, else nothing is applied; then each is set and committed.
void plrOnConfUpdatesReply(int networkError, const QByteArray& body);
// The reply to the device-profile request: "p_code" becomes defaultProfileCode.
void plrOnCaCodeReply(int networkError, const QByteArray& body);

// The instance main runs: `requested` when it is configured, else the first
// configured one; `requested` when none is configured.
std::string plrChooseInstance(const std::string& requested, const std::set<std::string>& configured);
// "ads_screen_width": the percentage of the larger frame side.
int plrAdsScreenWidth(int percentage, int fbWidth, int fbHeight);
// "TvxShm_" + product version + "_vrd".
std::string plrSharedMemoryName();
// The product version (major.minor.build.revision).
const char* plrProductVersion();

// Under Hyper-V: whether the host's Winsock catalog names "ASProxy". False
// when it does not or cannot be read.
bool plrCheckForExistingVpnService();
// The host description at the start of the log (own thread, once per process).
void plrLogSystemInfo();
void plrLogGpuInfo();
// The operating-system line's text for a version "major.minor.build".
std::string plrOsVersionText(const std::string& version, const std::string& prettyProductName);
