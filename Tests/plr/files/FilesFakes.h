// Recording fakes of what the file and desktop services call, the main window
// they invoke, and the fixture that gives each case a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QVariant>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestSupport.h"
#include "appc/Appc.h"
#include "plr/PlrWindow.h"

namespace filesfake {

// Every recorded call in order, as "name(args)".
std::vector<std::string> calls();
std::vector<std::string> callsOf(const std::string& prefix);
void record(const std::string& call);
void clear();
// Waits (pumping the GUI thread) until a call starting with `prefix` was recorded.
bool waitFor(const std::string& prefix, size_t count = 1);

// The app cache the shortcuts read.
struct AppCache : AppcInstance {
    std::map<std::string, AppcAppInfo> apps;
    int getUserApp(const std::string& package, AppcAppInfo& out) override;
};
AppCache& appCache();

// Runs at each guest install call, before it is recorded.
extern std::function<void()> g_onGuestInstall;

}  // namespace filesfake

// The main window's QML functions that the services invoke.
class FakeMainWindow : public QQuickWindow {
    Q_OBJECT
public:
    Q_INVOKABLE void fShowAllImportFailedPopup();
    Q_INVOKABLE void fShowImportFolderUnsupportedPopup();
    Q_INVOKABLE void fShowQuestNotificationWindow(const QVariant& json, const QVariant& title, const QVariant& text,
                                                  const QVariant& button, const QVariant& redDot);
};

class FilesFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path shared() const;
    // Writes a file (and its folders).
    void writeFile(const std::filesystem::path& path, const std::string& text) const;

    tvxtest::TempDir dir_;
    std::optional<FakeMainWindow> window_;
    std::optional<tvxtest::LogCapture> log_;
    // The free bytes every space query answers; nullopt: the query fails.
    std::optional<uint64_t> available_ = UINT64_MAX / 2;
    std::vector<PlrDialogInfo> dialogs_;
};
