/*
 * Keeps macro log entries as a flat list model whose rows are shared records. insertEntry adds a
 * record and keeps the list within kMaxRows, while data and setData read and write one field of a
 * record by its role. A status is stored as a number but goes out and comes in as its translated
 * name, through the two free functions.
 */
#include <QCoreApplication>

#include "mns/MnsLog.h"
#include "xpl/XguiThread.h"

namespace {
// The position in the table is the status number, so 2 is "Finished". QT_TRANSLATE_NOOP only marks
// the texts for extraction; the lookup happens in mnsMacroLogStatusName, under the same context.
const char* const kStatusNames[] = {
    QT_TRANSLATE_NOOP("MnsMacroHistoryViewModel", "Started"), QT_TRANSLATE_NOOP("MnsMacroHistoryViewModel", "Stopped"),
    QT_TRANSLATE_NOOP("MnsMacroHistoryViewModel", "Finished"), QT_TRANSLATE_NOOP("MnsMacroHistoryViewModel", "Paused"),
    QT_TRANSLATE_NOOP("MnsMacroHistoryViewModel", "Failed")};
constexpr int kStatusCount = int(sizeof kStatusNames / sizeof kStatusNames[0]);
const QString kShownTime = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}  // namespace

QString mnsMacroLogStatusName(int status) {
    if (status < 0 || status >= kStatusCount) return {};
    return QCoreApplication::translate("MnsMacroHistoryViewModel", kStatusNames[status]);
}

// Compares with the names in the language now in use, so a name obtained before a language change
// may no longer be found.
int mnsMacroLogStatusOf(const QString& name) {
    for (int i = 0; i < kStatusCount; ++i)
        if (mnsMacroLogStatusName(i) == name) return i;
    return -1;
}

MnsMacroHistoryViewModel::MnsMacroHistoryViewModel(QObject* parent) : QAbstractListModel(parent) {}

void MnsMacroHistoryViewModel::insertEntry(std::shared_ptr<MnsMacroHistoryInfo> entry, int row) {
    XPL_ASSERT_GUI_THREAD();
    if (!entry) return;
    // Room is made before the row is checked: with a full list, a row equal to kMaxRows is beyond
    // the shortened list and becomes an append.
    if (int(rows_.size()) >= kMaxRows) {
        const int last = int(rows_.size()) - 1;
        beginRemoveRows(QModelIndex(), last, last);
        rows_.pop_back();
        endRemoveRows();
    }
    const int count = int(rows_.size());
    if (row < 0 || row > count) row = count;
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(rows_.begin() + row, std::move(entry));
    endInsertRows();
    // An insertion shifts the parity of the rows below it, so the colours are set anew from the
    // top: rows 0, 2 and 4 are odd-coloured.
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->oddColor = i % 2 == 0;
        const QModelIndex at = index(int(i));
        emit dataChanged(at, at, {OddColorRole});
    }
}

int MnsMacroHistoryViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MnsMacroHistoryViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const MnsMacroHistoryInfo& r = *rows_[size_t(index.row())];
    switch (role) {
        case TimestampRole: return r.timestamp.isValid() ? r.timestamp.toString(kShownTime) : QString();
        case ActivityRole: return r.activity;
        case SourceRole: return r.source;
        case StatusRole: return mnsMacroLogStatusName(r.status);
        case SuccessRole: return r.success;
        case OddColorRole: return r.oddColor;
        default: return {};
    }
}

bool MnsMacroHistoryViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return false;
    MnsMacroHistoryInfo& r = *rows_[size_t(index.row())];
    switch (role) {
        // Text in another form stores an invalid time, which data shows as empty text.
        case TimestampRole: r.timestamp = QDateTime::fromString(value.toString(), kShownTime); break;
        case ActivityRole: r.activity = value.toString(); break;
        case SourceRole: r.source = value.toString(); break;
        // An unknown name stores -1, which data turns into an empty text.
        case StatusRole: r.status = mnsMacroLogStatusOf(value.toString()); break;
        case SuccessRole: r.success = value.toBool(); break;
        case OddColorRole: r.oddColor = value.toBool(); break;
        default: return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> MnsMacroHistoryViewModel::roleNames() const {
    return {{TimestampRole, "timestamp"}, {ActivityRole, "activity"}, {SourceRole, "source"},
            {StatusRole, "status"},       {SuccessRole, "success"},   {OddColorRole, "oddColor"}};
}

// The model's meta-object here rather than in the module's shared moc unit, so
// that programs linking only the log do not pull in every window's class.
#include "moc_MnsLog.cpp"
