// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule tab: a table of circuits, read from and written to the CSV
// that wirecalc-cli --batch reads and writes, with buttons and shortcuts
// to add, duplicate, delete, move and sort its rows, every edit undoable.
#include <QString>
#include <QWidget>

#include <vector>

#include "calc/locale_separators.h"
#include "schedule/circuit_row.h"
#include "schedule/input_columns.h"
#include "schedule/schedule_file.h"

class QAction;
class QUndoStack;

namespace wirecalc::ui::sizing {

class ScheduleModel;
class ScheduleView;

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

    ScheduleModel* model() const { return model_; }
    ScheduleView* view() const { return view_; }
    // The figures' separators, the user's locale's unless set.
    void setSeparators(const LocaleSeparators& separators);

    // The edits the buttons and shortcuts make, on the view's chosen rows.
    void addRow();
    void duplicateRows();
    void deleteRows();
    void moveRows(int by);
    // By the current cell's column: ascending, or descending when the rows
    // already stand in ascending order.
    void sortByCurrentColumn();

signals:
    // The user asked to see one circuit on its own (a double click on its row).
    void circuitActivated(const schedule::CircuitRow& row);

private:
    QAction* newAction(const QString& text, const QKeySequence& shortcut, const char* name);
    // Shows the name, from and error columns, the usual inputs and those in
    // `named`, and the results the batch writes for them.
    void showDefaultColumns(const std::vector<schedule::InputColumn>& named);
    void selectRows(int first, int count);
    void updateActions();

    QUndoStack* undoStack_;
    ScheduleModel* model_;
    // How the file opened was written and the columns it named, to write it
    // back alike; a new schedule's are a "," table of the usual columns.
    schedule::TableStyle style_;
    std::vector<schedule::InputColumn> columns_;
    ScheduleView* view_;
    QAction* duplicate_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* moveUp_ = nullptr;
    QAction* moveDown_ = nullptr;
    QAction* sort_ = nullptr;
};

}  // namespace wirecalc::ui::sizing
