// Export of macros as single files, and import of single-file and
// previous-generation macro files: a scan on a worker thread sorts the chosen
// files into three lists (ready, name taken, unreadable) for the import
// window; the import then writes the event files and adds the rows.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

class MnsBackend;

struct MnsImportMacroItem {
    QString name;  // the file name without its last extension
    QString filePath;
    bool isChecked = true;
    bool isRename = false;  // a clashing file: import as newName (true) or replace the macro (false)
    QString newName;
};

// One of the import window's lists. Roles from 0. GUI thread.
class MnsImportMacroViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { Name, FilePath, IsChecked, IsRename, NewName };

    explicit MnsImportMacroViewModel(QObject* parent = nullptr);
    ~MnsImportMacroViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void append(MnsImportMacroItem item);
    // Drops the rows without telling the views (none shows the list then).
    void clear() { rows_.clear(); }
    const std::vector<std::unique_ptr<MnsImportMacroItem>>& rows() const { return rows_; }

private:
    std::vector<std::unique_ptr<MnsImportMacroItem>> rows_;
};

// Writes each macro as "<name>.json" into the folder; code 8 for each file committed. GUI thread.
void mnsExportMacros(const QUrl& destination, const QStringList& macroNames);
// The first free "<base> (n)" from n = 1 (macros and folders, ignoring case).
QString mnsNumberedFreeName(const QString& base);
// The backend's three lists become new, empty ones.
void mnsReplaceImportModels(MnsBackend& backend);
