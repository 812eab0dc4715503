// Until the UI backend lands there is no browser to open.
#include "ui/Ui.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;
}

XPL_PENDING void UiBackend::openHelpArticle(const QString& articleKey) {
    XLOGI(kLogModule, "%s: %s (no browser yet)", __func__, articleKey.toUtf8().constData());
}

XPL_PENDING void UiBackend::openRawModeHelp() { XLOGI(kLogModule, "%s (no browser yet)", __func__); }
XPL_PENDING void UiBackend::sendSettingStats(const QString&, const QString&, const QString&) {}
