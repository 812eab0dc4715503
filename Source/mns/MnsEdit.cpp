// The slots of MnsBackend that edit macros: settings, renames, merged macros,
// unify; and the name checks and local time of the windows.
#include "mns/MnsEdit.h"

#include <QQmlEngine>

#include <ctime>

#include "conf/Conf.h"
#include "mns/MnsBackend.h"
#include "mns/MnsControl.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "utl/UtlText.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// The row at an index that may come from QML, or null for a missing model or an index outside the
// list. The negative test must precede the cast, which would turn -1 into a huge number. The
// pointer is borrowed: the model's shared_ptr owns the row, so do not use it once the row has left
// the model.
MnsMacroInfo* rowAt(const MnsMacroViewModel* model, int index) {
    if (!model || index < 0 || static_cast<size_t>(index) >= model->rows().size()) return nullptr;
    return model->rows()[static_cast<size_t>(index)].get();
}

// Every "MacrosToRun" entry equal to `from` (exact) becomes `to`.
void renameInMergeLists(const MnsMacroViewModel& model, const QString& from, const QString& to) {
    for (const std::shared_ptr<MnsMacroInfo>& row : model.rows())
        for (const std::shared_ptr<MnsMergeConfigration>& step : row->mergeConfigurations) {
            // A copy: the changes take effect through setStringList below, and steps that do not
            // hold the name are not written.
            QStringList names = step->macrosToRun->stringList();
            if (!names.contains(from)) continue;
            for (QString& name : names)
                if (name == from) name = to;
            step->macrosToRun->setStringList(names);
        }
}
}  // namespace

bool mnsIsReservedMacroName(const QString& name) {
    for (const std::string& reserved : utlGetReservedFileNames())
        if (name.compare(QString::fromStdString(reserved), Qt::CaseInsensitive) == 0) return true;
    // The first two must match the whole name, the third just its end: "METADATA" and
    // "a_schedulemacro" are reserved, "Metadata2" is not.
    return name.compare(QLatin1String("Metadata"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("MacroLogs"), Qt::CaseInsensitive) == 0 ||
           name.endsWith(QLatin1String("_scheduleMacro"), Qt::CaseInsensitive);
}

bool mnsHasForbiddenNameChar(const QString& name) {
    static const QString forbidden = QStringLiteral("<>\\/|?*:\"");
    for (const QChar c : name)
        if (forbidden.contains(c)) return true;
    return false;
}

// Stricter than mnsMacroNameCode, which does not test for ".", ".." or control characters. The
// slots that rename or create a macro file therefore call this themselves, whatever code the
// window got.
bool mnsIsSafeMacroFileName(const QString& name) {
    if (name.isEmpty() || name == "." || name == ".." || mnsHasForbiddenNameChar(name) || mnsIsReservedMacroName(name))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20) return false;
    return true;
}

// The order of the tests decides which message is shown when several apply: empty, reserved,
// forbidden character, then a clash with another row.
int mnsMacroNameCode(const MnsMacroViewModel* model, const QString& name, int index) {
    if (name.isEmpty()) return MNS_NAME_EMPTY;
    if (mnsIsReservedMacroName(name)) return MNS_NAME_RESERVED;
    const MnsMacroInfo* own = rowAt(model, index);
    // The code goes by the kind of the entry being named; a new entry has no row yet and gets the
    // macro code. A clash below goes by the kind of the row already there.
    if (mnsHasForbiddenNameChar(name)) return own && own->isFolder ? MNS_NAME_FOLDER_CHARS : MNS_NAME_MACRO_CHARS;
    if (!model) return MNS_NAME_VALID;
    const auto& rows = model->rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The entry's own row is skipped, so changing just the case of its name is valid.
        if (static_cast<int>(i) == index || rows[i]->name.compare(name, Qt::CaseInsensitive) != 0) continue;
        return rows[i]->isFolder ? MNS_NAME_FOLDER_EXISTS : MNS_NAME_MACRO_EXISTS;
    }
    return MNS_NAME_VALID;
}

int64_t mnsMSecsFromEpochUTC(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: January 2024 is year 124, month 0.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;  // the zone's rules for that date decide
    // mktime reads the fields as local time and normalises them, so day 32 of January becomes 1
    // February.
    const std::time_t seconds = std::mktime(&t);
    // mktime reports failure as -1. The result keeps that value in milliseconds, so a caller
    // cannot tell it from the real instant one second before 1970.
    if (seconds == static_cast<std::time_t>(-1)) return -1000;
    return static_cast<int64_t>(seconds) * 1000;
}

// Clears the flag of the former start-up macro and stores the new name. The flag of the macro
// itself is not set here: callers have already put it into the settings.
void mnsApplyStartupRule(MnsMacroViewModel& model, const QString& name) {
    const std::string current = confGetString("tvx.startup_macro");
    const std::string mine = name.toStdString();
    if (!current.empty() && current != mine) {
        const int row = model.rowOfName(current);
        // A stored name that differs only in case finds this macro itself: it keeps its flag.
        if (MnsMacroInfo* previous = rowAt(&model, row); previous && previous->name != name) {
            previous->isPlayOnStart = false;
            model.refreshRow(previous->name);
        }
    }
    confSetString("tvx.startup_macro", mine);
    confCommit();
}

// --- Dependents: the merged macros that run a macro, by the macro's name.

void MnsMacroViewModel::renameDependents(const QString& oldName, const QString& newName, bool inSets) {
    std::set<QString> copy;
    if (auto it = dependents_.find(oldName); it != dependents_.end()) copy = it->second;
    if (inSets)
        for (auto& [key, names] : dependents_)
            if (key != oldName && names.erase(oldName)) names.insert(newName);
    // Erased before the new key is written: if both names are equal, the other order would lose
    // the entry.
    dependents_.erase(oldName);
    dependents_[newName] = std::move(copy);
}

// --- The slots.

int MnsBackend::isMacroNameValid(QString macroName, int index) {
    return mnsMacroNameCode(g_mns->macroViewModel.get(), macroName, index);
}

qlonglong MnsBackend::getMSecsFromEpochUTC(int year, int month, int day, int hour, int minute, int second) {
    return mnsMSecsFromEpochUTC(year, month, day, hour, minute, second);
}

void MnsBackend::onMacroSettingsSave(MnsMacroSettings macroSettings, int index) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    MnsMacroInfo* row = rowAt(model.get(), index);
    if (!row) return;
    // The settings go into the row first, because the start-up step below follows the flag they
    // carry.
    macroSettings.saveTo(*row);
    if (row->isPlayOnStart)
        mnsApplyStartupRule(*model, row->name);
    else
        mnsRemoveStartupMacro(row->name);
    model->refreshRow(row->name);
    mnsSwitchTabAndSaveMetaData();
}

void MnsBackend::onRenameMacro(QString macroName, int index) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    MnsMacroInfo* row = rowAt(model.get(), index);
    if (!row) return;
    // A copy, since the row's name changes during the rename while the old one is still needed for
    // the merge lists and the log.
    const QString old = row->name;
    if (row->isFolder) {
        // A folder takes this short way: no event file is renamed and no merge list is touched, so
        // the file name rules are not applied and the sets of dependents stay as they are.
        model->renameDependents(old, macroName, false);
        row->name = macroName;
        model->refreshRow(macroName);
        mnsSaveToMacroMetaData(nullptr);
        return;
    }
    if (!mnsIsSafeMacroFileName(macroName)) {
        XLOGE(kLogModule, "%s: %s is no name for a macro file: %s keeps its name", __func__,
              macroName.toStdString().c_str(), old.toStdString().c_str());
        return;
    }
    // Merge lists and dependents take the new name before the file is renamed, so a failure below
    // has to turn both back.
    renameInMergeLists(*model, old, macroName);
    model->renameDependents(old, macroName, true);
    if (mnsRenameMacro(macroName.toStdString(), index) != 0) {
        // The file kept its name: the merge lists go back to it.
        renameInMergeLists(*model, macroName, old);
        model->renameDependents(macroName, old, true);
        return;
    }
    // For a macro this slot does not assign the row's name itself; the row is looked up under the
    // new name once mnsRenameMacro has succeeded.
    model->refreshRow(macroName);
}

MnsMergeConfigrationListModel* MnsBackend::getMergeConfigrationListModel(int index) {
    const MnsMacroInfo* row = rowAt(g_mns->macroViewModel.get(), index);
    auto* list =
        row ? new MnsMergeConfigrationListModel(row->mergeConfigurations) : new MnsMergeConfigrationListModel();
    // The QML engine's garbage collector frees the list, so C++ code must neither delete it nor
    // keep the pointer. Each call makes a new one, empty when the index has no row.
    QQmlEngine::setObjectOwnership(list, QQmlEngine::JavaScriptOwnership);
    return list;
}

void MnsBackend::createMergeMacro(QString macroName, MnsMergeConfigrationListModel* mergeConfigrationListModel,
                                  MnsMacroSettings macroSettings) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return;
    if (!mnsIsSafeMacroFileName(macroName)) {
        XLOGE(kLogModule, "%s: %s is no name for a macro file", __func__, macroName.toStdString().c_str());
        return;
    }
    auto info = std::make_shared<MnsMacroInfo>();
    info->name = macroName;
    info->isNew = true;
    info->creationTime = QDateTime::currentDateTime();
    macroSettings.saveTo(*info);
    if (mergeConfigrationListModel) info->mergeConfigurations = mergeConfigrationListModel->rows();
    // Runs before the row is added, so the search for the former start-up macro sees just the rows
    // that were there before.
    if (info->isPlayOnStart) mnsApplyStartupRule(*model, macroName);
    // Set after saveTo, so a new macro starts at the top level, outside any folder, whatever the
    // settings brought along.
    info->id = -1;
    info->isFolder = false;
    info->parentFolder = -1;
    info->nestingLevel = 0;
    model->addRow(info, -1);
    // The event file gets an empty event list: a new merged macro has steps but no events of its
    // own. The steps reach the disk through the metadata saved below.
    auto macro = std::make_unique<MnsMacro>();
    *macro->settings = *info;
    mnsSaveMacroToFile(macro, macroName.toStdString());
    mnsSaveToMacroMetaData(info);
    emit model->scrollToViewEnd();
}

void MnsBackend::updateMergeConfigrations(int index, MnsMergeConfigrationListModel* mergeConfigrationListModel) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    MnsMacroInfo* row = rowAt(model.get(), index);
    if (!row || !mergeConfigrationListModel) return;
    // Nothing to copy when the list model works on the row's own vector. Otherwise the pointers
    // are copied, so the row and the list model share the same step objects.
    if (&row->mergeConfigurations != &mergeConfigrationListModel->rows())
        row->mergeConfigurations = mergeConfigrationListModel->rows();
    // Removed first and then added from the new steps: the other order would wipe out the entries
    // just made.
    model->removeFromDependents(row->name);
    model->addDependents(*row);
    model->refreshRow(row->name);
    mnsSaveToMacroMetaData(nullptr);
}

void MnsBackend::resetMergeConfigrations(QString macroName) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return;
    // The edited row leaves the model while the stored one is looked up. Each way out from here on
    // has to add a row again at formerRow, or the macro would vanish from the list.
    auto [taken, formerRow] = model->takeRow(macroName.toStdString());
    if (!taken) return;
    int result = 0;
    std::vector<std::unique_ptr<MnsMacroInfo>> loaded = mnsLoadMacroMetadata(false, &result, nullptr);
    if (result != 0) {
        XLOGFE(kLogModule, "{}: Error in loading macro metadata from file, result: {}", "resetMergeConfigrations",
               result);
        model->addRow(taken, formerRow);
        return;
    }
    for (std::unique_ptr<MnsMacroInfo>& record : loaded) {
        if (record->name != macroName) continue;
        // Steps and settings come from the metadata file, while the place in the tree and the open
        // and visible state come from the row just taken out. The start-up flag is worked out from
        // the configuration.
        record->id = taken->id;
        record->isFolder = taken->isFolder;
        record->parentFolder = taken->parentFolder;
        record->nestingLevel = taken->nestingLevel;
        record->isOpen = taken->isOpen;
        record->isVisible = taken->isVisible;
        record->isPlayOnStart = confGetString("tvx.startup_macro") == macroName.toStdString();
        std::shared_ptr<MnsMacroInfo> restored(std::move(record));
        // The edited steps no longer count among the dependents.
        model->removeFromDependents(macroName);
        model->addRow(restored, formerRow);
        return;
    }
    // The metadata has no macro of this name, so there is nothing to go back to and the edited row
    // returns to its place.
    model->addRow(taken, formerRow);
}

void MnsBackend::onMacroUnify(QString macroName, bool unifyOnDeletingDependent) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return;
    // Flattened before anything is changed: on failure the row, its steps and its file stay as
    // they were.
    std::unique_ptr<MnsMacro> unified = model->unify(macroName);
    if (!unified) {
        XLOGE(kLogModule, "%s: %s cannot be flattened: it stays merged", __func__, macroName.toStdString().c_str());
        return;
    }
    MnsMacroInfo* row = rowAt(model.get(), model->rowOfName(macroName));
    if (!row) return;
    // The steps go because the saved events now contain what they ran; keeping both would leave
    // the macro merged.
    row->mergeConfigurations.clear();
    model->removeFromDependents(macroName);
    model->refreshRow(macroName);
    mnsSaveMacroToFile(unified, row->name.toStdString());
    // With this flag the slot ends after the event file is written: the metadata is not saved here
    // and no message is shown.
    if (unifyOnDeletingDependent) return;
    mnsSaveToMacroMetaData(nullptr);
    if (parent()) QMetaObject::invokeMethod(parent(), "fShowMacroMessageToast", Q_ARG(QVariant, 12));
}
