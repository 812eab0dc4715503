// The fixture of the handler tests: the player's record set up with recording
// fakes, a main window and backends that record, a scripted file picker, the
// simulated guest on the real call services and its "hcal" client.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "HcallFakes.h"
#include "LogCapture.h"
#include "PlrGuardedState.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gmsg/HcallCalls.h"
#include "guest/Guest.h"
#include "hcall/Hcall.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrHcall.h"
#include "plr/PlrHcallInt.h"
#include "plr/PlrWindow.h"
#include "win/WinWindowState.h"
#include "xpl/Xpl.h"

namespace hcalltest {

using plrfake::calls;

// Answers the pickers from the script and records what they were asked.
class ScriptedPicker : public PlrFilePicker {
public:
    QStringList openFiles(const QString& caption, const QString& folder, const QString& filter,
                          bool multiple) override {
        plrfake::record("openFiles", caption.toStdString(), filter.toStdString(), multiple);
        (void)folder;
        return files;
    }
    QString existingFolder(const QString& caption, const QString&) override {
        plrfake::record("existingFolder", caption.toStdString());
        return folder;
    }
    QStringList files;
    QString folder;
};

inline QGuiApplication* guiApp() {
    if (!QCoreApplication::instance()) {
        tvxtest::guiApp();
        // The player's own command line, with nothing to do.
        plrRegisterCommandLineOptions();
        plrParseCommandLine();
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

inline bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Index of the first line, or -1.
inline int indexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : int(it - lines.begin());
}

class HcallFixture : public testing::Test {
protected:
    void SetUp() override {
        guiApp();
        window_.emplace();
        ASSERT_EQ(xplInit(nullptr, dir_.file("player.log"), false), 0);
        log_.emplace();
        conf_ = dir_.file("tarvix.conf");
        tvxtest::writeFile(conf_, "tvx.instance.A.dpi=\"240\"\n");
        ASSERT_EQ(confInit(conf_, false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("A"), 0);
        static const bool dataDirSet = [] {
            std::string data = tvxtest::testRoot() + "/data";
            std::filesystem::create_directories(data);
            return xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
        }();
        ASSERT_TRUE(dataDirSet);
        reset();
        apps_.apps.clear();
        plrfake::g_appCache = &apps_;
        g_plr->instanceName = "A";
        g_plr->isHidden = false;
        g_plr->isWarmup = false;
        g_plr->firstAppDisplayedStatSent = false;
        g_plr->mainWindow = &*window_;
        g_plr->plrBackend = &backend_;
        g_plr->uiBackend = &ui_;
        plrtest::setForegroundPackage("");
        plrtest::setCmdLaunchPackages({});
        g_plr->cmdLinePackage.clear();
        g_plr->semaphorePackage.clear();
        g_plr->semaphoreHeld = false;
        g_plr->memOptMode = 0;
        g_plr->isTabletMode = false;
        g_plr->cursorName.clear();
        g_plr->readyPromise = std::promise<int>();
        g_plr->lumioBackend = &lumio_;
        g_plr->settingsWindow = nullptr;
        g_plr->bridgeClient = nullptr;
        std::filesystem::remove_all(plrSharedFolderDir());
        std::filesystem::create_directories(plrSharedFolderDir());
        g_mediaFolder = QString::fromStdString(dir_.file("media"));
        plrSetFilePicker(&picker_);
        plrSetUrlOpener([](const QUrl& url) {
            plrfake::record("openUrl", url.toString().toStdString());
            return true;
        });
        plrSetDialogHook([](const PlrDialogInfo& info) {
            plrfake::record("dialog", info.type, info.title.toStdString(), info.description.toStdString(),
                            info.button1Text.toStdString(), info.button2Text.toStdString(),
                            info.hyperlink.toStdString());
            lastDialog() = info;
        });
        plrSetState(StartingKernel);
        ASSERT_EQ(guest_.start(TVX_DEVSVC_PATH), 0);
        ASSERT_EQ(guest_.reader.start(guest_.driver), 0);
        ASSERT_EQ(hcal_.connect(guest_.driver), 0);
        plrfake::clearCalls();
    }
    void TearDown() override {
        drainWorker();
        guest_.stop();
        plrSetFilePicker(nullptr);
        plrSetUrlOpener({});
        plrSetDialogHook({});
        plrSetExtractTool("");
        g_plr->lumioBackend = nullptr;
        g_plr->settingsWindow = nullptr;
        g_plr->mainWindow = nullptr;
        g_plr->plrBackend = nullptr;
        g_plr->uiBackend = nullptr;
        plrfake::g_appCache = nullptr;
        log_.reset();
    }

    // The handlers' tasks still queued on the guest-call worker (the boot's last
    // steps, say) run before the fixture's objects go: the worker is one thread,
    // so a marker task ends after them; twice, for tasks those tasks posted.
    static void drainWorker() {
        for (int round = 0; round < 2; ++round) {
            auto done = std::make_shared<std::promise<void>>();
            std::future<void> ran = done->get_future();
            hcallPost([done] { done->set_value(); });
            EXPECT_TRUE(tvxtest::pumpUntil(
                [&ran] { return ran.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                std::chrono::seconds(20)))
                << "the guest-call worker did not run its queue";
        }
    }

    tvxtest::TempDir dir_;
    std::string conf_;
    std::optional<tvxtest::LogCapture> log_;
    std::optional<FakeMainWindow> window_;
    FakePlrBackend backend_;
    FakeUiBackend ui_;
    plrfake::FakeAppCache apps_;
    // The guest's "gcal" reader takes the host-to-guest calls the handlers send.
    GuestCallMachine guest_;
    // The guest's "hcal" client: every handler is reached through the real call service.
    GuestHcall hcal_;
    FakeLumioBackend lumio_;
    ScriptedPicker picker_;
    int barrier_ = 0;

    static PlrDialogInfo& lastDialog() {
        static PlrDialogInfo info;
        return info;
    }

    // Posts the call as the guest does, then waits until the worker ran it and
    // the GUI thread ran what it queued.
    void guestCall(uint32_t id, std::initializer_list<GmsgArg> args) {
        uint32_t status = 99;
        ASSERT_EQ(hcal_.call(id, std::span<const GmsgArg>(args.begin(), args.size()), &status), 0);
        ASSERT_EQ(status, 0u);
        drain();
    }
    // The worker runs posted calls in order: once a later call 45 is seen, the
    // earlier ones are done.
    void drain() {
        std::string mark = "setUpdateInterval(" + std::to_string(900000 + ++barrier_) + ")";
        const GmsgArg arg[] = {gmsgInt(900000 + barrier_)};
        uint32_t status = 99;
        ASSERT_EQ(hcal_.call(HCALL_SetUsageStatsUpdateInterval, arg, &status), 0);
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return has(calls(), mark); }));
        QCoreApplication::processEvents();
        plrfake::clearCallsMatching(mark);
    }

    std::vector<std::string> guestCalls(size_t count) {
        EXPECT_TRUE(guest_.reader.waitMessages(count, std::chrono::seconds(10)));
        std::vector<std::string> out;
        for (const GuestGcallMessage& m : guest_.reader.messages()) {
            std::string line = std::to_string(m.opcode) + "(";
            for (size_t k = 0; k < m.args.size(); ++k)
                line += (k ? ", " : "") + (m.args[k].kind == GMSG_STR ? m.texts[k] : std::to_string(m.args[k].i));
            out.push_back(line + ")");
        }
        return out;
    }
};

}  // namespace hcalltest
