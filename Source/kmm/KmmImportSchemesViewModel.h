// The rows of the editor's scheme import: one per scheme of the picked file,
// with the name it is offered under and, where that name is taken in the
// editor, a proposed new name. Roles are numbered from 0.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>

#include <vector>

struct KmmCfg;

struct KmmImportSchemeRow {
    QString name;         // in the import file; with isBuiltIn it finds the scheme again
    QString displayName;  // name, or name + " (Edited)"
    QString updatedName;  // the proposed or typed new name while a rename is required
    bool isRenameRequired = false;
    bool isBuiltIn = false;
    bool isUpdatedNameValid = true;
};

// Each model holds its own rows: the editor makes one per import file.
class KmmImportSchemesViewModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { Name, DisplayName, UpdatedName, IsRenameRequired, IsBuiltIn, IsUpdatedNameValid };

    explicit KmmImportSchemesViewModel(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Stores the value of a role 0..5 and reports the one index with [role];
    // false, and nothing reported, for a row or role that does not exist.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Role name to value; every value invalid for a row outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    // A copy of the row; an empty row for one outside the list.
    KmmImportSchemeRow getScheme(int row) const;
    // The rows of `imported`'s schemes in file order, checked against the
    // names of the editor's working key map.
    void loadSchemes(const KmmCfg& imported, const KmmCfg& working);

private:
    bool hasRow(int row) const { return row >= 0 && static_cast<size_t>(row) < rows_.size(); }

    std::vector<KmmImportSchemeRow> rows_;
};
