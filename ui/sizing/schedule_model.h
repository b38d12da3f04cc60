// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule as a table model: one row per circuit, the columns of
// schedule_columns.h. Each row's result and error texts are sized when the
// row is set or changed and kept, so that data() only hands them out. An
// edit through setData is pushed to the undo stack as a command; the
// commands change the rows through the unrecorded changes below.
#include <QAbstractTableModel>

#include <vector>

#include "calc/locale_separators.h"
#include "schedule/circuit_row.h"
#include "ui/sizing/row_outcome.h"

class QUndoStack;

namespace wirecalc::ui::sizing {

class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // bool, on every cell of a row: the row could not be sized or its
        // design fails a check.
        RowFailedRole = Qt::UserRole + 1,
        // bool: this input cell's text is the one at fault.
        CellFaultRole,
    };

    ScheduleModel(QUndoStack* undoStack, const LocaleSeparators& separators, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Pushes the edit of a name, from or input cell to the undo stack.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const schedule::CircuitRow& circuit(int row) const { return entries_[static_cast<std::size_t>(row)].row; }
    const RowOutcome& outcome(int row) const { return entries_[static_cast<std::size_t>(row)].outcome; }
    std::vector<schedule::CircuitRow> circuits() const;

    // The figures' separators; every row is sized again.
    void setSeparators(const LocaleSeparators& separators);

    // The rows' old indices in their order sorted by `column`.
    std::vector<int> sortedOrder(int column, Qt::SortOrder order) const;

    // Unrecorded changes, for the undo commands and for opening a file.
    void setCircuits(std::vector<schedule::CircuitRow> rows);
    void replaceCircuit(int row, schedule::CircuitRow circuit);
    void insertCircuits(int at, std::vector<schedule::CircuitRow> rows);
    std::vector<schedule::CircuitRow> removeCircuits(int at, int count);
    // Moves rows first .. first + count - 1 so that the first of them stands
    // at `to`, counted after the move.
    void moveCircuits(int first, int count, int to);
    // Row i becomes the row that stood at order[i].
    void reorderCircuits(const std::vector<int>& order);

private:
    struct Entry {
        schedule::CircuitRow row;
        RowOutcome outcome;
    };

    Entry sized(schedule::CircuitRow row) const;
    QString text(const Entry& entry, int column) const;

    QUndoStack* undoStack_;
    LocaleSeparators separators_;
    std::vector<Entry> entries_;
};

}  // namespace wirecalc::ui::sizing
