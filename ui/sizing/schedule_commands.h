// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule's edits as undo commands: each keeps what it needs to bring
// the rows back exactly as they were.
#include <QString>
#include <QUndoCommand>

#include <utility>
#include <vector>

#include "schedule/circuit_row.h"

namespace wirecalc::ui::sizing {

class ScheduleModel;

// A row's texts changed (one cell typed, or the row given anew).
class EditRowCommand : public QUndoCommand {
public:
    EditRowCommand(ScheduleModel* model, int row, schedule::CircuitRow after, const QString& text);
    void redo() override;
    void undo() override;

private:
    ScheduleModel* model_;
    int row_;
    schedule::CircuitRow before_;
    schedule::CircuitRow after_;
};

// Rows put in at one place (a new row, copies of rows).
class InsertRowsCommand : public QUndoCommand {
public:
    InsertRowsCommand(ScheduleModel* model, int at, std::vector<schedule::CircuitRow> rows, const QString& text);
    void redo() override;
    void undo() override;

private:
    ScheduleModel* model_;
    int at_;
    std::vector<schedule::CircuitRow> rows_;
};

// Rows taken out, wherever they stand.
class RemoveRowsCommand : public QUndoCommand {
public:
    RemoveRowsCommand(ScheduleModel* model, std::vector<int> rows, const QString& text);
    void redo() override;
    void undo() override;

private:
    // A run of neighbouring rows.
    struct Run {
        int first = 0;
        int count = 0;
        std::vector<schedule::CircuitRow> rows;  // while removed
    };

    ScheduleModel* model_;
    std::vector<Run> runs_;  // top to bottom
};

// A run of neighbouring rows moved up or down by `by` places.
class MoveRowsCommand : public QUndoCommand {
public:
    MoveRowsCommand(ScheduleModel* model, int first, int count, int by, const QString& text);
    void redo() override;
    void undo() override;

private:
    ScheduleModel* model_;
    int first_;
    int count_;
    int by_;
};

// Every row put in a new order (a sort): row i becomes the row at order[i].
class ReorderRowsCommand : public QUndoCommand {
public:
    ReorderRowsCommand(ScheduleModel* model, std::vector<int> order, const QString& text);
    void redo() override;
    void undo() override;

private:
    ScheduleModel* model_;
    std::vector<int> order_;
    std::vector<int> inverse_;
};

}  // namespace wirecalc::ui::sizing
