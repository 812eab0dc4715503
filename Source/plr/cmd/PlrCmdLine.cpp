// The player's command line: its options, the two special first arguments
// (a toast activation and a product URL carrying JSON), and the copy of the
// argument list that may be written to logs and statistics.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;

struct OptionRow {
    const char* name;
    bool takesValue;
};

// Registration order is part of the interface: help texts and tools list them so.
constexpr OptionRow kOptions[] = {
    {"cmd", true},        {"filepath", true},  {"hidden", false},   {"instance", true},
    {"package", true},    {"query", true},     {"store", true},     {"extras", true},
    {"url", true},        {"warmup", false},   {"appname", true},   {"launchedFromDct", false},
    {"uid", true},        {"token", true},     {"source", true},    {"csid", true},
    {"bridge", false},    {"attemptId", true}, {"debugPort", true}, {"restarted", false},
    {"apkZipPath", true},
};
static_assert(std::size(kOptions) == 21);

constexpr char kToastMarker[] = "-notificationActivated";
constexpr char kUrlScheme[] = "tarvixgp:";
// The payload's JSON starts this many characters after the scheme's colon.
constexpr qsizetype kUrlPayloadSkip = 7;
constexpr char kMask[] = "xxxxx";

const OptionRow* findOption(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

// A single-dash argument is read as one-letter options, and there are none: it
// never takes a value of its own.
constexpr bool noOneLetterOptions() {
    for (const OptionRow& row : kOptions)
        if (row.name[0] != '\0' && row.name[1] == '\0') return false;
    return true;
}
static_assert(noOneLetterOptions());

// The token option as an argument may spell it: "--token" and "-token", alone
// (the value follows) or with "=value" attached.
enum class TokenArg { None, ValueNext, ValueAttached };

TokenArg tokenArg(std::string_view arg) {
    if (arg.starts_with("--"))
        arg.remove_prefix(2);
    else if (arg.starts_with("-"))
        arg.remove_prefix(1);
    else
        return TokenArg::None;
    if (arg == "token") return TokenArg::ValueNext;
    if (arg.starts_with("token=")) return TokenArg::ValueAttached;
    return TokenArg::None;
}

std::string argText(const QString& s) { return s.toUtf8().toStdString(); }

// Parses `args` (program name first) into `parser`; what parsed is kept. The
// parser's complaint, when there is one, goes to the log and to `error`.
void parseArgs(QCommandLineParser& parser, const QStringList& args, QString* error = nullptr) {
    // The complaints name what the parser could not read, and a single-dash
    // "-token=VALUE" reads as one-letter options, the value's letters among
    // them: they are taken from a parse of the masked arguments.
    std::vector<std::string> raw;
    for (const QString& a : args) raw.push_back(argText(a));
    QStringList masked;
    for (const std::string& a : plrMaskTokenArgs(std::move(raw))) masked << QString::fromStdString(a);
    const bool maskedParsed = parser.parse(masked);
    const QString errorText = parser.errorText();
    const QStringList unknown = parser.unknownOptionNames();
    if (parser.parse(args) && maskedParsed) return;
    if (error != nullptr) *error = errorText;
    // The parser's text names only its last complaint; unknown options are listed too.
    XLOGE(kLogModule, "%s: command line error: %s", __func__, errorText.toUtf8().constData());
    if (!unknown.isEmpty())
        XLOGE(kLogModule, "%s: unknown options: %s", __func__, unknown.join(QStringLiteral(", ")).toUtf8().constData());
}

// One string member of the product URL's payload: true with the text (empty
// when missing or null), false after logging when it holds another type.
bool urlPayloadString(const QJsonObject& payload, const char* key, QString* out) {
    QJsonValue v = payload.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) {
        out->clear();
        return true;
    }
    if (!v.isString()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", "main", __LINE__, key, int(v.type()),
              "String");
        return false;
    }
    *out = v.toString();
    return true;
}

void parseProductUrl(QCommandLineParser& parser, const QString& arg) {
    QString decoded = QUrl::fromPercentEncoding(arg.toUtf8());
    QString jsonText = decoded.mid(qsizetype(std::size(kUrlScheme) - 1) + kUrlPayloadSkip);
    QJsonObject payload = QJsonDocument::fromJson(jsonText.toUtf8()).object();
    QString package, appName, instance;
    if (!urlPayloadString(payload, "app_pkg", &package) || !urlPayloadString(payload, "app_name", &appName) ||
        !urlPayloadString(payload, "instance", &instance)) {
        XLOGE(kLogModule, "%s: Some error in parsing json", "main");
        // Nothing is set, but the parser has run, so readers see plain unset options.
        parseArgs(parser, {QStringLiteral(" ")});
        return;
    }
    QStringList args{QStringLiteral(" "), QStringLiteral("--instance"), instance};
    if (!package.isEmpty())
        args << QStringLiteral("--cmd") << QStringLiteral("installApp") << QStringLiteral("--package") << package
             << QStringLiteral("--store") << QStringLiteral("com.android.vending");
    parseArgs(parser, args);
}

using RegisterFn = void (*)(int);

// True when the notification library took the registration of its activation objects.
bool registerToastActivation() {
    std::vector<std::string> version = xstrSplit(utlGetOsVersion(), ".");
    if (!version.empty() && version.front() == "0") return false;
    // Loaded once for the process; it stays loaded with its activation objects.
    static Xlib library((utlInstallDir() / "ZU-Zid.so").string());
    auto registerObjects = reinterpret_cast<RegisterFn>(library.resolve("apnRegisterComObjects"));
    if (registerObjects == nullptr) return false;
    registerObjects(1);
    return true;
}

std::string joined(const std::vector<std::string>& args, bool blankAfterEach) {
    std::string text;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0 && !blankAfterEach) text += ' ';
        text += args[i];
        if (blankAfterEach) text += ' ';
    }
    return text;
}

}  // namespace

void plrCmdLineAddOptions(QCommandLineParser& parser) {
    for (const OptionRow& row : kOptions) {
        QString name = QString::fromLatin1(row.name);
        parser.addOption(row.takesValue ? QCommandLineOption(name, name, name) : QCommandLineOption(name, name));
    }
    parser.addHelpOption();
    parser.addVersionOption();
}

PlrCmdLineForm plrCmdLineParse(QCommandLineParser& parser, const QStringList& args, PlrCmdLineExit* exit) {
    if (exit != nullptr) *exit = PlrCmdLineExit{};
    if (args.size() > 1) {
        const QString& first = args.at(1);
        if (first.startsWith(QLatin1String(kToastMarker), Qt::CaseInsensitive)) {
            if (!registerToastActivation()) {
                // Nothing would ever end the event loop of this window-less process.
                XLOGE(kLogModule, "%s: toast activation without the notification library, quitting", __func__);
                plrPostToGui([] { QCoreApplication::quit(); }, Qt::QueuedConnection);
            }
            return PlrCmdLineForm::ToastActivation;
        }
        if (first.startsWith(QLatin1String(kUrlScheme), Qt::CaseInsensitive)) {
            parseProductUrl(parser, first);
            return PlrCmdLineForm::ProductUrl;
        }
    }
    QString error;
    parseArgs(parser, args, &error);
    if (exit == nullptr) return PlrCmdLineForm::Options;
    // What the parser's own process() does, without ending the process from
    // inside the parse: main leaves through its exit path with the code.
    const QString program = QCoreApplication::applicationName();
    if (!error.isEmpty()) {
        *exit = {true, 1, (program + QStringLiteral(": ") + error + QLatin1Char('\n')).toStdString(), true};
    } else if (parser.isSet(QStringLiteral("version"))) {
        *exit = {
            true, 0,
            (program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n')).toStdString(),
            false};
    } else if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        *exit = {true, 0, parser.helpText().toStdString(), false};
    }
    return PlrCmdLineForm::Options;
}

void plrRegisterCommandLineOptions() { plrCmdLineAddOptions(g_plr->cmdLineParser); }

PlrCmdLineForm plrParseCommandLine(PlrCmdLineExit* exit) {
    return plrCmdLineParse(g_plr->cmdLineParser, QCoreApplication::arguments(), exit);
}

void plrApplyCommandLine() {
    const QCommandLineParser& parser = g_plr->cmdLineParser;
    g_plr->instanceName = argText(parser.value(QStringLiteral("instance")));
    g_plr->isWarmup = parser.isSet(QStringLiteral("warmup"));
    g_plr->isHidden = parser.isSet(QStringLiteral("hidden"));
    g_plr->isFreshStart = !parser.isSet(QStringLiteral("restarted"));
}

std::string plrCmdLineValue(const char* name) { return argText(g_plr->cmdLineParser.value(QString::fromLatin1(name))); }

bool plrCmdLineIsSet(const char* name) { return g_plr->cmdLineParser.isSet(QString::fromLatin1(name)); }

std::vector<std::string> plrMaskTokenArgs(std::vector<std::string> args) {
    // Walks the arguments as the parser does (long options by their whole name, a
    // value-taking one consuming the next argument whatever it looks like, "--"
    // ending the options), so that what it took as the token is masked wherever
    // it stands. A token spelling that the parser does not read as the option
    // (single-dash, after "--") has its value masked too.
    std::vector<std::string> out = args;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.starts_with("--")) {
            std::string_view name =
                arg.substr(2, arg.find('=') == std::string_view::npos ? std::string_view::npos : arg.find('=') - 2);
            const OptionRow* row = findOption(name);
            if (row == nullptr || !row->takesValue) continue;
            const bool token = name == "token";
            if (arg.find('=') != std::string_view::npos) {
                if (token) out[i] = std::string(arg.substr(0, arg.find('=') + 1)) + kMask;
            } else if (i + 1 < args.size()) {
                if (token) out[i + 1] = kMask;
                ++i;
            }
            continue;
        }
        switch (tokenArg(arg)) {
            case TokenArg::ValueNext:
                if (i + 1 < args.size()) out[i + 1] = kMask;
                break;
            case TokenArg::ValueAttached: out[i] = std::string(arg.substr(0, arg.find('=') + 1)) + kMask; break;
            case TokenArg::None: break;
        }
    }
    return out;
}

std::string plrLaunchArgsText(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return joined(plrMaskTokenArgs(std::move(args)), true);
}

std::string plrStatsArgsText(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const QString& a : arguments) args.push_back(argText(a));
    return joined(plrMaskTokenArgs(std::move(args)), false);
}
