// The companion launcher on the host, found by its registry value "run".
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <system_error>

#include "plr/PlrWindow.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}  // namespace

bool plrLaunchQlo(const std::string& request) {
    const std::string program = utlGetQelmoraRegString("run", "");
    std::error_code ec;
    if (program.empty() || !std::filesystem::exists(program, ec)) {
        if (ec) XLOGFW(kLogModule, "{}: cannot look at {}: {}", __func__, program, ec.message());
        return false;
    }
    // The child gets its own environment without the player's scale; the player's own
    // environment is never touched (the GUI thread reads it).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments({QString::fromStdString(request.empty() ? std::string("-cloudgames") : request)});
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        XLOGFE(kLogModule, "{} Failed to launch silent Qelmora for boot failure reporting: err {}", __func__,
               process.errorString().toStdString());
        return false;
    }
    return true;
}
