// The macro manager's list: every macro and folder of the organization as one
// flat list of rows in tree order (a folder row is followed by the rows of its
// contents, pre-order), with the id index, the merge dependents, the three tabs
// (0 All, 1 Recent, 2 History), search, recent ranks, folder tree editing and
// the flattening of merged macros. Roles are numbered from 0. GUI thread only.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mns/MnsEvents.h"
#include "mns/MnsMacroInfo.h"

struct MnsTreeNode {
    std::vector<int> children;  // ids directly inside a folder, in the order linked
    int row = 0;
    std::shared_ptr<MnsMacroInfo> item;  // the same object as the row
};

class MnsMacroViewModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool isSearchMode READ isSearchMode WRITE setIsSearchMode NOTIFY isSearchModeChanged)
    Q_PROPERTY(bool isAnyMacroPresent READ isAnyMacroPresent WRITE setIsAnyMacroPresent NOTIFY isAnyMacroPresentChanged)
    Q_PROPERTY(int pTabIndex READ pTabIndex WRITE setPTabIndex NOTIFY pTabIndexChanged)
    Q_PROPERTY(bool isAnyRecentMacroPresent READ isAnyRecentMacroPresent WRITE setIsAnyRecentMacroPresent NOTIFY
                   isAnyRecentMacroPresentChanged)

public:
    enum Role {
        IsNew,
        CreationTime,
        Name,
        Shortcut,
        LoopType,
        LoopNumber,
        LoopTime,
        LoopInterval,
        Acceleration,
        StopOnHome,
        IsPlayOnStart,
        IsDoNotShowOnFinish,
        IsRestartPlayer,
        RestartPlayerAfterMinutes,
        IsMergeMacro,
        IsDependentMacro,
        IsFolder,
        Id,
        ParentFolder,
        FolderOpen,
        NestingLevel,
        IsVisible,
        AnyChild,
        OddColor,
        RoleCount
    };

    explicit MnsMacroViewModel(QObject* parent = nullptr);
    ~MnsMacroViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Writes the field of any role but 1, 14 and 15, reports the one index and
    // role, saves nothing; true in all cases.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    bool isSearchMode() const { return isSearchMode_; }
    bool isAnyMacroPresent() const { return isAnyMacroPresent_; }
    int pTabIndex() const { return pTabIndex_; }
    bool isAnyRecentMacroPresent() const { return isAnyRecentMacroPresent_; }
    // From QML: the change signal only when the value differs.
    void setIsSearchMode(bool value);
    void setIsAnyMacroPresent(bool value);
    void setPTabIndex(int value);
    void setIsAnyRecentMacroPresent(bool value);

    // --- For the module.
    // Fills a new, empty list from the metadata file; false (the list stays
    // empty or partial) when the file could not be loaded.
    bool populate();
    // The rows of `filled` (a list just populated) in place of these, as one
    // reset, so that open views keep this list; the tab stays this list's.
    // `filled` is left empty.
    void replaceRows(MnsMacroViewModel& filled);
    // Inserts at `row` (-1 appends). An id of -1 gets one more than the largest;
    // such an item is linked into its folder here, loaded ones by rebuildIndex.
    void addRow(std::shared_ptr<MnsMacroInfo> item, int row);
    void addDependents(const MnsMacroInfo& item);
    // Links the loaded rows into their folders and computes nesting levels.
    void rebuildIndex();
    void sortByCreationTime();
    // Ignoring case; the row count when no row has the name.
    int rowOfName(const std::string& name) const;
    int rowOfName(const QString& name) const;
    // A macro or a folder with everything inside it.
    void deleteMacro(const std::string& name);
    // Removes the row and gives its item and former row; the index, the
    // folder's children and the dependents keep it (the caller re-adds it).
    std::pair<std::shared_ptr<MnsMacroInfo>, int> takeRow(const std::string& name);
    // A macro's row out of the list and out of the tree (its folder's children, the index and the
    // merge steps it ran), for a replacement that arrives as a new entry; null when no row has the name.
    std::shared_ptr<MnsMacroInfo> removeEntry(const std::string& name);
    void refreshRow(const QString& name);
    void removeFromDependents(const QString& name);
    // The key oldName becomes newName (its set kept); with inSets also every
    // other set that holds oldName (MnsEdit.cpp).
    void renameDependents(const QString& oldName, const QString& newName, bool inSets);
    QStringList macroNames() const;
    QStringList macroFolderNames() const;
    // Appends the named macro's events, merged parts expanded, from offsetMs on.
    // False (after an error line) for a merge cycle, nesting past the limit, or
    // more events or runs than the flattening allows.
    bool appendUnifiedEvents(const QString& name, int64_t& offsetMs, double acceleration, MnsEventList& events);
    // The named macro as one plain macro: its settings without merge steps and
    // its parts' events in sequence. Null when it has no row or cannot be flattened.
    std::unique_ptr<MnsMacro> unify(const QString& name);
    // Ranks the played macro (found by name) most recent.
    void updateRecentOrder(const QString& playedName);

    const std::vector<std::shared_ptr<MnsMacroInfo>>& rows() const { return rows_; }
    const std::map<int, MnsTreeNode>& idIndex() const { return idIndex_; }
    const std::map<QString, std::set<QString>>& dependents() const { return dependents_; }
    // The tab read from the metadata file, with its signal; the rows are not touched.
    void setTabIndexFromFile(int index);

public slots:
    QStringList allowedMergeConfigrations(int index);
    MnsMacroSettings getMacroSettings(int index) const;
    MnsMacroSettings getMacroSettings(QString name) const;
    MnsMacroSettings copyMacroSettings(MnsMacroSettings settings);
    bool compareMacroSettings(MnsMacroSettings settings, QString name);
    void moveRow(int srcIndex, int destIndex);
    void collapseFolder(int index, bool value);
    bool dragComplete(int src, int dest, bool expandFolder, bool dragged);
    int collpasedRows(int index);
    bool searchString(QString text);
    void switchTab(int index, bool updateUi);
    void switchTab(int index);
    QStringList macrosAvailableForSchedule();

signals:
    void scrollToViewEnd();
    void isSearchModeChanged();
    void isAnyMacroPresentChanged();
    void pTabIndexChanged();
    void isAnyRecentMacroPresentChanged();

private:
    struct Flatten;

    bool hasRow(int row) const { return row >= 0 && static_cast<size_t>(row) < rows_.size(); }
    MnsTreeNode* node(int id);
    void changed(int row, int role);
    void renumber(int from = 0, int to = -1);
    void recolour();
    void expand(int id, bool top);
    void collapse(int id, bool top);
    int hiddenCount(int id);
    int ancestorCount(int parentId) const;
    int folderDepthBelow(int id) const;
    void unlinkFromParent(const MnsMacroInfo& item);
    void linkToParent(int id, int parentId);
    int wouldBeParent(int row, int fallback) const;
    int subtreeSize(int id) const;
    void removeSubtree(int id);
    void forgetMacro(MnsMacroInfo& macro);
    bool reaches(const MnsMacroInfo& from, const QString& target);
    bool flatten(const QString& name, int64_t& offsetMs, double acceleration, MnsEventList& events, Flatten& state);
    void moveOneRow(int from, int to);
    void setSearchModeSignalled(bool value);
    void setAnyMacroSignalled(bool value);
    void setAnyRecentSignalled(bool value);

    std::vector<std::shared_ptr<MnsMacroInfo>> rows_;
    std::map<int, MnsTreeNode> idIndex_;
    std::map<QString, bool> mergeVisited_;
    std::map<int, std::pair<int, bool>> savedOrder_;
    std::map<QString, std::set<QString>> dependents_;
    int pTabIndex_ = 0;
    bool isSearchMode_ = false;
    bool isAnyMacroPresent_ = false;
    bool isAnyRecentMacroPresent_ = false;
    bool populating_ = false;  // addRow leaves the recolour to the end of the load
};

// The played macro most recent in the current list (the playback start, and
// after a reload that followed a play).
void mnsUpdateRecentOrder(std::shared_ptr<MnsMacroInfo> played);
// The playing macro's row after the rows were reordered; kept only while a
// macro plays.
void mnsUpdatePlayingMacroIndex(int row);
