// Shared by the core service thread, dialog, stop and camera tests: a record of
// the neighbouring calls (the fakes in CoreFakes.cpp write it), a machine that
// records what it is asked, a UI backend that records the help it opens, and
// the player record reset for each case.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "plr/PlrCore.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "ui/Ui.h"
#include "vmmgr/Vmmgr.h"

namespace coretest {

using namespace std::chrono_literals;

// The neighbouring calls in the order they came, as "name" or "name arguments".
class CallLog {
public:
    void add(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
    }
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    size_t count(const std::string& call) const {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (const std::string& c : calls_) n += c == call;
        return n;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

CallLog& calls();

class FakeMachine : public VmmgrMachine {
public:
    int start() override { return 0; }
    int stop() override {
        ++stops;
        if (stopThrows) throw VmmgrMachineStopFailed();
        return 0;
    }
    int resume() override {
        ++resumes;
        return 0;
    }
    int waitForFinish() override { return 0; }
    int configVDNoFlush(bool) override { return 0; }
    void setDeviceInterrupt(uint64_t, int) override {}
    void* mapGuestMemory(uint64_t, uint64_t, uint64_t) override { return nullptr; }
    void unmapGuestMemory(uint64_t, void*, uint64_t) override {}

    std::atomic<int> stops{0};
    std::atomic<int> resumes{0};
    std::atomic<bool> stopThrows{false};
};

class RecordingUiBackend : public UiBackend {
public:
    void openHelpArticle(const QString& key) override { calls().add("openHelpArticle " + key.toStdString()); }
    void openRawModeHelp() override { calls().add("openRawModeHelp"); }
};

// Stands in for a dialog window: the core service thread's dialogs close it by name.
class FakeWindow : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void close() { ++closes; }
    int closes = 0;
};

// The dialogs shown while the player is visible.
class DialogLog {
public:
    DialogLog() {
        plrSetDialogHook([this](const PlrDialogInfo& info) {
            std::lock_guard lock(mutex_);
            dialogs_.push_back(info);
        });
    }
    ~DialogLog() { plrSetDialogHook({}); }
    std::vector<PlrDialogInfo> all() const {
        std::lock_guard lock(mutex_);
        return dialogs_;
    }
    size_t size() const { return all().size(); }
    PlrDialogInfo last() const {
        std::lock_guard lock(mutex_);
        return dialogs_.back();
    }
    // Pumps the GUI thread until `n` dialogs were shown.
    bool waitFor(size_t n) {
        return tvxtest::pumpUntil([&] { return size() >= n; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<PlrDialogInfo> dialogs_;
};

// Under the machine's lock (taken also when there is none), so that a
// watchdog still waiting finds none.
inline void dropMachine() {
    plrWithMachine("test", [](VmmgrMachine&) { g_plr->machine = nullptr; });
}

// Resets the fields of g_plr these parts read and write: the application
// object exists, the player is visible and Initializing, nothing was asked.
inline void resetPlr(UiBackend* ui) {
    tvxtest::qtApp();
    plrtest::setState(Initializing);
    g_plr->instanceName = "Nougat32";
    g_plr->bridgeClient = nullptr;
    g_plr->isHidden = false;
    g_plr->isWarmup = false;
    g_plr->instanceSelected = false;
    g_plr->coreSvcErr = 0;
    plrtest::setStateReason("");
    g_plr->silentProblemReport = false;
    dropMachine();
    g_plr->uiBackend = ui;
    g_plr->plrBackend = nullptr;
    g_plr->qmlRoot = nullptr;
    g_plr->coreDialogWindow = nullptr;
    g_plr->vmLoopAwaitingAnswer = false;
    g_plr->ecoMode = false;
    g_plr->restartRequested = false;
    plrtest::setForegroundPackage("");
    g_plr->multiCameraNoticePackages.clear();
    g_plr->multiCameraNoticeShown = false;
    plrGuiAnswerReset();
    calls().clear();
}

// Runs the application's event loop until something quits it or `limit`
// passes; true when it was quit.
inline bool quitsWithin(std::chrono::milliseconds limit) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    timer.start(limit);
    return QCoreApplication::exec() == 0;
}

class PlrFixture : public testing::Test {
protected:
    void SetUp() override {
        resetPlr(&ui_);
        log_.clear();
    }
    void TearDown() override {
        dropMachine();
        g_plr->uiBackend = nullptr;
    }
    bool logged(const std::string& part) const { return log_.contains(XLOG_MODULE_PLR, part); }
    size_t loggedCount(const std::string& part) const {
        size_t n = 0;
        for (const std::string& t : log_.texts(XLOG_MODULE_PLR)) n += t.find(part) != std::string::npos;
        return n;
    }
    // Runs the GUI thread's queued work for a while.
    static void pump(std::chrono::milliseconds time = 50ms) {
        tvxtest::pumpUntil([] { return false; }, time);
    }

    tvxtest::LogCapture log_;
    RecordingUiBackend ui_;
};

}  // namespace coretest
