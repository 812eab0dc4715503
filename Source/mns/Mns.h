// The macro module's calls that the player start-up, state changes and IPC use.
#pragma once

#include <QDateTime>

#include <memory>
#include <string>

class QQuickWindow;
struct MnsMacroInfo;

void mnsInit(const std::string& instanceName, QQuickWindow* mainWindow);
// Appends an entry to the macro log shared by the instances.
void mnsLogMacroEvent(QDateTime time, std::string activity, std::string source, int status, bool success,
                      bool skipShuttingDown);
// `targets` separated by blanks; this instance follows `leader` when it is among them.
void mnsSyncStart(const std::string& leader, const std::string& targets);
void mnsSyncStop(const std::string& leader);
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
