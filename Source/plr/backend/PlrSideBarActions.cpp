// The side bar's actions that reach the player and the guest. Guest calls wait
// for the guest's buffer, so they run off the GUI thread.
#include <filesystem>
#include <system_error>
#include <thread>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/PlrBackend.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;
}  // namespace

void PlrBackend::onLockMouseCursorClicked() { plrToggleMouseCursorLock(); }

void PlrBackend::takeScreenshot() {
    const std::filesystem::path folder = getMediaFolder().toStdString();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        XLOGFE(kLogModule, "{}: media folder {} cannot be made: {}", __func__, folder.string(), ec.message());
        return;
    }
    plrAwaitGuestAnswer(PlrGuestWait::Screenshot, "");
    std::thread([] { gcallTakeScreenshotRpc(); }).detach();
}

void PlrBackend::installApkFromFile(const QUrl& file) {
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty()) {
        XLOGW(kLogModule, "%s: no file picked", __func__);
        return;
    }
    onInstallApkClicked(path);
}
