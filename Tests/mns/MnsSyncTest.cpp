// Input sync: the state machine on both sides against peers with real
// endpoints in this process (what each one received is recorded), a csm
// snapshot of the test's own, the texts published through csm, the list the
// sync window shows, and the bytes a follower gets.
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QThread>
#include <QVariant>

#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>

#include "IpcTestSupport.h"
#include "MnsTestSupport.h"
#include "QtTestSupport.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"

namespace mnstest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using tvxtest::Bytes;

// What reached the peers' endpoints: opcode and the packet, by peer.
struct Received {
    uint32_t opcode;
    Bytes packet;
    uint32_t senderPid;
};
struct Seen {
    std::mutex mutex;
    std::map<const void*, std::string> servers;
    std::map<std::string, std::vector<Received>> got;
};
Seen& seen() {
    static Seen s;
    return s;
}

bool record(IpcConnectionInfo*, const uint8_t* p, uint32_t len, uint8_t*, uint32_t) {
    std::lock_guard lock(seen().mutex);
    const std::string peer = seen().servers[QThread::currentThread()];
    seen().got[peer].push_back({ipcGetU32(p), Bytes(p, p + len), ipcCurrentSenderPid()});
    return true;
}

// The player window's functions the module calls by name.
class SyncRoot : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void fUpdateSyncUiState(QVariant syncing, QVariant isSource) {
        calls.push_back(std::string("ui ") + (syncing.toBool() ? "1" : "0") + (isSource.toBool() ? "1" : "0"));
    }
    Q_INVOKABLE void fPauseResumeSync() { calls.push_back("pause"); }
    Q_INVOKABLE void fCloseSyncWindow() { calls.push_back("close"); }
    std::vector<std::string> calls;  // GUI thread
};

class MnsSyncTest : public MnsTest {
protected:
    static void SetUpTestSuite() {
        tvxtest::qtApp();
        const std::string path = tvxtest::testRoot() + "/mns-sync.conf";
        std::string text;
        for (const char* n : {"A", "B", "C", "D", "E"})
            text += std::string("tvx.instance.") + n + ".display_name=\"Player " + n + "\"\n";
        tvxtest::writeFile(path, text);
        ASSERT_EQ(confInit(path, false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("A"), 0);
        for (const char* n : {"B", "C", "D", "E"}) {
            IpcServerThread* server = nullptr;
            ipcServerInit(&server, utlGetObjectName(std::string("plr_") + n), record);
            std::lock_guard lock(seen().mutex);
            seen().servers[server] = n;
        }
    }
    void SetUp() override {
        MnsTest::SetUp();
        mnsResetSyncForTest();
        g_mns->instanceName = "A";
        g_mns->qmlRoot = &root_;
        mnsSetSyncViewModel(&list_);
        csmSetExtraData("Stopped");
        {
            std::lock_guard lock(seen().mutex);
            seen().got.clear();
        }
    }
    void TearDown() override {
        settle();
        mnsResetSyncForTest();
        g_mns->qmlRoot = nullptr;
        mnsSetSyncViewModel(nullptr);
        MnsTest::TearDown();
    }
    // The posted list changes and QML calls run, and every queued packet is in.
    void settle() {
        mnsSyncWaitIdleForTest(5000);
        tvxtest::pumpUntil([] { return false; }, 50ms);
        for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
    }
    std::vector<uint32_t> opcodesAt(const std::string& peer) {
        settle();
        std::lock_guard lock(seen().mutex);
        std::vector<uint32_t> out;
        for (const Received& r : seen().got[peer]) out.push_back(r.opcode);
        return out;
    }
    std::vector<Received> receivedAt(const std::string& peer) {
        settle();
        std::lock_guard lock(seen().mutex);
        return seen().got[peer];
    }
    void ready(const std::string& name, const std::string& text) { mnsOnPeerStateChanged(name, 2, text); }
    int syncState() {
        XplLock lock(g_mns->mutex);
        return g_mns->syncState;
    }
    std::string table() {
        std::string out;
        for (const auto& [name, info] : mnsPeerSyncTableForTest())
            out += name + "=" + std::to_string(info.state) + (info.leader.empty() ? "" : "/" + info.leader) + " ";
        return out;
    }
    QStringList listed() {
        settle();
        return list_.names();
    }

    SyncRoot root_;
    MnsSyncViewModel list_;
};

TEST_F(MnsSyncTest, ALeaderStartsItsTargetsMirrorsToThemAndStopsEveryone) {
    QAbstractItemModelTester tester(&list_, QAbstractItemModelTester::FailureReportingMode::Warning);
    for (const char* n : {"B", "C", "D"}) ready(n, "Stopped");
    EXPECT_EQ(listed(), QStringList({"B", "C", "D"}));
    EXPECT_EQ(list_.data(list_.index(1), MnsSyncViewModel::DisplayNameRole).toString(), "Player C");

    // "E" stopped running a moment before: not in the table, so no call and no sender.
    mnsSyncInstances(QVariant(QStringList{"B", "C", "E"}));
    EXPECT_EQ(syncState(), MNS_SYNC_LEADER_SYNCING);
    EXPECT_EQ(csmGetExtraData(), "Source");
    EXPECT_EQ(table(), "B=3/A C=3/A D=0 ");
    {
        XplLock lock(g_mns->mutex);
        EXPECT_EQ(g_mns->syncedPeers.size(), 2u);
    }
    mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, 30, 0);
    const Bytes start = tvxtest::pkt(2015, {tvxtest::str("A"), tvxtest::str("B C E")});
    const std::vector<Received> atB = receivedAt("B");
    ASSERT_EQ(atB.size(), 2u);
    EXPECT_EQ(atB[0].packet, start);
    EXPECT_EQ(atB[1].packet, tvxtest::pkt(2011, {tvxtest::u32(30), tvxtest::u32(1)}));
    EXPECT_EQ(atB[1].senderPid, uint32_t(getpid())) << "the follower can tell its leader's process";
    EXPECT_THAT(opcodesAt("C"), ElementsAre(2015, 2011));
    EXPECT_THAT(opcodesAt("D"), ElementsAre(2015)) << "a peer not named only learns who leads";
    EXPECT_THAT(opcodesAt("E"), IsEmpty());
    EXPECT_EQ(listed(), QStringList({"B", "C", "D"})) << "the leader's own list stays";

    // Paused: nothing is mirrored; a second request resumes.
    mnsOnSyncPauseResumeRequested();
    EXPECT_EQ(syncState(), MNS_SYNC_LEADER_PAUSED);
    EXPECT_FALSE(mnsIsMacroOrSyncRunning());
    mnsHandleKeyEvent(0, UI_KEY_EVENT_RELEASE, 30, 0);
    EXPECT_THAT(opcodesAt("B"), ElementsAre(2015, 2011));
    mnsOnSyncPaused();  // the shortcut toggles on the leader too
    EXPECT_EQ(syncState(), MNS_SYNC_LEADER_SYNCING);

    mnsOnSyncStopped();
    EXPECT_EQ(syncState(), MNS_SYNC_NONE);
    EXPECT_EQ(csmGetExtraData(), "Stopped");
    EXPECT_EQ(table(), "B=0 C=0 D=0 ");
    EXPECT_THAT(opcodesAt("B"), ElementsAre(2015, 2011, 2016));
    EXPECT_THAT(opcodesAt("D"), ElementsAre(2015, 2016));
    EXPECT_EQ(receivedAt("C").back().packet, tvxtest::pkt(2016, {tvxtest::str("A")}));
    {
        XplLock lock(g_mns->mutex);
        EXPECT_TRUE(g_mns->syncedPeers.empty());
    }
    mnsOnSyncPauseResumeRequested();  // not leading: ignored
    EXPECT_EQ(syncState(), MNS_SYNC_NONE);
    settle();
    EXPECT_THAT(root_.calls, ElementsAre("ui 11", "pause", "pause", "ui 00"));
}

TEST_F(MnsSyncTest, AFollowerTakesOnlyItsLeadersStartStopAndInput) {
    for (const char* n : {"B", "C", "D", "E"}) ready(n, "Stopped");
    // A start that does not name this instance: the table learns, the list hides them.
    mnsSyncStart("B", "C D");
    EXPECT_EQ(syncState(), MNS_SYNC_NONE);
    EXPECT_EQ(table(), "B=2 C=3/B D=3/B E=0 ");
    EXPECT_EQ(listed(), QStringList({"E"}));

    mnsSyncStart("E", "A");
    EXPECT_EQ(syncState(), MNS_SYNC_FOLLOWER);
    EXPECT_EQ(mnsSyncLeaderForTest(), "E");
    EXPECT_EQ(csmGetExtraData(), "E");
    EXPECT_TRUE(mnsIsPlayingOrSyncing());
    // Outside an IPC server thread the sender is process 0: only input from there drives this one.
    EXPECT_TRUE(mnsIsBeingSyncedBy(0));
    EXPECT_FALSE(mnsIsBeingSyncedBy(uint32_t(getpid())));
    EXPECT_TRUE(listed().isEmpty());

    // The pause shortcut of a follower asks its leader.
    mnsOnSyncPaused();
    EXPECT_THAT(opcodesAt("E"), ElementsAre(2019));
    EXPECT_EQ(syncState(), MNS_SYNC_FOLLOWER);

    mnsSyncStop("B");  // not this instance's leader
    EXPECT_EQ(syncState(), MNS_SYNC_FOLLOWER);
    EXPECT_EQ(table(), "B=0 C=0 D=0 E=2 ");
    mnsSyncStop("E");
    EXPECT_EQ(syncState(), MNS_SYNC_NONE);
    EXPECT_EQ(csmGetExtraData(), "Stopped");
    EXPECT_FALSE(mnsIsBeingSyncedBy(0));
    EXPECT_EQ(listed(), QStringList({"B", "C", "D", "E"}));
    settle();
    EXPECT_THAT(root_.calls, ElementsAre("ui 10", "close", "ui 00"));
}

TEST_F(MnsSyncTest, PeersThatStopRunningEndTheirSyncs) {
    // This instance follows B, which leads C too; D is idle and listed; E leads F... here E follows D.
    for (const char* n : {"B", "C", "D"}) ready(n, "Stopped");
    ready("E", "D");  // a ready peer whose text names another instance follows it
    mnsSyncStart("B", "A C");
    EXPECT_EQ(table(), "B=2 C=3/B D=0 E=3/D ");
    EXPECT_EQ(listed(), QStringList({"D"}));

    mnsOnPeerStateChanged("B", 4, "");
    EXPECT_EQ(syncState(), MNS_SYNC_NONE) << "the leader stopped running";
    EXPECT_EQ(csmGetExtraData(), "Stopped");
    EXPECT_EQ(table(), "C=0 D=0 E=3/D ");
    EXPECT_EQ(listed(), QStringList({"D", "C"}));

    mnsOnPeerStateChanged("E", 3, "");  // D's last follower goes: D is idle again
    EXPECT_EQ(table(), "C=0 D=0 ");
    mnsOnPeerStateChanged("D", 4, "");  // an idle listed peer goes from the list
    EXPECT_EQ(listed(), QStringList({"C"}));
    mnsOnPeerStateChanged("Z", 4, "");  // unknown: ignored
    EXPECT_EQ(table(), "C=0 ");

    // Leading C alone: when C stops running, this instance is back to idle.
    mnsSyncInstances(QVariant(QStringList{"C"}));
    EXPECT_EQ(syncState(), MNS_SYNC_LEADER_SYNCING);
    mnsOnPeerStateChanged("C", 4, "");
    EXPECT_EQ(syncState(), MNS_SYNC_NONE);
    EXPECT_EQ(csmGetExtraData(), "Stopped");
    EXPECT_TRUE(listed().isEmpty());
    settle();
    EXPECT_THAT(root_.calls, ElementsAre("ui 10", "close", "ui 00", "ui 11", "ui 00"));
}

TEST_F(MnsSyncTest, TheListAddsANameOnceAndRemovesOnlyAnExactOne) {
    QAbstractItemModelTester tester(&list_, QAbstractItemModelTester::FailureReportingMode::Warning);
    list_.addInstance("B");
    list_.addInstance("B");
    list_.addInstance("C");
    list_.removeInstance("b");
    list_.removeInstance("Z");
    EXPECT_EQ(list_.names(), QStringList({"B", "C"}));
    EXPECT_TRUE(list_.setData(list_.index(0), true, MnsSyncViewModel::IsCheckedRole));
    EXPECT_TRUE(list_.data(list_.index(0), MnsSyncViewModel::IsCheckedRole).toBool());
    EXPECT_FALSE(list_.data(list_.index(5), MnsSyncViewModel::NameRole).isValid());
    EXPECT_FALSE(list_.data(list_.index(0), 7).isValid());
    EXPECT_EQ(list_.rowCount(list_.index(0)), 0);
    EXPECT_EQ(list_.roleNames().value(2), "displayName");
    list_.setData(list_.index(1), "old", MnsSyncViewModel::DisplayNameRole);
    list_.refreshDisplayNames();
    EXPECT_EQ(list_.data(list_.index(1), MnsSyncViewModel::DisplayNameRole).toString(), "Player C");
    list_.removeInstance("B");
    EXPECT_EQ(list_.names(), QStringList({"C"}));
    // A peer's name that no setting can hold (another player's message carries it) shows as itself.
    list_.addInstance("X.display");
    EXPECT_EQ(list_.data(list_.index(1), MnsSyncViewModel::DisplayNameRole).toString(), "X.display");
}

// A follower reads each touch point as id, state, x, y; a tablet point as 4
// unread bytes, x, y, state (little-endian).
TEST_F(MnsSyncTest, MirroredTouchAndTabletPointsHaveTheFollowersLayout) {
    std::vector<RecordingPeer*> peers = leadSync(1);
    ImapTouchPoint t;
    t.id = 7, t.x = 25.0f, t.y = 50.0f, t.state = 1;
    mnsHandleTouchEvent({t});
    MnsTabletPoint p;
    p.id = 3, p.x = 10.0f, p.y = 20.0f, p.type = 2;
    mnsHandleTabletEvent(p);
    const auto packets = peers[0]->packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0], tvxtest::pkt(2030, {tvxtest::blk(tvxtest::hex("07000000 01000000 0000c841 00004842"))}));
    EXPECT_EQ(packets[1], tvxtest::pkt(2031, {tvxtest::blk(tvxtest::hex("03000000 00002041 0000a041 02000000"))}));
}

// A follower that reads nothing holds back neither the leader's input nor the other followers.
TEST_F(MnsSyncTest, AStuckFollowerStallsNobody) {
    std::vector<RecordingPeer*> peers = leadSync(2);
    std::mutex gate;
    std::unique_lock stuck(gate);
    peers[0]->onSend = [&gate] { std::lock_guard wait(gate); };
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) mnsHandleKeyEvent(0, UI_KEY_EVENT_PRESS, 30, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return peers[1]->packetsNow() == 200u; }, 10s));
    stuck.unlock();
    EXPECT_EQ(peers[0]->packets().size(), 200u);
}

}  // namespace
}  // namespace mnstest

#include "MnsSyncTest.moc"
