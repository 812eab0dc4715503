// The macro module's one record: the state that playing an event reads and
// leaves behind. Built before main and never freed.
#pragma once

#include <cstdint>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mns/MnsEvents.h"
#include "xpl/XheldMutex.h"

class MnsBackend;
class MnsSyncPeer;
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
    // Guards the macro state, the recording and its pause accounting, the sync
    // fields, the playing row and the run fields. Waits on `cond` take an
    // XplLock of it and test their condition in a loop of their own, so that
    // the analysis sees the guarded reads under the lock.
    XplMutex mutex;
    std::condition_variable_any cond;
    // The last key-down and button-down played, released when a run is stopped.
    // Replaced by the playback thread only.
    std::unique_ptr<MnsKeyEvent> lastPressedKeyEvent;
    std::unique_ptr<MnsMouseEvent> lastPressedMouseEvent;
    // Written under `mutex`; atomic so the unlocked queries may read it.
    std::atomic<MnsMacroState> macroState{MNS_MACRO_STOPPED};
    bool leftButtonDown XPL_GUARDED_BY(mutex) = false;  // the GUI thread's mouse entry
    std::string instanceName;
    // The macro being recorded, from the record click to the stop; under `mutex`.
    std::unique_ptr<MnsMacro> recording XPL_GUARDED_BY(mutex);
    // Monotonic milliseconds (mnsClockMs): the recording's start, the last
    // pause and the time spent paused, which every timestamp leaves out.
    int64_t recordingStartMs XPL_GUARDED_BY(mutex) = 0;
    int64_t pauseStartMs XPL_GUARDED_BY(mutex) = 0;
    int64_t pausedTotalMs XPL_GUARDED_BY(mutex) = 0;
    // The events of the played macro and of the macros it merges, by name.
    // The playback thread's alone.
    std::map<std::string, MnsEventList> eventCache;
    // Each play request numbers its run; a thread that outlives its run (the
    // timer) compares this after every wait. `runActive` holds from the play
    // request to the end of its thread, so no second run overlaps the first.
    uint64_t runNumber XPL_GUARDED_BY(mutex) = 0;
    bool runActive XPL_GUARDED_BY(mutex) = false;
    MnsSyncState syncState XPL_GUARDED_BY(mutex) = MNS_SYNC_NONE;
    // One sender per follower while this instance leads a sync; under `mutex`.
    std::vector<std::unique_ptr<MnsSyncPeer>> syncedPeers XPL_GUARDED_BY(mutex);
    // Another instance changed the metadata file while a macro played: the
    // reload waits for the end of playback ("isMetaDataDirty"); under `mutex`.
    bool reloadPending XPL_GUARDED_BY(mutex) = false;
    int playingRow XPL_GUARDED_BY(mutex) = -1;  // the playing macro's list row

    // The GUI thread's: the macro list (replaced whole by a reload), the
    // player's main window (QML functions are invoked on it by name; null
    // until the module starts) and the number of the next default macro name.
    std::shared_ptr<MnsMacroViewModel> macroViewModel;
    QObject* qmlRoot = nullptr;
    int nextMacroId = 1;
    MnsBackend* backend = nullptr;  // owned by the QML root as its QObject parent
    // Shortcut capture of the settings row, the "Cannot run multiple macros"
    // dialog while it is open, and the manager window's native handle and the
    // height of its resize bands (device pixels) from its last load.
    std::string capturedShortcut;
    bool editingShortcut = false;
    QObject* dialogWindow = nullptr;
    uint64_t macroWindowHandle = 0;
    int resizeBorder = 0;
    std::string defaultMacroName = "Macro";
    std::string defaultFolderName = "New folder";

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
