// Recording, playback, the manager window's entries and the macro shortcuts:
// the module's state machine (MnsGlobal.h) and what drives it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "mns/MnsGlobal.h"

class MnsInputEvent;
class MnsMacroViewModel;

// --- State queries. Those without "Locked" in their contract read the state
// as a plain int (a stale answer is acceptable to their callers).
bool mnsIsBeingSynced();
bool mnsIsRecording();
// "stopped", "recording", "recordingPaused", "playing", "playingPaused"; empty otherwise.
std::string mnsMacroStateName(int state);
// 0 "manual", 1 "schedule"; empty otherwise.
std::string mnsMacroSourceName(int source);

// --- The monotonic clock of recordings (milliseconds) and, for tests, a clock of their own.
int64_t mnsClockMs();
void mnsSetClockForTest(std::function<int64_t()> clock);

// --- Recording.
void mnsOnMacroRecordClick();

// --- Playback. What a run plays, copied from the list on the GUI thread
// before the run starts, so the playback thread never reads the list.
struct MnsPlayStep {
    QStringList macrosToRun;
    int loopIterations = 1;
    int loopInterval = 0;     // seconds
    int delayNextScript = 0;  // seconds
    double acceleration = 1.0;
};
struct MnsPlayMacro {
    QString name;
    int loopType = 0;
    int loopIterations = 1;
    int loopDuration = 0;  // seconds
    int loopInterval = 0;  // seconds
    double acceleration = 1.0;
    bool doNotShowWindowOnFinish = false;
    bool restartPlayer = false;
    int restartPlayerAfterMinutes = 60;
    bool stopOnHomeScreen = false;
    std::vector<MnsPlayStep> steps;  // empty for a plain macro
};
// The played macro and every macro it merges (by the name a step lists); a
// part with no row is absent and plays as nothing.
struct MnsPlaySnapshot {
    MnsPlayMacro top;
    std::map<QString, MnsPlayMacro> parts;
};
// GUI thread. False when the list has no row of that name (or it is a folder).
bool mnsSnapshotOf(const MnsMacroViewModel& model, const QString& name, MnsPlaySnapshot* out);
// Merged macros deeper than this, or that run themselves, are not followed.
inline constexpr int kMnsMaxMergeDepth = 8;
// Speed factors: only a finite value above 0 divides, anything else is 1.
double mnsSafeAcceleration(double acceleration);

// Starts a run of the named macro (source 0 manual, 1 schedule). From any
// thread: the row lookup and the copy of its settings happen on the GUI
// thread. Refused (logged Failed) while a macro records or plays, while a
// previous run is ending, or when no macro has that name.
void mnsOnMacroPlayClick(const std::string& name, int source);
// The events of the macro and of every macro it merges into the event cache.
void mnsLoadAllMacroEvents(const std::string& name);  // GUI thread: reads the list
void mnsLoadAllMacroEvents(const std::string& name, const MnsPlaySnapshot& snapshot);
// With the module mutex held through `lock`: waits `micros` of playing time
// (pauses excluded, logged), or less when the macro stops. The paused micros.
int64_t mnsPlaybackWait(const std::string& topName, XplLock<XplMutex>& lock, int64_t micros) XPL_REQUIRES(g_mns->mutex);
bool mnsSingleMacroPlayback(const QString& topName, const QString& partName, double acceleration);

// Tests: played events (and the releases of a stop) go to `hook` instead of
// the input paths; every wait and target is divided by `scale`.
void mnsSetPlayHookForTest(std::function<void(const MnsInputEvent&)> hook);
void mnsSetTimeScaleForTest(double scale);
// Tests: blocks until no run is active (its thread has ended); false on time-out.
bool mnsWaitForRunEndForTest(int timeoutMs);

// --- The manager window, the top bar and the shortcuts (GUI thread unless said).
bool mnsOnOpenMacroManagerWindow();
void mnsOnMacroWindowLoaded();
void mnsOnOpenMacroFolderClick();
void mnsOnMacroPaused(bool isShortcutUsed);
void mnsOnMacroStop();
// The resize bands of the frameless window: a native hit-test message for the
// window handle; true with *result 15 (bottom) or 12 (top) when inside one.
bool mnsMacroWindowHitTest(uint64_t window, unsigned message, uint64_t wParam, int64_t lParam, int64_t* result);
// The pure part: a cursor y against a window's top and bottom (screen
// coordinates, device pixels): 15, 12 or 0.
int mnsResizeBandAt(int y, int top, int bottom, double devicePixelRatio, int resizeBorder);
void mnsSetEditingShortcutMode(bool value);
std::string mnsGetShortcutKeyPressed();
void mnsAppendShortcutModifiers(bool ctrl, bool alt, bool shift, bool win);
bool mnsShortcutMatch(const std::string& shortcut, int key, bool ctrl, bool alt, bool shift, bool win);
void mnsSwitchTabAndSaveMetaData();
// A name no entry has (ignoring case): "New folder" while free; "Macro" numbered
// from the next macro number (which grows by one), translated; any other base
// numbered from 1.
std::string mnsGetNewName(const std::string& base);

// The package in the guest's foreground (the host's), for the statistics.
std::string mnsCurrentPackage();

// Invokes a QML function of the player window (the QML root) by name with
// QVariant arguments; queued when called off the GUI thread. Nothing without a root.
void mnsInvokeRoot(const char* function, const QVariantList& args = {});
