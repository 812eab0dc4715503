// The player's command line on arbitrary arguments (the input's bytes cut at
// NUL; the first argument may be the product URL with its JSON). The parse never
// fails the process, and whatever the parser took as the token is masked in the
// texts written to the log and the statistics.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "plr/PlrCmdLine.h"
#include "xpl/Xpl.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& value) {
    std::fprintf(stderr, "command line: %s: %s\n", what, value.c_str());
    std::abort();
}

// Whole arguments that show `value`, alone or attached to a token spelling.
long shown(const std::vector<std::string>& args, const std::string& value) {
    long n = 0;
    for (const std::string& a : args) n += a == value || a == "--token=" + value || a == "-token=" + value;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string& dir = tvxfuzz::startUp("cmdline");
    // An installation without the notification library, as on this platform.
    setenv("TVX_REGISTRY_FILE", (dir + "/config/registry.json").c_str(), 1);
    if (!xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "InstallDir", dir)) std::abort();
    static QCoreApplication app(*argc, *argv);  // a toast activation queues the quit on it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList args{QStringLiteral("QV-Player")};
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    while (p < end && args.size() < 64) {
        const char* nul = std::find(p, end, '\0');
        args << QString::fromUtf8(p, nul - p);
        p = nul + 1;
    }
    QCommandLineParser parser;
    plrCmdLineAddOptions(parser);
    const PlrCmdLineForm form = plrCmdLineParse(parser, args);
    if (form != PlrCmdLineForm::Options) return 0;

    // What the launch and statistics lines show of the arguments.
    std::vector<std::string> raw;
    for (const QString& a : args) raw.push_back(a.toStdString());
    const std::vector<std::string> masked = plrMaskTokenArgs(raw);
    if (masked.size() != raw.size()) fail("the mask changed the number of arguments", std::to_string(raw.size()));
    const QStringList taken = parser.values(QStringLiteral("token"));
    for (const QString& q : taken) {
        const std::string v = q.toStdString();
        // A value that itself reads like the mask ("--token=xxxxx") cannot be told from it.
        if (v.empty() || v.find("xxxxx") != std::string::npos) continue;
        if (shown(raw, v) - shown(masked, v) < taken.count(q)) fail("a token the parser took stays visible", v);
    }
    return 0;
}
