// The macro manager's QML-facing object, the context property "mnsBackend":
// the windows and the top bar reach the module through its slots. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "mns/MnsLog.h"
#include "mns/MnsMacroViewModel.h"

class MnsBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(MnsMacroViewModel* pMacroViewModel READ macroViewModel CONSTANT)
    // Replaced by each reload of the shared log; an open window is rebuilt on it.
    Q_PROPERTY(
        MnsMacroHistoryViewModel* pMacroHistoryViewModel READ macroHistoryViewModel NOTIFY macroHistoryViewModelChanged)
    Q_PROPERTY(QString pSelfInstanceDisplayName READ selfInstanceDisplayName WRITE setSelfInstanceDisplayName NOTIFY
                   selfInstanceDisplayNameChanged)

public:
    // The display name is the instance's "display_name".
    MnsBackend(QObject* parent, std::shared_ptr<MnsMacroViewModel> macroViewModel);
    ~MnsBackend() override;

    MnsMacroViewModel* macroViewModel() const { return macroViewModel_.get(); }
    // The list rebuilt from the metadata file; the window reads it when it opens again.
    void setMacroViewModel(std::shared_ptr<MnsMacroViewModel> model) { macroViewModel_ = std::move(model); }
    MnsMacroHistoryViewModel* macroHistoryViewModel() const { return macroHistoryViewModel_.get(); }
    void setMacroHistoryViewModel(std::shared_ptr<MnsMacroHistoryViewModel> model);
    QString selfInstanceDisplayName() const { return selfInstanceDisplayName_; }
    // Signals also when the text is unchanged.
    void setSelfInstanceDisplayName(const QString& name);

signals:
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
    void setEditingShortcutMode(bool value);
    QString getShortcutKeyPressed();
    // False when an entry of the list already has exactly that text.
    bool validateShortcut(QString shortcut);
    void updateMacroShortcut();
    void addNewFolder();
    QStringList getMacrosListModel();
    bool isMacroPlayingOrRecording();
    // The sync window and the top bar's sync control.
    void syncInstances(QVariant instances);
    void onSyncPaused();
    void onSyncStopped();

private:
    std::shared_ptr<MnsMacroViewModel> macroViewModel_;
    std::shared_ptr<MnsMacroHistoryViewModel> macroHistoryViewModel_;
    QString selfInstanceDisplayName_;
};
