// Merged macros: the list model through which the merge window edits a merged
// macro's steps, and the leaf step of flattening a merged macro into one plain
// event list (the list of macros walks the steps, MnsMacroViewModel.h).
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "mns/MnsEvents.h"
#include "mns/MnsMacroInfo.h"

// The steps shown in the merge window; they may be shared with a macro's
// settings, whose steps setData then edits in place. Roles from 0. GUI thread.
class MnsMergeConfigrationListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int pCount READ pCount NOTIFY countChanged)

public:
    enum Role { MacrosToRun, LoopIterations, LoopInterval, DelayNextScript, Acceleration };

    explicit MnsMergeConfigrationListModel(QObject* parent = nullptr);
    MnsMergeConfigrationListModel(std::vector<std::shared_ptr<MnsMergeConfigration>> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int pCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::shared_ptr<MnsMergeConfigration>>& rows() const { return rows_; }

public slots:
    void addMergeConfigration(QString macroName);
    void removeMergeConfigration(int index);
    // A one-place move: the two rows are exchanged.
    void moveMergeConfigration(int srcIndex, int destIndex);
    // Joins row index into row index - 1, with the default loop settings.
    void bindMergeConfigrations(int index);
    // Splits row index into one row per name, each with the defaults.
    void unbindMergeConfigrations(int index);

signals:
    void countChanged(int count);

private:
    bool hasRow(int row) const { return row >= 0 && static_cast<size_t>(row) < rows_.size(); }
    void insertRow(int row, std::shared_ptr<MnsMergeConfigration> step);
    void eraseRow(int row);

    std::vector<std::shared_ptr<MnsMergeConfigration>> rows_;
};

// Appends the named macro's own events (from its event file) timed
// trunc(timestamp / acceleration + offsetMs); offsetMs becomes the time of
// the list's last event (unchanged while the list is empty). An acceleration that is not finite or not above 0 counts
// as 1.0. False, after an error line, when the list would pass the event limit.
bool mnsAppendMacroEvents(const QString& name, int64_t& offsetMs, double acceleration, MnsEventList& events);
