// The rows of one smart-scroll popup: the swipes around the selected one, each
// with its key text. Every popup gets a model of its own, so a model QML still
// holds never changes under it.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>

#include <utility>
#include <vector>

class KmmSmartScrollViewModel : public QAbstractListModel {
    Q_OBJECT
public:
    // (name, key text) per row.
    using Rows = std::vector<std::pair<QString, QString>>;
    explicit KmmSmartScrollViewModel(Rows rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Role 0 the name, role 1 the key text; other roles change nothing. True in every case.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int row) const;
    void set(int row, const QVariantMap& values);
    void clear();
    void addRow(const QString& keyText, const QString& name);

private:
    Rows rows_;
};
