// Until the UI toolkit lands there is no engine and no browser to open.
#include "ui/Ui.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;
}

__attribute__((weak)) QQmlApplicationEngine* uiGetQmlEngine() { return nullptr; }

void UiBackend::openHelpArticle(const QString& articleKey) {
    XLOGI(kLogModule, "%s: %s (no browser yet)", __func__, articleKey.toUtf8().constData());
}

void UiBackend::openRawModeHelp() { XLOGI(kLogModule, "%s (no browser yet)", __func__); }

void UiBackend::sendSettingStats(const QString&, const QString&, const QString&) {}

__attribute__((weak)) void uiShowWindow(uintptr_t, bool) {}
