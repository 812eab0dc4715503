// The backend's help, support-tool, custom-resolution and Android-image slots until they land:
// they open and start nothing and answer as a host without those services would.
#include "ui/UiBackend.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;
}

XPL_PENDING void UiBackend::openHelpArticle(const QString& article) {
    // Only logs the requested article, so a click on a help link leaves a trace.
    XLOGI(kLogModule, "%s: %s (no browser yet)", __func__, article.toUtf8().constData());
}
XPL_PENDING void UiBackend::openRawModeHelp() { XLOGI(kLogModule, "%s (no browser yet)", __func__); }
// Ignores its argument and gives the caller no sign that nothing was started.
XPL_PENDING void UiBackend::runForceGpu(const QString&) {}
XPL_PENDING void UiBackend::openUrl(const QString& urlKey) {
    XLOGI(kLogModule, "%s: %s (no browser yet)", __func__, urlKey.toUtf8().constData());
}
XPL_PENDING void UiBackend::openEmail(const QString&) {}
XPL_PENDING void UiBackend::runLogCollector(const QString&) {}
XPL_PENDING void UiBackend::launchDiskCleanup(const QString&, const QString&) {}
XPL_PENDING void UiBackend::openQQSupportUrl() {}
// Only converts the text and opens nothing. QUrl::fromUserInput completes loose input, so a bare
// host name gets a scheme.
XPL_PENDING QUrl UiBackend::fromUserInputInBrowser(const QString& userInput) { return QUrl::fromUserInput(userInput); }
// Every text is refused, even one that fromUserInputInBrowser turns into a proper address.
XPL_PENDING bool UiBackend::isUrlValid(const QString&) { return false; }
// A fixed answer that does not look at the system's languages.
XPL_PENDING QString UiBackend::getPreferredLocaleWeighted() { return QStringLiteral("en-US"); }
// Takes the part before the first question mark: "page?x=1&y=2" gives "page", and a text without
// one comes back whole.
XPL_PENDING QString UiBackend::getUrlWithoutParams(const QString& url) { return url.section(QLatin1Char('?'), 0, 0); }

XPL_PENDING QStringList UiBackend::getCustomResolutionList() { return {}; }
XPL_PENDING void UiBackend::setCustomResolutionList(const QString&) {}
// Must agree with getCustomResolutionList, which is empty.
XPL_PENDING int UiBackend::getRowsCount() { return 0; }
XPL_PENDING void UiBackend::updateCustomResolutionList(const QString&) {}
// With no stored resolutions, neither deleting nor saving is allowed, whatever the arguments.
XPL_PENDING bool UiBackend::checkIfResCanBeDeleted(const QString&) { return false; }
XPL_PENDING bool UiBackend::checkIfResCanBeSaved(int, int) { return false; }

XPL_PENDING QString UiBackend::getAbiList() { return {}; }
// QML receives null here, so a caller must test the result before reading properties from it.
XPL_PENDING QObject* UiBackend::getImageTrait(const QString&) { return nullptr; }
// Unlike the other yes-or-no answers here this one is true, so no engine is ruled out.
XPL_PENDING bool UiBackend::isGraphicsEngineSupported(const QString&, const QString&) { return true; }
