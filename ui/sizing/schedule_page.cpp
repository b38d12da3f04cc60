// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_page.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QPushButton>
#include <QSaveFile>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <variant>

#include "schedule/table_layout.h"
#include "ui/sizing/schedule_columns.h"
#include "ui/sizing/schedule_commands.h"
#include "ui/sizing/schedule_model.h"
#include "ui/sizing/schedule_view.h"

namespace wirecalc::ui::sizing {
namespace {

using schedule::InputColumn;
using schedule::ResultField;

// The inputs most circuits are given by, shown in every schedule.
constexpr std::array kUsualInputs = {InputColumn::Length, InputColumn::Voltage, InputColumn::Current,
    InputColumn::Section, InputColumn::Material, InputColumn::Phases, InputColumn::Insulation,
    InputColumn::Installation, InputColumn::MaxDrop, InputColumn::ProtectiveDevice};

// A button that does what `action` does, enabled with it.
QPushButton* ButtonFor(QAction* action, const QString& description)
{
    // The text goes in with its "&", so the button gets the same Alt mnemonic as the action.
    auto* button = new QPushButton(action->text());
    // The "&" marks the mnemonic and is no part of the name, so "D&uplicate" is announced as
    // "Duplicate". It is taken out of a copy because remove() changes the string it is called on.
    button->setAccessibleName(QString(action->text()).remove(u'&'));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    // The state is copied once here because changed() tells of later changes alone; from then on
    // the connection below keeps the two alike. The button is that connection's context, so the
    // lambda is dropped when the button is destroyed.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

// Takes the keys from the action itself, so the description follows the shortcut set in the
// constructor. An action without a shortcut would end in empty brackets, which is why the sort
// button is given its description directly.
QString WithShortcut(const QString& description, const QAction* action)
{
    return description + QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
}

}  // namespace

// Members are set up in the order the class declares them, so undoStack_ has to stay declared
// before model_, which is given it. The view starts without a parent and gets this page as its
// parent when the layout below takes it in.
SchedulePage::SchedulePage(QWidget* parent)
    : QWidget(parent),
      undoStack_(new QUndoStack(this)),
      model_(new ScheduleModel(undoStack_, UserLocaleSeparators(), this)),
      view_(new ScheduleView)
{
    // Add is possible in whatever state the table is, so it stays a local; the five others are
    // members because updateActions() switches them on and off.
    QAction* add = newAction(tr("&Add"), QKeySequence(Qt::Key_Insert), "addRow");
    duplicate_ = newAction(tr("D&uplicate"), QKeySequence(Qt::CTRL | Qt::Key_D), "duplicateRows");
    delete_ = newAction(tr("&Delete"), QKeySequence(QKeySequence::Delete), "deleteRows");
    moveUp_ = newAction(tr("Move u&p"), QKeySequence(Qt::ALT | Qt::Key_Up), "moveRowsUp");
    moveDown_ = newAction(tr("Move do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down), "moveRowsDown");
    sort_ = newAction(tr("S&ort"), {}, "sortRows");
    connect(add, &QAction::triggered, this, &SchedulePage::addRow);
    connect(duplicate_, &QAction::triggered, this, &SchedulePage::duplicateRows);
    connect(delete_, &QAction::triggered, this, &SchedulePage::deleteRows);
    connect(moveUp_, &QAction::triggered, this, [this] { moveRows(-1); });
    connect(moveDown_, &QAction::triggered, this, [this] { moveRows(1); });
    connect(sort_, &QAction::triggered, this, &SchedulePage::sortByCurrentColumn);

    auto* undo = new QPushButton(tr("U&ndo"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setAccessibleName(tr("Undo"));
    undo->setAccessibleDescription(tr("Takes back the last edit of the schedule"));
    // The stack is empty at this point and canUndoChanged comes only with a change, so the button
    // has to start disabled by hand. The same holds for redo below.
    undo->setEnabled(false);
    connect(undo, &QPushButton::clicked, undoStack_, &QUndoStack::undo);
    connect(undoStack_, &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    auto* redo = new QPushButton(tr("&Redo"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setAccessibleName(tr("Redo"));
    redo->setAccessibleDescription(tr("Makes again the last edit taken back"));
    redo->setEnabled(false);
    connect(redo, &QPushButton::clicked, undoStack_, &QUndoStack::redo);
    connect(undoStack_, &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonFor(add, WithShortcut(tr("Adds an empty circuit below the current one"), add)));
    buttons->addWidget(
        ButtonFor(duplicate_, WithShortcut(tr("Adds a copy of the chosen circuits below them"), duplicate_)));
    buttons->addWidget(ButtonFor(delete_, WithShortcut(tr("Deletes the chosen circuits"), delete_)));
    buttons->addWidget(ButtonFor(moveUp_, WithShortcut(tr("Moves the chosen circuits up one row"), moveUp_)));
    buttons->addWidget(ButtonFor(moveDown_, WithShortcut(tr("Moves the chosen circuits down one row"), moveDown_)));
    buttons->addWidget(
        ButtonFor(sort_, tr("Sorts the circuits by the current cell's column; again, in the opposite order")));
    buttons->addWidget(undo);
    buttons->addWidget(redo);
    buttons->addStretch();

    // A schedule that was not read from a file is saved with these columns, so they are set before
    // anything can ask for a save.
    columns_.assign(kUsualInputs.begin(), kUsualInputs.end());
    // The model has to be set before showDefaultColumns(), since there are no columns to hide
    // without one, and before the connections to selectionModel() below, since setting a model
    // gives the view a new selection model.
    view_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_);
    showDefaultColumns({});

    connect(view_, &ScheduleView::rowActivated, this, [this](int row) { emit circuitActivated(model_->circuit(row)); });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SchedulePage::updateActions);
    // chosenRows() falls back on the current row when nothing is selected, so a move of the
    // current cell can change the answer without any change of the selection.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &SchedulePage::updateActions);
    connect(model_, &QAbstractItemModel::modelReset, this, &SchedulePage::updateActions);
    // Rows coming, going or moving can change whether the chosen ones touch the top or the bottom
    // of the table, even where the same cells stay selected.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &SchedulePage::updateActions);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &SchedulePage::updateActions);
    connect(model_, &QAbstractItemModel::rowsMoved, this, &SchedulePage::updateActions);
    // None of these signals has come yet, so the first state is set here. The buttons made above
    // follow it through their actions' changed().
    updateActions();
}

// Makes an action owned by the page, with `name` as its object name, by which it can be looked up.
// `name` is read as Latin-1.
QAction* SchedulePage::newAction(const QString& text, const QKeySequence& shortcut, const char* name)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // Only while the schedule tab has the focus: the circuit tab's fields
    // keep their own Delete and Insert.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with a widget context works only through a widget that holds the action; without
    // this line the keys would do nothing, though the button still would.
    addAction(action);
    return action;
}

std::vector<schedule::CircuitRow> SchedulePage::rows() const
{
    return model_->circuits();
}

// Goes to the model alone. saveFile() hands the writer style_ and not these separators.
void SchedulePage::setSeparators(const LocaleSeparators& separators)
{
    model_->setSeparators(separators);
}

void SchedulePage::clear()
{
    // The rows are replaced directly, not by a command, and the stack is emptied afterwards: a
    // command left from the old table would act on row numbers that mean other circuits now. An
    // emptied stack also counts as clean.
    model_->setCircuits({});
    undoStack_->clear();
    style_ = {};
    columns_.assign(kUsualInputs.begin(), kUsualInputs.end());
    showDefaultColumns({});
}

// Reads and parses the whole file before it touches a member, so both early returns leave rows,
// style, columns and undo history alone.
bool SchedulePage::openFile(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The string_view borrows the memory of `bytes`, which therefore has to outlive this call.
    std::variant<schedule::ScheduleTable, schedule::TableRefusal> read =
        schedule::ReadScheduleTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* refused = std::get_if<schedule::TableRefusal>(&read)) {
        error = tr("%1 is no schedule: line %2: %3")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(refused->line)
                    .arg(QString::fromStdString(refused->message));
        return false;
    }
    // A reference and not a copy, so that the rows can be moved out of the variant below. Nothing
    // may read table.rows after that.
    schedule::ScheduleTable& table = std::get<schedule::ScheduleTable>(read);
    style_ = table.style;
    // Keeps what the file named and no more. The usual columns that showDefaultColumns() adds to
    // the view are not added here, so a save does not write them just because they are shown.
    columns_ = table.columns;
    model_->setCircuits(std::move(table.rows));
    undoStack_->clear();
    showDefaultColumns(columns_);
    // The user's own references and the answer's words whole, as the file
    // has them (Qt measures at most a thousand rows).
    for (const int column : {kNameColumn, kFromColumn, ColumnOf(ResultField::LimitedBy)})
        view_->resizeColumnToContents(column);
    return true;
}

// Works on a copy of columns_, so a section column added for the writing is not remembered as one
// the file named.
bool SchedulePage::saveFile(const QString& path, QString& error)
{
    // With a section column a row without a section gets the usual one, as
    // the table shows it, whichever columns the file named.
    std::vector<InputColumn> columns = columns_;
    if (std::ranges::find(columns, InputColumn::Section) == columns.end())
        columns.push_back(InputColumn::Section);
    // Puts a section column appended above into its place in the enum's order. Columns the file
    // named in another order reach the writer sorted as well.
    std::sort(columns.begin(), columns.end());
    const std::string bytes = schedule::WriteScheduleTable({style_, std::move(columns), model_->circuits()});
    // QSaveFile writes to a temporary file and puts it in place of `path` in commit(), so a
    // failure before that leaves the former file as it was. The tests below run in order and stop
    // at the first failure, whose reason errorString() then gives.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !file.commit()) {
        error = tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // Only after commit() has succeeded: a failed save has to leave the stack as it was, or the
    // window would let the edits go without asking.
    undoStack_->setClean();
    return true;
}

// Joins `named` to the ten usual inputs without doubling: a named Length adds nothing, since it is
// there already. Each column is then set to shown or hidden, so choices made in the header's menu
// are overwritten.
void SchedulePage::showDefaultColumns(const std::vector<InputColumn>& named)
{
    std::vector<InputColumn> inputs(kUsualInputs.begin(), kUsualInputs.end());
    for (const InputColumn column : named) {
        if (std::ranges::find(inputs, column) == inputs.end())
            inputs.push_back(column);
    }
    // Sorted as saveFile() sorts its columns, so the layout is asked for with the inputs in the
    // same order.
    std::sort(inputs.begin(), inputs.end());
    // The result columns the batch writes for these inputs.
    const std::vector<ResultField> results = schedule::WrittenLayout(false, false, inputs).fields;
    for (int column = 0; column < kColumnCount; ++column) {
        // A column that is neither input nor result keeps this value and is shown whatever the
        // inputs are.
        bool shown = true;
        if (KindOfColumn(column) == ColumnKind::Input)
            shown = std::ranges::find(inputs, InputAt(column)) != inputs.end();
        else if (KindOfColumn(column) == ColumnKind::Result)
            shown = std::ranges::find(results, ResultAt(column)) != results.end();
        view_->setColumnHidden(column, !shown);
    }
}

// Selects whole rows: first 3 and count 2 select rows 3 to 3 + 2 - 1 = 4. The rows have to be in
// the model already, and count has to be at least 1. The current cell stays in its column, or goes
// to column 0 when there was none (its column is then -1).
void SchedulePage::selectRows(int first, int count)
{
    const QModelIndex current = model_->index(first, std::max(view_->currentIndex().column(), 0));
    // NoUpdate moves the current cell without touching the selection, which the next call replaces
    // in one step.
    view_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    view_->selectionModel()->select(
        QItemSelection(model_->index(first, 0), model_->index(first + count - 1, model_->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(current);
}

void SchedulePage::addRow()
{
    const std::vector<int> chosen = view_->chosenRows();
    // Below the last chosen row, or at the end when there is none: with rows 1 and 4 chosen the
    // new one becomes row 5, and an empty table gives 0.
    const int at = chosen.empty() ? model_->rowCount() : chosen.back() + 1;
    // push() runs the command's redo() at once, so the row is in the model when selectRows() asks
    // for its index.
    undoStack_->push(new InsertRowsCommand(model_, at, {schedule::CircuitRow{}}, tr("Add a circuit")));
    selectRows(at, 1);
}

// The copies stand together in table order below the last chosen row, even when the chosen rows
// have gaps: copies of rows 1 and 3 become rows 4 and 5, and are then selected.
void SchedulePage::duplicateRows()
{
    const std::vector<int> chosen = view_->chosenRows();
    if (chosen.empty())
        return;
    std::vector<schedule::CircuitRow> copies;
    for (const int row : chosen)
        copies.push_back(model_->circuit(row));
    const int at = chosen.back() + 1;
    // Counted before the copies are moved into the command, as selectRows() needs the number
    // afterwards.
    const int count = static_cast<int>(copies.size());
    undoStack_->push(new InsertRowsCommand(model_, at, std::move(copies), tr("Duplicate %n circuit(s)", "", count)));
    selectRows(at, count);
}

void SchedulePage::deleteRows()
{
    std::vector<int> chosen = view_->chosenRows();
    if (chosen.empty())
        return;
    // Counted in a statement of its own: the order in which a call's arguments are evaluated is
    // not fixed, so `chosen` could be moved from before its size was read.
    const int count = static_cast<int>(chosen.size());
    undoStack_->push(new RemoveRowsCommand(model_, std::move(chosen), tr("Delete %n circuit(s)", "", count)));
}

void SchedulePage::moveRows(int by)
{
    // Sorted and without doubles, so the rows are adjacent exactly when last - first + 1 equals
    // their number: rows 2, 3 and 4 give 3 for 3 rows, while rows 2 and 4 give 3 for 2.
    std::vector<int> chosen = view_->chosenRows();
    if (chosen.empty())
        return;
    // Rows apart from each other move as the current row alone.
    if (chosen.back() - chosen.front() + 1 != static_cast<int>(chosen.size()))
        chosen = {view_->currentIndex().row()};
    const int first = chosen.front();
    const int count = static_cast<int>(chosen.size());
    // The block has to stay within the table: of 5 rows, 2 from row 3 cannot go down, as 3 + 2 + 1
    // = 6 is more than 5. The actions' state does not replace this test, since it goes by the
    // chosen rows' ends while a choice with gaps moves the current row.
    if (first + by < 0 || first + count + by > model_->rowCount())
        return;
    undoStack_->push(new MoveRowsCommand(model_, first, count, by,
        by < 0 ? tr("Move %n circuit(s) up", "", count) : tr("Move %n circuit(s) down", "", count)));
}

void SchedulePage::sortByCurrentColumn()
{
    const int column = view_->currentIndex().isValid() ? view_->currentIndex().column() : kNameColumn;
    // The order 0, 1, 2 and so on, which stands for rows left where they are. An ascending order
    // equal to it means the table is sorted already, and so the descending one is taken.
    std::vector<int> unchanged(static_cast<std::size_t>(model_->rowCount()));
    std::iota(unchanged.begin(), unchanged.end(), 0);
    std::vector<int> order = model_->sortedOrder(column, Qt::AscendingOrder);
    if (order == unchanged)
        order = model_->sortedOrder(column, Qt::DescendingOrder);
    // Neither direction moves a row, as when the column's cells are all equal. Nothing is pushed,
    // so no undo step without effect arises.
    if (order == unchanged)
        return;
    const std::string_view name = ColumnName(column);
    undoStack_->push(new ReorderRowsCommand(model_, std::move(order),
        tr("Sort by %1").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))));
}

// chosenRows() comes sorted, so front() and back() are the outermost rows. With rows 0 and 1 of 5
// chosen, up is off, and down is on since 1 + 1 is less than 5.
void SchedulePage::updateActions()
{
    const std::vector<int> chosen = view_->chosenRows();
    const bool any = !chosen.empty();
    duplicate_->setEnabled(any);
    delete_->setEnabled(any);
    moveUp_->setEnabled(any && chosen.front() > 0);
    moveDown_->setEnabled(any && chosen.back() + 1 < model_->rowCount());
    sort_->setEnabled(model_->rowCount() > 1);
}

}  // namespace wirecalc::ui::sizing
