// The macro manager's QML-facing object, the context property "mnsBackend":
// the windows and the top bar reach the module through its slots. GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "mns/MnsImportExport.h"
#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMerge.h"
#include "mns/MnsScheduler.h"

class MnsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(MnsMacroViewModel* pMacroViewModel READ macroViewModel CONSTANT)
    Q_PROPERTY(MnsScheduleMacroListModel* pMacroScheduleListModel READ macroScheduleListModel NOTIFY
                   macroScheduleListModelChanged)
    Q_PROPERTY(QSortFilterProxyModel* pMacroProxyScheduleListModel READ macroProxyScheduleListModel NOTIFY
                   macroProxyScheduleListModelChanged)
    Q_PROPERTY(MnsImportMacroViewModel* pRenameImportMacroModel READ renameImportMacroModel CONSTANT)
    Q_PROPERTY(MnsImportMacroViewModel* pValidImportMacroModel READ validImportMacroModel CONSTANT)
    Q_PROPERTY(MnsImportMacroViewModel* pInValidImportMacroModel READ invalidImportMacroModel CONSTANT)
    // Replaced by each reload of the shared log; an open window follows the change signal.
    Q_PROPERTY(
        MnsMacroHistoryViewModel* pMacroHistoryViewModel READ macroHistoryViewModel NOTIFY macroHistoryViewModelChanged)
    Q_PROPERTY(QString pSelfInstanceDisplayName READ selfInstanceDisplayName WRITE setSelfInstanceDisplayName NOTIFY
                   selfInstanceDisplayNameChanged)

public:
    // The display name is the instance's "display_name".
    MnsBackend(QObject* parent, std::shared_ptr<MnsMacroViewModel> macroViewModel,
               std::shared_ptr<MnsScheduleMacroListModel> scheduleList = nullptr,
               std::shared_ptr<QSortFilterProxyModel> scheduleProxy = nullptr);
    ~MnsBackend() override;

    MnsMacroViewModel* macroViewModel() const { return macroViewModel_.get(); }
    // The list the module uses (a reload fills the same list in place).
    void setMacroViewModel(std::shared_ptr<MnsMacroViewModel> model) { macroViewModel_ = std::move(model); }
    MnsScheduleMacroListModel* macroScheduleListModel() const { return macroScheduleListModel_.get(); }
    QSortFilterProxyModel* macroProxyScheduleListModel() const { return macroProxyScheduleListModel_.get(); }
    void setMacroScheduleListModel(std::shared_ptr<MnsScheduleMacroListModel> model);
    void setMacroProxyScheduleListModel(std::shared_ptr<QSortFilterProxyModel> model);
    MnsImportMacroViewModel* renameImportMacroModel() const { return renameImportMacroModel_; }
    MnsImportMacroViewModel* validImportMacroModel() const { return validImportMacroModel_; }
    MnsImportMacroViewModel* invalidImportMacroModel() const { return invalidImportMacroModel_; }
    MnsMacroHistoryViewModel* macroHistoryViewModel() const { return macroHistoryViewModel_.get(); }
    void setMacroHistoryViewModel(std::shared_ptr<MnsMacroHistoryViewModel> model);
    QString selfInstanceDisplayName() const { return selfInstanceDisplayName_; }
    // Signals also when the text is unchanged.
    void setSelfInstanceDisplayName(const QString& name);

signals:
    void macroScheduleListModelChanged();
    void macroProxyScheduleListModelChanged();
    void selfInstanceDisplayNameChanged();
    void macroHistoryViewModelChanged();

public slots:
    QString getNewMacroName();
    // False while a recording runs: the player then asks to stop it first.
    bool onOpenMacroManagerWindow();
    void onCloseMacroManagerWindow();
    void onMacroWindowLoaded();
    void onMacroRecordClick();
    void onOpenMacroFolderClick();
    void onMacroPaused(bool isShortcutUsed);
    void onMacroPaused();
    void onMacroStopped();
    void onMacroPlayClick(QString macroName);
    void onMacroDeleteClick(QString macroName);
    // Editing (MnsEdit.cpp).
    void onMacroUnify(QString macroName, bool unifyOnDeletingDependent);
    void onMacroSettingsSave(MnsMacroSettings macroSettings, int index);
    void onRenameMacro(QString macroName, int index);
    int isMacroNameValid(QString macroName, int index);
    // Export and import (MnsImportExport.cpp).
    void onMacroExport(QUrl dest, QStringList macros);
    void clearImportMacroModels();
    void setImportMacrosModel(QList<QUrl> files);
    void convertAndAddMacro(QString filePath, QString macroName, bool isNewMacro);
    void importMacros();
    int validateImportMacroName(QString macroName);
    int selectedImportMacroCount();
    // Merged macros (MnsEdit.cpp); QML owns the list it is given.
    MnsMergeConfigrationListModel* getMergeConfigrationListModel(int index);
    void createMergeMacro(QString macroName, MnsMergeConfigrationListModel* mergeConfigrationListModel,
                          MnsMacroSettings macroSettings);
    void updateMergeConfigrations(int index, MnsMergeConfigrationListModel* mergeConfigrationListModel);
    void resetMergeConfigrations(QString macroName);
    // The scheduler (MnsScheduler.cpp, MnsEdit.cpp).
    void initializeScheduleMacro();
    qlonglong getMSecsFromEpochUTC(int year, int month, int day, int hour, int minute, int second);
    void setEditingShortcutMode(bool value);
    QString getShortcutKeyPressed();
    // False when an entry of the list already has exactly that text.
    bool validateShortcut(QString shortcut);
    void updateMacroShortcut();
    void addNewFolder();
    QStringList getMacrosListModel();
    bool isMacroPlayingOrRecording();
    void onMacroSchedulerWindowOpen();
    // The sync window and the top bar's sync control.
    void syncInstances(QVariant instances);
    void onSyncPaused();
    void onSyncStopped();

private:
    friend void mnsReplaceImportModels(MnsBackend& backend);
    std::shared_ptr<MnsMacroViewModel> macroViewModel_;
    std::shared_ptr<MnsScheduleMacroListModel> macroScheduleListModel_;
    std::shared_ptr<QSortFilterProxyModel> macroProxyScheduleListModel_;
    MnsImportMacroViewModel* renameImportMacroModel_ = nullptr;  // owned, like the two below
    MnsImportMacroViewModel* validImportMacroModel_ = nullptr;
    MnsImportMacroViewModel* invalidImportMacroModel_ = nullptr;
    std::shared_ptr<MnsMacroHistoryViewModel> macroHistoryViewModel_;
    QString selfInstanceDisplayName_;
};
