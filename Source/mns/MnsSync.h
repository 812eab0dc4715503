// Input sync between instances: the peer table, the leader's per-follower
// senders and the list of instances the sync window offers.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IpcClient;

// One peer's packets, sent in order on a thread of its own, so that the input
// thread that mirrors an event only queues it and a peer that stops reading
// holds back nobody else. Destroying it closes the queue: what is queued still
// goes out, then the thread frees the client.
class MnsSyncPeer {
public:
    using Send = std::function<void(IpcClient*)>;
    // More queued events than this and a peer is taken as stuck: later ones are dropped.
    static constexpr size_t kMaxQueued = 4096;

    explicit MnsSyncPeer(std::unique_ptr<IpcClient> client);
    // A client for the player endpoint of `instance`.
    static std::unique_ptr<MnsSyncPeer> forInstance(const std::string& instance);
    ~MnsSyncPeer();
    MnsSyncPeer(const MnsSyncPeer&) = delete;
    MnsSyncPeer& operator=(const MnsSyncPeer&) = delete;

    const std::string& serverName() const { return serverName_; }
    // Never blocks on the peer. False (logged) when the queue is full.
    bool post(Send send);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::string serverName_;
};

// Tests and benches: waits until every peer's queue is sent; false on time-out.
bool mnsSyncWaitIdleForTest(int timeoutMs);

struct MnsPeerSyncInfo {
    int state = 0;       // 0 idle, 2 leading, 3 following `leader`
    std::string leader;  // while following
};

// The instances the sync window offers (context property "mnsSyncViewModel").
// GUI thread.
class MnsSyncViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = 0, IsCheckedRole, DisplayNameRole };
    explicit MnsSyncViewModel(QObject* parent = nullptr);

    // Appends a row, unticked, with the instance's display name; a listed name is not added twice.
    void addInstance(const std::string& name);
    // The first row of exactly that name; none: nothing.
    void removeInstance(const std::string& name);
    void refreshDisplayNames();
    QStringList names() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QString name;
        bool isChecked = false;
        QString displayName;
    };
    std::vector<Row> rows_;
};

// --- The sync state machine (the module mutex is taken inside unless said).
// The user's start with a list of instance names (GUI thread).
void mnsSyncInstances(const QVariant& instances);
// The user's stop (GUI thread).
void mnsOnSyncStopped();
// csm's state callback.
void mnsOnPeerStateChanged(const std::string& name, int state, const std::string& extraData);
// The list model (null before mnsInit makes it).
MnsSyncViewModel* mnsSyncViewModel();
void mnsSetSyncViewModel(MnsSyncViewModel* model);
// Tests: the peer table, the leader followed and a clean start.
std::map<std::string, MnsPeerSyncInfo> mnsPeerSyncTableForTest();
std::string mnsSyncLeaderForTest();
void mnsResetSyncForTest();
