// Start-up of the UI toolkit: the one QML engine, the registered types, the theme, Qt's diagnostics
// in the log, and the Qt Quick graphics API.
#include "ui/Ui.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
#include <QSGRendererInterface>
#include <QtQml>

#include "ui/UiFolderDialog.h"
#include "ui/UiHelper.h"
#include "ui/UiIconProvider.h"
#include "ui/UiLaunchAppWindow.h"
#include "ui/UiOutsidePress.h"
#include "ui/UiToolTip.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;

UiGlobal g_uiRecord;

void uiQtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    int level = XLOG_LEVEL_I;
    switch (type) {
        case QtDebugMsg: level = XLOG_LEVEL_D; break;
        case QtWarningMsg: level = XLOG_LEVEL_W; break;
        case QtCriticalMsg:
        case QtFatalMsg: level = XLOG_LEVEL_E; break;
        default: break;
    }
    const XlogLogger* logger = xlogGetLogger();
    if (!logger->isEnabled(kLogModule, level)) return;
    logger->log(level, kLogModule, context.file != nullptr ? context.file : "",
                context.function != nullptr ? context.function : "", context.line, "%s", message.toUtf8().constData());
}

// The returned font id is not needed: the theme names the family "Rubik" that both faces carry.
// A face stored uncompressed is handed over as its resource bytes, which the font
// engine reads in place; by its path, every face made from it would read a copy.
void uiAddFont(const QString& path) {
    const QResource resource(path);
    const bool inPlace = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
    const int id = inPlace ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                 reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                           : QFontDatabase::addApplicationFont(path);
    if (id < 0) XLOGE(kLogModule, "%s: cannot load %s", __func__, path.toUtf8().constData());
}

void uiLogComponentErrors(const char* name, QQmlComponent* component) {
    for (const QQmlError& error : component->errors())
        XLOGE(kLogModule, "%s: %s", name, error.toString().toUtf8().constData());
}

const char* uiGraphicsApiName(QSGRendererInterface::GraphicsApi api) {
    switch (api) {
        case QSGRendererInterface::Software: return "Software";
        case QSGRendererInterface::OpenVG: return "OpenVG";
        case QSGRendererInterface::OpenGL: return "OpenGL";
        case QSGRendererInterface::Direct3D11: return "Direct3D11";
        case QSGRendererInterface::Vulkan: return "Vulkan";
        case QSGRendererInterface::Metal: return "Metal";
        default: return "Unknown";
    }
}

// There is no Direct3D here: a display gets OpenGL, a platform without one (offscreen, minimal)
// the software renderer.
QSGRendererInterface::GraphicsApi uiAutoGraphicsApi() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return QSGRendererInterface::Software;
    return QSGRendererInterface::OpenGL;
}
}  // namespace

UiGlobal* g_ui = &g_uiRecord;

// Several players share one machine, so each keeps what it holds near what it
// uses. Qt Quick's texture atlas is sized by the window (2048 x 1024, 8 MB in
// the software GL driver, for the main window) though the player's icons fill a
// fraction of it; an image that does not fit in a smaller one gets a texture of
// its own, drawn alike. (A fixed malloc mapping threshold returned more memory
// but mapped and faulted in the frames' large buffers anew each time: a click's
// dot came twice as late.) The windows draw flat 2D scenes without transformed
// clips, so they need neither a depth nor a stencil buffer: without them the
// scene graph draws back to front, and each window's surface saves two buffers
// of its size (about 8 MB for the main window and the key-controls overlay in
// the software driver).
void uiLimitWindowMemory() {
    for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(name)) qputenv(name, "512");
    for (const char* name : {"QSG_NO_DEPTH_BUFFER", "QSG_NO_STENCIL_BUFFER"})
        if (!qEnvironmentVariableIsSet(name)) qputenv(name, "1");
}

int uiInit() {
    XPL_ASSERT_GUI_THREAD();
    qInstallMessageHandler(uiQtMessageHandler);
    uiAddFont(QStringLiteral(":/fonts/Rubik-Regular.ttf"));
    uiAddFont(QStringLiteral(":/fonts/Rubik-Medium.ttf"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    qmlRegisterType<UiToolTip>("UiToolTipControl", 1, 0, "UiToolTip");
    qmlRegisterType<UiShortcutToolTip>("UiShortcutToolTip", 1, 0, "UiShortcutToolTip");
    qmlRegisterType<UiOverlay>("UiOverlayControl", 1, 0, "UiOverlay");
    qmlRegisterType<UiQuickWindow>("UiQuickWindow", 1, 0, "UiQuickWindow");
    qmlRegisterType<UiDialogWindow>("UiDialogWindow", 1, 0, "UiDialogWindow");
    qmlRegisterType<UiDialogButtonModelList>("DialogButtonModelList", 1, 0, "DialogButtonModelList");
    qmlRegisterType<UiDialogButtonModel>("DialogButtonModel", 1, 0, "DialogButtonModel");
    qmlRegisterType<UiSettingElementModel>("SettingElementModel", 1, 0, "SettingElementModel");
    qmlRegisterType<UiSettingElementModelList>("SettingElementModelList", 1, 0, "SettingElementModelList");
    qmlRegisterType<UiFolderDialog>("UiFolderDialog", 1, 0, "UiFolderDialog");
    qmlRegisterType<UiFileDialog>("UiFolderDialog", 1, 0, "UiFileDialog");
    qmlRegisterType<UiHelper>("UiHelper", 1, 0, "UiHelper");
    qmlRegisterType<UiOutsidePress>("UiOutsidePress", 1, 0, "UiOutsidePress");
    qmlRegisterType<UiLiveImage>("UiLiveImage", 1, 0, "UiLiveImage");
    qmlRegisterType<UiLaunchAppWindow>("UiLaunchAppWindow", 1, 0, "UiLaunchAppWindow");

    g_ui->engine = new QQmlApplicationEngine();
    g_ui->engine->addImageProvider(QStringLiteral("uiicon"), new UiIconProvider());
    g_ui->messageDialogComponent = nullptr;  // compiled with the first dialog (uiCreateMessageDialog)
    g_ui->themeComponent = new QQmlComponent(g_ui->engine, QUrl(QStringLiteral("qrc:/UiThemeObject.qml")));
    uiLogComponentErrors("UiThemeObject.qml", g_ui->themeComponent);
    if (QObject* theme = uiGetTheme()) theme->setProperty("pCompositing", uiHasCompositor());
    uiSetContextProperty(QStringLiteral("UiTheme"), uiGetTheme());
    return 0;
}

QQmlApplicationEngine* uiGetQmlEngine() { return g_ui->engine; }

void uiSetContextProperty(const QString& name, QObject* object) {
    XPL_ASSERT_GUI_THREAD();
    if (g_ui->engine == nullptr) {
        XLOGE(kLogModule, "%s: %s before the engine exists", __func__, name.toUtf8().constData());
        return;
    }
    g_ui->engine->rootContext()->setContextProperty(name, object);
}

QObject* uiGetTheme() {
    static QObject* theme = nullptr;
    if (theme == nullptr && g_ui->themeComponent != nullptr) {
        theme = g_ui->themeComponent->create();
        if (theme == nullptr) uiLogComponentErrors("UiThemeObject.qml", g_ui->themeComponent);
    }
    return theme;
}

void uiSetQtRenderer(const std::string& name) {
    static const std::pair<const char*, QSGRendererInterface::GraphicsApi> kApis[] = {
        {"Software", QSGRendererInterface::Software},     {"OpenGL", QSGRendererInterface::OpenGL},
        {"Direct3D11", QSGRendererInterface::Direct3D11}, {"OpenVG", QSGRendererInterface::OpenVG},
        {"Vulkan", QSGRendererInterface::Vulkan},         {"Metal", QSGRendererInterface::Metal},
    };
    QSGRendererInterface::GraphicsApi api = QSGRendererInterface::Unknown;
    if (name == "Auto") api = uiAutoGraphicsApi();
    for (const auto& [text, value] : kApis)
        if (name == text) api = value;
    QQuickWindow::setGraphicsApi(api);
    XLOGI(kLogModule, "Setting qt renderer: %s", uiGraphicsApiName(api));
}

double uiHeightForWidth(double width, int left, int right, int top, int bottom, double aspect) {
    return (width - left - right) / aspect + top + bottom;
}

double uiWidthForHeight(double height, int left, int right, int top, int bottom, double aspect) {
    return (height - top - bottom) * aspect + left + right;
}

void UiImageProvider::setImage(const QImage& image) {
    image_ = image;
    emit imageChanged();
}
