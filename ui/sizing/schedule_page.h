// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule tab: a table of circuits, read from and written to the CSV
// that wirecalc-cli --batch reads and writes.
#include <QString>
#include <QWidget>
#include <vector>

#include "schedule/circuit_row.h"

class QUndoStack;

namespace wirecalc::ui::sizing {

class SchedulePage : public QWidget {
    Q_OBJECT
public:
    explicit SchedulePage(QWidget* parent = nullptr);

    // Every edit of the table, undoable; clean when the table is as last
    // opened or saved.
    QUndoStack* undoStack() const { return undoStack_; }

    // The circuits in the table's order.
    std::vector<schedule::CircuitRow> rows() const;

    // An empty table.
    void clear();
    // false with the reason in `error` when the file cannot be read or is no
    // schedule; the table is then as it was.
    bool openFile(const QString& path, QString& error);
    bool saveFile(const QString& path, QString& error);

signals:
    // The user asked to see one circuit on its own (a double click on its row).
    void circuitActivated(const schedule::CircuitRow& row);

private:
    QUndoStack* undoStack_;
};

}  // namespace wirecalc::ui::sizing
