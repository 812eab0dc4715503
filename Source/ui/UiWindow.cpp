/*
 * Gives the QML windows their native behaviour and builds message dialogs from native code. The
 * base window follows the screen of its transient parent and turns close and deferred-delete
 * events into signals that others, such as overlays, connect to. A message dialog is made from one
 * component kept in the shared UI state and filled through initial properties.
 */
#include "ui/UiWindow.h"

#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QVariantMap>

#include "ui/Ui.h"
#include "ui/UiListProperty.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;

}  // namespace

UiQuickWindow::UiQuickWindow(QWindow* parent) : QQuickWindow(parent) {
    // A dialog over the player opens on the monitor where the player is.
    connect(this, &QWindow::visibleChanged, this, [this](bool) {
        if (QWindow* parentWindow = transientParent()) setScreen(parentWindow->screen());
    });
}

// Asks the JS engine on each call and stores nothing. The const_cast is needed because
// objectOwnership() takes a non-const pointer.
int UiQuickWindow::ownership() const {
    return QJSEngine::objectOwnership(const_cast<UiQuickWindow*>(this)) == QJSEngine::JavaScriptOwnership ? 1 : 0;
}

// Both signals go out before the base class acts, so receivers still find a whole window. closed()
// tells that a close was requested, not that it succeeded: a QML closing handler can still refuse
// it.
bool UiQuickWindow::event(QEvent* event) {
    if (event->type() == QEvent::Close) emit closed();
    if (event->type() == QEvent::DeferredDelete) emit destroyed();
    return QQuickWindow::event(event);
}

QQmlListProperty<UiDialogButtonModel> UiDialogButtonModelList::buttons() { return uiListProperty(this, &buttons_); }

// The default list lives with the window's parent; a window without one keeps it itself so that it
// is freed with the window.
UiDialogWindow::UiDialogWindow(QWindow* parent)
    : UiQuickWindow(parent),
      buttonsList_(new UiDialogButtonModelList(parent != nullptr ? static_cast<QObject*>(parent) : this)) {}

UiDialogWindow* uiCreateMessageDialog(int dialogType, const std::string& title, const std::string& subtitle,
                                      const std::string& imageSource, const std::string& description,
                                      const std::string& hyperlink, QQuickWindow* transientParent,
                                      const std::string& checkBoxText, bool checkBoxInitialState) {
    if (g_ui->engine == nullptr) {
        XLOGE(kLogModule, "%s: the UI is not up", __func__);
        return nullptr;
    }
    // Compiled with the first dialog: the start-up does not wait for its types.
    if (g_ui->messageDialogComponent == nullptr)
        g_ui->messageDialogComponent =
            new QQmlComponent(g_ui->engine, QUrl(QStringLiteral("qrc:/UiMessageDialog.qml")), g_ui->engine);
    QQmlComponent* component = g_ui->messageDialogComponent;
    QVariantMap properties{
        {QStringLiteral("pDialogType"), dialogType},
        {QStringLiteral("title"), QString::fromStdString(title)},
        {QStringLiteral("pSubtitle"), QString::fromStdString(subtitle)},
        {QStringLiteral("pDescription"), QString::fromStdString(description)},
        {QStringLiteral("pDialogImageSource"), QString::fromStdString(imageSource)},
        {QStringLiteral("pHyperlink"), QString::fromStdString(hyperlink)},
        {QStringLiteral("transientParent"), QVariant::fromValue(static_cast<QWindow*>(transientParent))},
        {QStringLiteral("pCheckBoxText"), QString::fromStdString(checkBoxText)},
        {QStringLiteral("pCheckBoxInitialState"), checkBoxInitialState},
    };
    // Initial properties are set before the object is completed, so the dialog's bindings first
    // run with these values and not with the defaults.
    QObject* object = component->createWithInitialProperties(properties, g_ui->engine->rootContext());
    auto* dialog = qobject_cast<UiDialogWindow*>(object);
    // Two cases end here: creation failed and the component lists the errors, or the root has
    // another type and the object must be deleted.
    if (dialog == nullptr) {
        for (const QQmlError& error : component->errors())
            XLOGE(kLogModule, "%s: %s", __func__, error.toString().toUtf8().constData());
        if (object != nullptr) {
            XLOGE(kLogModule, "%s: the message dialog is not a UiDialogWindow", __func__);
            delete object;
        }
        return nullptr;
    }
    return dialog;
}
