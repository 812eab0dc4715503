// Finding what the player window's QML shows: its top-level windows by object name
// (toasts, pop-ups, dialogs) and the toasts' texts, waiting with generous bounds.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QString>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <vector>

#include "QtTestSupport.h"
#include "plr/window/PlrUi.h"

namespace plrqml {

// A reference screenshot's name at this run's scale: "<name>_<n>x".
inline QString scaled(const char* name) {
    return QStringLiteral("%1_%2x").arg(QLatin1String(name)).arg(plrGetQtScaleFactor());
}

// Lets the windows draw and settle (about 300 ms) before a grab.
inline void pause() {
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// The visible top-level window with this object name, or null.
inline QQuickWindow* shownWindow(const QString& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == name && window->isVisible()) return qobject_cast<QQuickWindow*>(window);
    return nullptr;
}

inline QQuickWindow* waitForWindow(const QString& name) {
    QQuickWindow* found = nullptr;
    tvxtest::pumpUntil([&] { return (found = shownWindow(name)) != nullptr; }, std::chrono::seconds(5));
    return found;
}

inline bool waitGone(const QString& name) {
    return tvxtest::pumpUntil([&] { return shownWindow(name) == nullptr; }, std::chrono::seconds(5));
}

// The texts of the toasts on screen.
inline std::vector<QString> toasts() {
    std::vector<QString> out;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == QLatin1String("plrToast") && window->isVisible())
            out.push_back(window->property("text").toString());
    return out;
}

// The toast on screen with this text: a late toast of an earlier case may show beside it.
inline QQuickWindow* shownToast(const QString& text) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == QLatin1String("plrToast") && window->isVisible() &&
            window->property("text").toString() == text)
            return qobject_cast<QQuickWindow*>(window);
    return nullptr;
}

inline bool toastShown(const QString& text, std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    return tvxtest::pumpUntil(
        [&] {
            const auto shown = toasts();
            return std::find(shown.begin(), shown.end(), text) != shown.end();
        },
        wait);
}

}  // namespace plrqml
