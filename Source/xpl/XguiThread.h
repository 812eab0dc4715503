// The check of the functions documented as "GUI thread only": on in builds
// with assertions (the contracts pass of scripts/test), nothing otherwise.
// Before the application object exists any thread may call them.
#pragma once

#include <QCoreApplication>
#include <QThread>

#include <cassert>

inline bool xplIsGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

#define XPL_ASSERT_GUI_THREAD() assert(xplIsGuiThread())
