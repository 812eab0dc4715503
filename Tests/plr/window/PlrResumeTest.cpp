// The system's resume from sleep: logind's PrepareForSleep on a system bus of
// the test's own (a private bus daemon) becomes WM_POWERBROADCAST, and the
// player asks the guest to resynchronise its clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QQuickWindow>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <string>

#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "TestSupport.h"

namespace {

class PlrResumeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The stand-in looks for the system bus once, when the window starts.
        if (QCoreApplication::instance() != nullptr) return;
        dir_ = new tvxtest::TempDir();
        address_ = "unix:path=" + dir_->file("system_bus");
        const std::string pidFile = dir_->file("bus.pid");
        const std::string command =
            "dbus-daemon --session --fork --address=" + address_ + " --print-pid=3 3>" + pidFile;
        if (std::system(command.c_str()) != 0) return;
        pid_ = std::atoi(tvxtest::readFile(pidFile).c_str());
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1);
        plrtest::startWindow();
    }
    static void TearDownTestSuite() {
        if (pid_ > 0) kill(pid_, SIGTERM);
        pid_ = 0;
    }
    static tvxtest::TempDir* dir_;
    static std::string address_;
    static int pid_;
};
tvxtest::TempDir* PlrResumeTest::dir_ = nullptr;
std::string PlrResumeTest::address_;
int PlrResumeTest::pid_ = 0;

bool waitForCall(const std::string& prefix) {
    for (int i = 0; i < 300 && plrfake::callsOf(prefix).empty(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return !plrfake::callsOf(prefix).empty();
}

TEST_F(PlrResumeTest, LogindResumeResynchronisesTheGuestClock) {
    if (pid_ == 0) GTEST_SKIP() << "needs a process of its own and dbus-daemon";
    g_plr->mainWindow->show();
    QDBusConnection logind = QDBusConnection::connectToBus(QString::fromStdString(address_), "login1");
    ASSERT_TRUE(logind.isConnected());
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    QDBusConnection stranger = QDBusConnection::connectToBus(QString::fromStdString(address_), "stranger");
    ASSERT_TRUE(stranger.isConnected());
    auto prepareForSleep = [](bool sleeping) {
        QDBusMessage m = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                    QStringLiteral("org.freedesktop.login1.Manager"),
                                                    QStringLiteral("PrepareForSleep"));
        m << sleeping;
        return m;
    };
    plrfake::clear();
    // Going to sleep, and a resume from a client that is not logind, change nothing.
    ASSERT_TRUE(logind.send(prepareForSleep(true)));
    ASSERT_TRUE(stranger.send(prepareForSleep(false)));
    EXPECT_FALSE(waitForCall("gcallSynchronizeTime(")) << "only logind's resume counts";
    ASSERT_TRUE(logind.send(prepareForSleep(false)));
    EXPECT_TRUE(waitForCall("gcallSynchronizeTime("));
    EXPECT_EQ(plrfake::callsOf("gcallSynchronizeTime(").size(), 1u);
}

}  // namespace
