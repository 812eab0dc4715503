// The game-settings page's app list.
#include "plr/PlrGameSettingModel.h"

#include <algorithm>

#include "appc/Appc.h"
#include "plr/PlrGlobal.h"
#include "utl/Utl.h"

// Serves the user apps and their full-screen flags to a list view. The items live in rows_, while
// shown_ counts the rows announced to the view so far, and rowCount answers with shown_. A refresh
// empties the list, fills and sorts rows_ unannounced, then raises shown_ row by row. Until a row
// is announced, data, setData and setFullScreen do not reach it. Flag changes go through setData
// so that views hear of them, and fullScreenMap hands the flags out by package.
int PlrGameSettingModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QVariant PlrGameSettingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= rowCount()) return {};
    const Item& item = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case IconFileName: return item.iconUrl;
        case AppLabel: return item.label;
        case IsFullScreen: return item.isFullScreen;
        case AppPkg: return item.package;
        default: return {};
    }
}

bool PlrGameSettingModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= rowCount())
        return false;
    Item& item = *rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case IconFileName: item.iconUrl = value.toString(); break;
        case AppLabel: item.label = value.toString(); break;
        case IsFullScreen: item.isFullScreen = value.toBool(); break;
        case AppPkg: item.package = value.toString(); break;
        default: break;
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> PlrGameSettingModel::roleNames() const {
    return {{IconFileName, "iconFileName"}, {AppLabel, "appLabel"}, {IsFullScreen, "isFullScreen"}, {AppPkg, "appPkg"}};
}

void PlrGameSettingModel::clear() {
    // Removes from the front, one announcement per row. shown_ drops between the begin and end
    // calls, as Qt expects the count to change there: three shown rows go 3, 2, 1, 0.
    while (!rows_.empty()) {
        beginRemoveRows(QModelIndex(), 0, 0);
        rows_.erase(rows_.begin());
        shown_ = std::max(0, shown_ - 1);
        endRemoveRows();
    }
}

void PlrGameSettingModel::setFullScreen(bool isFullScreen, bool allApps, const QString& package) {
    // With allApps set, the package is ignored.
    if (allApps) {
        for (int row = 0; row < rowCount(); ++row) setData(index(row), isFullScreen, IsFullScreen);
        return;
    }
    if (package.isEmpty()) return;
    for (int row = 0; row < rowCount(); ++row) {
        if (rows_[static_cast<size_t>(row)]->package == package) {
            setData(index(row), isFullScreen, IsFullScreen);
            return;
        }
    }
}

std::unordered_map<std::string, bool> PlrGameSettingModel::fullScreenMap() const {
    std::unordered_map<std::string, bool> out;
    for (const auto& item : rows_) out[item->package.toStdString()] = item->isFullScreen;
    return out;
}

void PlrGameSettingModel::insertRow(const QString& iconUrl, const QString& label, const QString& package,
                                    bool isFullScreen) {
    // A package already held keeps its first item. No announcement is made here: the row stays
    // hidden until shown_ is raised, as refresh does after sorting.
    for (const auto& item : rows_)
        if (item->package == package) return;
    rows_.push_back(std::make_unique<Item>(Item{iconUrl, label, package, isFullScreen}));
}

void PlrGameSettingModel::refresh() {
    // Clearing comes before the cache test, so without a cache the list ends up empty rather than
    // stale.
    if (!rows_.empty()) clear();
    AppcInstance* cache = appcGetInstance();
    if (!cache) return;
    const std::map<std::string, AppcAppInfo> apps = cache->getUserApps();
    const std::filesystem::path folder = cache->getCacheDir();
    for (const auto& [package, info] : apps) {
        const QString icon =
            QStringLiteral("file:") + QString::fromStdString(utlPathToUtf8(folder / info.iconFileName));
        insertRow(icon, QString::fromStdString(info.appLabel), QString::fromStdString(package), info.isFullScreen);
    }
    // The sort must come before the announcements, since the view is not told of any move. Labels
    // that compare equal, such as "Chess" and " chess", keep the map's order, which is by package
    // name.
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
        return QString::compare(a->label.trimmed(), b->label.trimmed(), Qt::CaseInsensitive) < 0;
    });
    // One insert announcement per row, as the page's list view expects.
    const int count = static_cast<int>(rows_.size());
    for (int row = 0; row < count; ++row) {
        beginInsertRows(QModelIndex(), row, row);
        shown_ = row + 1;
        endInsertRows();
    }
}

void plrGameSettingModelRefresh() {
    if (g_plr && g_plr->gameSettingsModel) g_plr->gameSettingsModel->refresh();
}
