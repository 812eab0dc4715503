/*
 * Keeps an ordered list of string pairs and serves it to Qt views under two roles, 0 and 1. get
 * and set work role by role through data and setData, using the names from roleNames as map keys.
 * Clearing and appending sit between begin and end calls, which views need to keep their indexes
 * right.
 */
#include "kmm/KmmSmartScrollViewModel.h"

KmmSmartScrollViewModel::KmmSmartScrollViewModel(Rows rows, QObject* parent)
    : QAbstractListModel(parent), rows_(std::move(rows)) {}

int KmmSmartScrollViewModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant KmmSmartScrollViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<size_t>(index.row()) >= rows_.size()) return {};
    const auto& row = rows_[static_cast<size_t>(index.row())];
    if (role == 0) return row.first;
    if (role == 1) return row.second;
    return {};
}

bool KmmSmartScrollViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.row() >= 0 && static_cast<size_t>(index.row()) < rows_.size()) {
        auto& row = rows_[static_cast<size_t>(index.row())];
        if (role == 0) row.first = value.toString();
        if (role == 1) row.second = value.toString();
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> KmmSmartScrollViewModel::roleNames() const { return {{0, "name"}, {1, "index"}}; }

QVariantMap KmmSmartScrollViewModel::get(int row) const {
    QVariantMap map;
    const QHash<int, QByteArray> roles = roleNames();
    // For a row outside the list index() is invalid, so both names still appear, with invalid
    // values.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        map.insert(QString::fromUtf8(it.value()), data(index(row, 0), it.key()));
    return map;
}

void KmmSmartScrollViewModel::set(int row, const QVariantMap& values) {
    const QHash<int, QByteArray> roles = roleNames();
    // A name absent from values is written as empty text: {"name": "A"} alone blanks the key text.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        setData(index(row, 0), values.value(QString::fromUtf8(it.value())), it.key());
}

void KmmSmartScrollViewModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void KmmSmartScrollViewModel::addRow(const QString& keyText, const QString& name) {
    const int row = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    // The pair holds the name first, the reverse of the parameter order.
    rows_.emplace_back(name, keyText);
    endInsertRows();
}
