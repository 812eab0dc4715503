/*
 * Edits the ordered steps of a merged macro for a Qt view, and places macros' events on one
 * running timeline. Adding and removing go through insertRow and eraseRow, which wrap the vector
 * change in Qt's row notifications and report the new count; a join or split is built from the
 * same two. Steps are held by shared pointers, so setData reaches other holders of a step, while a
 * join puts a new step in its place. Flattening does not use the model: mnsAppendMacroEvents
 * carries the time offset from one call to the next.
 */
#include "mns/MnsMerge.h"

#include "mns/MnsConvert.h"
#include "mns/MnsGlobal.h"
#include "mns/MnsJson.h"
#include "mns/MnsMacroViewModel.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

// Used for added, joined and split steps alike, so they start from the same settings.
std::shared_ptr<MnsMergeConfigration> defaultStep(const QStringList& names) {
    return std::make_shared<MnsMergeConfigration>(names, 1, 0, 0, 1.0);
}
}  // namespace

MnsMergeConfigrationListModel::MnsMergeConfigrationListModel(QObject* parent) : QAbstractListModel(parent) {}

MnsMergeConfigrationListModel::MnsMergeConfigrationListModel(std::vector<std::shared_ptr<MnsMergeConfigration>> rows,
                                                             QObject* parent)
    : QAbstractListModel(parent), rows_(std::move(rows)) {}

// A valid parent has no children, which keeps the model a flat list for views that ask about
// trees.
int MnsMergeConfigrationListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : pCount(); }

QVariant MnsMergeConfigrationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || index.model() != this || !hasRow(index.row())) return {};
    const MnsMergeConfigration& step = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        // The pointer is lent: the step still owns the string list, so it is good only while the
        // step lives.
        case MacrosToRun: return QVariant::fromValue(step.macrosToRun.get());
        case LoopIterations: return step.loopIterations;
        case LoopInterval: return step.loopInterval;
        case DelayNextScript: return step.delayNextScript;
        case Acceleration: return step.acceleration;
        default: return {};
    }
}

bool MnsMergeConfigrationListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !hasRow(index.row())) return false;
    MnsMergeConfigration& step = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case MacrosToRun: {
            // The variant may hold the exact type or a plain QObject pointer, so both are tried.
            auto* list = value.value<QStringListModel*>();
            if (list == nullptr) list = qobject_cast<QStringListModel*>(value.value<QObject*>());
            // Names are copied into the step's own list instead of replacing it, so pointers given
            // out by data() stay valid. A list assigned to itself is skipped.
            if (list != nullptr && list != step.macrosToRun.get()) step.macrosToRun->setStringList(list->stringList());
            break;
        }
        case LoopIterations: step.loopIterations = value.toInt(); break;
        case LoopInterval: step.loopInterval = value.toInt(); break;
        case DelayNextScript: step.delayNextScript = value.toInt(); break;
        case Acceleration: step.acceleration = value.toDouble(); break;
        default: break;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags MnsMergeConfigrationListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

// These names are what QML delegates bind to, so renaming one breaks its bindings.
QHash<int, QByteArray> MnsMergeConfigrationListModel::roleNames() const {
    return {{MacrosToRun, "macrosToRun"},
            {LoopIterations, "loopIterations"},
            {LoopInterval, "loopInterval"},
            {DelayNextScript, "delayNextScript"},
            {Acceleration, "acceleration"}};
}

// row may be 0 to pCount(), the latter appending; callers must ensure that range.
void MnsMergeConfigrationListModel::insertRow(int row, std::shared_ptr<MnsMergeConfigration> step) {
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(rows_.begin() + row, std::move(step));
    endInsertRows();
    emit countChanged(pCount());
}

void MnsMergeConfigrationListModel::eraseRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    emit countChanged(pCount());
}

void MnsMergeConfigrationListModel::addMergeConfigration(QString macroName) {
    insertRow(pCount(), defaultStep({macroName}));
}

void MnsMergeConfigrationListModel::removeMergeConfigration(int index) {
    if (hasRow(index)) eraseRow(index);
}

// Qt wants the row before which the moved one lands, counted before the move: 2 to 3 is announced
// as 4, and 3 to 2 as 2. Announcing 3 for the first would be refused as no move.
void MnsMergeConfigrationListModel::moveMergeConfigration(int srcIndex, int destIndex) {
    if (srcIndex == destIndex || !hasRow(srcIndex) || !hasRow(destIndex)) return;
    // Callers move by one place, where the exchange is the move announced.
    if (!beginMoveRows(QModelIndex(), srcIndex, srcIndex, QModelIndex(),
                       srcIndex < destIndex ? destIndex + 1 : destIndex))
        return;
    std::swap(rows_[static_cast<size_t>(srcIndex)], rows_[static_cast<size_t>(destIndex)]);
    endMoveRows();
}

// Row 0 has no predecessor and is refused. Names [A, B] in the previous row and [C] in this one
// become [A, B, C] there, and the settings of both old steps are dropped.
void MnsMergeConfigrationListModel::bindMergeConfigrations(int index) {
    if (index < 1 || !hasRow(index)) return;
    QStringList names = rows_[static_cast<size_t>(index - 1)]->macrosToRun->stringList();
    names += rows_[static_cast<size_t>(index)]->macrosToRun->stringList();
    rows_[static_cast<size_t>(index - 1)] = defaultStep(names);
    emit dataChanged(this->index(index - 1), this->index(index - 1), {});
    eraseRow(index);
    emit countChanged(pCount());
}

// New rows go in after the old one, which is erased last: row 2 with three names gets rows 3 to 5,
// which then become 2 to 4. A step without names just disappears.
void MnsMergeConfigrationListModel::unbindMergeConfigrations(int index) {
    if (!hasRow(index)) return;
    const QStringList names = rows_[static_cast<size_t>(index)]->macrosToRun->stringList();
    int at = index;
    for (const QString& name : names) insertRow(++at, defaultStep({name}));
    eraseRow(index);
    emit countChanged(pCount());
}

bool mnsAppendMacroEvents(const QString& name, int64_t& offsetMs, double acceleration, MnsEventList& events) {
    static constexpr const char* kFn = "mnsAppendMacroEvents";
    acceleration = mnsUsableAcceleration(acceleration, kFn, "acceleration");
    MnsEventList own = mnsLoadMacroEvents(name.toStdString());
    const int64_t limit = mnsFlattenEventLimit();
    // Checked before anything is changed, so on failure the list and offsetMs are as they were.
    // Reaching the limit exactly is allowed.
    if (static_cast<int64_t>(events.size() + own.size()) > limit) {
        XLOGE(kLogModule, "%s: %s: more than %lld events", kFn, name.toStdString().c_str(),
              static_cast<long long>(limit));
        return false;
    }
    const double offset = static_cast<double>(offsetMs);
    for (std::unique_ptr<MnsInputEvent>& e : own) {
        // One fixed offset serves the whole macro: times 100 and 300 at acceleration 2 with offset
        // 1000 become 1050 and 1150, and offsetMs ends at 1150.
        e->timestamp = mnsTruncToInt64(static_cast<double>(e->timestamp) / acceleration + offset);
        events.push_back(std::move(e));
    }
    if (!events.empty()) offsetMs = events.back()->timestamp;
    return true;
}

// Null when no macro list is loaded.
std::unique_ptr<MnsMacro> mnsUnifyMacro(const QString& macroName) {
    XPL_ASSERT_GUI_THREAD();
    if (!g_mns->macroViewModel) return nullptr;
    return g_mns->macroViewModel->unify(macroName);
}
