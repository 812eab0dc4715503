// What the guest-call handlers share: queued calls of QML functions by name
// and functors posted to the GUI thread.
#pragma once

#include <QVariant>

#include <functional>
#include <initializer_list>

class QObject;

// The main window, or its descendant of that object name; null when there is none.
QObject* plrHcallQmlTarget(const char* childName = nullptr);
// Invokes the QML function on `target` (automatic connection: queued from another
// thread); nothing when `target` is null. At most four arguments.
void plrHcallPostQml(QObject* target, const char* function, std::initializer_list<QVariant> args = {});
// Runs `work` on the GUI thread (the application object's); queued from another thread.
void plrHcallPostToApp(std::function<void()> work);
// Runs `work` on the main window's thread; dropped when there is no main window.
void plrHcallPostToMainWindow(std::function<void()> work);
