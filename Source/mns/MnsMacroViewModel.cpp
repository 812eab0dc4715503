/*
 * Holds the macro manager's macros and folders as one flat list model in which the tree is
 * expressed by parent ids, nesting levels and visibility flags. rows_ gives the display order,
 * idIndex_ finds a record, its row and its children by id, and dependents_ maps a macro's name to
 * the merged macros that run it. The three must be kept in step: code that moves rows calls
 * renumber, and code that changes parents updates the child lists. Tabs and search reorder or hide
 * the same rows. Merged macros are flattened recursively into one event list, which deletion also
 * uses to free them from a macro about to go.
 */
#include "mns/MnsMacroViewModel.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

#include "conf/Conf.h"
#include "mns/MnsConvert.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsJson.h"
#include "mns/MnsMerge.h"
#include "mns/MnsMetaData.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

bool sameIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Removes each occurrence of the id and keeps the order of the others; an absent id changes
// nothing.
void eraseId(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

}  // namespace

// Where one flattening stands: the merged macros being expanded, outermost
// first, and the loops and runs spent (runs of empty macros cost time only).
struct MnsMacroViewModel::Flatten {
    QStringList path;
    // Each loop costs one and each part in it one more: a step looping twice over three plain
    // macros costs 2 + 6 = 8.
    int64_t runs = 0;
};

MnsMacroViewModel::MnsMacroViewModel(QObject* parent) : QAbstractListModel(parent) {}

MnsMacroViewModel::~MnsMacroViewModel() = default;

int MnsMacroViewModel::rowCount(const QModelIndex& parent) const {
    // The list is flat for the view as well: rows have no child rows, and folders are told apart
    // by their roles.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MnsMacroViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || !hasRow(index.row())) return {};
    const MnsMacroInfo& r = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case IsNew: return r.isNew;
        // Always in English, whatever the language of the window: "5 March 2024, 02:07:09 pm".
        case CreationTime: return QLocale(QLocale::English).toString(r.creationTime, "d MMMM yyyy, hh:mm:ss ap");
        case Name: return r.name;
        case Shortcut: return r.shortcut;
        case LoopType: return r.loopType;
        case LoopNumber: return r.loopIterations;
        case LoopTime: return r.loopDuration;
        case LoopInterval: return r.loopInterval;
        case Acceleration: return r.acceleration;
        case StopOnHome: return r.stopOnHomeScreen;
        case IsPlayOnStart: return r.isPlayOnStart;
        case IsDoNotShowOnFinish: return r.doNotShowWindowOnFinish;
        case IsRestartPlayer: return r.restartPlayer;
        case RestartPlayerAfterMinutes: return r.restartPlayerAfterMinutes;
        case IsMergeMacro: return !r.mergeConfigurations.empty();
        case IsDependentMacro: {
            // A set may be left empty after its last merged macro was removed, so finding the key
            // is not enough and the set is tested too.
            auto it = dependents_.find(r.name);
            if (it == dependents_.end()) return 0;
            return !it->second.empty();
        }
        case IsFolder: return r.isFolder;
        case Id: return r.id;
        case ParentFolder: return r.parentFolder;
        case FolderOpen: return r.isOpen;
        case NestingLevel: return r.nestingLevel;
        case IsVisible: return r.isVisible;
        case AnyChild: return r.anyChild;
        case OddColor: return r.oddColor;
        default: return {};
    }
}

// Writes the record and signals the role, nothing more. The index, the child lists, dependents_
// and the metadata file are not brought up to date, so a new name, id or parent set through here
// has to be followed up by the caller. The result is true also when the row does not exist.
bool MnsMacroViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !hasRow(index.row())) return true;
    MnsMacroInfo& r = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case IsNew: r.isNew = value.toBool(); break;
        case Name: r.name = value.toString(); break;
        case Shortcut: r.shortcut = value.toString(); break;
        case LoopType: r.loopType = value.toInt(); break;
        case LoopNumber: r.loopIterations = value.toInt(); break;
        case LoopTime: r.loopDuration = value.toInt(); break;
        case LoopInterval: r.loopInterval = value.toInt(); break;
        case Acceleration: r.acceleration = value.toDouble(); break;
        case StopOnHome: r.stopOnHomeScreen = value.toBool(); break;
        case IsPlayOnStart: r.isPlayOnStart = value.toBool(); break;
        case IsDoNotShowOnFinish: r.doNotShowWindowOnFinish = value.toBool(); break;
        case IsRestartPlayer: r.restartPlayer = value.toBool(); break;
        case RestartPlayerAfterMinutes: r.restartPlayerAfterMinutes = value.toInt(); break;
        case IsFolder: r.isFolder = value.toBool(); break;
        case Id: r.id = value.toInt(); break;
        case ParentFolder: r.parentFolder = value.toInt(); break;
        case FolderOpen: r.isOpen = value.toBool(); break;
        case NestingLevel: r.nestingLevel = value.toInt(); break;
        case IsVisible: r.isVisible = value.toBool(); break;
        case AnyChild: r.anyChild = value.toBool(); break;
        case OddColor: r.oddColor = value.toBool(); break;
        default: break;  // 1, 14 and 15 are computed
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> MnsMacroViewModel::roleNames() const {
    return {{IsNew, "isNew"},
            {CreationTime, "creationTime"},
            {Name, "name"},
            {Shortcut, "shortcut"},
            {LoopType, "loopType"},
            {LoopNumber, "loopNumber"},
            {LoopTime, "loopTime"},
            {LoopInterval, "loopInterval"},
            {Acceleration, "acceleration"},
            {StopOnHome, "stopOnHome"},
            {IsPlayOnStart, "isPlayOnStart"},
            {IsDoNotShowOnFinish, "isDoNotShowOnFinish"},
            {IsRestartPlayer, "isRestartPlayer"},
            {RestartPlayerAfterMinutes, "restartPlayerAfterMinutes"},
            {IsMergeMacro, "isMergeMacro"},
            {IsDependentMacro, "isDependentMacro"},
            {IsFolder, "isFolder"},
            {Id, "id"},
            {ParentFolder, "parentFolder"},
            {FolderOpen, "folderOpen"},
            {NestingLevel, "nestingLevel"},
            {IsVisible, "isVisible"},
            {AnyChild, "anyChild"},
            {OddColor, "oddColor"}};
}

// Signals only a real change. The setters ending in Signalled further down emit even when the
// value stays the same, so listeners evaluate it again.
void MnsMacroViewModel::setIsSearchMode(bool value) {
    if (isSearchMode_ == value) return;
    isSearchMode_ = value;
    emit isSearchModeChanged();
}

void MnsMacroViewModel::setIsAnyMacroPresent(bool value) {
    if (isAnyMacroPresent_ == value) return;
    isAnyMacroPresent_ = value;
    emit isAnyMacroPresentChanged();
}

void MnsMacroViewModel::setPTabIndex(int value) {
    if (pTabIndex_ == value) return;
    pTabIndex_ = value;
    emit pTabIndexChanged();
}

void MnsMacroViewModel::setIsAnyRecentMacroPresent(bool value) {
    if (isAnyRecentMacroPresent_ == value) return;
    isAnyRecentMacroPresent_ = value;
    emit isAnyRecentMacroPresentChanged();
}

void MnsMacroViewModel::setSearchModeSignalled(bool value) {
    isSearchMode_ = value;
    emit isSearchModeChanged();
}

void MnsMacroViewModel::setAnyMacroSignalled(bool value) {
    isAnyMacroPresent_ = value;
    emit isAnyMacroPresentChanged();
}

void MnsMacroViewModel::setAnyRecentSignalled(bool value) {
    isAnyRecentMacroPresent_ = value;
    emit isAnyRecentMacroPresentChanged();
}

// Takes over the index and tells listeners, but leaves the rows in their order; switchTab is what
// rearranges them.
void MnsMacroViewModel::setTabIndexFromFile(int index) {
    pTabIndex_ = index;
    emit pTabIndexChanged();
}

// --- Common steps.

MnsTreeNode* MnsMacroViewModel::node(int id) {
    // The pointer leads into idIndex_ and is dead once that id is erased, so it must not be kept
    // across a removal.
    auto it = idIndex_.find(id);
    return it == idIndex_.end() ? nullptr : &it->second;
}

void MnsMacroViewModel::changed(int row, int role) {
    if (!hasRow(row)) return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {role});
}

// Brings the nodes' rows back in line with rows_ for the places from `from` through `to`, both
// included; a negative `to` means up to the end. Both ends are clipped to the list.
void MnsMacroViewModel::renumber(int from, int to) {
    const int last = to < 0 ? static_cast<int>(rows_.size()) - 1 : std::min(to, static_cast<int>(rows_.size()) - 1);
    for (int i = std::max(from, 0); i <= last; ++i)
        if (MnsTreeNode* n = node(rows_[static_cast<size_t>(i)]->id)) n->row = i;
}

// Top-level rows alternate and content takes its folder's colour: for macro A, folder F, x inside
// F and macro B the flags are true, false, false, true. One pass is enough only while a folder
// stands above its content. The signals follow in a second pass, when all the colours are final.
void MnsMacroViewModel::recolour() {
    if (rows_.empty()) return;
    bool flag = true;
    for (size_t i = 0; i < rows_.size(); ++i) {
        MnsMacroInfo& r = *rows_[i];
        if (r.parentFolder == -1) {
            r.oddColor = flag;
            flag = !flag;
        } else if (MnsTreeNode* parent = node(r.parentFolder); parent && parent->item) {
            r.oddColor = parent->item->oddColor;
        }
    }
    for (size_t i = 0; i < rows_.size(); ++i) changed(static_cast<int>(i), OddColor);
}

// --- Filling.

bool MnsMacroViewModel::populate() {
    // Loads in two stages: the loader fills this model and returns the macro records, then the
    // records' settings are copied into the rows by name.
    XLOGFI(kLogModule, "{}", "populate");
    int result = 0;
    bool organizationMissing = false;
    // While this is set, addRow does not recolour, which would otherwise walk the whole list for
    // each row added.
    populating_ = true;
    std::vector<std::unique_ptr<MnsMacroInfo>> records =
        mnsLoadMacroMetadataInto(this, true, &result, &organizationMissing);
    populating_ = false;
    if (result != 0) {
        // Rows added before the failure were not coloured one by one, so that is done here.
        recolour();
        XLOGFE(kLogModule, "{} Error in loading macro metadata from file, reloading previous cached data, result: {}",
               "populate", result);
        return false;
    }
    const QString startup = QString::fromStdString(confGetString("tvx.startup_macro"));
    QHash<QString, std::shared_ptr<MnsMacroInfo>> lastOfName;  // the last row of each exact name
    lastOfName.reserve(static_cast<qsizetype>(rows_.size()));
    // A later insert replaces an earlier one with the same key, so with duplicate names the last
    // row receives the settings.
    for (const auto& r : rows_) lastOfName.insert(r->name, r);
    for (const std::unique_ptr<MnsMacroInfo>& record : records) {
        const std::shared_ptr<MnsMacroInfo> row = lastOfName.value(record->name);
        if (!row) continue;
        if (!startup.isEmpty() && record->name == startup) row->isPlayOnStart = true;
        // The fields are copied one at a time and not as a whole record, because the row already
        // holds its id, parent, order and open state, which the copy must not overwrite.
        row->creationTime = record->creationTime;
        row->shortcut = record->shortcut;
        row->loopIterations = record->loopIterations;
        row->loopDuration = record->loopDuration;
        row->loopInterval = record->loopInterval;
        row->acceleration = record->acceleration;
        row->doNotShowWindowOnFinish = record->doNotShowWindowOnFinish;
        row->restartPlayer = record->restartPlayer;
        row->restartPlayerAfterMinutes = record->restartPlayerAfterMinutes;
        // This copies the pointers, so record and row share the step objects.
        row->mergeConfigurations = record->mergeConfigurations;
        row->loopType = record->loopType;
        row->stopOnHomeScreen = record->stopOnHomeScreen;
        // Must come after the merge steps were copied, since it reads them to find the parts.
        addDependents(*row);
    }
    if (organizationMissing) mnsSaveToMacroMetaData(nullptr);
    return true;
}

// Takes over the content of a second model that was filled beforehand, so that the view sees a
// single reset. The other model is left empty.
void MnsMacroViewModel::replaceRows(MnsMacroViewModel& filled) {
    XPL_ASSERT_GUI_THREAD();
    const int tab = pTabIndex_;
    beginResetModel();
    rows_ = std::move(filled.rows_);
    idIndex_ = std::move(filled.idIndex_);
    dependents_ = std::move(filled.dependents_);
    filled.rows_.clear();
    filled.idIndex_.clear();
    filled.dependents_.clear();
    // Both describe the old rows; a saved order kept from them would be applied to the new ones at
    // the next tab change.
    mergeVisited_.clear();
    savedOrder_.clear();
    pTabIndex_ = 0;  // the filled rows are in the All tab's order
    isSearchMode_ = false;
    // The reset ends before the signals below, so their listeners already see the new rows.
    endResetModel();
    emit isSearchModeChanged();
    setIsAnyMacroPresent(std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return !r->isFolder; }));
    setIsAnyRecentMacroPresent(std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r->order != -1; }));
    // pTabIndex_ is 0 by now, so switchTab does not take this for the current tab and really
    // arranges the rows for it.
    if (tab != 0) switchTab(tab, true);
}

void MnsMacroViewModel::addRow(std::shared_ptr<MnsMacroInfo> item, int row) {
    const int count = static_cast<int>(rows_.size());
    // Any row outside the list means the end.
    if (row < 0 || row > count) row = count;
    beginInsertRows(QModelIndex(), row, row);
    // An id of -1 asks for a new one, the largest in use plus one: 0, 4 and 2 give 5, an empty
    // list gives 0. An entry with its own id is not linked to its parent here; for those
    // rebuildIndex makes the links.
    if (item->id == -1) {
        int largest = -1;
        for (const auto& r : rows_) largest = std::max(largest, r->id);
        item->id = largest + 1;
        if (item->parentFolder != -1) {
            if (MnsTreeNode* parent = node(item->parentFolder); parent && parent->item) {
                parent->children.push_back(item->id);
                parent->item->anyChild = true;
            }
        }
    }
    rows_.insert(rows_.begin() + row, item);
    // Creates the node or reuses one with this id, whose child list then stays.
    MnsTreeNode& n = idIndex_[item->id];
    n.item = item;
    n.row = row;
    // The rows below the new one have moved down by one place.
    if (row < count) renumber(row + 1);
    if (!item->isFolder) setAnyMacroSignalled(true);
    addDependents(*item);
    // Ended after the index and the dependents are filled in, so a view asking for data at this
    // point gets complete answers.
    endInsertRows();
    if (!populating_) recolour();  // a load recolours once, in rebuildIndex
}

// Enters the macro under each part it runs: if M runs A and B, then "A" and "B" both list "M". A
// part need not have a row yet, because names and not rows are kept.
void MnsMacroViewModel::addDependents(const MnsMacroInfo& item) {
    for (const auto& step : item.mergeConfigurations)
        for (const QString& name : step->macrosToRun->stringList()) dependents_[name].insert(item.name);
}

void MnsMacroViewModel::rebuildIndex() {
    // The lists are filled from nothing below; without this, a second call would enter each child
    // twice.
    for (auto& [id, n] : idIndex_) n.children.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const std::shared_ptr<MnsMacroInfo>& r = rows_[i];
        MnsTreeNode& n = idIndex_[r->id];
        n.item = r;
        n.row = static_cast<int>(i);
        if (r->parentFolder != -1) {
            if (MnsTreeNode* parent = node(r->parentFolder); parent && parent->item) {
                parent->children.push_back(r->id);
                parent->item->anyChild = true;
            }
        }
    }
    // A separate pass, since counting ancestors needs the nodes of the folders above, which the
    // first loop may still be setting.
    for (const auto& r : rows_) r->nestingLevel = ancestorCount(r->parentFolder);
    recolour();
}

void MnsMacroViewModel::sortByCreationTime() {
    // An insertion sort, oldest first. With times 3, 1, 2 the 1 moves to the front, then the 2
    // goes between 1 and 3. The <= places an entry after those of equal time, so equal ones keep
    // their order. No signals are sent.
    for (size_t i = 1; i < rows_.size(); ++i) {
        // The shared pointer is copied so that the erase below does not release the record.
        std::shared_ptr<MnsMacroInfo> item = rows_[i];
        size_t at = 0;
        while (at < i && rows_[at]->creationTime <= item->creationTime) ++at;
        if (at == i) continue;
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
    renumber();
}

// --- Queries.

int MnsMacroViewModel::rowOfName(const QString& name) const {
    // Finds the first row with the name, ignoring case, and does not distinguish folders from
    // macros. With no match the result is the number of rows, which is no valid row, so callers
    // test it with hasRow.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (sameIgnoringCase(rows_[i]->name, name)) return static_cast<int>(i);
    return static_cast<int>(rows_.size());
}

int MnsMacroViewModel::rowOfName(const std::string& name) const { return rowOfName(QString::fromStdString(name)); }

MnsMacroSettings MnsMacroViewModel::getMacroSettings(int index) const {
    // An unknown row gives default settings with an empty name and not an error.
    if (!hasRow(index)) return MnsMacroSettings();
    return MnsMacroSettings(*rows_[static_cast<size_t>(index)]);
}

MnsMacroSettings MnsMacroViewModel::getMacroSettings(QString name) const { return getMacroSettings(rowOfName(name)); }

// The settings are a value type, so passing them through here gives the caller a copy that can be
// edited apart from the first.
MnsMacroSettings MnsMacroViewModel::copyMacroSettings(MnsMacroSettings settings) { return settings; }

bool MnsMacroViewModel::compareMacroSettings(MnsMacroSettings s, QString name) {
    // The lookup ignores case but the names are then compared exactly, so settings differing just
    // in the case of the name count as changed. An unknown name compares against the defaults.
    const MnsMacroSettings o = getMacroSettings(name);
    return s.name() == o.name() && s.loopType() == o.loopType() && s.loopNumber() == o.loopNumber() &&
           s.loopTime() == o.loopTime() && s.loopInterval() == o.loopInterval() &&
           s.acceleration() == o.acceleration() && s.isPlayOnStart() == o.isPlayOnStart() &&
           s.isDoNotShowOnFinish() == o.isDoNotShowOnFinish() && s.isRestartPlayer() == o.isRestartPlayer() &&
           s.restartPlayerAfterMinutes() == o.restartPlayerAfterMinutes() && s.stopOnHome() == o.stopOnHome();
}

QStringList MnsMacroViewModel::macroNames() const {
    QStringList out;
    for (const auto& r : rows_)
        if (!r->isFolder) out.append(r->name);
    return out;
}

QStringList MnsMacroViewModel::macrosAvailableForSchedule() { return macroNames(); }

QStringList MnsMacroViewModel::macroFolderNames() const {
    QStringList out;
    // One entry for each macro that lies in a folder, giving its direct parent: a folder with two
    // macros is listed twice, and top-level macros add nothing.
    for (const auto& r : rows_) {
        if (r->isFolder || r->parentFolder == -1) continue;
        auto it = idIndex_.find(r->parentFolder);
        if (it != idIndex_.end() && it->second.item) out.append(it->second.item->name);
    }
    return out;
}

void MnsMacroViewModel::refreshRow(const QString& name) {
    const int row = rowOfName(name);
    if (!hasRow(row)) return;
    const QModelIndex i = index(row);
    // An empty role list tells the view that any role may have changed.
    emit dataChanged(i, i, {});
}

void MnsMacroViewModel::removeFromDependents(const QString& name) {
    // Strikes the name as a user of other macros. The entry under its own key, listing those that
    // use it, is not touched.
    for (auto& [key, names] : dependents_) names.erase(name);
}

// Takes just the row out and keeps the entry's node in idIndex_ and its links, so the caller must
// put it back or clean up, as removeEntry does.
std::pair<std::shared_ptr<MnsMacroInfo>, int> MnsMacroViewModel::takeRow(const std::string& name) {
    const int row = rowOfName(name);
    if (!hasRow(row)) return {nullptr, row};
    beginRemoveRows(QModelIndex(), row, row);
    std::shared_ptr<MnsMacroInfo> item = rows_[static_cast<size_t>(row)];
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    renumber(row);
    return {item, row};
}

std::shared_ptr<MnsMacroInfo> MnsMacroViewModel::removeEntry(const std::string& name) {
    std::shared_ptr<MnsMacroInfo> item = takeRow(name).first;
    if (!item) return nullptr;
    unlinkFromParent(*item);
    removeFromDependents(item->name);
    idIndex_.erase(item->id);
    return item;
}

// --- Tabs and search.

void MnsMacroViewModel::switchTab(int index) { switchTab(index, true); }

// Tab 0 is the full tree and tab 1 the recently played macros, both arrangements of the same
// rows_. Going to 1 remembers order and visibility in savedOrder_; going to 0 applies them again.
// Without updateUi the rows are arranged but not announced, though the tab and mode signals are
// still sent.
void MnsMacroViewModel::switchTab(int index, bool updateUi) {
    if (index == pTabIndex_) return;
    pTabIndex_ = index;
    emit pTabIndexChanged();
    // Tab 2 does not arrange the rows; they keep the order they had.
    if (index == 2) {
        setSearchModeSignalled(false);
        return;
    }
    if (index == 1) {
        setSearchModeSignalled(true);
        savedOrder_.clear();
        for (size_t i = 0; i < rows_.size(); ++i) {
            const MnsMacroInfo& r = *rows_[i];
            // Works out what the full tree should show later: top-level entries, and content whose
            // direct folder is open. The visibility flags themselves may still carry a search
            // result.
            bool shown = r.parentFolder == -1;
            if (!shown)
                if (MnsTreeNode* parent = node(r.parentFolder); parent && parent->item) shown = parent->item->isOpen;
            savedOrder_[static_cast<int>(i)] = {r.id, shown};
        }
        // Entries that were not played have order -1 and so come first, hidden below; the recent
        // ones follow as 1, 2, 3. Orders 2, -1, 1 become -1, 1, 2.
        std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
        renumber();
        setAnyRecentSignalled(false);
        for (const auto& r : rows_) {
            r->isVisible = r->order != -1;
            if (r->isVisible) setAnyRecentSignalled(true);
        }
        if (updateUi)
            for (size_t i = 1; i < rows_.size(); ++i) {
                // Alternates over all rows, folders or not. As the hidden rows stand together at
                // the top, the visible ones still alternate.
                rows_[i]->oddColor = !rows_[i - 1]->oddColor;
                changed(static_cast<int>(i), OddColor);
            }
    } else {
        // Nothing was saved, so there is no arrangement to undo.
        if (savedOrder_.empty()) return;
        setSearchModeSignalled(false);
        // The saved entries that are still there take the first rows in their order, the rest follow: a
        // place counted by the saved key would leave a gap where an entry went, which a row of another
        // folder then fills.
        int to = 0;
        for (const auto& [key, saved] : savedOrder_) {
            MnsTreeNode* n = node(saved.first);
            if (!n || !n->item) continue;
            int from = n->row;
            // The stored row is checked against the record and searched for when it does not fit,
            // since moving the wrong row would disturb the order built so far.
            if (!hasRow(from) || rows_[static_cast<size_t>(from)] != n->item) {
                auto at = std::find(rows_.begin(), rows_.end(), n->item);
                if (at == rows_.end()) continue;  // taken out of the list
                from = static_cast<int>(at - rows_.begin());
            }
            // moveOneRow renumbers what it shifts, so the next saved entry finds its current row
            // in its node.
            moveOneRow(from, std::min(to++, static_cast<int>(rows_.size()) - 1));
            n->item->isVisible = saved.second;
        }
        if (updateUi) recolour();
    }
    renumber();
    // Order 1 is the macro played last. If it is playing now, the row remembered for it has to
    // follow the new arrangement.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->order == 1) {
            mnsUpdatePlayingMacroIndex(static_cast<int>(i));
            break;
        }
    // The number of rows is unchanged and no move was signalled, so each role is announced as
    // changed over the whole list to make the view read it again.
    if (updateUi && !rows_.empty())
        for (int role = 0; role < RoleCount; ++role)
            emit dataChanged(this->index(0), this->index(static_cast<int>(rows_.size()) - 1), {role});
}

// Moves the row within the vector (no signals) and renumbers what moved.
void MnsMacroViewModel::moveOneRow(int from, int to) {
    if (from == to) return;
    auto first = rows_.begin();
    // Both rotations shift the rows between by one: in a b c d, moving 1 to 3 gives a c d b, and 3
    // to 1 gives a d b c.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    renumber(std::min(from, to), std::max(from, to));
}

bool MnsMacroViewModel::searchString(QString text) {
    // A search closes the folders and opens again those with a direct match inside. This works in
    // one pass because a folder's row comes before its content; a match met first would have its
    // folder closed again. Visibility goes by each entry's own name.
    if (!text.isEmpty()) {
        setSearchModeSignalled(true);
        bool any = false;
        for (const auto& r : rows_) {
            if (r->isFolder) r->isOpen = false;
            r->isVisible = r->name.contains(text, Qt::CaseInsensitive);
            if (r->isVisible) {
                any = true;
                if (MnsTreeNode* parent = node(r->parentFolder); parent && parent->item) parent->item->isOpen = true;
            }
        }
        for (size_t i = 0; i < rows_.size(); ++i) changed(static_cast<int>(i), IsVisible);
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i]->isFolder) changed(static_cast<int>(i), FolderOpen);
        return any;
    }
    setSearchModeSignalled(false);
    // An empty text ends the search. The open and visible flags were overwritten by it and are
    // read back from the stored ones; if these cannot be had, the flags stay as they are.
    const std::optional<MnsStoredTreeFlags> stored = mnsReadStoredTreeFlags();
    if (!stored) return true;
    for (const auto& [id, flags] : *stored)
        if (MnsTreeNode* n = node(id); n && n->item) {
            n->item->isOpen = flags.first;
            n->item->isVisible = flags.second;
        }
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->isFolder) changed(static_cast<int>(i), FolderOpen);
    for (size_t i = 0; i < rows_.size(); ++i) changed(static_cast<int>(i), IsVisible);
    return true;
}

void MnsMacroViewModel::updateRecentOrder(const QString& playedName) {
    const int row = rowOfName(playedName);
    if (!hasRow(row)) return;
    MnsMacroInfo& played = *rows_[static_cast<size_t>(row)];
    // A macro new to the recent list pushes all others down and the one at 50 out. One already in
    // it pushes only those ahead of it: with A 1, B 2, C 3, playing C gives C 1, A 2, B 3, while
    // playing a new D gives D 1, A 2, B 3, C 4. The places thus stay distinct. Rows are not moved
    // or signalled here.
    const int k = played.order;
    for (const auto& r : rows_) {
        if (r.get() == &played || r->order == -1) continue;
        if (k == -1)
            r->order = r->order >= 50 ? -1 : r->order + 1;
        else if (r->order < k)
            ++r->order;
    }
    played.order = 1;
}

void mnsUpdateRecentOrder(std::shared_ptr<MnsMacroInfo> played) {
    XPL_ASSERT_GUI_THREAD();
    if (played && g_mns->macroViewModel) g_mns->macroViewModel->updateRecentOrder(played->name);
}

void mnsUpdatePlayingMacroIndex(int row) {
    // State and row are handled under one lock, so playback cannot stop between the test and the
    // write. With nothing playing, the call has no effect.
    XplLock lock(g_mns->mutex);
    if (g_mns->macroState == MNS_MACRO_PLAYING || g_mns->macroState == MNS_MACRO_PLAYING_PAUSED)
        g_mns->playingRow = row;
}

// --- Flattening merged macros.

bool MnsMacroViewModel::appendUnifiedEvents(const QString& name, int64_t& offsetMs, double acceleration,
                                            MnsEventList& events) {
    // Each call starts with an empty path and a fresh count. After a false result, events and
    // offsetMs may already hold the parts done before the failure.
    Flatten state;
    return flatten(name, offsetMs, acceleration, events, state);
}

bool MnsMacroViewModel::flatten(const QString& name, int64_t& offsetMs, double acceleration, MnsEventList& events,
                                Flatten& state) {
    static constexpr const char* kFn = "appendUnifiedEvents";
    const int row = rowOfName(name);
    // A part without a row is passed over as if it had no events, so a merged macro stays playable
    // when one of its parts is gone.
    if (!hasRow(row)) return true;
    const std::shared_ptr<MnsMacroInfo> macro = rows_[static_cast<size_t>(row)];
    // A plain macro ends the recursion. The acceleration passed in is used just here; a merged
    // part goes by the factors of its own steps, so factors are not multiplied from level to
    // level.
    if (macro->mergeConfigurations.empty()) return mnsAppendMacroEvents(name, offsetMs, acceleration, events);
    // The path holds the macros being expanded now, not those already finished, so running the
    // same merged macro twice in a row is allowed, while M running N running M is refused.
    for (const QString& outer : state.path)
        if (sameIgnoringCase(outer, macro->name)) {
            XLOGE(kLogModule, "%s: %s runs itself (%s)", kFn, macro->name.toStdString().c_str(),
                  state.path.join(" > ").toStdString().c_str());
            return false;
        }
    if (state.path.size() >= MNS_PREVIOUS_MAX_DEPTH) {
        XLOGE(kLogModule, "%s: merged macros nested deeper than %d", kFn, MNS_PREVIOUS_MAX_DEPTH);
        return false;
    }
    state.path.append(macro->name);
    const int64_t runLimit = mnsFlattenRunLimit();
    // A copy: the steps stay alive whatever the parts' reads do to the row.
    const std::vector<std::shared_ptr<MnsMergeConfigration>> steps = macro->mergeConfigurations;
    for (const auto& step : steps) {
        const QStringList names = step->macrosToRun->stringList();
        const double stepAcceleration = mnsUsableAcceleration(step->acceleration, kFn, "Acceleration");
        for (int loop = 0; loop < step->loopIterations; ++loop) {
            // The loop itself is counted before its parts, so a step with an empty list and a huge
            // number of loops also comes to the limit.
            if (++state.runs > runLimit) {
                XLOGE(kLogModule, "%s: more than %lld loops and runs", kFn, static_cast<long long>(runLimit));
                return false;
            }
            for (const QString& part : names) {
                if (++state.runs > runLimit) {
                    XLOGE(kLogModule, "%s: more than %lld loops and runs", kFn, static_cast<long long>(runLimit));
                    return false;
                }
                if (!flatten(part, offsetMs, stepAcceleration, events, state)) return false;
            }
            // Added after the last loop too: 2 loops with an interval of 1 and a delay of 3 add
            // 2000 + 3000 = 5000 ms to the parts' own time. The widening comes before the
            // multiplication, as 3000000 seconds in milliseconds would not fit a 32-bit int.
            offsetMs += int64_t{step->loopInterval} * 1000;
        }
        offsetMs += int64_t{step->delayNextScript} * 1000;
    }
    // The failing returns above leave the path as it is, since a false result ends the whole
    // flattening.
    state.path.removeLast();
    return true;
}

std::unique_ptr<MnsMacro> MnsMacroViewModel::unify(const QString& name) {
    const int row = rowOfName(name);
    // Null means that the name has no row or that the flattening was refused; callers cannot tell
    // which.
    if (!hasRow(row)) return nullptr;
    auto macro = std::make_unique<MnsMacro>();
    int64_t offset = 0;
    if (!appendUnifiedEvents(name, offset, 1.0, macro->events)) return nullptr;
    *macro->settings = *rows_[static_cast<size_t>(row)];
    // Clears the copied list, which makes the result a plain macro. The row keeps its own list of
    // the shared steps.
    macro->settings->mergeConfigurations.clear();
    return macro;
}

// --- Tree editing.

int MnsMacroViewModel::ancestorCount(int parentId) const {
    int count = 0;
    // A macro in folder B inside folder A counts 2, a parent of -1 counts 0. The bound on count
    // ends the walk even if damaged parent ids form a ring.
    for (int id = parentId; id != -1 && count <= static_cast<int>(idIndex_.size());) {
        auto it = idIndex_.find(id);
        if (it == idIndex_.end() || !it->second.item) break;
        ++count;
        id = it->second.item->parentFolder;
    }
    return count;
}

// Opens a folder and shows its content. At the top the folder's own visibility is left alone;
// further down it is set, because the folder above has just been opened.
void MnsMacroViewModel::expand(int id, bool top) {
    MnsTreeNode* n = node(id);
    if (!n || !n->item) return;
    n->item->isOpen = true;
    changed(n->row, FolderOpen);
    if (!top) {
        n->item->isVisible = true;
        changed(n->row, IsVisible);
    }
    // Works on a copy, so the walk does not depend on the list staying unchanged while the signals
    // sent below run.
    const std::vector<int> children = n->children;
    for (int child : children) {
        MnsTreeNode* c = node(child);
        if (!c || !c->item) continue;
        if (!c->item->isFolder) {
            c->item->isVisible = true;
            changed(c->row, IsVisible);
        } else if (c->item->isOpen) {
            expand(child, false);
        } else {
            // A closed subfolder becomes visible itself, but what is in it stays hidden.
            collapse(child, true);
        }
    }
}

void MnsMacroViewModel::collapse(int id, bool top) {
    MnsTreeNode* n = node(id);
    if (!n || !n->item) return;
    // The folder that was asked for is closed but stays visible. Folders below it are just hidden
    // and keep isOpen, so opening the top one again brings back the earlier state.
    if (top) {
        n->item->isVisible = true;
        n->item->isOpen = false;
        changed(n->row, IsVisible);
        changed(n->row, FolderOpen);
    } else {
        n->item->isVisible = false;
        changed(n->row, IsVisible);
    }
    const std::vector<int> children = n->children;
    for (int child : children) {
        MnsTreeNode* c = node(child);
        if (!c || !c->item) continue;
        if (c->item->isFolder) {
            collapse(child, false);
        } else {
            c->item->isVisible = false;
            changed(c->row, IsVisible);
        }
    }
}

// Counts the hidden rows of the entry and what lies below it. For a visible, closed folder this is
// its whole content: one macro plus a subfolder with one macro gives 3.
int MnsMacroViewModel::hiddenCount(int id) {
    MnsTreeNode* n = node(id);
    if (!n || !n->item) return 0;
    int count = n->item->isVisible ? 0 : 1;
    for (int child : n->children) {
        MnsTreeNode* c = node(child);
        if (!c || !c->item) continue;
        if (c->item->isFolder)
            count += hiddenCount(child);
        else if (!c->item->isVisible)
            ++count;
    }
    return count;
}

// Counts all entries below the id, hidden or not, without the entry itself.
int MnsMacroViewModel::subtreeSize(int id) const {
    auto it = idIndex_.find(id);
    if (it == idIndex_.end()) return 0;
    int count = 0;
    for (int child : it->second.children) count += 1 + subtreeSize(child);
    return count;
}

// Counts levels of folders, not entries: a folder holding just macros gives 0, one with a folder
// inside a folder gives 2.
int MnsMacroViewModel::folderDepthBelow(int id) const {
    auto it = idIndex_.find(id);
    if (it == idIndex_.end()) return 0;
    int depth = 0;
    for (int child : it->second.children) {
        auto c = idIndex_.find(child);
        if (c != idIndex_.end() && c->second.item && c->second.item->isFolder)
            depth = std::max(depth, 1 + folderDepthBelow(child));
    }
    return depth;
}

void MnsMacroViewModel::collapseFolder(int index, bool value) {
    XPL_ASSERT_GUI_THREAD();
    if (!hasRow(index)) return;
    const int id = rows_[static_cast<size_t>(index)]->id;
    // True opens the folder and false closes it.
    if (value)
        expand(id, true);
    else
        collapse(id, true);
    mnsSaveToMacroMetaData(nullptr);
}

int MnsMacroViewModel::collpasedRows(int index) {
    if (!hasRow(index)) return 0;
    return hiddenCount(rows_[static_cast<size_t>(index)]->id);
}

void MnsMacroViewModel::moveRow(int srcIndex, int destIndex) {
    if (srcIndex == destIndex || !hasRow(srcIndex) || !hasRow(destIndex)) return;
    int target = destIndex;
    // Qt's move takes the row before which the entry goes, counted before the move, hence the +1;
    // the hidden content of a closed folder is jumped as well. From 1 to a folder at 4 with 2
    // hidden rows the target is 7, and the entry ends at 6 because its own place falls away.
    if (destIndex > srcIndex) target = destIndex + hiddenCount(rows_[static_cast<size_t>(destIndex)]->id) + 1;
    target = std::min(target, static_cast<int>(rows_.size()));
    // Qt refuses a move that would leave the row where it is; nothing may be moved then, and
    // endMoveRows must not be called.
    if (!beginMoveRows(QModelIndex(), srcIndex, srcIndex, QModelIndex(), target)) return;
    moveOneRow(srcIndex, target > srcIndex ? target - 1 : target);
    endMoveRows();
}

// The parent an entry at `row` gets from the nearest visible row above it;
// `fallback` when no row above is visible.
int MnsMacroViewModel::wouldBeParent(int row, int fallback) const {
    if (row == 0) return -1;
    for (int i = row - 1; i >= 0; --i) {
        const MnsMacroInfo& above = *rows_[static_cast<size_t>(i)];
        // Hidden rows are the content of closed folders and are no place a user could have dropped
        // below.
        if (!above.isVisible) continue;
        return above.isFolder ? above.id : above.parentFolder;
    }
    return fallback;
}

void MnsMacroViewModel::unlinkFromParent(const MnsMacroInfo& item) {
    if (item.parentFolder == -1) return;
    MnsTreeNode* parent = node(item.parentFolder);
    if (!parent || !parent->item) return;
    // Changes the parent's side only. item.parentFolder keeps its value, which the caller sets if
    // the entry lives on.
    eraseId(parent->children, item.id);
    if (parent->children.empty()) {
        parent->item->anyChild = false;
        changed(parent->row, AnyChild);
    }
}

void MnsMacroViewModel::linkToParent(int id, int parentId) {
    MnsTreeNode* parent = node(parentId);
    if (!parent || !parent->item) return;
    // Added without a look for duplicates, so an entry must be unlinked from its old parent first.
    parent->children.push_back(id);
    parent->item->anyChild = true;
    changed(parent->row, AnyChild);
}

// Finishes a drag. The entry already stands at dest, while a folder's content is still around src
// and is brought after it here; then parent, levels, colours and open states are set for the new
// place. Returns false when the drop is refused and undone. expandFolder asks for the folder to be
// opened again at the end.
bool MnsMacroViewModel::dragComplete(int src, int dest, bool expandFolder, bool dragged) {
    XPL_ASSERT_GUI_THREAD();
    if (!hasRow(src) || !hasRow(dest)) return false;
    if (!dragged) {
        if (expandFolder) {
            expand(rows_[static_cast<size_t>(src)]->id, true);
            mnsSaveToMacroMetaData(nullptr);
        }
        return true;
    }
    const std::shared_ptr<MnsMacroInfo> entry = rows_[static_cast<size_t>(dest)];
    int c = 0;
    if (entry->isFolder) {
        // The content is counted by its hidden rows, so the folder must be closed while it is
        // dragged; visible content would be left behind.
        c = hiddenCount(entry->id);
        // A folder dropped inside its own contents would become its own ancestor.
        const bool intoItself = src < dest && dest < src + c;
        const int d = ancestorCount(dest == 0 ? entry->parentFolder : wouldBeParent(dest, entry->parentFolder));
        // With d ancestors above and the folder levels below, no folder may end deeper than level
        // 2. A folder with one subfolder may go into a top-level folder (1 + 1), but not one level
        // further (2 + 1).
        if (intoItself || d + folderDepthBelow(entry->id) > 2) {
            if (src != dest) {
                // Puts the entry back. Qt counts the target before the move, so going down needs
                // src + 1.
                const int target = src > dest ? src + 1 : src;
                beginMoveRows(QModelIndex(), dest, dest, QModelIndex(), target);
                moveOneRow(dest, src);
                endMoveRows();
                renumber();
                recolour();
            }
            if (expandFolder) {
                expand(rows_[static_cast<size_t>(src)]->id, true);
                mnsSaveToMacroMetaData(nullptr);
            }
            return false;
        }
        if (src != dest && c > 0) {
            // When the folder went up, its content still starts at src + 1; when it went down, the
            // content closed the gap and starts at src.
            const int first = src > dest ? src + 1 : src;
            beginMoveRows(QModelIndex(), first, first + c - 1, QModelIndex(), dest + 1);
            std::vector<std::shared_ptr<MnsMacroInfo>> content(rows_.begin() + first, rows_.begin() + first + c);
            rows_.erase(rows_.begin() + first, rows_.begin() + first + c);
            // After a move down, taking out the c rows shifts the folder up by c. With src 1, dest
            // 6 and c 2, the folder ends at 4 and its content goes in at 5.
            const int at = src > dest ? dest + 1 : dest + 1 - c;
            rows_.insert(rows_.begin() + at, content.begin(), content.end());
            endMoveRows();
        }
    }
    // The entry's final row, after its content was moved from above it to below it.
    const int r = src < dest ? dest - c : dest;
    renumber();
    recolour();

    // Must run before parentFolder is overwritten, as it finds the old parent through it.
    unlinkFromParent(*entry);
    const int parent = wouldBeParent(r, entry->parentFolder);
    entry->parentFolder = parent;
    if (parent != -1) linkToParent(entry->id, parent);
    changed(r, ParentFolder);
    entry->nestingLevel = ancestorCount(parent);
    changed(r, NestingLevel);
    // The content follows in tree order, so each folder's level is set before the entries inside
    // it build on it.
    for (int i = r + 1; i <= r + c && hasRow(i); ++i) {
        MnsMacroInfo& inner = *rows_[static_cast<size_t>(i)];
        if (MnsTreeNode* p = node(inner.parentFolder); p && p->item) inner.nestingLevel = p->item->nestingLevel + 1;
        changed(i, NestingLevel);
    }
    // Done again because colours follow the parent, which has changed since the first pass.
    renumber();
    recolour();

    if (parent != -1) {
        MnsTreeNode* p = node(parent);
        // Closes the parent if it is closed already, which hides the new entry in it, or if this
        // is its first child.
        if (p && p->item && (!p->item->isOpen || p->children.size() == 1))
            collapse(parent, true);
        else if (entry->isFolder)
            expandFolder ? expand(entry->id, true) : collapse(entry->id, true);
    } else if (entry->isFolder && expandFolder) {
        expand(entry->id, true);
    }
    mnsSaveToMacroMetaData(nullptr);
    return true;
}

// One merged macro that runs `macro` becomes a plain macro of its flattened
// events; one that cannot be flattened keeps its steps (the part then plays nothing).
void MnsMacroViewModel::forgetMacro(MnsMacroInfo& macro) {
    const auto it = dependents_.find(macro.name);
    // A copy, since removeFromDependents below erases from these very sets during the walk.
    const std::set<QString> users = it == dependents_.end() ? std::set<QString>() : it->second;
    for (const QString& user : users) {
        const int row = rowOfName(user);
        if (!hasRow(row)) continue;
        // Flattened while the macro being deleted still exists, so its events go into the merged
        // macro. The row's steps may be cleared only after this, as they are what is flattened.
        std::unique_ptr<MnsMacro> flat = unify(user);
        if (!flat) {
            XLOGE(kLogModule, "%s: %s keeps its merge steps", "deleteMacro", user.toStdString().c_str());
            continue;
        }
        rows_[static_cast<size_t>(row)]->mergeConfigurations.clear();
        removeFromDependents(user);
        refreshRow(user);
        mnsSaveMacroToFile(flat, user.toStdString());
    }
    // Comes after the loop because the flattening above still needs the macro.
    mnsRemoveMacro(macro.name);
    mnsRemoveStartupMacro(macro.name);
}

// Clears away everything tied to the entries except their rows, which deleteMacro removes
// afterwards in one block.
void MnsMacroViewModel::removeSubtree(int id) {
    MnsTreeNode* n = node(id);
    if (!n || !n->item) return;
    // Holds the record beyond the erase of its node at the end, when n is no longer valid.
    const std::shared_ptr<MnsMacroInfo> item = n->item;
    if (!item->isFolder) forgetMacro(*item);
    // A copy is needed: unlinking a child erases it from the very list being walked.
    const std::vector<int> children = n->children;
    for (int child : children) {
        MnsTreeNode* c = node(child);
        if (!c || !c->item) continue;
        if (c->item->isFolder) {
            removeSubtree(child);
            continue;
        }
        const std::shared_ptr<MnsMacroInfo> macro = c->item;
        forgetMacro(*macro);
        dependents_.erase(macro->name);
        removeFromDependents(macro->name);
        unlinkFromParent(*macro);
        idIndex_.erase(child);
    }
    unlinkFromParent(*item);
    dependents_.erase(item->name);
    removeFromDependents(item->name);
    idIndex_.erase(id);
}

void MnsMacroViewModel::deleteMacro(const std::string& name) {
    XPL_ASSERT_GUI_THREAD();
    const int tab = pTabIndex_;
    // In the full tree's order a folder's content follows it without gaps, which lets the whole
    // subtree be removed as one range. The tab shown before is set again at the end.
    switchTab(0, false);
    const int r = rowOfName(name);
    if (!hasRow(r)) {
        if (tab != 0) switchTab(tab, true);
        return;
    }
    const int id = rows_[static_cast<size_t>(r)]->id;
    // Taken before removeSubtree, which erases the nodes it counts. A folder at row 4 with 3
    // entries below gives 4 and removes rows 4 to 7.
    const int n = 1 + subtreeSize(id);
    // The files, the merged macros that ran the parts and the links go first,
    // while every row is still there to be told.
    removeSubtree(id);
    beginRemoveRows(QModelIndex(), r, r + n - 1);
    rows_.erase(rows_.begin() + r, rows_.begin() + std::min<size_t>(rows_.size(), static_cast<size_t>(r + n)));
    endRemoveRows();
    renumber();
    recolour();
    setAnyMacroSignalled(false);
    if (std::any_of(rows_.begin(), rows_.end(), [](const auto& row) { return !row->isFolder; }))
        setAnyMacroSignalled(true);
    setAnyRecentSignalled(false);
    if (std::any_of(rows_.begin(), rows_.end(), [](const auto& row) { return row->order != -1; }))
        setAnyRecentSignalled(true);
    mnsSaveToMacroMetaData(nullptr);
    if (tab != 0) switchTab(tab, true);
}

// Walks the merge steps depth first and tells whether running `from` would at some point run the
// target. mergeVisited_ carries the macros already looked at, which ends rings and repeated work;
// the caller must clear it before each new start.
bool MnsMacroViewModel::reaches(const MnsMacroInfo& from, const QString& target) {
    if (from.name == target) return true;
    for (const auto& step : from.mergeConfigurations)
        for (const QString& name : step->macrosToRun->stringList()) {
            const int row = rowOfName(name);
            if (!hasRow(row)) continue;
            const MnsMacroInfo& part = *rows_[static_cast<size_t>(row)];
            // Marked under the row's own name, so that a step spelling it in another case does not
            // start a second walk.
            if (mergeVisited_[part.name]) continue;
            mergeVisited_[part.name] = true;
            if (reaches(part, target)) return true;
        }
    return false;
}

QStringList MnsMacroViewModel::allowedMergeConfigrations(int index) {
    QStringList out;
    if (index != -1 && !hasRow(index)) return out;
    // An index of -1 stands for a merged macro that has no row yet. Nothing can run it, so every
    // macro is offered.
    const QString target = index == -1 ? QString() : rows_[static_cast<size_t>(index)]->name;
    for (const auto& r : rows_) {
        if (r->isFolder) continue;
        mergeVisited_.clear();
        mergeVisited_[r->name] = true;
        // Leaves out each macro that leads back to the target, itself included. If M runs A, then
        // for A neither A nor M is offered, but an unrelated B is.
        if (index == -1 || !reaches(*r, target)) out.append(r->name);
    }
    mergeVisited_.clear();
    return out;
}
