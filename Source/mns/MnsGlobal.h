// The macro module's one record: the state that playing an event reads and
// leaves behind. Built before main and never freed.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

class IpcClient;
class MnsKeyEvent;
class MnsMouseEvent;
class MnsMacroViewModel;
class QObject;

enum MnsMacroState : int {
    MNS_MACRO_STOPPED = 0,
    MNS_MACRO_RECORDING = 1,
    MNS_MACRO_RECORDING_PAUSED = 2,
    MNS_MACRO_PLAYING = 3,
    MNS_MACRO_PLAYING_PAUSED = 4,
};

enum MnsSyncState : int {
    MNS_SYNC_NONE = 0,
    MNS_SYNC_LEADER_PAUSED = 1,
    MNS_SYNC_LEADER_SYNCING = 2,  // local input goes to every synced peer too
    MNS_SYNC_FOLLOWER = 3,
};

struct MnsGlobal {
    // Guards the sync fields (and, as they come, the macro state and the recording).
    std::mutex mutex;
    std::condition_variable cond;
    // The last key-down and button-down played, released when a run is stopped.
    // Replaced by the playback thread only.
    std::unique_ptr<MnsKeyEvent> lastPressedKeyEvent;
    std::unique_ptr<MnsMouseEvent> lastPressedMouseEvent;
    MnsMacroState macroState = MNS_MACRO_STOPPED;
    MnsSyncState syncState = MNS_SYNC_NONE;  // under `mutex`
    // One client per follower while this instance leads a sync; owned; under `mutex`.
    std::vector<IpcClient*> syncedPeers;
    // Another instance changed the metadata file while a macro played: the
    // reload waits for the end of playback ("isMetaDataDirty"); under `mutex`.
    bool reloadPending = false;
    int playingRow = -1;  // the playing macro's list row; under `mutex`

    // The GUI thread's: the macro list (replaced whole by a reload), the
    // player's main window (QML functions are invoked on it by name; null
    // until the module starts) and the number of the next default macro name.
    std::shared_ptr<MnsMacroViewModel> macroViewModel;
    QObject* qmlRoot = nullptr;
    int nextMacroId = 1;

    MnsGlobal();
    ~MnsGlobal();
};

extern MnsGlobal* const g_mns;

// The folder of the event files: "Engine/UserData/DiderOvozar/UserScripts"
// below the data folder, found on the first call (the data folder is read
// once) unless a test set its own.
std::filesystem::path mnsMacroFolder();
// Tests: the folder to use from now on.
void mnsSetMacroFolder(const std::filesystem::path& folder);
