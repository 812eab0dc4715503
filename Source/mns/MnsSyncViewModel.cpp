/*
 * Holds the rows of the sync window's list and reports their changes to the views through Qt's
 * model signals. Names are kept unique on insertion, so repeated additions cost nothing and a
 * removal can stop at its first match. Display names are read from the configuration when a row is
 * added and again on refresh. Changes to the rows belong on the GUI thread.
 */
#include "conf/Conf.h"
#include "mns/MnsSync.h"
#include "xpl/XguiThread.h"

namespace {
// The name may come from another player's message: a key the store refuses (a name with a
// ".") would end this process in its getter, so such a name shows as itself.
QString displayNameOf(const QString& name) {
    // For a name "a" the key is "tvx.instance.a.display_name".
    const std::string key = "tvx.instance." + name.toStdString() + ".display_name";
    if (!confValidateProp(key, CONF_PROP_STRING, false)) return name;
    return QString::fromStdString(confGetString(key));
}
}  // namespace

MnsSyncViewModel::MnsSyncViewModel(QObject* parent) : QAbstractListModel(parent) {}

void MnsSyncViewModel::addInstance(const std::string& name) {
    XPL_ASSERT_GUI_THREAD();
    const QString n = QString::fromStdString(name);
    for (const Row& r : rows_)
        if (r.name == n) return;
    const int at = int(rows_.size());
    // Qt requires the change to the rows to sit between the begin and end calls; the new row's
    // index equals the old size.
    beginInsertRows(QModelIndex(), at, at);
    rows_.push_back(Row{n, false, displayNameOf(n)});
    endInsertRows();
}

void MnsSyncViewModel::removeInstance(const std::string& name) {
    XPL_ASSERT_GUI_THREAD();
    const QString n = QString::fromStdString(name);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].name != n) continue;
        beginRemoveRows(QModelIndex(), int(i), int(i));
        rows_.erase(rows_.begin() + std::ptrdiff_t(i));
        endRemoveRows();
        // Must leave here, as the erase has shifted the later rows down.
        return;
    }
}

// Goes through setData so that views hear of each row, and leaves the ticks as they are.
void MnsSyncViewModel::refreshDisplayNames() {
    XPL_ASSERT_GUI_THREAD();
    for (size_t i = 0; i < rows_.size(); ++i) setData(index(int(i)), displayNameOf(rows_[i].name), DisplayNameRole);
}

QStringList MnsSyncViewModel::names() const {
    QStringList out;
    for (const Row& r : rows_) out << r.name;
    return out;
}

// A flat list: rows have no children, so a valid parent gives 0.
int MnsSyncViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant MnsSyncViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[size_t(index.row())];
    switch (role) {
        case NameRole: return r.name;
        case IsCheckedRole: return r.isChecked;
        case DisplayNameRole: return r.displayName;
        default: return {};
    }
}

bool MnsSyncViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return false;
    Row& r = rows_[size_t(index.row())];
    switch (role) {
        case NameRole: r.name = value.toString(); break;
        case IsCheckedRole: r.isChecked = value.toBool(); break;
        case DisplayNameRole: r.displayName = value.toString(); break;
        default: return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

// The names by which QML delegates read the roles.
QHash<int, QByteArray> MnsSyncViewModel::roleNames() const {
    return {{NameRole, "name"}, {IsCheckedRole, "isChecked"}, {DisplayNameRole, "displayName"}};
}
