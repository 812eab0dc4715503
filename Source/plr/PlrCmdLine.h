// The player's command line, the single-instance handover and the command-line
// actions.
#pragma once

#include <QStringList>

#include <mutex>
#include <string>
#include <vector>

#include "xpl/Xmutex.h"

class IpcClient;
class QCommandLineParser;

// main's result when the command went to the running player (or an installer runs).
inline constexpr int PLR_EXIT_HANDED_OVER = 114;

// How the process was asked to run.
enum class PlrCmdLineForm {
    Options,          // ordinary options
    ProductUrl,       // "tarvixgp:" and a JSON payload, turned into options
    ToastActivation,  // a notification activation: no options, straight to the event loop
};

// What the parser's own handling makes of the options: the help or the version
// for standard output (exit code 0), or the parser's error for standard error
// (exit code 1); with `exit` false the player goes on.
struct PlrCmdLineExit {
    bool exit = false;
    int code = 0;
    std::string text;
    bool toStderr = false;
};

// The 21 options, in their order, then the parser's help and version options, on `parser`.
void plrCmdLineAddOptions(QCommandLineParser& parser);
// The --help text: the same options, each with its line; with `withQtOptions` (--help-all) also
// the options of Qt's application object, as the parser's own --help-all lists them.
std::string plrCmdLineHelpText(bool withQtOptions);
// Parses `args` (program name first) into `parser`, which holds the options.
// A malformed command line is logged and whatever parsed is kept; `exit`, when
// given, says whether the process should print and end instead (the error
// text names a token's value as "xxxxx"). For a toast activation nothing is
// parsed; the notification library is registered, and when it cannot be, the
// application's quit is queued so the loop ends.
PlrCmdLineForm plrCmdLineParse(QCommandLineParser& parser, const QStringList& args, PlrCmdLineExit* exit = nullptr);

// The same on g_plr->cmdLineParser and QCoreApplication's arguments.
void plrRegisterCommandLineOptions();
PlrCmdLineForm plrParseCommandLine(PlrCmdLineExit* exit = nullptr);
// Copies instance, warm-up, hidden and fresh-start (not "restarted") into g_plr.
void plrApplyCommandLine();
// An option's value as UTF-8; "" when it is not set.
std::string plrCmdLineValue(const char* name);
bool plrCmdLineIsSet(const char* name);

// The arguments with the token's value written as "xxxxx", whichever way it was
// given: "--token VALUE", "--token=VALUE" and the single-dash spellings.
std::vector<std::string> plrMaskTokenArgs(std::vector<std::string> args);
// argv[1..], each followed by a blank, token masked: the start-up log line.
std::string plrLaunchArgsText(int argc, char** argv);
// All arguments joined with blanks, token masked: the boot statistics.
std::string plrStatsArgsText(const QStringList& arguments);

// The instance locks that main holds until it exits: the lifetime, status and
// start-instance mutexes with their holders. Take and release them on one thread
// (main's): releasing a mutex from a thread that does not own it is a broken
// invariant.
struct PlrInstanceLocks {
    XmutexNamed lifetimeMutex;       // "plr_<instance>"
    XmutexNamed statusMutex;         // "plr_<instance>_status"
    XmutexNamed startInstanceMutex;  // "plrStartInstance"
    std::unique_lock<XmutexNamed> lifetime;
    std::unique_lock<XmutexNamed> status;
    std::unique_lock<XmutexNamed> startInstance;
};

// Decides whether this process runs the instance (g_plr->instanceName). 0: it
// owns the instance (lifetime, don't-handover and status mutexes held; the
// takeover too, until the stop releases it). PLR_EXIT_HANDED_OVER: an established
// player runs and got the command line, or a starting one will act on its own.
// -1: a mutex that start-up must wait on could not be made (logged).
int plrSingleInstanceHandover(PlrInstanceLocks& locks);
// Releases the holders that still own their mutex.
void plrReleaseInstanceLocks(PlrInstanceLocks& locks);
// Asks the running player to raise its window; true when it reports a window.
bool plrBringToFront(IpcClient& client);

// Performs the action the command line asks for: in handover mode for the
// running player, else for this one once Android is up.
void plrPerformCommandLineAction(bool handover);
// For "launchAppWithQlo": asks the companion launcher to open the package.
void plrPerformQloLaunchIfRequired(bool alreadyRunning);
