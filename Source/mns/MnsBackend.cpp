/*
 * Carries calls from the QML windows into the macro module and holds the models they show. Data
 * reaches QML through the models held here, and a replaced schedule or history model is announced
 * by its change signal so that bindings read it again. Commands go the other way: most slots pass
 * straight on to a module function, while those that work on the macro list take it from g_mns and
 * allow for its absence.
 */
#include "mns/MnsBackend.h"

#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "mns/MnsImportExport.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "mns/MnsScheduler.h"
#include "mns/MnsSync.h"

// The object does not enter itself in g_mns->backend. The history and import models start out
// null, so QML must cope with that until they are set.
MnsBackend::MnsBackend(QObject* parent, std::shared_ptr<MnsMacroViewModel> macroViewModel,
                       std::shared_ptr<MnsScheduleMacroListModel> scheduleList,
                       std::shared_ptr<QSortFilterProxyModel> scheduleProxy)
    : QObject(parent),
      macroViewModel_(std::move(macroViewModel)),
      macroScheduleListModel_(std::move(scheduleList)),
      macroProxyScheduleListModel_(std::move(scheduleProxy)),
      selfInstanceDisplayName_(QString::fromStdString(confGetInstanceString("display_name"))) {}

MnsBackend::~MnsBackend() {
    // Cleared only when it still points here, so destroying an older backend leaves a newer one
    // registered.
    if (g_mns->backend == this) g_mns->backend = nullptr;
    delete renameImportMacroModel_;
    delete validImportMacroModel_;
    delete invalidImportMacroModel_;
}

void MnsBackend::setMacroScheduleListModel(std::shared_ptr<MnsScheduleMacroListModel> model) {
    macroScheduleListModel_ = std::move(model);
    emit macroScheduleListModelChanged();
}

void MnsBackend::setMacroProxyScheduleListModel(std::shared_ptr<QSortFilterProxyModel> model) {
    macroProxyScheduleListModel_ = std::move(model);
    emit macroProxyScheduleListModelChanged();
}

void MnsBackend::setSelfInstanceDisplayName(const QString& name) {
    selfInstanceDisplayName_ = name;
    emit selfInstanceDisplayNameChanged();
}

void MnsBackend::setMacroHistoryViewModel(std::shared_ptr<MnsMacroHistoryViewModel> model) {
    // Holds the last reference of this object until the function returns, after directly connected
    // handlers of the signal have run.
    const std::shared_ptr<MnsMacroHistoryViewModel> old = std::move(macroHistoryViewModel_);
    macroHistoryViewModel_ = std::move(model);
    emit macroHistoryViewModelChanged();  // an open window moves to the new one before the old one goes
}

// Not a plain read: for the "Macro" base, mnsGetNewName advances the macro number on each call.
QString MnsBackend::getNewMacroName() { return QString::fromStdString(mnsGetNewName(g_mns->defaultMacroName)); }

bool MnsBackend::onOpenMacroManagerWindow() { return mnsOnOpenMacroManagerWindow(); }

void MnsBackend::onCloseMacroManagerWindow() { mnsSaveTabIndex(); }

void MnsBackend::onMacroWindowLoaded() { mnsOnMacroWindowLoaded(); }

void MnsBackend::onMacroRecordClick() { mnsOnMacroRecordClick(); }

void MnsBackend::onOpenMacroFolderClick() { mnsOnOpenMacroFolderClick(); }

void MnsBackend::onMacroPaused(bool isShortcutUsed) { mnsOnMacroPaused(isShortcutUsed); }

void MnsBackend::onMacroPaused() { mnsOnMacroPaused(false); }

void MnsBackend::onMacroStopped() { mnsOnMacroStop(); }

// Source 0 marks the run as manual; the scheduler's is 1.
void MnsBackend::onMacroPlayClick(QString macroName) { mnsOnMacroPlayClick(macroName.toStdString(), 0); }

void MnsBackend::onMacroDeleteClick(QString macroName) {
    if (g_mns->macroViewModel) g_mns->macroViewModel->deleteMacro(macroName.toStdString());
}

void MnsBackend::setEditingShortcutMode(bool value) { mnsSetEditingShortcutMode(value); }

QString MnsBackend::getShortcutKeyPressed() { return QString::fromStdString(mnsGetShortcutKeyPressed()); }

// The comparison is exact, so "Ctrl + A" and "Ctrl+A" count as different. Without a list nothing
// can clash.
bool MnsBackend::validateShortcut(QString shortcut) {
    if (!g_mns->macroViewModel) return true;
    for (const std::shared_ptr<MnsMacroInfo>& row : g_mns->macroViewModel->rows())
        if (row->shortcut == shortcut) return false;
    return true;
}

void MnsBackend::updateMacroShortcut() { mnsSwitchTabAndSaveMetaData(); }

void MnsBackend::addNewFolder() {
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return;
    auto folder = std::make_shared<MnsMacroInfo>();
    // Named before the row is added, so the folder cannot clash with itself.
    folder->name = QString::fromStdString(mnsGetNewName(g_mns->defaultFolderName));
    folder->isFolder = true;
    folder->id = -1;
    folder->parentFolder = -1;
    folder->nestingLevel = 0;
    folder->isOpen = false;
    folder->isNew = true;
    // The row goes in first, so that the scroll and the save after it find it in the list.
    model->addRow(folder, -1);
    emit model->scrollToViewEnd();
    mnsSaveToMacroMetaData(nullptr);
}

QStringList MnsBackend::getMacrosListModel() {
    return g_mns->macroViewModel ? g_mns->macroViewModel->macroNames() : QStringList();
}

// A paused playback counts too, but a running sync does not.
bool MnsBackend::isMacroPlayingOrRecording() { return mnsIsMacroPlaying() || mnsIsRecording(); }

void MnsBackend::onMacroSchedulerWindowOpen() { mnsSendScheduleMacroStats("schedulemacro_open", nullptr); }

void MnsBackend::initializeScheduleMacro() { mnsInitializeScheduleMacro(); }
void MnsBackend::syncInstances(QVariant instances) { mnsSyncInstances(instances); }

void MnsBackend::onSyncPaused() { mnsOnSyncPauseResumeRequested(); }

void MnsBackend::onSyncStopped() { mnsOnSyncStopped(); }
