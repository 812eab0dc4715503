// A macro folder of each case's own, the host's calls recorded, the log kept.
#pragma once

#include <gmock/gmock.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestSupport.h"
#include "ipc/Ipc.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsSync.h"
#include "xpl/Xlog.h"

namespace mnstest {

// What the fake host functions were called with ("ui 1", "volume 0 7 15").
std::vector<std::string> hostCalls();
void clearHostCalls();
// What the fake host answers; reset by MnsTest.
struct HostKnobs {
    bool editingTextField = false;
    bool shortcutsEnabled = true;
    std::vector<std::string> shuttingDown;  // plrIsInstanceInShutdownListMns
};
HostKnobs& hostKnobs();

// A copy of a guarded field of the macro record, read under its lock (the
// clang build refuses a bare access).
template <class T>
T locked(T MnsGlobal::*field) {
    XplLock lock(g_mns->mutex);
    return g_mns->*field;
}
inline void setSyncState(MnsSyncState state) {
    XplLock lock(g_mns->mutex);
    g_mns->syncState = state;
}

inline std::string dataFile(const std::string& name) {
    return tvxtest::readFile(std::string(MNS_TEST_DATA) + "/" + name);
}

inline QJsonObject object(const std::string& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// The MNS lines at error and warning level.
inline std::vector<std::string> problems(const tvxtest::LogCapture& log) {
    std::vector<std::string> out;
    for (const tvxtest::LoggedLine& l : log.lines(XLOG_MODULE_MNS))
        if (l.level <= XLOG_LEVEL_W) out.push_back(l.text);
    return out;
}

// A sync peer that keeps the packets sent to it.
class RecordingPeer : public IpcClient {
public:
    int ipcSendToServer(const void* data, int len, bool) override {
        std::lock_guard lock(mutex_);
        const auto* p = static_cast<const uint8_t*>(data);
        packets_.emplace_back(p, p + len);
        if (onSend) onSend();
        return 0;
    }
    // What was sent once every sync sender has sent its queue.
    std::vector<std::vector<uint8_t>> packets() const {
        mnsSyncWaitIdleForTest(5000);
        std::lock_guard lock(mutex_);
        return packets_;
    }
    size_t packetsNow() const {
        std::lock_guard lock(mutex_);
        return packets_.size();
    }
    std::function<void()> onSend;

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> packets_;
};

class MnsTest : public testing::Test {
protected:
    void SetUp() override {
        mnsSetMacroFolder(folder_.path() + "/UserScripts");
        clearHostCalls();
        hostKnobs() = HostKnobs{};
        log_.clear();
    }
    void TearDown() override {
        mnsResetSyncForTest();
        mnsSyncWaitIdleForTest(5000);
        XplLock lock(g_mns->mutex);
        g_mns->lastPressedKeyEvent.reset();
        g_mns->lastPressedMouseEvent.reset();
        g_mns->macroViewModel.reset();
        g_mns->macroState = MNS_MACRO_STOPPED;
        g_mns->reloadPending = false;
    }
    std::string macroFolder() const { return folder_.path() + "/UserScripts"; }
    std::string eventFile(const std::string& name) const { return macroFolder() + "/" + name + ".json"; }
    // Peers this instance leads; owned by their senders in the module record.
    std::vector<RecordingPeer*> leadSync(int peers) {
        std::vector<RecordingPeer*> out;
        XplLock lock(g_mns->mutex);
        for (int i = 0; i < peers; ++i) {
            auto peer = std::make_unique<RecordingPeer>();
            out.push_back(peer.get());
            g_mns->syncedPeers.push_back(std::make_unique<MnsSyncPeer>(std::move(peer)));
        }
        g_mns->syncState = MNS_SYNC_LEADER_SYNCING;
        return out;
    }

    tvxtest::TempDir folder_;
    tvxtest::LogCapture log_;
};

}  // namespace mnstest
