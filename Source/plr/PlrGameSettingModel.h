// The game-settings page's list of installed user apps, each with its
// launch-in-full-screen switch ("plrGameSettingViewModel" in QML).
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PlrGameSettingModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Roles 0 to 3, not after Qt::UserRole: the page's delegates use these numbers.
    enum Role { IconFileName = 0, AppLabel = 1, IsFullScreen = 2, AppPkg = 3 };

    explicit PlrGameSettingModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Removes the rows one at a time from the front, announcing each.
    void clear();
    // With allApps every row, else the first row of the (non-empty) package.
    void setFullScreen(bool isFullScreen, bool allApps, const QString& package);
    // Package -> flag, one entry per row (a later row of the same package wins).
    std::unordered_map<std::string, bool> fullScreenMap() const;
    // Rebuilds the rows from the installed-app cache, sorted by label.
    void refresh();

private:
    struct Item {
        QString iconUrl, label, package;
        bool isFullScreen = false;
    };
    // Appends without a model signal unless the package is listed already.
    void insertRow(const QString& iconUrl, const QString& label, const QString& package, bool isFullScreen);

    std::vector<std::unique_ptr<Item>> rows_;
    int shown_ = 0;  // the rows announced so far: a refresh fills first, then announces one by one
};

// The model of g_plr (created by the UI start-up) refreshed from the cache.
void plrGameSettingModelRefresh();
