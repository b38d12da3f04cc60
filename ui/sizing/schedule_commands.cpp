// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_commands.h"

#include <algorithm>

#include "ui/sizing/schedule_model.h"

namespace wirecalc::ui::sizing {

// Undo commands that change the schedule through the model's unrecorded methods. The undo stack
// calls redo() as a command is pushed, so the constructors only gather what both directions need;
// EditRowCommand copies the old row there and must be built before the row changes. Rows are
// addressed by number, which holds because the stack undoes and redoes in strict order.
EditRowCommand::EditRowCommand(ScheduleModel* model, int row, schedule::CircuitRow after, const QString& text)
    : QUndoCommand(text), model_(model), row_(row), before_(model->circuit(row)), after_(std::move(after))
{}

void EditRowCommand::redo()
{
    model_->replaceCircuit(row_, after_);
}

void EditRowCommand::undo()
{
    model_->replaceCircuit(row_, before_);
}

InsertRowsCommand::InsertRowsCommand(
    ScheduleModel* model, int at, std::vector<schedule::CircuitRow> rows, const QString& text)
    : QUndoCommand(text), model_(model), at_(at), rows_(std::move(rows))
{}

void InsertRowsCommand::redo()
{
    // Passes a copy, so rows_ stays whole for another redo and for the count in undo().
    model_->insertCircuits(at_, rows_);
}

void InsertRowsCommand::undo()
{
    model_->removeCircuits(at_, static_cast<int>(rows_.size()));
}

RemoveRowsCommand::RemoveRowsCommand(ScheduleModel* model, std::vector<int> rows, const QString& text)
    : QUndoCommand(text), model_(model)
{
    // Once sorted and without duplicates, neighbours fold into runs: {7, 3, 4, 3} gives two rows
    // from 3 and one row at 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (!runs_.empty() && runs_.back().first + runs_.back().count == row)
            ++runs_.back().count;
        else
            runs_.push_back({row, 1, {}});
    }
}

void RemoveRowsCommand::redo()
{
    // From the bottom up, so that the runs above keep their places.
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
        run->rows = model_->removeCircuits(run->first, run->count);
}

void RemoveRowsCommand::undo()
{
    // From the top down, the reverse of redo(): each run's first is its original row number, right
    // only once the runs above are back.
    for (Run& run : runs_)
        model_->insertCircuits(run.first, std::exchange(run.rows, {}));
}

MoveRowsCommand::MoveRowsCommand(ScheduleModel* model, int first, int count, int by, const QString& text)
    : QUndoCommand(text), model_(model), first_(first), count_(count), by_(by)
{}

void MoveRowsCommand::redo()
{
    model_->moveCircuits(first_, count_, first_ + by_);
}

void MoveRowsCommand::undo()
{
    model_->moveCircuits(first_ + by_, count_, first_);
}

ReorderRowsCommand::ReorderRowsCommand(ScheduleModel* model, std::vector<int> order, const QString& text)
    : QUndoCommand(text), model_(model), order_(std::move(order)), inverse_(order_.size())
{
    // order_ must be a permutation of the row numbers; {2, 0, 1} gives the inverse {1, 2, 0}.
    for (std::size_t i = 0; i < order_.size(); ++i)
        inverse_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
}

void ReorderRowsCommand::redo()
{
    model_->reorderCircuits(order_);
}

void ReorderRowsCommand::undo()
{
    model_->reorderCircuits(inverse_);
}

}  // namespace wirecalc::ui::sizing
