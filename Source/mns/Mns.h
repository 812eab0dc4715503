// The macro module's calls that the player start-up, state changes and IPC use.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "ui/UiKeyCode.h"

class QQuickWindow;
struct MnsMacroInfo;

void mnsInit(const std::string& instanceName, QQuickWindow* mainWindow);
// Appends an entry to the macro log shared by the instances.
void mnsLogMacroEvent(QDateTime time, std::string activity, std::string source, int status, bool success,
                      bool skipShuttingDown);
// Returns once the playback's queued log entries (its starts, pauses and ends,
// written off the playback threads) are in the log. Never on the writer itself.
void mnsFlushMacroRunLog();
// `targets` separated by blanks; this instance follows `leader` when it is among them.
// On the IPC server thread the sending process becomes the one whose mirrored
// input this instance takes.
void mnsSyncStart(const std::string& leader, const std::string& targets);
void mnsSyncStop(const std::string& leader);
// This instance follows a sync led from that process (ipcCurrentSenderPid).
bool mnsIsBeingSyncedBy(uint32_t senderPid);
void mnsOnMetaDataModified(std::shared_ptr<MnsMacroInfo> playedMacro);
void mnsOnSyncPauseResumeRequested();
void mnsOnMacroLogsChanged();
void mnsOnConfChanged();

// Stops a recording or playing macro and destroys the macro manager window.
void mnsCloseMacroManagerWindow();
// A macro plays, or this instance syncs or is synced.
bool mnsIsPlayingOrSyncing();
// A macro records or plays, or this instance syncs or is synced.
bool mnsIsMacroOrSyncRunning();
// Plays the start-up macro when one is set; true when one was started.
bool mnsPlayStartupMacro();
// Asks the UI to stop a playing macro that stops on the home screen.
void mnsStopMacroOnHomeScreen();

// --- The player window's input and UI events.

struct UiMouseEvent;

// Runs or stops a macro bound to the key; true when one ran. `window` is the
// native handle of the event's window.
bool mnsShortcutPressed(uintptr_t window, UiKeyEventType type, int key, uint16_t flags);
// The macro manager listens for a new shortcut: the player's own shortcuts let the keys pass.
bool mnsIsEditingShortcut();
// Inject the event through the input-map runtime, mirror it to synced instances
// and record it while a macro is recorded.
void mnsHandleKeyEvent(uintptr_t window, UiKeyEventType type, int key, uint16_t flags);
void mnsHandleMouseEvent(int type, const UiMouseEvent& event, int wheelDelta);
// One IME text line (UTF-8) for the guest, mirrored and recorded the same way.
void mnsHandleImeEvent(const std::string& line);
// "UiBack", "UiHome", "UiRecentApps", "UiVolumeUp", "UiVolumeDown" or "UiShake".
void mnsHandleUiEvent(const std::string& word);
void mnsHandleUiSetVolume(bool muted, int level, int maxLevel);
// The shake key through the input-map runtime: 1 down, 2 up.
void mnsHandleUiShake(int state);
// A pen point of the guest display, as it also goes to synced instances.
struct MnsTabletPoint {
    int32_t id = -1;   // the pen's unique id (low 32 bits); -1 without a device
    float x = 0;       // percent of the display's width
    float y = 0;       // percent of the display's height
    int32_t type = 0;  // 0 press, 1 move, 2 release
};
static_assert(sizeof(MnsTabletPoint) == 16);
void mnsHandleTabletEvent(const MnsTabletPoint& point);
struct ImapTouchPoint;
// Real touch points of the input window (16 bytes each, as the followers get
// them): performed and mirrored, never recorded.
void mnsHandleTouchEvent(const std::vector<ImapTouchPoint>& points);
// A macro plays, or is paused while playing.
bool mnsIsMacroPlaying();
// The user's pause or resume of sync operations.
void mnsOnSyncPaused();
void mnsSetSelfInstanceDisplayName(const QString& name);
