// For suites whose code needs the process's QCoreApplication (the IPC threads'
// event loops do): one application object, made on the main thread by the
// first test that asks, and a wait that keeps the main thread's events moving.
#pragma once

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace tvxtest {

inline QCoreApplication* qtApp() {
    static int argc = 1;
    static char name[] = "tvxtest";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);  // lives until exit
    return QCoreApplication::instance();
}

// Runs the main thread's events until `done` holds or `timeout` passes; true when it held.
template <typename Done>
bool pumpUntil(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace tvxtest
