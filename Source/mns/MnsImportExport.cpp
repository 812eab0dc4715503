/*
 * Writes macros out as single JSON files and brings such files back in. An import has two stages:
 * setImportMacrosModel makes fresh lists and starts a worker that tries to convert each file, and
 * its results return to the GUI thread, where sortScan spreads them over the valid, rename and
 * invalid lists. Ticks and new names are then set on the rows through setData, and importMacros
 * reads them back, converts each ticked file again, saves it and adds it to the macro list. The
 * lists and the macro list belong to the GUI thread; the worker shares only the scan number, which
 * lets late results be dropped.
 */
#include "mns/MnsImportExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <thread>

#include "mns/MnsBackend.h"
#include "mns/MnsControl.h"
#include "mns/MnsConvert.h"
#include "mns/MnsEdit.h"
#include "mns/MnsEvents.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "utl/Utl.h"
#include "xpl/XguiThread.h"
#include "xpl/Xhandoff.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// What the worker found for one file; the GUI thread sorts it.
struct ScanResult {
    QString name;
    QString filePath;
    bool readable = false;
};

// Each scan numbers itself; results of an older one are dropped.
std::atomic<uint64_t> g_scanNumber{0};

// Handed to the converter by convertAndAddMacro to ask whether a shortcut is unused. It reads the
// macro list and so belongs on the GUI thread. Without a list, every shortcut counts as free.
bool shortcutFree(const QString& shortcut) {
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return true;
    for (const std::shared_ptr<MnsMacroInfo>& row : model->rows())
        if (row->shortcut == shortcut) return false;
    return true;
}

void sortScan(MnsBackend& backend, const std::vector<ScanResult>& results) {
    XPL_ASSERT_GUI_THREAD();
    const MnsMacroViewModel* model = g_mns->macroViewModel.get();
    for (const ScanResult& r : results) {
        MnsImportMacroItem item{r.name, r.filePath};
        if (!r.readable) {
            backend.invalidImportMacroModel()->append(std::move(item));
            continue;
        }
        switch (mnsMacroNameCode(model, r.name, -1)) {
            case MNS_NAME_VALID: backend.validImportMacroModel()->append(std::move(item)); break;
            case MNS_NAME_MACRO_EXISTS:
                // Suggests a free name: an imported "Jump" that meets an existing "Jump" is
                // offered "Jump (1)", or the next number that is not taken.
                item.newName = mnsNumberedFreeName(r.name);
                backend.renameImportMacroModel()->append(std::move(item));
                break;
            default: break;  // a name no macro may have: left out
        }
    }
    // Called once, after all results are in their lists, and also when the scan had no files.
    mnsInvokeRoot("fImportMacros");
}

int countName(const QStringList& names, const QString& name) {
    int count = 0;
    for (const QString& n : names) count += n.compare(name, Qt::CaseInsensitive) == 0;
    return count;
}
}  // namespace

// --- The list.

MnsImportMacroViewModel::MnsImportMacroViewModel(QObject* parent) : QAbstractListModel(parent) {}

MnsImportMacroViewModel::~MnsImportMacroViewModel() = default;

int MnsImportMacroViewModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows, so a view finds no children below a
    // row.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MnsImportMacroViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const MnsImportMacroItem& r = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Name: return r.name;
        case FilePath: return r.filePath;
        case IsChecked: return r.isChecked;
        case IsRename: return r.isRename;
        case NewName: return r.newName;
        default: return {};
    }
}

bool MnsImportMacroViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.row() < rowCount()) {
        MnsImportMacroItem& r = *rows_[static_cast<size_t>(index.row())];
        switch (role) {
            case Name: r.name = value.toString(); break;
            case FilePath: r.filePath = value.toString(); break;
            case IsChecked: r.isChecked = value.toBool(); break;
            case IsRename: r.isRename = value.toBool(); break;
            case NewName: r.newName = value.toString(); break;
            default: break;
        }
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> MnsImportMacroViewModel::roleNames() const {
    return {
        {Name, "name"}, {FilePath, "filePath"}, {IsChecked, "isChecked"}, {IsRename, "isRename"}, {NewName, "newName"}};
}

void MnsImportMacroViewModel::append(MnsImportMacroItem item) {
    const int row = rowCount();
    // Views must hear of the insertion before the rows change. The new row's index is the old
    // count, so with three rows the range is 3 to 3.
    beginInsertRows(QModelIndex(), row, row);
    rows_.push_back(std::make_unique<MnsImportMacroItem>(std::move(item)));
    endInsertRows();
}

// --- Export.

void mnsExportMacros(const QUrl& destination, const QStringList& macroNames) {
    XPL_ASSERT_GUI_THREAD();
    const QString folder = destination.toLocalFile();
    for (const QString& name : macroNames) {
        const QString file = folder + "/" + name + ".json";
        const int rc = mnsConvertMacroToSingleFile(name.toStdString(), file.toStdString());
        // Each macro is exported on its own: a failure is logged and the loop goes on with the
        // next name.
        if (rc == 0) {
            mnsInvokeRoot("fShowMacroMessageToast", {8});
            continue;
        }
        XLOGE(kLogModule, "Failed to copy macro file %s to %s. Err = %d",
              utlPathToUtf8(mnsMacroFolder() / (name.toStdString() + ".json")).c_str(), file.toStdString().c_str(), rc);
    }
}

// rowOfName gives the row count when no row has the name, which is the test for a free one. With
// "Jump (1)" taken, the base "Jump" gives "Jump (2)". Only the macro list is searched, not the
// other import rows; validateImportMacroName counts those.
QString mnsNumberedFreeName(const QString& base) {
    const MnsMacroViewModel* model = g_mns->macroViewModel.get();
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!model || model->rowOfName(candidate) == static_cast<int>(model->rows().size())) return candidate;
    }
}

// Destroys the old lists, so a pointer to one must be fetched again after this call. Deleting a
// field that is still null does nothing.
void mnsReplaceImportModels(MnsBackend& backend) {
    delete backend.renameImportMacroModel_;
    delete backend.validImportMacroModel_;
    delete backend.invalidImportMacroModel_;
    backend.renameImportMacroModel_ = new MnsImportMacroViewModel;
    backend.validImportMacroModel_ = new MnsImportMacroViewModel;
    backend.invalidImportMacroModel_ = new MnsImportMacroViewModel;
}

// --- The backend's slots.

void MnsBackend::onMacroExport(QUrl dest, QStringList macros) { mnsExportMacros(dest, macros); }

// Empties the lists but keeps the objects, unlike mnsReplaceImportModels, so pointers to them stay
// valid.
void MnsBackend::clearImportMacroModels() {
    for (MnsImportMacroViewModel* list : {renameImportMacroModel_, validImportMacroModel_, invalidImportMacroModel_})
        if (list) list->clear();
}

void MnsBackend::setImportMacrosModel(QList<QUrl> files) {
    XPL_ASSERT_GUI_THREAD();
    mnsReplaceImportModels(*this);
    // If scan 2 starts while scan 1 still runs, the number is 2 when the results of scan 1 arrive,
    // and they are dropped.
    const uint64_t scan = ++g_scanNumber;
    // Becomes null when the backend is destroyed. It is tested only in the queued call on the GUI
    // thread.
    QPointer<MnsBackend> self(this);
    // The worker only reads and converts; the lists and the name checks are the GUI thread's.
    std::thread([files, scan, self] {
        std::vector<ScanResult> results;
        results.reserve(static_cast<size_t>(files.size()));
        for (const QUrl& url : files) {
            // A URL without the file scheme is used as its text, so a plain path works too.
            const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
            const QFileInfo info(path);
            // Only the last suffix is cut: "Jump.v2.json" is offered as "Jump.v2".
            ScanResult r{info.completeBaseName(), info.filePath()};
            // The converted macro is thrown away; only success counts here. The callback calls
            // every shortcut free because the worker must not read the macro list.
            r.readable =
                mnsConvertAllMacroFileVersions(path.toStdString(), [](const QString&) { return true; }) != nullptr;
            results.push_back(std::move(r));
        }
        QCoreApplication* app = QCoreApplication::instance();
        // With the application object gone there is no event loop to deliver to, so the results
        // are dropped.
        if (!app) return;
        // Posted to the application object and not to the backend, which may be destroyed while
        // the worker runs. The call runs on the application's thread.
        QMetaObject::invokeMethod(app, xplHandedOff([results = std::move(results), scan, self] {
                                      if (self && scan == g_scanNumber) sortScan(*self, results);
                                  }),
                                  Qt::QueuedConnection);
    }).detach();
}

// With isNewMacro set, an existing name is refused; without it, the macro of that name is
// replaced. Each refusal returns before a file is written or a row removed.
void MnsBackend::convertAndAddMacro(QString filePath, QString macroName, bool isNewMacro) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return;
    // The name becomes part of a file path, so it is checked before anything is written under it.
    if (!mnsIsSafeMacroFileName(macroName)) {
        XLOGE(kLogModule, "%s: %s is no name for a macro file: not imported", __func__,
              macroName.toStdString().c_str());
        return;
    }
    // Checked again at this point because the list may have changed since the scan, also through
    // an earlier row of the same import: of two ticked rows named "Jump", the second meets the
    // first one's entry.
    const bool exists = model->rowOfName(macroName) < static_cast<int>(model->rows().size());
    if (isNewMacro && exists) {
        XLOGE(kLogModule, "%s: a macro %s exists: not imported over it", __func__, macroName.toStdString().c_str());
        return;
    }
    std::unique_ptr<MnsMacro> macro = mnsConvertAllMacroFileVersions(filePath.toStdString(), shortcutFree);
    if (!macro) return;
    macro->settings->isNew = true;
    macro->settings->name = macroName;
    // Must run before the settings are moved out of the macro below, while it is still whole.
    mnsSaveMacroToFile(macro, macroName.toStdString());
    // The old entry goes from its folder too: one left in a folder's children would be deleted with
    // the folder, taking the replacement's file and a row that is not the folder's.
    if (!isNewMacro) model->removeEntry(macroName.toStdString());
    std::shared_ptr<MnsMacroInfo> info(std::move(macro->settings));
    // Any place in a list that the file's settings carried is dropped: the macro comes in as a
    // top-level entry outside all folders.
    info->id = -1;
    info->isFolder = false;
    info->parentFolder = -1;
    info->nestingLevel = 0;
    model->addRow(info, -1);
}

void MnsBackend::importMacros() {
    XPL_ASSERT_GUI_THREAD();
    int count = 0;
    if (renameImportMacroModel_)
        for (const auto& r : renameImportMacroModel_->rows()) {
            if (!r->isChecked) continue;
            // The rename flag decides two things: a renamed row is added under its new name and
            // must not meet an existing macro, while a row that keeps its name replaces the macro
            // it collides with.
            convertAndAddMacro(r->filePath, r->isRename ? r->newName : r->name, r->isRename);
            ++count;
        }
    if (validImportMacroModel_)
        for (const auto& r : validImportMacroModel_->rows()) {
            if (!r->isChecked) continue;
            convertAndAddMacro(r->filePath, r->name, true);
            ++count;
        }
    // Saved once after all rows, not once per macro.
    mnsSaveToMacroMetaData(nullptr);
    if (count == 1)
        mnsInvokeRoot("fShowMacroImportSuccessToast", {11, 1});
    else
        mnsInvokeRoot("fShowMacroImportSuccessToast", {7, count});
}

int MnsBackend::validateImportMacroName(QString macroName) {
    const QString name = macroName.trimmed();
    if (name.isEmpty()) return MNS_NAME_EMPTY;
    if (mnsHasForbiddenNameChar(name)) return MNS_NAME_MACRO_CHARS;
    if (mnsIsReservedMacroName(name)) return MNS_NAME_RESERVED;
    QStringList used;
    if (renameImportMacroModel_)
        for (const auto& r : renameImportMacroModel_->rows())
            if (r->isChecked) used << (r->isRename ? r->newName : r->name);
    if (validImportMacroModel_)
        for (const auto& r : validImportMacroModel_->rows())
            if (r->isChecked) used << r->name;
    // The name under test is expected to be in a ticked row already, so one hit is the name itself
    // and only a second one is a clash.
    int count = countName(used, name);
    if (count > 1) return MNS_NAME_MACRO_EXISTS;
    // The count carries on from the ticked rows. A row renamed to "Jump" gives 1, and a macro
    // "jump" in the list makes it 2, which is reported as taken.
    if (const MnsMacroViewModel* model = g_mns->macroViewModel.get())
        for (const std::shared_ptr<MnsMacroInfo>& row : model->rows())
            if (row->name.compare(name, Qt::CaseInsensitive) == 0 && ++count > 1)
                return row->isFolder ? MNS_NAME_FOLDER_EXISTS : MNS_NAME_MACRO_EXISTS;
    return MNS_NAME_VALID;
}

int MnsBackend::selectedImportMacroCount() {
    int count = 0;
    // The invalid list is left out because importMacros does not read it.
    for (MnsImportMacroViewModel* list : {renameImportMacroModel_, validImportMacroModel_})
        if (list)
            for (const auto& r : list->rows()) count += r->isChecked;
    return count;
}
