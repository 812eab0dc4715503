// One GUI application and one started UI toolkit per test process, and the helpers the UI suites share.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "ui/Ui.h"

namespace uitest {

// The application, the renderer choice and uiInit, once per process; an installation folder for the
// support programs the pages start.
inline void start() {
    static bool started = false;
    if (started) return;
    started = true;
    testInstallDir();
    tvxtest::guiApp();
    uiSetQtRenderer("Auto");
    uiInit();
}

// Warnings and errors the UI module logged (Qt's own diagnostics among them).
inline std::vector<std::string> problems(const tvxtest::LogCapture& log) {
    std::vector<std::string> out;
    for (const tvxtest::LoggedLine& line : log.lines(XLOG_MODULE_UI))
        if (line.level <= XLOG_LEVEL_W) out.push_back(line.text);
    return out;
}

// Creates an object from QML text in the engine's root context; null (and a test failure) on errors.
inline QObject* create(const QByteArray& qml, const QUrl& url = QUrl(QStringLiteral("qrc:/uitest.qml"))) {
    QQmlComponent component(uiGetQmlEngine());
    component.setData(qml, url);
    QObject* object = component.create(uiGetQmlEngine()->rootContext());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
}

// The value of a QML expression evaluated in the engine's root context.
inline QVariant eval(const QString& expression, QObject* scope = nullptr) {
    QQmlExpression e(uiGetQmlEngine()->rootContext(), scope, expression);
    bool undefined = false;
    QVariant value = e.evaluate(&undefined);
    EXPECT_FALSE(e.hasError()) << e.error().toString().toStdString();
    return value;
}

// Every item below `root` (depth first) that is an instance of `type` by class or QML name.
inline std::vector<QQuickItem*> items(QQuickItem* root, const char* type) {
    std::vector<QQuickItem*> out;
    std::vector<QQuickItem*> stack{root};
    while (!stack.empty()) {
        QQuickItem* item = stack.back();
        stack.pop_back();
        if (item->inherits(type) || QByteArray(item->metaObject()->className()).startsWith(QByteArray(type) + "_QML"))
            out.push_back(item);
        const QList<QQuickItem*> children = item->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

// The first item below `root` (an item or a window) with that object name; null when none has it.
inline QQuickItem* find(QObject* root, const QString& name) {
    QQuickItem* top = qobject_cast<QQuickItem*>(root);
    if (auto* window = qobject_cast<QQuickWindow*>(root)) top = window->contentItem();
    if (!top) return nullptr;
    for (QQuickItem* item : items(top, "QQuickItem"))
        if (item->objectName() == name) return item;
    return nullptr;
}

// Visible items of a QML type, in the order they are drawn.
inline std::vector<QQuickItem*> visibleItems(QQuickItem* root, const char* type) {
    std::vector<QQuickItem*> out;
    for (QQuickItem* item : items(root, type))
        if (item->isVisible()) out.push_back(item);
    return out;
}

// A configuration file with the instance "Pie64", loaded into the store as its current instance, for
// the settings pages; the tests read the file back.
class SettingsConf {
public:
    SettingsConf() {
        tvxtest::writeFile(path(),
                           "tvx.instance.Pie64.display_name=\"Pie64\"\n"
                           "tvx.instance.Pie64.fb_width=\"1280\"\n"
                           "tvx.instance.Pie64.fb_height=\"720\"\n"
                           "tvx.instance.Pie64.graphics_engine=\"aga\"\n"
                           "tvx.instance.Pie64.graphics_renderer=\"gl\"\n"
                           "tvx.instance.Pie64.cpus=\"2\"\n"
                           "tvx.instance.Pie64.ram=\"2048\"\n"
                           // The player's renderer said Vulkan runs: the launcher's graphics page offers it.
                           "tvx.instance.Pie64.vulkan_supported=\"1\"\n"
                           "tvx.locale=\"en-US\"\n");
        EXPECT_EQ(confInit(path(), false, false), 0);
        EXPECT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    ~SettingsConf() { confDiscard(); }
    std::string path() const { return dir_.file("tarvix.conf"); }
    std::string text() const { return tvxtest::readFile(path()); }
    bool has(const std::string& line) const { return text().find(line + "\n") != std::string::npos; }

private:
    tvxtest::TempDir dir_;
};

}  // namespace uitest
