/*
 * Lists the schemes of an import file for the user to choose from, with a new name proposed where
 * one is already in use. loadSchemes builds the rows by comparing the file's schemes with those
 * being edited. QML reads and changes them by role through data and setData, and kmmImportSchemes
 * fetches whole rows with getScheme. The rows are copies and hold no schemes, so edits here change
 * neither configuration.
 */
#include "kmm/KmmImportSchemesViewModel.h"

#include <QStringList>

#include <algorithm>

#include "kmm/Kmm.h"

namespace {

const QString kEdited = QStringLiteral(" (Edited)");

}  // namespace

KmmImportSchemesViewModel::KmmImportSchemesViewModel(QObject* parent) : QAbstractListModel(parent) {}

// The list is flat: by Qt's convention a valid parent is a row, and rows have no children.
int KmmImportSchemesViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant KmmImportSchemesViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !hasRow(index.row())) return {};
    const KmmImportSchemeRow& r = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Name: return r.name;
        case DisplayName: return r.displayName;
        case UpdatedName: return r.updatedName;
        case IsRenameRequired: return r.isRenameRequired;
        case IsBuiltIn: return r.isBuiltIn;
        case IsUpdatedNameValid: return r.isUpdatedNameValid;
        default: return {};
    }
}

// An unknown role returns before the signal, so dataChanged is sent only after a field was
// written, and names just that role.
bool KmmImportSchemesViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !hasRow(index.row())) return false;
    KmmImportSchemeRow& r = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Name: r.name = value.toString(); break;
        case DisplayName: r.displayName = value.toString(); break;
        case UpdatedName: r.updatedName = value.toString(); break;
        case IsRenameRequired: r.isRenameRequired = value.toBool(); break;
        case IsBuiltIn: r.isBuiltIn = value.toBool(); break;
        case IsUpdatedNameValid: r.isUpdatedNameValid = value.toBool(); break;
        default: return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> KmmImportSchemesViewModel::roleNames() const {
    return {{Name, "name"},
            {DisplayName, "displayName"},
            {UpdatedName, "updatedName"},
            {IsRenameRequired, "isRenameRequired"},
            {IsBuiltIn, "isBuiltIn"},
            {IsUpdatedNameValid, "isUpdatedNameValid"}};
}

// Gives QML one row as a map keyed by role name. For a row out of range the index is invalid, so
// the keys are all there but their values are empty.
QVariantMap KmmImportSchemesViewModel::get(int row) const {
    QVariantMap out;
    const QModelIndex at = hasRow(row) ? index(row, 0) : QModelIndex();
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        out.insert(QString::fromUtf8(it.value()), data(at, it.key()));
    return out;
}

// Returns a copy, which later changes to the model do not touch. A row out of range gives a
// default one.
KmmImportSchemeRow KmmImportSchemesViewModel::getScheme(int row) const {
    return hasRow(row) ? rows_[static_cast<size_t>(row)] : KmmImportSchemeRow{};
}

// Two name lists serve different ends: existing holds the working names and decides whether a
// rename is needed, while all also holds the file's names, so a proposed name is made against
// both.
void KmmImportSchemesViewModel::loadSchemes(const KmmCfg& imported, const KmmCfg& working) {
    QStringList existing;
    QStringList all;
    for (const KmmScheme& s : working.schemes) {
        if (!existing.contains(s.name)) existing.push_back(s.name);
        all.push_back(s.name);
    }
    for (const KmmScheme& s : imported.schemes) all.push_back(s.name);

    std::vector<KmmImportSchemeRow> rows;
    QStringList offered;  // one per row made so far
    // The clash is tested with the name as offered, but the new name is built from base. Without a
    // clash updatedName is empty, and kmmImportSchemes uses displayName.
    auto proposeRename = [&](KmmImportSchemeRow& row, const QString& offeredName, const QString& base) {
        row.isRenameRequired = existing.contains(offeredName);
        row.updatedName = row.isRenameRequired ? kmmMakeUniqueSchemeName(all, base) : QString();
    };
    for (const KmmScheme& s : imported.schemes) {
        KmmImportSchemeRow row;
        row.name = s.name;
        QString n = s.name;
        // offered and rows grow together, so an index found in one is valid in the other.
        qsizetype w = offered.indexOf(n);
        if (w >= 0 && s.builtIn) {
            // A user scheme that shares a built-in's name is the user's edited copy of it.
            KmmImportSchemeRow& earlier = rows[static_cast<size_t>(w)];
            offered[w] = n + kEdited;
            earlier.displayName = offered[w];
            // The earlier row's name has just changed, so its clash is worked out again. For a
            // file with a user Default and then a built-in Default, the rows become "Default
            // (Edited)" and "Default", and each is tested under its own name.
            proposeRename(earlier, offered[w], n);
        } else if (w >= 0) {
            // Here the user's scheme comes after the one that took the plain name, so it gets the
            // suffix itself.
            n += kEdited;
        }
        offered.push_back(n);
        row.displayName = n;
        proposeRename(row, n, n);
        row.isBuiltIn = s.builtIn;
        row.isUpdatedNameValid = true;
        rows.push_back(std::move(row));
    }
    // The rows are complete before the reset starts, so views never see a half-built list.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}
