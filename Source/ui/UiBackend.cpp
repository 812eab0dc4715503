// The UI backend's own slots and its configuration access for QML. Text crosses into the
// configuration store as UTF-8; QML only ever gets QString, bool and int back.
#include "ui/UiBackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QQmlFile>
#include <QtQml>

#include <thread>

#include "bridge/client/BridgeClient.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "ipc/Ipc.h"
#include "ui/Ui.h"
#include "ui/UiLinks.h"
#include "ui/UiNative.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {
// Serves the QML object's configuration, state and machine queries as thin wrappers over the conf,
// utl and bridge functions, converting between QString and std::string at the border. Constructing
// a backend opens the launcher bridge client and puts it in the process-wide UiBackendGlobal.
// confSetInstance keeps the instance name there too, and instanceConfigChanged later combines the
// two into one bridge call. So an instance must be selected before its change can be announced.
constexpr int kLogModule = XLOG_MODULE_UI;

std::string utf8(const QString& text) { return text.toStdString(); }
QString qt(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

UiBackendGlobal* uiBackendGlobal() {
    static UiBackendGlobal* global = new UiBackendGlobal();  // outlives every backend
    return global;
}

UiBackend::UiBackend(QObject* parent, const QString& name) : QObject(parent), name_(name) {
    // A second backend replaces the first one's client; the old one stays open for sends in flight.
    auto* client = new IpcClient();
    // Stored before the init below, so after a failed init the pointer is still set and
    // instanceConfigChanged never passes null.
    uiBackendGlobal()->bridgeClient = client;
    const int err = client->ipcClientInit(utlGetObjectName("launcher_bridge"));
    if (err != 0) XLOGE(kLogModule, "Ui IPC client init failed: err %d", err);
    // Lets QML resolve the element type of imageTraitList. This form of registration needs a
    // default constructor, which is why the trait class has one.
    qmlRegisterType<UiAndroidImageTrait>("UiAndroidImageTrait", 1, 0, "UiAndroidImageTrait");
    // Signal to signal: the process-wide notifier's report is emitted again as this backend's own
    // linkNotOpened, where QML can listen. Qt drops the connection when the backend is destroyed.
    connect(uiLinkNotifier(), &UiLinkNotifier::notOpened, this, &UiBackend::linkNotOpened);
}

QString UiBackend::osVersion() const { return qt(utlGetOsVersion()); }

void UiBackend::setFlickableMoving(bool moving) {
    // Without this check, repeated writes of the same value would re-evaluate every binding on
    // pFlickableMoving.
    if (moving == flickableMoving_) return;
    flickableMoving_ = moving;
    emit flickableMovingChanged();
}

void UiBackend::confSetInstance(const QString& vmName) {
    ::confSetCurrentInstance(utf8(vmName));
    // A second copy beside the store's own: instanceConfigChanged reads this one, while
    // confGetInstance asks the store.
    uiBackendGlobal()->currentInstance = utf8(vmName);
}

QString UiBackend::confGetInstance() { return qt(::confGetCurrentInstance()); }
// The leading "::" matters in all these wrappers: the member has the same name and hides the free
// function, so a plain confCommit() here would call itself without end.
void UiBackend::confCommit() { ::confCommit(); }
void UiBackend::confDiscard() { ::confDiscard(); }
void UiBackend::confReload() { ::confReload(); }
bool UiBackend::confIsModified() { return ::confIsModified(); }
bool UiBackend::confIsPropModified(const QString& key) { return ::confIsPropModified(utf8(key)); }
bool UiBackend::confIsInstancePropModified(const QString& key) { return ::confIsInstancePropModified(utf8(key)); }
QString UiBackend::confGetString(const QString& key) { return qt(::confGetString(utf8(key))); }
QString UiBackend::confGetInstanceString(const QString& key) { return qt(::confGetInstanceString(utf8(key))); }
void UiBackend::confSetString(const QString& key, const QString& value) { ::confSetString(utf8(key), utf8(value)); }
void UiBackend::confSetInstanceString(const QString& key, const QString& value) {
    ::confSetInstanceString(utf8(key), utf8(value));
}
bool UiBackend::confGetBool(const QString& key) { return ::confGetBool(utf8(key)); }
bool UiBackend::confGetBoolDefaultWhenEmpty(const QString& key, bool value) {
    return ::confGetBoolDefaultWhenEmpty(utf8(key), value);
}
bool UiBackend::confGetInstanceBool(const QString& key) { return ::confGetInstanceBool(utf8(key)); }
void UiBackend::confSetBool(const QString& key, bool value) { ::confSetBool(utf8(key), value); }
void UiBackend::confSetInstanceBool(const QString& key, bool value) { ::confSetInstanceBool(utf8(key), value); }
int UiBackend::confGetI32(const QString& key) { return ::confGetI32(utf8(key)); }
int UiBackend::confGetInstanceI32(const QString& key) { return ::confGetInstanceI32(utf8(key)); }
void UiBackend::confSetI32(const QString& key, int value) { ::confSetI32(utf8(key), value); }
void UiBackend::confSetInstanceI32(const QString& key, int value) { ::confSetInstanceI32(utf8(key), value); }

// Sends the name kept by confSetInstance, which is empty until that has been called. The
// constructor has already set the client.
void UiBackend::instanceConfigChanged() {
    UiBackendGlobal* global = uiBackendGlobal();
    bridgeOnInstanceConfigurationChangedRpc(global->bridgeClient, global->currentInstance.c_str());
}

void UiBackend::sendSettingStats(const QString& eventType, const QString& subEventType, const QString& arg1) {
    cldSendSettingStats(utf8(eventType), utf8(subEventType), utf8(arg1), "", "", "", "", "");
}

int UiBackend::getMachineRAM() { return static_cast<int>(utlGetMachineRAM()); }

int UiBackend::getMachineLogicalCpuCount() {
    // The standard library returns 0 when the count can't be determined; QML then gets 1, so it
    // never sees a machine without processors.
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}

// Scales the point from item to image coordinates and tests that pixel's alpha. For an item of 200
// × 100 showing a 50 × 25 image, the point (100, 40) becomes pixel (25, 10). The image is loaded
// anew on each call.
bool UiBackend::isTransparentClickAccepted(const QUrl& source, int parentWidth, int parentHeight, int x, int y) {
    // An item without a size would divide by zero below.
    if (parentWidth == 0 || parentHeight == 0) return false;
    const QString path = QQmlFile::urlToLocalFileOrQrc(QStringLiteral("qrc:///") + source.toString());
    const QImage image(path);
    if (image.isNull()) return false;
    // Products before the division, as integers: the item and the image rarely share a size.
    const qint64 px = static_cast<qint64>(x) * image.width() / parentWidth;
    const qint64 py = static_cast<qint64>(y) * image.height() / parentHeight;
    // A point on the far edge, x equal to parentWidth, scales to image.width(), one past the last
    // column, and must not reach pixel().
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return false;
    // An image without an alpha channel reports 255, so each of its pixels counts as a hit.
    return qAlpha(image.pixel(static_cast<int>(px), static_cast<int>(py))) >= 10;
}

bool UiBackend::isDirect3D11Supported() { return uiCheckD3D11Support(); }
bool UiBackend::isOsShuttingDown() { return g_ui->osShuttingDown; }

bool UiBackend::hasWindowManager() { return uiHasWindowManager(); }

QString UiBackend::translateFolderName(const QString& name) {
    const QString english = QStringLiteral("New folder");
    if (!name.contains(english)) return name;
    QString out = name;
    // The literal is repeated because Qt's translation tools collect source texts only from
    // literals. The lookup runs on each call, so it follows the translator installed at that
    // moment.
    return out.replace(english, QCoreApplication::translate("QObject", "New folder"));
}
