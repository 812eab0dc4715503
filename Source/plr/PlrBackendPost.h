// How the backend's detached workers, and the window's, reach the GUI thread
// without outliving the application or the backend they post to.
#pragma once

#include <functional>

class QObject;

// Runs `work` at once on the GUI thread and queues it from any other. With a
// `context` (a live PlrBackend) the work is queued to it, so that it never
// runs after that backend is gone. False, and nothing is posted, once the
// application is being destroyed, without one, or once `context` is destroyed.
bool plrBackendPost(std::function<void()> work, QObject* context = nullptr);
// For a worker: sleeps `ms`, waking early when the application goes, then
// posts as plrBackendPost. False when nothing was posted.
bool plrBackendSleepThenPost(int ms, std::function<void()> work, QObject* context = nullptr);
// Starts `work` on a detached thread that is never joined; false (logged)
// when the system refuses the thread.
bool plrBackendStartWorker(const char* what, std::function<void()> work);
// The application exists and is not being destroyed.
bool plrBackendAppAlive();
// Every backend object from its construction to its destruction: work posted
// with it as context runs only in between.
void plrBackendLifeBegin(const QObject* backend);
void plrBackendLifeEnd(const QObject* backend);
