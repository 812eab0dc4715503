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
