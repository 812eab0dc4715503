// The exit pop-up's list of promoted apps: one row slot per promotion of the
// last list, filled as their pictures arrive, compacted when the list is ready.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <vector>

struct PlrExitPromotionInfo {
    QString appLabel;
    QString description;
    QString imagePath;  // "file://" URL of the local picture
    QString action;
    QString appPackage;
    QString actionValue;
    QString appIcon;
    QString hashTags;
    QString order;
    QString typeId;
};

class PlrExitPromotionViewModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString pTitleString READ pTitleString WRITE setPTitleString NOTIFY pTitleStringChanged)
    Q_PROPERTY(bool pReady READ pReady WRITE setPReady NOTIFY pReadyChanged)
public:
    enum Roles { NameRole = 0, DescriptionRole = 1, ImageRole = 2, ActionRole = 3 };
    explicit PlrExitPromotionViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    QString pTitleString() const { return title_; }
    bool pReady() const { return ready_; }
    void setPTitleString(const QString& title);
    // Drops the empty slots (keeping the others' order); ready only while a row is left.
    void setPReady(bool ready);

    // No rows, nothing processed, no title (not announced), not ready.
    void clear();
    // n slots: new ones empty, those past n dropped.
    void resizeItems(int n);
    // Stored only for the four click actions; otherwise the slot stays empty.
    void setItem(std::shared_ptr<PlrExitPromotionInfo> info, int row);
    void incrementProcessedImageCount() { ++processed_; }
    int processedImageCount() const { return processed_; }
    int getProcessedImageCount() const { return processed_; }
    int itemCount() const { return int(rows_.size()); }
    std::shared_ptr<PlrExitPromotionInfo> item(int row) const;

public slots:
    // The window's click on a row: its action and statistics; an empty or unknown row does nothing.
    void perfomClickAction(int row);

signals:
    void pTitleStringChanged();
    void pReadyChanged();

private:
    std::vector<std::shared_ptr<PlrExitPromotionInfo>> rows_;
    QString title_;
    bool ready_ = false;
    int processed_ = 0;
};
