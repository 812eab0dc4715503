// Input sync: which instance leads whom, what each one publishes as its csm
// text ("Stopped", "Source" or its leader's name), and the list of idle peers
// the sync window offers. Every step runs under the module mutex; packets go
// out through the peers' own senders, never from under it.
#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

#include <algorithm>
#include <mutex>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "imap/Imap.h"
#include "ipc/Ipc.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrClient.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_MNS;

// Under the module mutex but `model` (the GUI thread's).
struct SyncState {
    // Meaningful while syncState is MNS_SYNC_FOLLOWER, so readers test that state first.
    std::string leader;
    uint32_t leaderPid = 0;  // the leader's process, which alone may drive this one
    // Keyed by instance name. This instance keeps its own role in g_mns->syncState, and
    // mnsSyncStart skips its own name when filling the table.
    std::map<std::string, MnsPeerSyncInfo> peers;
    MnsSyncViewModel* model = nullptr;
};

// Allocated once and never freed, so a call that arrives during static destruction still finds it.
SyncState& peerSync() {
    static SyncState* s = new SyncState;
    return *s;
}

// Must build the same name as MnsSyncPeer::forInstance, because a follower's sender is found by
// comparing this with its serverName().
std::string endpointOf(const std::string& instance) { return utlGetObjectName("plr_" + instance); }

// QML of the player window, after the module mutex is released (its handlers
// may call back into the module).
void invokeLater(const char* function, QVariantList args = {}) {
    QObject* root = g_mns->qmlRoot;
    if (!root) return;
    // The lambda keeps the bare `function` pointer, so callers must pass text that outlives the
    // queued call; the callers here pass literals. With the window as context, Qt drops the call
    // if the window is destroyed first.
    QMetaObject::invokeMethod(
        root, [function, args] { mnsInvokeRoot(function, args); }, Qt::QueuedConnection);
}

// Moves a list change to the GUI thread, where the model asserts it must run. The model is looked
// up when the call runs, not when it is queued. Calls queued to one context run in the order
// posted, so a removal followed by an addition of the same name leaves the row listed.
void postToList(void (MnsSyncViewModel::*op)(const std::string&), const std::string& name) {
    QObject* context = g_mns->qmlRoot ? g_mns->qmlRoot : QCoreApplication::instance();
    if (!context) return;
    QMetaObject::invokeMethod(
        context,
        [op, name] {
            if (MnsSyncViewModel* model = peerSync().model) (model->*op)(name);
        },
        Qt::QueuedConnection);
}

void addLater(const std::string& name) { postToList(&MnsSyncViewModel::addInstance, name); }
void removeLater(const std::string& name) { postToList(&MnsSyncViewModel::removeInstance, name); }

// A one-packet client: the packet goes out on its own thread, then the client goes.
void sendOnce(const std::string& instance, MnsSyncPeer::Send send) {
    // The temporary peer is destroyed at the end of this statement. That closes its queue, but its
    // thread still sends the packet before it ends.
    MnsSyncPeer::forInstance(instance)->post(std::move(send));
}

// Resets the state, the published text and the window's display. The leader's name and pid and the
// followers' senders are left to the caller.
void toIdle(const char* why) XPL_REQUIRES(g_mns->mutex) {
    XLOGI(kLogModule, "%s: sync state %d -> 0", why, int(g_mns->syncState));
    g_mns->syncState = MNS_SYNC_NONE;
    csmSetExtraData("Stopped");
    invokeLater("fUpdateSyncUiState", {false, false});
}

// "a b" gives "a", then from = 2 finds no more blanks and gives "b". Text without a blank comes
// back as a single entry, even when it is empty.
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(' ', from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// A follower whose leader stopped goes idle. A leader drops the stopped follower's sender, and
// goes idle itself once no sender is left.
void updateSelfStateOnInstanceStopped(const std::string& name) XPL_REQUIRES(g_mns->mutex) {
    if (g_mns->syncState == MNS_SYNC_FOLLOWER && peerSync().leader == name) {
        peerSync().leader.clear();
        peerSync().leaderPid = 0;
        toIdle("mnsUpdateSelfStateOnInstanceStopped");
        return;
    }
    if (g_mns->syncState != MNS_SYNC_LEADER_PAUSED && g_mns->syncState != MNS_SYNC_LEADER_SYNCING) return;
    const std::string endpoint = endpointOf(name);
    auto& peers = g_mns->syncedPeers;
    auto it = std::find_if(peers.begin(), peers.end(), [&](const auto& p) { return p->serverName() == endpoint; });
    if (it != peers.end()) {
        XLOGI(kLogModule, "Before erasing %s", endpoint.c_str());
        // Destroys the sender; packets already queued still go out on its thread.
        peers.erase(it);
        XLOGI(kLogModule, "After erasing %s", endpoint.c_str());
        removeLater(name);
    }
    if (peers.empty()) toIdle("mnsUpdateSelfStateOnInstanceStopped");
}

// The caller must have checked that this instance leads: from any other state the toggle would
// land on MNS_SYNC_LEADER_PAUSED.
void togglePause() XPL_REQUIRES(g_mns->mutex) {
    g_mns->syncState = g_mns->syncState == MNS_SYNC_LEADER_PAUSED ? MNS_SYNC_LEADER_SYNCING : MNS_SYNC_LEADER_PAUSED;
    XLOGI(kLogModule, "%s: sync state %d", "mnsSyncPauseResume", int(g_mns->syncState));
    invokeLater("fPauseResumeSync");
}

}  // namespace

MnsSyncViewModel* mnsSyncViewModel() { return peerSync().model; }

void mnsSetSyncViewModel(MnsSyncViewModel* model) { peerSync().model = model; }

// Every peer in the table is told of the start, not just the targets, so that the others can take
// the leader and its followers off their own lists. With peers B, C and D and targets B and C,
// instance A posts ("A", "B C") to all three but keeps senders for B and C alone. A target missing
// from the table gets no sender.
void mnsSyncInstances(const QVariant& instances) {
    std::vector<std::string> targets;
    for (const QString& name : instances.toStringList()) targets.push_back(name.toStdString());
    std::string blankJoined, commaJoined;
    for (const std::string& t : targets) {
        // The packet needs blanks because mnsSyncStart splits the names at them; the comma form
        // goes to the statistics call.
        blankJoined += (blankJoined.empty() ? "" : " ") + t;
        commaJoined += (commaJoined.empty() ? "" : ",") + t;
    }
    XplLock lock(g_mns->mutex);
    XLOGI(kLogModule, "%s: targets = %s", __func__, blankJoined.c_str());
    g_mns->syncState = MNS_SYNC_LEADER_SYNCING;
    csmSetExtraData("Source");
    invokeLater("fUpdateSyncUiState", {true, true});
    const std::string own = g_mns->instanceName;
    for (auto& [name, info] : peerSync().peers) {
        auto peer = MnsSyncPeer::forInstance(name);
        peer->post([own, blankJoined](IpcClient* c) { plrMnsSyncStartRpc(c, own.c_str(), blankJoined.c_str()); });
        if (std::find(targets.begin(), targets.end(), name) == targets.end()) continue;  // the peer sends and goes
        info.state = MNS_SYNC_FOLLOWER;
        info.leader = own;
        g_mns->syncedPeers.push_back(std::move(peer));
    }
    cldSendSyncStats(mnsCurrentPackage(), confGetCurrentInstance(), commaJoined);
}

// Peers that do not follow are told as well, since mnsSyncStart made them record this instance as
// leading.
void mnsOnSyncStopped() {
    XplLock lock(g_mns->mutex);
    toIdle(__func__);
    const std::string own = g_mns->instanceName;
    auto stop = [own](IpcClient* c) { plrMnsSyncStopRpc(c, own.c_str()); };
    for (auto& [name, info] : peerSync().peers) {
        // A follower hears the stop after the events queued for it.
        const std::string endpoint = endpointOf(name);
        auto it = std::find_if(g_mns->syncedPeers.begin(), g_mns->syncedPeers.end(),
                               [&](const auto& p) { return p->serverName() == endpoint; });
        if (it != g_mns->syncedPeers.end())
            (*it)->post(stop);
        else
            sendOnce(name, stop);
        // No row is added back here, because mnsSyncInstances took none away.
        if (info.leader == own) info = MnsPeerSyncInfo{};
    }
    // Destroys the senders after the stop is queued on each, so every follower's queue still
    // drains, stop last.
    g_mns->syncedPeers.clear();
}

// The check keeps togglePause's precondition; an idle or following instance leaves its state
// alone.
void mnsOnSyncPauseResumeRequested() {
    XplLock lock(g_mns->mutex);
    if (g_mns->syncState != MNS_SYNC_LEADER_PAUSED && g_mns->syncState != MNS_SYNC_LEADER_SYNCING) {
        XLOGI(kLogModule, "%s: not leading; ignored", __func__);
        return;
    }
    togglePause();
}

// A follower does not change its own state: it asks its leader to toggle, since paused or syncing
// is recorded on the leader's side.
void mnsOnSyncPaused() {
    XplLock lock(g_mns->mutex);
    switch (g_mns->syncState) {
        case MNS_SYNC_FOLLOWER: sendOnce(peerSync().leader, [](IpcClient* c) { plrMnsSyncPauseResumeRpc(c); }); break;
        case MNS_SYNC_LEADER_PAUSED:
        case MNS_SYNC_LEADER_SYNCING: togglePause(); break;
        default: break;
    }
}

// With leader A and targets "B C", B finds its own name, follows A, records A as leading and C as
// following, and takes both off its list. D, not named, keeps its own state but records A, B and C
// in the same way.
void mnsSyncStart(const std::string& leader, const std::string& targets) {
    const uint32_t senderPid = ipcCurrentSenderPid();
    const std::vector<std::string> names = splitAtBlanks(targets);
    XplLock lock(g_mns->mutex);
    const std::string own = g_mns->instanceName;
    // Compares whole names, so an instance "tv1" is not matched by a target "tv10".
    if (std::find(names.begin(), names.end(), own) != names.end()) {
        XLOGI(kLogModule, "%s: following %s", __func__, leader.c_str());
        g_mns->syncState = MNS_SYNC_FOLLOWER;
        peerSync().leader = leader;
        // Kept beside the name so that mnsSyncStop and mnsIsBeingSyncedBy can tell the leader's
        // process from another one using its name.
        peerSync().leaderPid = senderPid;
        // Peers read a text other than "Stopped" and "Source" as the name of the leader being
        // followed.
        csmSetExtraData(leader);
        imapSetWindowFocus(true);
        invokeLater("fUpdateSyncUiState", {true, false});
        invokeLater("fCloseSyncWindow");
    }
    peerSync().peers[leader] = MnsPeerSyncInfo{MNS_SYNC_LEADER_SYNCING, {}};
    removeLater(leader);
    for (const std::string& name : names) {
        if (name == own) continue;
        peerSync().peers[name] = MnsPeerSyncInfo{MNS_SYNC_FOLLOWER, leader};
        removeLater(name);
    }
}

// Besides ending this instance's own following, it returns the leader and the followers recorded
// under it to idle and to the list. A stop naming some other leader leaves this instance's own
// state unchanged.
void mnsSyncStop(const std::string& leader) {
    const uint32_t senderPid = ipcCurrentSenderPid();
    XplLock lock(g_mns->mutex);
    if (g_mns->syncState == MNS_SYNC_FOLLOWER && peerSync().leader == leader) {
        if (senderPid != peerSync().leaderPid) {
            XLOGE(kLogModule, "%s: a stop naming %s from another process (%u); still following", __func__,
                  leader.c_str(), senderPid);
        } else {
            peerSync().leader.clear();
            peerSync().leaderPid = 0;
            toIdle(__func__);
        }
    }
    peerSync().peers[leader] = MnsPeerSyncInfo{};
    addLater(leader);
    for (auto& [name, info] : peerSync().peers) {
        if (info.state != MNS_SYNC_FOLLOWER || info.leader != leader) continue;
        info = MnsPeerSyncInfo{};
        addLater(name);
    }
}

// The state is tested too, because leaderPid counts only while following.
bool mnsIsBeingSyncedBy(uint32_t senderPid) {
    XplLock lock(g_mns->mutex);
    return g_mns->syncState == MNS_SYNC_FOLLOWER && peerSync().leaderPid == senderPid;
}

// A ready peer is recorded from its text: "Stopped" is idle, "Source" is leading, and "A" is
// following A. In any other csm state the peer is taken as gone, and whoever depended on it is put
// right.
void mnsOnPeerStateChanged(const std::string& name, int state, const std::string& extraData) {
    XplLock lock(g_mns->mutex);
    XLOGI(kLogModule, "%s: %s state %d, %s", __func__, name.c_str(), state, extraData.c_str());
    auto& peers = peerSync().peers;
    if (state == CSM_STATE_READY) {
        MnsPeerSyncInfo& info = peers[name];
        if (extraData == "Stopped") {
            info = MnsPeerSyncInfo{};
            // Repeated reports are harmless, since addInstance ignores a name already listed.
            addLater(name);
        } else if (extraData == "Source") {
            info = MnsPeerSyncInfo{MNS_SYNC_LEADER_SYNCING, {}};
        } else {
            info = MnsPeerSyncInfo{MNS_SYNC_FOLLOWER, extraData};
        }
        return;
    }
    auto it = peers.find(name);
    if (it == peers.end()) return;
    // Settles this instance's own role first, because the test of syncState further down relies on
    // the result.
    updateSelfStateOnInstanceStopped(name);
    // A copy, because erasing the entry destroys the original and the leader's name is still
    // needed below.
    const MnsPeerSyncInfo former = it->second;
    peers.erase(it);
    if (former.state == MNS_SYNC_NONE) {
        removeLater(name);
    } else if (former.state == MNS_SYNC_LEADER_PAUSED || former.state == MNS_SYNC_LEADER_SYNCING) {
        // With their leader gone, its followers count as idle and are offered again.
        for (auto& [other, info] : peers) {
            if (info.state != MNS_SYNC_FOLLOWER || info.leader != name) continue;
            info = MnsPeerSyncInfo{};
            addLater(other);
        }
    } else if (former.state == MNS_SYNC_FOLLOWER) {
        const std::string& leader = former.leader;
        // A leader that lost its last follower is idle again. Seen from D, if A led only B and B
        // goes, A returns to the list; if C still follows A, A stays recorded as leading.
        const bool followed = std::any_of(peers.begin(), peers.end(), [&](const auto& p) {
            return p.second.state == MNS_SYNC_FOLLOWER && p.second.leader == leader;
        });
        // The table scan does not cover this instance's own role, so it is checked apart: while it
        // follows, no leader is released here.
        if (leader != g_mns->instanceName && !followed && g_mns->syncState != MNS_SYNC_FOLLOWER) {
            peers[leader] = MnsPeerSyncInfo{};
            addLater(leader);
        }
    }
}

// Queued because refreshDisplayNames must run on the GUI thread.
void mnsOnConfChanged() {
    QObject* context = g_mns->qmlRoot ? g_mns->qmlRoot : QCoreApplication::instance();
    if (!context) return;
    QMetaObject::invokeMethod(
        context,
        [] {
            if (MnsSyncViewModel* model = peerSync().model) model->refreshDisplayNames();
        },
        Qt::QueuedConnection);
}

// Returns a copy made under the mutex, so a test can inspect it without holding the lock.
std::map<std::string, MnsPeerSyncInfo> mnsPeerSyncTableForTest() {
    XplLock lock(g_mns->mutex);
    return peerSync().peers;
}

std::string mnsSyncLeaderForTest() {
    XplLock lock(g_mns->mutex);
    return peerSync().leader;
}

// Clears the state silently: no csm text is published, the window is not told and the list model
// keeps its rows.
void mnsResetSyncForTest() {
    XplLock lock(g_mns->mutex);
    peerSync().peers.clear();
    peerSync().leader.clear();
    peerSync().leaderPid = 0;
    g_mns->syncedPeers.clear();
    g_mns->syncState = MNS_SYNC_NONE;
}
